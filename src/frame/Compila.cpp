/*
 * Runs the publication window: an article list and an options page, edited in place and kept in
 * step with a publication file. List commands take a snapshot with articleList(), let a helper
 * change it and write it back with setArticleList(). Changes end in modifica(), which marks the
 * publication modified and enables Save; savePub() and loadPub() clear the mark again. The file
 * name, folder and open state live in globals that outlast the window, so closing resets the open
 * state and the pointer to the window. Control signals fire during construction and loading too,
 * which is why m_building and the order in loadPub() matter.
 */
#include "frame/Compila.h"
#include "platform/Icons.h"

#include "frame/Mainf.h"
#include "platform/Utiles.h"
#include "platform/Application.h"
#include "platform/Modal.h"
#include "platform/TextFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

// ---- Module globals ----------------------------------------------------------------------
Tcompilar *compilar = nullptr;
// Set by modifica() and cleared by a finished save or load; while it is false, mayClose() lets the
// window go without a question.
bool publicationModified = false;
// Read by savePub(): when set, an existing file is replaced after a question. Save1Click() clears
// it; saveAsPub() sets it and leaves it set.
bool confirmOverwrite = false;
bool compileFailed = false;
// Either empty or, once loadPub() or saveAsPub() has set it, a folder ending in "/"; editarClick()
// relies on that when it joins folder and entry without a separator.
QString publicationDir;

void initPublicationGlobals()
{
    compilar = nullptr;
    publicationModified = false;
    confirmOverwrite = false;
    compileFailed = false;
    publicationDir.clear();
}

// Without an open publication there is nothing to ask about, so the answer is yes. Otherwise
// mayClose() decides, which can save the file first and answers false when that save fails.
bool publicationMayExit()
{
    if (!publicationOpen || !compilar)
        return true;
    return compilar->mayClose();
}

namespace {

const QString articlesName = QStringLiteral("Articles");
const QString optionsName = QStringLiteral("Options");

// Limits what is typed to a number of characters, while a longer text set by the program (a
// value read from a publication file) is kept whole and may still be shortened.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int limit) : QValidator(edit), m_limit(limit)
    {
        // The edit's text already holds the change while it is validated: remember the last
        // length that stood.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_length = t.size(); });
    }
    State validate(QString &input, int &) const override
    {
        // With limit 2 and a loaded text of 4 characters, m_length is 4: a fifth character is
        // refused since 5 exceeds both, while deleting down to 3 passes because 3 is below
        // m_length. Replacing a character passes too, as the length stays the same.
        if (input.size() > m_limit && input.size() > m_length)
            return Invalid;
        return Acceptable;
    }

private:
    int m_limit;
    // Starts at 0 to match an empty edit, so the limit has to be attached before text is set.
    qsizetype m_length = 0;
};

// The closing slash lets callers append a file name directly: "/a/b.pub" gives "/a/". A root
// folder already ends in one and gets no second. A relative path is resolved against the working
// directory.
QString folderOf(const QString &path)
{
    QString dir = QFileInfo(path).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// Runs a command when a mouse button other than the left one is released over the watched
// button (the left button and the keyboard click it); that button's press opens no context menu.
class OtherButtonRelease : public QObject {
public:
    OtherButtonRelease(QWidget *button, std::function<void()> run)
        : QObject(button), m_button(button), m_run(std::move(run))
    {
        button->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != m_button)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton;
        case QEvent::MouseButtonRelease: {
            const auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() == Qt::LeftButton)
                return false;
            // The release reaches the pressed button even when the pointer has left it, so
            // dragging off before letting go cancels the command.
            if (m_button->rect().contains(me->position().toPoint()))
                m_run();
            return true;
        }
        // Without this the event would travel up to Tcompilar::contextMenuEvent() and open
        // PopupMenu1.
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

private:
    QWidget *m_button;
    std::function<void()> m_run;
};

void reportWriteFailure(const QString &fileName, const QString &error, QWidget *parent)
{
    Modal::message(writeFailureText(fileName, error), Modal::Kind::Error, Modal::Buttons::Ok, parent);
}

} // namespace

// ---- The article list's model --------------------------------------------------------------

int ArticleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ends.size());
}

QVariant ArticleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ends.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole))
        return {};
    return entry(index.row());
}

