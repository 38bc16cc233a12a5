// Layout elements, anchors and comments: the composers and the insertion as plain functions,
// and each builder with its real dialog on a real editing window through the palette's
// dispatcher.
#include "DialogFill.h"
#include "EditingWindowTest.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/layout/Divis.h"
#include "markup/EditTarget.h"
#include "markup/layout/Figur.h"
#include "markup/layout/Forname.h"
#include "markup/layout/Idla.h"
#include "markup/Maintags.h"
#include "markup/layout/Notita.h"
#include "markup/layout/Overlay.h"
#include "markup/layout/Tabus.h"
#include "frame/Tags.h"
#include "PrintQt.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = ClearTypeFields::Kind;

// Checks the layout elements at two levels. Plain tests give field structs to the composers,
// compare the tag text, and run the insertion functions on a StringTarget. Window tests load a
// page, queue dialog answers in a ModalScript and run a palette row or menu item, which opens the
// dialog, composes the tag and inserts it. Text, caret and selection are then read from the
// editor. Some composers return a finished tag and others only its inside or an open start, so the
// inserting side has to add what is missing.
TEST(Layout, Figure)
{
    // Blanks surround several values here to show that they are trimmed before they go into the
    // tag.
    FiguraFields full;
    full.graphic = " pic.gif ";
    full.imageMap = " map.gif ";
    full.alignment = "bleedleft";
    full.credits = " me ";
    full.captionText = " A cat ";
    // The choice lists show capitals, but the tag gets the value in lower case, here ALIGN=center.
    full.captionAlignment = "Center";
    full.clear = {Kind::All, "", false};
    full.width = " 10 ";
    full.height = "20";
    full.unit = FigureUnit::En;
    full.noFlow = true;

    FiguraFields graphicOnly;
    graphicOnly.graphic = "a.gif";
    FiguraFields captionOnly;
    captionOnly.graphic = "a.gif";
    // With no caption alignment the blank stays in the tag: "<CAPTION >Text</CAPTION>".
    captionOnly.captionText = "Text";
    FiguraFields alignmentOnly;
    alignmentOnly.graphic = "a.gif";
    alignmentOnly.captionAlignment = "Right";
    // Blanks alone count as no caption, and then the alignment chosen above is dropped with it.
    alignmentOnly.captionText = "   ";
    FiguraFields unitOnly;
    unitOnly.graphic = "a.gif";
    // A unit is written even if both sizes are empty. Only FigureUnit::None leaves UNITS out.
    unitOnly.unit = FigureUnit::Pixels;
    unitOnly.alignment = "Justify";
    FiguraFields quoted;
    quoted.graphic = "a\".gif";
    // The flag picks the unit of the distance: true gives "5 en" here, false gives "3 pixels" in
    // the note test. The value contains a blank, so it is quoted.
    quoted.clear = {Kind::By, " 5 ", true};
    // A name of 304 characters, used twice in one tag, must come out whole; a fixed-length buffer
    // would show here.
    const QString longName = QString(300, QLatin1Char('x')) + ".gif";
    FiguraFields longFig;
    longFig.graphic = longName;
    longFig.imageMap = longName;

    const struct { const char *name; FiguraFields f; QString expected; } table[] = {
        {"graphic only", graphicOnly, "<FIG SRC=\"a.gif\">\n"},
        {"every field", full,
         "<FIG SRC=\"pic.gif\" ALIGN=bleedleft WIDTH=10 HEIGHT=20 UNITS=en CLEAR=all NOFLOW IMAGEMAP=\"map.gif\">\n"
         "<CAPTION ALIGN=center>A cat</CAPTION>\n<CREDIT>me</CREDIT>\n"},
        {"caption without alignment", captionOnly, "<FIG SRC=\"a.gif\">\n<CAPTION >Text</CAPTION>\n"},
        {"caption alignment without text", alignmentOnly, "<FIG SRC=\"a.gif\">\n"},
        {"unit without sizes", unitOnly, "<FIG SRC=\"a.gif\" ALIGN=justify UNITS=pixels>\n"},
        {"quote and clear by", quoted, "<FIG SRC=\"a&quot;.gif\" CLEAR=\"5 en\">\n"},
        {"not cut", longFig, "<FIG SRC=\"" + longName + "\" IMAGEMAP=\"" + longName + "\">\n"},
    };
    for (const auto &row : table)
        EXPECT_EQ(composeFigura(row.f), row.expected) << row.name;
    // The order counts too, since the comparison is between whole lists. The dialog test below
    // expects the same six entries in its box.
    EXPECT_EQ(figureAlignments(),
              (QStringList{"bleedleft", "bleedright", "Center", "Justify", "Left", "Right"}));
}

