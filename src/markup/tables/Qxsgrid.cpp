/*
 * Shows and edits a string grid on top of a QTableWidget and loads and saves it as a grid file.
 * The methods with a capital count the fixed row as row 0, which is the horizontal header here, so
 * their row r is table row r - 1; columns count alike in both. Inserting, deleting and dragging
 * close an open cell editor before rows or columns shift. Saving runs from fileData through
 * writeGridFile, loading through readGridFile to applyFileData. Hiding the watched window saves
 * too when AutoSave is set.
 */
#include "markup/tables/Qxsgrid.h"

#include "platform/TextFiles.h"
#include "platform/Application.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

// ---- The component -------------------------------------------------------------------------

namespace {

// The column headers stand for the fixed row: their height is that row's height, also below
// what the style would ask for.
class FixedRowHeader : public QHeaderView {
public:
    explicit FixedRowHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}
    int rowHeight = 16;
    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(rowHeight);
        return s;
    }
    QSize minimumSizeHint() const override
    {
        QSize s = QHeaderView::minimumSizeHint();
        s.setHeight(rowHeight);
        return s;
    }
};

} // namespace

// Keeps the open cell editor known to the grid, so that it can be committed and closed.
class GridEditorDelegate : public QStyledItemDelegate {
public:
    explicit GridEditorDelegate(TqxStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_grid->m_editor = editor;
        if (editor)
            editor->setAccessibleName(QStringLiteral("Cell"));
        return editor;
    }

private:
    TqxStringGrid *m_grid;
};

TqxStringGrid::TqxStringGrid(QWidget *parent) : QTableWidget(parent)
{
    auto *header = new FixedRowHeader(this);
    // SetRowHeight and SetDefaultRowHeight cast horizontalHeader() to FixedRowHeader, so no other
    // kind of header may be installed later.
    setHorizontalHeader(header);
    setItemDelegate(new GridEditorDelegate(this));
    // Every column has its fixed cell, empty until given a text (not a column number).
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        for (int c = first; c <= last; ++c)
            if (!horizontalHeaderItem(c))
                setHorizontalHeaderItem(c, new QTableWidgetItem);
    });
    // Comes after the connection above, so that the first five columns get their header items too.
    // Four table rows and the fixed row make five grid rows.
    setRowCount(4);
    setColumnCount(5);
    // Rows and columns move and size by dragging their headers; cells are edited in place;
    // Tab moves between cells.
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(0);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setStretchLastSection(false);
    verticalHeader()->setSectionsMovable(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setMinimumSectionSize(0);
    // A press on the fixed row does not select the column under it.
    disconnect(header, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(header, SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    SetDefaultRowHeight(16);
    SetColWidth(0, 16);
    connect(header, &QHeaderView::sectionMoved, this,
            [this](int l, int o, int n) { sectionMovedByUser(Qt::Horizontal, l, o, n); });
    connect(verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int l, int o, int n) { sectionMovedByUser(Qt::Vertical, l, o, n); });
}

TqxStringGrid::~TqxStringGrid()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
}

// Naming a file loads it at once, so this passes on the ProgramError of LoadFromFile; the name is
// kept even then.
void TqxStringGrid::SetFileName(const QString &name)
{
    m_fileName = name;
    LoadIfNamed();
}

// The count includes the fixed row: 5 gives four table rows, and 1 or less gives none but keeps
// the header.
void TqxStringGrid::SetRowCount(int count) { setRowCount(qMax(1, count) - 1); }
void TqxStringGrid::SetColCount(int count) { setColumnCount(qMax(1, count)); }

QString TqxStringGrid::Cells(int col, int row) const
{
    // Row 0 is the header's text, row 1 is table row 0. A place without an item, or outside the
    // table, reads as empty.
    const QTableWidgetItem *it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return it ? it->text() : QString();
}

// Finds the item at a table position, -1 standing for the header, and makes it when there is none;
// the table owns it from then on. SetCells has checked the range before.
QTableWidgetItem *TqxStringGrid::ensureItem(int tableRow, int col)
{
    if (tableRow < 0) {
        QTableWidgetItem *it = horizontalHeaderItem(col);
        if (!it) {
            it = new QTableWidgetItem;
            setHorizontalHeaderItem(col, it);
        }
        return it;
    }
    QTableWidgetItem *it = item(tableRow, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(tableRow, col, it);
    }
    return it;
}