// The entries stand end to end in m_text, and m_ends holds the offset behind each one. For "a.htm"
// and "bc.htm" the ends are 5 and 11, so row 1 is the 6 characters from offset 5. The row must
// exist.
QString ArticleModel::entry(int row) const
{
    const qsizetype start = row == 0 ? 0 : m_ends.at(row - 1);
    return m_text.mid(start, m_ends.at(row) - start);
}

QStringList ArticleModel::entries() const
{
    QStringList out;
    out.reserve(m_ends.size());
    for (int i = 0; i < m_ends.size(); ++i)
        out << entry(i);
    return out;
}

void ArticleModel::setEntries(const QStringList &entries)
{
    load([&](const std::function<void(const QString &)> &add) {
        for (const QString &e : entries)
            add(e);
    });
}

// fill receives the function that appends one entry and has to make its calls before it returns,
// since the reset ends right after. It must not read from this model, which is already cleared.
// The reset also makes the view's selection model drop its selection, so callers select rows again
// afterwards.
void ArticleModel::load(const std::function<void(const std::function<void(const QString &)> &)> &fill)
{
    beginResetModel();
    m_text.clear();
    m_ends.clear();
    fill([this](const QString &e) {
        m_text += e;
        m_ends << m_text.size();
    });
    m_text.squeeze();
    m_ends.squeeze();
    endResetModel();
}

// ---- Creation ----------------------------------------------------------------------------

Tcompilar::Tcompilar(TMain *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_owner(owner)
{
    setObjectName(QStringLiteral("compilar"));
    // Closing destroys the window, so closeEvent() has to clear the global pointer before that
    // happens.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);

    // Notebook1 has to exist before the two pages are built, because each adds itself to it. The
    // order of the pages sets the order of the tabs below.
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    buildArticlesPage();
    buildOptionsPage();

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setAccessibleName(QStringLiteral("Pages"));
    TabSet1->setDrawBase(false);
    TabSet1->setExpanding(true);
    TabSet1->setAutoFillBackground(true);
    TabSet1->setStyleSheet(QStringLiteral(
        "QTabBar { background: gray; }"
        "QTabBar::tab { background: silver; padding: 3px 12px; border: 1px solid gray; }"
        "QTabBar::tab:selected { background: white; }"));

    salida = new QListWidget(this);
    salida->setObjectName(QStringLiteral("salida"));
    salida->setSortingEnabled(true);
    salida->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Notebook1, 1);
    layout->addWidget(TabSet1);

    // working stands outside the layout: resizeEvent() stretches it over the whole window and uses
    // it without a null check, so it has to be created before the window is first sized.
    working = new QLabel(QStringLiteral("Working..."), this);
    working->setObjectName(QStringLiteral("working"));
    working->setAlignment(Qt::AlignCenter);
    working->setAutoFillBackground(true);
    working->setFrameShape(QFrame::Panel);
    working->hide();

    // Needs the tool buttons and DsTList, so it has to follow buildArticlesPage().
    buildPopupMenu();

    // The tabs are the notebook's page names; the first is shown.
    for (int i = 0; i < Notebook1->count(); ++i)
        TabSet1->addTab(Notebook1->widget(i)->objectName());
    TabSet1->setCurrentIndex(0);
    Notebook1->setCurrentIndex(0);
    // Connected after the tabs are filled, because adding the first tab already changes the
    // current index.
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });

    cutList.clear();
    setMinimumWidth(300);
    resize(300, 362);
    // resize() comes first, since centring uses the window's own rectangle; without an owner no
    // position is set here.
    if (QScreen *screen = owner ? owner->screen() : nullptr)
        move(screen->availableGeometry().center() - rect().center());

    publicationOpen = true;
    publicationModified = false;
    publicationDir.clear();

    if (m_owner)
        m_owner->SaveasPub1->setEnabled(true);
    // Up to here modificar() ignores signals, such as the one from the "5" that buildOptionsPage()
    // puts into cache.
    m_building = false;
}

// After a normal close compilar no longer names this window. The comparison keeps a late deletion
// from resetting the state of a newer window.
Tcompilar::~Tcompilar()
{
    // The main window may be going away with its menus: only the module state is reset here.
    if (compilar == this) {
        compilar = nullptr;
        publicationOpen = false;
    }
}

