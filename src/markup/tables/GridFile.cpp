/*
 * Turns the grid's plain data into lines of text and back. The first six lines are known by their
 * position, the later ones by how they begin, so gridFileLines and readGridFile have to agree on
 * the order and on the prefixes they share. Reading fills the result as it goes and returns early
 * at a number it cannot read or a grid that is too large; fieldsRead and error then tell the
 * caller how much of the data counts.
 */
#include "markup/tables/GridFile.h"

#include "platform/TextFiles.h"
#include "platform/Utiles.h"

#include <limits>

namespace {

// The blanks belong to the format: "Row 3 Height: 40" is written with them, and the reader skips
// exactly these lengths.
const QString rowPrefix = QStringLiteral("Row");
const QString rowTag = QStringLiteral(" Height: ");
const QString colPrefix = QStringLiteral("Column");
const QString colTag = QStringLiteral(" Width: ");

// One field per line: a line break inside a text is written as a blank.
QString oneLine(QString s)
{
    // CR LF becomes two blanks, as each character is replaced on its own.
    for (QChar &c : s)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return s;
}

// A decimal integer with an optional sign, blanks around it allowed.
bool readInt(const QString &text, int &value, QString &error)
{
    bool ok = false;
    const QString t = text.trimmed();
    const qlonglong v = t.toLongLong(&ok, 10);
    // The value is set only on success, so a failed read leaves the caller's default. The 64-bit
    // parse lets a number beyond int be refused here rather than cut short.
    if (!ok || t.isEmpty() || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        error = notAnIntegerText(text);
        return false;
    }
    value = int(v);
    return true;
}

int clampSize(int v) { return qBound(0, v, maxGridSectionSize); }

} // namespace

QStringList gridFileLines(const GridFileData &d)
{
    const QString delim(d.delimiter);
    QStringList out;
    out.reserve(8 + d.rowHeights.size() + d.colWidths.size() + d.cells.size());
    out << delim
        << QString::number(d.rowCount) + delim + QString::number(d.colCount)
        << QString::number(d.defaultRowHeight)
        << oneLine(d.caption1)
        << oneLine(d.caption2)
        << (d.caption2Placement == TCaption2Placement::cpTop ? QStringLiteral("Top") : QStringLiteral("Bottom"));
    for (const GridSize &h : d.rowHeights)
        out << rowPrefix + QLatin1Char(' ') + QString::number(h.index) + rowTag + QString::number(h.size);
    for (const GridSize &w : d.colWidths)
        out << colPrefix + QLatin1Char(' ') + QString::number(w.index) + colTag + QString::number(w.size);
    for (const GridCell &c : d.cells)
        out << QString::number(c.col) + delim + QString::number(c.row) + delim + oneLine(c.text);
    out << QString();
    return out;
}

QByteArray writeGridFile(const GridFileData &d) { return joinTextLines(gridFileLines(d)); }

GridFileRead readGridFile(const QByteArray &bytes)
{
    GridFileRead r;
    if (bytes.isEmpty())
        return r;
    const QStringList lines = splitTextLines(bytes);
    GridFileData &d = r.data;
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        switch (n) {
        case 0:
            // An empty first line names no delimiter: the default one stays.
            if (!line.isEmpty())
                d.delimiter = line.at(0);
            r.fieldsRead = 1;
            continue;
        case 1: {
            // Without the delimiter the row text is empty, which readInt refuses: the read ends
            // with only the delimiter known.
            const qsizetype p = line.indexOf(d.delimiter);
            const QString rows = p < 0 ? QString() : line.left(p);
            if (!readInt(rows, d.rowCount, r.error))
                return r;
            d.rowCount = qMax(1, d.rowCount);
            r.fieldsRead = 2;
            if (!readInt(p < 0 ? line : line.mid(p + 1), d.colCount, r.error))
                return r;
            d.colCount = qMax(1, d.colCount);
            // Both counts may be within their limits and the grid still too large: 2000 rows by
            // 1000 columns are 2000000 cells, above the 1000000 allowed.
            if (d.rowCount > maxGridRows || d.colCount > maxGridColumns
                || qint64(d.rowCount) * d.colCount > maxGridCells) {
                r.error = QStringLiteral("'%1' is too large a grid").arg(line);
                d.rowCount = 0;
                d.colCount = 0;
                // Back from 2 to 1, so that the caller does not take the zeroed row count for one
                // that was read.
                r.fieldsRead = 1;
                return r;
            }
            r.fieldsRead = 3;
            continue;
        }
        case 2:
            if (!readInt(line, d.defaultRowHeight, r.error))
                return r;
            d.defaultRowHeight = clampSize(d.defaultRowHeight);
            r.fieldsRead = 4;
            continue;
        case 3:
            d.caption1 = line;
            r.fieldsRead = 5;
            continue;
        case 4:
            d.caption2 = line;
            r.fieldsRead = 6;
            continue;
        case 5:
            d.caption2Placement = line == QLatin1String("Top") ? TCaption2Placement::cpTop
                                                                : TCaption2Placement::cpBottom;
            r.fieldsRead = 7;
            continue;
        default:
            break;
        }
        if (line.startsWith(rowPrefix) || line.startsWith(colPrefix)) {
            const bool isRow = line.startsWith(rowPrefix);
            const QString &tag = isRow ? rowTag : colTag;
            // In "Row 3 Height: 40" the index starts at 4, the tag is found at 5 and is nine
            // characters long, so the size is read from 14.
            const int from = int((isRow ? rowPrefix : colPrefix).size()) + 1;
            const qsizetype p = line.indexOf(tag, from);
            GridSize s;
            if (!readInt(p < 0 ? line.mid(from) : line.mid(from, p - from), s.index, r.error))
                return r;
            if (!readInt(p < 0 ? QString() : line.mid(p + tag.size()), s.size, r.error))
                return r;
            s.size = clampSize(s.size);
            const int count = isRow ? d.rowCount : d.colCount;
            if (s.index >= 0 && s.index < count)
                (isRow ? d.rowHeights : d.colWidths) << s;
            continue;
        }
        const qsizetype p1 = line.indexOf(d.delimiter);
        // The empty line that closes the file holds no delimiter and is passed over here.
        if (p1 < 0)
            continue;
        const qsizetype p2 = line.indexOf(d.delimiter, p1 + 1);
        GridCell c;
        if (!readInt(line.left(p1), c.col, r.error))
            return r;
        if (!readInt(p2 < 0 ? line.mid(p1 + 1) : line.mid(p1 + 1, p2 - p1 - 1), c.row, r.error))
            return r;
        // The text runs to the end of the line, further delimiters included: "2|1|a|b" is column
        // 2, row 1, text "a|b".
        if (p2 >= 0)
            c.text = line.mid(p2 + 1);
        if (c.col >= 0 && c.col < d.colCount && c.row >= 0 && c.row < d.rowCount)
            d.cells << c;
    }
    return r;
}
