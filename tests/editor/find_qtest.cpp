// Find and replace driven in a real editing window: the Edit menu's items, the dialogs' own
// controls (found by object name) and the not-found message through the modal seam.
#include "Selection.h"
#include "DialogFill.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "editor/Edit.h"
#include "editor/Finddlg.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Searches the dialog's whole widget tree for a T with that object name; a widget of another type
// under the same name counts as missing. QVERIFY can't be used here because it returns without a
// value, so a wrong name ends the whole test program through qFatal instead of handing a null
// pointer to the caller.
template <typename T>
T *control(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s in %s", name, qPrintable(dialog->objectName()));
    return w;
}

// Writes the text and the options on every call, so a call with only a text also switches match
// case and whole word off and sets the direction to down. A failed QVERIFY returns from this
// helper only; the calling test goes on.
void fill(QWidget *dialog, const QString &find, bool matchCase = false, bool wholeWord = false, bool down = true)
{
    QVERIFY(DialogFill::fill(*dialog, {{"findWhat", find}, {"matchCase", matchCase}, {"wholeWord", wholeWord},
                                       {down ? "directionDown" : "directionUp", true}}));
}

// click() runs the button's slots before it returns, so the callers can check the selection at
// once. It does nothing on a disabled button.
void press(QWidget *dialog, const char *button) { control<QPushButton>(dialog, button)->click(); }

} // namespace

// The tests share one pattern: open a page, reach a dialog through its menu item, fill it, press a
// button and compare selection, text and messages. A ModalScript has to be alive before the step
// that raises a message, as it supplies the answer and records what was shown. Positions are those
// of the editor's text, where a CRLF in the file counts as one character.
class FindTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    // The file is numbered by the count of windows open now, so two windows open together have
    // different files. A number comes back into use once a window has left the list.
    Tedicion *open(const QByteArray &bytes)
    {
        return MainWindowFixture::openFile(main, dir->filePath(QStringLiteral("page%1.htm").arg(main->editors().size())), bytes);
    }

    static void select(Tedicion *ed, int start, int length)
    {
        selectRange(ed->Memo1, start, length);
    }

    // Gives start and length, whichever end the caret is on. With nothing selected the length is 0
    // and the start is the caret.
    static QPair<int, int> selection(Tedicion *ed)
    {
        const QTextCursor c = ed->Memo1->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }

    // Both dialogs are looked up as children of the editing window, so they can be found before
    // they are first shown and while they are hidden.
    static QWidget *findDialog(Tedicion *ed) { return ed->findChild<QDialog *>(QStringLiteral("FindDialog1")); }
    static QWidget *replaceDialog(Tedicion *ed) { return ed->findChild<QDialog *>(QStringLiteral("ReplaceDialog1")); }

