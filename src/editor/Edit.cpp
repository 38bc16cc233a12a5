#include "editor/Edit.h"

#include "editor/EditorHost.h"
#include "platform/Utiles.h"
#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/Modal.h"
#include "platform/THTMLViewer.h"
#include "publish/Htefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QElapsedTimer>
#include <QThread>
#include <memory>
#include <QRandomGenerator>
#include <vector>
#include <algorithm>

namespace {

using Menus::item;

QMenu *submenu(QMenu *parent, const char *name, const QString &caption, const QString &hint)
{
    QMenu *m = parent->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setStatusTip(hint);
    return m;
}

// Whether a file name has an extension: a dot after its last folder separator.
bool hasExtension(const QString &name)
{
    const qsizetype sep = name.lastIndexOf(QLatin1Char('/'));
    return name.indexOf(QLatin1Char('.'), sep + 1) >= 0;
}

// The name with its extension replaced (or added).
QString changeExtension(const QString &name, const QString &ext)
{
    const qsizetype sep = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot > sep ? name.left(dot) : name) + ext;
}

bool clipboardHasText()
{
    const QMimeData *d = QApplication::clipboard()->mimeData();
    return d && d->hasText();
}

void collectActions(const QMenu *menu, QList<QAction *> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collectActions(a->menu(), out);
        else if (!a->isSeparator() && a->isVisible())
            out << a;
    }
}

} // namespace

Tedicion::Tedicion(EditorHost *owner) : QMdiSubWindow(nullptr)
{
    setObjectName(QStringLiteral("edicion"));
    setAttribute(Qt::WA_DeleteOnClose);
    Q_UNUSED(owner);

    m_stack = new QStackedWidget(this);
    Memo1 = new QPlainTextEdit(m_stack);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Page source"));
    Memo1->setStatusTip(QStringLiteral(" "));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(false);
    // The window keeps its own one-level undo over the editor's record of changes; the
    // editor's own undo and redo keys are taken away from it below.
    Memo1->setUndoRedoEnabled(true);
    // The selection stays visible while another window has the focus.
    QPalette mp = Memo1->palette();
    mp.setColor(QPalette::Inactive, QPalette::Highlight, mp.color(QPalette::Active, QPalette::Highlight));
    mp.setColor(QPalette::Inactive, QPalette::HighlightedText, mp.color(QPalette::Active, QPalette::HighlightedText));
    // Black "Courier New" of 10 points until the window's creator applies the editor
    // appearance (a preview window and a form's results keep it).
    mp.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(mp);
    Memo1->setFont(QFont(QStringLiteral("Courier New"), 10));
    Memo1->installEventFilter(this);
    Memo1->viewport()->installEventFilter(this);

    Viewer = new THTMLViewer(m_stack);
    Viewer->setObjectName(QStringLiteral("Viewer"));
    Viewer->setAccessibleName(QStringLiteral("Rendered page"));
    Viewer->setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Courier New"));
    Viewer->viewport()->setCursor(Qt::IBeamCursor);
    // A large page is rendered while the window goes on painting: the status panel tells how far
    // it got, as it does while a large page opens.
    connect(Viewer, &THTMLViewer::OnLoadProgress, this, [this](int percent) {
        EditorHost *host = editorHost();
        if (!host)
            return;
        const QString file = !Viewer->DocumentFile().isEmpty() ? Viewer->DocumentFile() : nombre->text();
        const QString name = file == QLatin1String("nombre") ? QString() : QFileInfo(file).fileName();
        host->DisplayHint(percent >= 100 ? QString()
                          : name.isEmpty() ? QStringLiteral("Rendering: %1%").arg(percent)
                                           : QStringLiteral("Rendering %1: %2%").arg(name).arg(percent));
    });
    m_stack->addWidget(Memo1);
    m_stack->addWidget(Viewer);
    m_stack->setCurrentWidget(Memo1);

    nombre = new QLineEdit(QStringLiteral("nombre"), this);
    nombre->setObjectName(QStringLiteral("nombre"));
    nombre->hide();
    setWidget(m_stack);

    buildMenus();
    buildPreviewParts();
    createFindDialogs();
    // Ctrl+W belongs to "To Lowercase"; the window's own Close keeps Ctrl+F4.
    if (QMenu *sys = systemMenu())
        for (QAction *a : sys->actions())
            if (a->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+W"))))
                a->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading && !m_inPart) {
            // A change that came past the guards while the page was coming in: the rest goes
            // in, and the page counts as changed (the change itself cannot be undone).
            finishLoading();
            modified = true;
            Deshacer1->setEnabled(true);
            m_state = ++m_stateCount;
            return;
        }
        Memo1Change();
    });
    connect(Memo1->document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int added) {
        // The editor may report more than what changed (a paste reports the rest of the
        // page); the text that came in is at most what the page grew by.
        if (!m_inPart && added > 0)
            updateWrapMode(from, qMax(0, added - removed));
    });

    // FormCreate
    skipChange = true;
    Viewer->setHistoryMaxCount(9);
    ajustaVentana();
    FormActivate();
}

// A window taken down without closing (the program ending) lets go of the player too.
Tedicion::~Tedicion()
{
    controlMultimedia();
    if (m_preparing) {
        m_preparing->wait();
        delete m_preparing;
    }
}

QString Tedicion::memoText() const
{
    // A page still coming in is put in whole first.
    const_cast<Tedicion *>(this)->finishLoading();
    return wholeText();
}

