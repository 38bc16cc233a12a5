// The real main window driven as a user would: its two states, menu merging, the window
// commands, the presets, the help items, the about box and exit.
#include "QtTestMain.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Present.h"
#include "platform/HelpEngine.h"
#include "platform/THTMLViewer.h"

#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An editing window that records the close question and answers it: a refusing one stands for
// a modified page whose user answers Cancel.
class AskedEditor : public Tedicion {
public:
    using Tedicion::Tedicion;
    // Several windows can share one list, which then shows the order of the questions across them.
    // Null means nothing is recorded. The list belongs to the test.
    QStringList *log = nullptr;
    bool refuse = false;
    // Takes the place of the editor's own question, so no message box appears. Returning true lets
    // the window close; the window is recorded by its title, which open() has set.
    bool mayClose() override
    {
        if (log)
            *log << windowTitle();
        return !refuse;
    }
};

// An entry that opens a menu is listed under the name of that menu, and a plain item under its own
// name, so the result can be compared with a list of designer names.
QStringList names(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions)
        out << (a->menu() ? a->menu()->objectName() : a->objectName());
    return out;
}

// Turns the editor to its source text or to its rendered page. The casts give both branches of the
// conditional one common type, which it needs.
void showSource(Tedicion *ed, bool source)
{
    auto *stack = ed->findChild<QStackedWidget *>();
    QVERIFY(stack);
    stack->setCurrentWidget(source ? static_cast<QWidget *>(ed->Memo1)
                                   : static_cast<QWidget *>(ed->Viewer));
}

} // namespace

// Each test gets a new main window and a new dialog script. The helpers read the window's controls
// by name, so a renamed control shows up as a null pointer.
class MainWindowTest : public QObject {
    Q_OBJECT
    TMain *main = nullptr;
    // Created before the window and deleted after it, so that a dialog raised while the window is
    // built or destroyed is caught too.
    ModalScript *script = nullptr;

    // Opens a page in the way the tests need it: title and text first, then added to the frame,
    // then a refresh of menus and buttons. The window opened last is the active one. AskedEditor
    // can be given as the type to script the close question.
    template <class Editor = Tedicion>
    Editor *open(const QString &title, const QString &text = QString())
    {
        auto *ed = new Editor(main);
        ed->setWindowTitle(title);
        ed->Memo1->setPlainText(text);
        main->addEditor(ed);
        main->actualizaMenuesyBotones();
        return ed;
    }
    // Returns null for an unknown name, so a wrong name in a list ends the test with a crash or a
    // failed check.
    QToolButton *button(const char *name) { return main->findChild<QToolButton *>(QLatin1String(name)); }
    QAction *action(const char *name) { return main->findChild<QAction *>(QLatin1String(name)); }
    // Includes hidden entries, unlike visibleBar(). The difference matters for Window1, which
    // stays in the bar while it is hidden.
    QStringList bar() { return names(main->menuBar()->actions()); }
    QStringList visibleBar()
    {
        QStringList out;
        for (QAction *a : main->menuBar()->actions())
            if (a->isVisible())
                out << (a->menu() ? a->menu()->objectName() : a->objectName());
        return out;
    }

private slots:
    void init();
    void cleanup();

    void startState();
    void menuItems_data();
    void menuItems();
    void toolButtons_data();
    void toolButtons();
    void everyControlHasAnAccessibleName();
    void htmlHelpEnabledOnlyWithTheFile();
    void documentOpenState_data();
    void documentOpenState();
    void menuMerging();
    void windowMenuListsAndTicksEditors();
    void lastEditorClosed();
    void closeAllWithACancel();
    void closeAllClosingEveryWindow();
    void cycle();
    void tiling();
    void charsetRollUp_data();
    void charsetRollUp();
    void charsetWindow();
    void presets();
    void presetWithoutEditor();
    void modeSwitch();
    void toolBarEditCommands();
    void commandsWithoutEditorDoNothing();
    void hintsReachTheStatusPanel();
    void helpCommands();
    void aboutBox();
    void exitClosesEveryWindow();
    void exitAnsweredCancel();
    void closeAllAndExitWithAModifiedPageAnsweredCancel();
    void shortcutsAreNotAmbiguous();
};

