// The publication window driven through the modal seam: its start state, the list commands,
// the close and exit questions, saving and opening publication files, and the Publication
// menu's enabling.
#include "QtTestMain.h"
#include "FullDisk.h"
#include "TestFiles.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Compila.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cerrno>

namespace {

QByteArray readAll(const QString &path) { return TestFiles::readBytes(path); }

void writeFile(const QString &path, const QByteArray &bytes)
{
    // A failed QVERIFY returns from the function it stands in, so a failed write is recorded
    // against the running test but leaves only this helper. The calling test carries on without
    // the file.
    QVERIFY(TestFiles::writeBytes(path, bytes));
}

// deleteLater posts a DeferredDelete event that normally waits for an event loop. The tests drive
// the windows without returning to one, so they call this before checking that a closed window is
// really gone. The null receiver means the events of all objects in this thread are delivered.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

// Qt Test runs init before each private slot and cleanup after it, so a test starts with its own
// frame, dialog script and temporary folder. The windows share state through globals (compilar,
// publicationOpen, publicationModified, publicationDir, confirmOverwrite), which the tests read
// and sometimes set by hand. Answers to dialogs must be queued on script before the action that
// raises them, because the action runs to its end inside trigger, click or close.
class CompilaTest : public QObject {
    Q_OBJECT

private:
    TMain *main = nullptr;
    ModalScript *script = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;   // page opening moves the working directory; it is put back

    // Goes through the menu action, as a user would, and returns whatever the global compilar then
    // points to. If a window with changes is already open, its question comes first and a Cancel
    // leaves the old window in place, so such tests trigger NewPub1 themselves.
    Tcompilar *newWindow()
    {
        main->NewPub1->trigger();
        return compilar;
    }
    QString tmp(const QString &name) const { return dir->filePath(name); }
    // Replaces the whole list and its selection in one step, bypassing the chooser. Selected rows
    // count from zero: entries 1 to 5 with {1, 3} select "2" and "4".
    void fill(Tcompilar *w, const QStringList &entries, const QList<int> &selected = {})
    {
        w->setArticleList(ArticleList(entries, selected));
    }
    void select(Tcompilar *w, const QList<int> &rows)
    {
        w->selectArticles(rows);
    }

private slots:
    void init()
    {
        // The globals outlive any one window, so they are put back to their starting values before
        // the frame that reads them is built. Otherwise one test's state would reach the next.
        initMainGlobals();
        initPublicationGlobals();
        startDir = QDir::currentPath();
        main = new TMain;
        script = new ModalScript;
        dir = new QTemporaryDir;
    }

    void cleanup()
    {
        // Editing windows go first: the frame's window-activation handler must not run while
        // the frame is being destroyed.
        for (Tedicion *ed : main->editors())
            delete ed;
        // The publication window is a child of the frame, so deleting the frame takes it along.
        // The checks at the end of cleanup then prove that its destruction also cleared compilar
        // and publicationOpen.
        delete main;
        main = nullptr;
        flushDeletes();
        // Read after the frame and the pending deletions are gone, so that a dialog raised during
        // the teardown is still counted.
        QCOMPARE(script->unexpected(), 0);
        delete script;
        // The working directory is moved back before the temporary folder is deleted, since some
        // platforms refuse to remove a folder that is a process's current one.
        QDir::setCurrent(startDir);
        delete dir;
        QVERIFY(!compilar);
        QVERIFY(!publicationOpen);
    }

