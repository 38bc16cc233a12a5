// The palette's command table and the outlines and command lists built from it, checked row by
// row against the table as it is documented for users of the palette.
#include "frame/Tags.h"

#include <gtest/gtest.h>

namespace {

// code | caption (standard / quarvel) | blanks | tab | group | modes | builder and argument
const char *const documentedTable = R"(
54 | Doc. Type Definition | 1 | Structure | HTML | standard | tagDTD
68 | Standard tags | 1 | Structure | HTML | standard | tagStandard
47 | Title | 1 | Structure | Head | both | tagHeader TITLE
48 | IsIndex | 1 | Structure | Head | standard | tagHeader ISINDEX
89 | IsIndex [N] | 1 | Structure | Head | standard | tagHeader ISINDEX[N]
49 | Base | 1 | Structure | Head | standard | tagHeader BASE
50 | Meta | 1 | Structure | Head | standard | tagHeader META
51 | Link | 1 | Structure | Head | standard | tagHeader LINK
52 | Range [3] | 1 | Structure | Head | standard | tagHeader RANGE
53 | Style [3] | 1 | Structure | Head | standard | tagHeader STYLE
90 | Body [N] | 1 | Structure | Body | standard | tagBody N
91 | Body [M] | 1 | Structure | Body | standard | tagBody M
92 | BackSound [M] | 1 | Structure | Body | standard | tagBSound
91 | Body tags | 1 | Structure | Body | quarvel | tagBody M
92 | BackSound | 1 | Structure | Body | quarvel | tagBSound
 1 | H1 (^1) | 1 | Structure | Headers | both | tagA H1
 2 | H2 (^2) | 1 | Structure | Headers | both | tagA H2
 3 | H3 (^3) | 1 | Structure | Headers | both | tagA H3
 4 | H4 (^4) | 1 | Structure | Headers | both | tagA H4
 5 | H5 (^5) | 1 | Structure | Headers | both | tagA H5
 6 | H6 (^6) | 1 | Structure | Headers | both | tagA H6
 7 | Unordered | 1 | Structure | Lists | both | tagList UL
84 | Unordered [N] | 1 | Structure | Lists | standard | listNet UL
 8 | Ordered | 1 | Structure | Lists | both | tagList OL
85 | Ordered [N] | 1 | Structure | Lists | standard | listNet OL
 9 | Directory | 1 | Structure | Lists | standard | tagList DIR
10 | Menu | 1 | Structure | Lists | standard | tagList MENU
11 | List Element (^L) | 5 | Structure | Lists | standard | tagSimples LI
86 | Ord.List El.[N] | 5 | Structure | Lists | standard | EllistNet OL
87 | Unord.List El.[N] | 5 | Structure | Lists | standard | EllistNet UL
12 | Definition List | 1 | Structure | Lists | both | tagList DL
13 | Term | 5 | Structure | Lists | both | tagB DT
14 | Definition | 5 | Structure | Lists | both | tagB DD
88 | Blinking [N] | 1 | Structure | Typographic Elements | standard | tagA BLINK
16 | Bold (^B) | 1 | Structure | Typographic Elements | both | tagA B
17 | Italic (^I) | 1 | Structure | Typographic Elements | both | tagA I
18 | Teletype | 1 | Structure | Typographic Elements | both | tagA TT
19 | Underline | 1 | Structure | Typographic Elements | both | tagA U
20 | Strike through [3] | 1 | Structure | Typographic Elements | standard | tagA S
21 | Big [3] | 1 | Structure | Typographic Elements | standard | tagA BIG
22 | Small [3] | 1 | Structure | Typographic Elements | standard | tagA SMALL
23 | Subscript [3] | 1 | Structure | Typographic Elements | standard | tagA SUB
24 | Superscript [3] | 1 | Structure | Typographic Elements | standard | tagA SUP
82 | Base Font Size [N] | 1 | Structure | Typographic Elements | standard | tagBaseFont 1
83 | Font Size [N] | 1 | Structure | Typographic Elements | standard | tagBaseFont 2
99 | Type specs... | 1 | Structure | Typographic Elements | both | tagBaseFont 3
25 | Citation | 1 | Structure | Idiomatic Elements | both | tagA CITE
26 | Code | 1 | Structure | Idiomatic Elements | both | tagA CODE
27 | Emphasis | 1 | Structure | Idiomatic Elements | both | tagA EM
28 | Keyboard | 1 | Structure | Idiomatic Elements | both | tagA KBD
29 | Sample | 1 | Structure | Idiomatic Elements | both | tagA SAMP
30 | Strong | 1 | Structure | Idiomatic Elements | both | tagA STRONG
31 | Variable | 1 | Structure | Idiomatic Elements | both | tagA VAR
32 | Define Term [3] | 1 | Structure | Idiomatic Elements | standard | tagA DFN
33 | Short Quote [3] | 1 | Structure | Idiomatic Elements | standard | tagA Q
34 | Author [3] | 1 | Structure | Idiomatic Elements | standard | tagA AU
35 | Person [3] | 1 | Structure | Idiomatic Elements | standard | tagA PERSON
36 | Acronym [3] | 1 | Structure | Idiomatic Elements | standard | tagA ACRONYM
37 | Abbreviation [3] | 1 | Structure | Idiomatic Elements | standard | tagA ABBREV
38 | Inserted [3] | 1 | Structure | Idiomatic Elements | standard | tagA INS
39 | Deleted [3] | 1 | Structure | Idiomatic Elements | standard | tagA DEL
40 | Paragraph (Ctrl+Enter) | 1 | Structure | Blocks Struc. Elements | both | tagParr
69 | Center [N] / Center | 1 | Structure | Blocks Struc. Elements | both | tagA CENTER
41 | Preformatted Text | 1 | Structure | Blocks Struc. Elements | both | tagPre
42 | Address | 1 | Structure | Blocks Struc. Elements | standard | tagAD
93 | No Break [N] | 1 | Structure | Blocks Struc. Elements | standard | tagA NOBR
94 | Word Break [N] | 1 | Structure | Blocks Struc. Elements | standard | tagA WBR
95 | Line Break [N] | 1 | Structure | Blocks Struc. Elements | standard | lineBreak
44 | Line Break | 1 | Structure | Blocks Struc. Elements | both | tagLines BR
45 | Horizontal Rule | 1 | Structure | Blocks Struc. Elements | both | tagLines HR
96 | Horizontal Rule [N] | 1 | Structure | Blocks Struc. Elements | standard | horizRule
70 | Banner [3] | 1 | Structure |  | standard | tagA BANNER
71 | Division [3] | 1 | Structure |  | standard | tagDivision
72 | Tab [3] | 1 | Structure |  | standard | tagTab
73 | Note [3] | 1 | Structure |  | standard | tagNote
74 | Footnote [3] | 1 | Structure |  | standard | tagA FN
75 | Spot [3] | 1 | Structure |  | standard | tagAnchor S
98 | Colors | 1 | Structure |  | both | Colors 000000
78 | Table Expert | 1 | Elements |  | both | tagTableExpN
15 | Hypertext Anchor | 1 | Elements |  | both | tagAnchor A
46 | Image | 1 | Elements |  | both | imagenNetscape
97 | Image [N] | 1 | Elements |  | standard | imagenNetscape N
55 | Hypertext Link | 1 | Elements |  | both | tagHLInk
56 | Comment | 1 | Elements |  | both | tagAnchor C
57 | Table [3] | 1 | Elements | Table [HTML 3] | standard | tagTable 1
58 | Table Row [3] | 1 | Elements | Table [HTML 3] | standard | tagTable 2
59 | Table Header [3] | 4 | Elements | Table [HTML 3] | standard | tagTable 3
60 | Table Data [3] | 4 | Elements | Table [HTML 3] | standard | tagTable 4
77 | Table [N] | 1 | Elements | Table [Netscape] | standard | tagTableNet
79 | Table Row [N] | 1 | Elements | Table [Netscape] | standard | tagTableN 2
80 | Table Header [N] | 4 | Elements | Table [Netscape] | standard | tagTableN 3
81 | Table Data [N] | 4 | Elements | Table [Netscape] | standard | tagTableN 4
61 | Form | 1 | Elements | Forms | both | tagForm
62 | Input | 1 | Elements | Forms | both | tagInput
63 | Select | 1 | Elements | Forms | both | tagsELECT
64 | Option | 4 | Elements | Forms | both | tagForma
65 | Text area | 1 | Elements | Forms | both | tagtexto
66 | Figure | 1 | Elements | Figure [3] | standard | tagFig
67 | Overlay | 1 | Elements | Figure [3] | standard | tagOverlay
76 | ID/Lang/Class [3] | 0 | Elements |  | standard | tagIDLG
)";

