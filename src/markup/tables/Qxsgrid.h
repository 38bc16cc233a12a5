// The string grid component: a QTableWidget whose row 0 is its fixed row (shown as the column
// headers, so that dragging it sizes and moves columns), with a text file of its own, a backup
// of the previous file, two stored captions, and keys that append, insert and delete rows.
//
// Grid coordinates are (column, row) as the component counts them: row 0 is the fixed row, rows
// 1 to RowCount() - 1 are the table widget's rows 0 to rowCount() - 1. Moving a row or a column
// moves its texts and size, so a grid coordinate always names what the user sees there.
#pragma once

#include <QChar>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>

enum class TCaption2Placement { cpTop, cpBottom };

// ---- The grid file -------------------------------------------------------------------------
//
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

// ---- The component -------------------------------------------------------------------------

class TqxStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TqxStringGrid(QWidget *parent = nullptr);
    ~TqxStringGrid() override;

    // Properties.
    bool AutoBackup = true;        // a save over an existing file first keeps it as name + "BAK"
    QChar CellDelimiter = QLatin1Char('|');
    QString Caption1, Caption2;    // kept and saved; not drawn
    TCaption2Placement Caption2Placement = TCaption2Placement::cpTop;
    // Saves to FileName whenever the grid's window is hidden or closed (never from the
    // destructor).
    bool AutoSave = true;

    QString FileName() const { return m_fileName; }
    // Stores the name and loads that file (a conversion error is thrown as a ProgramError).
    void SetFileName(const QString &name);

    // ---- Grid coordinates ------------------------------------------------------------------
    int RowCount() const { return rowCount() + 1; }
    void SetRowCount(int count);     // at least 1 (the fixed row)
    int ColCount() const { return columnCount(); }
    void SetColCount(int count);     // at least 1
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);
    // The current cell's row in grid coordinates (0 when there is none).
    int CurrentRow() const;
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultRowHeight() const;
    // Sets the default row height; every row, the fixed one included, takes it.
    void SetDefaultRowHeight(int height);
    int DefaultColWidth() const;
    // Sets the default column width; every column takes it.
    void SetDefaultColWidth(int width);

    // ---- Rows ------------------------------------------------------------------------------
    // A new empty row at `at` (1 to RowCount()); the rows from `at` move down.
    void InsertRow(int at);
    // Removes row `at` (1 to RowCount() - 1); the rows below move up.
    void DeleteRow(int at);
    // Commits and closes the cell editor when one is open.
    void closeCellEditor();

    // ---- The file --------------------------------------------------------------------------
    void LoadIfNamed();
    // True when there was nothing to save or the save succeeded.
    bool SaveIfNamed();
    // Writes the grid file. With AutoBackup an existing file is first copied to name + "BAK"
    // (replacing an older backup, or a link of that name, whole); when that copy cannot be made
    // the save stops and nothing is overwritten. The file is replaced atomically. A failure is
    // shown in an error box with the system's reason; the result is false then.
    bool SaveToFile(const QString &name);
    // Reads a grid file into the grid; a missing or empty file does nothing. What was read
    // before a number that cannot be read stays, and the conversion error is thrown as a
    // ProgramError.
    void LoadFromFile(const QString &name);
    // The grid as its file describes it, and the reverse.
    GridFileData fileData() const;
    void applyFileData(const GridFileRead &read);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    friend class GridEditorDelegate;
    QTableWidgetItem *ensureItem(int tableRow, int col);
    void sectionMovedByUser(Qt::Orientation o, int logical, int oldVisual, int newVisual);
    void moveColumnData(int from, int to);
    void moveRowData(int from, int to);
    void watchWindow();

    QString m_fileName;
    int m_headerHeight = -1;           // the fixed row's own height; -1 follows the default
    QPointer<QWidget> m_editor;        // the open cell editor
    QPointer<QWidget> m_watchedWindow; // the window whose hiding saves the grid
    bool m_restoringSections = false;
};
