/*
 * Holds the markup commands as rows of data and answers what is asked of them: which row has a
 * code, whether a style mode offers it, under what caption, and how a tab arranges it.
 * paletteOutline() filters and groups the table, commandListsFor() flattens the outlines of the
 * two tabs into parallel lists of captions and codes, and commandCodeFor() goes back from a
 * caption to a code. commandRow() finds the row for that code, and runBuilderRef() runs a row's
 * builder with its argument. The table is constant, so the answers depend on the arguments alone.
 */
#include "markup/CommandTable.h"

#include "markup/BuilderCall.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/blocks/Block.h"
#include "markup/blocks/Hrule.h"
#include "markup/blocks/Linbreak.h"
#include "markup/blocks/Lines.h"
#include "markup/blocks/Paragh.h"
#include "markup/blocks/Prefor.h"
#include "markup/body/Bodytag.h"
#include "markup/body/Color.h"
#include "markup/body/Eimagn.h"
#include "markup/fonts/Basef.h"
#include "markup/forms/Forma1.h"
#include "markup/forms/Forma2.h"
#include "markup/forms/Forma3.h"
#include "markup/forms/Forma4.h"
#include "markup/forms/Forma5.h"
#include "markup/head/Dtd.h"
#include "markup/head/Headlink.h"
#include "markup/head/Headplace.h"
#include "markup/layout/Divis.h"
#include "markup/layout/Figur.h"
#include "markup/layout/Forname.h"
#include "markup/layout/Idla.h"
#include "markup/layout/Notita.h"
#include "markup/layout/Overlay.h"
#include "markup/layout/Tabus.h"
#include "markup/lists/Ellisn.h"
#include "markup/lists/Listnet.h"
#include "markup/lists/Listopt.h"
#include "markup/tables/Tabla.h"
#include "markup/tables/Table2n.h"
#include "markup/tables/Tablenet.h"
#include "markup/tables/Taexpnet.h"

// ---- The command table -------------------------------------------------------------------