// Gives the word used in the sixth column of documentedTable. A value outside the three cases
// leaves the switch and gives an empty text, which equals no row's column.
QString modesText(RowModes m)
{
    switch (m) {
    case RowModes::Standard: return "standard";
    case RowModes::Quarvel: return "quarvel";
    case RowModes::Both: return "both";
    }
    return {};
}

// Rebuilds the last column: the builder's name, then a blank and the argument if there is one.
// tagA with H1 gives "tagA H1"; tagDTD has an empty argument and stays "tagDTD", without a
// trailing blank that would spoil the comparison.
QString builderText(const CommandRow &r)
{
    QString s = QString::fromLatin1(r.builder.name);
    // Reads the first character, so a row without an argument needs "" here, not a null pointer.
    if (*r.argument)
        s += QLatin1Char(' ') + QString::fromLatin1(r.argument);
    return s;
}

// Compares both tables line by line, so order counts as much as content: a row moved, added or
// dropped needs the same change in documentedTable. It has 100 lines: 40 for both modes, 58 for
// standard and 2 for quarvel.
TEST(CommandTable, RowByRow)
{
    // The raw string begins and ends with a line break. Without SkipEmptyParts the empty pieces
    // there would count as rows and the sizes would differ.
    QStringList expected = QString::fromUtf8(documentedTable).split('\n', Qt::SkipEmptyParts);
    const QList<CommandRow> &table = commandTable();
    // Has to stop the test on a mismatch, as the loop uses one index for both lists and could run
    // past the end of expected.
    ASSERT_EQ(table.size(), expected.size());
    for (int i = 0; i < table.size(); ++i) {
        const CommandRow &r = table.at(i);
        const QStringList f = expected.at(i).split('|');
        // This split keeps empty parts, so a row without a group, such as Banner, still has seven
        // fields. Fewer would make the reads up to f[6] go out of range.
        ASSERT_EQ(f.size(), 7) << i;
        // Row 69 has a caption for each mode and reads "Center [N] / Center"; a row with an empty
        // quarvelCaption shows its one caption.
        QString caption = r.caption;
        if (*r.quarvelCaption)
            caption += QStringLiteral(" / ") + r.quarvelCaption;
        // Adds the documented line to each failure message of this pass, which otherwise wouldn't
        // tell the row.
        SCOPED_TRACE(expected.at(i).toStdString());
        EXPECT_EQ(r.code, f[0].trimmed().toInt());
        EXPECT_EQ(caption, f[1].trimmed());
        EXPECT_EQ(r.blanks, f[2].trimmed().toInt());
        // Whatever is not Structure counts as Elements, so a third tab would need a change here.
        EXPECT_EQ(r.tab == PaletteTab::Structure ? "Structure" : "Elements", f[3].trimmed());
        EXPECT_EQ(QString(r.group), f[4].trimmed());
        EXPECT_EQ(modesText(r.modes), f[5].trimmed());
        EXPECT_EQ(builderText(r), f[6].trimmed());
    }
}