void Tedicion::buildMenus()
{
    Archivo1 = new QMenu(QStringLiteral("&File"), this);
    Archivo1->setObjectName(QStringLiteral("Archivo1"));
    Nuevo1 = item(Archivo1, "Nuevo1", QStringLiteral("&New"), QStringLiteral("Create a new blank page"), QKeySequence(QStringLiteral("Ctrl+N")));
    Abrir1 = item(Archivo1, "Abrir1", QStringLiteral("&Open..."), QStringLiteral("Open an HTM or TXT document"), QKeySequence(QStringLiteral("Ctrl+O")));
    RecentFiles1 = item(Archivo1, "RecentFiles1", QStringLiteral("Recent Files..."), QString());
    Grabar1 = item(Archivo1, "Grabar1", QStringLiteral("&Save"), QStringLiteral("Save the current document"), QKeySequence(QStringLiteral("Ctrl+S")));
    Grabarcomo1 = item(Archivo1, "Grabarcomo1", QStringLiteral("Save &as..."), QStringLiteral("Save the current document with another name or location"));
    Encrypt1 = item(Archivo1, "Encrypt1", QStringLiteral("Save as Encrypted..."), QStringLiteral("Save the file in encrypted format"));
    Closeall1 = item(Archivo1, "Closeall1", QStringLiteral("Close all"), QString());
    Cerrar1 = item(Archivo1, "Cerrar1", QStringLiteral("&Close"), QStringLiteral("Close the current document"));
    Archivo1->addSeparator()->setObjectName(QStringLiteral("N1"));
    DocumentSetup1 = submenu(Archivo1, "DocumentSetup1", QStringLiteral("Document Setup"), QStringLiteral("Body & Title properties"));
    Imprimir1 = item(Archivo1, "Imprimir1", QStringLiteral("&Print"), QStringLiteral("Print the current document"), QKeySequence(QStringLiteral("Ctrl+P")));
    Archivo1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Salir1 = item(Archivo1, "Salir1", QStringLiteral("E&xit"), QStringLiteral("Close the application"));

    Edicin1 = new QMenu(QStringLiteral("&Edit"), this);
    Edicin1->setObjectName(QStringLiteral("Edicin1"));
    Deshacer1 = item(Edicin1, "Deshacer1", QStringLiteral("&Undo"), QStringLiteral("Unto the last action"), QKeySequence(QStringLiteral("Ctrl+Z")));
    Deshacer1->setEnabled(false);
    Edicin1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Pegar1 = item(Edicin1, "Pegar1", QStringLiteral("&Paste"), QStringLiteral("Paste the clipboard contents"), QKeySequence(QStringLiteral("Ctrl+V")));
    Copiar1 = item(Edicin1, "Copiar1", QStringLiteral("&Copy"), QStringLiteral("Copy the selection to the clipboard"), QKeySequence(QStringLiteral("Ctrl+C")));
    Cortar1 = item(Edicin1, "Cortar1", QStringLiteral("Cu&t"), QStringLiteral("Cut the selection to the clipboard"), QKeySequence(QStringLiteral("Ctrl+X")));
    QAction *hidden = Edicin1->addSeparator();
    hidden->setObjectName(QStringLiteral("N4"));
    hidden->setVisible(false);
    Seleccionartodo1 = item(Edicin1, "Seleccionartodo1", QStringLiteral("Select &all"), QStringLiteral("Select all the text"), QKeySequence(QStringLiteral("Ctrl+A")));
    Edicin1->addSeparator()->setObjectName(QStringLiteral("N5"));
    Buscar1 = item(Edicin1, "Buscar1", QStringLiteral("&Find..."), QStringLiteral("Find specified words"), QKeySequence(QStringLiteral("Ctrl+F")));
    Buscarsiguiente1 = item(Edicin1, "Buscarsiguiente1", QStringLiteral("Find &Next"), QStringLiteral("Find last specified words"), QKeySequence(QStringLiteral("F3")));
    Buscarsiguiente1->setEnabled(false);
    Reemplazar1 = item(Edicin1, "Reemplazar1", QStringLiteral("&Replace..."), QStringLiteral("Replace specified words"), QKeySequence(QStringLiteral("Ctrl+H")));
    Edicin1->addSeparator()->setObjectName(QStringLiteral("N6"));
    Deleteparagraphs1 = item(Edicin1, "Deleteparagraphs1", QStringLiteral("Delete paragraphs"), QStringLiteral("Delete duplicate paragraphs"));

    Style1 = new QMenu(QStringLiteral("&Style"), this);
    Style1->setObjectName(QStringLiteral("Style1"));
    Editoroptions1 = submenu(Style1, "Editoroptions1", QStringLiteral("Editor options"), QStringLiteral("Set editor window font and color"));
    Font1 = item(Editoroptions1, "Font1", QStringLiteral("Font..."), QStringLiteral("Modify the font attributes of editor window"));
    Colordefondo1 = item(Editoroptions1, "Colordefondo1", QStringLiteral("Background color..."), QStringLiteral("Modify the background color of editor window"));
    Changecase1 = submenu(Style1, "Changecase1", QStringLiteral("Change case"), QString());
    ToUppercase1 = item(Changecase1, "ToUppercase1", QStringLiteral("To Uppercase"), QString(), QKeySequence(QStringLiteral("Ctrl+K")));
    ToLowercase1 = item(Changecase1, "ToLowercase1", QStringLiteral("To Lowercase"), QString(), QKeySequence(QStringLiteral("Ctrl+W")));

    Insert1 = new QMenu(QStringLiteral("&Insert"), this);
    Insert1->setObjectName(QStringLiteral("Insert1"));
    Table1 = new QMenu(QStringLiteral("&Table"), this);
    Table1->setObjectName(QStringLiteral("Table1"));
    Form1 = new QMenu(QStringLiteral("F&orm"), this);
    Form1->setObjectName(QStringLiteral("Form1"));
    for (QMenu *m : {Archivo1, Edicin1, Style1, Insert1, Table1, Form1})
        m->menuAction()->setObjectName(m->objectName());

    // Commands of the main window run after this window's own event has finished, since they
    // may close this window; nothing runs once the frame is gone.
    auto later = [](void (EditorHost::*command)()) {
        return [command] {
            QTimer::singleShot(0, qApp, [command] {
                if (EditorHost *host = editorHost())
                    guarded([host, command] { (host->*command)(); });
            });
        };
    };
    connect(Archivo1, &QMenu::aboutToShow, this, [this] { Archivo1Click(); });
    connect(Edicin1, &QMenu::aboutToShow, this, [this] { Edicin1Click(); });
    connect(Nuevo1, &QAction::triggered, this, [this] { guarded([this] { Nuevo1Click(); }); });
    connect(Abrir1, &QAction::triggered, this, [this] { guarded([this] { Abrir1Click(); }); });
    connect(RecentFiles1, &QAction::triggered, this, [this] { guarded([this] { RecentFiles1Click(); }); });
    connect(Grabar1, &QAction::triggered, this, [this] { guarded([this] { Grabar1Click(); }); });
    connect(Grabarcomo1, &QAction::triggered, this, [this] { guarded([this] { Grabarcomo1Click(); }); });
    connect(Encrypt1, &QAction::triggered, this, [this] { guarded([this] { Encrypt1Click(); }); });
    connect(Closeall1, &QAction::triggered, this, later(&EditorHost::Cerratodas1Click));
    connect(Cerrar1, &QAction::triggered, this, [this] { Cerrar1Click(); });
    connect(Imprimir1, &QAction::triggered, this, [this] { guarded([this] { Imprimir1Click(); }); });
    connect(Salir1, &QAction::triggered, this, later(&EditorHost::salirClick));
    connect(Deshacer1, &QAction::triggered, this, [this] { Deshacer1Click(); });
    connect(Pegar1, &QAction::triggered, this, [this] { Pegar1Click(); });
    connect(Copiar1, &QAction::triggered, this, [this] { Copiar1Click(); });
    connect(Cortar1, &QAction::triggered, this, [this] { Cortar1Click(); });
    connect(Seleccionartodo1, &QAction::triggered, this, [this] { Seleccionartodo1Click(); });
    connect(Buscar1, &QAction::triggered, this, [this] { guarded([this] { Buscar1Click(); }); });
    connect(Buscarsiguiente1, &QAction::triggered, this, [this] { guarded([this] { FindNext1Click(); }); });
    connect(Reemplazar1, &QAction::triggered, this, [this] { guarded([this] { Buscaryreemplazar1Click(); }); });
    connect(Deleteparagraphs1, &QAction::triggered, this, [this] { Deleteparagraphs1Click(); });
    connect(Font1, &QAction::triggered, this, [this] { Font(); });
    connect(Colordefondo1, &QAction::triggered, this, [this] { Colordefondo1Click(); });
    connect(ToUppercase1, &QAction::triggered, this, [this] { changeCase(true); });
    connect(ToLowercase1, &QAction::triggered, this, [this] { changeCase(false); });

    // Preferences, also offered while the page is being edited.
    Style1->addSeparator();
    Preferences1 = Style1->addAction(QStringLiteral("Preferences..."));
    Preferences1->setObjectName(QStringLiteral("Preferences1"));
    Preferences1->setStatusTip(QStringLiteral("Choose the preview browser, the HTML 3.0 options and the style"));
    connect(Preferences1, &QAction::triggered, this, [this] { guarded([this] { Preferences1Click(); }); });

    buildMarkupMenus();
}