TEST(Layout, OverlayNoteDivision)
{
    // The text has no angle brackets. The window test sees them in the page, so they are added on
    // insertion; a bracket added here would appear twice.
    EXPECT_EQ(composeOverla({" o.gif ", "", "", "", "", "", FigureUnit::None}), "OVERLAY SRC=\"o.gif\"");
    EXPECT_EQ(composeOverla({"o.gif", "m.gif", " 1 ", "2", "3", "4", FigureUnit::En}),
              "OVERLAY SRC=\"o.gif\" X=1 Y=2 WIDTH=3 HEIGHT=4 UNITS=en IMAGEMAP=\"m.gif\"");
    EXPECT_EQ(composeOverla({"o.gif", "", "", "", "", "", FigureUnit::Pixels}), "OVERLAY SRC=\"o.gif\" UNITS=pixels");

    // CLEAR comes before SRC.
    EXPECT_EQ(composeNotas({{Kind::Left, "", false}, " n.gif "}), "<NOTE CLEAR=left SRC=\"n.gif\">");
    EXPECT_EQ(composeNotas({{Kind::By, "3", false}, ""}), "<NOTE CLEAR=\"3 pixels\">");
    // With nothing set the tag is still complete, so a note needs no field at all.
    EXPECT_EQ(composeNotas({}), "<NOTE>");

    // The division's opening ends with a break, unlike the note's, so its content starts on a new
    // line.
    EXPECT_EQ(composeDivision({{Kind::Right, "", false}, "Justify", true}), "<DIV CLEAR=right ALIGN=justify NOWRAP>\n");
    EXPECT_EQ(composeDivision({}), "<DIV>\n");
    EXPECT_EQ(divisionAlignments(), (QStringList{"Center", "Justify", "Left", "Right"}));
}

TEST(Layout, TabStop)
{
    // The tag is left without its ">", which insertTab puts in. The decimal character is quoted,
    // while the other values are written bare.
    EXPECT_EQ(composeTabulado({" t1 ", " 4 ", " t0 ", "Decimal", " , "}),
              "<TAB ID=t1 INDENT=4 TO=t0 ALIGN=decimal DP=\",\"");
    EXPECT_EQ(composeTabulado({"", "", "", "Center", ""}), "<TAB ALIGN=center");
    EXPECT_EQ(tabAlignments(), (QStringList{"Center", "Decimal", "Left", "Right"}));

    // At least one of name, indent, target or alignment must hold more than blanks.
    const struct { TabuladoFields f; bool ok; } rules[] = {
        {{}, false},
        {{"", "", "", "", "."}, false},   // the decimal-point character alone does not count
        {{"  ", " ", "   ", "", ""}, false},
        {{"", "", "", "Left", ""}, true},
        {{"n", "", "", "", ""}, true},
        {{"", "2", "", "", ""}, true},
        {{"", "", "p", "", ""}, true},
    };
    for (const auto &r : rules)
        EXPECT_EQ(tabuladoAcceptable(r.f), r.ok) << r.f.name.toStdString() << '|' << r.f.decimal.toStdString();

    // Without a selection the caret stands inside the tag, before its ">".
    StringTarget plain("ab", 1, 0);
    insertTab(plain, "<TAB ID=x");
    EXPECT_EQ(plain.text(), "a<TAB ID=x>b");
    // "<TAB ID=x" is 9 characters, inserted at 1, so the caret stands at 10. Further attributes
    // can be typed there.
    EXPECT_EQ(plain.selStart(), 10);
    // With a selection the tag goes before it and the selected text stays outside the tag.
    StringTarget selected("one two", 4, 3);
    insertTab(selected, "<TAB ID=x");
    EXPECT_EQ(selected.text(), "one <TAB ID=x>two");
    // Here the caret passes the ">": 4 + 10 = 14, the start of "two".
    EXPECT_EQ(selected.selStart(), 14);
    EXPECT_EQ(selected.selLength(), 0);
}

