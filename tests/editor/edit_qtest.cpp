// The editing window driven through its real menus, keys and the modal seam.
#include "QtTestMain.h"
#include "FullDisk.h"
#include "MainWindowFixture.h"
#include "Selection.h"
#include "TestFiles.h"
#include "ModalScript.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "platform/THTMLViewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusTipEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>
#include <cerrno>

namespace {

using TestFiles::readBytes;

// A failed QVERIFY returns only from the function it stands in: here it marks the running test as
// failed and leaves this helper, and the test itself goes on with its next line.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(TestFiles::writeBytes(path, bytes));
}

} // namespace

// init fills main, dir and startDir before each test and each data row, and cleanup gets the same
// three back, so the rows of one test do not see each other's files. Most tests follow one course:
// write and open a page, queue the answers to the dialogs to come, act through a menu item or key,
// then compare text, flags and file bytes. The globals used here (documentCounter, recFiles,
// editorBackColor) live outside the class, so a test that relies on their values relies on the
// fixture too.
class EditTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    // The path is only put together, not looked up, so it also serves for files that are yet to be
    // written and for places that must not exist, such as "gone/new.htm".
    QString path(const QString &name) const { return dir->filePath(name); }

    // The content is given as bytes and not as text, so each test sets the encoding and the line
    // ends itself. The name may hold a folder, which the callers create first.
    Tedicion *open(const QString &name, const QByteArray &bytes) { return MainWindowFixture::openFile(main, path(name), bytes); }

    // A page made in the program, as New makes it: no file behind it.
    Tedicion *untitled(const QStringList &lines)
    {
        // The page's name has no extension, and that decides how it is saved: Save on it goes to
        // the Save as dialog. The appended lines count as edits, so a page made with lines is
        // modified from the start.
        auto *ed = new Tedicion(main);
        // The counter goes up before the name is made, so with the counter at 0 the first page is
        // File_1. The close question test compares that name letter by letter and needs the
        // counter to start there.
        ++documentCounter;
        const QString name = QStringLiteral("File_%1").arg(documentCounter);
        ed->setObjectName(name);
        ed->nombre->setText(name);
        main->addEditor(ed);
        // appendPlainText starts a new line except in an empty document, so the lines "a" and "b"
        // give "a\nb" with no line end after the last one. The Save as test expects exactly
        // "a\r\nb" in the file.
        for (const QString &l : lines)
            ed->Memo1->appendPlainText(l);
        return ed;
    }

    // Line ends come back as "\n" whatever the file uses: a page read from "<P>page</P>\r\n"
    // compares equal to "<P>page</P>\n". Characters the editor cannot hold as themselves come back
    // as the page has them.
    static QString text(Tedicion *ed) { return ed->memoText(); }

