// The editing window's markup menus as data, checked row by row against the menus as they are
// documented for their users: every entry in menu order, with its caption, shortcut and hint and
// what it runs, a builder of the main window or a command of the window, with its argument.
#include "editor/Editmenus.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

// What the menus hold, in menu order: kind ("item", "sub" for a submenu, "-" for a separator),
// menu, designer name, caption (its blanks count: "   Style" keeps three), shortcut, hint, and
// what an item runs (a builder of the main window or a command of the window) with its argument.
const struct { const char *kind, *menu, *name, *caption, *shortcut, *hint, *runs; } documentedMenus[] = {
    {"item", "DocumentSetup1", "Metarefresh1", "Meta [refresh]", "", "Insert <META HTTP-EQUIV=\"Refresh\"...", "tagHeader META"},
    {"item", "DocumentSetup1", "ImageColorSound1", "Image, Color && Sound...", "", "Body properties", "ImageColorSound1Click"},
    {"item", "DocumentSetup1", "Title1", "Title", "", "Title tag", "tagHeader TITLE"},
    {"item", "DocumentSetup1", "BaseFontSize1", "BaseFont Size...", "", "Set BaseFont size (1-7)", "tagBaseFont 3"},
    {"-", "Style1", "N7", "", "", "", ""},
    {"item", "Style1", "Typespecs1", "Type specs...", "Ctrl+T", "", "Typespecs1Click"},
    {"sub", "Style1", "Style2", "   Style", "", "", ""},
    {"item", "Style2", "Bold1", "Bold", "Ctrl+B", "", "tagA B"},
    {"item", "Style2", "Italic1", "Italic", "Ctrl+I", "", "tagA I"},
    {"item", "Style2", "Teletype1", "Teletype", "", "", "tagA TT"},
    {"item", "Style2", "Underline1", "Underline", "Ctrl+U", "", "tagA U"},
    {"item", "Style2", "Superscript1", "Superscript", "", "", "tagA SUP"},
    {"item", "Style2", "Subscript1", "Subscript", "", "", "tagA SUB"},
    {"item", "Style2", "Big1", "Big", "", "", "tagA BIG"},
    {"item", "Style2", "Small1", "Small", "", "", "tagA SMALL"},
    {"sub", "Style1", "Size1", "   Size", "", "", ""},
    {"item", "Size1", "N11", "1 (small)", "", "", "N11Click 1"},
    {"item", "Size1", "N21", "2", "", "", "N11Click 2"},
    {"item", "Size1", "N31", "3", "", "", "N11Click 3"},
    {"item", "Size1", "N41", "4", "", "", "N11Click 4"},
    {"item", "Size1", "N51", "5", "", "", "N11Click 5"},
    {"item", "Size1", "N61", "6", "", "", "N11Click 6"},
    {"item", "Size1", "N71", "7 (bigger)", "", "", "N11Click 7"},
    {"item", "Style1", "Color1", "   Color...", "", "", "Color1Click"},
    {"-", "Style1", "N8", "", "", "", ""},
    {"sub", "Style1", "Headers1", "Headers", "", "Titles", ""},
    {"item", "Headers1", "H1", "H1    Ctrl+1", "", "", "H1Click 1"},
    {"item", "Headers1", "H2", "H2    Ctrl+2", "", "", "H1Click 2"},
    {"item", "Headers1", "H3", "H3    Ctrl+3", "", "", "H1Click 3"},
    {"item", "Headers1", "H4", "H4    Ctrl+4", "", "", "H1Click 4"},
    {"item", "Headers1", "H5", "H5    Ctrl+5", "", "", "H1Click 5"},
    {"item", "Headers1", "H6", "H6    Ctrl+6", "", "", "H1Click 6"},
    {"sub", "Style1", "List1", "List", "", "Bulleted list", ""},
    {"item", "List1", "Unordered1", "Unordered", "", "", "tagList UL"},
    {"item", "List1", "Ordered1", "Ordered", "", "", "tagList OL"},
    {"item", "List1", "Listelement1", "   List element", "Ctrl+L", "", "tagSimples LI"},
    {"-", "List1", "N9", "", "", "", ""},
    {"item", "List1", "Definition1", "Definition", "", "", "tagList DL"},
    {"item", "List1", "Term1", "   Term", "", "", "tagB DT"},
    {"item", "List1", "Definition2", "   Definition", "", "", "tagB DD"},
    {"sub", "Style1", "Format1", "Format", "", "Format paragraphs", ""},
    {"item", "Format1", "Paragraph1", "Paragraph    Ctrl+Enter", "", "", "tagParr"},
    {"item", "Format1", "Center1", "Center", "Ctrl+E", "", "tagA CENTER"},
    {"item", "Format1", "LineBreak1", "Line Break", "", "", "lineBreak"},
    {"item", "Format1", "Horizontalline1", "Horizontal line", "", "", "tagLines HR"},
    {"item", "Format1", "PreformattedText1", "Preformatted Text", "", "", "tagPre"},
    {"item", "Format1", "Blockquote1", "Blockquote", "", "", "tagBQ"},
    {"sub", "Style1", "IdiomaticElements1", "Idiomatic Elements", "", "", ""},
    {"item", "IdiomaticElements1", "Citation1", "Citation", "", "", "tagA CITE"},
    {"item", "IdiomaticElements1", "Code1", "Code", "", "", "tagA CODE"},
    {"item", "IdiomaticElements1", "Emphasis1", "Emphasis", "", "", "tagA EM"},
    {"item", "IdiomaticElements1", "Keyboard1", "Keyboard", "", "", "tagA KBD"},
    {"item", "IdiomaticElements1", "Sample1", "Sample", "", "", "tagA SAMP"},
    {"item", "IdiomaticElements1", "Strong1", "Strong", "", "", "tagA STRONG"},
    {"item", "IdiomaticElements1", "Variable1", "Variable", "", "", "tagA VAR"},
    {"item", "Insert1", "Picture1", "Picture", "", "Insert BMP, GIF or JPG picture", "Picture1Click"},
    {"-", "Insert1", "N10", "", "", "", ""},
    {"item", "Insert1", "Bookmark1", "Bookmark", "", "Define an Hypertext Anchor", "tagAnchor A"},
    {"item", "Insert1", "HL1", "HTML Link", "", "Define a link with another HTML file or bookmark", "tagHLInk"},
    {"item", "Insert1", "Linkwithsound1", "Sound Link", "", "Insert a WAV or MID sound", "Linkwithsound1Click"},
    {"item", "Insert1", "AVILink1", "AVI Link", "", "Insert AVI video", "AVILink1Click"},
    {"-", "Insert1", "N12", "", "", "", ""},
    {"item", "Insert1", "Popup1", "Pop up...", "", "Insert a pop-up comment", "Popup1Click"},
    {"item", "Insert1", "Comment1", "Comment", "", "Insert an invisible comment", "tagAnchor C"},
    {"sub", "Insert1", "Specialcharacters1", "Special characters", "", "", ""},
    {"item", "Specialcharacters1", "SPminus", "<", "", "", "SPminusClick"},
    {"item", "Specialcharacters1", "SPPlus", ">", "", "", "SPPlusClick"},
    {"item", "Specialcharacters1", "SPAmp", "&&", "", "", "SPAmpClick"},
    {"item", "Specialcharacters1", "SPQuoted", "\"", "", "", "SPQuotedClick"},
    {"item", "Specialcharacters1", "Nonbreakspace1", "No breaking space", "", "", "Nonbreakspace1Click"},
    {"-", "Insert1", "N13", "", "", "", ""},
    {"item", "Insert1", "Textfile1", "Text file", "", "Insert ASCII text (< 32 Kb)", "Textfile1Click"},
    {"item", "Table1", "Expert1", "Expert", "", "Open the Expert Table Generator", "tagTableExpN"},
    {"item", "Table1", "Table2", "Table", "", "Insert a Table", "tagTableNet"},
    {"-", "Table1", "N14", "", "", "", ""},
    {"item", "Table1", "Header1", "Header", "", "Insert Table Header", "tagTableN 3"},
    {"item", "Table1", "Row1", "Row", "", "Insert Table Row", "tagTableN 2"},
    {"item", "Table1", "Data1", "Data", "", "Insert Table Data", "tagTableN 4"},
    {"-", "Table1", "N15", "", "", "", ""},
    {"sub", "Table1", "HorAlign1", "Hor. Align.", "", "Horizontal alignment", ""},
    {"item", "HorAlign1", "HCenter1", "Center", "", "", "tagt ALIGN=CENTER"},
    {"item", "HorAlign1", "HLeft1", "Left", "", "", "tagt ALIGN=LEFT"},
    {"item", "HorAlign1", "HRight1", "Right", "", "", "tagt ALIGN=RIGHT"},
    {"sub", "Table1", "VerAlign1", "Ver. Align.", "", "Vertical alignment", ""},
    {"item", "VerAlign1", "VTop1", "Top", "", "", "tagt VALIGN=TOP"},
    {"item", "VerAlign1", "VMiddle1", "Middle", "", "", "tagt VALIGN=MIDDLE"},
    {"item", "VerAlign1", "VBottom1", "Bottom", "", "", "tagt VALIGN=BOTTOM"},
    {"item", "Form1", "Form2", "Form", "", "Insert a Form", "tagForm"},
    {"item", "Form1", "Input1", "Input", "", "Input field or button", "tagInput"},
    {"item", "Form1", "Select1", "Select", "", "Listbox with options", "tagsELECT"},
    {"item", "Form1", "Option1", "   Option", "", "Insert option in listbox", "tagForma"},
    {"item", "Form1", "Textarea1", "Text area", "", "Text memo area", "tagtexto"},
};