void Tedicion::Preferences1Click()
{
    if (EditorHost *host = editorHost())
        host->Preferences1Click();
}

QList<QMenu *> Tedicion::groupMenus() const { return {Edicin1, Style1, Insert1, Table1, Form1}; }

bool Tedicion::showsSource() const { return m_stack->currentWidget() == Memo1; }

void Tedicion::setShowsSource(bool source) { m_stack->setCurrentWidget(source ? static_cast<QWidget *>(Memo1) : Viewer); }

void Tedicion::applyEditorAppearance()
{
    EditorHost *host = editorHost();
    if (!host)
        return;
    const EditorAppearance a = host->editorAppearance();
    Memo1->setFont(a.font);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Text, a.textColor);
    p.setColor(QPalette::Base, a.backColor);
    Memo1->setPalette(p);
}

// ---- Text and file -----------------------------------------------------------------------

namespace {

// Closes one tracked change in the editor's undo record: a step of its own that does
// nothing, so that the next edit never merges into the change before it.
class StepMark : public QAbstractUndoItem {
public:
    void undo() override {}
    void redo() override {}
};

// The characters the editor would take as line breaks, and where their stand-ins come from:
// lone low surrogates first (decoded text never holds them, nor does text typed or pasted
// through the clipboard), the private-use area after them.
constexpr char16_t breakingChars[] = {u'\u2029', u'\uFDD0', u'\uFDD1'};

// The stand-ins for a text: those already in use stay, further ones are new.
QList<QPair<QChar, QChar>> chooseStandIns(const QString &text, QList<QPair<QChar, QChar>> out = {})
{
    QList<char16_t> needed;
    for (const char16_t c : breakingChars) {
        const bool mapped = std::any_of(out.cbegin(), out.cend(), [c](const auto &m) { return m.first == QChar(c); });
        if (!mapped && text.contains(QChar(c)))
            needed << c;
    }
    if (needed.isEmpty())
        return out;
    // One pass marks which candidates the page holds.
    constexpr char16_t first = 0xDC00, last = 0xF8FF;
    std::vector<bool> used(last - first + 1, false);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= first && u <= last)
            used[u - first] = true;
    }
    for (const auto &m : std::as_const(out))
        if (m.second.unicode() >= first && m.second.unicode() <= last)
            used[m.second.unicode() - first] = true;
    char16_t next = first;
    for (const char16_t c : std::as_const(needed)) {
        while (next <= last && used[next - first])
            ++next;
        if (next > last)
            break;   // every candidate is in the page: the character stays a line break
        out.append({QChar(c), QChar(next++)});
    }
    return out;
}

} // namespace