void Tcompilar::buildArticlesPage()
{
    articlesPage = new QWidget;
    articlesPage->setObjectName(articlesName);
    auto *v = new QVBoxLayout(articlesPage);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *h = new QHBoxLayout(panel);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(1);
    auto button = [this, h](const char *name, const QString &hint, QStyle::StandardPixmap pic) {
        auto *b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        b->setIcon(style()->standardIcon(pic));
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setAccessibleName(hint);
        h->addWidget(b);
        return b;
    };
    insertar = button("insertar", QStringLiteral("Add articles to list"), QStyle::SP_FileDialogNewFolder);
    UpBut = button("UpBut", QStringLiteral("Move article Up"), QStyle::SP_ArrowUp);
    DownBut = button("DownBut", QStringLiteral("Move article Down"), QStyle::SP_ArrowDown);
    eraseBt = button("eraseBt", QStringLiteral("Exclude article from list"), QStyle::SP_TrashIcon);
    CutBt = button("CutBt", QStringLiteral("Cut article"), QStyle::SP_DialogDiscardButton);
    CutBt->setIcon(Icons::edit("edit-cut"));
    pasteBt = button("pasteBt", QStringLiteral("Paste article"), QStyle::SP_DialogApplyButton);
    pasteBt->setIcon(Icons::edit("edit-paste"));
    indexBt = button("indexBt", QStringLiteral("Create index"), QStyle::SP_FileDialogContentsView);
    editar = button("editar", QStringLiteral("Edit article"), QStyle::SP_FileDialogDetailedView);
    h->addStretch(1);
    // Nothing has been cut yet; CutBtClick() switches it on when cutList holds something.
    pasteBt->setEnabled(false);

    connect(insertar, &QToolButton::clicked, this, [this] { guarded([this] { insertarClick(); }); });
    connect(UpBut, &QToolButton::clicked, this, [this] { UpButClick(); });
    connect(DownBut, &QToolButton::clicked, this, [this] { DownButClick(); });
    connect(eraseBt, &QToolButton::clicked, this, [this] { eraseBtClick(); });
    connect(CutBt, &QToolButton::clicked, this, [this] { CutBtClick(); });
    connect(pasteBt, &QToolButton::clicked, this, [this] { pasteBtClick(); });
    connect(editar, &QToolButton::clicked, this, [this] { guarded([this] { editarClick(); }); });
    connect(indexBt, &QToolButton::clicked, this, [this] { guarded([this] { indexBtMouseUp(); }); });
    // indexBt answers to other mouse buttons as well: clicked covers the left one and the
    // keyboard, this filter the rest. The object needs no variable because the button owns it.
    new OtherButtonRelease(indexBt, [this] { guarded([this] { indexBtMouseUp(); }); });

    DsTList = new QListView;
    DsTList->setObjectName(QStringLiteral("DsTList"));
    articleModel = new ArticleModel(this);
    DsTList->setModel(articleModel);
    // One line each: the view lays out millions of entries without measuring every one.
    DsTList->setUniformItemSizes(true);
    DsTList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DsTList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DsTList->setStatusTip(QStringLiteral("Click with right button for contextual menu"));
    DsTList->setToolTip(DsTList->statusTip());
    DsTList->setAccessibleName(QStringLiteral("Articles"));

    v->addWidget(panel);
    v->addWidget(DsTList, 1);
    Notebook1->addWidget(articlesPage);
}