// Translates the enumerator into the word used in the kind column, so that the row test compares
// text and a mismatch prints "item" against "sub" rather than two bare numbers.
QString kindText(MenuCommandRow::Kind k)
{
    // There is no default label, so a compiler with switch warnings turned on can point at an
    // enumerator that has no case. A new kind needs a case here and a word of its own in the
    // documented table.
    switch (k) {
    case MenuCommandRow::Item: return "item";
    case MenuCommandRow::Submenu: return "sub";
    case MenuCommandRow::Separator: return "-";
    }
    // Reached only by a value outside the three cases. The empty string equals no kind in the
    // documented table, whose rows hold "item", "sub" or "-", so such a row fails the comparison
    // instead of slipping through.
    return {};
}

// What an item runs, as the documented table writes it.
QString runsText(const MenuCommandRow &r)
{
    // A row with a command shows the command's name; any other row falls to the builder's name.
    // Submenus and separators take that second path as well, and since their documented text is
    // empty, their builder name and their argument have to be empty too.
    QString s = QString::fromLatin1(r.command.run ? r.command.name : r.builder.name);
    // The first character is read without a null check, so a row that takes no argument must hold
    // "" and not a null pointer. The blank is added only together with an argument: "tagA" with
    // "B" becomes "tagA B", while "lineBreak" stays as it is, with no trailing blank to upset the
    // comparison.
    if (*r.argument)
        s += QLatin1Char(' ') + QString::fromLatin1(r.argument);
    return s;
}