// Every row runs the builder it names.
TEST(CommandTable, EveryRowRunsItsBuilder)
{
    // run is tested for being set but not called, so no main window or page is needed.
    for (const CommandRow &r : commandTable()) {
        EXPECT_TRUE(r.builder.run) << r.code << " " << r.caption << ": " << r.builder.name;
        EXPECT_NE(QString::fromLatin1(r.builder.name), QString()) << r.code << " " << r.caption;
    }
}

// Codes start at 1 because commandCodeFor answers 0 for a caption it can't find. With 43 left out,
// 98 codes remain; 91 and 92 each stand in two rows, one for standard and one for quarvel.
TEST(CommandTable, CodesInRangeAnd43Unused)
{
    for (const CommandRow &r : commandTable()) {
        EXPECT_GE(r.code, 1);
        EXPECT_LE(r.code, 99);
        EXPECT_NE(r.code, 43);
    }
    // An unused code gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(commandRow(43), nullptr);
}

// Lists the texts of one tab in outline order, group headings and ungrouped commands alike. The
// commands below a heading are left out; childrenOf reads those.
QStringList topLevel(PaletteTab tab, const QString &mode)
{
    QStringList out;
    for (const OutlineItem &it : paletteOutline(tab, mode))
        out << it.text;
    return out;
}

