/*
 * Implements the tags palette: two outlines behind a tab bar, whose rows run markup commands. A
 * mouse release in an outline is sent on as the released signal with its modifiers, and OuMouseUp
 * hands the row's caption to Main->comandos. cargarOut builds the rows and the global command
 * lists from styleMode, so it has to run again after that mode changes. Minimising does not
 * iconify the window but rolls it up, with paletteHeight keeping the height to restore.
 */
#include "frame/Tags.h"

#include "frame/Mainf.h"
#include "markup/characters/Metac.h"
#include "platform/Application.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

// Set from the window's height just before rolling up and read when unrolling. It is shared by all
// palettes, and constructing one resets it to 303.
int paletteHeight = 303;

// ---- PaletteOutline ----------------------------------------------------------------------

PaletteOutline::PaletteOutline(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setIndentation(12);
    // Long captions scroll sideways instead of being cut short.
    setTextElideMode(Qt::ElideNone);
    // A stretched last section would take the viewport's width and leave nothing to scroll; sized
    // to its contents, the column can grow wider than the view.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(13);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setStyleSheet(QStringLiteral("QTreeView::item { height: 16px; }"));
}

void PaletteOutline::mousePressEvent(QMouseEvent *e)
{
    // A Ctrl+click would toggle the row off; the palette only ever picks a row.
    if (e->modifiers() & Qt::ControlModifier) {
        // The copy differs from the event only in the missing Ctrl flag, so Shift and the rest
        // still count. Its accepted state is copied back because Qt looks at the original event.
        QMouseEvent plain(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                          e->buttons(), e->modifiers() & ~Qt::ControlModifier, e->pointingDevice());
        QTreeWidget::mousePressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    QTreeWidget::mousePressEvent(e);
}

void PaletteOutline::mouseReleaseEvent(QMouseEvent *e)
{
    // The state and the row are taken before the base handler runs, since that handler emits
    // itemClicked and its slots run at once.
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    const Qt::MouseButtons buttons = e->buttons();
    QTreeWidgetItem *item = itemAt(e->position().toPoint());
    QTreeWidget::mouseReleaseEvent(e);
    // After a drag from one row to another, the row under the release becomes the selected one,
    // matching the row that is run. The signal goes out even with a null item, so receivers must
    // check it.
    if (item) {
        setCurrentItem(item);
        item->setSelected(true);
    }
    emit released(item, modifiers, buttons);
}

// ---- Testilos ----------------------------------------------------------------------------

Testilos::Testilos(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("estilos"));
    // Closing destroys the palette, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tags"));
    setAccessibleName(QStringLiteral("Tags"));
    QFont f(QStringLiteral("System"));
    f.setPixelSize(13);
    setFont(f);
    setMinimumWidth(200);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_body = new QWidget(this);
    outer->addWidget(m_body);
    auto *layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Ou1 = new PaletteOutline(m_body);
    Ou1->setObjectName(QStringLiteral("Ou1"));
    Ou1->setAccessibleName(QStringLiteral("Structure"));
    Ou2 = new PaletteOutline(m_body);
    Ou2->setObjectName(QStringLiteral("Ou2"));
    Ou2->setAccessibleName(QStringLiteral("Elements"));
    Ou2->hide();
    TabSet1 = new QTabBar(m_body);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setAccessibleName(QStringLiteral("Palette tabs"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setDrawBase(false);
    TabSet1->setExpanding(false);
    QFont tf(QStringLiteral("MS Sans Serif"));
    tf.setPixelSize(11);
    TabSet1->setFont(tf);
    TabSet1->addTab(QStringLiteral("Structure"));
    TabSet1->addTab(QStringLiteral("Elements"));
    TabSet1->setCurrentIndex(0);
    TabSet1->setStyleSheet(QStringLiteral(
        "QTabBar { background: grey; } QTabBar::tab { background: silver; height: 17px; padding: 0 6px; }"
        " QTabBar::tab:selected { background: white; }"));
    layout->addWidget(Ou1, 1);
    layout->addWidget(Ou2, 1);
    layout->addWidget(TabSet1);

    connect(TabSet1, &QTabBar::currentChanged, this, &Testilos::TabSet1Click);
    for (PaletteOutline *o : {Ou1, Ou2}) {
        connect(o, &QTreeWidget::itemExpanded, this, &Testilos::ExpandOutline);
        connect(o, &QTreeWidget::itemClicked, this, [this] { Ou3Click(); });
        connect(o, &PaletteOutline::released, this,
                [this, o](QTreeWidgetItem *item, Qt::KeyboardModifiers m, Qt::MouseButtons b) {
                    OuMouseUp(o, item, ShiftState::of(m, b));
                });
    }

    // 330 pixels with the caption bar: a client height of 303.
    resize(200, 303);
    // At the right edge of the main window, at its top.
    if (owner) {
        // With the main window at x 100 and 800 wide, a palette 200 wide lands at x 700, its right
        // edge on the window's.
        const QRect g = owner->geometry();
        move(g.x() + g.width() - width(), g.y());
    }
    // A character-set window shown in the same place keeps it: the palette goes beside it.
    QList<QWidget *> charsets;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Tmetacaracteres *>(w))
            charsets << w;
    placeBeside(this, charsets);
    paletteHeight = 303;
}

void Testilos::fill(PaletteOutline *outline, PaletteTab tab)
{
    const QIcon leaf = style()->standardIcon(QStyle::SP_FileIcon);
    // A null parent makes a top-level row. The tree goes two levels deep, and rows that are not
    // headings get the file icon.
    auto make = [&](const OutlineItem &it, QTreeWidgetItem *parent) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(outline);
        item->setText(0, it.text);
        if (!it.heading)
            item->setIcon(0, leaf);
        return item;
    };
    for (const OutlineItem &top : paletteOutline(tab, styleMode)) {
        QTreeWidgetItem *item = make(top, nullptr);
        for (const OutlineItem &row : top.children)
            make(row, item);
    }
}

