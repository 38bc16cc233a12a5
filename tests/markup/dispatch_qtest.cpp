// Every row the palette offers, run through the dispatcher on a real editing window with every
// dialog and question cancelled: a cancelled row leaves text and caret as they were, a row that
// inserts is one step for Undo; and commands inside commands are one step too.
#include "Selection.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "editor/CommandScope.h"
#include "markup/Maintags.h"
#include "frame/Tags.h"
#include "platform/Modal.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>

namespace {

// Answers every modal window with its cancel: nothing the user confirms.
class CancelEverything : public Modal::Handler {
public:
    // install() hands back the handler that was in place, and the destructor puts it back.
    // Handlers therefore nest, and must be destroyed in the reverse order of their creation.
    CancelEverything() { m_previous = Modal::install(this); }
    ~CancelEverything() override { Modal::install(m_previous); }
    int asked = 0;

    Modal::Answer message(QWidget *, const QString &, const QString &, Modal::Kind,
                          Modal::Buttons buttons) override
    {
        ++asked;
        // A box with only an OK button has no cancel to press, so it gets Ok. Any other set of
        // buttons gets Cancel.
        return buttons == Modal::Buttons::Ok ? Modal::Answer::Ok : Modal::Answer::Cancel;
    }
    // False stands for cancel, and the string passed by reference is left as the caller set it.
    // The color, font and print answers work the same way.
    bool input(QWidget *, const QString &, const QString &, QString &) override { ++asked; return false; }
    Modal::FileAnswer file(QWidget *, const Modal::FileRequest &) override { ++asked; return {}; }
    bool color(QWidget *, QColor &) override { ++asked; return false; }
    bool font(QWidget *, QFont &) override { ++asked; return false; }
    bool print(QWidget *, QPrinter &) override { ++asked; return false; }
    bool dialog(QDialog &d) override
    {
        ++asked;
        d.show();      // the dialog applies its variant as it would for the user
        d.reject();
        return false;
    }

private:
    Modal::Handler *m_previous = nullptr;
};

} // namespace

class DispatchTest : public QObject {
    Q_OBJECT

private:
    TMain *main = nullptr;

    Tedicion *openPage(const QString &text) { return MainWindowFixture::openPage(main, text); }

private slots:
    // QtTest runs init and cleanup around each data row, not just once per test function, so every
    // row starts with its own main window. If the window is not exposed in time, the row fails
    // here and its body is not run.
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void cleanup()
    {
        MainWindowFixture::finish(main);
        // styleMode is global and the row test overwrites it. Resetting it here, rather than at
        // the end of the test, also covers a row that failed and returned early.
        styleMode = QStringLiteral("quarvel");
    }

    void everyOfferedRowCancelledOrOneUndoStep_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("selection");
        // Two modes, three modifier states and selection on or off give 12 rows. Control without a
        // selection in standard mode is named "standard mods=4000000 sel=0".
        for (const char *mode : {"standard", "quarvel"})
            for (const int mods : {int(Qt::NoModifier), int(Qt::ControlModifier), int(Qt::ShiftModifier)})
                for (const bool sel : {false, true})
                    QTest::addRow("%s mods=%x sel=%d", mode, mods, int(sel))
                        << QString::fromLatin1(mode) << mods << sel;
    }

    void everyOfferedRowCancelledOrOneUndoStep()
    {
        QFETCH(QString, mode);
        QFETCH(int, modifiers);
        QFETCH(bool, selection);
        styleMode = mode;
        MainWindowFixture::loadCommandLists();
        // The loop walks its own copy of the names, so a command that changed the global list
        // while running could not disturb the iteration.
        const QStringList captions = commandNames;
        const QString page = QStringLiteral("<HTML>\n<HEAD>\n</HEAD>\n<BODY>\nfirst line\nsecond line\n</BODY>\n</HTML>\n");
        const int selStart = int(page.indexOf(QLatin1String("first")));
        // The selection crosses a line break on purpose: 10 characters, the newline and 6 more
        // make 17. With "first" at offset 29 it covers 29 to 46; without a selection the caret
        // just sits at 29.
        const int selLength = selection ? int(QStringLiteral("first line\nsecond").size()) : 0;
        const ShiftState shift = ShiftState::of(Qt::KeyboardModifiers(modifiers));

        for (const QString &caption : captions) {
            Tedicion *ed = openPage(page);
            selectRange(ed->Memo1, selStart, selLength);
            {
                // The block ends right after the command, so the previous handler is back before
                // the text is checked or undone.
                CancelEverything cancel;
                main->comandos(nullptr, caption, shift);
            }
            const QString after = ed->memoText();
            // Unchanged text is taken as a cancelled row, where caret and selection must also be
            // untouched. Changed text is taken as an insertion, and there only the text after one
            // Undo is compared, not the caret.
            if (after == page) {
                const QTextCursor c = ed->Memo1->textCursor();
                QVERIFY2(c.selectionStart() == selStart && c.selectionEnd() == selStart + selLength,
                         qPrintable(caption + QStringLiteral(": the caret moved")));
            } else {
                ed->Deshacer1Click();
                QVERIFY2(ed->memoText() == page,
                         qPrintable(caption + QStringLiteral(": one Undo does not give the page back")));
            }
            // Each caption gets a fresh page, so neither text nor undo state carries over to the
            // next command.
            delete ed;
        }
    }

    void commandsInsideCommandsAreOneStep()
    {
        const QString page = QStringLiteral("one two\n");
        Tedicion *ed = openPage(page);
        ed->Memo1->moveCursor(QTextCursor::End);
        // This typing comes before the scope opens and must stay a step of its own. The Undo below
        // has to stop at "one two\ntyped", not go back to the bare page.
        QTest::keyClicks(ed->Memo1, QStringLiteral("typed"));
        const QString typed = ed->memoText();
        {
            CommandScope outer(ed);
            selectRange(ed->Memo1, 0, 3);
            tagA(*main, QStringLiteral("B"));
            {
                // Closing the inner scope must not end the outer step. If it did, the brackets
                // inserted after it would form a second step and a single Undo would leave the
                // earlier tags in the text.
                CommandScope inner(ed);
                tagB(*main, QStringLiteral("DT"));
                tagt(*main, QStringLiteral("<TR "));
            }
            tagDoble(*main, QStringLiteral("["), QStringLiteral("]"));
        }
        const QString done = ed->memoText();
        QCOMPARE(done, QStringLiteral("<B>one</B><DT><TR [] two\ntyped"));
        // Undo is called only after the outer scope has closed, so that everything from the B tag
        // to the brackets counts as one finished command.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), typed);
        // One level: a second Undo gives the command's text back.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), done);
    }
};

VELORIN_QTEST_MAIN(DispatchTest)

#include "dispatch_qtest.moc"