// Finds a heading by its exact text and returns the texts below it. The heading flag keeps a
// command of the same text from being taken for a group. A group that the mode lacks gives an
// empty list, just like a heading without children.
QStringList childrenOf(PaletteTab tab, const QString &mode, const QString &group)
{
    for (const OutlineItem &it : paletteOutline(tab, mode))
        if (it.heading && it.text == group) {
            QStringList out;
            for (const OutlineItem &c : it.children)
                out << c.text;
            return out;
        }
    return {};
}

// A command's text is its caption behind as many blanks as its row states: 5 for List Element, 4
// for the table cells, 0 for "ID/Lang/Class [3]", which therefore looks like a heading. Headings
// have no blanks. A group stands where its first row comes in the table, so in the Elements tab
// groups and ungrouped commands alternate.
TEST(PaletteOutlines, StandardMode)
{
    EXPECT_EQ(topLevel(PaletteTab::Structure, "standard"),
              (QStringList{"HTML", "Head", "Body", "Headers", "Lists", "Typographic Elements",
                           "Idiomatic Elements", "Blocks Struc. Elements", " Banner [3]", " Division [3]",
                           " Tab [3]", " Note [3]", " Footnote [3]", " Spot [3]", " Colors"}));
    EXPECT_EQ(topLevel(PaletteTab::Elements, "standard"),
              (QStringList{" Table Expert", " Hypertext Anchor", " Image", " Image [N]", " Hypertext Link",
                           " Comment", "Table [HTML 3]", "Table [Netscape]", "Forms", "Figure [3]",
                           "ID/Lang/Class [3]"}));
    EXPECT_EQ(childrenOf(PaletteTab::Structure, "standard", "Lists"),
              (QStringList{" Unordered", " Unordered [N]", " Ordered", " Ordered [N]", " Directory", " Menu",
                           "     List Element (^L)", "     Ord.List El.[N]", "     Unord.List El.[N]",
                           " Definition List", "     Term", "     Definition"}));
    // The quarvel rows of codes 91 and 92 belong to the same tab and group but have to stay out.
    EXPECT_EQ(childrenOf(PaletteTab::Structure, "standard", "Body"),
              (QStringList{" Body [N]", " Body [M]", " BackSound [M]"}));
    EXPECT_EQ(childrenOf(PaletteTab::Elements, "standard", "Table [Netscape]"),
              (QStringList{" Table [N]", " Table Row [N]", "    Table Header [N]", "    Table Data [N]"}));
    EXPECT_TRUE(childrenOf(PaletteTab::Structure, "standard", "Blocks Struc. Elements").contains(" Center [N]"));
}