// fill only appends, so each outline is cleared first. Clearing deletes the items, which makes any
// QTreeWidgetItem pointer kept from before invalid.
void Testilos::cargarOut()
{
    Ou1->clear();
    commandNames.clear();
    commandCodes.clear();
    fill(Ou1, PaletteTab::Structure);
    Ou2->clear();
    fill(Ou2, PaletteTab::Elements);
    const CommandLists lists = commandListsFor(styleMode);
    commandNames = lists.names;
    commandCodes = lists.codes;
}

int Testilos::clientHeight() const
{
    return m_rolledUp ? 0 : height();
}

// Rolling up must store the height before fixing it at 0. Unrolling must lift both limits before
// resizing, or the height would stay clamped to 0. A palette 420 high therefore comes back at 420,
// but either way it moves to the top of the screen and its width returns to 200.
void Testilos::toggleRollUp()
{
    if (m_rolledUp) {
        m_rolledUp = false;
        m_body->show();
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(width(), paletteHeight);
    } else {
        paletteHeight = height();
        m_rolledUp = true;
        m_body->hide();
        // Only the caption bar stays.
        setFixedHeight(0);
    }
    move(x(), 0);
    resize(200, height());
}

void Testilos::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        // Clearing the flag sends another state change, which fails the test above because the
        // window is no longer minimised, so the palette toggles once.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        toggleRollUp();
    }
}

void Testilos::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (width() < 200)
        resize(200, height());
}

void Testilos::TabSet1Click(int index)
{
    Ou1->hide();
    Ou2->hide();
    (index == 0 ? Ou1 : Ou2)->show();
}

void Testilos::ExpandOutline(QTreeWidgetItem *item)
{
    // Collapsing a heading leaves its caption in the title.
    if (item)
        setWindowTitle(item->text(0));
}

void Testilos::Ou3Click()
{
    // itemClicked comes before released, so this clears the old status text before the command
    // runs and does not wipe a text the command writes.
    if (Main && Main->status)
        Main->status->clear();
}

void Testilos::OuMouseUp(PaletteOutline *outline, QTreeWidgetItem *item, const ShiftState &shift)
{
    // A release on no row runs nothing.
    if (!item || !Main || !Main->Window1 || !Main->Window1->menuAction()->isVisible())
        return;
    // The caption is copied first, so it stays valid even if the command rebuilds the outlines and
    // deletes the item.
    const QString caption = item->text(0);
    guarded([&] { Main->comandos(outline, caption, shift); });
}