    void newWindowState()
    {
        QVERIFY(!main->SavePub1->isEnabled());
        QVERIFY(!main->SaveasPub1->isEnabled());
        Tcompilar *w = newWindow();
        QVERIFY(w);
        QVERIFY(publicationOpen);
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), main);
        QVERIFY(w->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(w->size(), QSize(300, 362));
        QCOMPARE(w->Notebook1->currentWidget()->objectName(), QStringLiteral("Articles"));
        QCOMPARE(w->TabSet1->count(), 2);
        QCOMPARE(w->TabSet1->tabText(0), QStringLiteral("Articles"));
        QCOMPARE(w->TabSet1->tabText(1), QStringLiteral("Options"));
        QCOMPARE(w->DsTList->model()->rowCount(), 0);
        QCOMPARE(w->DsTList->selectionMode(), QAbstractItemView::ExtendedSelection);
        // options() collects the values back from the controls. Equality with a default PubOptions
        // shows that the controls start from the same defaults as the data type.
        QCOMPARE(w->options(), PubOptions{});
        QCOMPARE(w->cache->text(), QStringLiteral("5"));
        QVERIFY(!publicationModified);
        QVERIFY(publicationDir.isEmpty());
        // Save needs a change to write, while Save as only needs an open window. The two compile
        // commands need at least one page in the list, so they stay off here.
        QVERIFY(!main->SavePub1->isEnabled());
        QVERIFY(main->SaveasPub1->isEnabled());
        QVERIFY(!main->CopFil1->isEnabled());
        QVERIFY(!main->CopFil2->isEnabled());
        QVERIFY(!w->pasteBt->isEnabled());
        QVERIFY(w->salida->isHidden());
        QVERIFY(w->working->isHidden());
        QCOMPARE(w->working->text(), QStringLiteral("Working..."));
        // Controls carry their designer names and a name a screen reader can say.
        for (const char *name : {"insertar", "UpBut", "DownBut", "eraseBt", "CutBt", "pasteBt",
                                 "indexBt", "editar", "DsTList", "nombre", "interval", "cache",
                                 "group", "icon", "exe", "path", "_open", "_goto", "_find",
                                 "_font", "_print", "_hscroll", "_vga"}) {
            // The lookup goes by object name, so renaming a control breaks this loop even though
            // the member still compiles. Passing name as the QVERIFY2 message tells which control
            // failed.
            auto *c = w->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(c, name);
            QVERIFY2(!c->accessibleName().isEmpty(), name);
        }
        // Tabs switch the notebook's pages.
        w->TabSet1->setCurrentIndex(1);
        QCOMPARE(w->Notebook1->currentWidget()->objectName(), QStringLiteral("Options"));
    }

    void hintsReachTheStatusPanel()
    {
        Tcompilar *w = newWindow();
        // Sending the event by hand replaces moving the pointer over the button. The hint has to
        // travel from a button in the separate tool window to the label in the frame.
        QStatusTipEvent tip(w->editar->statusTip());
        QApplication::sendEvent(w->editar, &tip);
        QCOMPARE(main->status->text(), QStringLiteral("Edit article"));
    }

    void addKeepsCaseAndFollowsSelection()
    {
        Tcompilar *w = newWindow();
        // The three paths come from two folders and differ in the case of their extensions. Only
        // the last part of each path enters the list, with its case untouched.
        script->answerFiles({tmp("One.HTM"), tmp("two.htm"), "/elsewhere/Three.Htm"});
        w->insertar->click();
        QCOMPARE(w->articles(), (QStringList{"One.HTM", "two.htm", "Three.Htm"}));
        QVERIFY(publicationModified);
        QVERIFY(main->SavePub1->isEnabled());
        QVERIFY(w->Save1->isEnabled());
        QVERIFY(main->CopFil1->isEnabled());
        QVERIFY(main->CopFil2->isEnabled());
        const Modal::FileRequest r = script->shown().last().request;
        QCOMPARE(r.caption, QStringLiteral("Add pages"));
        QCOMPARE(r.filter, QStringLiteral("HTML files (*.htm)|*.htm"));
        QVERIFY(r.multiple);
        // The chooser finds pages whatever the case of their extension.
        QVERIFY(Modal::qtFilters(r.filter).constFirst().contains(QStringLiteral("[hH][tT][mM]")));

        // With rows 1 and 3 selected, new pages go in after the first selected row, not after the
        // last: "2" is followed by a, b and c, and "3" and "4" shift down.
        fill(w, {"1", "2", "3", "4", "5"}, {1, 3});
        script->answerFiles({"/p/a.htm", "/p/b.htm", "/p/c.htm"});
        w->Addfilestolist1->trigger();
        QCOMPARE(w->articles(), (QStringList{"1", "2", "a.htm", "b.htm", "c.htm", "3", "4", "5"}));

        // A cancelled chooser changes nothing.
        publicationModified = false;
        script->cancelFile();
        w->insertar->click();
        // Five entries plus the three added above make eight, so the count shows that the
        // cancelled chooser added nothing. The flag was cleared by hand just before, since the
        // earlier additions had set it.
        QCOMPARE(w->articles().size(), 8);
        QVERIFY(!publicationModified);
    }

    void moves()
    {
        Tcompilar *w = newWindow();
        // Rows 2 and 5 hold "3" and "6". Moving up carries only the lower one: "6" goes from row 5
        // to row 4, while "3" stays at row 2 although there is room above it. The selection
        // follows the entries and becomes {2, 4}.
        fill(w, {"1", "2", "3", "4", "5", "6"}, {2, 5});
        w->UpBut->click();
        QCOMPARE(w->articles(), (QStringList{"1", "2", "3", "4", "6", "5"}));
        QCOMPARE(w->selectedArticles(), (QList<int>{2, 4}));
        QVERIFY(publicationModified);

        publicationModified = false;
        // The top row has nowhere to go, so the list stays as it is. A move that changes nothing
        // must not mark the publication as modified.
        select(w, {0});
        w->MovefilesUp1->trigger();
        QCOMPARE(w->articles(), (QStringList{"1", "2", "3", "4", "6", "5"}));
        QVERIFY(!publicationModified);

        // Rows 1 and 5 now hold "2" and "5". "2" moves down to row 2 and changes places with "3",
        // while "5" is already last and stays, which leaves {2, 5} selected.
        select(w, {1, 5});
        w->DownBut->click();
        QCOMPARE(w->articles(), (QStringList{"1", "3", "2", "4", "6", "5"}));
        QCOMPARE(w->selectedArticles(), (QList<int>{2, 5}));
    }