QString Tedicion::wholeText() const
{
    // toPlainText() would turn non-breaking spaces into blanks; the raw text keeps them.
    QString s = Memo1->document()->toRawText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    for (const auto &[page, standIn] : m_standIns)
        s.replace(standIn, page);
    return s;
}

size_t Tedicion::digestOf(const QByteArray &bytes)
{
    // Seeded once per run, so that no file can be made to match another on purpose.
    static const size_t seed = size_t(QRandomGenerator::system()->generate64());
    return qHash(bytes, seed);
}

Tedicion::PreparedPage Tedicion::preparePage(const PageDocument &doc, const QByteArray &bytes)
{
    PreparedPage p;
    p.format = doc.format;
    p.standIns = chooseStandIns(doc.text);
    p.text = doc.text;
    for (const auto &[page, standIn] : std::as_const(p.standIns))
        p.text.replace(page, standIn);
    p.size = bytes.size();
    p.digest = digestOf(bytes);
    for (qsizetype at = 0; at < p.text.size() && !p.longLines;) {
        qsizetype brk = p.text.indexOf(QLatin1Char('\n'), at);
        if (brk < 0)
            brk = p.text.size();
        p.longLines = brk - at >= longLine;
        at = brk + 1;
    }
    return p;
}

Tedicion::PreparedPage Tedicion::preparePage(const QByteArray &bytes)
{
    return preparePage(decodePage(bytes), bytes);
}

void Tedicion::beginPage(PreparedPage &&page, const QString &fileName)
{
    m_format = page.format;
    m_standIns = std::move(page.standIns);
    m_fileName = fileName;
    m_fileSize = page.size;
    m_fileDigest = page.digest;
    m_hasFile = !fileName.isEmpty();
    m_pending = std::move(page.text);
    m_pendingAt = 0;
    m_loading = true;
    if (page.longLines)
        Memo1->setWordWrapMode(QTextOption::WrapAnywhere);
    // The loading is no edit: nothing of it goes into the undo record.
    m_inPart = true;
    Memo1->document()->setUndoRedoEnabled(false);
    Memo1->document()->clear();
    m_inPart = false;
}

bool Tedicion::putNextPart(int chars)
{
    if (!m_loading)
        return true;
    const qsizetype left = m_pending.size() - m_pendingAt;
    qsizetype n = qMin<qsizetype>(qMax(chars, 1), left);
    if (n < left) {
        // A part ends after a line break: the editor lays a line out again whenever text is
        // added to it, so a long line goes in whole, in one part.
        const qsizetype back = m_pending.lastIndexOf(QLatin1Char('\n'), m_pendingAt + n - 1);
        if (back >= m_pendingAt) {
            n = back + 1 - m_pendingAt;
        } else {
            const qsizetype ahead = m_pending.indexOf(QLatin1Char('\n'), m_pendingAt + n);
            n = ahead < 0 ? left : ahead + 1 - m_pendingAt;
        }
    }
    m_inPart = true;
    if (m_pendingAt == 0 && n == m_pending.size()) {
        Memo1->setPlainText(m_pending);   // the whole page at once
    } else if (m_pendingAt == 0) {
        putFirstPart(m_pending.left(n));
    } else {
        QTextCursor c(Memo1->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringView(m_pending).mid(m_pendingAt, n).toString());
    }
    m_inPart = false;
    m_pendingAt += n;
    if (m_pendingAt < m_pending.size())
        return false;
    endLoading();
    return true;
}

// The editor keeps the width of the widest line it has laid out and that line's number; when
// that line is laid out narrower (Enter in a line just typed into) it measures every line of
// the page again, giving each line it never showed a layout of its own: at 50 MB a fifth of a
// second and 200 MB, in one key. A page it takes whole it lays out afresh when it first shows
// it, as a bare editor does. A page that comes in parts goes in so that the widest width is the
// editor's own width, which no wrapped line passes, and the number kept lies one past the
// page's last line, where no line is ever laid out: no key measures the page, and no line
// holds a layout it does not show.
void Tedicion::putFirstPart(const QString &part)
{
    QTextDocument *doc = Memo1->document();
    // Nothing is laid out on the way (the editor lays out the last lines to size its scroll bar
    // unless it centres the caret), so that no line is taken for the widest.
    const bool centred = Memo1->centerOnScroll();
    Memo1->setCenterOnScroll(true);
    // Two line breaks, then the second goes: the number kept (0 in the empty document) moves on
    // with the lines after each break and stays one past the last line when a break at the end
    // goes.
    QTextCursor c(doc);
    c.insertText(QStringLiteral("\n\n"));
    c.setPosition(1);
    c.deleteChar();
    // The editor's width as the widest: laying out again, as after a change of width, costs
    // nothing in two empty lines.
    const QPlainTextEdit::LineWrapMode wrap = Memo1->lineWrapMode();
    Memo1->setLineWrapMode(wrap == QPlainTextEdit::NoWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Memo1->setLineWrapMode(wrap);
    // The part goes in before the break that is left, and then that break goes; the later parts
    // move the number on as they come.
    c.setPosition(0);
    c.insertText(part);
    c.deleteChar();
    Memo1->setCenterOnScroll(centred);
    Memo1->setTextCursor(QTextCursor(doc));
}

void Tedicion::nextTurn()
{
    // Each turn puts parts in for a few tens of milliseconds, then lets the other events
    // (input, painting) through.
    if (!m_loading || m_preparing)
        return;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 40) {
        if (putNextPart(1 << 18))
            return;
    }
    if (m_progress)
        m_progress(partsPercent());
    QTimer::singleShot(0, this, [this] { nextTurn(); });
}

