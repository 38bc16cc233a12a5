// Page opening, the recent-files list, "recent.ini" and the Recent Files window.
#include "QtTestMain.h"
#include "TestFiles.h"
#include "ModalScript.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "frame/Tags.h"
#include "platform/THTMLViewer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <QtTest>

namespace {

using TestFiles::readBytes;
using TestFiles::writeBytes;

} // namespace

// Drives a real main window through its slots and buttons, with modal boxes answered by a
// ModalScript, then compares editors, recent entries, messages and bytes on disk. Around every
// test, init() makes a fresh temporary folder and cleanup() tears down the window and the folder.
// Tests that need the program call start(), which sets the globals recFiles and programDir and
// returns once the first paint is over, so files and scripts that the first paint needs must be
// ready before it. One object serves all tests, so main, dir and startDir must be left ready for
// the next one.
class RecentTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    // Created in init() and deleted in cleanup(), once the process has moved out of it.
    QTemporaryDir *dir = nullptr;
    // Opening a page changes the current folder of the whole process, so the folder from before
    // the test is kept here and restored in cleanup().
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // A main window as the program starts it; recent.ini and the command line are read on
    // the first paint.
    void start(const QByteArray &recentIni = {}, const QStringList &args = {}, bool writeIni = false)
    {
        initMainGlobals();
        main = new TMain;
        // cleanup() deletes main and never this global, which every start() sets anew.
        recFiles = new TrecFiles(main);
        // The slash at the end matters: names such as "recent.ini" are appended to programDir
        // directly.
        programDir = dir->path() + QLatin1Char('/');
        // writeIni keeps a missing recent.ini apart from an empty one; an empty recentIni alone
        // would not tell which is meant. The file has to be there before show(), because the first
        // paint reads it.
        if (writeIni)
            QVERIFY(writeBytes(programDir + QStringLiteral("recent.ini"), recentIni));
        main->commandLine = args;
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // The wait runs the event loop until the first paint is done. After it, the entries from
        // recent.ini are in recFiles and a page named on the command line has been handled.
        QTRY_VERIFY(!firstPaint);
    }

    void exitProgram()
    {
        // An editor with unsaved text can stop the exit. The check below passes when no editor is
        // left or the main window is hidden, so tests call this helper where nothing should hold
        // the exit back.
        main->salirClick();
        QVERIFY(main->editors().isEmpty() || !main->isVisible());
    }

