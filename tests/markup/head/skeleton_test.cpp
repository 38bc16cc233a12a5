// The document-type line, the page skeleton and "Standard tags": the plain routines on a
// string, then the main window's routines with their dialogs on a real editing window.
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/head/Dtd.h"
#include "markup/EditTarget.h"
#include "markup/head/Pagerole.h"
#include "frame/Tags.h"
#include "EditingWindowTest.h"
#include "ModalScript.h"
#include "PrintQt.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Checks how a page gets its document-type line, its skeleton and the standard frame. The plain
// tests hand a StringTarget to the routines and compare its lines, text and caret. The window
// tests work on a real editing window: they queue the dialog answers in a ModalScript, run a
// command or a builder, then read text and caret back. The answers must be queued before the call,
// because the dialog runs inside it. The constants here and skeleton() supply the expected pages
// to both groups.
const QString dtd2 = QStringLiteral("<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">");
const QString dtd3 = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3O//DTD W3 HTML 3.0//EN\">");
const QString dtdN = QStringLiteral("<!DOCTYPE html PUBLIC \"-//Netscape Comm. Corp.//DTD HTML//EN\">");
const QStringList head = {"<HEAD>", "<TITLE>Put your title here</TITLE>", "</HEAD>"};

// Gives eight lines: the start line, three of the head, the body tag, an empty line and the two
// end tags. The empty line is where the caret has to stand afterwards.
QStringList skeleton(const QString &html = "<HTML>", const QString &body = "<BODY>")
{
    return QStringList{html} + head + QStringList{body, "", "</BODY>", "</HTML>"};
}

TEST(DocumentType, Lines)
{
    EXPECT_EQ(documentTypeLine("2"), dtd2);
    EXPECT_EQ(documentTypeLine("3"), dtd3);
    EXPECT_EQ(documentTypeLine("N"), dtdN);
    // The key is matched exactly: lower-case "n" and the longer "23" give no line, and neither do
    // "O" and "cancel", the two results of tagDTD seen below.
    for (const char *other : {"", "O", "n", "cancel", "23"})
        EXPECT_TRUE(documentTypeLine(other).isEmpty()) << other;
    for (const QString &l : {dtd2, dtd3, dtdN}) {
        // putDocumentType knows an old type line by these 15 characters. A line without them would
        // not be replaced by the next choice but pushed down below it.
        EXPECT_EQ(l.left(15), "<!DOCTYPE html ");
        EXPECT_EQ(l.mid(3, 1), "O");
    }
}

TEST(DocumentType, PutAtTheTop)
{
    // Either the first line is replaced or the new one goes above it. Since lines() gives the same
    // list with or without a final break, these rows do not settle how the text ends.
    const struct { const char *name; QString text; QString line; QStringList lines; } table[] = {
        {"empty page", "", dtd3, {dtd3}},
        {"replaces another type", dtd2 + "\n<HTML>\n", dtdN, {dtdN, "<HTML>"}},
        {"replaces a last line without break", dtd2, dtd3, {dtd3}},
        {"goes above text", "<HTML>\n", dtd2, {dtd2, "<HTML>"}},
        {"a type spelled otherwise is not one", "<!doctype html>\n", dtd2, {dtd2, "<!doctype html>"}},
        // The rule looks at exactly 15 characters: the blank after "html" is one of them.
        {"a modern type differs in its 15th character", "<!DOCTYPE html>\n<HTML>\n", dtd2,
         {dtd2, "<!DOCTYPE html>", "<HTML>"}},
        {"14 characters are not the 15", "<!DOCTYPE html", dtd3, {dtd3, "<!DOCTYPE html"}},
        {"any 15th-character blank counts", "<!DOCTYPE html x>\n", dtdN, {dtdN}},
    };
    for (const auto &row : table) {
        StringTarget t(row.text);
        putDocumentType(t, row.line);
        EXPECT_EQ(t.lines(), row.lines) << row.name;
    }
}

TEST(Skeleton, StartLines)
{
    EXPECT_EQ(htmlStartLine(""), "<HTML>");
    // Blanks alone count as no role, and blanks around a role are dropped, as " TOC " shows.
    EXPECT_EQ(htmlStartLine("   "), "<HTML>");
    EXPECT_EQ(htmlStartLine(" TOC "), "<HTML ROLE=\"TOC\">");
    EXPECT_EQ(htmlStartLine("a\"b"), "<HTML ROLE=\"a&quot;b\">");
    EXPECT_EQ(bodyStartLine(""), "<BODY>");
    EXPECT_EQ(bodyStartLine("back.gif"), "<BODY BACKGROUND=\"back.gif\">");
    // The quotes inside the name become &quot;, so the whole input stays one BACKGROUND value and
    // no second attribute appears.
    EXPECT_EQ(bodyStartLine("x\" onload=\"y"), "<BODY BACKGROUND=\"x&quot; onload=&quot;y\">");
}

TEST(Skeleton, AppendedWithTheCaretInTheBody)
{
    StringTarget t;
    appendSkeleton(t, "<HTML>", "<BODY>");
    EXPECT_EQ(t.lines(), skeleton());
    EXPECT_TRUE(t.text().endsWith("</HTML>\n"));
    // "<BODY>" and its break are 7 characters, so the caret is expected at the start of the empty
    // line.
    EXPECT_EQ(t.selStart(), t.text().indexOf("<BODY>\n") + 7);

    StringTarget open("text");   // a last line without break is ended first
    appendSkeleton(open, "<HTML>", "<BODY>");
    EXPECT_EQ(open.lines(), QStringList{"text"} + skeleton());
}

TEST(Skeleton, StandardFrameAroundTwoLines)
{
    // The caret starts inside "first", at 3. The frame still goes above the whole text, and the
    // caret moves to the start of that line.
    StringTarget t("first\nsecond\n", 3);
    putInStandardFrame(t, dtd2);
    const QStringList expected = QStringList{dtd2} + skeleton() + QStringList{standardSeparator, "first", "second"};
    EXPECT_EQ(t.lines(), expected);
    EXPECT_EQ(t.selStart(), t.text().indexOf("first"));
    EXPECT_EQ(t.selLength(), 0);
}

// ---- On a real main window ---------------------------------------------------------------

class SkeletonWindow : public EditingWindowTest {
protected:
    // Builds an answer for answerDialog. The lambda keeps only the pointer to the name, so callers
    // must pass a string that outlives the dialog, such as a literal.
    static std::function<bool(QDialog &)> clickRadio(const char *name)
    {
        return [name](QDialog &d) {
            d.findChild<QRadioButton *>(name)->click();
            // The click alone closes the dialog with OK.
            EXPECT_EQ(d.result(), QDialog::Accepted);
            return true;
        };
    }
};

TEST_F(SkeletonWindow, DocTypeRowOnAnEmptyPage)
{
    ModalScript script;
    script.answerDialog(clickRadio("R3"));
    main->comandos(nullptr, " Doc. Type Definition", {});
    EXPECT_EQ(lines(), QStringList{dtd3});
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().at(0).caption, "Document Type Definition");
    EXPECT_EQ(script.shown().at(0).text, "FDTD");
}

