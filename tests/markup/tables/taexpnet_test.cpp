// The Table Expert's composer: whole tables from settings and cells, without the window.
#include "markup/tables/Taexpnet.h"

#include <gtest/gtest.h>

namespace {

// The window's start settings over an empty grid of the given size, equal column widths.
TablaExpNetFields startFields(int cols = 3, int rows = 3, int width = 161)
{
    // Fields not set here keep their defaults. The cases rely on these being percentages on, one
    // heading row, no heading column and no caption.
    TablaExpNetFields f;
    f.width = QStringLiteral("100");
    f.border = QStringLiteral("1");
    f.cellPadding = QStringLiteral("2");
    // Alignments, widths and the cells of a row run in parallel, one entry for each column. A case
    // that replaces one of the lists has to keep its length.
    for (int c = 0; c < cols; ++c) {
        f.alignments << QStringLiteral("Left");
        f.columnWidths << width;
    }
    for (int r = 0; r < rows; ++r)
        f.rows << QStringList(cols, QString());
    return f;
}

// One table with the lines it must give. The name becomes part of the test's name, so GoogleTest
// needs it to be unique and made of letters, digits or underscores.
struct Case {
    const char *name;
    TablaExpNetFields fields;
    QStringList lines;
};

class ComposeTable : public ::testing::TestWithParam<Case> {};

TEST_P(ComposeTable, GivesTheLines)
{
    const Case &c = GetParam();
    // Whole lists are compared, so a missing or an extra line fails as well as a changed one.
    EXPECT_EQ(composeTablaExpNet(c.fields), c.lines);
}

// Nearly every case has its own block and its own fields, so a setting changed for one does not
// reach the next.
std::vector<Case> cases()
{
    std::vector<Case> out;

    out.push_back({"StartSettings", startFields(),
                   {"<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>",
                    "<TR>", "<TH WIDTH=33%></TH><TH WIDTH=33%></TH><TH WIDTH=33%></TH></TR>",
                    "<TR>", "<TD></TD><TD></TD><TD></TD></TR>",
                    "<TR>", "<TD></TD><TD></TD><TD></TD></TR>",
                    "</TABLE>"}});

    {
        TablaExpNetFields f = startFields(2, 2);
        f.percentage = false;
        // The number is trimmed to 3, while a border made of blanks counts as empty and its
        // attribute is left out.
        f.cellSpacing = QStringLiteral(" 3 ");
        f.border = QStringLiteral("  ");
        out.push_back({"NoPercentage", f,
                       {"<TABLE WIDTH=100 CELLSPACING=3 CELLPADDING=2>",
                        "<TR>", "<TH></TH><TH></TH></TR>",
                        "<TR>", "<TD></TD><TD></TD></TR>",
                        "</TABLE>"}});
    }
    {
        TablaExpNetFields f = startFields(2, 2);
        f.headingRows = 0;
        f.width.clear();
        // The first row carries the widths even when it is not a heading row: 100 of 400 is 25%
        // and 300 of 400 is 75%. The second row has none.
        f.columnWidths = {100, 300};
        f.rows = {{"a", "b"}, {"c", "d"}};
        out.push_back({"NoHeadingRows", f,
                       {"<TABLE BORDER=1 CELLPADDING=2>",
                        "<TR>", "<TD WIDTH=25%>a</TD><TD WIDTH=75%>b</TD></TR>",
                        "<TR>", "<TD>c</TD><TD>d</TD></TR>",
                        "</TABLE>"}});
    }
    {
        // A heading column and a centred column: the heading row's cells carry no ALIGN.
        TablaExpNetFields f = startFields(3, 3);
        f.percentage = false;
        f.headingColumns = 1;
        f.alignments[1] = QStringLiteral("Center");
        f.alignments[2] = QStringLiteral("Right");
        f.rows = {{"h1", "h2", "h3"}, {"x", "y", "z"}, {"u", "v", "w"}};
        // The blanks around the caption stay, unlike those around a number. Its alignment is
        // written in lower case, while the words of the cells keep their capital.
        f.caption = QStringLiteral(" Totals ");
        f.captionAlign = QStringLiteral("Bottom");
        out.push_back({"HeadingColumnAndCentredColumn", f,
                       {"<TABLE WIDTH=100 BORDER=1 CELLPADDING=2>",
                        "<CAPTION ALIGN=bottom> Totals </CAPTION>",
                        "<TR>", "<TH>h1</TH><TH>h2</TH><TH>h3</TH></TR>",
                        "<TR>", "<TH>x</TH><TD ALIGN=Center>y</TD><TD ALIGN=Right>z</TD></TR>",
                        "<TR>", "<TH>u</TH><TD ALIGN=Center>v</TD><TD ALIGN=Right>w</TD></TR>",
                        "</TABLE>"}});
    }
    {
        // Heading counts larger than the table: every cell is a heading.
        TablaExpNetFields f = startFields(2, 1);
        f.headingColumns = 5;
        f.headingRows = 4;
        f.percentage = false;
        // Right never shows in the result, because ALIGN is written for plain cells and this table
        // has none.
        f.alignments[0] = QStringLiteral("Right");
        f.caption = QStringLiteral("T");
        f.captionAlign = QStringLiteral("Top");
        out.push_back({"HeadingsBeyondTheTable", f,
                       {"<TABLE WIDTH=100 BORDER=1 CELLPADDING=2>", "<CAPTION ALIGN=top>T</CAPTION>",
                        "<TR>", "<TH></TH><TH></TH></TR>", "</TABLE>"}});
    }
    {
        // 30 columns with percentages: the first row is one whole line, far past 255 characters.
        TablaExpNetFields f = startFields(30, 2);
        // A share of 100 / 30 = 3.33 is written as 3%. The line is 30 * 22 + 5 = 665 characters
        // long.
        const QString first = QStringLiteral("<TH WIDTH=3%>cell</TH>").repeated(30) + QStringLiteral("</TR>");
        const QString second = QStringLiteral("<TD>cell</TD>").repeated(30) + QStringLiteral("</TR>");
        for (QStringList &row : f.rows)
            row = QStringList(30, QStringLiteral("cell"));
        out.push_back({"ThirtyColumnsWithPercentage", f,
                       {"<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>", "<TR>", first, "<TR>", second,
                        "</TABLE>"}});
    }
    {
        // A column dragged to width 0 has no share; all of them at 0 share equally.
        TablaExpNetFields f = startFields(3, 1);
        // The sum is 200, so the shares are 0, 25 and 75 per cent.
        f.columnWidths = {0, 50, 150};
        out.push_back({"OneWidthZero", f,
                       {"<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>",
                        "<TR>", "<TH WIDTH=0%></TH><TH WIDTH=25%></TH><TH WIDTH=75%></TH></TR>",
                        "</TABLE>"}});
        // The case above holds its own copy of the fields, so f can be used again. A sum of 0
        // cannot be divided by, which is why the columns fall back to 100 / 3, written as 33%.
        f.columnWidths = {0, 0, 0};
        out.push_back({"AllWidthsZero", f,
                       {"<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>",
                        "<TR>", "<TH WIDTH=33%></TH><TH WIDTH=33%></TH><TH WIDTH=33%></TH></TR>",
                        "</TABLE>"}});
    }
    {
        // Cells go in unchanged: quotes, markup, and a line break that the cell holds.
        TablaExpNetFields f = startFields(2, 2);
        f.percentage = false;
        f.headingRows = 0;
        // The newline stays inside its cell, so one entry of the list may itself hold two lines of
        // text.
        f.rows = {{"say \"hi\" & <B>bye</B>", "one<BR>two"}, {"line\nbreak", ""}};
        out.push_back({"CellsWithQuotesAndBreaks", f,
                       {"<TABLE WIDTH=100 BORDER=1 CELLPADDING=2>",
                        "<TR>", "<TD>say \"hi\" & <B>bye</B></TD><TD>one<BR>two</TD></TR>",
                        "<TR>", "<TD>line\nbreak</TD><TD></TD></TR>", "</TABLE>"}});
    }
    {
        // A moved column arrives in the order the user sees; its word and width came with it.
        TablaExpNetFields f = startFields(3, 2);
        f.alignments = {"Right", "Left", "Left"};
        // 100 of 200 gives 50% and 50 of 200 gives 25%. Right appears in the second row alone,
        // since the first is a heading row.
        f.columnWidths = {100, 50, 50};
        f.rows = {{"C", "A", "B"}, {"c", "a", "b"}};
        out.push_back({"MovedColumn", f,
                       {"<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>",
                        "<TR>", "<TH WIDTH=50%>C</TH><TH WIDTH=25%>A</TH><TH WIDTH=25%>B</TH></TR>",
                        "<TR>", "<TD ALIGN=Right>c</TD><TD>a</TD><TD>b</TD></TR>", "</TABLE>"}});
    }
    return out;
}

// The lambda names the tests after their case, so a failure reads
// TableExpert/ComposeTable.GivesTheLines/StartSettings and not a bare index.
INSTANTIATE_TEST_SUITE_P(TableExpert, ComposeTable, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

TEST(PropCol, RoundsTheShareOfTheSum)
{
    // Shares are rounded one by one and need not add up to 100: three columns of 33% make 99.
    EXPECT_EQ(propCol({161, 161, 161}, 0), QStringLiteral("33%"));
    EXPECT_EQ(propCol({1, 7}, 0), QStringLiteral("13%"));     // 12.5 rounds away from zero
    EXPECT_EQ(propCol({2, 1}, 0), QStringLiteral("67%"));
    EXPECT_EQ(propCol({10}, 0), QStringLiteral("100%"));
    EXPECT_EQ(propCol({0, 10}, 0), QStringLiteral("0%"));
    // With a sum of 0 the share depends on the number of columns alone: 100 / 4 = 25.
    EXPECT_EQ(propCol({0, 0, 0, 0}, 2), QStringLiteral("25%"));
}

TEST(TableOpening, CaptionOnlyWhenItHoldsMoreThanBlanks)
{
    TablaExpNetFields f = startFields();
    f.caption = QStringLiteral("   ");
    f.captionAlign = QStringLiteral("Top");
    // A caption of blanks adds no line, even with an alignment chosen.
    EXPECT_EQ(composeTableOpening(f), QStringList{"<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>"});
    f.caption = QStringLiteral("Prices");
    f.captionAlign.clear();
    f.width.clear();
    f.border.clear();
    f.cellPadding.clear();
    // Empty fields leave out their attributes, down to a bare <TABLE>, and a caption without an
    // alignment has no ALIGN.
    EXPECT_EQ(composeTableOpening(f), (QStringList{"<TABLE>", "<CAPTION>Prices</CAPTION>"}));
}

} // namespace
