// The string grid's text file as plain data: the lines written, reading them back, and what a
// damaged or hostile file gives.
#include "markup/tables/GridFile.h"

#include <gtest/gtest.h>

namespace {

// The grid that the writing, round-trip and line-break tests start from. Its delimiter is not the
// default '|', so a reader that ignored the file's first line would fail on it.
GridFileData sample()
{
    GridFileData d;
    d.delimiter = QLatin1Char(';');
    d.rowCount = 4;
    d.colCount = 3;
    d.defaultRowHeight = 16;
    d.caption1 = QStringLiteral("Prices");
    d.caption2 = QStringLiteral("1997");
    d.caption2Placement = TCaption2Placement::cpBottom;
    d.rowHeights = {{0, 20}, {3, 30}};
    d.colWidths = {{0, 16}};
    // Cells are given column first, then row, the reverse of the counts' line. So (2, 3) is the
    // last cell of 4 rows by 3 columns, and its text holds the delimiter itself: only the first
    // two delimiters of a cell line may split it.
    d.cells = {{0, 0, "corner"}, {1, 2, "text"}, {2, 3, "a;b;c"}};
    return d;
}

TEST(GridFile, WritesTheLinesInOrder)
{
    // The closing empty string is a line too, which is why the bytes below end in two line breaks.
    const QStringList expected = {";", "4;3", "16", "Prices", "1997", "Bottom",
                                  "Row 0 Height: 20", "Row 3 Height: 30", "Column 0 Width: 16",
                                  "0;0;corner", "1;2;text", "2;3;a;b;c", ""};
    EXPECT_EQ(gridFileLines(sample()), expected);
    EXPECT_EQ(writeGridFile(sample()),
              QByteArray(";\r\n4;3\r\n16\r\nPrices\r\n1997\r\nBottom\r\nRow 0 Height: 20\r\n"
                         "Row 3 Height: 30\r\nColumn 0 Width: 16\r\n0;0;corner\r\n1;2;text\r\n"
                         "2;3;a;b;c\r\n\r\n"));
}

TEST(GridFile, ReadsBackWhatItWrote)
{
    GridFileData d = sample();
    // Long cells stay whole, column 0 is kept, and text beyond Latin-1 survives.
    d.cells << GridCell{0, 1, QString(700, QLatin1Char('x'))} << GridCell{2, 1, QStringLiteral("Ωmega €")};
    const GridFileRead r = readGridFile(writeGridFile(d));
    EXPECT_TRUE(r.error.isEmpty());
    // The count covers the head alone: delimiter, row count, column count, default row height, two
    // captions and placement. Size and cell lines do not add to it.
    EXPECT_EQ(r.fieldsRead, 7);
    EXPECT_EQ(r.data, d);

    d.caption2Placement = TCaption2Placement::cpTop;
    d.delimiter = QLatin1Char('|');
    EXPECT_EQ(readGridFile(writeGridFile(d)).data, d);
}

TEST(GridFile, LineBreaksInTextsBecomeBlanks)
{
    GridFileData d = sample();
    d.caption1 = QStringLiteral("two\nlines");
    d.cells = {{1, 1, "a\r\nb"}};
    const GridFileData back = readGridFile(writeGridFile(d)).data;
    EXPECT_EQ(back.caption1, QStringLiteral("two lines"));
    ASSERT_EQ(back.cells.size(), 1);
    EXPECT_EQ(back.cells.at(0).text, QStringLiteral("a  b"));
    // A break written as it stands would push "lines" into the second caption's place and move
    // every later line down by one.
    EXPECT_EQ(back.caption2, d.caption2);
}

TEST(GridFile, AcceptsEveryLineEnd)
{
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        QByteArray bytes = "|" + end + "3|2" + end + "18" + end + "c1" + end + "c2" + end + "Top" + end
                         + "1|2|x" + end;
        const GridFileRead r = readGridFile(bytes);
        // The line end is shown in hex because a raw CR or LF would be invisible in the failure
        // message.
        EXPECT_TRUE(r.error.isEmpty()) << end.toHex().constData();
        EXPECT_EQ(r.data.rowCount, 3);
        EXPECT_EQ(r.data.colCount, 2);
        EXPECT_EQ(r.data.defaultRowHeight, 18);
        EXPECT_EQ(r.data.caption2, QStringLiteral("c2"));
        ASSERT_EQ(r.data.cells.size(), 1);
        // Column 1, row 2 is the last cell of 3 rows by 2 columns. Read the other way round, it
        // would lie outside the grid and be dropped.
        EXPECT_EQ(r.data.cells.at(0), (GridCell{1, 2, "x"}));
    }
}