void TqxStringGrid::SetCells(int col, int row, const QString &text)
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount())
        return;
    // Clearing a cell that has no item makes none: an absent item already reads as empty.
    if (text.isEmpty() && row > 0 && !item(row - 1, col))
        return;
    ensureItem(row - 1, col)->setText(text);
}

int TqxStringGrid::CurrentRow() const { return currentRow() < 0 ? 0 : currentRow() + 1; }

int TqxStringGrid::RowHeight(int row) const
{
    // A negative m_headerHeight stands for no height of its own: the fixed row then follows the
    // default.
    if (row == 0)
        return m_headerHeight < 0 ? DefaultRowHeight() : m_headerHeight;
    return rowHeight(row - 1);
}

void TqxStringGrid::SetRowHeight(int row, int height)
{
    height = qBound(0, height, maxGridSectionSize);
    if (row == 0) {
        m_headerHeight = height;
        static_cast<FixedRowHeader *>(horizontalHeader())->rowHeight = height;
        horizontalHeader()->updateGeometry();
        updateGeometries();
        return;
    }
    if (row > 0 && row < RowCount())
        setRowHeight(row - 1, height);
}

int TqxStringGrid::ColWidth(int col) const { return columnWidth(col); }

void TqxStringGrid::SetColWidth(int col, int width)
{
    if (col >= 0 && col < columnCount())
        setColumnWidth(col, qBound(0, width, maxGridSectionSize));
}

int TqxStringGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TqxStringGrid::SetDefaultRowHeight(int height)
{
    height = qBound(0, height, maxGridSectionSize);
    verticalHeader()->setDefaultSectionSize(height);
    // A new default drops the fixed row's own height, which is why applyFileData sets the default
    // before the single heights.
    m_headerHeight = -1;
    static_cast<FixedRowHeader *>(horizontalHeader())->rowHeight = height;
    horizontalHeader()->updateGeometry();
    updateGeometries();
}

int TqxStringGrid::DefaultColWidth() const { return horizontalHeader()->defaultSectionSize(); }

void TqxStringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(qBound(0, width, maxGridSectionSize));
}

// ---- Rows ----------------------------------------------------------------------------------

