// The head, link and block dialogs on a real main window with a real editing window: each
// palette row run through the dispatcher in the mode the command table offers it, its dialog
// answered through the modal seam, and the page as the user then sees it.
#include "Selection.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/Maintags.h"
#include "markup/blocks/Block.h"
#include "markup/blocks/Paragh.h"
#include "frame/Tags.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Checks inside the fill functions of the modal script, which return what to press: a failed
// one is recorded with its line, and the case fails when it ends.
static QStringList failedChecks;
// QVERIFY and QCOMPARE leave with a bare return, which a lambda that must return bool can't
// compile, so a failed check is only noted here. The lambda runs on after it, and __LINE__ gives
// the line where CHECK was used. The do/while wrapper makes the macro one statement, so it also
// works after an if without braces.
#define CHECK(c) \
    do { \
        if (!(c)) \
            failedChecks << QStringLiteral("line %1: %2").arg(__LINE__).arg(QStringLiteral(#c)); \
    } while (0)
// Records the text of the comparison, not the two values, so a failure shows which expression was
// false but not what the dialog really held.
#define CHECK_EQ(a, b) CHECK((a) == (b))

namespace {

// Compared for equality with the recorded messages, so any change of wording in the program has to
// be made here too.
const QString reminder = QStringLiteral("You must erase manually the old tag.");
const QString mustEnter = QStringLiteral("You must enter a value");
const ShiftState ctrl = ShiftState::of(Qt::ControlModifier);

// The callers use the result at once without a null test, so the name must be that of a QLineEdit
// in the dialog. The warning names the control when it isn't.
QLineEdit *edit(QDialog &d, const char *name)
{
    auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!e)
        qWarning("no edit %s", name);
    return e;
}

// Gives null without a warning when no child has both this name and this type; W must therefore be
// the control's class or one of its bases, such as QWidget.
template <typename W>
W *child(QDialog &d, const char *name)
{
    return d.findChild<W *>(QString::fromLatin1(name));
}

// Whether the control is shown in the dialog (not hidden by the variant).
bool shown(QDialog &d, const char *name)
{
    // isVisibleTo asks whether the control would show once the dialog does, so the result doesn't
    // depend on the dialog being on screen. A name the dialog doesn't have also gives false, so a
    // check with !shown holds for a misspelled name as well.
    QWidget *w = d.findChild<QWidget *>(QString::fromLatin1(name));
    return w && w->isVisibleTo(&d);
}

} // namespace

// Each slot is one case that Qt Test runs between init and cleanup. A case opens a page, queues
// the answers in a ModalScript before it triggers the command, and then compares the text, the
// caret and the messages. The answers have to be queued first because the command opens its dialog
// inside the call and returns only when that dialog is done.
class HeadBlockTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init and handed back in cleanup, so no case sees the window of the one before.
    TMain *main = nullptr;
    // The page opened last. Tests that call open twice work on the second page from then on, and
    // cleanup sets it to null along with the end of the window.
    Tedicion *ed = nullptr;

    // The mode is set before the page is opened, and the caret is placed last because it needs the
    // new page's Memo1. Without the last two arguments the caret stands at the start with nothing
    // selected.
    void open(const QString &text, const QString &mode, int caret = 0, int length = 0)
    {
        MainWindowFixture::setMode(main, mode);
        ed = MainWindowFixture::openPage(main, text);
        select(caret, length);
    }
    // Takes a start and a length, not a start and an end: select(2, 3) covers positions 2 to 5.
    void select(int start, int length)
    {
        selectRange(ed->Memo1, start, length);
    }
    // Runs the palette row with the caption, as a release on it does.
    void row(const char *caption, const ShiftState &shift = {})
    {
        // A failure here returns from this helper only. The case is marked as failed and the
        // command isn't run, but the statements after the call still are.
        QVERIFY2(commandNames.contains(QString::fromLatin1(caption)), caption);
        main->comandos(nullptr, QLatin1Char(' ') + QString::fromLatin1(caption), shift);
    }
    // One final line break is dropped, so "a\n" and "a" give the same list; a test that cares
    // about that break compares memoText() instead. An empty page gives an empty list, where split
    // alone would give a list with one empty string.
    QStringList lines() const
    {
        QString t = ed->memoText();
        if (t.endsWith('\n'))
            t.chop(1);
        return t.isEmpty() ? QStringList{} : t.split('\n');
    }
    // Counted in characters from the start of the page, with each line break as one, so it can be
    // compared with offsets into memoText().
    int caret() const { return ed->Memo1->textCursor().position(); }

private slots:
    // Qt Test calls this before each case and skips the case if the check fails. Some cases also
    // call it themselves, after cleanup, to go on with a fresh main window.
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    // The failures are copied and the shared list is emptied before the check, because QVERIFY2
    // returns when it fails and the entries would otherwise be charged to the next case. When a
    // case calls this halfway, the checks made so far are judged at that point.
    void cleanup()
    {
        MainWindowFixture::finish(main);
        ed = nullptr;
        const QStringList failed = failedChecks;
        failedChecks.clear();
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    // ---- Head elements -------------------------------------------------------------------

    void titleOnASkeletonAndOnAPageWithoutHead()
    {
        // The old title is the third line, so the new, empty one must land directly above it and
        // leave the old one for the user to remove.
        const QString page = QStringLiteral("<HTML>\n<HEAD>\n<TITLE>Old</TITLE>\n</HEAD>\n<BODY>\n</BODY>\n</HTML>\n");
        open(page, QStringLiteral("quarvel"));
        ModalScript script;
        script.answer(Modal::Answer::Ok);
        row("Title");
        QCOMPARE(lines(), (QStringList{"<HTML>", "<HEAD>", "<TITLE></TITLE>", "<TITLE>Old</TITLE>", "</HEAD>",
                                       "<BODY>", "</BODY>", "</HTML>"}));
        // The caret belongs between the two tags: "<TITLE>" has 7 characters, so it stands 7 after
        // the start of the new line, ready for typing the title.
        QCOMPARE(caret(), int(ed->memoText().indexOf("<TITLE></TITLE>")) + 7);
        QCOMPARE(script.messages(), QStringList{reminder});
        QCOMPARE(script.shown().at(0).kind, Modal::Kind::Information);
        ed->Deshacer1Click();   // snapshot and edits: one step
        QCOMPARE(ed->memoText(), page);

        // The same editing window now holds a page without a head. The command has to make the
        // HEAD pair itself, above the BODY line, and put the title inside it.
        ed->Memo1->setPlainText(QStringLiteral("<HTML>\n<BODY>\ntext\n"));
        row("Title");
        QCOMPARE(lines(), (QStringList{"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>", "text"}));
        QCOMPARE(script.messages().size(), 1);   // no reminder without an old tag
        QCOMPARE(script.unexpected(), 0);
    }

    void isIndexPlainHtml3AndExtension()
    {
        const QString page = QStringLiteral("<HEAD>\n</HEAD>\n");
        open(page, QStringLiteral("standard"));
        // The test sets the hint text itself, so the comparison with the status line doesn't
        // depend on what was loaded before.
        html3Hint = QStringLiteral("Press control for show HTML 3 options");
        ModalScript script;
        row("IsIndex");   // plain click: no dialog, the hint
        QCOMPARE(lines(), (QStringList{"<HEAD>", "<ISINDEX>", "</HEAD>"}));
        QCOMPARE(main->status->text(), html3Hint);
        QVERIFY(script.shown().isEmpty());

        // Put back to the bare head, otherwise the ISINDEX from the plain click would still be
        // there and count as an old tag.
        ed->Memo1->setPlainText(page);
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("ISINDEX     [HTML 3.0]"));
            CHECK(shown(d, "Edoc"));
            CHECK_EQ(d.focusWidget(), edit(d, "EPrompt"));
            // The blanks around the text test the trimming: " Find " must come out as
            // PROMPT="Find".
            edit(d, "EPrompt")->setText(QStringLiteral(" Find "));
            edit(d, "Edoc")->setText(QStringLiteral("index.htm"));
            return true;
        });
        row("IsIndex", ctrl);
        QCOMPARE(lines(), (QStringList{"<HEAD>", "<ISINDEX PROMPT=\"Find\" HREF=\"index.htm\">", "</HEAD>"}));

        // The extension variant never finds the old ISINDEX and offers only the prompt.
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("ISINDEX   [N]"));
            CHECK(!shown(d, "Edoc"));
            CHECK(!shown(d, "Simage"));
            edit(d, "EPrompt")->setText(QStringLiteral("Go"));
            return true;
        });
        // The page still holds the ISINDEX of the step before. The new line goes above it, and no
        // reminder may follow although an ISINDEX is plainly there.
        row("IsIndex [N]");
        QCOMPARE(lines().at(1), QStringLiteral("<ISINDEX PROMPT=\"Go\">"));
        QVERIFY(!script.messages().contains(reminder));
        QVERIFY(script.allUsed());
    }

    void baseBesideItsLookAlikeAndEmpty()
    {
        open(QStringLiteral("<HTML>\n<HEAD>\n<BASEFONT SIZE=4>\n</HEAD>\n<BODY>\n"), QStringLiteral("standard"));
        ModalScript script;
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("BASE     [HTML 3.0]"));
            // Trimmed to x before it is composed, and the element goes directly below the HEAD
            // line.
            edit(d, "Ebase")->setText(QStringLiteral(" x "));
            return true;
        });
        row("Base");
        QCOMPARE(lines(), (QStringList{"<HTML>", "<HEAD>", "<BASE HREF=\"x\">", "<BASEFONT SIZE=4>", "</HEAD>", "<BODY>"}));
        QVERIFY(script.messages().isEmpty());   // a BASEFONT is no old BASE

        const QString before = ed->memoText();
        // An empty address is no error here: the dialog closes and the page stays as it was. That
        // allUsed holds at the end shows that the dialog did open.
        script.answerDialog([](QDialog &) { return true; });   // confirmed empty: nothing
        row("Base");
        QCOMPARE(ed->memoText(), before);
        QVERIFY(script.allUsed());
    }

    void metaOnTheFirstLineAfterARefusal()
    {
        const QString page = QStringLiteral("<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<HTML>\n<HEAD>\n"
                                            "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"1\">\n</HEAD>\n");
        open(page, QStringLiteral("standard"));
        ModalScript script;
        // Three answers for two commands. The first is refused, so the second goes to the same
        // dialog while it is still open; the third is for the second run of the row.
        script.answerDialog([](QDialog &d) {
                  CHECK_EQ(d.windowTitle(), QStringLiteral("META     [HTML 3.0]"));
                  CHECK_EQ(d.focusWidget(), edit(d, "EHTTP"));
                  edit(d, "EHTTP")->setText(QStringLiteral("next.htm"));
                  return true;   // no seconds: refused
              })
            .answerDialog([](QDialog &d) {
                // A refusal must keep the dialog open and move the focus to the field that is
                // lacking, here the seconds.
                CHECK(d.isVisible());
                CHECK_EQ(d.focusWidget(), edit(d, "EContent"));
                edit(d, "EContent")->setText(QStringLiteral("5"));
                return true;
            })
            .answerDialog([](QDialog &d) {
                edit(d, "EContent")->setText(QStringLiteral("9"));
                return true;
            });
        row("Meta");
        // The refresh goes above the document type, not into the head, so the DOCTYPE line of the
        // original page is now the second one.
        QCOMPARE(lines().at(0), QStringLiteral("<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5; URL=next.htm\">"));
        QCOMPARE(lines().at(1), page.section('\n', 0, 0));
        QCOMPARE(script.messages(), QStringList{mustEnter});   // and no reminder

        // The new dialog must start with an empty URL field. If it kept next.htm from the first
        // run, the result would have a URL part after the 9.
        row("Meta");   // no URL: a refresh of the page itself
        QCOMPARE(lines().at(0), QStringLiteral("<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"9\">"));
        QVERIFY(script.allUsed());
    }

    void linkHeadElementInBothLevels()
    {
        open(QStringLiteral("<HEAD>\n<LINK HREF=\"old.htm\">\n</HEAD>\n"), QStringLiteral("standard"));
        ModalScript script;
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Link"));
            CHECK(!shown(d, "EShape"));
            CHECK(shown(d, "CRelO"));
            // The same number that the plain-function test expects of relationNames(), so the list
            // has no extra blank entry; the empty choice is the box's starting text.
            CHECK_EQ(child<QComboBox>(d, "CRelO")->count(), 12);
            CHECK(child<QComboBox>(d, "CRelO")->currentText().isEmpty());
            edit(d, "EHREF")->setText(QStringLiteral("/site/toc.htm"));
            child<QComboBox>(d, "CRelO")->setCurrentText(QStringLiteral("ToC"));
            return true;
        });
        row("Link");
        // CRelO gives the REL attribute, and in "standard" mode the path stays whole. The new line
        // stands above the old LINK.
        QCOMPARE(lines().at(1), QStringLiteral("<LINK HREF=\"/site/toc.htm\" REL=\"ToC\">"));
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Link     [HTML 3.0]"));
            CHECK(shown(d, "EShape"));
            edit(d, "EHREF")->setText(QStringLiteral("a.htm"));
            edit(d, "EShape")->setText(QStringLiteral("0,0,10,10"));
            return true;
        });
        // With Ctrl the same row opens the variant that adds the shape field. Its coordinates come
        // out with "rect " in front: 0,0,10,10 gives SHAPE="rect 0,0,10,10".
        row("Link", ctrl);
        QCOMPARE(lines().at(1), QStringLiteral("<LINK HREF=\"a.htm\" SHAPE=\"rect 0,0,10,10\">"));
        QVERIFY(!script.messages().contains(reminder));   // LINK never reminds
        QVERIFY(script.allUsed());
    }

    void rangeCancelledThenOnAnEmptyPage()
    {
        open(QStringLiteral("<HEAD>\n<RANGE FROM=\"a\" TO=\"b\">\n</HEAD>\n"), QStringLiteral("standard"));
        const QString before = ed->memoText();
        ModalScript script;
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("RANGE     [HTML 3.0]"));
            // Returning false cancels the dialog, after which the page must be unchanged and no
            // message shown, the reminder about the old RANGE included.
            return false;
        });
        row("Range [3]");
        QCOMPARE(ed->memoText(), before);
        QVERIFY(script.messages().isEmpty());

        ed->Memo1->setPlainText(QString());
        // One command, three answers. With only the end given, the focus goes to the start field;
        // with the start given and the end cleared, it goes to the end field; the third try is
        // complete. That makes two messages.
        script
            .answerDialog([](QDialog &d) {
                edit(d, "ETOID")->setText(QStringLiteral("end"));
                return true;
            })
            .answerDialog([](QDialog &d) {
                CHECK_EQ(d.focusWidget(), edit(d, "EFROMID"));
                edit(d, "EFROMID")->setText(QStringLiteral("start"));
                edit(d, "ETOID")->clear();
                return true;
            })
            .answerDialog([](QDialog &d) {
                CHECK_EQ(d.focusWidget(), edit(d, "ETOID"));
                edit(d, "ETOID")->setText(QStringLiteral("end"));
                edit(d, "EClass")->setText(QStringLiteral("note"));
                return true;
            });
        row("Range [3]");
        // On an empty page the element brings its own HEAD pair, so one command yields three
        // lines.
        QCOMPARE(lines(), (QStringList{"<HEAD>", "<RANGE FROM=\"start\" TO=\"end\" CLASS=\"note\">", "</HEAD>"}));
        QCOMPARE(script.messages(), (QStringList{mustEnter, mustEnter}));
        QVERIFY(script.allUsed());
    }

    void styleRefusedThenPicked()
    {
        open(QStringLiteral("<HEAD>\n</HEAD>\n"), QStringLiteral("standard"));
        ModalScript script;
        script.answerDialog([](QDialog &d) {
                  CHECK_EQ(d.windowTitle(), QStringLiteral("STYLE     [HTML 3.0]"));
                  CHECK_EQ(child<QComboBox>(d, "CStyle")->count(), 2);
                  // A text of blanks alone counts as no choice and is refused, just like an empty
                  // one.
                  child<QComboBox>(d, "CStyle")->setCurrentText(QStringLiteral("   "));
                  // OK reached with the keyboard: the refusal leaves the focus where it is.
                  child<QWidget>(d, "OKBtn")->setFocus();
                  return true;
              })
            .answerDialog([](QDialog &d) {
                CHECK_EQ(d.focusWidget(), child<QWidget>(d, "OKBtn"));
                // The second entry of the list; its text goes into NOTATION exactly as it stands.
                child<QComboBox>(d, "CStyle")->setCurrentIndex(1);
                return true;
            });
        row("Style [3]");
        QCOMPARE(lines().at(1),
                 QStringLiteral("<STYLE NOTATION=\"ISO/IEC 10179:1995//NOTATION DSSSL Style Language//EN\">"));
        QCOMPARE(script.messages(), QStringList{mustEnter});
    }

    // ---- Hypertext links -----------------------------------------------------------------

    void hypertextLinkForTheViewerProgram()
    {
        // "see the " has 8 characters and "next page" has 9, so precisely the last two words are
        // selected and get wrapped.
        open(QStringLiteral("see the next page"), QStringLiteral("quarvel"), 8, 9);
        ModalScript script;
        script.answerDialog([](QDialog &d) {
                  CHECK_EQ(d.windowTitle(), QStringLiteral("Hypertext Link"));
                  CHECK(shown(d, "EHREF"));
                  // In this mode only the address is asked for, even though the row is run with
                  // Ctrl, which in "standard" mode brings up more fields.
                  for (const char *hidden : {"EName", "ETitle", "CRelO", "CRelR", "EShape"})
                      CHECK(!shown(d, hidden));
                  CHECK_EQ(d.focusWidget(), edit(d, "EHREF"));
                  return true;   // empty HREF: refused
              })
            .answerDialog([](QDialog &d) {
                CHECK(d.isVisible());
                // Both steps show in the result: the blanks are trimmed, then the directories are
                // cut away, which leaves next.htm.
                edit(d, "EHREF")->setText(QStringLiteral(" /home/me/site/next.htm "));
                return true;
            });
        row("Hypertext Link", ctrl);
        QCOMPARE(ed->memoText(), QStringLiteral("see the <A HREF=\"next.htm\">next page</A>"));
        // After a selection has been wrapped the caret goes behind the closing tag, so typing
        // continues after the link.
        QCOMPARE(caret(), int(ed->memoText().size()));
        QCOMPARE(script.messages(), QStringList{mustEnter});
        QVERIFY(script.allUsed());
    }

    void hypertextLinkInStandardMode()
    {
        open(QString(), QStringLiteral("standard"));
        ModalScript script;
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Hypertext Link"));
            CHECK(!shown(d, "EShape"));
            CHECK(shown(d, "EName"));
            edit(d, "EHREF")->setText(QStringLiteral("/home/me/site/next.htm"));
            edit(d, "ETitle")->setText(QStringLiteral("Next"));
            // CRelR gives the REV attribute, while CRelO gives REL; the two boxes are easy to mix
            // up.
            child<QComboBox>(d, "CRelR")->setCurrentText(QStringLiteral("Previous"));
            return true;
        });
        row("Hypertext Link");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"/home/me/site/next.htm\" TITLE=\"Next\" REV=\"Previous\"></A>"));
        // Nothing was selected, so the caret waits between the tags: "</A>" has 4 characters, and
        // the caret stands 4 before the end.
        QCOMPARE(caret(), int(ed->memoText().size()) - 4);
    }

    // ---- Block elements ------------------------------------------------------------------

    void paragraphsAndHeadings()
    {
        // The length 14 takes in the whole text, 4 + 4 + 6 characters with the line breaks. Each
        // line gets its own P, and the final break must not produce a fourth, empty paragraph.
        open(QStringLiteral("one\ntwo\nthree\n"), QStringLiteral("quarvel"), 0, 14);
        ModalScript script;
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Paragraph"));
            CHECK_EQ(d.focusWidget(), child<QWidget>(d, "OKBtn"));
            child<QRadioButton>(d, "_center")->click();
            return true;
        });
        row("Paragraph (Ctrl+Enter)");
        QCOMPARE(lines(), (QStringList{"<P ALIGN=CENTER>one", "<P ALIGN=CENTER>two", "<P ALIGN=CENTER>three"}));

        ed->Memo1->setPlainText(QStringLiteral("Title"));
        select(0, 5);
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Header"));
            child<QRadioButton>(d, "_right")->click();
            return true;
        });
        // The headings are called directly with the tag name as the level, and the chosen
        // alignment applies to that tag alone.
        tagHeaders(*main, QStringLiteral("H3"));
        QCOMPARE(ed->memoText(), QStringLiteral("<H3 ALIGN=RIGHT>Title</H3>"));
        script.answerDialog([](QDialog &) { return true; });
        select(0, 0);
        tagHeaders(*main, QStringLiteral("H1"));
        QCOMPARE(ed->memoText(), QStringLiteral("<H1></H1><H3 ALIGN=RIGHT>Title</H3>"));
        // "<H1>" is 4 characters long and was put at the start of the page, so position 4 is
        // between its tags.
        QCOMPARE(caret(), 4);

        const QString before = ed->memoText();
        // A selection in the middle of the text, to show that a cancelled dialog leaves it in
        // place as well as the text. The alignment clicked before the cancel must have no effect.
        select(2, 3);
        script.answerDialog([](QDialog &d) {
            child<QRadioButton>(d, "_left")->click();
            return false;
        });
        tagHeaders(*main, QStringLiteral("H2"));
        QCOMPARE(ed->memoText(), before);
        QCOMPARE(ed->Memo1->textCursor().selectionStart(), 2);
        QCOMPARE(ed->Memo1->textCursor().selectionEnd(), 5);
        QVERIFY(script.allUsed());
    }

    void preformattedPlainAndWithClearType()
    {
        open(QString(), QStringLiteral("quarvel"));
        ModalScript script;
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Preformatted text"));
            CHECK(!shown(d, "Gclear"));
            CHECK_EQ(d.focusWidget(), edit(d, "EWidth"));
            // Trimmed and written without quotes: " 60 " gives WIDTH=60.
            edit(d, "EWidth")->setText(QStringLiteral(" 60 "));
            return true;
        });
        row("Preformatted Text", ctrl);   // no HTML 3.0 for the viewer program
        QCOMPARE(ed->memoText(), QStringLiteral("<PRE WIDTH=60></PRE>"));
        // A fresh main window for the second half, since the mode changes. The script lives on, so
        // its messages cover both halves and the one expected at the end must come from the
        // second.
        cleanup();
        init();

        open(QString(), QStringLiteral("standard"));
        script.answerDialog([](QDialog &d) {
                  CHECK_EQ(d.windowTitle(), QStringLiteral("Preformatted text     [HTML 3.0]"));
                  CHECK(shown(d, "Gclear"));
                  // By needs an amount in Edit1. Without one the dialog stays open and puts the
                  // focus there.
                  child<QRadioButton>(d, "Rby")->click();
                  return true;   // By without an amount: refused
              })
            .answerDialog([](QDialog &d) {
                CHECK_EQ(d.focusWidget(), edit(d, "Edit1"));
                edit(d, "Edit1")->setText(QStringLiteral(" 5 "));
                return true;
            });
        row("Preformatted Text", ctrl);
        // No unit was clicked, so the amount of 5 is written with the unit preselected in the
        // dialog, pixels.
        QCOMPARE(ed->memoText(), QStringLiteral("<PRE CLEAR=\"5 pixels\"></PRE>"));
        QCOMPARE(script.messages(), QStringList{mustEnter});
        QVERIFY(script.allUsed());
    }

    void addressPlainAndHtml3()
    {
        open(QStringLiteral("me"), QStringLiteral("standard"), 0, 2);
        ModalScript script;
        // No answer is queued: the plain click wraps the selection without asking anything.
        row("Address");
        QCOMPARE(ed->memoText(), QStringLiteral("<ADDRESS>me</ADDRESS>"));
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Address     [HTML 3.0]"));
            CHECK(!shown(d, "ECredit"));
            CHECK(!shown(d, "lcREDIT"));
            CHECK_EQ(d.focusWidget(), child<QWidget>(d, "OKBtn"));
            child<QRadioButton>(d, "RAll")->click();
            child<QCheckBox>(d, "CNoWrap")->setChecked(true);
            return true;
        });
        // The caret goes to the start without a selection, so the new empty element stands before
        // the ADDRESS made by the first step.
        select(0, 0);
        row("Address", ctrl);
        QCOMPARE(ed->memoText(), QStringLiteral("<ADDRESS CLEAR=all NOWRAP></ADDRESS><ADDRESS>me</ADDRESS>"));
        QVERIFY(script.allUsed());
    }

    // The block quotation is offered once, in the editing window's Style > Format menu: plain
    // without a dialog, or in HTML 3.0 with the credit row in its dialog.
    void blockQuotePlainAndHtml3()
    {
        open(QStringLiteral("quote"), QStringLiteral("quarvel"), 0, 5);
        int offered = 0;
        // Counts the entries by their visible text across all menus of the editing window, so a
        // second one in another menu makes the sum 2 and fails the case.
        for (QMenu *m : ed->findChildren<QMenu *>())
            for (QAction *a : m->actions())
                offered += a->text() == QLatin1String("Blockquote");
        QCOMPARE(offered, 1);
        QCOMPARE(ed->markupItem(QStringLiteral("Blockquote1"))->parent(), ed->markupMenu(QStringLiteral("Format1")));
        ModalScript script;
        ed->markupItem(QStringLiteral("Blockquote1"))->trigger();
        QCOMPARE(ed->memoText(), QStringLiteral("<BLOCKQUOTE>quote</BLOCKQUOTE>"));
        QCOMPARE(script.shown().size(), 0);

        // In "standard" mode the HTML 3.0 variant: with Ctrl, or from the menu when the
        // preferences offer it unless Ctrl is held.
        open(QStringLiteral("quote"), QStringLiteral("standard"), 0, 5);
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Blockquote     [HTML 3.0]"));
            CHECK(shown(d, "ECredit"));
            CHECK(shown(d, "lcREDIT"));
            CHECK_EQ(d.focusWidget(), child<QWidget>(d, "ECredit"));
            // The credit is trimmed and gets a line of its own inside the BQ, above the quoted
            // text.
            edit(d, "ECredit")->setText(QStringLiteral("  A. Writer "));
            child<QRadioButton>(d, "RLeft")->click();
            child<QCheckBox>(d, "CNoWrap")->setChecked(true);
            return true;
        });
        tagBQ(*main, ctrl);
        QCOMPARE(ed->memoText(), QStringLiteral("<BQ CLEAR=left NOWRAP>\n<CREDIT>A. Writer</CREDIT>\nquote\n</BQ>"));

        open(QString(), QStringLiteral("standard"));
        // With this preference off, the HTML 3.0 variant comes from the menu without Ctrl. The
        // variable is shared by the whole program, so it is set back to true before the case ends.
        ctrlShowsHtml3 = false;
        script.answerDialog([](QDialog &) { return true; }).answerDialog([](QDialog &) { return false; });
        ed->markupItem(QStringLiteral("Blockquote1"))->trigger();
        QCOMPARE(ed->memoText(), QStringLiteral("<BQ>\n\n</BQ>"));
        // "<BQ>" and the line break make 5 characters, so the caret stands on the empty line
        // between the tags.
        QCOMPARE(caret(), 5);
        // Cancelled: nothing.
        ed->markupItem(QStringLiteral("Blockquote1"))->trigger();
        QCOMPARE(ed->memoText(), QStringLiteral("<BQ>\n\n</BQ>"));
        ctrlShowsHtml3 = true;
        QVERIFY(script.allUsed());
    }

    void rulesAndBreaks()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = QDir(dir.path()).filePath(QStringLiteral("Line.GIF"));
        {
            // The inner block closes the file before any dialog runs, so the picture is complete
            // on disk by then. Only its path matters to the comparisons below.
            QFile f(picture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("GIF89a");
        }
        open(QString(), QStringLiteral("quarvel"));
        ModalScript script;
        // In this mode Ctrl changes nothing for either row: both put the bare tag, one after the
        // other, without a dialog.
        row("Line Break", ctrl);
        row("Horizontal Rule", ctrl);
        QCOMPARE(ed->memoText(), QStringLiteral("<BR><HR>"));
        QVERIFY(script.shown().isEmpty());
        cleanup();
        init();

        open(QString(), QStringLiteral("standard"));
        // Queued first although the file request comes second: it is raised by the click on Simage
        // inside the next answer, and by then its reply must be ready.
        script.answerFile(picture);
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Horizontal Rule     [HTML 3.0]"));
            CHECK(shown(d, "EImage"));
            CHECK_EQ(d.focusWidget(), edit(d, "EImage"));
            child<QToolButton>(d, "Simage")->click();
            child<QRadioButton>(d, "RLeft")->click();
            return true;
        });
        row("Horizontal Rule", ctrl);
        QCOMPARE(ed->memoText(), QStringLiteral("<HR SRC=\"%1\" CLEAR=left>").arg(picture));
        // Entry 0 is the rule dialog itself; the file request was raised while that was open and
        // therefore follows as entry 1.
        QCOMPARE(script.shown().at(1).what, ModalScript::Shown::File);
        QCOMPARE(script.shown().at(1).request.filter, QStringLiteral("Images (*.gif;*.bmp;*.jpg)|*.gif;*.bmp;*.jpg"));

        ed->Memo1->clear();
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Line break     [HTML 3.0]"));
            CHECK(!shown(d, "EImage"));
            CHECK(!shown(d, "Simage"));
            // By and the unit are separate choices: the click on Ren must not undo Rby, or the
            // amount of 4 would not appear as CLEAR="4 en".
            child<QRadioButton>(d, "Rby")->click();
            child<QRadioButton>(d, "Ren")->click();
            edit(d, "Edit1")->setText(QStringLiteral("4"));
            return true;
        });
        row("Line Break", ctrl);
        QCOMPARE(ed->memoText(), QStringLiteral("<BR CLEAR=\"4 en\">"));

        ed->Memo1->clear();
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Line Break   [N]"));
            CHECK(!shown(d, "RAll"));
            child<QRadioButton>(d, "RRight")->click();
            return true;
        });
        row("Line Break [N]");
        QCOMPARE(ed->memoText(), QStringLiteral("<BR CLEAR=right>"));

        ed->Memo1->clear();
        script.answerDialog([](QDialog &d) {
            CHECK_EQ(d.windowTitle(), QStringLiteral("Horizontal Rule   [N]"));
            CHECK_EQ(d.focusWidget(), edit(d, "EW"));
            // Click focus keeps the check box out of the Tab order, while the mouse still reaches
            // it.
            CHECK_EQ(child<QCheckBox>(d, "Cpor")->focusPolicy(), Qt::ClickFocus);
            // The width and the check box work together: " 50 " is trimmed, and with Cpor checked
            // it becomes WIDTH=50%.
            edit(d, "EW")->setText(QStringLiteral(" 50 "));
            child<QCheckBox>(d, "Cpor")->setChecked(true);
            child<QComboBox>(d, "cal")->setCurrentIndex(0);
            edit(d, "ET")->setText(QStringLiteral("4"));
            child<QCheckBox>(d, "CS")->setChecked(true);
            return true;
        });
        row("Horizontal Rule [N]");
        QCOMPARE(ed->memoText(), QStringLiteral("<HR ALIGN=center WIDTH=50% SIZE=4 NOSHADE>"));
        QVERIFY(script.allUsed());
        QCOMPARE(script.unexpected(), 0);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it for the program to link.
VELORIN_QTEST_MAIN(HeadBlockTest)
#include "headblock_qtest.moc"