private slots:
    void init()
    {
        startDir = QDir::currentPath();
        dir = new QTemporaryDir;
    }

    void cleanup()
    {
        // main is null here when the test never called start(), as in recentListRules(), or
        // deleted the window itself.
        if (main) {
            // Editors may hold changed text, and by now no script is there to answer a question
            // about saving, so they are closed without one before the window goes.
            for (Tedicion *ed : main->editors())
                ed->closeWithoutAsking();
            delete main;
            main = nullptr;
        }
        // This comes before the folder is deleted, since the current folder may lie inside it.
        QDir::setCurrent(startDir);
        delete dir;
    }

    void openPromptAnswers()
    {
        start();
        ModalScript script;
        script.cancelFile();
        // Cancelling the prompt gives the text "cancel", not an empty string; OpenHTM() later
        // takes that same text as no page.
        QCOMPARE(main->OPENDia(QStringLiteral("Text documents (*.htm;*.txt)|*.htm;*.txt")), QStringLiteral("cancel"));
        QCOMPARE(script.shown().at(0).request.filter, QStringLiteral("Text documents (*.htm;*.txt)|*.htm;*.txt"));
        QCOMPARE(script.shown().at(0).request.defaultSuffix, QStringLiteral("htm"));

        // Answers are queued in the order the program asks: first the file prompt, then the box
        // about the missing file. Cancel in that box gives the same "cancel" as leaving the
        // prompt.
        script.answerFile(path(QStringLiteral("Missing Page.HTM"))).answer(Modal::Answer::Cancel, QStringLiteral("File not exists. Continue?"));
        QCOMPARE(main->OPENDia(QStringLiteral("x|*.*")), QStringLiteral("cancel"));
        QCOMPARE(script.messages(), QStringList{QStringLiteral("File not exists. Continue?")});

        // Yes goes on to the page opening, which warns with the name in upper case.
        script.answerFile(path(QStringLiteral("Missing J\u00F6rg.htm"))).answer(Modal::Answer::Yes, QStringLiteral("File not exists. Continue?")).answer(Modal::Answer::Ok, QStringLiteral(" not exists"));
        main->Open1->trigger();
        QCOMPARE(script.messages().last(), QStringLiteral("MISSING J\u00F6RG.HTM not exists"));
        QVERIFY(main->editors().isEmpty());
        // A page that failed to open must leave no trace in the recent list.
        QVERIFY(recFiles->entries().isEmpty());
        QCOMPARE(script.unexpected(), 0);
    }

    void chosenPathKeepsItsCase()
    {
        start();
        QDir(dir->path()).mkdir(QStringLiteral("Site Folder"));
        const QString page = path(QStringLiteral("Site Folder/Index Page.HTM"));
        QVERIFY(writeBytes(page, "<HTML></HTML>\r\n"));
        ModalScript script;
        script.answerFile(page);
        main->OpenBtn->click();
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        QCOMPARE(ed->windowTitle(), page);
        QCOMPARE(ed->nombre->text(), page);
        QCOMPARE(ed->objectName(), QStringLiteral("File_1"));
        // The editor holds line ends as a single \n, although the file has \r\n.
        QCOMPARE(ed->memoText(), QStringLiteral("<HTML></HTML>\n"));
        QVERIFY(!ed->modified);
        QCOMPARE(recFiles->entries(), QStringList{page});
        // Opening a page makes its folder the current one, which relative names depend on
        // afterwards.
        QCOMPARE(QDir::currentPath(), path(QStringLiteral("Site Folder")));
        QVERIFY(!main->Viewer->isVisible());
        QVERIFY(main->SaveBtn->isEnabled());
        QVERIFY(script.messages().isEmpty());
    }

    void sizeInformation_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("told");
        // The two rows sit on either side of the limit: 32700 bytes open silently, one byte more
        // brings the box.
        QTest::newRow("32700") << 32700 << false;
        QTest::newRow("32701") << 32701 << true;
    }

    void sizeInformation()
    {
        QFETCH(int, size);
        QFETCH(bool, told);
        start();
        QVERIFY(writeBytes(path(QStringLiteral("big.htm")), QByteArray(size, 'a')));
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        main->OpenHTM(path(QStringLiteral("big.htm")));
        // The byte count can be written out because the row with 32701 is the one row where told
        // is true.
        const QStringList expected = told ? QStringList{QStringLiteral("Maximum allowable file lenght is 32 K.\r\nThe size of this file is 32701 bytes.")} : QStringList{};
        QCOMPARE(script.messages(), expected);
        // The page opens whole all the same.
        QVERIFY(main->activeEditor());
        // The page is plain ASCII, so one byte is one character and the sizes can be compared
        // directly.
        QCOMPARE(main->activeEditor()->memoText().size(), size);
    }

    void largePageReachesTheEditorInParts()
    {
        start();
        // Over two megabytes, mixed line ends and a character the editor takes as a break.
        QByteArray page;
        // Paragraphs 0, 5, 10 and so on end in a bare \n and carry the paragraph separator and an
        // accented letter; the others end in \r\n. Both the line ends and the multi-byte
        // characters thus recur through the whole page, wherever it is split into parts.
        for (int i = 0; page.size() < 3 * 1024 * 1024; ++i)
            page += "<P>Paragraph " + QByteArray::number(i) + (i % 5 ? "</P>\r\n" : " \xE2\x80\xA9 caf\xC3\xA9</P>\n");
        const QString file = path(QStringLiteral("large.htm"));
        QVERIFY(writeBytes(file, page));
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        // What the user sees while the page comes in: the status panel, and a program that
        // goes on answering.
        QStringList seen;
        int turns = 0;
        QTimer watch;
        // Status texts are noted only when they change, so seen stays short however many turns the
        // loop makes.
        connect(&watch, &QTimer::timeout, this, [&] {
            ++turns;
            if (seen.isEmpty() || seen.last() != main->status->text())
                seen << main->status->text();
        });
        // With an interval of 0 the timer fires whenever the event loop is free, so turns grows
        // only if loading gives control back between parts.
        watch.start(0);
        main->OpenHTM(file);
        // The size box first, then the window with its caption, then the recent list; the
        // text follows in parts.
        QCOMPARE(script.messages().size(), 1);
        QVERIFY(script.messages().at(0).startsWith(QStringLiteral("Maximum allowable file lenght is 32 K.")));
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        QCOMPARE(ed->windowTitle(), file);
        QCOMPARE(ed->objectName(), QStringLiteral("File_1"));
        QCOMPARE(recFiles->entries().value(0), file);
        QCOMPARE(QDir::currentPath(), dir->path());
        // OpenHTM() has returned with the text incomplete. Until loading ends, the memo is
        // read-only, so typing cannot mix with the parts still to come.
        QVERIFY(ed->isLoading());
        QVERIFY(ed->Memo1->isReadOnly());
        QTRY_VERIFY_WITH_TIMEOUT(!ed->isLoading(), 120000);
        watch.stop();
        QVERIFY(turns > 1);
        QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [](const QString &s) { return s.startsWith(QStringLiteral("Loading large.htm: ")); }));
        QCOMPARE(main->status->text(), QString());
        QVERIFY(!ed->Memo1->isReadOnly());
        // Only \r\n pairs are folded to \n. The paragraph separators stay in the expected text, so
        // memoText() must not turn them into line ends.
        QString expected = QString::fromUtf8(page);
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(ed->memoText(), expected);
        QVERIFY(!ed->modified);
        // Putting in the parts must not leave undo steps, or Undo could take away pieces of the
        // page itself.
        QVERIFY(!ed->Deshacer1->isEnabled());
        // Unedited, it is saved with its own bytes; an edit is one Undo away.
        ed->Grabar1Click();
        // The mixed line ends have to come back as they were, though the memo shows them all
        // alike.
        QCOMPARE(readBytes(file), page);
        ed->Memo1->insertPlainText(QStringLiteral("x"));
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), expected);
        QCOMPARE(script.messages().size(), 1);
    }

    void programMayEndWhileAPageComesIn()
    {
        start();
        QVERIFY(writeBytes(path(QStringLiteral("large.htm")), QByteArray(3 * 1024 * 1024, 'a')));
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        main->OpenHTM(path(QStringLiteral("large.htm")));
        // One pass of the event loop takes in one part: the page is still coming in, however
        // slow the machine is.
        QCoreApplication::processEvents();
        QVERIFY(main->activeEditor()->isLoading());
        // The window is deleted with parts still pending, so no later event may reach the editor
        // that went with it.
        delete main;
        // Without this, cleanup() would use and delete the window a second time.
        main = nullptr;
    }

    void commandsWhileAPageComesInGetTheWholePage()
    {
        start();
        QByteArray page;
        for (int i = 0; page.size() < 3 * 1024 * 1024; ++i)
            page += "<P>" + QByteArray::number(i) + "</P>\r\n";
        QVERIFY(writeBytes(path(QStringLiteral("large.htm")), page));
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        main->OpenHTM(path(QStringLiteral("large.htm")));
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed->isLoading());
        // Typing does not reach it; a palette row puts the rest in, then inserts where the
        // caret is, as one step Undo takes back.
        QTest::keyClicks(ed->Memo1, QStringLiteral("typed"));
        // The two lists go together by position: the name handed to comandos() is found in the
        // first, and its code in the second.
        commandNames = QStringList{QStringLiteral("H1 (^1)")};
        commandCodes = QStringList{QStringLiteral("1")};
        main->comandos(nullptr, QStringLiteral("H1 (^1)"), {});
        QVERIFY(!ed->isLoading());
        QString expected = QString::fromUtf8(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The tag stands at the very front because the caret never left the start of the page, and
        // "typed" is missing because the memo was read-only.
        QCOMPARE(ed->memoText(), QStringLiteral("<H1></H1>") + expected);
        QVERIFY(ed->modified);
        // One Undo removes the tag and nothing else; the rest of the page, put in by the same
        // command, stays.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), expected);
        // Saved while coming in, a page is saved whole.
        main->OpenHTM(path(QStringLiteral("large.htm")));
        Tedicion *other = main->activeEditor();
        // The same file opens in a second window with its own loading, independent of the first.
        QVERIFY(other != ed && other->isLoading());
        // Saving has to take in the remaining parts first, otherwise the file would be cut down to
        // what had arrived so far.
        other->Grabar1Click();
        QCOMPARE(readBytes(path(QStringLiteral("large.htm"))), page);
        QCOMPARE(other->memoText(), expected);
    }

    void awkwardPagesOpen()
    {
        start();
        ModalScript script;
        QByteArray binary;
        // 37 is odd, so i * 37 % 256 runs through all 256 byte values before it repeats: 0, 37, 74
        // and so on, with i = 7 giving 3. The 2048 bytes hold each value eight times, zero bytes
        // and lone \r and \n among them.
        for (int i = 0; i < 2048; ++i)
            binary += char(i * 37 % 256);
        QVERIFY(writeBytes(path(QStringLiteral("binary.htm")), binary));
        main->OpenHTM(path(QStringLiteral("binary.htm")));
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        // Bytes that are not valid UTF-8 are taken as Windows-1252, and the save below must still
        // give back every one of them.
        QCOMPARE(ed->pageFormat().encoding, PageFormat::Windows1252);
        ed->Grabar1Click();
        QCOMPARE(readBytes(path(QStringLiteral("binary.htm"))), binary);

        // A folder is no page.
        script.answer(Modal::Answer::Ok);
        QDir(dir->path()).mkdir(QStringLiteral("folder.htm"));
        main->OpenHTM(path(QStringLiteral("folder.htm")));
        QCOMPARE(script.messages(), QStringList{QStringLiteral("FOLDER.HTM not exists")});
        QCOMPARE(main->editors().size(), 1);
        // This is what a cancelled prompt returns, so passing it straight on must not open a page.
        main->OpenHTM(QStringLiteral("cancel"));
        QCOMPARE(main->editors().size(), 1);
    }

    // Pipes and devices are never opened: wherever one is named, the program goes on.
    void pipesAndDevicesDoNotFreezeTheProgram()
    {
        TestFiles::GuardedFifo pipe(path(QStringLiteral("pipe.htm")));
        // programDir is this same folder, so the program meets this pipe when it reads recent.ini
        // at the first paint and again when it exits.
        TestFiles::GuardedFifo pipeIni(path(QStringLiteral("recent.ini")));
        QVERIFY(pipe.made() && pipeIni.made());
        // Reading this device never comes to an end, so a page opened through the link would hold
        // the program for good.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.htm"))));
        {
            // This script ends with its block, so the next block counts its messages from zero.
            ModalScript script;
            // On the command line, with recent.ini itself a pipe.
            start({}, {path(QStringLiteral("pipe.htm"))});
            QVERIFY(recFiles->entries().isEmpty());
            // Chosen in the open prompt, and a link to a device.
            script.answerFile(path(QStringLiteral("pipe.htm")))
                .answer(Modal::Answer::Yes, QStringLiteral("File not exists. Continue?"));
            main->Open1Click();
            main->OpenHTM(path(QStringLiteral("zero.htm")));
            // Listed in the recent files.
            recFiles->setEntries({path(QStringLiteral("pipe.htm"))});
            recFiles->recentFiles->setCurrentRow(0);
            recFiles->OpenBtnClick();
            // In order: the command line, the question in the open prompt, the opening after Yes,
            // the device link, and the Open button of the recent window.
            QCOMPARE(script.messages(), (QStringList{"PIPE.HTM not exists", "File not exists. Continue?",
                                                    "PIPE.HTM not exists", "ZERO.HTM not exists",
                                                    "PIPE.HTM not exists"}));
            QVERIFY(main->editors().isEmpty());
        }
        {
            // As the target of Save as and of Save as Encrypted: refused with a message, the
            // pipe stays a pipe.
            QVERIFY(writeBytes(path(QStringLiteral("page.htm")), "page"));
            main->OpenHTM(path(QStringLiteral("page.htm")));
            Tedicion *ed = main->activeEditor();
            QVERIFY(ed);
            ModalScript script;
            script.answerFile(path(QStringLiteral("pipe.htm")));
            ed->Grabarcomo1Click();
            QCOMPARE(script.messages().size(), 1);
            QVERIFY(script.messages().at(0).startsWith(QStringLiteral("Could not save")));
            // A save that was refused must not rename the editor, or the next plain save would go
            // to the pipe.
            QCOMPARE(ed->nombre->text(), path(QStringLiteral("page.htm")));
            TestFiles::GuardedFifo pipeHte(path(QStringLiteral("pipe.hte")));
            QVERIFY(pipeHte.made());
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path(QStringLiteral("null.hte"))));
            // Two targets add two messages to the one from Save as, hence the three counted below.
            for (const QString &target : {QStringLiteral("pipe.hte"), QStringLiteral("null.hte")}) {
                script.answerFile(path(target));
                ed->Encrypt1Click();
            }
            QCOMPARE(script.messages().size(), 3);
            QVERIFY(script.messages().at(1).contains(QStringLiteral("not a regular file")));
            QVERIFY(script.messages().at(2).contains(QStringLiteral("not a regular file")));
            QVERIFY(pipeHte.finish());
            // A save that writes a new file and moves it over the target would leave a regular
            // file here, even if the pipe was never opened.
            QVERIFY(!QFileInfo(path(QStringLiteral("pipe.hte"))).isFile());
        }
        exitProgram();
        QVERIFY(pipe.finish());
        QVERIFY(pipeIni.finish());
        QVERIFY(!QFileInfo(path(QStringLiteral("pipe.htm"))).isFile());
        QVERIFY(!QFileInfo(path(QStringLiteral("recent.ini"))).isFile());
    }

    void namesWithLineBreaksStayOutOfRecentIni()
    {
        start();
        const QString broken = path(QStringLiteral("two\nlines.htm"));
        QVERIFY(writeBytes(broken, "p"));
        QVERIFY(writeBytes(path(QStringLiteral("one.htm")), "p"));
        main->OpenHTM(path(QStringLiteral("one.htm")));
        main->OpenHTM(broken);
        QCOMPARE(main->editors().size(), 2); // the page opens all the same
        // recent.ini keeps one name on a line, so this name would come back as two false entries,
        // "two" with its folder and "lines.htm".
        QCOMPARE(recFiles->entries(), QStringList{path(QStringLiteral("one.htm"))});
        exitProgram();
        QCOMPARE(readBytes(programDir + QStringLiteral("recent.ini")), (path(QStringLiteral("one.htm")) + QStringLiteral("\r\n")).toUtf8());
    }

    // A UTF-16 page keeps its form through an edit: encoding, byte-order mark and line ends.
    void utf16PageIsWrittenBackAsUtf16()
    {
        start();
        // The length is given because the text holds zero bytes and would otherwise end at the
        // first one: 2 bytes of byte-order mark, 6 for "<P>", 4 for the line end, 2 for the letter
        // and 4 for the last line end make 18.
        const QByteArray page("\xFF\xFE" "<\0P\0>\0\r\0\n\0\xE9\0\r\0\n\0", 18);
        QVERIFY(writeBytes(path(QStringLiteral("wide.htm")), page));
        main->OpenHTM(path(QStringLiteral("wide.htm")));
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        QCOMPARE(ed->memoText(), QStringLiteral("<P>\n\u00E9\n"));
        QTextCursor c = ed->Memo1->textCursor();
        c.movePosition(QTextCursor::End);
        ed->Memo1->setTextCursor(c);
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        QTest::keyClick(ed->Memo1, Qt::Key_Return);
        ed->Grabar1Click();
        QVERIFY(!ed->modified);
        // The old bytes stay and six are added: "x", \r and \n at two bytes each. The byte-order
        // mark must not be written again with them.
        QCOMPARE(readBytes(path(QStringLiteral("wide.htm"))), page + QByteArray("x\0\r\0\n\0", 6));
    }

    void sameePageTwiceGivesTwoWindowsOneEntry()
    {
        start();
        QVERIFY(writeBytes(path(QStringLiteral("a.htm")), "a"));
        QVERIFY(writeBytes(path(QStringLiteral("b.htm")), "b"));
        main->OpenHTM(path(QStringLiteral("a.htm")));
        main->OpenHTM(path(QStringLiteral("b.htm")));
        main->OpenHTM(path(QStringLiteral("a.htm")));
        QStringList names;
        for (Tedicion *ed : main->editors())
            names << ed->objectName();
        // Numbers follow the order of opening, and a page opened again gets a new one.
        QCOMPARE(names, (QStringList{"File_1", "File_2", "File_3"}));
        // Opening "a.htm" again moves its entry to the top instead of adding a second.
        QCOMPARE(recFiles->entries(), (QStringList{path(QStringLiteral("a.htm")), path(QStringLiteral("b.htm"))}));
    }

    void recentListRules_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("new at top") << QStringList{"/b"} << "/a" << QStringList{"/a", "/b"};
        QTest::newRow("older copy goes") << QStringList{"/b", "/a", "/c"} << "/a" << QStringList{"/a", "/b", "/c"};
        // The first "/b" stays and the later one goes, although neither is the name being added.
        QTest::newRow("hand-made duplicates go") << QStringList{"/b", "/c", "/b"} << "/a" << QStringList{"/a", "/b", "/c"};
        QTest::newRow("case differs: both stay") << QStringList{"/A"} << "/a" << QStringList{"/a", "/A"};
        QTest::newRow("# entries go") << QStringList{"#", "/b"} << "/a" << QStringList{"/a", "/b"};
        QTest::newRow("empty entries stay once") << QStringList{"", "/b", ""} << "/a" << QStringList{"/a", "", "/b"};
    }

    void recentListRules()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        // The rules are tested on plain lists, with no window, so this test does not call start().
        QCOMPARE(addRecentEntry(before, added), after);
    }

    void relativeNamesBecomeAbsolute()
    {
        start();
        QDir(dir->path()).mkdir(QStringLiteral("sub"));
        QDir::setCurrent(path(QStringLiteral("sub")));
        // "../x.htm" is resolved against the current folder "sub", which gives x.htm in the folder
        // above. The file does not exist, and the entry is made all the same.
        main->agregaFIleOPen(QStringLiteral("../x.htm"));
        QCOMPARE(recFiles->entries(), QStringList{path(QStringLiteral("x.htm"))});
    }

    void recentIniIsReadAtFirstPaint()
    {
        // 10001 characters in one line, to show that reading does not cut or split long lines.
        const QString longLine = QStringLiteral("/") + QString(10000, QLatin1Char('x'));
        // \r\n, a lone \n and a lone \r each end a line. After "/a.htm" comes \r and then \r\n,
        // which gives the empty entry, and "/B.htm" counts without any line end after it.
        start("/b.htm\r\n/a.htm\r\r\n/b.htm\n" + longLine.toUtf8() + "\r/B.htm", {}, true);
        // Kept as read, duplicates included, until the next page opening.
        QCOMPARE(recFiles->entries(), (QStringList{"/b.htm", "/a.htm", "", "/b.htm", longLine, "/B.htm"}));
        QVERIFY(writeBytes(path(QStringLiteral("c.htm")), "c"));
        main->OpenHTM(path(QStringLiteral("c.htm")));
        // Opening a page applies the rules of addRecentEntry(): the second "/b.htm" is gone, while
        // the single empty entry and "/B.htm", which differs in case, remain.
        QCOMPARE(recFiles->entries(), (QStringList{path(QStringLiteral("c.htm")), "/b.htm", "/a.htm", "", longLine, "/B.htm"}));
    }

    void exitWritesRecentIni()
    {
        start();
        QVERIFY(writeBytes(path(QStringLiteral("J\u00F6rg Page.htm")), "p"));
        QVERIFY(writeBytes(path(QStringLiteral("b.htm")), "b"));
        main->OpenHTM(path(QStringLiteral("b.htm")));
        main->OpenHTM(path(QStringLiteral("J\u00F6rg Page.htm")));
        exitProgram();
        // The page opened last comes first. Names are written as UTF-8 and every line ends in
        // \r\n, the last one too.
        QCOMPARE(readBytes(programDir + QStringLiteral("recent.ini")),
                 (path(QStringLiteral("J\u00F6rg Page.htm")) + QStringLiteral("\r\n") + path(QStringLiteral("b.htm")) + QStringLiteral("\r\n")).toUtf8());
    }

    void exitIsStoppedByAnEditorAndDoesNotWrite()
    {
        start();
        QVERIFY(writeBytes(path(QStringLiteral("a.htm")), "a"));
        main->OpenHTM(path(QStringLiteral("a.htm")));
        QTest::keyClicks(main->activeEditor()->Memo1, QStringLiteral("x"));
        ModalScript script;
        script.answer(Modal::Answer::Cancel, QStringLiteral("Save the changes to a.htm?"));
        main->salirClick();
        QCOMPARE(main->editors().size(), 1);
        // start() wrote no recent.ini, so if the file exists here, the stopped exit has written
        // it.
        QVERIFY(!QFile::exists(programDir + QStringLiteral("recent.ini")));
    }

    void unwritableRecentIniOnlyBeeps()
    {
        start();
        // Changed after start(), so that only the writing at exit meets the folder that does not
        // exist.
        programDir = path(QStringLiteral("no such folder/"));
        ModalScript script;
        exitProgram();
        QVERIFY(script.shown().isEmpty());
    }

    void clearThenExit()
    {
        start("/a.htm\r\n", {}, true);
        ModalScript script;
        main->RecentFiles1->trigger();
        QVERIFY(recFiles->isVisible());
        recFiles->ClearBtn->click();
        QVERIFY(!recFiles->isVisible());
        // With an empty list the command shows the message in place of the window.
        main->RecentFiles1->trigger();
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Empty List")});
        QVERIFY(!recFiles->isVisible());
        exitProgram();
        QVERIFY(QFile::exists(programDir + QStringLiteral("recent.ini")));
        // The file is emptied, not skipped: otherwise "/a.htm" would be back at the next start.
        QCOMPARE(readBytes(programDir + QStringLiteral("recent.ini")), QByteArray());
    }

    void recentWindowButtons()
    {
        start();
        QVERIFY(writeBytes(path(QStringLiteral("a.htm")), "a"));
        QVERIFY(writeBytes(path(QStringLiteral("b.htm")), "b"));
        recFiles->setEntries({path(QStringLiteral("a.htm")), path(QStringLiteral("b.htm"))});
        main->recent();
        QVERIFY(recFiles->isVisible());
        QCOMPARE(recFiles->windowTitle(), QStringLiteral("Recent Files"));
        // Open with nothing selected does nothing.
        recFiles->OpenBtn->click();
        QVERIFY(main->editors().isEmpty());
        recFiles->recentFiles->setCurrentRow(1);
        recFiles->OpenBtn->click();
        QCOMPARE(main->editors().size(), 1);
        QVERIFY(recFiles->isVisible());
        // Opening "b.htm" moved it to the top, so row 1, used for the double-click below, is now
        // "a.htm".
        QCOMPARE(recFiles->entries().value(0), path(QStringLiteral("b.htm")));
        // Double-click opens and hides.
        recFiles->recentFiles->setCurrentRow(1);
        QListWidgetItem *it = recFiles->recentFiles->item(1);
        // visualItemRect() gives viewport coordinates, so the mouse events go to the viewport and
        // not to the list widget.
        const QPoint at = recFiles->recentFiles->visualItemRect(it).center();
        // A double-click by hand begins with a plain click, so that one is sent first.
        QTest::mousePress(recFiles->recentFiles->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(recFiles->recentFiles->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(recFiles->recentFiles->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(main->editors().size(), 2);
        QCOMPARE(main->activeEditor()->nombre->text(), path(QStringLiteral("a.htm")));
        QVERIFY(!recFiles->isVisible());
        // Closing from the frame only hides it.
        main->recent();
        // close() returns false because the window refuses to close and hides itself; the object
        // and its entries stay for the next recent().
        QVERIFY(!recFiles->close());
        QVERIFY(!recFiles->isVisible());
        QCOMPARE(recFiles->entries().size(), 2);
        main->recent();
        recFiles->CancelBtn->click();
        QVERIFY(!recFiles->isVisible());
    }

    void recentWindowSize()
    {
        start();
        QCOMPARE(recFiles->size(), QSize(300, 178));
        recFiles->show();
        // The sizes cover one below both minimums, which becomes 300 by 150, one well above, and
        // one a single pixel over.
        for (const QSize &asked : {QSize(100, 100), QSize(500, 300), QSize(301, 151)}) {
            recFiles->resize(asked);
            QTRY_COMPARE(recFiles->width(), qMax(asked.width(), 300));
            QCOMPARE(recFiles->height(), qMax(asked.height(), 150));
            // Cancel is centred and rounded: at width 300, (300 - 77) / 2 = 111.5 gives 112, so
            // Open stands at 22 and Clear at 202. At 301 the result is exactly 112 as well.
            const int cancel = qRound((recFiles->width() - 77) / 2.0);
            QCOMPARE(recFiles->CancelBtn->x(), cancel);
            QCOMPARE(recFiles->OpenBtn->x(), cancel - 90);
            QCOMPARE(recFiles->ClearBtn->x(), cancel + 90);
            QCOMPARE(recFiles->CancelBtn->size(), QSize(77, 27));
            QCOMPARE(recFiles->recentFiles->height(), recFiles->height() - 40);
        }
    }

    void commandLinePageOpensAtOnce()
    {
        // The page has to exist before start(), since it is opened during the first paint.
        QVERIFY(writeBytes(path(QStringLiteral("start page.htm")), "<P>start</P>\r\n"));
        start("/old.htm\r\n", {path(QStringLiteral("start page.htm")), QStringLiteral("ignored")}, true);
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        QCOMPARE(ed->objectName(), QStringLiteral("File_1"));
        QCOMPARE(main->editors().size(), 1);
        // recent.ini must be read before the page opens; in the other order the new entry would
        // not stand above "/old.htm".
        QCOMPARE(recFiles->entries(), (QStringList{path(QStringLiteral("start page.htm")), "/old.htm"}));
        // Typed and saved with Ctrl+S, then Exit: recent.ini lists it first.
        ed->Memo1->moveCursor(QTextCursor::End);
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        QTest::keyClick(ed->Memo1, Qt::Key_S, Qt::ControlModifier);
        // The \r\n of the page survives the edit, and no line end is added after the typed "x".
        QCOMPARE(readBytes(path(QStringLiteral("start page.htm"))), QByteArray("<P>start</P>\r\nx"));
        exitProgram();
        QVERIFY(readBytes(programDir + QStringLiteral("recent.ini")).startsWith(path(QStringLiteral("start page.htm")).toUtf8() + "\r\n"));
    }

    void relativeCommandLineArgument()
    {
        QDir(dir->path()).mkdir(QStringLiteral("site"));
        QVERIFY(writeBytes(path(QStringLiteral("site/p.htm")), "p"));
        // Set before start(), because the argument is resolved against the folder that is current
        // when the page opens. Opening then moves on to "site", as checked at the end.
        QDir::setCurrent(dir->path());
        start({}, {QStringLiteral("site/p.htm")});
        QVERIFY(main->activeEditor());
        QCOMPARE(main->activeEditor()->nombre->text(), path(QStringLiteral("site/p.htm")));
        QCOMPARE(QDir::currentPath(), path(QStringLiteral("site")));
    }

    void missingCommandLinePage()
    {
        // The box appears while start() is still waiting for the first paint, so the script must
        // be in place before the call.
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        start({}, {path(QStringLiteral("gone.htm"))});
        QCOMPARE(script.messages(), QStringList{QStringLiteral("GONE.HTM not exists")});
        QVERIFY(main->editors().isEmpty());
    }
};

VELORIN_QTEST_MAIN(RecentTest)
#include "recent_qtest.moc"