int Tedicion::partsPercent() const
{
    if (!m_loading || m_pending.isEmpty())
        return 100;
    return int(m_pendingAt * 100 / m_pending.size());
}

void Tedicion::endLoading()
{
    m_pending = QString();
    m_pendingAt = 0;
    m_loading = false;
    Memo1->setReadOnly(false);
    QTextDocument *doc = Memo1->document();
    QTextCursor start(doc);
    Memo1->setTextCursor(start);
    doc->setUndoRedoEnabled(true);
    // The text as loaded is the first state: nothing to undo yet.
    skipChange = false;
    m_position = undoPosition();
    m_undoFrom = m_undoTo = -1;
    m_undone = false;
    m_state = m_otherState = m_savedState = ++m_stateCount;
    if (m_progress)
        m_progress(100);
    m_progress = nullptr;
    if (const auto done = std::exchange(m_done, nullptr))
        done();
}

void Tedicion::loadPage(const PageDocument &doc, const QByteArray &bytes, const QString &fileName)
{
    beginPage(preparePage(doc, bytes), fileName);
    putNextPart(INT_MAX);
}

void Tedicion::takePage(const PageDocument &doc, const QByteArray &bytes, const QString &fileName)
{
    finishLoading();
    // The stand-ins of the text so far stay valid for Undo; the new page may need more.
    m_standIns = chooseStandIns(doc.text, m_standIns);
    QString shown = doc.text;
    for (const auto &[page, standIn] : std::as_const(m_standIns))
        shown.replace(page, standIn);
    beginCommand();
    QTextCursor c(Memo1->document());
    c.select(QTextCursor::Document);
    if (shown.isEmpty())
        c.removeSelectedText();
    else
        c.insertText(shown);
    endCommand();
    Memo1->setTextCursor(QTextCursor(Memo1->document()));
    modified = true;
    Deshacer1->setEnabled(true);
    // Unedited from here on, it is saved with the bytes of the file it came from.
    m_format = doc.format;
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    m_fileSize = bytes.size();
    m_fileDigest = digestOf(bytes);
    m_hasFile = !fileName.isEmpty();
    m_savedState = m_state;
}

void Tedicion::loadInParts(QByteArray bytes, const QString &fileName, std::function<void(int)> progress,
                           std::function<void()> done)
{
    m_loading = true;
    // Nothing is typed into a page that is still coming in.
    Memo1->setReadOnly(true);
    m_loadingFile = fileName;
    m_progress = std::move(progress);
    m_done = std::move(done);
    m_prepared = std::make_shared<PreparedPage>();
    m_preparing = QThread::create([prepared = m_prepared, bytes = std::move(bytes)]() mutable {
        *prepared = preparePage(bytes);
        bytes = QByteArray();
    });
    connect(m_preparing, &QThread::finished, this, [this] { takePrepared(); });
    m_preparing->start();
}

void Tedicion::takePrepared()
{
    if (!m_preparing)
        return;
    m_preparing->wait();
    delete m_preparing;
    m_preparing = nullptr;
    beginPage(std::move(*m_prepared), m_loadingFile);
    m_prepared.reset();
    if (m_progress)
        m_progress(0);
    QTimer::singleShot(0, this, [this] { nextTurn(); });
}

void Tedicion::finishLoading()
{
    if (!m_loading)
        return;
    takePrepared();
    while (!putNextPart(INT_MAX)) {
    }
}