TEST(Layout, IdLangClass)
{
    EXPECT_EQ(composeIdla({"", " en.uk ", ""}), "LANG=\"en.uk\"");
    EXPECT_EQ(composeIdla({"i", "l", "c"}), "ID=\"i\" LANG=\"l\" CLASS=\"c\"");
    // A field of blanks is left out like an empty one. The others are trimmed, and a quote inside
    // becomes &quot;.
    EXPECT_EQ(composeIdla({"  ", "", " big\"x "}), "CLASS=\"big&quot;x\"");
    EXPECT_EQ(composeIdla({}), "");

    StringTarget t("word", 0, 4);
    insertAtSelectionStart(t, "ID=\"a\"");
    EXPECT_EQ(t.text(), "ID=\"a\"word");
    // The text goes in at the start of the selection and replaces nothing. The caret follows its 6
    // characters.
    EXPECT_EQ(t.selStart(), 6);
    EXPECT_EQ(t.selLength(), 0);
    StringTarget unchanged("word", 1, 2);
    // Empty text must not touch the page at all: even the selection stays, where a normal
    // insertion would drop it.
    insertAtSelectionStart(unchanged, "");
    EXPECT_EQ(unchanged.text(), "word");
    EXPECT_EQ(unchanged.selLength(), 2);
}

TEST(Layout, AnchorSpotComment)
{
    EXPECT_EQ(anchorKind("A"), AnchorKind::Anchor);
    EXPECT_EQ(anchorKind("S"), AnchorKind::Spot);
    // Only capital "A" and "S" are special. Whatever else comes in is treated as a comment, the
    // lower-case "a" too.
    for (const char *other : {"C", "", "a", "x"})
        EXPECT_EQ(anchorKind(other), AnchorKind::Comment) << other;
    EXPECT_EQ(fnamePrompt(AnchorKind::Anchor).caption, "Hypertext Anchor");
    EXPECT_EQ(fnamePrompt(AnchorKind::Anchor).label, "Name:");
    EXPECT_EQ(fnamePrompt(AnchorKind::Spot).caption, "SPOT     [HTML 3.0]");
    EXPECT_EQ(fnamePrompt(AnchorKind::Spot).label, "Spot ID:");
    EXPECT_EQ(fnamePrompt(AnchorKind::Comment).caption, "Comment");
    EXPECT_EQ(fnamePrompt(AnchorKind::Comment).label, "Comment:");

    // The anchor opening is a finished tag, while the spot and comment texts below still lack
    // their angle brackets.
    EXPECT_EQ(composeAnchorOpening(" top "), "<A NAME=\"top\">");
    EXPECT_EQ(composeAnchorOpening("a\"b"), "<A NAME=\"a&quot;b\">");
    EXPECT_EQ(composeSpot(" s1 "), "SPOT ID=\"s1\"");
    EXPECT_EQ(composeComment(" note "), "!-- note --");

    // The comment takes the place of the whole selection, however long, its lines kept.
    const QString body = QString(400, QLatin1Char('c')) + "\nsecond line";
    StringTarget t("before " + body + " after", 7, int(body.size()));
    insertComment(t, body);
    EXPECT_EQ(t.text(), "before <!-- " + body + " --> after");
    // Start 7, then 5 for "<!-- ", 412 for the body and 4 for " -->" put the caret at 428, right
    // behind the comment.
    EXPECT_EQ(t.selStart(), 7 + 5 + int(body.size()) + 4);
    StringTarget caret("ab", 1, 0);
    insertComment(caret, "x");
    EXPECT_EQ(caret.text(), "a<!-- x -->b");
}

// ---- The dialogs on a real editing window ------------------------------------------------

class LayoutWindow : public EditingWindowTest {
protected:
    // Runs a palette row by its caption; comandos gets the caption with a blank in front. The
    // check comes first because the available names depend on the style mode. A failed ASSERT
    // leaves only this helper, so the calling test goes on.
    void row(const char *caption)
    {
        ASSERT_TRUE(commandNames.contains(QString::fromLatin1(caption))) << caption << " in " << styleMode.toStdString();
        main->comandos(nullptr, QLatin1Char(' ') + QString::fromLatin1(caption), {});
    }
    // Gives an empty string if nothing has the focus, so a comparison fails instead of following a
    // null pointer.
    static QString focused(QDialog &d) { return d.focusWidget() ? d.focusWidget()->objectName() : QString(); }
};