    void cutPasteUnlist()
    {
        Tcompilar *w = newWindow();
        fill(w, {"1", "2", "3", "4", "5"}, {1, 3});
        w->CutBt->click();
        QCOMPARE(w->articles(), (QStringList{"1", "3", "5"}));
        // The cut entries wait in list order, which is also the order in which they are pasted.
        // Their presence is what enables the Paste button.
        QCOMPARE(w->cutList, (QStringList{"2", "4"}));
        QVERIFY(w->pasteBt->isEnabled());

        // Paste with nothing selected changes nothing and marks nothing.
        publicationModified = false;
        w->DsTList->clearSelection();
        w->pasteBt->click();
        QCOMPARE(w->articles().size(), 3);
        QVERIFY(!publicationModified);

        select(w, {0});
        w->pasteBt->click();
        QCOMPARE(w->articles(), (QStringList{"1", "2", "4", "3", "5"}));
        QVERIFY(publicationModified);
        // Pasting leaves cutList filled, so a second paste inserts "2" and "4" again. Duplicate
        // entries are accepted in the list.
        w->Paste1->trigger();
        QCOMPARE(w->articles(), (QStringList{"1", "2", "4", "2", "4", "3", "5"}));

        // In the seven entries, rows 1, 2 and 6 hold the first "2", the first "4" and "5".
        // Unlisting works by row and not by name, so the second "2" and "4" remain.
        select(w, {1, 2, 6});
        w->eraseBt->click();
        QCOMPARE(w->articles(), (QStringList{"1", "2", "4", "3"}));

        // A cut of nothing empties the waiting entries and disables Paste.
        w->DsTList->clearSelection();
        w->Cut1->trigger();
        QVERIFY(w->cutList.isEmpty());
        QVERIFY(!w->pasteBt->isEnabled());
    }

    void editOpensBottomFirstAndCascades()
    {
        main->resize(900, 700);
        main->show();
        Tcompilar *w = newWindow();
        // A new window has no folder, so the test supplies the one where the pages lie. The value
        // carries its closing slash, the form that saving and opening also leave in
        // publicationDir.
        publicationDir = dir->path() + QLatin1Char('/');
        for (const char *name : {"a.htm", "b.htm", "C.HTM", "d.htm", "e.htm"})
            writeFile(tmp(name), QByteArray("<html>") + name + "</html>\r\n");
        // Of the selected rows, 5 names a page that does not exist. Working from the bottom up,
        // the command meets that one first, reports it in capitals and still goes on to rows 4, 2
        // and 0.
        fill(w, {"a.htm", "b.htm", "C.HTM", "d.htm", "e.htm", "gone.htm"}, {0, 2, 4, 5});
        w->editar->click();
        // The missing page is reported by the page opening; the others open, bottom first.
        QCOMPARE(script->messages(), QStringList{"GONE.HTM not exists"});
        // CreationOrder is needed because the default expectation of these checks is the order of
        // opening: e.htm, C.HTM, a.htm. Stacking order would change with activation.
        const QList<QMdiSubWindow *> subs = main->mdiArea->subWindowList(QMdiArea::CreationOrder);
        QStringList titles;
        for (QMdiSubWindow *s : subs)
            titles << s->windowTitle();
        QCOMPARE(titles, (QStringList{tmp("e.htm"), tmp("C.HTM"), tmp("a.htm")}));
        // Cascaded: each window below and right of the one before it.
        for (int i = 1; i < subs.size(); ++i) {
            QVERIFY(subs.at(i)->x() > subs.at(i - 1)->x());
            QVERIFY(subs.at(i)->y() > subs.at(i - 1)->y());
        }
    }

    void editOfANewPublicationOpensThePagesAdded()
    {
        // A publication without a file has no folder yet: its pages are the ones added, never
        // a page of the same name in the working directory.
        QTemporaryDir elsewhere;
        // The working directory holds a different page with the same name. If the bare name in the
        // list were resolved against it, the wrong page would open without any message, so the
        // test checks both the full path and the text.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        writeFile(elsewhere.filePath("a.htm"), "<html>decoy</html>\r\n");
        writeFile(tmp("a.htm"), "<html>added</html>\r\n");
        Tcompilar *w = newWindow();
        QVERIFY(publicationDir.isEmpty());
        script->answerFiles({tmp("a.htm")});
        w->insertar->click();
        select(w, {0});
        w->editar->click();
        QCOMPARE(script->messages(), QStringList{});
        const QList<Tedicion *> eds = main->editors();
        QCOMPARE(eds.size(), 1);
        QCOMPARE(eds.constFirst()->nombre->text(), tmp("a.htm"));
        QVERIFY(eds.constFirst()->Memo1->toPlainText().startsWith(QStringLiteral("<html>added</html>")));
    }

