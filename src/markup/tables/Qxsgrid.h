// The string grid component: a QTableWidget whose row 0 is its fixed row (shown as the column
// headers, so that dragging it sizes and moves columns), with a text file of its own (its format
// is GridFile's), a backup of the previous file, two stored captions, and keys that append,
// insert and delete rows.
//
// Grid coordinates are (column, row) as the component counts them: row 0 is the fixed row, rows
// 1 to RowCount() - 1 are the table widget's rows 0 to rowCount() - 1. Moving a row or a column
// moves its texts and size, so a grid coordinate always names what the user sees there.
#pragma once

#include "markup/tables/GridFile.h"

#include <QChar>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>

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