void Tcompilar::buildOptionsPage()
{
    // The page scrolls when large fonts make it taller than the window.
    auto *scroll = new QScrollArea;
    // The scroll area, not optionsPage, is the notebook page, so it carries the name that becomes
    // the tab caption.
    scroll->setObjectName(optionsName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    optionsPage = new QWidget;
    optionsPage->setObjectName(QStringLiteral("optionsPage"));
    auto *v = new QVBoxLayout(optionsPage);
    v->setContentsMargins(7, 3, 7, 3);
    v->setSpacing(2);

    auto *pubHeading = new QLabel(QStringLiteral("PUB options:"));
    pubHeading->setObjectName(QStringLiteral("Label1"));
    v->addWidget(pubHeading);

    auto *checks = new QGridLayout;
    checks->setContentsMargins(0, 0, 0, 0);
    checks->setVerticalSpacing(0);
    int n = 0;
    auto check = [&](const char *name, const QString &caption, const QString &hint) {
        auto *c = new QCheckBox(caption);
        c->setMinimumHeight(20);
        c->setObjectName(QString::fromLatin1(name));
        c->setToolTip(hint);
        c->setStatusTip(hint);
        c->setAccessibleName(caption.trimmed());
        c->setAccessibleDescription(hint);
        connect(c, &QCheckBox::toggled, this, [this, c] { modificar(c); });
        // Fills columns of four from the top: the fifth box, _print with n = 4, lands in row 0 of
        // column 1, and _vga with n = 6 in row 2.
        checks->addWidget(c, n % 4, n / 4);
        ++n;
        return c;
    };
    _open = check("_open", QStringLiteral(" Open button"), QStringLiteral("Show/hide the open publication button"));
    _goto = check("_goto", QStringLiteral(" Goto page field"), QStringLiteral("Show/hide the goto page field"));
    _find = check("_find", QStringLiteral(" Find button"), QStringLiteral("Show/hide the find words button"));
    _font = check("_font", QStringLiteral(" Font button"), QStringLiteral("Show/hide the font button"));
    _print = check("_print", QStringLiteral(" Print button"), QStringLiteral("Show/hide the Print Button."));
    _hscroll = check("_hscroll", QStringLiteral(" Hor.Scroll bar"), QStringLiteral("Show/hide the horizontal scroll bar"));
    _vga = check("_vga", QStringLiteral(" VGA mode"), QStringLiteral("Fixed the visor screen in 640x480"));
    v->addLayout(checks);

    auto edit = [this](QFormLayout *form, const char *name, const QString &label, const QString &hint) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        // A value read from a publication file is held whole (a line edit cuts at 32767 otherwise).
        e->setMaxLength(std::numeric_limits<int>::max());
        e->setToolTip(hint);
        e->setStatusTip(hint);
        QString accessible = label;
        if (accessible.endsWith(QLatin1Char(':')))
            accessible.chop(1);
        e->setAccessibleName(accessible);
        e->setAccessibleDescription(hint);
        auto *l = new QLabel(label);
        l->setBuddy(e);
        form->addRow(l, e);
        // Also fires when the program sets the text, so m_building has to hold back the start
        // values.
        connect(e, &QLineEdit::textChanged, this, [this, e] { modificar(e); });
        return e;
    };
    auto *pubForm = new QFormLayout;
    pubForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    pubForm->setVerticalSpacing(2);
    nombre = edit(pubForm, "nombre", QStringLiteral("Pub:"), QStringLiteral("Name and window title of the publication"));
    interval = edit(pubForm, "interval", QStringLiteral("Time splash window:"),
                    QStringLiteral("Time of initial window with logo and company name (0-60 seconds)."));
    cache = edit(pubForm, "cache", QStringLiteral("Cache images number:"),
                 QStringLiteral("Number of images cached in RAM (0=inactive)"));
    for (QLineEdit *e : {interval, cache}) {
        e->setValidator(new TypingLimit(e, 2));
        e->setMaximumWidth(40);
    }
    v->addLayout(pubForm);

    auto *setupHeading = new QLabel(QStringLiteral("SETUP options:"));
    setupHeading->setObjectName(QStringLiteral("Label2"));
    v->addWidget(setupHeading);
    auto *setupForm = new QFormLayout;
    setupForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    setupForm->setVerticalSpacing(2);
    group = edit(setupForm, "group", QStringLiteral("Group:"),
                 QStringLiteral("Name of the Group that will be created in the Program Manager "));
    icon = edit(setupForm, "icon", QStringLiteral("Icon:"),
                QStringLiteral("Name of the Icon that will be created in the Program Manager"));
    exe = edit(setupForm, "exe", QStringLiteral("Exe:"),
               QStringLiteral("File Name of VLViewer (you can modify the default VLVIEWER.EXE name)"));
    path = edit(setupForm, "path", QStringLiteral("Path:"),
                QStringLiteral("Proposed Path for installation of publication files"));
    for (QLineEdit *e : {group, icon, exe, path}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, QColor(0, 255, 255));
        p.setColor(QPalette::Text, Qt::black);
        e->setPalette(p);
    }
    v->addLayout(setupForm);
    v->addStretch(1);

    cache->setText(QStringLiteral("5"));
    scroll->setWidget(optionsPage);
    Notebook1->addWidget(scroll);
}