// Rows are paired by index, not looked up by name. A new menu entry therefore has to go into both
// tables at the same position; moving one entry makes the rows between its old and new place fail
// as well, so the first failure reported is the one to look at.
TEST(MarkupMenus, RowByRow)
{
    const QList<MenuCommandRow> &table = markupMenuTable();
    // This has to be an ASSERT: the loop runs to the size of the program's table but also indexes
    // the documented array, so a longer table would read past the array's end. The cast gives both
    // sides the same signed type.
    ASSERT_EQ(table.size(), qsizetype(std::size(documentedMenus)));
    for (qsizetype i = 0; i < table.size(); ++i) {
        const MenuCommandRow &r = table.at(i);
        const auto &d = documentedMenus[i];
        // Adds the documented place, such as "Style2 > Bold1", to failures inside this pass of the
        // loop. Without it a wrong empty hint or shortcut would show two strings and no sign of
        // the row they belong to.
        SCOPED_TRACE(std::string(d.menu) + " > " + d.name);
        EXPECT_EQ(kindText(r.kind), d.kind);
        // STREQ compares the characters, where EXPECT_EQ on two char pointers would compare
        // addresses. It also treats a null pointer and "" as different, so unused text fields must
        // be empty strings. The menu column refers to the name of a submenu row, and that row
        // stands before its entries: Style2 is listed under Style1 before Bold1 names it as its
        // menu. The top menus, such as Style1 or Table1, have no row of their own.
        EXPECT_STREQ(r.menu, d.menu);
        // Separators carry names as well, N7 to N10 and N12 to N15, and these are compared like
        // the names of items. N11 is not one of them: it is the item for size 1.
        EXPECT_STREQ(r.name, d.name);
        // Captions are compared exactly as stored, before Qt turns them into menu text. In a Qt
        // menu a single ampersand marks the mnemonic and a doubled one shows as one character,
        // hence "&&" for the ampersand entry and in "Image, Color && Sound...".
        EXPECT_STREQ(r.caption, d.caption);
        // The headings and Paragraph show their keys as part of the caption, as in "H1    Ctrl+1",
        // and their shortcut field is empty. Filling that field for them would fail here, even
        // though the visible text already names the key.
        EXPECT_STREQ(r.shortcut, d.shortcut);
        EXPECT_STREQ(r.hint, d.hint);
        // Checks name and argument together, which matters where entries share one command: the
        // seven sizes run N11Click and differ only in the argument, 1 to 7, and the six headings
        // do the same with H1Click.
        EXPECT_EQ(runsText(r), d.runs);
        // An item runs one thing, a builder or a command; a submenu or a separator runs nothing.
        EXPECT_EQ(bool(r.builder.run) + bool(r.command.run), r.kind == MenuCommandRow::Item ? 1 : 0);
    }
}

} // namespace