void TqxStringGrid::closeCellEditor()
{
    QWidget *editor = m_editor;
    // The delegate sets m_editor when an editor opens and does not clear it when the view closes
    // one, so the state is tested as well. The commit comes first: closing alone would drop the
    // typed text.
    if (editor && state() == QAbstractItemView::EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_editor = nullptr;
}

void TqxStringGrid::InsertRow(int at)
{
    closeCellEditor();
    // With the fixed row counted, 1 puts the new row at table row 0, anything lower does the same,
    // and a number past the end appends.
    insertRow(qBound(0, at - 1, rowCount()));
}

void TqxStringGrid::DeleteRow(int at)
{
    closeCellEditor();
    if (at >= 1 && at < RowCount())
        removeRow(at - 1);
}

void TqxStringGrid::keyPressEvent(QKeyEvent *e)
{
    const bool editing = state() == QAbstractItemView::EditingState;
    switch (e->key()) {
    case Qt::Key_Down:
        // On the last row a new one is added first, so that the base class, called at the end, has
        // a row to move down to.
        if (currentRow() == rowCount() - 1 || rowCount() == 0)
            setRowCount(rowCount() + 1);
        if (editing)
            closeCellEditor();
        break;
    case Qt::Key_Insert:
        InsertRow(CurrentRow() < 1 ? 1 : CurrentRow());
        break;
    case Qt::Key_Delete:
        // RowCount() includes the fixed row, so more than 2 means that at least one table row
        // remains after the deletion.
        if ((e->modifiers() & Qt::ControlModifier) && RowCount() > 2 && CurrentRow() >= 1) {
            const Modal::Answer a = Modal::message(QStringLiteral("Are you sure you want to delete this row?"),
                                                   Modal::Kind::Confirmation, Modal::Buttons::OkCancel, this);
            if (a == Modal::Answer::Ok)
                DeleteRow(CurrentRow());
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter opens the cell editor or, from the editor, closes it: it does not reach the
        // window's default button.
        if (editing)
            closeCellEditor();
        else if (currentIndex().isValid())
            edit(currentIndex());
        e->accept();
        return;
    default:
        break;
    }
    QTableWidget::keyPressEvent(e);
}

// ---- Moving rows and columns ---------------------------------------------------------------

void TqxStringGrid::sectionMovedByUser(Qt::Orientation o, int logical, int oldVisual, int newVisual)
{
    Q_UNUSED(logical);
    // The moveSection below emits sectionMoved again; the flag keeps that signal from being taken
    // for another drag.
    if (m_restoringSections)
        return;
    // The header goes back to its own order and the texts and size move instead, so that the
    // grid's coordinates stay what the user sees.
    QHeaderView *h = o == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    m_restoringSections = true;
    // Column 1 dragged to 3: the header is set back, then column 1's texts go to 3 and the former
    // 2 and 3 to 1 and 2. With the header in its own order, visual positions are also the table's
    // own row and column numbers.
    h->moveSection(newVisual, oldVisual);
    m_restoringSections = false;
    if (o == Qt::Horizontal)
        moveColumnData(oldVisual, newVisual);
    else
        moveRowData(oldVisual, newVisual);
}

// Lifts one column out, shifts those between by one towards the gap, and puts it down at its new
// place. Taking an item hands it over without deleting it, so each has to go back with setItem; a
// cell without an item travels as null and leaves its new place empty.
void TqxStringGrid::moveColumnData(int from, int to)
{
    if (from == to)
        return;
    closeCellEditor();
    const int step = from < to ? 1 : -1;
    const int width = columnWidth(from);
    QTableWidgetItem *head = takeHorizontalHeaderItem(from);
    QList<QTableWidgetItem *> moving;
    moving.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        moving << takeItem(r, from);
    // From 1 to 3 the step is 1: c = 1 receives column 2, c = 2 receives column 3, and column 3 is
    // free for the lifted one.
    for (int c = from; c != to; c += step) {
        setColumnWidth(c, columnWidth(c + step));
        setHorizontalHeaderItem(c, takeHorizontalHeaderItem(c + step));
        for (int r = 0; r < rowCount(); ++r)
            setItem(r, c, takeItem(r, c + step));
    }
    setColumnWidth(to, width);
    setHorizontalHeaderItem(to, head);
    for (int r = 0; r < rowCount(); ++r)
        setItem(r, to, moving.at(r));
    if (currentColumn() == from)
        setCurrentCell(currentRow(), to);
}

// Works as moveColumnData does. Both positions are table rows, since the vertical header has no
// section for the fixed row, which therefore cannot be dragged away.
void TqxStringGrid::moveRowData(int from, int to)
{
    if (from == to)
        return;
    closeCellEditor();
    const int step = from < to ? 1 : -1;
    const int height = rowHeight(from);
    QList<QTableWidgetItem *> moving;
    moving.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        moving << takeItem(from, c);
    for (int r = from; r != to; r += step) {
        setRowHeight(r, rowHeight(r + step));
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, takeItem(r + step, c));
    }
    setRowHeight(to, height);
    for (int c = 0; c < columnCount(); ++c)
        setItem(to, c, moving.at(c));
    if (currentRow() == from)
        setCurrentCell(to, currentColumn());
}

// ---- The file ------------------------------------------------------------------------------

void TqxStringGrid::LoadIfNamed()
{
    if (!m_fileName.isEmpty())
        LoadFromFile(m_fileName);
}

bool TqxStringGrid::SaveIfNamed()
{
    return m_fileName.isEmpty() || SaveToFile(m_fileName);
}

GridFileData TqxStringGrid::fileData() const
{
    GridFileData d;
    d.delimiter = CellDelimiter;
    d.rowCount = RowCount();
    d.colCount = ColCount();
    d.defaultRowHeight = DefaultRowHeight();
    d.caption1 = Caption1;
    d.caption2 = Caption2;
    d.caption2Placement = Caption2Placement;
    // Grid coordinates throughout: row 0 brings in the fixed row's own height here and its texts
    // below.
    for (int i = 0; i < d.rowCount; ++i)
        if (RowHeight(i) != d.defaultRowHeight)
            d.rowHeights << GridSize{i, RowHeight(i)};
    for (int j = 0; j < d.colCount; ++j)
        if (ColWidth(j) != DefaultColWidth())
            d.colWidths << GridSize{j, ColWidth(j)};
    for (int i = 0; i < d.rowCount; ++i)
        for (int j = 0; j < d.colCount; ++j) {
            const QString text = Cells(j, i);
            if (!text.isEmpty())
                d.cells << GridCell{j, i, text};
        }
    return d;
}

// Takes over only the leading fields that were read, so a file that breaks off leaves the
// remaining settings as they were. The counts come before sizes and cells because SetRowHeight,
// SetColWidth and SetCells ignore places outside the grid.
void TqxStringGrid::applyFileData(const GridFileRead &read)
{
    const GridFileData &d = read.data;
    if (read.fieldsRead >= 1)
        CellDelimiter = d.delimiter;
    if (read.fieldsRead >= 2)
        SetRowCount(d.rowCount);
    if (read.fieldsRead >= 3)
        SetColCount(d.colCount);
    if (read.fieldsRead >= 4)
        SetDefaultRowHeight(d.defaultRowHeight);
    if (read.fieldsRead >= 5)
        Caption1 = d.caption1;
    if (read.fieldsRead >= 6)
        Caption2 = d.caption2;
    if (read.fieldsRead >= 7)
        Caption2Placement = d.caption2Placement;
    for (const GridSize &h : d.rowHeights)
        SetRowHeight(h.index, h.size);
    for (const GridSize &w : d.colWidths)
        SetColWidth(w.index, w.size);
    for (const GridCell &c : d.cells)
        SetCells(c.col, c.row, c.text);
}

bool TqxStringGrid::SaveToFile(const QString &name)
{
    QString why;
    const QFileInfo info(name);
    if (AutoBackup && info.exists() && info.isFile()) {
        // The backup is the file as it was before this save; nothing is overwritten unless
        // it could be made. An older backup is replaced only by a whole new one, and a link of
        // the backup's name is replaced, never written through, even one to the grid's file
        // itself (which copyFileAtomically would refuse as the same file, stopping the save).
        const QString backup = name + QStringLiteral("BAK");
        QByteArray old;
        if (!readWholeFile(name, old, &why) || !writeFileAtomically(backup, old, &why, LinkEntry::Replace)) {
            Modal::message(QStringLiteral("The backup %1 could not be written: %2\n%3 was not saved.")
                               .arg(backup, why, name),
                           Modal::Kind::Error, Modal::Buttons::Ok, this);
            return false;
        }
    }
    if (!writeFileAtomically(name, writeGridFile(fileData()), &why)) {
        Modal::message(name + QStringLiteral(" could not be written: ") + why,
                       Modal::Kind::Error, Modal::Buttons::Ok, this);
        return false;
    }
    return true;
}

void TqxStringGrid::LoadFromFile(const QString &name)
{
    QByteArray bytes;
    // A file that is unreadable or empty leaves the grid as it is, without a message.
    if (!readWholeFile(name, bytes) || bytes.isEmpty())
        return;
    const GridFileRead read = readGridFile(bytes);
    // An open editor is closed before the counts change, as its cell may be gone afterwards. The
    // error is thrown last, so that what was read before it is already in the grid.
    closeCellEditor();
    applyFileData(read);
    if (!read.error.isEmpty())
        throw ProgramError(read.error);
}

// ---- Saving when the window goes away ------------------------------------------------------

void TqxStringGrid::watchWindow()
{
    // Run at each show, since the grid may have come into another window by then; the filter moves
    // from the old window to the new. A grid that is itself the window is not watched.
    QWidget *w = window();
    if (w == m_watchedWindow || w == this)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = w;
    w->installEventFilter(this);
}

void TqxStringGrid::showEvent(QShowEvent *e)
{
    watchWindow();
    QTableWidget::showEvent(e);
}

bool TqxStringGrid::eventFilter(QObject *watched, QEvent *e)
{
    // The save's result is not needed: SaveToFile reports a failure itself, and the event goes on
    // either way.
    if (watched == m_watchedWindow && e->type() == QEvent::Hide && AutoSave)
        SaveIfNamed();
    return QTableWidget::eventFilter(watched, e);
}