void Tcompilar::buildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char *name, const QString &caption, const QKeySequence &key,
                       QToolButton *from) {
        auto *a = PopupMenu1->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            // WidgetShortcut together with adding the action to DsTList makes the key work while
            // the list has the focus; in the option fields the same key keeps its editing meaning.
            a->setShortcutContext(Qt::WidgetShortcut);
            DsTList->addAction(a);
        }
        if (from) {
            a->setStatusTip(from->statusTip());
            a->setToolTip(from->statusTip());
        }
        return a;
    };
    Edit1 = item("Edit1", QStringLiteral("Edit"), {}, editar);
    Addfilestolist1 = item("Addfilestolist1", QStringLiteral("Add"), QKeySequence(Qt::Key_Insert), insertar);
    Excludefilefromlist1 = item("Excludefilefromlist1", QStringLiteral("Unlist"), QKeySequence(Qt::Key_Delete), eraseBt);
    MovefilesUp1 = item("MovefilesUp1", QStringLiteral("Move Up"), {}, UpBut);
    Movefiledown1 = item("Movefiledown1", QStringLiteral("Move down"), {}, DownBut);
    Cut1 = item("Cut1", QStringLiteral("Cut"), QKeySequence(QStringLiteral("Ctrl+X")), CutBt);
    Paste1 = item("Paste1", QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")), pasteBt);
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Save1 = item("Save1", QStringLiteral("Save"), {}, nullptr);
    Saveas1 = item("Saveas1", QStringLiteral("Save as..."), {}, nullptr);

    connect(Edit1, &QAction::triggered, this, [this] { guarded([this] { editarClick(); }); });
    connect(Addfilestolist1, &QAction::triggered, this, [this] { guarded([this] { insertarClick(); }); });
    connect(Excludefilefromlist1, &QAction::triggered, this, [this] { eraseBtClick(); });
    connect(MovefilesUp1, &QAction::triggered, this, [this] { UpButClick(); });
    connect(Movefiledown1, &QAction::triggered, this, [this] { DownButClick(); });
    connect(Cut1, &QAction::triggered, this, [this] { CutBtClick(); });
    connect(Paste1, &QAction::triggered, this, [this] { pasteBtClick(); });
    connect(Save1, &QAction::triggered, this, [this] { guarded([this] { Save1Click(); }); });
    connect(Saveas1, &QAction::triggered, this, [this] { guarded([this] { Saveas1Click(); }); });
}

// ---- Events ------------------------------------------------------------------------------