void Tedicion::updateWrapMode(int from, int added)
{
    // Only the blocks the change touched are looked at.
    if (Memo1->wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextDocument *doc = Memo1->document();
    QTextBlock b = doc->findBlock(from);
    const int end = from + added;
    for (; b.isValid() && b.position() <= end; b = b.next()) {
        if (b.length() > longLine) {
            Memo1->setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
    }
}

// ---- Change tracking and undo ------------------------------------------------------------

int Tedicion::undoPosition() const { return Memo1->document()->availableUndoSteps(); }

void Tedicion::closeStep()
{
    Memo1->document()->appendUndoItem(new StepMark);
    m_position = undoPosition();
}

void Tedicion::noteChange(int from)
{
    const int end = undoPosition();
    if (from > end) {
        // The record was started afresh (the whole text was replaced): there is no way back.
        from = -1;
    }
    closeStep();
    m_undoFrom = from;
    m_undoTo = m_position;
    m_undone = false;
    m_otherState = m_state;
    m_state = ++m_stateCount;
    caretPos = Memo1->textCursor().selectionStart();
}

void Tedicion::Memo1Change()
{
    if (restoring || m_inPart)
        return;
    // A command wants the page while it is still coming in: the rest goes in first.
    finishLoading();
    if (skipChange) {
        // The loading of the page: its text is the state the first Undo goes back to.
        skipChange = false;
        closeStep();
        m_state = m_otherState = ++m_stateCount;
        return;
    }
    Deshacer1->setEnabled(true);
    modified = true;
    // A snapshot of unchanged text (the palette takes one before every row) leaves the undo
    // state as it was.
    if (undoPosition() == m_position)
        return;
    if (m_commandDepth > 0) {
        m_commandChanged = true;
        return;
    }
    noteChange(m_position);
}

void Tedicion::beginCommand()
{
    finishLoading();
    if (m_commandDepth++ == 0) {
        m_commandFrom = m_position;
        m_commandChanged = false;
    }
}

void Tedicion::endCommand()
{
    if (m_commandDepth == 0 || --m_commandDepth > 0)
        return;
    if (m_commandChanged && undoPosition() != m_position)
        noteChange(m_commandFrom);
    m_commandChanged = false;
}

void Tedicion::Deshacer1Click()
{
    if (m_undoFrom < 0 || m_loading)
        return;
    QTextDocument *doc = Memo1->document();
    restoring = true;
    // Undo takes the last change back; a second Undo gives it back.
    if (!m_undone) {
        for (int at = undoPosition(); at > m_undoFrom; at = undoPosition()) {
            doc->undo();
            if (undoPosition() >= at)
                break;
        }
    } else {
        for (int at = undoPosition(); at < m_undoTo; at = undoPosition()) {
            doc->redo();
            if (undoPosition() <= at)
                break;
        }
    }
    m_undone = !m_undone;
    m_position = undoPosition();
    std::swap(m_state, m_otherState);
    QTextCursor c = Memo1->textCursor();
    c.setPosition(qBound(0, caretPos, int(doc->characterCount() - 1)));
    Memo1->setTextCursor(c);
    restoring = false;
}

// ---- Saving ------------------------------------------------------------------------------

bool Tedicion::grabar(const QString &name)
{
    finishLoading();
    // An unedited page goes back with exactly the bytes it came from: the file is read again
    // and taken when it still holds what was read or written last.
    QByteArray bytes;
    bool same = false;
    if (m_hasFile && m_state == m_savedState && isRegularFile(m_fileName)
        && QFileInfo(m_fileName).size() == m_fileSize && readWholeFile(m_fileName, bytes))
        same = bytes.size() == m_fileSize && digestOf(bytes) == m_fileDigest;
    QString text;
    if (!same) {
        text = memoText();
        bytes = encodePage(text, m_format);
    }
    QString reason;
    if (!writeFileAtomically(name, bytes, &reason)) {
        Modal::message(QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(name), reason),
                       Modal::Kind::Error, Modal::Buttons::Ok, this);
        return false;
    }
    m_fileName = QFileInfo(name).absoluteFilePath();
    m_fileSize = bytes.size();
    m_fileDigest = digestOf(bytes);
    m_savedState = m_state;
    m_hasFile = true;
    reportCharacterReferences(text);
    return true;
}

QString characterReferencesNote(int n)
{
    return n == 1 ? QStringLiteral("1 character that the page's single-byte encoding cannot hold was written as a character reference (&#...;)")
                  : QStringLiteral("%1 characters that the page's single-byte encoding cannot hold were written as character references (&#...;)").arg(n);
}

void Tedicion::reportCharacterReferences(const QString &written)
{
    EditorHost *host = editorHost();
    if (m_format.encoding != PageFormat::Windows1252 || !host)
        return;
    const int n = windows1252References(written);
    if (n > 0)
        host->DisplayHint(characterReferencesNote(n));
}

void Tedicion::Grabar1Click()
{
    if (!hasExtension(nombre->text()) || saveAsFirst) {
        Grabarcomo1Click();
        return;
    }
    modified = !grabar(nombre->text());
}

void Tedicion::Grabarcomo1Click()
{
    QString proposed = nombre->text();
    if (!hasExtension(proposed))
        proposed += QStringLiteral(".htm");
    const QFileInfo proposedInfo(proposed);
    Modal::FileRequest r;
    r.mode = Modal::FileRequest::Save;
    r.caption = QStringLiteral("Save as");
    r.directory = proposedInfo.isAbsolute() ? proposedInfo.absolutePath() : QDir::currentPath();
    r.fileName = proposed;
    r.filter = QStringLiteral("Html files|*.htm | Ascii files|*.txt");
    r.filterIndex = 1;
    const Modal::FileAnswer a = Modal::file(r, this);
    if (!a.accepted || a.path.isEmpty())
        return;
    const QString chosen = QDir(r.directory).absoluteFilePath(a.path);
    const QString target = a.filterIndex == 2 ? chosen : changeExtension(chosen, QStringLiteral(".htm"));
    if (EditorHost *host = editorHost())
        host->agregaFIleOPen(target);
    bool wrote = false;
    if (fileReadable(target)) {
        if (Modal::message(QStringLiteral("File exists. Overwrite?"), Modal::Kind::Warning,
                           Modal::Buttons::YesCancel, this) != Modal::Answer::Yes)
            return;
    }
    wrote = grabar(target);
    modified = !wrote;
    // The window takes the new name only when the file was written.
    if (wrote) {
        setWindowTitle(target);
        nombre->setText(target);
        saveAsFirst = false;
    }
}

bool Tedicion::MainGrabar()
{
    if (nombre->text().right(4).toLower() == QLatin1String(".htm") && !saveAsFirst)
        modified = !grabar(nombre->text());
    else
        Grabarcomo1Click();
    return !modified;
}

// File > "Save as Encrypted...": saves the page, asks for a ".hte" name and scrambles the saved
// page file there (Htefile); warns about lines that will not read back.
void Tedicion::Encrypt1Click()
{
    Grabar1Click();
    // Scrambling reads the page file: without a saved file there is nothing to read, and an
    // older file on disk would not be the page the user sees.
    const QString page = nombre->text();
    if (page == QLatin1String("nombre") || modified || !fileReadable(page))
        return;
    const QFileInfo pageInfo(page);

    Modal::FileRequest request;
    request.mode = Modal::FileRequest::Save;
    request.directory = pageInfo.absolutePath();
    request.fileName = changeFileExt(pageInfo.fileName(), QStringLiteral(".hte"));
    request.filter = QStringLiteral("Encrypted html files|*.hte");
    request.defaultSuffix = QStringLiteral("hte");
    const Modal::FileAnswer chosen = Modal::file(request, this);
    if (!chosen.accepted || chosen.path.isEmpty())
        return;
    const QString target = changeFileExt(QDir(pageInfo.absolutePath()).absoluteFilePath(chosen.path),
                                         QStringLiteral(".hte"));

    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == pageInfo.canonicalFilePath()) {
        Modal::message(QStringLiteral("Cannot encrypt ") + page + QStringLiteral(" onto itself"),
                       Modal::Kind::Error, Modal::Buttons::Ok, this);
        return;
    }
    if (fileReadable(target)
        && Modal::message(QStringLiteral("File exists. Overwrite?"), Modal::Kind::Warning,
                          Modal::Buttons::YesCancel, this) != Modal::Answer::Yes)
        return;

    // The target is replaced atomically, so an existing file stays until the new one is whole.
    QList<ScrambleFault> faults;
    try {
        faults = encArchi(page, target);
    } catch (const std::exception &e) {
        showEscapedError(e);
        return;
    }
    const QString warning = scrambleWarning(pageInfo.fileName(), faults);
    if (!warning.isEmpty())
        Modal::message(warning, Modal::Kind::Warning, Modal::Buttons::Ok, this);
}