TEST_F(SkeletonWindow, DocTypeReplacesTheOldLine)
{
    load(dtd2 + "\n<HTML>\n");
    ModalScript script;
    script.answerDialog(clickRadio("RN"));
    // The return value is "O" although RN was clicked: it tells that a type was chosen, not which
    // one.
    EXPECT_EQ(tagDTD(*main), "O");
    EXPECT_EQ(lines(), (QStringList{dtdN, "<HTML>"}));
}

TEST_F(SkeletonWindow, DocTypeCancelled)
{
    load("text\n", 2);
    ModalScript script;
    script.answerDialog([](QDialog &) { return false; });
    EXPECT_EQ(tagDTD(*main), "cancel");
    EXPECT_EQ(ed->memoText(), "text\n");
}

TEST_F(SkeletonWindow, StandardTagsIsOneUndoStep)
{
    // Position 8 lies inside "second", so the caret has to move to "first" as well.
    load("first\nsecond\n", 8);
    ModalScript script;
    script.answerDialog([](QDialog &) { return true; });   // OK with HTML 2.0 selected
    main->comandos(nullptr, " Standard tags", {});
    const QStringList expected = QStringList{dtd2} + skeleton() + QStringList{standardSeparator, "first", "second"};
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(caret(), ed->memoText().indexOf("first"));
    EXPECT_EQ(main->windowTitle(), "Standard tags");
    // A single undo must take back type line, skeleton and separator together. If the command made
    // several steps, part of the frame would still be there.
    ed->Deshacer1Click();
    EXPECT_EQ(ed->memoText(), "first\nsecond\n");
}