TEST_F(LayoutWindow, Figure)
{
    ModalScript script;
    // Answers the message about the missing name. It is queued ahead because that message appears
    // while the command is still running.
    script.answer(Modal::Answer::Ok);
    load("");
    // An empty graphic is refused; then a full figure.
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Figure     [HTML 3.0]");
        EXPECT_EQ(focused(d), "EIm");
        auto *align = d.findChild<QComboBox *>("Calignment");
        EXPECT_EQ(align->count(), 6);
        // Index -1 means nothing is chosen, so an untouched box adds no ALIGN.
        EXPECT_EQ(align->currentIndex(), -1);
        EXPECT_EQ(d.findChild<QComboBox *>("Cal2")->count(), 4);
        EXPECT_TRUE(d.findChild<QRadioButton *>("Rpixels")->isChecked());
        EXPECT_FALSE(d.findChild<QRadioButton *>("Re")->isChecked());
        EXPECT_FALSE(d.findChild<QRadioButton *>("Rp")->isChecked());
        // A graphic of blanks is refused, but the caption typed along with it is not lost: the
        // second answer does not set Et, and "Cap" still reaches the page.
        return DialogFill::fill(d, {{"EIm", "   "}, {"Et", "Cap"}});
    });
    script.answerDialog([](QDialog &d) {
        // After the refusal the focus must be back in the field that has to be filled.
        EXPECT_EQ(focused(d), "EIm");
        d.findChild<QRadioButton *>("RAll")->click();
        return DialogFill::fill(d, {{"EIm", "c:/pics/a.gif"}, {"Cal2", "Left"}, {"Ec", "Bob"}, {"Rp", true},
                                    {"CNF", true}, {"Calignment", "bleedright"}});
    });
    row("Figure");
    EXPECT_EQ(script.messages(), QStringList{"You must enter a name"});
    EXPECT_EQ(ed->memoText(), "<FIG SRC=\"c:/pics/a.gif\" ALIGN=bleedright UNITS=pixels CLEAR=all NOFLOW>\n"
                              "<CAPTION ALIGN=left>Cap</CAPTION>\n<CREDIT>Bob</CREDIT>\n</FIG>");
    // On an empty page the caret stops before the end tag, where the figure's content is to be
    // typed.
    EXPECT_EQ(caret(), ed->memoText().indexOf("</FIG>"));

    // The picture button puts the chosen path into its field; Cancel inserts nothing.
    QTemporaryDir dir;
    const QString picture = dir.filePath("Cat.GIF");
    // The file must really exist: a missing one makes the open prompt ask whether to continue, and
    // no answer is queued for that.
    ASSERT_TRUE(TestFiles::writeBytes(picture, "GIF89a"));
    load("keep", 1, 2);
    script.answerFile(picture);
    script.answerDialog([picture](QDialog &d) {
        // The file prompt opens inside the running dialog and takes the queued file answer before
        // click() returns.
        d.findChild<QAbstractButton *>("Simage")->click();
        EXPECT_EQ(d.findChild<QLineEdit *>("EIm")->text(), picture);
        // The field was already changed, so this Cancel shows that a chosen picture alone does not
        // reach the page.
        return false;
    });
    row("Figure");
    EXPECT_EQ(ed->memoText(), "keep");
    EXPECT_EQ(ed->Memo1->textCursor().selectionStart(), 1);
    EXPECT_EQ(ed->Memo1->textCursor().selectionEnd(), 3);
    EXPECT_TRUE(script.allUsed());
}

TEST_F(LayoutWindow, OverlayNoteDivision)
{
    ModalScript script;
    // The overlay goes in at the start of the selection, the selected text stays after it.
    load("word", 0, 4);
    script.answer(Modal::Answer::Ok);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Figure Overlay     [HTML 3.0]");
        EXPECT_EQ(focused(d), "Egr");
        return true;   // no graphic: refused
    });
    script.answerDialog([](QDialog &d) {
        return DialogFill::fill(d, {{"Egr", "o.gif"}, {"EX", "5"}, {"Re", true}});
    });
    row("Overlay");
    EXPECT_EQ(script.messages(), QStringList{"You must enter a name"});
    EXPECT_EQ(ed->memoText(), "<OVERLAY SRC=\"o.gif\" X=5 UNITS=en>word");
    // The tag is 34 characters long, so the caret stands between it and "word".
    EXPECT_EQ(caret(), 34);

    load("text", 0, 4);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Notas     [HTML 3.0]");
        EXPECT_EQ(focused(d), "OKBtn");
        d.findChild<QRadioButton *>("Rby")->click();
        return DialogFill::fill(d, {{"Edit1", "4"}, {"EImage", "n.gif"}});
    });
    row("Note [3]");
    EXPECT_EQ(ed->memoText(), "<NOTE CLEAR=\"4 pixels\" SRC=\"n.gif\">text</NOTE>");
    // The selected text is already inside the note, so the caret goes behind the end tag and not
    // between the tags.
    EXPECT_EQ(caret(), int(ed->memoText().size()));

    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Division     [HTML 3.0]");
        EXPECT_EQ(focused(d), "OKBtn");
        EXPECT_EQ(d.findChild<QComboBox *>("Calignment")->currentIndex(), -1);
        return DialogFill::fill(d, {{"Calignment", "Center"}, {"CNoWrap", true}});
    });
    row("Division [3]");
    EXPECT_EQ(ed->memoText(), "<DIV ALIGN=center NOWRAP>\n</DIV>");
    // "<DIV ALIGN=center NOWRAP>" is 25 characters and its break one more, so the caret is at the
    // start of the line with the end tag.
    EXPECT_EQ(caret(), 26);
    EXPECT_TRUE(script.allUsed());
}