// ---- Window ------------------------------------------------------------------------------

void Tedicion::ajustaVentana()
{
    setWindowState(Qt::WindowNoState);
    if (EditorHost *host = editorHost())
        setGeometry(QRect(QPoint(0, 0), host->freeClientArea()));
}

void Tedicion::FormActivate()
{
    const QString text = !showsSource() ? nombre->text() : windowTitle();
    const qsizetype sep = text.lastIndexOf(QLatin1Char('/'));
    if (sep < 0)
        return;
    const QString folder = sep == 0 ? QStringLiteral("/") : text.left(sep);
    if (!QDir::setCurrent(folder))
        throw ProgramError(QStringLiteral("I/O error 3"));
}

// The window's activate event refreshes the history buttons, then makes the page's folder current.
void Tedicion::activated() { ViewerHistoryChange(); }

bool Tedicion::mayClose()
{
    QString name = nombre->text().mid(nombre->text().lastIndexOf(QLatin1Char('/')) + 1);
    if (name == QLatin1String("nombre"))
        name = windowTitle();
    if (!modified)
        return true;
    switch (Modal::message(QStringLiteral("Save the changes to %1?").arg(name), Modal::Kind::Confirmation,
                           Modal::Buttons::YesNoCancel, this)) {
    case Modal::Answer::Yes:
        guarded([this] { Grabar1Click(); });
        return !modified;
    case Modal::Answer::No:
        return true;
    default:
        return false;
    }
}

void Tedicion::closeWithoutAsking()
{
    m_closeWithoutAsking = true;
    close();
}

void Tedicion::FormClose()
{
    controlMultimedia();
    if (EditorHost *host = editorHost())
        host->editorClosing();
}

void Tedicion::closeEvent(QCloseEvent *e)
{
    if (!m_closeWithoutAsking && !mayClose()) {
        e->ignore();
        return;
    }
    FormClose();
    QMdiSubWindow::closeEvent(e);
}

void Tedicion::changeEvent(QEvent *e)
{
    QMdiSubWindow::changeEvent(e);
    // FormResize: a maximised window would cover the main window's tool bars.
    if (e->type() == QEvent::WindowStateChange && isMaximized())
        QTimer::singleShot(0, this, [this] { if (isMaximized()) ajustaVentana(); });
}

bool Tedicion::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Memo1 && e->type() == QEvent::ShortcutOverride) {
        // The window's menu shortcuts (Ctrl+Z, Ctrl+K, ...) win over the editor's own keys.
        auto *ke = static_cast<QKeyEvent *>(e);
        const QKeySequence pressed(ke->keyCombination());
        QList<QAction *> actions;
        for (QMenu *m : {Archivo1, Edicin1, Style1, Insert1, Table1, Form1})
            collectActions(m, actions);
        // The frame's menus too (View > Style Tags is Ctrl+Y, the editor's redo key).
        if (EditorHost *host = editorHost())
            for (QMenu *m : host->menuBarMenus())
                collectActions(m, actions);
        for (QAction *a : std::as_const(actions)) {
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
                e->ignore();
                return true;
            }
        }
    } else if (watched == Memo1 && e->type() == QEvent::KeyPress) {
        // Undo is the window's one-level undo; the editor's own undo and redo keys do nothing.
        auto *ke = static_cast<QKeyEvent *>(e);
        if (ke->matches(QKeySequence::Undo) || ke->matches(QKeySequence::Redo))
            return true;
        // A key typed with Alt is meant for the menus, not the page: it types nothing. AltGr
        // (reported as the group switch, or as Ctrl+Alt) makes characters of the layout, which
        // type as usual.
        const Qt::KeyboardModifiers m = ke->modifiers();
        if ((m & Qt::AltModifier) && !(m & (Qt::GroupSwitchModifier | Qt::ControlModifier))
            && !ke->text().isEmpty())
            return true;
    } else if ((watched == Memo1 || watched == Memo1->viewport()) && e->type() == QEvent::ContextMenu) {
        // The editor's menu, with its Undo running the window's Undo and without Redo.
        auto *ce = static_cast<QContextMenuEvent *>(e);
        std::unique_ptr<QMenu> menu(Memo1->createStandardContextMenu());
        for (QAction *a : menu->actions()) {
            if (a->objectName() == QLatin1String("edit-redo")) {
                menu->removeAction(a);
            } else if (a->objectName() == QLatin1String("edit-undo")) {
                QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                a->setEnabled(Deshacer1->isEnabled());
                connect(a, &QAction::triggered, this, [this] { Deshacer1->trigger(); });
            }
        }
        menu->exec(ce->globalPos());
        return true;
    } else if (watched == Memo1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, this, [this] { Memo1MouseUp(); });
    }
    return QMdiSubWindow::eventFilter(watched, e);
}