// A heading appears only if the mode has a row in its group. HTML, both table groups and Figure
// [3] hold standard rows alone, so none of them shows here.
TEST(PaletteOutlines, QuarvelMode)
{
    EXPECT_EQ(topLevel(PaletteTab::Structure, "quarvel"),
              (QStringList{"Head", "Body", "Headers", "Lists", "Typographic Elements", "Idiomatic Elements",
                           "Blocks Struc. Elements", " Colors"}));
    EXPECT_EQ(topLevel(PaletteTab::Elements, "quarvel"),
              (QStringList{" Table Expert", " Hypertext Anchor", " Image", " Hypertext Link", " Comment", "Forms"}));
    EXPECT_EQ(childrenOf(PaletteTab::Structure, "quarvel", "Head"), QStringList{" Title"});
    // Two rows with captions of their own replace the three of standard mode; their codes are
    // still 91 and 92.
    EXPECT_EQ(childrenOf(PaletteTab::Structure, "quarvel", "Body"), (QStringList{" Body tags", " BackSound"}));
    EXPECT_EQ(childrenOf(PaletteTab::Structure, "quarvel", "Lists"),
              (QStringList{" Unordered", " Ordered", " Definition List", "     Term", "     Definition"}));
    // Center comes from the row's quarvelCaption; the other four have none and keep the common
    // caption.
    EXPECT_EQ(childrenOf(PaletteTab::Structure, "quarvel", "Blocks Struc. Elements"),
              (QStringList{" Paragraph (Ctrl+Enter)", " Center", " Preformatted Text", " Line Break",
                           " Horizontal Rule"}));
}

// names and codes run in parallel: the code of names[i] is codes[i]. Standard gets the 40 common
// rows and its own 58, 98 in all; quarvel gets the 40 and its own 2, 42 in all. Adding a row to
// the table changes one or both counts.
TEST(CommandLists, RowsOfEachMode)
{
    const CommandLists standard = commandListsFor("standard");
    const CommandLists quarvel = commandListsFor("quarvel");
    EXPECT_EQ(standard.names.size(), 98);
    EXPECT_EQ(standard.codes.size(), 98);
    EXPECT_EQ(quarvel.names.size(), 42);
    EXPECT_EQ(quarvel.codes.size(), 42);
    // Headings are not commands, the one childless top-level item is.
    for (const char *heading : {"HTML", "Head", "Lists", "Forms", "Figure [3]"})
        EXPECT_FALSE(standard.names.contains(QString::fromLatin1(heading))) << heading;
    EXPECT_EQ(commandCodeFor(standard.names, standard.codes, "ID/Lang/Class [3]"), 76);
    // Captions stand here without the outline's leading blanks, in the order of the table.
    EXPECT_EQ(standard.names.first(), "Doc. Type Definition");
    EXPECT_EQ(standard.names.last(), "ID/Lang/Class [3]");
    EXPECT_EQ(quarvel.names.first(), "Title");

    // Each entry refers to one of the two lists above, so they must outlive this array. The match
    // is exact: "bold (^B)" with a small b gives 0, and so do a heading and a command of the other
    // mode. Codes 69 and 91 are reached by a different caption in each mode.
    const struct { const CommandLists &lists; const char *caption; int code; } lookups[] = {
        {standard, "Bold (^B)", 16},
        {standard, "H3 (^3)", 3},
        {standard, "Center [N]", 69},
        {quarvel, "Center", 69},
        {standard, "Body [M]", 91},
        {quarvel, "Body tags", 91},
        {quarvel, "BackSound", 92},
        {standard, "List Element (^L)", 11},
        {quarvel, "IsIndex", 0},
        {quarvel, "Doc. Type Definition", 0},
        {standard, "Lists", 0},
        {standard, "bold (^B)", 0},
        {standard, "", 0},
    };
    for (const auto &l : lookups)
        EXPECT_EQ(commandCodeFor(l.lists.names, l.lists.codes, l.caption), l.code) << l.caption;
}

// "B" stands at index 1, where there is no code, and "x" is no number: both give 0, the same
// answer as for an unknown caption. When a caption is listed twice the first one wins, so the
// result is 5 and not 6.
TEST(CommandLists, LookupToleratesBrokenLists)
{
    EXPECT_EQ(commandCodeFor({"A", "B"}, {"7"}, "B"), 0);
    EXPECT_EQ(commandCodeFor({"A"}, {"x"}, "A"), 0);
    EXPECT_EQ(commandCodeFor({"A", "A"}, {"5", "6"}, "A"), 5);
}

} // namespace