TEST_F(LayoutWindow, TabAndIdLangClass)
{
    ModalScript script;
    load("one two", 4, 3);
    script.answer(Modal::Answer::Ok);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Tabulado     [HTML 3.0]");
        EXPECT_EQ(focused(d), "OKBtn");
        EXPECT_EQ(d.findChild<QLineEdit *>("Enam")->toolTip(), "Unique name in document");
        return DialogFill::fill(d, {{"EDec", "."}});   // refused: the character alone
    });
    // Sets only the alignment. The "." typed before the refusal is still in the field and comes
    // out as DP.
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Calignment", "Decimal"}}); });
    row("Tab [3]");
    EXPECT_EQ(script.messages(), QStringList{"You must enter a value"});
    EXPECT_EQ(ed->memoText(), "one <TAB ALIGN=decimal DP=\".\">two");
    EXPECT_FALSE(selected());

    load("");
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Enam", "t1"}}); });
    row("Tab [3]");
    EXPECT_EQ(ed->memoText(), "<TAB ID=t1>");
    // One before the end: with no selection the caret stays inside the tag, in front of ">".
    EXPECT_EQ(caret(), 10);

    load("word", 0, 4);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "ID/Lang/Class     [HTML 3.0]");
        EXPECT_EQ(focused(d), "EID");
        EXPECT_EQ(d.findChild<QLineEdit *>("ELANG")->toolTip(), "e.g. \"en.uk\"  \"en.us\"");
        return DialogFill::fill(d, {{"ELANG", "en.us"}});
    });
    row("ID/Lang/Class [3]");
    EXPECT_EQ(ed->memoText(), "LANG=\"en.us\"word");
    // LANG="en.us" is 12 characters. It is a bare attribute with no tag around it, and the
    // selected word stays behind it.
    EXPECT_EQ(caret(), 12);

    // All three empty: the dialog closes and nothing goes in.
    load("word", 1, 2);
    // Empty fields are accepted here, unlike in the tab dialog, so no message is queued.
    script.answerDialog([](QDialog &) { return true; });
    row("ID/Lang/Class [3]");
    EXPECT_EQ(ed->memoText(), "word");
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_TRUE(script.allUsed());
}