private slots:
    void init()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
    }

    void cleanup()
    {
        MainWindowFixture::finishProgram(main, dir, startDir);
    }

    void undoAfterOpeningGivesBackThePage()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("page.htm"), "<P>page</P>\r\n");
        QVERIFY(ed);
        // Loading the page must not count as a change. If it did, Undo would be enabled here and
        // would take the user back to an empty window.
        QVERIFY(!ed->Deshacer1->isEnabled());
        QVERIFY(!ed->modified);
        ed->Memo1->setFocus();
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        QVERIFY(ed->modified);
        QVERIFY(ed->Deshacer1->isEnabled());
        // Undo through its shortcut: the page as loaded, not an empty text.
        QTest::keyClick(ed->Memo1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(ed), QStringLiteral("<P>page</P>\n"));
        // A second Undo toggles back; the flag stays set.
        ed->Deshacer1->trigger();
        // Undo has one level and swaps the text with the one before the last change, so the second
        // Undo works as a redo: "x<P>page</P>" to "<P>page</P>" and back. The modified flag is not
        // worked out from the text.
        QCOMPARE(text(ed), QStringLiteral("x<P>page</P>\n"));
        QVERIFY(ed->modified);
        QVERIFY(ed->Deshacer1->isEnabled());
        QCOMPARE(script.unexpected(), 0);
    }

    void commandIsOneUndoStep()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "ab");
        // The second number is a length: position 1 with length 0 puts the caret between "a" and
        // "b" without selecting anything.
        selectRange(ed->Memo1, 1, 0);
        // The insertions between beginCommand and endCommand are joined into one change. Without
        // the pair the Undo below would leave "a<B>b", as each insertion would be a change of its
        // own.
        ed->beginCommand();
        ed->Memo1->insertPlainText(QStringLiteral("<B>"));
        ed->Memo1->insertPlainText(QStringLiteral("</B>"));
        ed->endCommand();
        QCOMPARE(text(ed), QStringLiteral("a<B></B>b"));
        ed->Deshacer1Click();
        QCOMPARE(text(ed), QStringLiteral("ab"));
        // Two plain edits: Undo takes back only the last one.
        ed->Deshacer1Click();
        // The Undo just before this brought the command back, so the page is "a<B></B>b", 9
        // characters. The two insertions make it 11 and Undo must leave 10. Only the size is
        // compared, so the test does not depend on where the caret stood.
        ed->Memo1->insertPlainText(QStringLiteral("1"));
        ed->Memo1->insertPlainText(QStringLiteral("2"));
        const QString before = text(ed);
        ed->Deshacer1Click();
        QCOMPARE(text(ed).size(), before.size() - 1);
    }

    void paletteInsertionUndo()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "one two");
        // No selection: the dispatcher's Memo1Change, then one insertion.
        ed->Memo1Change();
        ed->Memo1->insertPlainText(QStringLiteral("<BR>"));
        ed->Deshacer1Click();
        QCOMPARE(text(ed), QStringLiteral("one two"));
        // A wrapped selection is two insertions: Undo takes back the closing text only.
        selectRange(ed->Memo1, 4, 3);
        // Memo1Change is called by hand before the insertions, as the dispatcher does. It does not
        // join them: "one two" becomes "one <B>two", then "one <B>two</B>", and Undo returns to
        // the middle state.
        ed->Memo1Change();
        // The selection is read before inserting, because insertPlainText replaces the selected
        // text and nothing would be left to wrap.
        const QString selected = ed->Memo1->textCursor().selectedText();
        ed->Memo1->insertPlainText(QStringLiteral("<B>") + selected);
        ed->Memo1->insertPlainText(QStringLiteral("</B>"));
        ed->Deshacer1Click();
        QCOMPARE(text(ed), QStringLiteral("one <B>two"));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("fileAfter");
        // The caret stands at the start of a page just opened, so the typed "x" lands before
        // "old". Only the Yes row finds it in the file; the other two must find the old bytes
        // untouched.
        QTest::newRow("yes saves") << int(Modal::Answer::Yes) << true << QByteArray("xold\r\n");
        QTest::newRow("no discards") << int(Modal::Answer::No) << true << QByteArray("old\r\n");
        QTest::newRow("cancel stays") << int(Modal::Answer::Cancel) << false << QByteArray("old\r\n");
    }

    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QByteArray, fileAfter);
        ModalScript script;
        // The QPointer turns null when the window is deleted, so the test can tell a closed window
        // from an open one without touching freed memory.
        QPointer<Tedicion> ed = open(QStringLiteral("page.htm"), "old\r\n");
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        script.answer(Modal::Answer(answer), QStringLiteral("Save the changes to page.htm?"));
        ed->Cerrar1->trigger();
        // Deferred deletions wait for an event loop that does not run inside a test function.
        // Without sending them by hand, a window that did close would still exist and the check on
        // the pointer would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Save the changes to page.htm?")});
        QCOMPARE(ed.isNull(), closes);
        QCOMPARE(readBytes(path(QStringLiteral("page.htm"))), fileAfter);
    }

    void closingUnchangedAsksNothing()
    {
        ModalScript script;
        QPointer<Tedicion> ed = open(QStringLiteral("page.htm"), "old");
        // No answer is queued and shown() must stay empty: an unedited page closes without a
        // question, though its text has no final line end.
        ed->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ed.isNull());
        QVERIFY(script.shown().isEmpty());
    }

    void yesWithCancelledSaveAsKeepsTheWindow()
    {
        ModalScript script;
        QPointer<Tedicion> ed = untitled({QStringLiteral("<HTML>"), QStringLiteral("</HTML>")});
        QVERIFY(ed->modified);
        // The two answers are used one after the other: Yes starts the save, the name File_1 has
        // no extension, so the save opens the file dialog, and that one is cancelled. The page is
        // then still unsaved, and closing has to be refused although the user said Yes.
        script.answer(Modal::Answer::Yes, QStringLiteral("Save the changes to")).cancelFile();
        ed->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ed.isNull());
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Save the changes to File_1?")});
        // Save on a page without extension went to Save as with ".htm" proposed.
        const auto &shown = script.shown();
        // shown() holds both dialogs in order, the question at 0 and the file dialog at 1, whereas
        // messages() above holds only the question, as a file dialog has no message.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).request.fileName, QStringLiteral("File_1.htm"));
        QCOMPARE(shown.at(1).request.filter, QStringLiteral("Html files|*.htm | Ascii files|*.txt"));
    }

    void saveAsFilters_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        // The filter number starts at 1: 1 is the Html filter and 2 the Ascii one. The Html filter
        // puts ".htm" in place of the extension, even for "My Page.HTML", or adds it; the Ascii
        // filter leaves the entry as typed, with or without an extension.
        QTest::newRow("html filter changes .txt") << "notes.txt" << 1 << "notes.htm";
        QTest::newRow("html filter adds .htm") << "notes" << 1 << "notes.htm";
        QTest::newRow("ascii filter keeps the name") << "notes.txt" << 2 << "notes.txt";
        QTest::newRow("ascii filter, no extension") << "notes" << 2 << "notes";
        QTest::newRow("blanks and capitals") << "My Page.HTML" << 1 << "My Page.htm";
        QTest::newRow("non-ascii letters") << "J\u00F6rg.htm" << 1 << "J\u00F6rg.htm";
    }

    void saveAsFilters()
    {
        QFETCH(QString, entry);
        QFETCH(int, filter);
        QFETCH(QString, written);
        ModalScript script;
        Tedicion *ed = untitled({QStringLiteral("a"), QStringLiteral("b")});
        script.answerFile(path(entry), filter);
        // This is plain Save and not Save as: the page made by untitled has no extension, so Save
        // asks for the file by itself.
        ed->Grabar1->trigger();
        QCOMPARE(script.messages(), QStringList());
        // A page that did not come from a file is written with CR LF between its lines, and no
        // line end is added after the last one.
        QCOMPARE(readBytes(path(written)), QByteArray("a\r\nb"));
        QCOMPARE(ed->windowTitle(), path(written));
        QCOMPARE(ed->nombre->text(), path(written));
        QVERIFY(!ed->modified);
        // The name written, with the extension the filter gave it, goes to the top of the recent
        // files, not the name entered.
        QCOMPARE(recFiles->entries().value(0), path(written));
    }

    void overwriteQuestion()
    {
        ModalScript script;
        writeBytes(path(QStringLiteral("there.htm")), "there");
        Tedicion *ed = open(QStringLiteral("page.htm"), "page");
        // Cancel writes nothing and keeps the window's name, even for an unchanged page.
        script.answerFile(path(QStringLiteral("there.htm")), 1).answer(Modal::Answer::Cancel, QStringLiteral("File exists. Overwrite?"));
        ed->Grabarcomo1Click();
        QCOMPARE(script.messages(), QStringList{QStringLiteral("File exists. Overwrite?")});
        QCOMPARE(readBytes(path(QStringLiteral("there.htm"))), QByteArray("there"));
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("page.htm")));
        // The same script is used again, and its messages() keeps growing over the whole test.
        // That is why the list is compared before this second round and not after it.
        script.answerFile(path(QStringLiteral("there.htm")), 1).answer(Modal::Answer::Yes, QStringLiteral("File exists. Overwrite?"));
        ed->Grabarcomo1Click();
        // The page was never edited, yet Save as still writes it: the modified flag does not
        // decide whether a file is written under a new name.
        QCOMPARE(readBytes(path(QStringLiteral("there.htm"))), QByteArray("page"));
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("there.htm")));
    }

    void failedSaveSaysWhyAndKeepsEverything()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("page.htm"), "page");
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        // The folder "gone" is never created, so the target cannot be opened for writing and the
        // Save as fails after the dialog was answered.
        const QString target = path(QStringLiteral("gone/new.htm"));
        script.answerFile(target, 1);
        ed->Grabarcomo1Click();
        QCOMPARE(script.messages().size(), 1);
        // Only the start of the message is compared; what follows the colon is the reason of the
        // failure, whose words this test leaves open.
        QVERIFY(script.messages().at(0).startsWith(QStringLiteral("Could not save ") + target + QStringLiteral(": ")));
        QVERIFY(ed->modified);
        // The window takes its new name only after a successful write. If it took it earlier, the
        // next Save would go to the place that failed and page.htm would be forgotten.
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("page.htm")));
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("page.htm")));

        // A folder standing where the page was: the save fails and the folder stays.
        QVERIFY(QFile::remove(path(QStringLiteral("page.htm"))));
        // A folder under the page's own name makes the direct save fail as well, by another way
        // than a folder that does not exist.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("page.htm")));
        ed->Grabar1Click();
        QCOMPARE(script.messages().size(), 2);
        QVERIFY(ed->modified);
        QVERIFY(QFileInfo(path(QStringLiteral("page.htm"))).isDir());
        // The close question then keeps the window open.
        script.answer(Modal::Answer::Yes, QStringLiteral("Save the changes to"));
        // The user answers Yes, the save fails, and mayClose must give false. Letting the window
        // close here would lose the typed "x".
        QVERIFY(!ed->mayClose());
    }

    // A disk that fills during the save: the old page stays whole, the user reads which file
    // and why, the window stays modified under its name, and closing it asks again.
    void fullDiskSaveKeepsTheOldPage_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("room");
        // size is the length of the page before the edit and room the number of bytes that still
        // fit. In the last row the page is 5001 bytes with the typed "x", so the write starts well
        // and fails after 4096; with no room it fails at once.
        QTest::newRow("10 bytes, no room") << 10 << 0;
        QTest::newRow("880 bytes, no room") << 880 << 0;
        QTest::newRow("5000 bytes, room for 4096") << 5000 << 4096;
    }
    void fullDiskSaveKeepsTheOldPage()
    {
        QFETCH(int, size);
        QFETCH(int, room);
        ModalScript script;
        // size counts the final LF: 10 gives nine letters and the line end. All line ends are LF,
        // so the page can be compared byte for byte after the last save.
        const QByteArray old = QByteArray(size - 1, 'o') + "\n";
        Tedicion *ed = open(QStringLiteral("page.htm"), old);
        writeBytes(path(QStringLiteral("other.htm")), "other page");
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        const QString reason = TestFiles::FullDisk::reason();
        {
            // The block limits how long the disk counts as full. It must end before the checks,
            // because the last save of the test has to find room again.
            TestFiles::FullDisk full{rlim_t(room)};
            // Without this check a limit that did not take effect would show up later as a
            // puzzling failure of the saves to fail.
            QVERIFY(full.made());
            QTest::keyClick(ed->Memo1, Qt::Key_S, Qt::ControlModifier);
            // Save as over another page, the overwrite confirmed.
            script.answerFile(path(QStringLiteral("other.htm")), 1).answer(Modal::Answer::Yes, QStringLiteral("File exists. Overwrite?"));
            ed->Grabarcomo1Click();
        }
        // Three messages in order: the failed Save, the overwrite question, and the failed Save
        // as. Each failure names the file it was writing, the second one other.htm and not the
        // window's own page.
        QCOMPARE(script.messages(), (QStringList{QStringLiteral("Could not save ") + path(QStringLiteral("page.htm")) + QStringLiteral(": ") + reason,
                                                 QStringLiteral("File exists. Overwrite?"),
                                                 QStringLiteral("Could not save ") + path(QStringLiteral("other.htm")) + QStringLiteral(": ") + reason}));
        // Old content that is still whole shows that a failed write does not begin by emptying the
        // file it is to replace.
        QCOMPARE(readBytes(path(QStringLiteral("page.htm"))), old);
        QCOMPARE(readBytes(path(QStringLiteral("other.htm"))), QByteArray("other page"));
        QVERIFY(ed->modified);
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("page.htm")));
        // The hidden files are listed too, so a partly written helper file left beside the pages
        // would be found even if its name began with a dot. The expected names stand in the order
        // entryList sorts them.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("other.htm"), QStringLiteral("page.htm")}));
        // With room again the same window saves.
        QTest::keyClick(ed->Memo1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!ed->modified);
        QCOMPARE(readBytes(path(QStringLiteral("page.htm"))), "x" + old);
    }

    void saveOnTxtWritesAtOnce()
    {
        ModalScript script;
        writeBytes(path(QStringLiteral("notes.txt")), "n");
        Tedicion *ed = open(QStringLiteral("notes.txt"), "n");
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        // The name already has an extension, so Save writes straight to the file; shown() stays
        // empty, which rules out a file dialog as well as a question.
        QTest::keyClick(ed->Memo1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(readBytes(path(QStringLiteral("notes.txt"))), QByteArray("xn"));
        QVERIFY(!ed->modified);
    }

    void mainGrabarSavesOnlyHtmDirectly()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("page.HTM"), "p");
        // The extension is compared in any case: ".HTM" counts as ".htm" and is written without a
        // dialog, while ".html" is another extension and goes to Save as.
        QVERIFY(ed->MainGrabar());
        QVERIFY(script.shown().isEmpty());
        Tedicion *other = open(QStringLiteral("page.html"), "p");
        script.cancelFile();
        // The result tells whether the page is free of unsaved changes, not whether a file was
        // written: the dialog was cancelled and it is still true.
        QVERIFY(other->MainGrabar()); // unchanged, so nothing is unsaved
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).what, ModalScript::Shown::File);
    }

    void pagesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("afterTypingX");
        // The bytes 81 and 8D have no character in Windows-1252, and A0 is a no-break blank that a
        // text editor may turn into a plain one. All of them have to come back from the editor
        // unchanged.
        QTest::newRow("windows-1252, CR LF") << QByteArray("<P>caf\xE9\xA0\x93q\x94</P>\r\n<P>\x81\x8D</P>\r\n")
                                            << QByteArray("x<P>caf\xE9\xA0\x93q\x94</P>\r\n<P>\x81\x8D</P>\r\n");
        QTest::newRow("utf-8, LF") << QByteArray("<P>caf\xC3\xA9\xC2\xA0\xE2\x82\xAC</P>\n<P></P>\n")
                                  << QByteArray("x<P>caf\xC3\xA9\xC2\xA0\xE2\x82\xAC</P>\n<P></P>\n");
        // The page has CR LF, LF and a lone CR. No single form fits it, so the edited page is
        // written with CR LF throughout, while the rows with one kind of line end keep their kind.
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\r\n")
                                        << QByteArray("xa\r\nb\r\nc\r\nd\r\n");
        // The lengths are given because a QByteArray made from a plain literal stops at the first
        // NUL: without the 5 the page would be just "a".
        QTest::newRow("nul bytes") << QByteArray("a\0b\r\n", 5) << QByteArray("xa\0b\r\n", 6);
        QTest::newRow("cr only") << QByteArray("<P>a</P>\r<P>b</P>\r") << QByteArray("x<P>a</P>\r<P>b</P>\r");
        // C3 A9 alone would be good UTF-8, but the lone C3 and the FF FE after it are not, so the
        // whole page is read as single bytes. Reading only a part of it as UTF-8 would change the
        // bytes on saving.
        QTest::newRow("invalid utf-8") << QByteArray("ok \xC3\xA9 \xC3 \xFF\xFE\r\n") << QByteArray("xok \xC3\xA9 \xC3 \xFF\xFE\r\n");
        // Characters the editor would otherwise take as line breaks.
        QTest::newRow("paragraph separator, noncharacters")
            << QByteArray("a\xE2\x80\xA9" "b\xEF\xB7\x90" "c\xEF\xB7\x91\n")
            << QByteArray("xa\xE2\x80\xA9" "b\xEF\xB7\x90" "c\xEF\xB7\x91\n");
        // The mark is no part of the text: "x" typed at the start goes after the three bytes EF BB
        // BF, and the mark stays first in the file.
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\n") << QByteArray("\xEF\xBB\xBFx\xC3\xA9\r\n");
    }

    void pagesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, afterTypingX);
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("page.htm"), bytes);
        const QString file = path(QStringLiteral("page.htm"));
        // The first save comes before any edit and must give the same bytes in all rows, the mixed
        // line ends included.
        ed->Grabar1Click();
        QCOMPARE(readBytes(file), bytes);
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        ed->Grabar1Click();
        QCOMPARE(readBytes(file), afterTypingX);
        // Typing and taking it back saves the page as it was.
        ed->Deshacer1Click();
        ed->Grabar1Click();
        // The mixed row is left out: once an edited page was saved, its line ends are CR LF, and
        // taking back the typed letter does not bring the three kinds back.
        if (QByteArray(QTest::currentDataTag()) != "mixed line ends")
            QCOMPARE(readBytes(file), bytes);
        QCOMPARE(script.messages(), QStringList());
    }

    void undoTakesBackOnlyTheLastKeyAndPutsTheCaretBack()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "<P>page</P>\r\n");
        ed->Memo1->setFocus();
        // Before any change the editor's own undo key does nothing either.
        QTest::keyClick(ed->Memo1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(ed), QStringLiteral("<P>page</P>\n"));
        QTest::keyClicks(ed->Memo1, QStringLiteral("abc"));
        ed->Deshacer1->trigger();
        // Keys typed one after the other are one change each.
        QCOMPARE(text(ed), QStringLiteral("ab<P>page</P>\n"));
        // Three keys were typed, so the caret stood at 3 when Undo was chosen. The restored text
        // is one character shorter, but the caret is expected at the same position 3, and again
        // after the toggle.
        QCOMPARE(ed->Memo1->textCursor().position(), 3);
        ed->Deshacer1->trigger();
        QCOMPARE(text(ed), QStringLiteral("abc<P>page</P>\n"));
        QCOMPARE(ed->Memo1->textCursor().position(), 3);
        // The editor's own redo keys do not step past the window's undo.
        ed->Deshacer1->trigger();
        // Ctrl+Shift+Z is the redo key built into the text widget. If it got through, it would
        // bring the "c" back past the window's own record of the last change, and the next Undo
        // would work from a wrong state.
        QTest::keyClick(ed->Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(text(ed), QStringLiteral("ab<P>page</P>\n"));
        // A change after an Undo is the new last change.
        selectRange(ed->Memo1, 2, 0);
        // Position 2 is just after "ab", so Backspace removes the "b". This change replaces the
        // record of the "c": the next Undo gives "ab" and not "abc".
        QTest::keyClick(ed->Memo1, Qt::Key_Backspace);
        QCOMPARE(text(ed), QStringLiteral("a<P>page</P>\n"));
        ed->Deshacer1->trigger();
        QCOMPARE(text(ed), QStringLiteral("ab<P>page</P>\n"));
        // A paste of several lines is one change.
        QApplication::clipboard()->setText(QStringLiteral("1\n2\n3"));
        ed->Pegar1->trigger();
        ed->Deshacer1->trigger();
        QCOMPARE(text(ed), QStringLiteral("ab<P>page</P>\n"));
    }

    void unchangedPageIsSavedAsItsFileStillIs()
    {
        ModalScript script;
        // The line ends are mixed on purpose: they show which way a save took. The file's own
        // bytes give "a\r\nb\nc", the text written anew gives "a\r\nb\r\nc".
        Tedicion *ed = open(QStringLiteral("page.htm"), "a\r\nb\nc");
        // Saved as another name, the unedited page keeps its bytes there too.
        script.answerFile(path(QStringLiteral("copy.htm")), 1);
        ed->Grabarcomo1Click();
        QCOMPARE(readBytes(path(QStringLiteral("copy.htm"))), QByteArray("a\r\nb\nc"));
        // Another program changed the file since: the page's own text is written, not the
        // file's new bytes.
        writeBytes(path(QStringLiteral("copy.htm")), "changed elsewhere");
        // The kept bytes are used only while the file still holds them. Here it holds something
        // else, so the page is written from its text, with CR LF for both line ends, and without
        // any question.
        ed->Grabar1Click();
        QCOMPARE(readBytes(path(QStringLiteral("copy.htm"))), QByteArray("a\r\nb\r\nc"));
        // The file gone: the text is written all the same.
        QVERIFY(QFile::remove(path(QStringLiteral("copy.htm"))));
        ed->Grabar1Click();
        QCOMPARE(readBytes(path(QStringLiteral("copy.htm"))), QByteArray("a\r\nb\r\nc"));
        QCOMPARE(script.messages(), QStringList());
    }

    void pageTakenInPlaceIsOneChange()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("a.htm"), "first\r\n");
        writeBytes(path(QStringLiteral("b.htm")), "second\nmixed\r\n");
        const QByteArray b = readBytes(path(QStringLiteral("b.htm")));
        // takePage gets the decoded page, its bytes and the path they came from. The window keeps
        // its own name all the same: the save below goes to a.htm and not to b.htm.
        ed->takePage(decodePage(b), b, path(QStringLiteral("b.htm")));
        QCOMPARE(text(ed), QStringLiteral("second\nmixed\n"));
        QVERIFY(ed->modified);
        // Saved unedited, it is the bytes of the file it came from.
        ed->Grabar1Click();
        // The line ends of b.htm are mixed, so equal bytes show that the page was written from the
        // bytes handed to takePage and not from its text.
        QCOMPARE(readBytes(path(QStringLiteral("a.htm"))), b);
        // Taking the page is one change, so Undo gives back the whole text of a.htm, and a second
        // Undo toggles to the taken page again.
        ed->Deshacer1Click();
        QCOMPARE(text(ed), QStringLiteral("first\n"));
        ed->Deshacer1Click();
        QCOMPARE(text(ed), QStringLiteral("second\nmixed\n"));
        QCOMPARE(script.messages(), QStringList());
    }

    void standInsAreNotInThePage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QString privateUse;
        // The range holds 6400 characters. With all of them in the page, none is left that could
        // stand for another character without being mistaken for one of the page's own.
        for (char16_t c = 0xE000; c <= 0xF8FF; ++c)
            privateUse += QChar(c);
        QTest::newRow("page holds every private-use character")
            << QStringLiteral("a\u2029b\uFDD0c\uFDD1") + privateUse << QString();
        QTest::newRow("private-use characters typed later")
            << QStringLiteral("a\u2029b\uFDD0c\uFDD1") << QStringLiteral("\uF8FF\uF8FE\uF8FD\uE000");
    }

    void standInsAreNotInThePage()
    {
        QFETCH(QString, page);
        QFETCH(QString, typed);
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("page.htm"), page.toUtf8());
        // QTextDocument takes U+2029, U+FDD0 and U+FDD1 as ends of a block. One block means that
        // none of them reached the document as itself, while text() still gives them back.
        QCOMPARE(ed->Memo1->document()->blockCount(), 1);
        QCOMPARE(text(ed), page);
        // Icon-font characters typed or pasted into the page stay what they are.
        QTextCursor c = ed->Memo1->textCursor();
        c.movePosition(QTextCursor::End);
        ed->Memo1->setTextCursor(c);
        ed->Memo1->insertPlainText(typed + QStringLiteral("x"));
        QCOMPARE(text(ed), page + typed + QStringLiteral("x"));
        ed->Grabar1Click();
        QCOMPARE(readBytes(path(QStringLiteral("page.htm"))), (page + typed + QStringLiteral("x")).toUtf8());
        QCOMPARE(script.messages(), QStringList());
    }

    void longLinesWrapAnywhere()
    {
        ModalScript script;
        // A picture in base64: one run with no blank.
        const QByteArray run = "<IMG SRC=\"data:image/gif;base64," + QByteArray(30000, 'A') + "\">\r\n";
        Tedicion *ed = open(QStringLiteral("picture.htm"), "<P>short</P>\r\n" + run);
        // The run of base64 has no blank to break at, and the editor has no horizontal scroll bar,
        // so its lines have to break at any character.
        QCOMPARE(ed->Memo1->wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(ed->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        ed->Grabar1Click();
        QCOMPARE(readBytes(path(QStringLiteral("picture.htm"))), "<P>short</P>\r\n" + run);
        // A page of short lines wraps at word boundaries until such a line is pasted in.
        Tedicion *plain = open(QStringLiteral("plain.htm"), "<P>short</P>\r\n");
        QCOMPARE(plain->Memo1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // One character more than longLine is just enough to change the wrapping. The text goes in
        // at the start of the page, so the "k" typed next lands between the run and
        // "<P>short</P>".
        plain->Memo1->insertPlainText(QString(Tedicion::longLine + 1, QLatin1Char('B')));
        QCOMPARE(plain->Memo1->wordWrapMode(), QTextOption::WrapAnywhere);
        QTest::keyClicks(plain->Memo1, QStringLiteral("k"));
        plain->Grabar1Click();
        QCOMPARE(readBytes(path(QStringLiteral("plain.htm"))),
                 QByteArray(Tedicion::longLine + 1, 'B') + "k<P>short</P>\r\n");
        QCOMPARE(script.messages(), QStringList());
    }

    // A single-byte page keeps what it cannot hold as character references, and says how many.
    void characterReferencesAreCountedOnce()
    {
        // E9 followed by CR is not valid UTF-8, so the page counts as Windows-1252 and cannot hold
        // all the characters inserted below.
        Tedicion *ed = open(QStringLiteral("page.htm"), QByteArray("caf\xE9\r\n"));
        main->status->clear();
        ed->Grabar1Click();
        QCOMPARE(main->status->text(), QString());   // unedited: nothing written as a reference
        ed->Memo1->moveCursor(QTextCursor::End);
        ed->Memo1->insertPlainText(QStringLiteral("\u03A9 \u20AC \U0001F600 \u03A9"));
        ed->Grabar1Click();
        // Omega is U+03A9, 937 in decimal, and has no byte in Windows-1252; the euro sign has one,
        // 80. The emoji is U+1F600, 128512, and gives one reference although it takes two QChars.
        QCOMPARE(readBytes(path(QStringLiteral("page.htm"))), QByteArray("caf\xE9\r\n&#937; \x80 &#128512; &#937;"));
        // The count is of places and not of different characters: two omegas and one emoji make 3,
        // and the euro sign does not count.
        QCOMPARE(main->status->text(), characterReferencesNote(3));
        QCOMPARE(characterReferencesNote(1).left(12), QStringLiteral("1 character "));
    }

    void deleteParagraphs()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "word\r\n\r\n \r\n\r\n");
        // The lines are "word", an empty one, one with a single blank, and another empty one. Only
        // the truly empty lines go; the one with the blank stays.
        ed->Deleteparagraphs1->trigger();
        // The page's final line end is not an empty line: it stays.
        QCOMPARE(text(ed), QStringLiteral("word\n \n"));
        QVERIFY(ed->modified);
        // The whole command is one undo step.
        ed->Deshacer1->trigger();
        QCOMPARE(text(ed), QStringLiteral("word\n\n \n\n"));

        Tedicion *empty = open(QStringLiteral("empty.htm"), "");
        empty->Deleteparagraphs1->trigger();
        QCOMPARE(text(empty), QString());
        // A command that finds nothing to delete must not mark the page as modified, or closing it
        // would ask about changes nobody made.
        QVERIFY(!empty->modified);

        // Only a final line end: nothing to delete.
        Tedicion *ended = open(QStringLiteral("ended.htm"), "<P>a</P>\r\n");
        ended->Deleteparagraphs1->trigger();
        QCOMPARE(text(ended), QStringLiteral("<P>a</P>\n"));
        QVERIFY(!ended->modified);
        Tedicion *blank = open(QStringLiteral("blank.htm"), "\r\n\r\n");
        blank->Deleteparagraphs1->trigger();
        // A page of line ends alone has no text line whose end could stay, so it becomes empty.
        QCOMPARE(text(blank), QString());
    }

    void changeCase()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "ab \xC3\xA9t\xC3\xA9 cd\nline two");
        // The 12 characters from position 1 run over the line end, counted as one, up to the "n"
        // of "line". The "a" before them and the "e" after them show that nothing outside the
        // selection changes.
        selectRange(ed->Memo1, 1, 12);
        ed->Memo1->setFocus();
        // Ctrl+K is the editor's own "delete to end of line" unless the menu takes it.
        QTest::keyClick(ed->Memo1, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(text(ed), QStringLiteral("aB \u00C9T\u00C9 CD\nLINe two"));
        // The selection must survive the change of case with the same ends, 1 and 13, as the next
        // key press converts the same range back without selecting it again.
        QCOMPARE(ed->Memo1->textCursor().selectionStart(), 1);
        QCOMPARE(ed->Memo1->textCursor().selectionEnd(), 13);
        QTest::keyClick(ed->Memo1, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(text(ed), QStringLiteral("ab \u00E9t\u00E9 cd\nline two"));
        // The frame's View > Style Tags keeps Ctrl+Y while the editor has the focus.
        QSignalSpy styleTags(main->StyleTags1, &QAction::triggered);
        QTest::keyClick(ed->Memo1, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(main->StyleTags1->isVisible() && main->StyleTags1->isEnabled());
        // Exactly one signal shows that the key reached the frame's action, and reached it once,
        // though the editor had the focus.
        QCOMPARE(styleTags.count(), 1);
        // A long selection is converted whole.
        ed->Memo1->setPlainText(QString(1000, QLatin1Char('a')));
        ed->Memo1->selectAll();
        ed->ToUppercase1->trigger();
        QCOMPARE(text(ed), QString(1000, QLatin1Char('A')));
    }

    void printSourceToPdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("page.htm"), "first\r\nsecond\r\nthird\r\n");
        const QString pdf = path(QStringLiteral("out.pdf"));
        QRectF paper;        // the printable area, in points
        qreal blanks = 0, lineHeight = 0;
        const QFont font = ed->Memo1->font();
        // The function runs while the print dialog is being answered, before anything is printed,
        // so it can both send the output to a file and measure with the printer in its final
        // setup. The variables it fills outlive the call.
        script.answerPrint([&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            // The format is set before measuring, since the printable area and the resolution
            // belong to the printer as it is set up.
            p.setOutputFileName(pdf);
            paper = p.pageLayout().paintRect(QPageLayout::Point);
            const QFontMetricsF fm(QFont(font, &p), &p);
            // Widths come in device units and pdftotext reports points, 72 to the inch. At a
            // resolution of 1200, for example, 300 units are 300 * 72 / 1200 = 18 points.
            blanks = fm.horizontalAdvance(QStringLiteral("     ")) * 72.0 / p.resolution();
            lineHeight = fm.lineSpacing() * 72.0 / p.resolution();
        });
        ed->Imprimir1->trigger();
        QVERIFY(QFileInfo::exists(pdf));
        // Word boxes: each line starts five blanks in; the first printed line is empty.
        QProcess pt;
        pt.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(pt.waitForFinished());
        const QString out = QString::fromUtf8(pt.readAllStandardOutput());
        // The groups are the left edge, the top edge and the word itself. Words and positions are
        // stored in step, so at[i] belongs to words[i].
        static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
        QStringList words;
        QList<QPointF> at;
        for (auto it = word.globalMatch(out); it.hasNext();) {
            const auto m = it.next();
            words << m.captured(3);
            at << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        QCOMPARE(words, (QStringList{"first", "second", "third"}));
        for (int i = 0; i < 3; ++i) {
            // A fifth of five blanks is the width of one blank, so an indent that is a whole blank
            // too narrow or too wide fails.
            QVERIFY2(qAbs(at[i].x() - (paper.left() + blanks)) < blanks / 5, qPrintable(QString::number(at[i].x())));
            // Word i stands i + 1 lines below the top because of the empty first line: "first" is
            // one line height down, "third" three. Half a line of tolerance still tells
            // neighbouring lines apart.
            QVERIFY2(qAbs(at[i].y() - (paper.top() + (i + 1) * lineHeight)) < lineHeight / 2, qPrintable(QString::number(at[i].y())));
        }
        // A cancelled print dialog prints nothing.
        QFile::remove(pdf);
        script.cancelPrint();
        ed->Imprimir1Click();
        QVERIFY(!QFile::exists(pdf));
    }

    void printedLinesWrapAsShown()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), QByteArray(400, 'w') + "\r\n\r\nshort");
        const QStringList lines = ed->shownLines();
        // Without wrapping there would be exactly three lines: the run, the empty one and "short".
        // More than three means that the run was broken to the width of the window.
        QVERIFY(lines.size() > 3);
        // Joining the pieces without a separator has to give the text back, so wrapping may
        // neither drop nor add characters. The empty line adds nothing here and is checked by
        // itself below.
        QCOMPARE(lines.join(QString()), QString(400, QLatin1Char('w')) + QStringLiteral("short"));
        QCOMPARE(lines.at(lines.size() - 2), QString());
        QCOMPARE(lines.last(), QStringLiteral("short"));
    }

    void menuEnabling()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "");
        // The items are switched on and off when their menu is about to open. No menu opens in
        // this test, so the signal is sent by hand before each look at the items.
        emit ed->Archivo1->aboutToShow();
        QVERIFY(!ed->Imprimir1->isEnabled());
        // Paste depends on the clipboard, which may hold text from elsewhere, so it is emptied
        // before the item is expected to be off.
        QApplication::clipboard()->clear();
        emit ed->Edicin1->aboutToShow();
        for (QAction *a : {ed->Copiar1, ed->Cortar1, ed->Pegar1, ed->Seleccionartodo1, ed->Buscar1, ed->Buscarsiguiente1, ed->Reemplazar1})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        emit ed->Edicin1->aboutToShow();
        QVERIFY(ed->Pegar1->isEnabled());
        ed->Pegar1->trigger();
        QCOMPARE(text(ed), QStringLiteral("clip"));
        emit ed->Archivo1->aboutToShow();
        QVERIFY(ed->Imprimir1->isEnabled());
        emit ed->Edicin1->aboutToShow();
        // Select all is triggered after the menu was refreshed: it was still off from the time
        // when the page was empty, and a disabled action does not trigger.
        ed->Seleccionartodo1->trigger();
        QVERIFY(main->CopyBtn->isEnabled());
        QVERIFY(main->CutBtn->isEnabled());
        emit ed->Edicin1->aboutToShow();
        for (QAction *a : {ed->Copiar1, ed->Cortar1, ed->Pegar1, ed->Seleccionartodo1, ed->Buscar1, ed->Reemplazar1})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        ed->Cortar1->trigger();
        QCOMPARE(text(ed), QString());
        // The clipboard held "clip" already, so this line shows that Cut left the right text
        // there; the empty page above shows that it removed it.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
        // A mouse release without a selection turns the tool buttons off.
        QTest::mouseClick(ed->Memo1->viewport(), Qt::LeftButton);
        QTRY_VERIFY(!main->CopyBtn->isEnabled());
        QVERIFY(!main->CutBtn->isEnabled());
    }

    void menusAndHints()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "x");
        const struct { QAction *a; const char *caption; const char *shortcut; const char *hint; } items[] = {
            {ed->Nuevo1, "&New", "Ctrl+N", "Create a new blank page"},
            {ed->Abrir1, "&Open...", "Ctrl+O", "Open an HTM or TXT document"},
            {ed->Grabar1, "&Save", "Ctrl+S", "Save the current document"},
            {ed->Imprimir1, "&Print", "Ctrl+P", "Print the current document"},
            {ed->Deshacer1, "&Undo", "Ctrl+Z", "Unto the last action"},
            {ed->Buscarsiguiente1, "Find &Next", "F3", "Find last specified words"},
            {ed->Reemplazar1, "&Replace...", "Ctrl+H", "Replace specified words"},
            {ed->ToLowercase1, "To Lowercase", "Ctrl+W", ""},
        };
        // The shortcuts are compared as key sequences and not as text, so the way a key is spelled
        // in the table does not matter.
        for (const auto &i : items) {
            QCOMPARE(i.a->text(), QString::fromUtf8(i.caption));
            QCOMPARE(i.a->shortcut(), QKeySequence(QString::fromLatin1(i.shortcut)));
            QCOMPARE(i.a->statusTip(), QString::fromUtf8(i.hint));
        }
        // The window's File menu stands in for the frame's, its Edit group after Publication.
        QStringList bar;
        for (QAction *a : main->menuBar()->actions())
            bar << a->objectName();
        // The names compared are object names, so the order of the menus is tested apart from
        // their captions.
        QCOMPARE(bar, (QStringList{"Archivo1", "Publication1", "Edicin1", "Style1", "Insert1", "Table1", "Form1", "View1", "Window1", "About1"}));
        // A hint shows in the status panel.
        emit ed->Grabarcomo1->hovered();
        QStatusTipEvent tip(ed->Grabarcomo1->statusTip());
        // The tip event is sent to the main window by hand, so the test does not depend on a real
        // mouse over an open menu.
        QApplication::sendEvent(main, &tip);
        QCOMPARE(main->status->text(), QStringLiteral("Save the current document with another name or location"));
    }

    // View, Window, Help and Publication have no access key: Alt with their letters must not
    // type the letter into the page, while what AltGr makes still types.
    void altKeysTypeNothingAndAltGrStillTypes()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "ab");
        ed->activateWindow();
        ed->Memo1->setFocus();
        selectRange(ed->Memo1, 1, 0);
        // Each letter is tried with and without Shift. The page must stay unmodified as well,
        // since a letter typed and removed again would leave the text equal but the flag set.
        for (const char key : {'v', 'w', 'h', 'p'}) {
            QTest::keyClick(ed->Memo1, key, Qt::AltModifier);
            QTest::keyClick(ed->Memo1, key, Qt::AltModifier | Qt::ShiftModifier);
        }
        QCOMPARE(text(ed), QStringLiteral("ab"));
        QVERIFY(!ed->modified);
        // AltGr as X reports it (the group switch) and as some keyboards send it (Ctrl+Alt).
        QTest::sendKeyEvent(QTest::Click, ed->Memo1, Qt::Key_E, QStringLiteral("\u20AC"), Qt::GroupSwitchModifier);
        QTest::sendKeyEvent(QTest::Click, ed->Memo1, Qt::Key_Q, QStringLiteral("@"),
                            Qt::ControlModifier | Qt::AltModifier);
        // The plain "v" at the end shows that the letter is held back only together with Alt. From
        // the caret after "a" the three characters give "a€@vb".
        QTest::keyClick(ed->Memo1, 'v');
        QCOMPARE(text(ed), QStringLiteral("a\u20AC@vb"));
    }

    void fileItemsReachTheMainWindow()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("page.htm"), "x");
        script.cancelFile();
        // The window's Ctrl+O, while the frame's own File menu is off the menu bar.
        QTest::keyClick(ed->Memo1, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).request.mode, Modal::FileRequest::Open);
        ed->RecentFiles1->trigger();
        QVERIFY(recFiles->isVisible());
        // Close all runs once the menu command has returned.
        open(QStringLiteral("two.htm"), "y");
        main->activeEditor()->Closeall1->trigger();
        // The windows close only after the event loop has run, so the empty list is waited for
        // instead of being checked at once.
        QTRY_VERIFY(main->editors().isEmpty());
        QVERIFY(!main->Window1->menuAction()->isVisible());
    }

    void encryptItemRunsTheCommand()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "x");
        ModalScript script;
        script.cancelFile();
        ed->Encrypt1->trigger();
        QCOMPARE(script.shown().size(), 1);
        // The filter tells which dialog came up: the other file dialogs tested here offer .htm and
        // .txt. It is cancelled, so the test covers the way to the command and not the encryption.
        QCOMPARE(script.shown().at(0).request.filter, QStringLiteral("Encrypted html files|*.hte"));
    }

    void closingTheLastWindowTurnsTheFrameOff()
    {
        Tedicion *a = open(QStringLiteral("a.htm"), "a");
        Tedicion *b = open(QStringLiteral("b.htm"), "b");
        // These buttons need a page to work on. They are checked after each of the two closings,
        // so that turning them off with the first window, while b is still open, would fail as
        // well.
        QList<QWidget *> buttons{main->display, main->display2, main->SaveBtn, main->PasteBtn, main->linkAVI, main->linkHTML, main->linkPicture};
        a->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main->Window1->menuAction()->isVisible());
        for (QWidget *w : buttons)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        b->close();
        // The check must wait until the window is really deleted; before that the frame could
        // still count it as open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main->Window1->menuAction()->isVisible());
        for (QWidget *w : buttons)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(!main->Preview1->isEnabled());
        QVERIFY(!main->SResolution->isEnabled());
        QVERIFY(!main->Viewer->isVisible());
    }

    void maximisingFitsBelowTheToolBars()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "x");
        ed->showMaximized();
        // The window does not stay maximised: it leaves that state and takes a plain geometry
        // instead, so the end of the state is waited for before the size is read.
        QTRY_VERIFY(!ed->isMaximized());
        QWidget *client = main->centralWidget();
        int h = client->height() - main->Barra1->height() - main->status->height();
        // The second tool bar takes room only while it is shown. With a client height of 600, bars
        // of 30 and 25 and a status panel of 20, the window is 525 high, or 550 with the second
        // bar hidden.
        if (main->Barra2->isVisible())
            h -= main->Barra2->height();
        QCOMPARE(ed->geometry(), QRect(0, 0, client->width(), h));
    }

    void activationMakesThePageFolderCurrent()
    {
        // The folders have to exist before the pages are opened in them. The second name has a
        // blank and capitals, which the current folder must keep.
        QDir(dir->path()).mkdir(QStringLiteral("one"));
        QDir(dir->path()).mkdir(QStringLiteral("Two Words"));
        Tedicion *a = open(QStringLiteral("one/a.htm"), "a");
        Tedicion *b = open(QStringLiteral("Two Words/b.htm"), "b");
        QCOMPARE(QDir::currentPath(), path(QStringLiteral("Two Words")));
        // Activation, and not only opening, sets the current folder: b was opened last, and making
        // a active goes back to "one".
        main->mdiArea->setActiveSubWindow(a);
        QCOMPARE(QDir::currentPath(), path(QStringLiteral("one")));
        // A folder that has gone: the error box, the activation stops there.
        QDir(path(QStringLiteral("Two Words"))).removeRecursively();
        ModalScript script;
        main->mdiArea->setActiveSubWindow(b);
        QCOMPARE(script.messages(), QStringList{QStringLiteral("I/O error 3.")});
        // After the failed change the current folder is still that of a, although b was the window
        // asked for.
        QCOMPARE(QDir::currentPath(), path(QStringLiteral("one")));
    }

    void editorFontAndColourCarryOver()
    {
        ModalScript script;
        Tedicion *a = open(QStringLiteral("a.htm"), "a");
        QFont f(QStringLiteral("DejaVu Sans"), 14);
        f.setItalic(true);
        script.answerFont(f).answerColor(QColor(10, 20, 30));
        a->Font1->trigger();
        a->Colordefondo1->trigger();
        // Font and background belong to the editor and not to the page, so choosing them must not
        // lead to a question about saving.
        QVERIFY(!a->modified);
        QCOMPARE(a->Memo1->font().pointSize(), 14);
        QCOMPARE(a->Memo1->palette().color(QPalette::Base), QColor(10, 20, 30));
        // The second window opens after both choices and gets them without a dialog of its own:
        // the look is shared by the editors opened later.
        Tedicion *b = open(QStringLiteral("b.htm"), "b");
        QCOMPARE(b->Memo1->font().family(), f.family());
        QCOMPARE(b->Memo1->font().pointSize(), 14);
        QVERIFY(b->Memo1->font().italic());
        QCOMPARE(b->Memo1->palette().color(QPalette::Base), QColor(10, 20, 30));
        // A cancelled dialog changes nothing.
        script.cancelColor();
        b->Colordefondo1Click();
        // The global is read directly, because it is what the next window starts from; a cancelled
        // dialog must not write its own colour there.
        QCOMPARE(editorBackColor, QColor(10, 20, 30));
    }

    void editorControls()
    {
        Tedicion *ed = open(QStringLiteral("page.htm"), "x");
        QVERIFY(ed->Memo1->isVisible());
        QVERIFY(!ed->Viewer->isVisible());
        QVERIFY(!ed->nombre->isVisible());
        QCOMPARE(ed->Viewer->HistoryMaxCount(), 9);
        QCOMPARE(ed->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(ed->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Tab has to type a tab character; in many widgets it moves the focus, so the test also
        // checks that the editor keeps it.
        QTest::keyClick(ed->Memo1, Qt::Key_Tab);
        QCOMPARE(text(ed), QStringLiteral("\tx"));
        QVERIFY(ed->Memo1->hasFocus());
    }
};

// The class has Q_OBJECT and is defined in a source file, so the generated moc code is included
// below it, where the full definition is already known.
VELORIN_QTEST_MAIN(EditTest)
#include "edit_qtest.moc"