    void closeAnsweredNoThenCancel()
    {
        // QPointer turns null when the window is destroyed, which lets the test tell a closed
        // window from a deleted one without touching freed memory.
        QPointer<Tcompilar> w = newWindow();
        fill(w, {"a.htm"});
        w->nombre->setText("Book");
        QVERIFY(publicationModified);
        QVERIFY(main->SavePub1->isEnabled());

        script->answer(Modal::Answer::Cancel);
        // close() returns false when the window refuses the close event, so the return value shows
        // whether the answer kept the window open.
        QVERIFY(!w->close());
        QCOMPARE(script->messages().last(), QStringLiteral("Save the changes to pub?"));
        QCOMPARE(script->shown().last().buttons, Modal::Buttons::YesNoCancel);
        QVERIFY(w->isVisible());
        QVERIFY(publicationOpen);

        // Yes on a never-saved publication goes to Save as; cancelling that keeps it open.
        script->answer(Modal::Answer::Yes).cancelFile();
        // The queued answers are used in turn: Yes to the question, then a cancelled file chooser.
        // A save that did not happen counts as a refused close, so the changes are not lost.
        QVERIFY(!w->close());
        QVERIFY(publicationOpen);
        QVERIFY(publicationModified);

        script->answer(Modal::Answer::No);
        QVERIFY(w->close());
        // Closing only schedules the deletion. The pointer checks below hold once that pending
        // deletion has been delivered.
        flushDeletes();
        QVERIFY(!w);
        QVERIFY(!compilar);
        QVERIFY(!publicationOpen);
        for (QAction *a : {main->SavePub1, main->SaveasPub1, main->CopFil1, main->CopFil2})
            QVERIFY(!a->isEnabled());

        // A later window holds no changes and has no folder.
        Tcompilar *again = newWindow();
        QVERIFY(!publicationModified);
        QVERIFY(publicationDir.isEmpty());
        QCOMPARE(again->articles(), QStringList{});
    }

    void newAsksAboutTheOpenWindow()
    {
        QPointer<Tcompilar> first = newWindow();
        // Ticking an option marks the publication as modified, which is what makes the next New
        // ask. The tick also serves to recognise the old window, since its successor must start
        // with the box clear.
        first->_vga->setChecked(true);
        script->answer(Modal::Answer::Cancel);
        main->NewPub1->trigger();
        QCOMPARE(compilar, first.data());   // the question was cancelled: no new window
        script->answer(Modal::Answer::No);
        main->NewPub1->trigger();
        QVERIFY(compilar && compilar != first.data());
        QVERIFY(!compilar->_vga->isChecked());
        flushDeletes();
        QVERIFY(!first);
        // The old window is destroyed after the new one is already open. Its destruction must not
        // reset the shared state that now belongs to the new window.
        QVERIFY(publicationOpen);
    }

    void exitAsksAboutAChangedPublication()
    {
        Tcompilar *w = newWindow();
        w->interval->setText("3");
        main->show();
        script->answer(Modal::Answer::Cancel);
        QVERIFY(!main->close());
        QCOMPARE(script->messages(), QStringList{"Save the changes to pub?"});
        QVERIFY(publicationOpen);

        // Yes saves (through Save as, the publication being new) and lets the program end.
        script->answer(Modal::Answer::Yes).answerFile(tmp("atexit.pub"));
        QVERIFY(main->close());
        // The expected bytes come from writePub applied to the window's own contents. This checks
        // that the right data reached the right file, not the details of the format.
        QCOMPARE(readAll(tmp("atexit.pub")), writePub(w->publication()));
    }