// ---- Commands ----------------------------------------------------------------------------

void Tedicion::Archivo1Click() { Imprimir1->setEnabled(!Memo1->document()->isEmpty()); }

void Tedicion::Edicin1Click()
{
    const bool sel = Memo1->textCursor().hasSelection();
    Copiar1->setEnabled(sel);
    Cortar1->setEnabled(sel);
    Pegar1->setEnabled(clipboardHasText());
    const bool text = !Memo1->document()->isEmpty();
    for (QAction *a : {Seleccionartodo1, Buscar1, Buscarsiguiente1, Reemplazar1})
        a->setEnabled(text);
}

void Tedicion::Copiar1Click() { Memo1->copy(); }
void Tedicion::Pegar1Click() { Memo1->paste(); }
void Tedicion::Cortar1Click() { Memo1->cut(); }

void Tedicion::Seleccionartodo1Click()
{
    Memo1->selectAll();
    Memo1MouseUp();
}

void Tedicion::Memo1MouseUp()
{
    if (EditorHost *host = editorHost())
        host->setCopyCutEnabled(Memo1->textCursor().hasSelection());
}

void Tedicion::Font()
{
    QFont f = Memo1->font();
    if (!Modal::font(f, this))
        return;
    Memo1->setFont(f);
    if (EditorHost *host = editorHost())
        host->setEditorFont(f);
}

void Tedicion::Colordefondo1Click()
{
    QColor c = Memo1->palette().color(QPalette::Base);
    if (!Modal::color(c, this))
        return;
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, c);
    Memo1->setPalette(p);
    QPalette wp = palette();
    wp.setColor(QPalette::Window, c);
    setPalette(wp);
    if (EditorHost *host = editorHost())
        host->setEditorBackColor(c);
}

void Tedicion::Imprimir1Click()
{
    finishLoading();
    QPrinter printer;
    if (!Modal::print(printer, this))
        return;
    if (!showsSource())
        Viewer->document()->print(&printer);
    else
        printSource(printer);
}

QStringList Tedicion::shownLines() const
{
    QStringList out;
    const QTextDocument *doc = Memo1->document();
    const qreal width = Memo1->viewport()->width() - 2 * doc->documentMargin();
    QTextOption option(doc->defaultTextOption());
    option.setWrapMode(Memo1->wordWrapMode());
    option.setTabStopDistance(Memo1->tabStopDistance());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        if (text.isEmpty() || width <= 0) {
            out << text;
            continue;
        }
        QTextLayout layout(text, Memo1->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            out << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

void Tedicion::printSource(QPrinter &printer)
{
    QPainter p;
    if (!p.begin(&printer))
        throw ProgramError(QStringLiteral("Printer is not ready"));
    p.setFont(QFont(Memo1->font(), &printer));
    const QFontMetrics fm(p.font(), &printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int lineHeight = fm.lineSpacing();
    QStringList lines = shownLines();
    lines.prepend(QString());
    int y = 0;
    const QString blanks(5, QLatin1Char(' '));
    for (const QString &line : std::as_const(lines)) {
        if (y + lineHeight > page.height() && y > 0) {
            printer.newPage();
            y = 0;
        }
        if (!line.isEmpty())
            p.drawText(QPoint(0, y + fm.ascent()), blanks + line);
        y += lineHeight;
    }
    p.end();
}

void Tedicion::Deleteparagraphs1Click()
{
    finishLoading();
    QTextDocument *doc = Memo1->document();
    // An empty last block is the page's final line end, not an empty line: it stays.
    const int last = doc->blockCount() - 1;
    bool any = false;
    for (QTextBlock b = doc->begin(); b.isValid() && !any; b = b.next())
        any = b.length() == 1 && b.blockNumber() < last;
    if (!any)
        return;
    beginCommand();
    QTextCursor c(doc);
    c.beginEditBlock();
    for (int i = last - 1; i >= 0; --i) {
        const QTextBlock b = doc->findBlockByNumber(i);
        if (b.length() != 1)
            continue;
        c.setPosition(b.position());
        c.setPosition(b.position() + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    c.endEditBlock();
    endCommand();
}

void Tedicion::changeCase(bool upper)
{
    finishLoading();
    QTextCursor c = Memo1->textCursor();
    if (!c.hasSelection())
        return;
    const int start = c.selectionStart();
    const QString text = c.selectedText();
    const QString converted = upper ? text.toUpper() : text.toLower();
    c.insertText(converted);
    c.setPosition(start);
    c.setPosition(start + int(converted.size()), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(c);
}

void Tedicion::Nuevo1Click() { if (EditorHost *host = editorHost()) host->NewClick(); }
void Tedicion::Abrir1Click() { if (EditorHost *host = editorHost()) host->Open1Click(); }
void Tedicion::RecentFiles1Click() { if (EditorHost *host = editorHost()) host->recent(); }
void Tedicion::Closeall1Click() { if (EditorHost *host = editorHost()) host->Cerratodas1Click(); }
void Tedicion::Cerrar1Click() { close(); }
void Tedicion::Salir1Click() { if (EditorHost *host = editorHost()) host->salirClick(); }