bool Tcompilar::event(QEvent *e)
{
    // Hints of the window's controls go to the main window's status panel.
    if (e->type() == QEvent::StatusTip && m_owner) {
        // Hint events of child widgets travel up to the window. Returning true ends them here,
        // after DisplayHint() has been given the text; without an owner they take the ordinary
        // route.
        m_owner->DisplayHint(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QWidget::event(e);
}

void Tcompilar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    working->setGeometry(rect());
}

void Tcompilar::contextMenuEvent(QContextMenuEvent *e)
{
    PopupMenu1Popup();
    PopupMenu1->popup(e->globalPos());
    e->accept();
}

void Tcompilar::TabSet1Click() { Notebook1->setCurrentIndex(TabSet1->currentIndex()); }

void Tcompilar::PopupMenu1Popup()
{
    // On the options page Save1 and Saveas1 are what remains, as the other entries act on
    // articles. The page is recognised by its object name, so giving it another one would hide
    // these entries there too.
    const bool articles = Notebook1->currentWidget()->objectName() == articlesName;
    for (QAction *a : {Edit1, Addfilestolist1, Excludefilefromlist1, MovefilesUp1, Movefiledown1,
                       Cut1, Paste1, N1})
        a->setVisible(articles);
}

// The publication state is given up after mayClose() has agreed; when it refuses, the window stays
// open with its state kept.
void Tcompilar::closeEvent(QCloseEvent *e)
{
    // A second close event on a window already closing is accepted without asking about changes
    // again.
    if (m_closing) {
        e->accept();
        return;
    }
    if (!mayClose()) {
        e->ignore();
        return;
    }
    m_closing = true;
    publicationOpen = false;
    if (m_owner) {
        // The main window's commands stay behind when this window goes, so those that need a
        // publication are switched off here.
        for (QAction *a : {m_owner->SavePub1, m_owner->SaveasPub1, m_owner->CopFil1, m_owner->CopFil2})
            a->setEnabled(false);
    }
    cutList.clear();
    if (compilar == this)
        compilar = nullptr;
    e->accept();
}

bool Tcompilar::mayClose()
{
    if (!publicationModified)
        return true;
    switch (Modal::message(QStringLiteral("Save the changes to pub?"), Modal::Kind::Warning,
                           Modal::Buttons::YesNoCancel, this)) {
    case Modal::Answer::Yes:
        // The save decides: a cancelled Save dialog, a refused overwrite or a failed write returns
        // false and so keeps the window open. No closes without saving, and any other answer
        // counts as cancel.
        return savePub();
    case Modal::Answer::No:
        return true;
    default:
        return false;
    }
}

// ---- Values of the controls --------------------------------------------------------------

PubOptions Tcompilar::options() const
{
    // Texts are taken as typed, also those of interval and cache, which stay strings. A new option
    // needs a line here and one in setOptions(), or it is lost between loading and saving.
    PubOptions o;
    o.nombre = nombre->text();
    o.interval = interval->text();
    o.cache = cache->text();
    o.group = group->text();
    o.icon = icon->text();
    o.exe = exe->text();
    o.path = path->text();
    o._open = _open->isChecked();
    o._goto = _goto->isChecked();
    o._find = _find->isChecked();
    o._font = _font->isChecked();
    o._print = _print->isChecked();
    o._hscroll = _hscroll->isChecked();
    o._vga = _vga->isChecked();
    return o;
}

// Setting a control to a new value raises its change signal, so outside construction this call
// ends in modifica(). A caller that loads rather than edits has to clear the mark afterwards, as
// loadPub() does.
void Tcompilar::setOptions(const PubOptions &o)
{
    nombre->setText(o.nombre);
    interval->setText(o.interval);
    cache->setText(o.cache);
    group->setText(o.group);
    icon->setText(o.icon);
    exe->setText(o.exe);
    path->setText(o.path);
    _open->setChecked(o._open);
    _goto->setChecked(o._goto);
    _find->setChecked(o._find);
    _font->setChecked(o._font);
    _print->setChecked(o._print);
    _hscroll->setChecked(o._hscroll);
    _vga->setChecked(o._vga);
}

QStringList Tcompilar::articles() const { return articleModel->entries(); }

// pubFormat is what loadPub() took from the file; it is passed along so that writePub() receives
// it again.
Publication Tcompilar::publication() const { return {options(), articles(), pubFormat}; }

ArticleList Tcompilar::articleList() const
{
    // A detached copy: entries and selected run in parallel, one flag per row, and changing them
    // leaves the view alone until setArticleList() is called.
    ArticleList list;
    list.entries = articleModel->entries();
    list.selected = QList<bool>(list.entries.size(), false);
    for (int row : selectedArticles())
        list.selected[row] = true;
    return list;
}

void Tcompilar::setArticleList(const ArticleList &list)
{
    // Order matters: replacing the entries resets the model and drops the selection, and the rows
    // to select have to exist first.
    articleModel->setEntries(list.entries);
    selectArticles(list.selectedRows());
}

QList<int> Tcompilar::selectedArticles() const
{
    QList<int> rows;
    for (const QItemSelectionRange &r : DsTList->selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom(); ++row)
            rows << row;
    // Ranges can come out of row order: rows 5 to 6 and then row 2 give 5, 6, 2, which becomes 2,
    // 5, 6. unique() needs the sorted order to find duplicates, and selectArticles() needs it to
    // form runs.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void Tcompilar::selectArticles(const QList<int> &rows)
{
    // Runs of neighbouring rows as one range each.
    QItemSelection selection;
    // i goes to the first row behind each run. Rows 1, 2, 3 and 7 give the ranges 1 to 3 and 7 to
    // 7, so selecting a whole long list costs a single range.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
            ++j;
        selection.select(articleModel->index(rows.at(i)), articleModel->index(rows.at(j)));
        i = j + 1;
    }
    // ClearAndSelect drops the old selection, so an empty rows list leaves nothing selected.
    DsTList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QString Tcompilar::publicationFile() const
{
    // saveFileName can be a full path, as after saveAsPub(), or a bare name, as after loadPub(). A
    // name with a slash is used as it is; guide.pub with the folder /p/ gives /p/guide.pub.
    const QString name = withPubExtension(saveFileName);
    if (name.contains(QLatin1Char('/')) || publicationDir.isEmpty())
        return name;
    return QDir(publicationDir).filePath(name);
}

// ---- List operations ---------------------------------------------------------------------

void Tcompilar::modifica()
{
    publicationModified = true;
    setSaveEnabled(true);
}

void Tcompilar::modificar(QObject *)
{
    if (!m_building)   // the controls' start values are no change
        modifica();
}

void Tcompilar::setSaveEnabled(bool on)
{
    // Keeps the main window's command and this window's menu entry in step.
    if (m_owner)
        m_owner->SavePub1->setEnabled(on);
    if (Save1) // the option edits report changes while the window is still being built
        Save1->setEnabled(on);
}

void Tcompilar::setCompileEnabled(bool on)
{
    if (!m_owner)
        return;
    m_owner->CopFil1->setEnabled(on);
    m_owner->CopFil2->setEnabled(on);
}

void Tcompilar::insertarClick()
{
    Modal::FileRequest r;
    r.mode = Modal::FileRequest::Open;
    r.caption = QStringLiteral("Add pages");
    r.filter = QStringLiteral("HTML files (*.htm)|*.htm");
    r.directory = publicationDir;
    r.multiple = true;
    const Modal::FileAnswer a = Modal::file(r, this);
    if (!a.accepted)
        return;
    modifica();
    setCompileEnabled(true);
    QStringList names;
    // The answer may carry one path or several; a single path is wrapped in a list so that the
    // loop below handles both.
    const QStringList chosen = a.paths.isEmpty() ? QStringList{a.path} : a.paths;
    if (!chosen.isEmpty())
        addedFrom = folderOf(chosen.constFirst());
    for (const QString &p : chosen) {
        const QString name = articleName(QFileInfo(p).fileName());   // the case is kept
        if (!name.isEmpty())
            names << name;
    }
    ArticleList list = articleList();
    addArticles(list, names);
    setArticleList(list);
}

// moveArticleUp() works on the copy. When it returns false, the view keeps its entries and
// selection, and the publication is not marked modified.
void Tcompilar::UpButClick()
{
    ArticleList list = articleList();
    if (moveArticleUp(list)) {
        setArticleList(list);
        modifica();
    }
}

void Tcompilar::DownButClick()
{
    ArticleList list = articleList();
    if (moveArticleDown(list)) {
        setArticleList(list);
        modifica();
    }
}

void Tcompilar::eraseBtClick()
{
    ArticleList list = articleList();
    if (unlistArticles(list) > 0) {
        setArticleList(list);
        modifica();
    }
}

void Tcompilar::CutBtClick()
{
    ArticleList list = articleList();
    // Each cut replaces what an earlier one left. cutList is taken over even when empty, so that
    // the Paste button below matches it.
    cutList = cutArticles(list);
    if (!cutList.isEmpty()) {
        setArticleList(list);
        modifica();
    }
    pasteBt->setEnabled(!cutList.isEmpty());
}

void Tcompilar::pasteBtClick()
{
    ArticleList list = articleList();
    // The menu entry and its shortcut also lead here, not just the Paste button, so the result
    // decides whether anything is written back.
    if (!pasteArticles(list, cutList))
        return;
    setArticleList(list);
    modifica();
}

void Tcompilar::editarClick()
{
    const QStringList pages = editOrder(articleList());
    if (!m_owner)
        return;
    // Each page opens in its own editing window; a missing one is reported by the opening.
    // Entries stand in the publication folder; without one, in the folder they were added
    // from, never in the working directory.
    const QString folder = publicationDir.isEmpty() ? addedFrom : publicationDir;
    for (const QString &entry : pages)
        m_owner->OpenHTM(folder + entry);
    if (pages.size() > 1 && m_owner)
        m_owner->Cascada1Click();
}

void Tcompilar::indexBtMouseUp()
{
    if (m_owner && articleModel->rowCount() > 0)
        m_owner->indexPub(articles());
}

void Tcompilar::Save1Click()
{
    // A plain save writes over its own file without a question. A publication that has no name yet
    // still gets the question, because savePub() then sets the flag again.
    confirmOverwrite = false;
    savePub();
}

void Tcompilar::Saveas1Click() { saveAsPub(); }

// ---- The publication file ----------------------------------------------------------------

bool Tcompilar::savePub(const std::optional<QStringList> &pageNames)
{
    // "none" marks a publication without a file name. saveAsPub() asks for one and calls savePub()
    // again with it, so this branch is not taken the second time.
    if (saveFileName == QLatin1String("none")) {
        confirmOverwrite = true;
        return saveAsPub();
    }
    Publication pub = publication();
    // Replaces the articles in the copy being written; the list on screen stays as it is.
    if (pageNames)
        pub.articles = *pageNames;
    const QByteArray bytes = writePub(pub);
    saveFileName = withPubExtension(saveFileName);
    const QString file = publicationFile();

    // The question comes up when the target can be read and confirmOverwrite is set. Declining
    // returns false with publicationModified unchanged, so the changes are not taken for saved.
    if (fileReadable(file) && confirmOverwrite) {
        if (Modal::message(QStringLiteral("File exists. Overwrite?"), Modal::Kind::Warning,
                           Modal::Buttons::YesCancel, this) != Modal::Answer::Yes)
            return false;
    }
    QString error;
    if (!writeFileAtomically(file, bytes, &error)) {
        reportWriteFailure(file, error, this);
        return false;
    }
    // Reached after a successful write; on a failure the mark and the Save command stay as they
    // are, so the user can try again.
    publicationModified = false;
    setSaveEnabled(false);
    return true;
}

bool Tcompilar::saveAsPub()
{
    confirmOverwrite = true;
    // Kept because savePub() reads the global name: it is overwritten with the chosen path before
    // the write and put back when the dialog is cancelled or the save fails.
    const QString remembered = saveFileName;
    const QString proposed = remembered == QLatin1String("none") ? QString() : remembered;

    Modal::FileRequest r;
    r.mode = Modal::FileRequest::Save;
    r.caption = QStringLiteral("Save Publication");
    r.filter = QStringLiteral("Publications (*.pub)|*.pub");
    r.fileName = proposed;
    r.directory = saveInitialDir.isEmpty() ? publicationDir : saveInitialDir;
    const Modal::FileAnswer a = Modal::file(r, this);
    if (!a.accepted || a.path.isEmpty()) {
        saveFileName = remembered;
        return false;
    }
    saveFileName = a.path;
    if (!savePub()) {
        saveFileName = remembered;
        return false;
    }
    // Title and folder follow the file after it has been written, so a failed save leaves the old
    // ones. The name is read again since savePub() may have completed it.
    setWindowTitle(QFileInfo(saveFileName).fileName());
    publicationDir = folderOf(saveFileName);
    return true;
}

void Tcompilar::BtnOpenClick()
{
    Modal::FileRequest r;
    r.mode = Modal::FileRequest::Open;
    r.caption = QStringLiteral("Open publication");
    r.filter = QStringLiteral("Publications (*.pub)|*.pub");
    const Modal::FileAnswer a = Modal::file(r, this);
    if (!a.accepted || a.path.isEmpty()) {
        // Cancelling closes the publication window itself. close() goes through closeEvent(), so
        // unsaved changes are still asked about.
        close();
        return;
    }
    loadPub(a.path);
}

bool Tcompilar::loadPub(const QString &fileName)
{
    // Only a regular file is read: a pipe or a device is refused before anything opens it, and
    // the user reads what the page opening says of such a file. One that cannot be read beeps.
    QByteArray bytes;
    // Read before anything is changed: on failure the title, list and options of the current
    // publication stay.
    if (!readWholeFile(fileName, bytes)) {
        const QFileInfo info(fileName);
        if (info.exists() && !info.isFile()) {
            Modal::message(notExistsText(fileName), Modal::Kind::Warning, Modal::Buttons::Ok, this);
        } else {
            Modal::beep();
        }
        return false;
    }
    // The articles go straight into the list's model: no list of millions of strings on the way.
    Publication pub;
    articleModel->load([&](const std::function<void(const QString &)> &add) { pub = readPub(bytes, add); });
    // Frees the file's bytes before the controls are filled; for a long list they are a second
    // copy of the articles' text.
    bytes = QByteArray();

    setWindowTitle(QFileInfo(fileName).fileName());
    publicationDir = folderOf(fileName);
    // A bare name; publicationFile() joins it with publicationDir, set just above.
    saveFileName = QFileInfo(fileName).fileName();
    saveInitialDir = publicationDir;
    pubFormat = pub.format;
    setCompileEnabled(true);
    setOptions(pub.options);
    selectArticles({});
    // Has to come after setOptions(), whose change signals set the mark and enable Save.
    publicationModified = false;
    setSaveEnabled(false);
    return true;
}