TEST_F(SkeletonWindow, StandardTagsCancelledKeepsTextAndCaret)
{
    // The text has no final break, so a break added before the dialog was answered would show up
    // here.
    load("first\nsecond", 8);
    ModalScript script;
    script.answerDialog([](QDialog &) { return false; });
    tagStandard(*main);
    EXPECT_EQ(ed->memoText(), "first\nsecond");
    EXPECT_EQ(caret(), 8);
}

TEST_F(SkeletonWindow, WriteHtmlLevels)
{
    {
        // Each level gets its own script, so the count of shown dialogs starts from nothing.
        ModalScript script;
        writeHTML(*main, "");
        EXPECT_EQ(lines(), skeleton());
        EXPECT_TRUE(script.shown().isEmpty());
        // Two breaks stand between the body tags. One character before "</BODY>" is therefore the
        // start of the empty line.
        EXPECT_EQ(caret(), ed->memoText().indexOf("</BODY>") - 1);
    }
    load("");
    {
        ModalScript script;
        writeHTML(*main, "2");
        EXPECT_EQ(lines(), QStringList{dtd2} + skeleton());
        EXPECT_TRUE(script.shown().isEmpty());
    }
    load("");
    {
        ModalScript script;
        script.answerDialog([](QDialog &d) {
            d.findChild<QLineEdit *>("Erole")->setText("TOC");
            d.findChild<QLineEdit *>("EBImage")->setText("back.gif");
            return true;
        });
        writeHTML(*main, "3");
        EXPECT_EQ(lines(), QStringList{dtd3} + skeleton("<HTML ROLE=\"TOC\">", "<BODY BACKGROUND=\"back.gif\">"));
        EXPECT_EQ(caret(), ed->memoText().indexOf("</BODY>") - 1);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().at(0).caption, "Role and Background");
    }
    load("");
    {
        // Closing the role and image window is its Cancel: nothing follows the type line.
        ModalScript script;
        script.answerDialog([](QDialog &) { return false; });
        writeHTML(*main, "N");
        EXPECT_EQ(lines(), QStringList{dtdN});
    }
}

TEST(SpecsDialog, OnlyOkAndTheImageChooser)
{
    Tspecs specs(nullptr);
    // There is no Cancel button to rely on: code that touches CancelBtn must expect null.
    EXPECT_EQ(specs.CancelBtn, nullptr);
    EXPECT_EQ(specs.Sbullet->toolTip(), "Select image file");
    ModalScript script;
    // The field's chooser is the program's open prompt: a name that is not there is asked about.
    script.answerFile("/pics/Back.GIF").answer(Modal::Answer::Yes);
    // One click uses both queued answers: first the file name, then Yes to the question. The field
    // then takes the path with its letter case unchanged.
    specs.Sbullet->click();
    EXPECT_EQ(script.messages(), QStringList{"File not exists. Continue?"});
    EXPECT_EQ(specs.fields().backgroundImage, "/pics/Back.GIF");
    EXPECT_EQ(script.shown().at(0).request.filter, "Images (*.gif;*.bmp;*.jpg)|*.gif;*.bmp;*.jpg");
}

} // namespace