TEST_F(LayoutWindow, AnchorAndCommentInBothModes)
{
    // These two rows must be in the palette in both modes and act alike. Script and page are set
    // up anew for each mode.
    for (const char *m : {"standard", "quarvel"}) {
        SCOPED_TRACE(m);
        mode(m);
        ModalScript script;
        load("word", 0, 4);
        script.answer(Modal::Answer::Ok);
        script.answerDialog([](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), "Hypertext Anchor");
            EXPECT_EQ(d.findChild<QLabel *>("Lname")->text(), "Name:");
            EXPECT_EQ(focused(d), "EName");
            EXPECT_EQ(d.findChild<QLineEdit *>("EName")->text(), "");
            // The focus check above and this refusal concern the anchor; the second answer then
            // brings " top " with blanks that must be trimmed.
            return DialogFill::fill(d, {{"EName", "   "}});   // blanks only: refused
        });
        script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"EName", " top "}}); });
        row("Hypertext Anchor");
        EXPECT_EQ(script.messages(), QStringList{"You must enter a name"});
        EXPECT_EQ(ed->memoText(), "<A NAME=\"top\">word</A>");
        EXPECT_EQ(caret(), int(ed->memoText().size()));

        load("");
        script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"EName", "x"}}); });
        row("Hypertext Anchor");
        EXPECT_EQ(ed->memoText(), "<A NAME=\"x\"></A>");
        // Without a selection the caret is put between the tags: the opening is 12 characters
        // long.
        EXPECT_EQ(caret(), 12);

        // A comment over a long selection of two lines: the field holds all of it, Cancel
        // leaves text, selection and caret as they were, OK puts the comment in its place.
        const QString body = QString(300, QLatin1Char('z')) + "\nnext";
        const QString page = "a " + body + " b";
        load(page, 2, int(body.size()));
        script.answerDialog([body](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), "Comment");
            EXPECT_EQ(d.findChild<QLabel *>("Lname")->text(), "Comment:");
            EXPECT_EQ(d.findChild<QLineEdit *>("EName")->text(), body);
            return false;
        });
        row("Comment");
        EXPECT_EQ(ed->memoText(), page);
        EXPECT_EQ(ed->Memo1->textCursor().selectionStart(), 2);
        EXPECT_EQ(ed->Memo1->textCursor().selectionEnd(), 2 + int(body.size()));

        // The page is not loaded again: this run depends on the selection that the Cancel before
        // it left in place. The field is accepted as it was filled, without typing.
        script.answerDialog([](QDialog &) { return true; });
        row("Comment");
        EXPECT_EQ(ed->memoText(), "a <!-- " + body + " --> b");
        // Two characters, " b", follow the comment, so the caret is right behind "-->".
        EXPECT_EQ(caret(), int(ed->memoText().size()) - 2);

        load("ab", 1);
        script.answerDialog([](QDialog &d) {
            EXPECT_EQ(d.findChild<QLineEdit *>("EName")->text(), "");
            return DialogFill::fill(d, {{"EName", "hidden"}});
        });
        row("Comment");
        EXPECT_EQ(ed->memoText(), "a<!-- hidden -->b");
        EXPECT_TRUE(script.allUsed());
    }
}

TEST_F(LayoutWindow, SpotBeforeEverySelectedLine)
{
    ModalScript script;
    // The selection covers all three lines with the last break. That break must not bring a fourth
    // tag.
    load("a\nb\nc\n", 0, 6);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "SPOT     [HTML 3.0]");
        EXPECT_EQ(FName, &d);   // the form global holds the dialog while it is shown
        EXPECT_EQ(d.findChild<QLabel *>("Lname")->text(), "Spot ID:");
        return DialogFill::fill(d, {{"EName", "s1"}});
    });
    row("Spot [3]");
    EXPECT_EQ(ed->memoText(), "<SPOT ID=\"s1\">a\n<SPOT ID=\"s1\">b\n<SPOT ID=\"s1\">c\n");
    // The global is cleared when the dialog is done, so it must not be used after the command
    // returns.
    EXPECT_EQ(FName, nullptr);

    load("ab", 1);
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"EName", "s2"}}); });
    row("Spot [3]");
    // With only a caret, a single tag goes in at that place.
    EXPECT_EQ(ed->memoText(), "a<SPOT ID=\"s2\">b");
    EXPECT_TRUE(script.allUsed());
}

TEST_F(LayoutWindow, BookmarkAndCommentMenuItems)
{
    ModalScript script;
    load("word", 0, 4);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Hypertext Anchor");
        return DialogFill::fill(d, {{"EName", "b1"}});
    });
    // The item is looked up by name. The check stops the test if it is missing, before the pointer
    // is used.
    ASSERT_TRUE(ed->markupItem("Bookmark1"));
    // The menu item opens the same dialog as the palette row. trigger() returns only after the
    // dialog is answered, so the page can be read at once.
    ed->markupItem("Bookmark1")->trigger();
    EXPECT_EQ(ed->memoText(), "<A NAME=\"b1\">word</A>");

    load("old text", 4, 4);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Comment");
        EXPECT_EQ(d.findChild<QLineEdit *>("EName")->text(), "text");
        return true;
    });
    ASSERT_TRUE(ed->markupItem("Comment1"));
    ed->markupItem("Comment1")->trigger();
    EXPECT_EQ(ed->memoText(), "old <!-- text -->");
    // One Undo brings the selected text back.
    ed->Deshacer1->trigger();
    EXPECT_EQ(ed->memoText(), "old text");
    EXPECT_TRUE(script.allUsed());
}

} // namespace