    void saveAsWritesTheFileAndAsksBeforeReplacing()
    {
        Tcompilar *w = newWindow();
        fill(w, {"a.htm", "b.htm"});
        w->nombre->setText("Book");
        script->answerFile(tmp("MyBook"));      // typed without an extension
        main->SaveasPub1->trigger();
        const QString file = tmp("MyBook.pub");
        QCOMPARE(script->shown().last().request.caption, QStringLiteral("Save Publication"));
        QCOMPARE(script->shown().last().request.filter, QStringLiteral("Publications (*.pub)|*.pub"));
        QCOMPARE(readAll(file), writePub(w->publication()));
        QCOMPARE(w->windowTitle(), QStringLiteral("MyBook.pub"));   // the case is kept
        QCOMPARE(publicationDir, dir->path() + QLatin1Char('/'));
        QCOMPARE(w->saveFileName, file);
        QVERIFY(!publicationModified);
        QVERIFY(!main->SavePub1->isEnabled());
        QVERIFY(!w->Save1->isEnabled());
        // Save as leaves confirmOverwrite set and a plain save leaves it clear. The flag decides
        // whether an existing file is asked about before it is replaced.
        QVERIFY(confirmOverwrite);

        // Save as onto the existing file, answered Cancel: nothing changes.
        const QByteArray before = readAll(file);
        w->nombre->setText("Changed");
        // The script needs both answers in this order: the chooser's path first, then Cancel to
        // the question about the existing file.
        script->answerFile(file).answer(Modal::Answer::Cancel, QStringLiteral("File exists. Overwrite?"));
        QVERIFY(!w->saveAsPub());
        QCOMPARE(script->messages().last(), QStringLiteral("File exists. Overwrite?"));
        QCOMPARE(readAll(file), before);
        QCOMPARE(w->windowTitle(), QStringLiteral("MyBook.pub"));
        QVERIFY(publicationModified);

        // Another extension is replaced by ".pub"; Yes replaces an existing file.
        writeFile(tmp("other.pub"), "old");
        script->answerFile(tmp("other.txt")).answer(Modal::Answer::Yes, QStringLiteral("File exists. Overwrite?"));
        // other.txt does not exist, yet the question appears, because the extension is changed to
        // .pub before the check for an existing file.
        QVERIFY(w->saveAsPub());
        QCOMPARE(readAll(tmp("other.pub")), writePub(w->publication()));
        QVERIFY(!QFile::exists(tmp("other.txt")));

        // A plain save replaces without asking.
        const int shownBefore = script->shown().size();
        w->exe->setText("viewer");
        main->SavePub1->trigger();
        QCOMPARE(script->shown().size(), shownBefore);
        QVERIFY(!confirmOverwrite);
        QVERIFY(readAll(tmp("other.pub")).contains("[EXE]\r\nviewer\r\n"));
    }

