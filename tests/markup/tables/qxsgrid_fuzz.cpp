// Random grid files: the reader never crashes and never asks for more than the limits, what it
// keeps lies inside the grid it read, and a grid read into the component and saved again reads
// back the same.
#include "markup/tables/Qxsgrid.h"

#include <gtest/gtest.h>
#include <random>

namespace {

const char *const numbers[] = {"0", "1", "3", "-1", "16", "255", "256", "999", "1000", "1001",
                               "100000", "2147483647", "-2147483648", "2147483648",
                               "99999999999999999999", "", " ", "x", "+4", " 7 ", "0x10", "3.5"};
const char *const breaks[] = {"\r\n", "\n", "\r", "\n\r", ""};
const char *const delimiters[] = {"|", ";", "", "\0", ":", " ", "1", "R", "\xC3\xA1", "\xFF"};

// Half of the files are well formed in their numbers, tags and line ends; the others have
// any text where a number stands, broken tags and lost line ends.
bool cleanNumbers = false;

QByteArray number(std::mt19937 &rng)
{
    if (cleanNumbers || rng() % 4 == 0)
        return QByteArray::number(int(rng() % 40));
    return numbers[rng() % std::size(numbers)];
}

QByteArray randomText(std::mt19937 &rng)
{
    QByteArray s;
    const int n = int(rng() % 12);
    for (int i = 0; i < n; ++i)
        s += char(rng() % 256);
    if (rng() % 20 == 0)
        s += QByteArray(int(rng() % 3000), 'w');
    return s;
}

QByteArray randomFile(std::mt19937 &rng)
{
    cleanNumbers = rng() % 2;
    const QByteArray d = rng() % 10 == 0 ? QByteArray(1, '\0') : QByteArray(delimiters[rng() % std::size(delimiters)]);
    const QByteArray del = d.isEmpty() ? QByteArray("|") : d;
    QList<QByteArray> lines;
    if (rng() % 10 != 0)
        lines << d;
    if (rng() % 10 != 0)
        lines << (!cleanNumbers && rng() % 8 == 0 ? randomText(rng) : number(rng) + (rng() % 10 ? del : QByteArray()) + number(rng));
    if (rng() % 10 != 0)
        lines << number(rng);
    for (int i = 0; i < 3; ++i)
        if (rng() % 6 != 0)
            lines << (i == 2 && rng() % 2 ? QByteArray("Top") : randomText(rng));
    const int more = int(rng() % 30);
    for (int i = 0; i < more; ++i) {
        switch (rng() % 6) {
        case 0:
            lines << "Row " + number(rng) + (cleanNumbers || rng() % 8 ? " Height: " : " Height ") + number(rng);
            break;
        case 1:
            lines << "Column " + number(rng) + (cleanNumbers || rng() % 8 ? " Width: " : "Width:") + number(rng);
            break;
        case 2:
            if (!cleanNumbers)
                lines << randomText(rng);
            break;
        default:
            lines << number(rng) + del + number(rng) + (rng() % 6 ? del + randomText(rng) : QByteArray());
            break;
        }
    }
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + breaks[rng() % (cleanNumbers ? 3 : std::size(breaks))];
    return out;
}

TEST(GridFileFuzz, ReadsAnythingWithinTheLimits)
{
    std::mt19937 rng(20270101);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray bytes = randomFile(rng);
        const GridFileRead r = readGridFile(bytes);
        ASSERT_GE(r.fieldsRead, 0);
        ASSERT_LE(r.fieldsRead, 7);
        const GridFileData &d = r.data;
        if (r.fieldsRead >= 3) {
            ASSERT_GE(d.rowCount, 1);
            ASSERT_GE(d.colCount, 1);
            ASSERT_LE(d.rowCount, maxGridRows);
            ASSERT_LE(d.colCount, maxGridColumns);
            ASSERT_LE(qint64(d.rowCount) * d.colCount, maxGridCells);
        }
        for (const GridCell &c : d.cells) {
            ASSERT_TRUE(c.col >= 0 && c.col < d.colCount && c.row >= 0 && c.row < d.rowCount);
        }
        for (const GridSize &s : d.rowHeights)
            ASSERT_TRUE(s.index >= 0 && s.index < d.rowCount && s.size >= 0 && s.size <= maxGridSectionSize);
        for (const GridSize &s : d.colWidths)
            ASSERT_TRUE(s.index >= 0 && s.index < d.colCount && s.size >= 0 && s.size <= maxGridSectionSize);
        // Whatever was read completely writes a file that reads back the same (unless the
        // delimiter is a digit, which the counts' line cannot tell apart, or half a character).
        if (r.error.isEmpty() && r.fieldsRead == 7 && !d.delimiter.isDigit() && !d.delimiter.isSurrogate()) {
            const GridFileRead again = readGridFile(writeGridFile(d));
            ASSERT_TRUE(again.error.isEmpty()) << again.error.toStdString();
            ASSERT_EQ(again.data, d);
        }
    }
}

TEST(GridFileFuzz, ComponentRoundTrip)
{
    // Fewer rounds: each one fills a real grid from the file, writes it and reads it into another.
    std::mt19937 rng(1997);
    int loaded = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = randomFile(rng);
        const GridFileRead r = readGridFile(bytes);
        if (!r.error.isEmpty() || r.fieldsRead < 7 || qint64(r.data.rowCount) * r.data.colCount > 5000)
            continue;
        TqxStringGrid grid;
        grid.AutoBackup = false;
        grid.AutoSave = false;
        grid.applyFileData(r);
        ++loaded;
        ASSERT_EQ(grid.RowCount(), r.data.rowCount);
        ASSERT_EQ(grid.ColCount(), r.data.colCount);
        const GridFileData first = grid.fileData();
        if (first.delimiter.isSurrogate() || first.delimiter.isDigit())
            continue;
        TqxStringGrid copy;
        copy.applyFileData(readGridFile(writeGridFile(first)));
        ASSERT_EQ(copy.fileData(), first) << "round " << round;
    }
    EXPECT_GT(loaded, 30);
}

} // namespace