void MainWindowTest::init()
{
    // The globals outlive a window, so they get their start values again before the next window
    // reads or changes them.
    initMainGlobals();
    // The clipboard is shared by the whole application, and the state of the Paste button follows
    // it.
    QApplication::clipboard()->clear();
    script = new ModalScript;
    main = new TMain;
    main->show();
    // Geometry, visibility and painting are checked later, so the window must really be on the
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void MainWindowTest::cleanup()
{
    // The window goes first, so that the count of unexpected dialogs below also covers its
    // destruction.
    delete main;
    main = nullptr;
    QCOMPARE(script->unexpected(), 0);
    delete script;
    script = nullptr;
    QCOMPARE(Main, nullptr);
}

void MainWindowTest::startState()
{
    QCOMPARE(main->objectName(), QStringLiteral("Main"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Velorin HTML 1.4"));
    QCOMPARE(Main, main);
    // A bit test, because the state may hold other flags besides the maximized one.
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    // With no window manager to maximise it, the window takes the screen's area itself.
    QCOMPARE(main->frameGeometry(), main->screen()->availableGeometry());
    QCOMPARE(bar(), (QStringList{"File1", "Publication1", "View1", "Window1", "About1"}));
    // Window1 is in the bar but hidden, as there is no page yet whose window it could list.
    QCOMPARE(visibleBar(), (QStringList{"File1", "Publication1", "View1", "About1"}));
    QVERIFY(main->Viewer->isVisible());
    QVERIFY(main->Viewer->toPlainText().contains(QStringLiteral("Velorin HTML 1.4")));
    // The start page comes from text and not from a file, so the viewer has no document name.
    QVERIFY(main->Viewer->DocumentFile().isEmpty());
    QCOMPARE(main->Viewer->HistoryMaxCount(), 0);
    QCOMPARE(main->Viewer->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(main->Viewer->defaultFontName(), QStringLiteral("Times New Roman"));
    QCOMPARE(main->Viewer->preformattedFontName(), QStringLiteral("Courier New"));
    // The hidden memo holds the source of the start page, which the viewer shows in rendered form.
    QCOMPARE(main->Memo1->toPlainText().split('\n'),
             (QStringList{"<body>", "<h1></h1>", "<CENTER>", "<H3>Velorin HTML 1.4</H3>",
                          "<br><br>", "</CENTER>", "</BODY>"}));
    QVERIFY(!main->Memo1->isVisible());
    // The check is repeated while events run, so a font that settles only after the window is
    // shown still passes.
    QTRY_COMPARE(main->Memo1->font().family(), QStringLiteral("Courier New"));
    QVERIFY(!main->Barra2->isVisible());
    QCOMPARE(main->Barra1->height(), 26);
    QCOMPARE(main->status->height(), 18);
    // The status line ends exactly at the lower edge of the central widget.
    QVERIFY(main->status->y() + main->status->height() == main->centralWidget()->height());
    // Settings and globals.
    QCOMPARE(styleMode, QStringLiteral("quarvel"));
    QCOMPARE(previewBrowser, QStringLiteral("I"));
    QVERIFY(browserPathA.isEmpty() && browserPathB.isEmpty() && browserPathC.isEmpty());
    QVERIFY(ctrlShowsHtml3);
    QVERIFY(html3Hint.isEmpty());
    QVERIFY(!publicationOpen);
    QCOMPARE(editorFontName, QStringLiteral("Courier New"));
    QCOMPARE(editorFontSize, 10);
    QCOMPARE(editorFontColor, QColor(Qt::black));
    QVERIFY(commandCodes.isEmpty() && commandNames.isEmpty());
    // File names are appended straight to this path, as in programDir + "HTML1.HLP", so the
    // closing slash is required.
    QVERIFY(programDir.endsWith('/'));
    // The canonical form drops the closing slash and resolves links, so two spellings of one
    // folder compare equal.
    QCOMPARE(QDir(programDir).canonicalPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    // Painting happens in the event loop, so the flag has to be waited for.
    QTRY_VERIFY(!firstPaint);
}

// One row per item, named after the item's object name. The columns must be declared in the order
// in which the loop at the end streams the values.
void MainWindowTest::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("menu");
    // An empty menu name marks an entry of the menu bar itself. In a caption "&" marks the access
    // key and "&&" stands for a visible ampersand, so "Copy && Encrypt (hte)" reads "Copy &
    // Encrypt (hte)".
    const struct { const char *name, *caption, *shortcut, *hint; bool enabled; const char *menu; } rows[] = {
        {"File1", "&File", "", "", true, ""},
        {"New", "&New", "Ctrl+N", "Create a new blank page", true, "File1"},
        {"Open1", "Open...", "Ctrl+O", "Open an HTM or TXT document", true, "File1"},
        {"RecentFiles1", "Recent Files...", "", "Open recent files list", true, "File1"},
        {"salir", "E&xit", "", "Close the application", true, "File1"},
        {"Publication1", "Publication", "", "", true, ""},
        {"NewPub1", "New", "", "Create a new multipage publication (*.PUB)", true, "Publication1"},
        {"Openpub1", "Open...", "", "Open a multipage publication (*.PUB)", true, "Publication1"},
        {"SavePub1", "Save", "", "Save the current publication", false, "Publication1"},
        {"SaveasPub1", "Save as...", "", "Make a copy of current publication", false, "Publication1"},
        {"CompilePub1", "Compile Pub", "", "", true, "Publication1"},
        {"CopFil1", "Copy && Encrypt (hte)", "", "Encrypt and copy the publication files to a temporary output directory", false, "CompilePub1"},
        {"CopFil2", "Copy (htm)", "", "Copy the publication files to a temporary output directory", false, "CompilePub1"},
        {"View1", "View", "", "", true, ""},
        {"Preview1", "Render/unrender", "Ctrl+R", "Preview the selected text", false, "View1"},
        {"Characterset1", "Character set", "", "", true, "View1"},
        {"StyleTags1", "Style Tags", "Ctrl+Y", "Open the tags palette", true, "View1"},
        {"SResolution", "Adjust screen resolution", "", "", false, "View1"},
        {"_800", "800x600", "", "", true, "SResolution"},
        {"_640", "640x480", "", "", true, "SResolution"},
        {"Window1", "Window", "", "", true, ""},
        {"Cascade1", "Cascade", "", "Arrange windows in cascade", true, "Window1"},
        {"Tile1", "Tile horizontal", "", "Arrange windows as horizontal tiles", true, "Window1"},
        {"Tilevertical1", "Tile vertical", "", "", true, "Window1"},
        {"Arrangeicons1", "Arrange icons", "", "Arrange icons of minimized windows", true, "Window1"},
        {"Cycle1", "Cycle", "Shift+F6", "Cycle windows", true, "Window1"},
        {"Closeall1", "Close all", "", "Close all the windows", true, "Window1"},
        {"About1", "Help", "", "", true, ""},
        {"Indice1", "Contents...", "", "Table of contents", true, "About1"},
        {"HTMLHelp1", "HTML Help...", "", "HTML Reference Library", false, "About1"},
        {"Acercade1", "About...", "", "Display program information", true, "About1"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << QString(r.caption) << QString(r.shortcut)
                              << QString(r.hint) << r.enabled << QString(r.menu);
}

void MainWindowTest::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    QFETCH(QString, menu);
    // The table holds menus as well as items. A menu is looked up here through its action, so that
    // action must carry the menu's name too.
    QAction *a = main->findChild<QAction *>(name);
    QVERIFY2(a, qPrintable(name));
    QCOMPARE(a->text(), caption);
    // toString() gives the portable spelling by default, so "Ctrl+N" matches on each platform.
    QCOMPARE(a->shortcut().toString(), shortcut);
    QCOMPARE(a->statusTip(), hint);
    if (name != "Window1") { // hidden at start, which also disables it
        QCOMPARE(a->isEnabled(), enabled);
        QVERIFY(a->isVisible());
    }
    // Checks the nesting: "_800", for example, must be among the items of SResolution, which is
    // itself an entry of View1.
    if (!menu.isEmpty()) {
        QMenu *m = main->findChild<QMenu *>(menu);
        QVERIFY(m);
        QVERIFY(m->actions().contains(a));
    }
}

// Positions are inside Barra1. Buttons are 25 wide but stand 24 or 25 apart within a group, so
// some share a pixel column: nuevoARt covers 1 to 25 and OpenBtn starts at 25. The last two
// buttons are enabled but hidden, and modeSwitch() shows when they appear.
void MainWindowTest::toolButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    const struct { const char *name; int x; const char *hint; bool enabled, visible; } rows[] = {
        {"nuevoARt", 1, "New", true, true},
        {"OpenBtn", 25, "Open", true, true},
        {"SaveBtn", 49, "Save", false, true},
        {"CopyBtn", 76, "Copy", false, true},
        {"PasteBtn", 100, "Paste", false, true},
        {"CutBtn", 124, "Cut", false, true},
        {"display", 151, "Preview in another window", false, true},
        {"display2", 176, "Render/unrender selected text", false, true},
        {"linkHTML", 203, "Define a link with another HTML file or bookmark", false, true},
        {"linkPicture", 228, "Insert BMP, GIF or JPG picture", false, true},
        {"linkAVI", 253, "Insert AVI video", false, true},
        {"backButton", 280, "Return to previous file", false, true},
        {"fwdButton", 305, "Go to next file", false, true},
        {"muestraTags", 398, "Show tags palette", true, false},
        {"Schar", 432, "Show Character Set", true, false},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << r.x << QString(r.hint) << r.enabled << r.visible;
}

void MainWindowTest::toolButtons()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    auto *b = main->findChild<QToolButton *>(name);
    QVERIFY(b);
    // The geometry below is relative to the parent, so the parent is settled first.
    QCOMPARE(b->parentWidget(), main->Barra1);
    QCOMPARE(b->geometry(), QRect(x, 0, 25, 25));
    QCOMPARE(b->toolTip(), hint);
    QCOMPARE(b->statusTip(), hint);
    // The hint serves three purposes: tool tip, status line text and the name read out by
    // assistive tools.
    QCOMPARE(b->accessibleName(), hint);
    QCOMPARE(b->isEnabled(), enabled);
    QCOMPARE(b->isVisible(), visible);
    QVERIFY(!b->icon().isNull());
    // Equals the number of rows in the table, so a button added to the bar without a row makes
    // this fail.
    QCOMPARE(main->Barra1->findChildren<QToolButton *>().size(), 15);
}

void MainWindowTest::everyControlHasAnAccessibleName()
{
    // The frame's own menu items carry a caption and their designer name.
    for (QMenu *m : main->findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (!a->isSeparator())
                QVERIFY2(!a->text().isEmpty() && !a->objectName().isEmpty(), qPrintable(m->objectName()));
    // With a page open, the controls that appear or become usable only then are covered as well.
    open(QStringLiteral("/tmp/a.htm"));
    for (QWidget *w : main->findChildren<QWidget *>()) {
        // Keeps visible widgets that can be reached with Tab or that are buttons. The buttons are
        // named separately because a tool button need not take the focus from Tab.
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus || qobject_cast<QAbstractButton *>(w)))
            continue;
        // Leaves out the frames of the MDI area, the area itself and widgets that belong to
        // another top-level window.
        if (w->inherits("QMdiSubWindow") || qobject_cast<QMdiArea *>(w) || w->window() != main)
            continue;
        bool inEditor = false;
        // Climbs through all the parents, since a control may lie several levels below its editing
        // window.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            inEditor = inEditor || qobject_cast<Tedicion *>(p);
        if (inEditor)
            continue; // the editing window names its own controls
        QVERIFY2(!w->accessibleName().isEmpty(),
                 qPrintable(w->objectName() + " " + w->metaObject()->className()));
    }
}

void MainWindowTest::htmlHelpEnabledOnlyWithTheFile()
{
    // The test creates this file itself, so it must not be there beforehand.
    QVERIFY(!QFile::exists(programDir + "HTML1.HLP"));
    QVERIFY(!main->HTMLHelp1->isEnabled());
    QVERIFY(main->Indice1->isEnabled());
    // Whether the item is enabled is settled when the window is built, so each case needs a new
    // one.
    delete main;
    {
        // The inner block closes the file before the next window is created. An empty file is
        // enough, since only its presence counts.
        QFile f(QCoreApplication::applicationDirPath() + "/HTML1.HLP");
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    main = new TMain;
    // The result is kept and the file removed before the check. A failing QVERIFY returns at once
    // and would otherwise leave the file behind for the tests that expect the item to be disabled.
    const bool enabled = main->HTMLHelp1->isEnabled();
    QFile::remove(QCoreApplication::applicationDirPath() + "/HTML1.HLP");
    QVERIFY(enabled);
    // A name of another case is another file.
    delete main;
    {
        QFile f(QCoreApplication::applicationDirPath() + "/html1.hlp");
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    main = new TMain;
    // Relies on a file system that tells upper and lower case apart. The result is again read
    // before the file is removed.
    const bool enabledLower = main->HTMLHelp1->isEnabled();
    QFile::remove(QCoreApplication::applicationDirPath() + "/html1.hlp");
    QVERIFY(!enabledLower);
}

// The four combinations show that Paste depends on the clipboard alone, and Copy and Cut on the
// selection alone.
void MainWindowTest::documentOpenState_data()
{
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("selection");
    QTest::newRow("empty clipboard, no selection") << false << false;
    QTest::newRow("text on clipboard, no selection") << true << false;
    QTest::newRow("empty clipboard, selection") << false << true;
    QTest::newRow("text on clipboard, selection") << true << true;
}

void MainWindowTest::documentOpenState()
{
    QFETCH(bool, clipboard);
    QFETCH(bool, selection);
    // Without this the clipboard is empty, because init() has cleared it.
    if (clipboard)
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    // Built by hand and not with open(), as the selection has to be made before the one refresh
    // that is tested.
    auto *ed = new Tedicion(main);
    ed->setWindowTitle(QStringLiteral("/tmp/page.htm"));
    ed->Memo1->setPlainText(QStringLiteral("<p>text</p>"));
    main->addEditor(ed);
    if (selection)
        ed->Memo1->selectAll();
    main->actualizaMenuesyBotones();

    QVERIFY(!main->Viewer->isVisible());
    QVERIFY(main->Window1->menuAction()->isVisible());
    // These need only an open page, so they are expected in all four rows.
    for (const char *n : {"display", "display2", "SaveBtn", "linkHTML", "linkPicture", "linkAVI"})
        QVERIFY2(button(n)->isEnabled(), n);
    QVERIFY(main->Preview1->isEnabled());
    QVERIFY(main->SResolution->isEnabled());
    QVERIFY(main->StyleTags1->isEnabled());
    QCOMPARE(button("PasteBtn")->isEnabled(), clipboard);
    QCOMPARE(button("CopyBtn")->isEnabled(), selection);
    QCOMPARE(button("CutBtn")->isEnabled(), selection);
    // The history buttons belong to the editing window's history events.
    QVERIFY(!button("backButton")->isEnabled());
    QVERIFY(!button("fwdButton")->isEnabled());
}

void MainWindowTest::menuMerging()
{
    auto *a = open(QStringLiteral("/tmp/a.htm"));
    // The page's menus are woven into the frame's: Archivo1 stands in the place of File1, and
    // Edicin1 to Form1 go between Publication1 and View1.
    QCOMPARE(bar(), (QStringList{"Archivo1", "Publication1", "Edicin1", "Style1", "Insert1",
                                 "Table1", "Form1", "View1", "Window1", "About1"}));
    auto *b = open(QStringLiteral("/tmp/b.htm"));
    // Both pages have menus with the same names, so only the action pointers tell whose menu is in
    // the bar. Index 2 is Edicin1 and index 6 is Form1 in the list above.
    QCOMPARE(main->menuBar()->actions().first(), b->Archivo1->menuAction());
    QCOMPARE(main->menuBar()->actions().at(2), b->Edicin1->menuAction());
    // Activating the other page must swap the merged menus without an explicit refresh.
    main->mdiArea->setActiveSubWindow(a);
    QCOMPARE(main->menuBar()->actions().first(), a->Archivo1->menuAction());
    QCOMPARE(main->menuBar()->actions().at(6), a->Form1->menuAction());
    // The frame's Publication menu keeps its place while hidden in standard mode.
    main->setStandard();
    QCOMPARE(visibleBar(), (QStringList{"Archivo1", "Edicin1", "Style1", "Insert1", "Table1",
                                        "Form1", "View1", "Window1", "About1"}));
    main->setQuarvel();
    // With no page left, the frame's own File1 has to come back and the page menus must go.
    main->Cerratodas1Click();
    QCOMPARE(bar(), (QStringList{"File1", "Publication1", "View1", "Window1", "About1"}));
    QCOMPARE(visibleBar(), (QStringList{"File1", "Publication1", "View1", "About1"}));
}

void MainWindowTest::windowMenuListsAndTicksEditors()
{
    open(QStringLiteral("/tmp/a.htm"));
    auto *b = open(QStringLiteral("/tmp/b.htm"));
    auto *c = open(QStringLiteral("nombre"));
    // An ampersand in a name is shown, not taken as an access key.
    open(QStringLiteral("/tmp/R&D.htm"));
    main->mdiArea->setActiveSubWindow(b);
    // The window list is filled when the menu is about to open. Sending the signal by hand does
    // this without showing the menu.
    emit main->Window1->aboutToShow();
    QStringList entries, ticked;
    QAction *entryC = nullptr;
    // The list of pages starts after a separator, but a separator that is the very first action of
    // the menu does not count as that one.
    bool afterSeparator = false;
    for (QAction *a : main->Window1->actions()) {
        if (a->isSeparator() && a != main->Window1->actions().first()) {
            afterSeparator = true;
            continue;
        }
        if (!afterSeparator)
            continue;
        entries << a->text();
        if (a->isChecked())
            ticked << a->text();
        QCOMPARE(a->isCheckable(), a->isChecked()); // no empty boxes beside the others
        if (a->text().endsWith("nombre"))
            entryC = a;
    }
    // Each entry is the window's number as access key, then its title. The doubled ampersand in
    // the last one makes the menu show "R&D".
    QCOMPARE(entries, (QStringList{"&1 /tmp/a.htm", "&2 /tmp/b.htm", "&3 nombre", "&4 /tmp/R&&D.htm"}));
    QCOMPARE(ticked, QStringList{"&2 /tmp/b.htm"});
    QVERIFY(entryC);
    // Choosing an entry must bring its window to the front; until here b was the active one.
    entryC->trigger();
    QCOMPARE(main->activeEditor(), c);
    // The list is rebuilt each time: no entry is repeated and a closed window disappears.
    c->close();
    // A closed window is deleted through a posted event, which is sent by hand because the test
    // runs no event loop at this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit main->Window1->aboutToShow();
    int listed = 0;
    for (QAction *a : main->Window1->actions())
        if (a->text().startsWith('&') && a->text().contains("/tmp/"))
            ++listed;
    // The three titles under /tmp/ are a, b and R&D. Had the second signal added to the first
    // list, there would be six.
    QCOMPARE(listed, 3);
}

void MainWindowTest::lastEditorClosed()
{
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    auto *ed = open(QStringLiteral("/tmp/a.htm"), QStringLiteral("abc"));
    // The selection is what enables Copy, and the check after the close depends on Copy having
    // been enabled before it.
    ed->Memo1->selectAll();
    main->actualizaMenuesyBotones();
    QVERIFY(button("CopyBtn")->isEnabled());
    ed->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main->editors().isEmpty());
    QVERIFY(!main->Window1->menuAction()->isVisible());
    // PasteBtn is in the list although the clipboard holds text: pasting also needs a page to
    // paste into.
    for (const char *n : {"display", "display2", "SaveBtn", "PasteBtn", "linkHTML", "linkPicture", "linkAVI"})
        QVERIFY2(!button(n)->isEnabled(), n);
    QVERIFY(!main->Preview1->isEnabled());
    QVERIFY(!main->SResolution->isEnabled());
    // Copy, Cut and Style Tags keep their state; the start page does not come back.
    QVERIFY(button("CopyBtn")->isEnabled());
    QVERIFY(button("CutBtn")->isEnabled());
    QVERIFY(main->StyleTags1->isEnabled());
    QVERIFY(!main->Viewer->isVisible());
    // The menu bar may change back only after further events, so the check is repeated for a
    // while.
    QTRY_COMPARE(bar().first(), QStringLiteral("File1"));
}

void MainWindowTest::closeAllWithACancel()
{
    QStringList asked;
    auto *a = open<AskedEditor>(QStringLiteral("/tmp/a.htm"));
    auto *b = open<AskedEditor>(QStringLiteral("/tmp/b.htm"), QStringLiteral("modified"));
    auto *c = open<AskedEditor>(QStringLiteral("/tmp/c.htm"));
    // All three windows write to one list, so it records the order of the questions.
    for (AskedEditor *e : {a, b, c})
        e->log = &asked;
    b->refuse = true;
    // These pointers turn null when the window is destroyed, which tells a deleted window from one
    // that is merely hidden.
    QPointer<Tedicion> pa = a, pb = b, pc = c;
    // Leave the state as a closed window would leave it, so the refresh must come back.
    main->lastEditorClosed();
    // No posted events are sent after this, so the closed windows must already be deleted when the
    // command returns.
    main->Closeall1->trigger();
    // Asked from the last in the window list to the first; the refusal stops nobody else.
    QCOMPARE(asked, (QStringList{"/tmp/c.htm", "/tmp/b.htm", "/tmp/a.htm"}));
    QVERIFY(!pa && !pc);
    QVERIFY(pb);
    QCOMPARE(main->editors(), QList<Tedicion *>{b});
    // The refused window keeps the frame in its document state: the Window menu is visible again
    // and the buttons are on, although lastEditorClosed() had just turned them off.
    QVERIFY(main->Window1->menuAction()->isVisible());
    for (const char *n : {"display", "display2", "SaveBtn", "linkHTML", "linkPicture", "linkAVI"})
        QVERIFY2(button(n)->isEnabled(), n);
    // The bar must show the menus of the page that stayed, not those of a page that was closed.
    QCOMPARE(main->menuBar()->actions().first(), b->Archivo1->menuAction());
}

void MainWindowTest::closeAllClosingEveryWindow()
{
    open(QStringLiteral("/tmp/a.htm"));
    open(QStringLiteral("/tmp/b.htm"));
    open(QStringLiteral("/tmp/c.htm"));
    main->Closeall1->trigger();
    QVERIFY(main->editors().isEmpty());
    QVERIFY(!main->Window1->menuAction()->isVisible());
    for (const char *n : {"display", "display2", "SaveBtn", "PasteBtn", "linkHTML", "linkPicture", "linkAVI"})
        QVERIFY2(!button(n)->isEnabled(), n);
    QVERIFY(!main->Preview1->isEnabled());
    QVERIFY(!main->SResolution->isEnabled());
    QVERIFY(!main->Viewer->isVisible());
    // Checked at once here, unlike in lastEditorClosed(), so the bar must be back as soon as the
    // command returns.
    QCOMPARE(bar().first(), QStringLiteral("File1"));
}

void MainWindowTest::cycle()
{
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    auto *a = open(QStringLiteral("/tmp/a.htm"), QStringLiteral("aaa"));
    auto *b = open(QStringLiteral("/tmp/b.htm"), QStringLiteral("bbb"));
    // This selection is there on purpose: Copy and Cut must go off for a rendered page even when
    // its source has selected text.
    a->Memo1->selectAll();
    showSource(a, false); // a shows its rendered page
    QCOMPARE(main->activeEditor(), b);
    main->activateWindow();
    // A shortcut is delivered only to the active window, so the key press has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(main->activeEditor(), a);
    // Clipboard and selection would allow these commands, but the page in front shows its rendered
    // form, where there is no source to edit.
    for (const char *n : {"CopyBtn", "CutBtn", "PasteBtn", "linkHTML", "linkPicture", "linkAVI"})
        QVERIFY2(!button(n)->isEnabled(), n);
    QVERIFY(button("display")->isEnabled() && button("display2")->isEnabled());
    // With two pages the cycle wraps around: one step leads from a back to b, and the next one to
    // a again.
    main->Cycle1->trigger();
    QCOMPARE(main->activeEditor(), b);
    for (const char *n : {"PasteBtn", "linkHTML", "linkPicture", "linkAVI"})
        QVERIFY2(button(n)->isEnabled(), n);
    QVERIFY(!button("CopyBtn")->isEnabled()); // b has no selection
    main->Cycle1->trigger();
    QCOMPARE(main->activeEditor(), a);
}

void MainWindowTest::tiling()
{
    auto *a = open(QStringLiteral("/tmp/a.htm"));
    auto *b = open(QStringLiteral("/tmp/b.htm"));
    auto *c = open(QStringLiteral("/tmp/c.htm"));
    // A minimized page is left out of the tiling, so the area is split in two and not in three.
    c->showMinimized();
    // The expected sizes are derived from the visible part of the MDI area, so they hold for any
    // screen size.
    const QRect area = main->mdiArea->viewport()->rect();
    main->Tile1->trigger(); // full-width strips, one above the other
    QCOMPARE(a->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    QCOMPARE(b->geometry().top(), area.height() / 2);
    QCOMPARE(b->geometry().width(), area.width());
    // Covers odd sizes: with an area 701 high, a gets 350 and b starts at 350 with the remaining
    // 351, so no row is lost.
    QCOMPARE(a->geometry().height() + b->geometry().height(), area.height());
    QVERIFY(c->isMinimized());
    main->Tilevertical1->trigger(); // full-height columns, side by side
    // The same split turned by a quarter: each page has the full height and about half the width.
    QCOMPARE(a->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    QCOMPARE(b->geometry().left(), area.width() / 2);
    QCOMPARE(b->geometry().height(), area.height());
    QVERIFY(c->isMinimized());
    main->Cascade1->trigger();
    QVERIFY(b->geometry().topLeft() != a->geometry().topLeft());
    main->Arrangeicons1->trigger();
    // The icon is placed at the lower edge of the area.
    QCOMPARE(c->geometry().bottom(), area.bottom());
}

// A hidden window is shown at 303 whatever its height was. A visible one goes to 0 from any height
// but 0, and from 0 back to 303.
void MainWindowTest::charsetRollUp_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("newHeight");
    QTest::newRow("hidden: shown 303 high") << false << 0 << true << 303;
    QTest::newRow("hidden after a roll-up") << false << 0 << true << 303;
    QTest::newRow("hidden, other height") << false << 120 << true << 303;
    QTest::newRow("visible 303: rolled up") << true << 303 << false << 0;
    QTest::newRow("visible rolled up: down again") << true << 0 << false << 303;
    QTest::newRow("visible, resized by the user: rolled up") << true << 450 << false << 0;
}

void MainWindowTest::charsetRollUp()
{
    QFETCH(bool, visible);
    QFETCH(int, height);
    QFETCH(bool, show);
    QFETCH(int, newHeight);
    // A pure function of visibility and height, so the rule can be tested without a window. In the
    // result, show is false when the window is visible already; it is no order to hide it.
    const CharsetStep step = charsetStep(visible, height);
    QCOMPARE(step.show, show);
    QCOMPARE(step.clientHeight, newHeight);
}

void MainWindowTest::charsetWindow()
{
    // A stand-in for the character-set window: a tool window of the main window.
    auto *w = new QWidget(main, Qt::Tool);
    // Neither side matches a rolled state, so the 303 found below must come from the command.
    w->resize(300, 100);
    main->metacaracteres = w;
    QList<int> heights;
    for (int i = 0; i < 3; ++i) {
        main->Characterset1->trigger();
        QVERIFY(w->isVisible());
        heights << w->height();
    }
    // The first call shows the window, the second rolls it up and the third rolls it down. It
    // counts as visible all the time, even at height 0.
    QCOMPARE(heights, (QList<int>{303, 0, 303}));
    // Closing only hides this window, so the next call must show it at full height and not
    // continue the roll-up.
    w->close();
    main->Characterset1->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(w->height(), 303);

    // A window that cannot be made 0 high (a layout keeps a minimum, an X server keeps 1)
    // still rolls up to its smallest height and down again.
    for (int smallest : {1, 60}) {
        auto *v = new QWidget(main, Qt::Tool);
        // A request for height 0 ends at this minimum, which imitates the limits named above.
        v->setMinimumHeight(smallest);
        main->metacaracteres = v;
        heights.clear();
        for (int i = 0; i < 4; ++i) {
            // The tool button has to act like the menu item used before. It is hidden in this
            // mode, but click() works on it all the same.
            main->Schar->click();
            heights << v->height();
        }
        // The window must count as rolled up at its smallest height. If 60 were taken as just
        // another height, each further click would ask for 0 again and the window would stay at
        // 60.
        QCOMPARE(heights, (QList<int>{303, smallest, 303, smallest}));
    }
}

void MainWindowTest::presets()
{
    auto *ed = open(QStringLiteral("/tmp/a.htm"));
    // A maximized page has to be restored first, or the preset's size could not take effect.
    ed->showMaximized();
    // The preset sizes apply to the inner widget. The frame around it makes the page larger, and
    // the centring uses that outer size.
    QWidget *client = ed->widget();
    // The page is centred in the space above the status line. For a central height of 700, a
    // status line of 18 and a page 581 high, the top is 101 / 2 = 50.5, rounded to 51. Halves are
    // rounded away from zero, also for a page too large to fit: -50.5 gives -51.
    auto expectCentred = [&] {
        const int H = main->centralWidget()->height(), W = main->centralWidget()->width();
        const int S = main->status->height();
        QCOMPARE(ed->y(), int(std::lround((H - S - ed->height()) / 2.0)));
        QCOMPARE(ed->x(), int(std::lround((W - ed->width()) / 2.0)));
    };

    main->_800->trigger();
    QVERIFY(main->_800->isChecked());
    QVERIFY(!main->_640->isChecked());
    QVERIFY(!ed->isMaximized());
    QCOMPARE(client->size(), QSize(798, 548));
    expectCentred();

    // Again: the tick is cleared and the window stays as it is.
    const QRect placed = ed->geometry();
    // Moved off its place, so that a preset applied again by mistake would be noticed by the page
    // jumping back to the centre.
    ed->move(10, 10);
    main->_800->trigger();
    QVERIFY(!main->_800->isChecked() && !main->_640->isChecked());
    // The expected rectangle is the old one shifted to (10, 10): the position chosen by hand and
    // the size of the preset both stay.
    QCOMPARE(ed->geometry(), placed.translated(10 - placed.x(), 10 - placed.y()));

    main->_640->trigger();
    QVERIFY(main->_640->isChecked() && !main->_800->isChecked());
    QCOMPARE(client->size(), QSize(638, 412));
    expectCentred();

    main->_800->trigger(); // switches presets: at most one is ticked
    QVERIFY(main->_800->isChecked() && !main->_640->isChecked());
    QCOMPARE(client->size(), QSize(798, 548));
    // Leaves the smaller preset ticked for the part below.
    main->_640->trigger();

    // A page opened while "640x480" is ticked: called with the main window as sender.
    auto *ed2 = open(QStringLiteral("/tmp/b.htm"));
    // Any size other than the preset's will do, so that the change can be seen.
    ed2->resize(300, 200);
    // Called this way the preset is applied but its tick is not toggled; a trigger of the item
    // itself would have cleared it.
    main->resolution(main);
    QVERIFY(main->_640->isChecked());
    QCOMPARE(ed2->widget()->size(), QSize(638, 412));
}

void MainWindowTest::presetWithoutEditor()
{
    // The ticks work as a setting of their own and change even though there is no page to resize.
    main->_800->trigger();
    QVERIFY(main->_800->isChecked());
    main->_640->trigger();
    QVERIFY(main->_640->isChecked() && !main->_800->isChecked());
    // With no page there is nothing to resize, and the tick must survive the call.
    main->resolution(main);
    QVERIFY(main->_640->isChecked());
}

void MainWindowTest::modeSwitch()
{
    // The two modes trade places: standard mode shows the tag and character buttons and hides the
    // Publication menu, and the other mode does the reverse.
    main->setStandard();
    QCOMPARE(styleMode, QStringLiteral("standard"));
    QVERIFY(button("muestraTags")->isVisible() && button("Schar")->isVisible());
    QVERIFY(main->StyleTags1->isVisible() && main->Characterset1->isVisible());
    QVERIFY(!main->Publication1->menuAction()->isVisible());
    main->setQuarvel();
    QCOMPARE(styleMode, QStringLiteral("quarvel"));
    QVERIFY(!button("muestraTags")->isVisible() && !button("Schar")->isVisible());
    QVERIFY(!main->StyleTags1->isVisible());
    QVERIFY(main->Characterset1->isVisible()); // nothing hides it
    QVERIFY(main->Publication1->menuAction()->isVisible());
}

void MainWindowTest::toolBarEditCommands()
{
    auto *ed = open(QStringLiteral("/tmp/a.htm"), QStringLiteral("hello world"));
    // textCursor() returns a copy, so the selection of characters 0 to 5, "hello", takes effect
    // only with setTextCursor().
    QTextCursor cur = ed->Memo1->textCursor();
    cur.setPosition(0);
    cur.setPosition(5, QTextCursor::KeepAnchor);
    ed->Memo1->setTextCursor(cur);
    // Enables Copy and Cut for the new selection. A mouse click on a disabled button would do
    // nothing.
    main->actualizaMenuesyBotones();
    QTest::mouseClick(button("CopyBtn"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));
    QTest::mouseClick(button("CutBtn"), Qt::LeftButton);
    QCOMPARE(ed->Memo1->toPlainText(), QStringLiteral(" world"));
    // The buttons are not refreshed by the commands themselves.
    QVERIFY(button("CopyBtn")->isEnabled());
    // The clipboard holds "hello" by now, so this refresh is what enables Paste.
    main->actualizaMenuesyBotones();
    cur = ed->Memo1->textCursor();
    cur.movePosition(QTextCursor::End);
    ed->Memo1->setTextCursor(cur);
    QTest::mouseClick(button("PasteBtn"), Qt::LeftButton);
    // The text is inserted at the end, where the cursor was moved, and not at the place it was cut
    // from.
    QCOMPARE(ed->Memo1->toPlainText(), QStringLiteral(" worldhello"));
}

void MainWindowTest::commandsWithoutEditorDoNothing()
{
    // Known text on the clipboard reveals a Copy or Cut that overwrites it with nothing.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    // The handlers are called directly because their buttons are disabled without a page. Each
    // must cope by itself with there being no active editor.
    main->SaveBtnClick();
    main->CopyBtnClick();
    main->PasteBtnClick();
    main->CutBtnClick();
    main->insertEd(button("linkHTML"));
    main->Cycle1Click();
    main->actualizaMenuesyBotones2();
    main->Cascada1Click();
    main->Mosaico1Click();
    main->Tilevertical1Click();
    main->Ordenarconos1Click();
    QVERIFY(main->Viewer->isVisible());
    QVERIFY(!button("display")->isEnabled());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
    // The commands must also stay silent: no message and no file dialog.
    QVERIFY(script->shown().isEmpty());
}

void MainWindowTest::hintsReachTheStatusPanel()
{
    // A tool button under the mouse.
    QToolButton *b = button("nuevoARt");
    // The hint arrives through events that follow the mouse move, so the status text is polled.
    QTest::mouseMove(b);
    QTRY_COMPARE(main->status->text(), QStringLiteral("New"));
    QTest::mouseMove(button("OpenBtn"));
    QTRY_COMPARE(main->status->text(), QStringLiteral("Open"));
    // The viewer has no hint of its own, and moving onto it must clear the text of the last
    // button.
    QTest::mouseMove(main->Viewer);
    QTRY_COMPARE(main->status->text(), QString());
    // A highlighted menu item.
    main->menuBar()->setActiveAction(main->View1->menuAction());
    // An item can be highlighted only once its menu is open.
    QTRY_VERIFY(main->View1->isVisible());
    main->View1->setActiveAction(main->StyleTags1);
    QTRY_COMPARE(main->status->text(), QStringLiteral("Open the tags palette"));
    main->View1->close();
    // And in an editing window's menu merged into the frame's bar.
    auto *ed = open(QStringLiteral("/tmp/a.htm"));
    // An item made for this test, so that its hint cannot be mixed up with one of the frame's own.
    QAction *save = ed->Archivo1->addAction(QStringLiteral("Save"));
    save->setStatusTip(QStringLiteral("Save the current document"));
    main->menuBar()->setActiveAction(ed->Archivo1->menuAction());
    QTRY_VERIFY(ed->Archivo1->isVisible());
    ed->Archivo1->setActiveAction(save);
    QTRY_COMPARE(main->status->text(), QStringLiteral("Save the current document"));
    // The open popup is closed before cleanup() deletes the page it belongs to.
    ed->Archivo1->close();
}

void MainWindowTest::helpCommands()
{
    QStringList opened;
    // Stands in for the program that shows help files and records each path it is given. It refers
    // to the local list, so it must be removed before the test returns.
    HelpEngine::setOpener([&](const QString &p) {
        opened << p;
        return true;
    });
    main->Indice1->trigger();
    // The handler is called directly, since its menu item is disabled while the help file is
    // absent.
    main->HTMLHelp1Click();
    HelpEngine::setOpener(nullptr);
    // Neither file is in the test's folders: the help engine names each one.
    QVERIFY(opened.isEmpty());
    // One message for each command, in the order of the calls.
    QCOMPARE(script->messages().size(), 2);
    QVERIFY(script->messages().at(0).contains(QStringLiteral("HELP.HLP")));
    QVERIFY(script->messages().at(1).contains(QStringLiteral("HTML1.HLP")));
}

void MainWindowTest::aboutBox()
{
    // Shows that the checks inside the callback ran at all; without it a box that did not open
    // could go unnoticed.
    bool checked = false;
    // Registered before the trigger, because the box is modal and control comes back only after it
    // has closed.
    script->answerDialog([&](QDialog &d) {
        checked = true;
        // QVERIFY leaves its function with a plain return, which does not fit a callback that
        // returns a value. The inner function returns nothing, so the checks can be used in it.
        [&] {
            QVERIFY(qobject_cast<Tpresenta *>(&d));
            QCOMPARE(presenta, &d);
            QCOMPARE(d.objectName(), QStringLiteral("presenta"));
            QCOMPARE(d.parentWidget(), main);
            QCOMPARE(d.size(), QSize(321, 182));
            QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::black));
            const QRect screen = d.screen()->geometry();
            // One pixel of tolerance allows for the rounding of odd and even sizes.
            QVERIFY(qAbs(d.geometry().center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(d.geometry().center().y() - screen.center().y()) <= 1);
            QLabel *title = nullptr;
            for (QLabel *l : d.findChildren<QLabel *>())
                if (l->text() == QStringLiteral("Velorin HTML Editor 1.4"))
                    title = l;
            QVERIFY(title);
            QCOMPARE(title->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(title->font().pixelSize(), 19);
            QVERIFY(title->font().bold());
            QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::yellow));
            // The title starts in the upper third, above 60 of 182, and the button below ends in
            // the lower third, past 121.
            QVERIFY(title->geometry().top() < d.height() / 3);
            auto *close = d.findChild<QPushButton *>();
            QVERIFY(close);
            QCOMPARE(close->text(), QStringLiteral("Close"));
            QVERIFY(close->isDefault());
            QVERIFY(close->geometry().bottom() > d.height() * 2 / 3);
            // Return is sent to the box and not to the button, so it works only if the button
            // really is the default.
            QTest::keyClick(&d, Qt::Key_Return); // the default button
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }();
        return d.result() == QDialog::Accepted;
    });
    main->Acercade1->trigger();
    QVERIFY(checked);
    QVERIFY(script->allUsed());
    QVERIFY(main->findChildren<Tpresenta *>().isEmpty()); // freed afterwards
    // The global must not keep pointing at the freed box.
    QCOMPARE(presenta, nullptr);
}

void MainWindowTest::exitClosesEveryWindow()
{
    QStringList asked;
    auto *a = open<AskedEditor>(QStringLiteral("/tmp/a.htm"));
    auto *b = open<AskedEditor>(QStringLiteral("/tmp/b.htm"));
    a->log = &asked;
    b->log = &asked;
    // They turn null once the windows are destroyed, so the test can see that exit deletes the
    // pages and does not just hide them.
    QPointer<Tedicion> pa = a, pb = b;
    main->salir->trigger();
    // Sends the pending deletions, which would otherwise wait for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!main->isVisible());
    QVERIFY(!pa && !pb);
    // Asked once each, in window order; then closed without further questions.
    QCOMPARE(asked, (QStringList{"/tmp/a.htm", "/tmp/b.htm"}));
    // AskedEditor answers in place of the message box, so no dialog may have reached the script.
    QVERIFY(script->shown().isEmpty());
}

// Exit differs from Close all in two ways: it asks from the first window to the last, and one
// refusal ends it, where Close all goes on to the other windows.
void MainWindowTest::exitAnsweredCancel()
{
    QStringList asked;
    auto *a = open<AskedEditor>(QStringLiteral("/tmp/a.htm"));
    auto *b = open<AskedEditor>(QStringLiteral("/tmp/b.htm"), QStringLiteral("modified"));
    auto *c = open<AskedEditor>(QStringLiteral("/tmp/c.htm"));
    for (AskedEditor *e : {a, b, c})
        e->log = &asked;
    b->refuse = true;
    main->salir->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first refusal stops the exit: nobody after it is asked and every window stays.
    QCOMPARE(asked, (QStringList{"/tmp/a.htm", "/tmp/b.htm"}));
    QVERIFY(main->isVisible());
    QCOMPARE(main->editors(), (QList<Tedicion *>{a, b, c}));
    // The windows that agreed to close must not have been hidden before the refusal came.
    for (Tedicion *e : main->editors())
        QVERIFY(e->isVisible());
}

// Uses ordinary editors, so the real question runs and the script answers it, unlike the tests
// with AskedEditor.
void MainWindowTest::closeAllAndExitWithAModifiedPageAnsweredCancel()
{
    open(QStringLiteral("/tmp/a.htm"));
    auto *b = open(QStringLiteral("/tmp/b.htm"), QStringLiteral("changed"));
    open(QStringLiteral("/tmp/c.htm"));
    // Only this page is marked as changed, so it is the only one that may ask.
    b->modified = true;
    QPointer<Tedicion> pb = b;
    script->answer(Modal::Answer::Cancel);
    main->Closeall1->trigger();
    QCOMPARE(script->messages().size(), 1);
    QVERIFY(script->messages().first().contains(QStringLiteral("b.htm")));
    QCOMPARE(main->editors(), QList<Tedicion *>{b});
    QVERIFY(main->Window1->menuAction()->isVisible());

    // A second, unchanged page: exit must keep it as well when the question about b is cancelled.
    open(QStringLiteral("/tmp/d.htm"));
    script->answer(Modal::Answer::Cancel);
    main->salir->trigger();
    // The script keeps the first message too, so two in all means that exit asked exactly once.
    QCOMPARE(script->messages().size(), 2);
    QVERIFY(main->isVisible());
    QCOMPARE(main->editors().size(), 2);
    // Cancel must not discard the changes or the mark that there are any.
    QVERIFY(pb && pb->modified);
    QVERIFY(script->allUsed());
}

void MainWindowTest::shortcutsAreNotAmbiguous()
{
    // Counts each run of the frame's New item, first without a page and then with one.
    QSignalSpy frameNew(main->New, &QAction::triggered);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(frameNew.count(), 1);
    // An editing window's File menu brings the same shortcut; only its item runs.
    auto *ed = open(QStringLiteral("/tmp/a.htm"));
    // From here on two New items share Ctrl+N. If both were active in one window, Qt would treat
    // the key as ambiguous and trigger neither.
    QAction *edNew = ed->Nuevo1;
    QVERIFY(edNew);
    QCOMPARE(edNew->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    // Counted here, not run: the item would open a new page.
    edNew->disconnect();
    // Attached after the disconnect() above, which would have cut this connection as well.
    QSignalSpy editorNew(edNew, &QAction::triggered);
    QTest::keyClick(main, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(editorNew.count(), 1);
    // Still the single run from before the page was opened, so the frame's item stayed out of it.
    QCOMPARE(frameNew.count(), 1);
}

// The test class is declared in this source file, so the code that moc generates for it has to be
// included here too.
VELORIN_QTEST_MAIN(MainWindowTest)
#include "mainwindow_qtest.moc"
