// The string grid's text file as plain data: the fields it holds, the lines written, and
// reading them back.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

enum class TCaption2Placement { cpTop, cpBottom };

// Lines ending in CR LF: the delimiter alone; rows, delimiter, columns; the default row height;
// Caption1; Caption2; "Top" or "Bottom"; "Row i Height: h" for every row whose height is not the
// default; "Column j Width: w" for every column whose width is not the default; "j|i|text" for
// every cell that is not empty; one empty line.

struct GridSize {
    int index = 0;
    int size = 0;
    bool operator==(const GridSize &) const = default;
};

struct GridCell {
    int col = 0;
    int row = 0;
    QString text;
    bool operator==(const GridCell &) const = default;
};

struct GridFileData {
    QChar delimiter = QLatin1Char('|');
    int rowCount = 0;
    int colCount = 0;
    int defaultRowHeight = 16;
    QString caption1, caption2;
    TCaption2Placement caption2Placement = TCaption2Placement::cpTop;
    QList<GridSize> rowHeights;   // rows whose height is not the default
    QList<GridSize> colWidths;    // columns whose width is not the default
    QList<GridCell> cells;        // cells that are not empty, row by row
    bool operator==(const GridFileData &) const = default;
};

// What a read gave: the fields in file order up to the first one that could not be read.
struct GridFileRead {
    // How many of the seven leading fields were read: 1 delimiter, 2 row count, 3 column
    // count, 4 default row height, 5 Caption1, 6 Caption2, 7 the placement.
    int fieldsRead = 0;
    GridFileData data;   // the fields read; sizes and cells as far as the file was read
    QString error;       // empty when the whole file was read
};

// Limits a grid file may ask for; a larger grid is refused before anything is allocated.
inline constexpr int maxGridRows = 100000;
inline constexpr int maxGridColumns = 1000;
inline constexpr qint64 maxGridCells = 1000000;
inline constexpr int maxGridSectionSize = 10000;

// The file's lines, the final empty line included. A line break inside a caption or a cell is
// written as a blank: the file holds one line per field.
QStringList gridFileLines(const GridFileData &d);
QByteArray writeGridFile(const GridFileData &d);
// Reads the file's bytes (UTF-8, else Windows-1252; CR LF, LF or CR). An empty file gives
// nothing. A number that cannot be read, or a grid larger than the limits, ends the read with
// an error; cells and sizes whose indexes lie outside the grid are skipped, sizes are held to
// 0 to maxGridSectionSize, counts below 1 become 1.
GridFileRead readGridFile(const QByteArray &bytes);