const QList<CommandRow> &commandTable()
{
    // Built on the first call and shared from then on. A row gives code, caption, caption outside
    // the standard mode, leading blanks, tab, group, modes, builder and argument: code 16 runs
    // tagA with "B", code 1 runs the same tagA with "H1". The order of the rows matters, not that
    // of the codes: the palette shows them as they stand here, rows of one group must stay next to
    // each other, and of two rows with one code commandRow() finds the upper.
    static const QList<CommandRow> rows = {
    {54, "Doc. Type Definition", "", 1, PaletteTab::Structure, "HTML", RowModes::Standard, BUILDER(tagDTD), ""},
    {68, "Standard tags", "", 1, PaletteTab::Structure, "HTML", RowModes::Standard, BUILDER(tagStandard), ""},
    {47, "Title", "", 1, PaletteTab::Structure, "Head", RowModes::Both, BUILDER(tagHeader), "TITLE"},
    {48, "IsIndex", "", 1, PaletteTab::Structure, "Head", RowModes::Standard, BUILDER(tagHeader), "ISINDEX"},
    {89, "IsIndex [N]", "", 1, PaletteTab::Structure, "Head", RowModes::Standard, BUILDER(tagHeader), "ISINDEX[N]"},
    {49, "Base", "", 1, PaletteTab::Structure, "Head", RowModes::Standard, BUILDER(tagHeader), "BASE"},
    {50, "Meta", "", 1, PaletteTab::Structure, "Head", RowModes::Standard, BUILDER(tagHeader), "META"},
    {51, "Link", "", 1, PaletteTab::Structure, "Head", RowModes::Standard, BUILDER(tagHeader), "LINK"},
    {52, "Range [3]", "", 1, PaletteTab::Structure, "Head", RowModes::Standard, BUILDER(tagHeader), "RANGE"},
    {53, "Style [3]", "", 1, PaletteTab::Structure, "Head", RowModes::Standard, BUILDER(tagHeader), "STYLE"},
    {90, "Body [N]", "", 1, PaletteTab::Structure, "Body", RowModes::Standard, BUILDER(tagBody), "N"},
    {91, "Body [M]", "", 1, PaletteTab::Structure, "Body", RowModes::Standard, BUILDER(tagBody), "M"},
    {92, "BackSound [M]", "", 1, PaletteTab::Structure, "Body", RowModes::Standard, BUILDER(tagBSound), ""},
    {91, "Body tags", "", 1, PaletteTab::Structure, "Body", RowModes::Quarvel, BUILDER(tagBody), "M"},
    {92, "BackSound", "", 1, PaletteTab::Structure, "Body", RowModes::Quarvel, BUILDER(tagBSound), ""},
    {1, "H1 (^1)", "", 1, PaletteTab::Structure, "Headers", RowModes::Both, BUILDER(tagA), "H1"},
    {2, "H2 (^2)", "", 1, PaletteTab::Structure, "Headers", RowModes::Both, BUILDER(tagA), "H2"},
    {3, "H3 (^3)", "", 1, PaletteTab::Structure, "Headers", RowModes::Both, BUILDER(tagA), "H3"},
    {4, "H4 (^4)", "", 1, PaletteTab::Structure, "Headers", RowModes::Both, BUILDER(tagA), "H4"},
    {5, "H5 (^5)", "", 1, PaletteTab::Structure, "Headers", RowModes::Both, BUILDER(tagA), "H5"},
    {6, "H6 (^6)", "", 1, PaletteTab::Structure, "Headers", RowModes::Both, BUILDER(tagA), "H6"},
    {7, "Unordered", "", 1, PaletteTab::Structure, "Lists", RowModes::Both, BUILDER(tagList), "UL"},
    {84, "Unordered [N]", "", 1, PaletteTab::Structure, "Lists", RowModes::Standard, BUILDER(listNet), "UL"},
    {8, "Ordered", "", 1, PaletteTab::Structure, "Lists", RowModes::Both, BUILDER(tagList), "OL"},
    {85, "Ordered [N]", "", 1, PaletteTab::Structure, "Lists", RowModes::Standard, BUILDER(listNet), "OL"},
    {9, "Directory", "", 1, PaletteTab::Structure, "Lists", RowModes::Standard, BUILDER(tagList), "DIR"},
    {10, "Menu", "", 1, PaletteTab::Structure, "Lists", RowModes::Standard, BUILDER(tagList), "MENU"},
    {11, "List Element (^L)", "", 5, PaletteTab::Structure, "Lists", RowModes::Standard, BUILDER(tagSimples), "LI"},
    {86, "Ord.List El.[N]", "", 5, PaletteTab::Structure, "Lists", RowModes::Standard, BUILDER(EllistNet), "OL"},
    {87, "Unord.List El.[N]", "", 5, PaletteTab::Structure, "Lists", RowModes::Standard, BUILDER(EllistNet), "UL"},
    {12, "Definition List", "", 1, PaletteTab::Structure, "Lists", RowModes::Both, BUILDER(tagList), "DL"},
    {13, "Term", "", 5, PaletteTab::Structure, "Lists", RowModes::Both, BUILDER(tagB), "DT"},
    {14, "Definition", "", 5, PaletteTab::Structure, "Lists", RowModes::Both, BUILDER(tagB), "DD"},
    {88, "Blinking [N]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagA), "BLINK"},
    {16, "Bold (^B)", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Both, BUILDER(tagA), "B"},
    {17, "Italic (^I)", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Both, BUILDER(tagA), "I"},
    {18, "Teletype", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Both, BUILDER(tagA), "TT"},
    {19, "Underline", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Both, BUILDER(tagA), "U"},
    {20, "Strike through [3]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagA), "S"},
    {21, "Big [3]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagA), "BIG"},
    {22, "Small [3]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagA), "SMALL"},
    {23, "Subscript [3]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagA), "SUB"},
    {24, "Superscript [3]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagA), "SUP"},
    {82, "Base Font Size [N]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagBaseFont), "1"},
    {83, "Font Size [N]", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Standard, BUILDER(tagBaseFont), "2"},
    {99, "Type specs...", "", 1, PaletteTab::Structure, "Typographic Elements", RowModes::Both, BUILDER(tagBaseFont), "3"},
    {25, "Citation", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Both, BUILDER(tagA), "CITE"},
    {26, "Code", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Both, BUILDER(tagA), "CODE"},
    {27, "Emphasis", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Both, BUILDER(tagA), "EM"},
    {28, "Keyboard", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Both, BUILDER(tagA), "KBD"},
    {29, "Sample", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Both, BUILDER(tagA), "SAMP"},
    {30, "Strong", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Both, BUILDER(tagA), "STRONG"},
    {31, "Variable", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Both, BUILDER(tagA), "VAR"},
    {32, "Define Term [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "DFN"},
    {33, "Short Quote [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "Q"},
    {34, "Author [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "AU"},
    {35, "Person [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "PERSON"},
    {36, "Acronym [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "ACRONYM"},
    {37, "Abbreviation [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "ABBREV"},
    {38, "Inserted [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "INS"},
    {39, "Deleted [3]", "", 1, PaletteTab::Structure, "Idiomatic Elements", RowModes::Standard, BUILDER(tagA), "DEL"},
    {40, "Paragraph (Ctrl+Enter)", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Both, BUILDER(tagParr), ""},
    {69, "Center [N]", "Center", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Both, BUILDER(tagA), "CENTER"},
    {41, "Preformatted Text", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Both, BUILDER(tagPre), ""},
    {42, "Address", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Standard, BUILDER(tagAD), ""},
    {93, "No Break [N]", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Standard, BUILDER(tagA), "NOBR"},
    {94, "Word Break [N]", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Standard, BUILDER(tagA), "WBR"},
    {95, "Line Break [N]", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Standard, BUILDER(lineBreak), ""},
    {44, "Line Break", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Both, BUILDER(tagLines), "BR"},
    {45, "Horizontal Rule", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Both, BUILDER(tagLines), "HR"},
    {96, "Horizontal Rule [N]", "", 1, PaletteTab::Structure, "Blocks Struc. Elements", RowModes::Standard, BUILDER(horizRule), ""},
    {70, "Banner [3]", "", 1, PaletteTab::Structure, "", RowModes::Standard, BUILDER(tagA), "BANNER"},
    {71, "Division [3]", "", 1, PaletteTab::Structure, "", RowModes::Standard, BUILDER(tagDivision), ""},
    {72, "Tab [3]", "", 1, PaletteTab::Structure, "", RowModes::Standard, BUILDER(tagTab), ""},
    {73, "Note [3]", "", 1, PaletteTab::Structure, "", RowModes::Standard, BUILDER(tagNote), ""},
    {74, "Footnote [3]", "", 1, PaletteTab::Structure, "", RowModes::Standard, BUILDER(tagA), "FN"},
    {75, "Spot [3]", "", 1, PaletteTab::Structure, "", RowModes::Standard, BUILDER(tagAnchor), "S"},
    {98, "Colors", "", 1, PaletteTab::Structure, "", RowModes::Both, BUILDER(Colors), "000000"},
    {78, "Table Expert", "", 1, PaletteTab::Elements, "", RowModes::Both, BUILDER(tagTableExpN), ""},
    {15, "Hypertext Anchor", "", 1, PaletteTab::Elements, "", RowModes::Both, BUILDER(tagAnchor), "A"},
    {46, "Image", "", 1, PaletteTab::Elements, "", RowModes::Both, BUILDER(imagenNetscape), ""},
    {97, "Image [N]", "", 1, PaletteTab::Elements, "", RowModes::Standard, BUILDER(imagenNetscape), "N"},
    {55, "Hypertext Link", "", 1, PaletteTab::Elements, "", RowModes::Both, BUILDER(tagHLInk), ""},
    {56, "Comment", "", 1, PaletteTab::Elements, "", RowModes::Both, BUILDER(tagAnchor), "C"},
    {57, "Table [3]", "", 1, PaletteTab::Elements, "Table [HTML 3]", RowModes::Standard, BUILDER(tagTable), "1"},
    {58, "Table Row [3]", "", 1, PaletteTab::Elements, "Table [HTML 3]", RowModes::Standard, BUILDER(tagTable), "2"},
    {59, "Table Header [3]", "", 4, PaletteTab::Elements, "Table [HTML 3]", RowModes::Standard, BUILDER(tagTable), "3"},
    {60, "Table Data [3]", "", 4, PaletteTab::Elements, "Table [HTML 3]", RowModes::Standard, BUILDER(tagTable), "4"},
    {77, "Table [N]", "", 1, PaletteTab::Elements, "Table [Netscape]", RowModes::Standard, BUILDER(tagTableNet), ""},
    {79, "Table Row [N]", "", 1, PaletteTab::Elements, "Table [Netscape]", RowModes::Standard, BUILDER(tagTableN), "2"},
    {80, "Table Header [N]", "", 4, PaletteTab::Elements, "Table [Netscape]", RowModes::Standard, BUILDER(tagTableN), "3"},
    {81, "Table Data [N]", "", 4, PaletteTab::Elements, "Table [Netscape]", RowModes::Standard, BUILDER(tagTableN), "4"},
    {61, "Form", "", 1, PaletteTab::Elements, "Forms", RowModes::Both, BUILDER(tagForm), ""},
    {62, "Input", "", 1, PaletteTab::Elements, "Forms", RowModes::Both, BUILDER(tagInput), ""},
    {63, "Select", "", 1, PaletteTab::Elements, "Forms", RowModes::Both, BUILDER(tagsELECT), ""},
    {64, "Option", "", 4, PaletteTab::Elements, "Forms", RowModes::Both, BUILDER(tagForma), ""},
    {65, "Text area", "", 1, PaletteTab::Elements, "Forms", RowModes::Both, BUILDER(tagtexto), ""},
    {66, "Figure", "", 1, PaletteTab::Elements, "Figure [3]", RowModes::Standard, BUILDER(tagFig), ""},
    {67, "Overlay", "", 1, PaletteTab::Elements, "Figure [3]", RowModes::Standard, BUILDER(tagOverlay), ""},
    {76, "ID/Lang/Class [3]", "", 0, PaletteTab::Elements, "", RowModes::Standard, BUILDER(tagIDLG), ""},
    };
    return rows;
}

void runBuilderRef(MarkupHost &host, const BuilderRef &builder, const char *argument,
                   const ShiftState &shift)
{
    // Rows without a builder are legal, so the pointer is tested before the call. The argument is
    // read as Latin-1, one character per byte, so table arguments must keep to that character set.
    if (builder.run)
        builder.run(host, QString::fromLatin1(argument), shift);
}

// The pointer leads into the shared table, so the caller must not delete it, and it stays good
// because the list is not changed after it is built. Null means that no row has the code.
const CommandRow *commandRow(int code)
{
    // Codes 91 and 92 each stand twice, once for the standard mode and once for the other. The
    // standard row comes first and is the one found, so its caption and modes are not those of the
    // second row. The builder and argument are the same in both, so running the command gives the
    // same result. Keep such pairs alike when changing one of them.
    for (const CommandRow &r : commandTable())
        if (r.code == code)
            return &r;
    return nullptr;
}

bool rowOffered(const CommandRow &row, const QString &styleMode)
{
    // Just the exact text "standard" selects the standard rows. Any other text, an empty or
    // misspelt one included, counts as the other mode.
    const bool standard = styleMode == QLatin1String("standard");
    switch (row.modes) {
    case RowModes::Both: return true;
    case RowModes::Standard: return standard;
    case RowModes::Quarvel: return !standard;
    }
    // Reached just for a value that the switch does not name; such a row is left out.
    return false;
}

QString rowCaption(const CommandRow &row, const QString &styleMode)
{
    // The second caption is an exception that a row may give; an empty one falls back to the
    // common caption. Code 69 reads "Center [N]" in the standard mode and "Center" otherwise. The
    // pointer is read without a test, so a row must give an empty string here, not null.
    if (styleMode != QLatin1String("standard") && *row.quarvelCaption)
        return QString::fromLatin1(row.quarvelCaption);
    return QString::fromLatin1(row.caption);
}

// Makes one pass over the table and builds a tree of at most two levels: rows without a group
// stand at the top, the others under a heading for their group. Headings are made on demand, so a
// group whose rows are all filtered out leaves none: outside the standard mode there is no "HTML"
// heading, and "Head" holds "Title" alone.
QList<OutlineItem> paletteOutline(PaletteTab tab, const QString &styleMode)
{
    QList<OutlineItem> out;
    for (const CommandRow &r : commandTable()) {
        if (r.tab != tab || !rowOffered(r, styleMode))
            continue;
        OutlineItem item;
        item.caption = rowCaption(r, styleMode);
        item.code = r.code;
        // The blanks indent the shown text alone. "Term" is shown with five spaces before it,
        // while item.caption stays "Term", which is what commandListsFor() collects and a lookup
        // by caption has to match.
        item.text = QString(r.blanks, QLatin1Char(' ')) + item.caption;
        const QString group = QString::fromLatin1(r.group);
        if (group.isEmpty()) {
            out << item;
            continue;
        }
        // Just the last entry is compared, not the whole outline. "H1 (^1)" opens the heading
        // "Headers" and H2 to H6 join it; "Unordered" then finds another text and opens "Lists". A
        // row without a group, or one of another group, placed in the middle of a group would
        // therefore split it under two headings of the same name. The test for an empty list must
        // come first, because last() needs an entry.
        if (out.isEmpty() || !out.last().heading || out.last().text != group) {
            OutlineItem heading;
            heading.text = group;
            heading.heading = true;
            out << heading;
        }
        // The last entry is now the right heading, either found or just added.
        out.last().children << item;
    }
    return out;
}

// Flattens the outlines into two lists in which the same index means the same command. Going
// through paletteOutline() gives them the palette's order, filter and captions, so the lists
// change with the style mode and must be made again when it does. The standard mode starts with
// "Doc. Type Definition" and "54", the other with "Title" and "47".
CommandLists commandListsFor(const QString &styleMode)
{
    CommandLists lists;
    // The order of the tabs fixes the order of the lists: the Structure commands come first, then
    // the Elements commands.
    for (PaletteTab tab : {PaletteTab::Structure, PaletteTab::Elements})
        for (const OutlineItem &top : paletteOutline(tab, styleMode)) {
            // A heading is no command and has no code of its own, so it is skipped and just its
            // rows are added. Each name is added together with its code; adding one without the
            // other would shift all later pairs.
            if (!top.heading) {
                lists.names << top.caption;
                lists.codes << QString::number(top.code);
            }
            // Empty for a row at the top level. One loop is enough, since paletteOutline() puts no
            // rows below a child.
            for (const OutlineItem &row : top.children) {
                lists.names << row.caption;
                lists.codes << QString::number(row.code);
            }
        }
    return lists;
}

// The way back from a caption to its code, with 0 for any failure; no row of the table uses 0, so
// it cannot be mistaken for a command. With the standard lists, "Title" is at index 2, and codes
// holds "47" there, which gives 47.
int commandCodeFor(const QStringList &names, const QStringList &codes, const QString &caption)
{
    // The whole caption must match, case included and without the indent. The first match wins, so
    // two rows offered in one mode must not share a caption, or the second could not be reached.
    const qsizetype i = names.indexOf(caption);
    // indexOf() gives -1 for an unknown caption. The second test covers a codes list shorter than
    // names, where at() would read past the end.
    if (i < 0 || i >= codes.size())
        return 0;
    bool ok = false;
    const int code = codes.at(i).toInt(&ok);
    // Text that is no number gives 0 as well. The number is not looked up in the table, so a
    // caller that passes lists of its own may still get a code for which commandRow() gives null.
    return ok ? code : 0;
}

