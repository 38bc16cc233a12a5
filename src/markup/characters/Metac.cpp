#include "markup/characters/Metac.h"

#include "markup/EditTarget.h"
#include "markup/characters/CharsetTable.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Application.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>

int charsetHeight = 303;

namespace {

// The widths of the Name, Syntax and Char columns; Description takes the rest of the window.
constexpr int narrowColumn = 51;
constexpr int otherColumns = 150;
constexpr int charsetWidth = 200;
constexpr int charsetTop = 30;
// A window cannot always be made 0 high (an X server keeps at least 1 pixel): at its smallest
// it counts as rolled up.
bool rolledUpHeight(int h) { return h <= 1; }

} // namespace

// ---- The letter jump --------------------------------------------------------------------

QChar charsetJumpChar(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        // The keypad's virtual-key codes are those of the small letters "`" to "o".
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return QChar(0x60 + (key - Qt::Key_0));
        switch (key) {
        case Qt::Key_Asterisk: return QChar(0x6A);
        case Qt::Key_Plus: return QChar(0x6B);
        case Qt::Key_Minus: return QChar(0x6D);
        case Qt::Key_Period: return QChar(0x6E);
        case Qt::Key_Comma: return QChar(0x6E);
        case Qt::Key_Slash: return QChar(0x6F);
        default: return QChar();
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(key);
    if (key == Qt::Key_Space)
        return QChar(0x20);
    // Function keys F1 to F24 have the codes 0x70 to 0x87.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return QChar(0x70 + (key - Qt::Key_F1));
    return QChar();
}

int charsetJumpRow(const QStringList &rowNames, QChar c)
{
    if (c.isNull())
        return -1;
    for (int r = 1; r < rowNames.size(); ++r)
        if (rowNames.at(r).startsWith(c, Qt::CaseSensitive))
            return r;
    return -1;
}

void insertEntity(EditTarget &t, const QString &syntax)
{
    t.setSelStart(t.selStart());
    t.replaceSelection(syntax);
}

void placeBeside(QWidget *window, const QList<QWidget *> &shown)
{
    // Each step goes left of the leftmost window still covered; a window that has reached the
    // screen's left edge stays there.
    for (qsizetype step = 0; step <= shown.size(); ++step) {
        const QRect mine = window->frameGeometry();
        const QWidget *over = nullptr;
        for (const QWidget *w : shown)
            if (w && w != window && w->isVisible() && w->frameGeometry().intersects(mine)
                && (!over || w->frameGeometry().left() < over->frameGeometry().left()))
                over = w;
        if (!over || mine.left() <= 0)
            return;
        // A window not shown yet has no frame: it gets one as wide as the other window's.
        const int width = window->isVisible() ? mine.width()
                                              : window->width() + over->frameGeometry().width() - over->width();
        window->move(std::max(0, over->frameGeometry().left() - width), window->y());
    }
}

// ---- The grid ----------------------------------------------------------------------------

CharsetGrid::CharsetGrid(QWidget *parent) : QTableWidget(charsetGridRows - 1, 4, parent) {}

void CharsetGrid::mouseReleaseEvent(QMouseEvent *e)
{
    QTableWidget::mouseReleaseEvent(e);
    // Only the left button inserts; a release over no row (below the last) does nothing.
    if (e->button() != Qt::LeftButton)
        return;
    const int row = rowAt(e->position().toPoint().y());
    if (row >= 0 && viewport()->rect().contains(e->position().toPoint()))
        emit rowReleased(row + 1);
}

void CharsetGrid::keyReleaseEvent(QKeyEvent *e)
{
    QTableWidget::keyReleaseEvent(e);
    // A key held down repeats its press, not its release.
    if (!e->isAutoRepeat())
        emit keyReleased(e->key(), e->modifiers());
}

// ---- The window --------------------------------------------------------------------------

Tmetacaracteres::Tmetacaracteres(QWidget *owner, MarkupHost *host)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("metacaracteres"));
    setWindowTitle(QStringLiteral("Character set"));
    setAccessibleName(QStringLiteral("Character set"));
    setMinimumWidth(charsetWidth);

    tabla = new CharsetGrid(this);
    tabla->setObjectName(QStringLiteral("tabla"));
    tabla->setAccessibleName(QStringLiteral("Character entities"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(true);
    tabla->setFont(f);
    tabla->horizontalHeader()->setFont(f);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->verticalHeader()->hide();
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla->verticalHeader()->setDefaultSectionSize(20);
    tabla->horizontalHeader()->setSectionsMovable(true);
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabla->horizontalHeader()->setHighlightSections(false);
    // The columns are as wide as what they hold (see fitColumns), which is wider than the
    // window: the grid scrolls sideways.
    tabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabla->setWordWrap(false);
    // Lines between the columns, none between the rows.
    tabla->setShowGrid(false);
    tabla->setStyleSheet(QStringLiteral("QTableView::item { border-right: 1px solid #a0a0a0; }"));
    for (int r = 0; r < tabla->rowCount(); ++r)
        for (int c = 0; c < tabla->columnCount(); ++c)
            tabla->setItem(r, c, new QTableWidgetItem);
    tabla->setHorizontalHeaderLabels({QString(), QString(), QString(), QString()});

    connect(tabla, &CharsetGrid::rowReleased, this, [this](int row) { guarded([&] { tablaMouseUp(row); }); });
    connect(tabla, &CharsetGrid::keyReleased, this,
            [this](int key, Qt::KeyboardModifiers m) { guarded([&] { tablaKeyUp(key, m); }); });

    Memo1 = builtInCharsetLines();
    // 330 pixels with the caption bar: a client height of 303.
    resize(charsetWidth, 303);
    FormCreate(owner);
}

void Tmetacaracteres::FormCreate(QWidget *owner)
{
    tabla->setColumnWidth(0, narrowColumn);
    tabla->setColumnWidth(1, narrowColumn);
    tabla->setColumnWidth(2, width() - otherColumns);
    tabla->setColumnWidth(3, narrowColumn);
    // At the right edge of the main window's client area.
    const int left = owner ? owner->x() + owner->width() - width() : 0;
    move(left, charsetTop);
    charsetHeight = 303;
}

QString Tmetacaracteres::carga(int i, int j) const { return charsetField(Memo1, i, j); }

void Tmetacaracteres::cargarTabla()
{
    QStringList header;
    for (int j = 0; j < 4; ++j)
        header << carga(0, j);
    tabla->setHorizontalHeaderLabels(header);
    for (int i = 1; i < charsetTableLines; ++i)
        for (int j = 0; j < 4; ++j)
            tabla->item(i - 1, j)->setText(carga(i, j));
    fitColumns();
}

void Tmetacaracteres::fitColumns()
{
    // The widths the window was designed with (51, 51, the rest, 51) are too narrow for the
    // entities and descriptions in any font at hand: every column is at least as wide as the
    // widest text it holds, its header included.
    const int designed[4] = {narrowColumn, narrowColumn, width() - otherColumns, narrowColumn};
    for (int c = 0; c < 4; ++c) {
        const int needed = std::max(tabla->contentsWidth(c), tabla->horizontalHeader()->sectionSizeHint(c));
        if (c == 2)
            m_descriptionWidth = needed;
        tabla->setColumnWidth(c, std::max(designed[c], needed));
    }
}

QString Tmetacaracteres::cell(int gridRow, int column) const
{
    if (gridRow == 0) {
        const QTableWidgetItem *h = tabla->horizontalHeaderItem(column);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem *it = tabla->item(gridRow - 1, column);
    return it ? it->text() : QString();
}

int Tmetacaracteres::currentGridRow() const
{
    const int r = tabla->currentRow();
    return r < 0 ? 0 : r + 1;
}

void Tmetacaracteres::insertRow(int gridRow)
{
    // Only while an editing window is open.
    if (!m_host || !m_host->target() || gridRow < 1)
        return;
    // The Syntax column, wherever the user has dragged it.
    const QString syntax = cell(gridRow, 1);
    // An empty row inserts nothing and leaves the selection as it is.
    if (syntax.isEmpty())
        return;
    m_host->edit([&](EditTarget &t) { insertEntity(t, syntax); });
}

void Tmetacaracteres::tablaMouseUp(int gridRow)
{
    if (gridRow >= 1)
        tabla->setCurrentCell(gridRow - 1, qMax(0, tabla->currentColumn()));
    insertRow(gridRow);
}

void Tmetacaracteres::tablaKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        insertRow(currentGridRow());
        return;
    }
    QStringList names;
    names.reserve(charsetGridRows);
    for (int r = 0; r < charsetGridRows; ++r)
        names << cell(r, 0);
    const int row = charsetJumpRow(names, charsetJumpChar(key, modifiers));
    if (row < 1)
        return;
    tabla->setCurrentCell(row - 1, qMax(0, tabla->currentColumn()));
    tabla->scrollToItem(tabla->item(row - 1, 0));
}

int Tmetacaracteres::clientHeight() const { return rolledUpHeight(height()) ? 0 : height(); }

void Tmetacaracteres::rollUp()
{
    const int h = clientHeight();
    int newHeight = charsetHeight;
    if (h != 0) {
        charsetHeight = h;
        newHeight = 0;
    }
    resize(charsetWidth, newHeight);
    move(x(), charsetTop);
}

void Tmetacaracteres::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The table is read afresh every time the window goes from hidden to shown.
    if (e->spontaneous())
        return;
    Memo1 = m_host ? charsetLines(m_host->programFolder()) : builtInCharsetLines();
    cargarTabla();
    // A tags palette in the same place keeps it: the window goes beside it.
    QList<QWidget *> palettes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("Testilos"))
            palettes << w;
    placeBeside(this, palettes);
}

void Tmetacaracteres::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    tabla->setGeometry(rect());
    // The description takes the rest of the window, and never less than its text.
    tabla->setColumnWidth(2, std::max(width() - otherColumns, m_descriptionWidth));
}

void Tmetacaracteres::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Minimising rolls the window up to its caption bar, or down again.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        rollUp();
    }
}