    void failedSaveSaysSoAndStaysModified()
    {
        Tcompilar *w = newWindow();
        writeFile(tmp("plainfile"), "x");
        w->nombre->setText("Book");
        // plainfile is an ordinary file, so nothing can be created beneath it. This makes the
        // write fail whatever rights the user running the test has.
        script->answerFile(tmp("plainfile/book.pub"));
        QVERIFY(!w->saveAsPub());
        QCOMPARE(script->messages().size(), 1);
        QVERIFY(script->messages().constFirst().contains(tmp("plainfile/book.pub")));
        QCOMPARE(script->shown().last().kind, Modal::Kind::Error);
        QVERIFY(publicationModified);
        // "none" in saveFileName marks a publication that is not bound to a file. A failed first
        // save must leave it so, or a later plain save would aim at a path that was never written.
        QCOMPARE(w->saveFileName, QStringLiteral("none"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled"));

        // Also after Yes to the overwrite question: a directory stands where the file would go.
        QVERIFY(QDir(dir->path()).mkdir("taken.pub"));
        writeFile(tmp("taken.pub/inner"), "keep");
        // Setting the name and the flag by hand goes straight to the write without the question.
        // The target is a folder with a file in it, so it cannot be replaced, and its content
        // shows whether the attempt harmed it.
        w->saveFileName = tmp("taken.pub");
        confirmOverwrite = false;
        QVERIFY(!w->savePub());
        QCOMPARE(script->messages().size(), 2);
        QCOMPARE(readAll(tmp("taken.pub/inner")), QByteArray("keep"));
        QVERIFY(publicationModified);
    }

    // A publication saved over itself on a disk that fills: the old file stays whole, the
    // user reads which file and why, the publication stays modified and the close question
    // keeps the window open.
    void fullDiskSaveKeepsThePublication()
    {
        const QString file = tmp("book.pub");
        const QByteArray old = "[NAME]\r\nBook\r\n[PAGES]\r\na.htm\r\n";
        writeFile(file, old);
        script->answerFile(file);
        main->Openpub1->trigger();
        Tcompilar *w = compilar;
        QVERIFY(w);
        w->_print->setChecked(true);
        const QString failed = QStringLiteral("The file ") + file + QStringLiteral(" could not be written: ")
            + TestFiles::FullDisk::reason();
        {
            // The full disk lasts as long as this object's scope. After the closing brace writing
            // works again, which the last save of this test depends on.
            TestFiles::FullDisk full;
            QVERIFY(full.made());
            main->SavePub1->trigger();
            QCOMPARE(script->messages(), QStringList{failed});
            QCOMPARE(readAll(file), old);
            QVERIFY(publicationModified);
            QVERIFY(main->SavePub1->isEnabled());
            script->answer(Modal::Answer::Yes, QStringLiteral("Save the changes to pub?"));
            // Yes starts a save that fails again, so the close is refused. Together with the first
            // failure that makes three messages: the error, the question, the error.
            QVERIFY(!w->close());
        }
        QCOMPARE(script->messages().size(), 3);
        QCOMPARE(script->messages().last(), failed);
        QCOMPARE(readAll(file), old);
        QVERIFY(compilar == w);
        // The same window saves successfully once there is room, which shows that the failures
        // cost neither its contents nor its link to the file.
        main->SavePub1->trigger();
        QCOMPARE(readAll(file), writePub(w->publication()));
        QVERIFY(!publicationModified);
    }

    void openReadsTheFile()
    {
        const QString file = tmp("Pubs.PUB");
        // The text has bare line feeds, a page with a full path and no cache section. The page is
        // cut to "Intro.HTM" and the cache edit keeps its default of 5.
        writeFile(file, "[NAME]\nMy Book\n[INTERVAL]\n120\n[FIND]\noff\n[GOTO]\nyes\n[PAGES]\n"
                        "C:\\old\\Intro.HTM\nsecond.htm\n");
        script->answerFile(file);
        main->Openpub1->trigger();
        Tcompilar *w = compilar;
        QVERIFY(w);
        QCOMPARE(script->shown().constFirst().request.caption, QStringLiteral("Open publication"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Pubs.PUB"));
        QCOMPARE(w->nombre->text(), QStringLiteral("My Book"));
        QCOMPARE(w->interval->text(), QStringLiteral("120"));   // not cut to the typing limit
        QVERIFY(w->_goto->isChecked());
        QVERIFY(!w->_find->isChecked());
        QCOMPARE(w->cache->text(), QStringLiteral("5"));
        QCOMPARE(w->articles(), (QStringList{"Intro.HTM", "second.htm"}));
        QCOMPARE(publicationDir, dir->path() + QLatin1Char('/'));
        // Opening keeps the bare file name here, while Save as keeps the full path. A plain save
        // therefore has to combine the name with publicationDir, which is why the working
        // directory is moved away below.
        QCOMPARE(w->saveFileName, QStringLiteral("Pubs.PUB"));
        QVERIFY(!publicationModified);
        QVERIFY(!main->SavePub1->isEnabled());
        QVERIFY(!w->Save1->isEnabled());
        QVERIFY(main->CopFil1->isEnabled());
        QVERIFY(main->CopFil2->isEnabled());
        QVERIFY(main->SaveasPub1->isEnabled());

        // A plain save writes back into the folder it came from, whatever the working
        // directory, under its own name.
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(QDir::tempPath());
        w->_print->setChecked(true);
        QVERIFY(main->SavePub1->isEnabled());
        main->SavePub1->trigger();
        QDir::setCurrent(cwd);
        QCOMPARE(readAll(file), writePub(w->publication()));
        QVERIFY(!QFile::exists(QDir::temp().filePath("Pubs.PUB")));
        QVERIFY(!QFile::exists(tmp("Pubs.pub")));
        QVERIFY(!publicationModified);
    }

    void singleByteFileIsSavedAndCompiledInItsOwnBytes()
    {
        // A lone E9 byte before a line end is not valid UTF-8, so the text has to be read as
        // single bytes. The page can simply be appended because the list of pages is the last
        // section written.
        const QByteArray legacy = writePub(Publication{}).replace("Untitled", "Caf\xE9").replace("[ICON]\r\n\r\n", "[ICON]\r\nCaf\xE9\r\n").append("p\xE1gina.htm\r\n");
        const QString file = tmp("old.pub");
        writeFile(file, legacy);
        writeFile(tmp(QString::fromLatin1("p\xE1gina.htm")), "page\r\n");
        script->answerFile(file);
        main->Openpub1->trigger();
        Tcompilar *w = compilar;
        QVERIFY(w);
        QCOMPARE(w->nombre->text(), QString::fromLatin1("Caf\xE9"));
        // Ticking and clearing the box marks the publication as modified without changing its
        // content. The save then really runs and must reproduce the same bytes.
        w->_print->setChecked(true);
        w->_print->setChecked(false);
        main->SavePub1->trigger();
        QCOMPARE(readAll(file), legacy);

        programDir = dir->filePath("prog") + "/";
        QDir().mkpath(programDir);
        writeFile(programDir + "VLVIEWER.EXE", "viewer");
        writeFile(programDir + "Ilib31ht.dll", "lib");
        // The folder name is given without a path. The message afterwards shows that it was placed
        // inside the publication's own folder.
        script->answerInput("OUT");
        main->CopFil2->trigger();
        QCOMPARE(script->messages().last(), "Your distribution files are in " + tmp("OUT") + "/");
        QCOMPARE(readAll(tmp("OUT/old.pub")), legacy);
        const QByteArray ini = readAll(tmp("OUT/setup.ini"));
        QVERIFY(ini.contains("\r\np\xE1gina.htm\r\n"));
        QVERIFY(ini.contains("[ICON]\r\nCaf\xE9\r\n"));
    }

    // The single bytes are Windows-1252, as pages are; a UTF-16 file stays UTF-16.
    void windows1252AndUtf16FilesKeepTheirForm()
    {
        // The bytes 80, 93 and 94 tell the two likely encodings apart: Windows-1252 has the euro
        // sign and curly quotes there, where Latin-1 has control characters.
        const QByteArray euro = "[NAME]\r\nCaf\xE9 \x80\r\n[PAGES]\r\n\x93q\x94.htm\r\n";
        const QString file = tmp("euro.pub");
        writeFile(file, euro);
        script->answerFile(file);
        main->Openpub1->trigger();
        Tcompilar *w = compilar;
        QVERIFY(w);
        QCOMPARE(w->nombre->text(), QStringLiteral("Caf\u00E9 \u20AC"));
        QCOMPARE(w->articles(), QStringList{QStringLiteral("\u201Cq\u201D.htm")});
        main->SavePub1->trigger();
        const QByteArray saved = readAll(file);
        QVERIFY(saved.startsWith("[NAME]\r\nCaf\xE9 \x80\r\n"));
        QVERIFY(saved.endsWith("[PAGES]\r\n\x93q\x94.htm\r\n"));
        QVERIFY(w->close());
        flushDeletes();

        const QString wide = tmp("wide.pub");
        // The explicit length is needed because the text contains zero bytes, at which a plain
        // string would end. Eleven characters of two bytes make 22, and FF FE in front marks
        // little-endian UTF-16.
        writeFile(wide, QByteArray("\xFF\xFE") + QByteArray("[\0N\0A\0M\0E\0]\0\r\0\n\0W\0\r\0\n\0", 22));
        script->answerFile(wide);
        main->Openpub1->trigger();
        w = compilar;
        QVERIFY(w);
        QCOMPARE(w->nombre->text(), QStringLiteral("W"));
        main->SavePub1->trigger();
        const QByteArray written = readAll(wide);
        QVERIFY(written.startsWith(QByteArray("\xFF\xFE[\0N\0A\0M\0E\0]\0\r\0\n\0W\0\r\0\n\0", 24)));
    }

    // A publication file that is a pipe or a link to a device is not opened: the warning the
    // page opening gives such a file, and the window stays as a new one.
    void pipeOrDeviceIsNoPublication()
    {
        TestFiles::GuardedFifo pipe(tmp("pipe.pub"));
        QVERIFY(pipe.made());
        // Reading a pipe can wait for ever for a writer, and /dev/zero never reaches an end. Such
        // files must be turned away before any attempt to read them whole.
        QVERIFY(QFile::link("/dev/zero", tmp("zero.pub")));
        for (const char *name : {"pipe.pub", "zero.pub"}) {
            script->answerFile(tmp(name));
            script->answer(Modal::Answer::Ok, QStringLiteral(" not exists"));
            main->Openpub1->trigger();
            QVERIFY(compilar);
            QCOMPARE(compilar->saveFileName, QStringLiteral("none"));
            QVERIFY(!main->CopFil1->isEnabled());
            QCOMPARE(script->messages().last(), QString::fromLatin1(name).toUpper() + QStringLiteral(" not exists"));
            QCOMPARE(script->shown().last().kind, Modal::Kind::Warning);
        }
        QVERIFY(pipe.finish());
    }

    // Values read from a file are held whole in the option edits.
    void longValuesAreHeldWhole()
    {
        // QLineEdit cuts text at 32767 characters unless its limit is raised, so 40000 shows that
        // the edits were given a larger one.
        const QString longName(40000, QLatin1Char('n'));
        const QString file = tmp("long.pub");
        writeFile(file, "[NAME]\r\n" + longName.toUtf8() + "\r\n[PATH]\r\n" + longName.toUtf8() + "\r\n");
        script->answerFile(file);
        main->Openpub1->trigger();
        QVERIFY(compilar);
        QCOMPARE(compilar->nombre->text(), longName);
        QCOMPARE(compilar->path->text(), longName);
        QCOMPARE(compilar->options().path.size(), 40000);
    }

    // An article whose name holds a line break would become two lines of the file.
    void namesWithLineBreaksAreNotAdded()
    {
        Tcompilar *w = newWindow();
        // Both a line feed and a carriage return disqualify a name. The other pages chosen in the
        // same dialog are still added.
        script->answerFiles({tmp("one.htm"), tmp("two\nlines.htm"), tmp("cr\rname.htm")});
        w->insertar->click();
        QCOMPARE(w->articles(), QStringList{"one.htm"});
    }

    void openThatCannotReadLeavesTheWindowUnbound()
    {
        script->answerFile(tmp("missing.pub"));
        main->Openpub1->trigger();
        Tcompilar *w = compilar;
        // A file that cannot be read leaves an empty, unbound window open, whereas cancelling the
        // chooser closes the window again.
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(w->saveFileName, QStringLiteral("none"));
        QVERIFY(publicationDir.isEmpty());
        QVERIFY(!main->CopFil1->isEnabled());
        QVERIFY(!publicationModified);
        QCOMPARE(w->options(), PubOptions{});
    }

    void openCancelledClosesTheWindow()
    {
        script->cancelFile();
        main->Openpub1->trigger();
        flushDeletes();
        QVERIFY(!compilar);
        QVERIFY(!publicationOpen);
        QVERIFY(!main->SaveasPub1->isEnabled());
    }

    void menuEnablingFollowsTheWindow()
    {
        struct Step { const char *what; bool save, saveAs, compile; };
        QVERIFY(!main->SavePub1->isEnabled() && !main->SaveasPub1->isEnabled());
        Tcompilar *w = newWindow();
        // A failed QVERIFY2 inside the lambda leaves only the lambda, so later steps still run.
        // The step's text in the message tells which state was wrong.
        auto check = [&](const Step &s) {
            QVERIFY2(main->SavePub1->isEnabled() == s.save, s.what);
            QVERIFY2(main->SaveasPub1->isEnabled() == s.saveAs, s.what);
            QVERIFY2(main->CopFil1->isEnabled() == s.compile, s.what);
            QVERIFY2(main->CopFil2->isEnabled() == s.compile, s.what);
            QVERIFY2(main->NewPub1->isEnabled() && main->Openpub1->isEnabled(), s.what);
        };
        check({"opened", false, true, false});
        QVERIFY(w->Save1->isEnabled());   // the popup item starts enabled
        w->_font->setChecked(true);
        // Changing an option enables Save but not the compile commands, which wait for a page.
        // Once a page is in, they stay enabled after saving too.
        check({"option changed", true, true, false});
        script->answerFiles({tmp("a.htm")});
        w->insertar->click();
        check({"page added", true, true, true});
        script->answerFile(tmp("p.pub"));
        w->Saveas1->trigger();
        check({"saved", false, true, true});
        QVERIFY(!w->Save1->isEnabled());
        w->close();
        check({"closed", false, false, false});
    }

    void popupShowsListItemsOnlyOnArticles()
    {
        Tcompilar *w = newWindow();
        auto visible = [w] {
            QStringList out;
            for (QAction *a : w->PopupMenu1->actions())
                if (a->isVisible() && !a->isSeparator())
                    out << a->text();
            return out;
        };
        // The handler is called directly, so the items are shown or hidden for the current tab
        // without opening a menu that would wait for the user.
        w->PopupMenu1Popup();
        QCOMPARE(visible(), (QStringList{"Edit", "Add", "Unlist", "Move Up", "Move down", "Cut",
                                         "Paste", "Save", "Save as..."}));
        QCOMPARE(w->Addfilestolist1->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(w->Excludefilefromlist1->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(w->Addfilestolist1->statusTip(), QStringLiteral("Add articles to list"));
        w->TabSet1->setCurrentIndex(1);
        w->PopupMenu1Popup();
        QCOMPARE(visible(), (QStringList{"Save", "Save as..."}));
    }

    void typingLimitOnShortEdits()
    {
        Tcompilar *w = newWindow();
        w->TabSet1->setCurrentIndex(1);
        w->show();
        w->interval->setFocus();
        w->interval->clear();
        // The limit of two characters applies to typing: "1" and "2" go in, "3" and "4" are
        // refused.
        QTest::keyClicks(w->interval, "1234");
        QCOMPARE(w->interval->text(), QStringLiteral("12"));
        w->interval->setText("345");   // a value read from a file is kept whole
        QCOMPARE(w->interval->text(), QStringLiteral("345"));
        // The cursor is put at the end without selecting, so Backspace removes just the "5". Text
        // already over the limit can still be shortened, from "345" to "34".
        w->interval->end(false);
        QTest::keyClick(w->interval, Qt::Key_Backspace);
        QCOMPARE(w->interval->text(), QStringLiteral("34"));
    }
};

VELORIN_QTEST_MAIN(CompilaTest)
#include "compila_qtest.moc"