private slots:
    // Runs before each test function and each data row, so no window, dialog text or file carries
    // over from one to the next.
    void init()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
    }

    // Runs after a failed check as well, so the next test still starts afresh.
    void cleanup()
    {
        MainWindowFixture::finishProgram(main, dir, startDir);
    }

    void findShowsItsDialogAndSelectsEachHit()
    {
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        Tedicion *ed = open("cat dog Cat\r\n");
        QVERIFY(ed);
        // Find Next starts out disabled although the page has text; triggering Find is what
        // enables it.
        QVERIFY(!ed->Buscarsiguiente1->isEnabled());
        ed->Buscar1->trigger();
        QWidget *dialog = findDialog(ed);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!qobject_cast<QDialog *>(dialog)->isModal());
        QVERIFY(ed->Buscarsiguiente1->isEnabled());
        const QSize screen = ed->screen()->geometry().size();
        // The quotients are rounded, not cut: a screen 1366 wide gives 341.5 and so 342, where
        // integer division would give 341.
        QCOMPARE(dialog->pos(), QPoint(qRound(screen.width() / 4.0), qRound(screen.height() / 3.0)));

        fill(dialog, QStringLiteral("cat"));
        press(dialog, "findNext");
        QCOMPARE(selection(ed), qMakePair(0, 3));
        press(dialog, "findNext");
        QCOMPARE(selection(ed), qMakePair(8, 3));   // any case
        // Nothing further: the message, and the selection stays.
        press(dialog, "findNext");
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Cannot find \"cat\".")});
        QCOMPARE(script.shown().last().kind, Modal::Kind::Information);
        QCOMPARE(selection(ed), qMakePair(8, 3));

        // Up, with match case, from the end.
        fill(dialog, QStringLiteral("Cat"), true, false, false);
        // 12 is the end of the text, after the line break. The caret has to move there: above the
        // hit at 8 there is only the "cat" at 0, which match case rejects.
        select(ed, 12, 0);
        press(dialog, "findNext");
        QCOMPARE(selection(ed), qMakePair(8, 3));
        QCOMPARE(script.unexpected(), 0);
    }

    // The words start at 0, 4 and 11, and the cat inside concat at 7. A search that ignored the
    // option would stop at 7 in both directions.
    void wholeWordFindsTheWordAtTheCaret()
    {
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        Tedicion *ed = open("cat concat cat\r\n");
        ed->Buscar1->trigger();
        fill(findDialog(ed), QStringLiteral("cat"), false, true);
        select(ed, 0, 0);
        press(findDialog(ed), "findNext");
        QCOMPARE(selection(ed), qMakePair(0, 3));
        press(findDialog(ed), "findNext");
        QCOMPARE(selection(ed), qMakePair(11, 3));
        // Up from the last one skips the cat inside concat.
        fill(findDialog(ed), QStringLiteral("cat"), false, true, false);
        press(findDialog(ed), "findNext");
        QCOMPARE(selection(ed), qMakePair(0, 3));
        // The search does not wrap: above the hit at 0 there is nothing, so this press gives the
        // message and not the cat at 11.
        press(findDialog(ed), "findNext");
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Cannot find \"cat\".")});
    }

    // The handler is called directly at first because the menu item is still disabled then, and
    // trigger() on a disabled action does nothing.
    void findNextUsesTheFindDialogsOwnTextAndOptions()
    {
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        Tedicion *ed = open("dog cat dog cat\r\n");
        // Never shown: Find Next searches for an empty text and says so.
        ed->FindNext1Click();
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Cannot find \"\".")});

        ed->Buscar1->trigger();
        fill(findDialog(ed), QStringLiteral("dog"));
        // Cancel only hides the dialog; its text has to survive for the Find Next below.
        press(findDialog(ed), "cancel");
        QVERIFY(!findDialog(ed)->isVisible());
        ed->Reemplazar1->trigger();
        QWidget *replace = replaceDialog(ed);
        QVERIFY(replace && replace->isVisible() && replace != findDialog(ed));
        fill(replace, QStringLiteral("cat"));
        press(replace, "findNext");
        QCOMPARE(selection(ed), qMakePair(4, 3));
        // This tells the two dialogs apart: "dog" from the Find dialog is next at 8, while "cat"
        // from the Replace dialog would be at 12.
        ed->Buscarsiguiente1->trigger();
        QCOMPARE(selection(ed), qMakePair(8, 3));
        // The dialogs keep their texts and options when shown again.
        fill(findDialog(ed), QStringLiteral("dog"), true, true, false);
        ed->Buscar1->trigger();
        QCOMPARE(control<QLineEdit>(findDialog(ed), "findWhat")->text(), QStringLiteral("dog"));
        QVERIFY(control<QCheckBox>(findDialog(ed), "matchCase")->isChecked());
        QVERIFY(control<QRadioButton>(findDialog(ed), "directionUp")->isChecked());
        QCOMPARE(control<QLineEdit>(replace, "findWhat")->text(), QStringLiteral("cat"));
        QCOMPARE(script.unexpected(), 0);
    }

    void eachWindowHasItsOwnPair()
    {
        Tedicion *a = open("one\r\n");
        Tedicion *b = open("two\r\n");
        QVERIFY(a != b);
        QVERIFY(findDialog(a) && findDialog(b) && findDialog(a) != findDialog(b));
        // QPointer turns null when the dialog is destroyed. The check retries while events run,
        // since the window may be deleted only after closeWithoutAsking() returns. The other
        // window's dialog must remain.
        QPointer<QWidget> gone = replaceDialog(a);
        a->closeWithoutAsking();
        QTRY_VERIFY(gone.isNull());
        QVERIFY(replaceDialog(b));
    }

    void replaceTestsTheSelectionUnderTheOptions()
    {
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        Tedicion *ed = open("Cat concat cat\r\n");
        ed->Reemplazar1->trigger();
        QWidget *dialog = replaceDialog(ed);
        // Set once for the whole test: fill() does not touch the replacement, so "dog" stays
        // through the changes of options.
        QVERIFY(DialogFill::fill(*dialog, {{"replaceWith", QStringLiteral("dog")}}));

        // The selection in another case is an occurrence: replaced, then the next one selected.
        fill(dialog, QStringLiteral("cat"));
        select(ed, 0, 3);
        press(dialog, "replace");
        QCOMPARE(ed->memoText(), QStringLiteral("dog concat cat\n"));
        QCOMPARE(selection(ed), qMakePair(7, 3));

        // With Whole word the cat inside concat is not replaced; the next whole one is selected.
        fill(dialog, QStringLiteral("cat"), false, true);
        // The selection is still the cat at 7 from the step before. It fails the whole word test,
        // so the press only moves on to 11.
        press(dialog, "replace");
        QCOMPARE(ed->memoText(), QStringLiteral("dog concat cat\n"));
        QCOMPARE(selection(ed), qMakePair(11, 3));

        // With Match case a selection in another case stays.
        ed->Memo1->setPlainText(QStringLiteral("Cat cat"));
        fill(dialog, QStringLiteral("cat"), true);
        select(ed, 0, 3);
        press(dialog, "replace");
        QCOMPARE(ed->memoText(), QStringLiteral("Cat cat"));
        QCOMPARE(selection(ed), qMakePair(4, 3));
        // Now the selection at 4 matches exactly and is replaced. The search that follows finds
        // nothing more, which gives the one message checked below.
        press(dialog, "replace");
        QCOMPARE(ed->memoText(), QStringLiteral("Cat dog"));
        // No further occurrence: the message.
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Cannot find \"cat\".")});
        QCOMPARE(script.unexpected(), 0);
    }

    // Both buttons are pressed with an empty find text, yet the list must hold a single message
    // after the two. The text and the modified flag must stay as they were.
    void replaceWithNoFindTextChangesNothing()
    {
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        Tedicion *ed = open("abc\r\n");
        ed->Reemplazar1->trigger();
        QWidget *dialog = replaceDialog(ed);
        fill(dialog, QString());
        QVERIFY(DialogFill::fill(*dialog, {{"replaceWith", QStringLiteral("x")}}));
        select(ed, 1, 0);
        press(dialog, "replace");
        press(dialog, "replaceAll");
        QCOMPARE(ed->memoText(), QStringLiteral("abc\n"));
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Cannot find \"\".")});
        QVERIFY(!ed->modified);
    }

    void replaceAllIsOneUndoStepAndEnds()
    {
        // selStart is a bare caret, and caret is where it must stand afterwards: behind the last
        // replacement made. Going down, "baab baab baab" ends at 4+1+4+1+4 = 14; going up, the
        // last one made is the topmost, so "aa aa aa" leaves it at 2. The two rows whose
        // replacement contains the find text would not end, or would grow, if replaced text were
        // searched again.
        struct Case {
            const char *name;
            QString text;
            int selStart;
            QString find, replace;
            bool matchCase, wholeWord, down;
            QString result;
            int caret;
        } cases[] = {
            {"down from the start", QStringLiteral("a cat, a Cat\ncat."), 0, QStringLiteral("cat"), QStringLiteral("dog"),
             false, false, true, QStringLiteral("a dog, a dog\ndog."), 16},
            {"down from the caret", QStringLiteral("cat cat cat"), 1, QStringLiteral("cat"), QStringLiteral("x"),
             false, false, true, QStringLiteral("cat x x"), 7},
            {"up, the replacement ends with the find text", QStringLiteral("a a a"), 5, QStringLiteral("a"), QStringLiteral("aa"),
             false, false, false, QStringLiteral("aa aa aa"), 2},
            {"down, the replacement holds the find text", QStringLiteral("a a a"), 0, QStringLiteral("a"), QStringLiteral("baab"),
             false, false, true, QStringLiteral("baab baab baab"), 14},
            {"whole words only", QStringLiteral("cat concat cats cat"), 0, QStringLiteral("cat"), QStringLiteral("dog"),
             false, true, true, QStringLiteral("dog concat cats dog"), 19},
            {"match case", QStringLiteral("Cat cat CAT"), 0, QStringLiteral("cat"), QStringLiteral("dog"),
             true, false, true, QStringLiteral("Cat dog CAT"), 7},
            {"accented, any case", QStringLiteral("\u00C9t\u00E9 \u00E9T\u00C9"), 0, QStringLiteral("\u00E9t\u00E9"), QStringLiteral("x"),
             false, true, true, QStringLiteral("x x"), 3},
            {"removing", QStringLiteral("a<B>b<B>"), 0, QStringLiteral("<B>"), QString(),
             false, false, true, QStringLiteral("ab"), 2},
        };
        for (const Case &c : cases) {
            // No answer is prepared, as Replace All must finish without a message.
            ModalScript script;
            Tedicion *ed = open(c.text.toUtf8());
            QVERIFY(ed);
            ed->Reemplazar1->trigger();
            QWidget *dialog = replaceDialog(ed);
            fill(dialog, c.find, c.matchCase, c.wholeWord, c.down);
            QVERIFY(DialogFill::fill(*dialog, {{"replaceWith", c.replace}}));
            select(ed, c.selStart, 0);
            press(dialog, "replaceAll");
            QVERIFY2(ed->memoText() == c.result, c.name);
            QVERIFY2(selection(ed) == qMakePair(c.caret, 0), c.name);
            QVERIFY2(ed->modified && ed->Deshacer1->isEnabled(), c.name);
            QVERIFY2(script.shown().isEmpty(), c.name);   // no message at the end
            ed->Deshacer1->trigger();
            // A single Undo must bring back the whole text, so all the replacements have to form
            // one edit step.
            QVERIFY2(ed->memoText() == c.text, c.name);
            ed->closeWithoutAsking();
            // Waits for the window to leave the list before the next case opens its own.
            QTRY_VERIFY(main->editors().isEmpty());
        }
    }

    void editMenuEnablesTheItemsOnlyWithText()
    {
        Tedicion *ed = open("");
        // The handler is what refreshes the items, so it is called before they are read, here and
        // again after the text changes.
        ed->Edicin1Click();
        QVERIFY(!ed->Buscar1->isEnabled());
        QVERIFY(!ed->Buscarsiguiente1->isEnabled());
        QVERIFY(!ed->Reemplazar1->isEnabled());
        ed->Memo1->setPlainText(QStringLiteral("x"));
        ed->Edicin1Click();
        QVERIFY(ed->Buscar1->isEnabled() && ed->Buscarsiguiente1->isEnabled() && ed->Reemplazar1->isEnabled());
    }

    void shortcutsRunTheItems()
    {
        ModalScript script;
        Tedicion *ed = open("cat cat\r\n");
        ed->activateWindow();
        ed->Memo1->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(ed->Memo1, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(findDialog(ed)->isVisible());
        fill(findDialog(ed), QStringLiteral("cat"));
        // With the first cat selected, F3 has to go on to 4; from a bare caret at 0 it would stop
        // at 0.
        select(ed, 0, 3);
        // The Find dialog is not modal and may hold the focus once shown. Key presses and
        // shortcuts need the editor focused in an active window, and activation comes with later
        // events, hence the retrying check.
        main->activateWindow();
        ed->Memo1->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == ed->Memo1);
        QTest::keyClick(ed->Memo1, Qt::Key_F3);
        QCOMPARE(selection(ed), qMakePair(4, 3));
        QTest::keyClick(ed->Memo1, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(replaceDialog(ed)->isVisible());
        QCOMPARE(script.unexpected(), 0);
    }

    // A large page comes into the editor in parts; a search right after opening it still
    // searches the whole page.
    void searchesOnAPageStillComingIn_data()
    {
        // "replace" and "replaceAll" are also the object names of the buttons pressed, so renaming
        // them here ends the program in control(). The other two choose between the dialog's
        // button and the menu item.
        QTest::addColumn<QString>("command");
        QTest::newRow("Find") << "find";
        QTest::newRow("Find Next") << "findNext";
        QTest::newRow("Replace") << "replace";
        QTest::newRow("Replace All") << "replaceAll";
    }

    void searchesOnAPageStillComingIn()
    {
        QFETCH(QString, command);
        QByteArray page;
        // The loop adds 28 bytes at a time and stops 16 past 3 MiB; the needle line adds 15, so
        // the spare 64 is enough.
        page.reserve(3 * 1024 * 1024 + 64);
        while (page.size() < 3 * 1024 * 1024)
            page += "<P>some text of a page</P>\r\n";
        page += "<P>needle</P>\r\n";
        ModalScript script;
        script.answer(Modal::Answer::Ok, QStringLiteral("Maximum allowable"));
        Tedicion *ed = open(page);
        // The test means something only if the page is still coming in when the command runs.
        QVERIFY(ed && ed->isLoading());
        // The position is counted after the line breaks shrink to one character: 112348 lines of
        // 27 plus 3 gives 3033399. The offset in the file would be 112348 too far.
        const int at = int(QString::fromLatin1(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).lastIndexOf(QStringLiteral("needle")));
        if (command == QLatin1String("find") || command == QLatin1String("findNext")) {
            ed->Buscar1->trigger();
            fill(findDialog(ed), QStringLiteral("needle"));
            if (command == QLatin1String("find"))
                press(findDialog(ed), "findNext");
            else
                ed->Buscarsiguiente1->trigger();
            QCOMPARE(selection(ed), qMakePair(at, 6));
        } else {
            ed->Reemplazar1->trigger();
            QVERIFY(DialogFill::fill(*replaceDialog(ed), {{"replaceWith", QStringLiteral("pin")}}));
            fill(replaceDialog(ed), QStringLiteral("needle"));
            press(replaceDialog(ed), command.toLatin1().constData());
            // The Replace button selects the occurrence; Replace All replaces it.
            QCOMPARE(ed->memoText().endsWith(QStringLiteral("<P>needle</P>\n")), command == QLatin1String("replace"));
            QCOMPARE(ed->memoText().endsWith(QStringLiteral("<P>pin</P>\n")), command == QLatin1String("replaceAll"));
        }
        // Only the not-found messages are ruled out; the note answered above may appear.
        QCOMPARE(script.messages().filter(QStringLiteral("Cannot find")), QStringList());
        // The command itself must have brought in the rest of the page, as nothing here waits for
        // it.
        QVERIFY(!ed->isLoading());
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in this .cpp;
// without it the test slots would have no meta-object to be found through.
VELORIN_QTEST_MAIN(FindTest)
#include "find_qtest.moc"