TEST(GridFile, StopsAtTheFirstNumberThatCannotBeRead)
{
    // What was read before the bad number stays: here the counts and the first cell.
    GridFileRead r = readGridFile("|\r\n3|2\r\n16\r\na\r\nb\r\nTop\r\n1|1|kept\r\nx|1|lost\r\n1|2|after\r\n");
    EXPECT_EQ(r.error, QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(r.fieldsRead, 7);
    // The line after the bad one is well formed, yet its cell is absent: reading ends at the error
    // and does not resume.
    ASSERT_EQ(r.data.cells.size(), 1);
    EXPECT_EQ(r.data.cells.at(0).text, QStringLiteral("kept"));

    r = readGridFile("|\r\n3|two\r\n");
    EXPECT_EQ(r.error, QStringLiteral("'two' is not a valid integer value"));
    EXPECT_EQ(r.fieldsRead, 2);   // the row count was read, the column count not
    EXPECT_EQ(r.data.rowCount, 3);

    r = readGridFile("|\r\n3\r\n");   // no delimiter: no row count before it
    EXPECT_EQ(r.error, QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(r.fieldsRead, 1);

    r = readGridFile("|\r\n3|2\r\n16\r\na\r\nb\r\nTop\r\nRow 1 Height 9\r\n");
    EXPECT_FALSE(r.error.isEmpty());
    // The index is too large for a 32-bit int, so it is an error, unlike a readable index outside
    // the grid, which is skipped.
    r = readGridFile("|\r\n3|2\r\n16\r\na\r\nb\r\nTop\r\nColumn 99999999999 Width: 9\r\n");
    EXPECT_EQ(r.error, QStringLiteral("'99999999999' is not a valid integer value"));
}

TEST(GridFile, RefusesGridsTooLargeToHold)
{
    // The first pair would overflow a 32-bit product. The last gives 1001 * 1000 = 1,001,000
    // cells, just over the 1,000,000 accepted below.
    for (const char *counts : {"2147483647|2147483647", "100001|1", "1|1001", "1001|1000"}) {
        const GridFileRead r = readGridFile(QByteArray("|\r\n") + counts + "\r\n16\r\n\r\n\r\nTop\r\n0|0|x\r\n");
        EXPECT_FALSE(r.error.isEmpty()) << counts;
        // Both numbers are readable, but a refused size counts neither of them; only the delimiter
        // remains.
        EXPECT_EQ(r.fieldsRead, 1) << counts;
        EXPECT_TRUE(r.data.cells.isEmpty()) << counts;
    }
    // Ending right after the row height is no error; a short file just gives fewer fields.
    const GridFileRead r = readGridFile("|\r\n100000|10\r\n16\r\n");
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(r.data.rowCount, 100000);
}

TEST(GridFile, SkipsWhatLiesOutsideTheGridAndHoldsSizes)
{
    const GridFileRead r = readGridFile(
        "|\r\n0|-4\r\n-7\r\n\r\n\r\nTop\r\nRow 5 Height: 9\r\nRow 0 Height: 99999\r\nColumn -1 Width: 5\r\n"
        "Column 0 Width: -3\r\n0|0|in\r\n1|0|past columns\r\n0|1|past rows\r\n-1|0|negative\r\n"
        "no delimiter here\r\n0|0\r\n");
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.data.rowCount, 1);   // counts below 1 become 1
    EXPECT_EQ(r.data.colCount, 1);
    EXPECT_EQ(r.data.defaultRowHeight, 0);
    // Row 5 is dropped for its index, while row 0 is kept with its size cut to the limit.
    EXPECT_EQ(r.data.rowHeights, (QList<GridSize>{{0, maxGridSectionSize}}));
    EXPECT_EQ(r.data.colWidths, (QList<GridSize>{{0, 0}}));
    // The last cell line has no second delimiter: an empty text for cell (0, 0).
    EXPECT_EQ(r.data.cells, (QList<GridCell>{{0, 0, "in"}, {0, 0, ""}}));
}

TEST(GridFile, EmptyAndOddFirstLines)
{
    EXPECT_EQ(readGridFile({}).fieldsRead, 0);
    // An empty first line names no delimiter: the default one is used.
    GridFileRead r = readGridFile("\r\n2|2\r\n16\r\n");
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(r.data.delimiter, QLatin1Char('|'));
    EXPECT_EQ(r.data.colCount, 2);
    // A NUL delimiter works like any other character.
    static const char raw[] = "\0\n2\0" "3\n16\na\nb\nBottom\n1\0" "1\0x\0y\n";
    // The size is passed because the data starts with a NUL, where a plain C string would end; the
    // minus one leaves out the literal's own terminator.
    r = readGridFile(QByteArray(raw, sizeof(raw) - 1));
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.data.colCount, 3);
    EXPECT_EQ(r.data.caption2Placement, TCaption2Placement::cpBottom);
    ASSERT_EQ(r.data.cells.size(), 1);
    // The first two NULs split the cell line and the third belongs to the text, hence the explicit
    // length of 3.
    EXPECT_EQ(r.data.cells.at(0).text, QString::fromLatin1("x\0y", 3));
}

} // namespace
