// Font dialogs: the font-size dialog in its three uses with its range check, and the font
// chooser's tags, style boxes and colours, each through the modal seam on a real editing window.
#include "DialogFill.h"
#include "EditingWindowTest.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/fonts/Basef.h"
#include "markup/fonts/Fontenum.h"
#include "markup/Maintags.h"
#include "frame/Tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Checks the composer and the value helpers with no window. The first field picks the element: "1"
// and "3" give BASEFONT, "2" gives FONT. The third matters in the FONT rows, where a relative
// choice puts a sign before the size and quotes it, while "Absolute" and no choice give the bare
// number. The result has no angle brackets, as the caller adds them.
TEST(Fonts, BaseFontComposerAndValue)
{
    const struct { BaseFontFields f; QString tag; } table[] = {
        {{"1", 3, ""}, "BASEFONT SIZE=3"},
        {{"3", 7, ""}, "BASEFONT SIZE=7"},
        {{"2", 5, ""}, "FONT SIZE=5"},
        {{"2", 4, "Absolute"}, "FONT SIZE=4"},
        {{"2", 2, "Relative +"}, "FONT SIZE=\"+2\""},
        {{"2", 4, "Relative -"}, "FONT SIZE=\"-4\""},
    };
    for (const auto &row : table)
        EXPECT_EQ(composeBaseFont(row.f), row.tag);
    // Text that is no number, or no text, counts as 1, but a number is not clamped: "9" comes back
    // as 9. That lets baseFontInRange reject it afterwards instead of the mistake passing
    // unnoticed.
    EXPECT_EQ(baseFontValue("5"), 5);
    EXPECT_EQ(baseFontValue(""), 1);
    EXPECT_EQ(baseFontValue("a"), 1);
    EXPECT_EQ(baseFontValue("9"), 9);
    EXPECT_FALSE(baseFontInRange(0));
    EXPECT_FALSE(baseFontInRange(8));
    EXPECT_TRUE(baseFontInRange(1) && baseFontInRange(7));
}

TEST(Fonts, ChooserComposer)
{
    // With no field set the chooser still yields a bare FONT. The closers hold the style tags
    // alone, so </FONT> has to be added by whoever inserts the element.
    FontChooserFields nothing;
    EXPECT_EQ(composeFontTags(nothing).open, "<FONT>");
    EXPECT_EQ(composeFontTags(nothing).closers, "");
    FontChooserFields f;
    f.size = "2";
    f.minus = true;
    f.family = "Arial";
    f.colorChanged = true;
    f.color = QColor(255, 0, 0);
    EXPECT_EQ(composeFontTags(f).open, "<FONT SIZE=-2 FACE=\"Arial\" COLOR=#FF0000>");
    f.minus = false;
    f.plus = true;
    // The colour is still red here, yet COLOR disappears from the next tag: the colorChanged flag
    // decides, not the colour itself. The styles nest with B next to FONT and U outermost, and the
    // closers run in the reverse order.
    f.colorChanged = false;
    f.bold = f.italic = f.underline = true;
    const FontTags t = composeFontTags(f);
    EXPECT_EQ(t.open, "<U><I><B><FONT SIZE=+2 FACE=\"Arial\">");
    EXPECT_EQ(t.closers, "</B></I></U>");
    FontChooserFields italic;
    italic.italic = true;
    // The blue part 0x0C checks that each channel is written as two upper-case digits; without the
    // padding the tag would end in C instead of 0C.
    italic.color = QColor(0x12, 0xAB, 0x0C);
    italic.colorChanged = true;
    EXPECT_EQ(composeFontTags(italic).open, "<I><FONT COLOR=#12AB0C>");
    EXPECT_EQ(TColorGrid::gridColors().size(), 16);
    EXPECT_EQ(TColorGrid::gridColors().at(9), QColor(255, 0, 0));
}

using FontsWindow = EditingWindowTest;

// Answers are queued before comandos is called, because the dialog is modal and its lambda runs
// inside that call. What the lambda returns decides the outcome: true accepts the dialog, false
// cancels it.
TEST_F(FontsWindow, FontSizeDialogInItsThreeUses)
{
    ModalScript script;
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Base Font Size [N]");
        EXPECT_TRUE(d.findChild<QComboBox *>("Cti")->isHidden());
        EXPECT_EQ(static_cast<QDialog *>(BaseFont), &d);
        EXPECT_EQ(d.findChild<QSpinBox *>("Fuente")->value(), 1);
        EXPECT_TRUE(d.findChild<QSpinBox *>("Fuente")->hasFocus());
        return DialogFill::fill(d, {{"Fuente", 3}});
    });
    main->comandos(nullptr, " Base Font Size [N]", {});
    EXPECT_EQ(ed->memoText(), "<BASEFONT SIZE=3>");

    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Base Font Size [N]");
        // The title is the same as for BASEFONT, so the visible Cti box is what tells the two uses
        // apart. It opens with nothing chosen (-1), and leaving it so writes an absolute size,
        // SIZE=4 without a sign.
        auto *cti = d.findChild<QComboBox *>("Cti");
        EXPECT_FALSE(cti->isHidden());
        EXPECT_EQ(cti->count(), 3);
        EXPECT_EQ(cti->currentIndex(), -1);
        return DialogFill::fill(d, {{"Fuente", 4}});
    });
    main->comandos(nullptr, " Font Size [N]", {});
    EXPECT_EQ(ed->memoText(), "<FONT SIZE=4>");
    load("");
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Fuente", 4}, {"Cti", "Relative -"}}); });
    main->comandos(nullptr, " Font Size [N]", {});
    EXPECT_EQ(ed->memoText(), "<FONT SIZE=\"-4\">");

    // The palette's "Type specs..." runs the font-size dialog as the page menus' BaseFont item.
    load("a\nb\n", 0, 4);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "BaseFont Size");
        EXPECT_TRUE(d.findChild<QComboBox *>("Cti")->isHidden());
        return DialogFill::fill(d, {{"Fuente", 2}});
    });
    // The selection covers two whole lines, and one dialog puts the tag before each. The newline
    // that ends the selection does not start a third line, so no tag follows it.
    main->comandos(nullptr, " Type specs...", {});
    EXPECT_EQ(ed->memoText(), "<BASEFONT SIZE=2>a\n<BASEFONT SIZE=2>b\n");
    load("x");
    script.answerDialog([](QDialog &) { return false; });
    main->comandos(nullptr, " Type specs...", {});
    EXPECT_EQ(ed->memoText(), "x");
    // The cancelled case above would also leave "x" if no dialog had opened at all. Checking that
    // the queued answers were used up rules that out.
    EXPECT_TRUE(script.allUsed());
}

TEST_F(FontsWindow, SizeOutOfRangeWarnsAndResets)
{
    ModalScript script;
    load("");
    // 9 and 0 lie outside 1 to 7 and warn. Empty text and "a" count as 1, so they pass without a
    // message, and 6 is simply in range.
    const struct { const char *typed; bool warns; } table[] = {
        {"9", true}, {"0", true}, {"", false}, {"a", false}, {"6", false},
    };
    script.answerDialog([&](QDialog &d) {
        auto *spin = d.findChild<QSpinBox *>("Fuente");
        auto *edit = spin->findChild<QLineEdit *>();
        for (const auto &row : table) {
            // The message count is compared before and after each entry, so a warning is tied to
            // the row that caused it. An answer is queued just for the rows that should warn; a
            // message in another row would find none and show up in the unexpected count at the
            // end.
            const int before = script.messages().size();
            if (row.warns)
                script.answer(Modal::Answer::Ok);
            // Typed as a user types: the old text selected, then the keys.
            edit->selectAll();
            // Typing an empty string would send no key and leave the old text, so the empty row
            // deletes the selected text instead.
            if (*row.typed)
                QTest::keyClicks(edit, row.typed);
            else
                QTest::keyClick(edit, Qt::Key_Delete);
            EXPECT_EQ(script.messages().size() - before, row.warns ? 1 : 0) << row.typed;
            if (row.warns) {
                EXPECT_EQ(script.messages().last(), "You must enter a integer between 1-7");
                EXPECT_EQ(edit->text(), "1") << row.typed;
                EXPECT_EQ(spin->value(), 1);
            }
        }
        edit->selectAll();
        // The letter stays in the field, as no warning resets it, while the value behind it is 1.
        // Accepting the dialog therefore writes SIZE=1.
        QTest::keyClicks(edit, "a");   // counts as 1
        EXPECT_EQ(edit->text(), "a");
        return true;
    });
    main->comandos(nullptr, " Base Font Size [N]", {});
    EXPECT_EQ(ed->memoText(), "<BASEFONT SIZE=1>");
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(FontsWindow, ChooserAroundTheSelectionOrWithTheCaretBetween)
{
    ModalScript script;
    // Nothing chosen, a selection: FONT around it.
    load("word", 0, 4);
    script.answerDialog([this](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Font");
        EXPECT_EQ(static_cast<QDialog *>(FontsOvi), &d);
        EXPECT_EQ(d.parentWidget(), static_cast<QWidget *>(ed));
        EXPECT_EQ(d.findChild<QListWidget *>("LSize")->count(), 7);
        EXPECT_TRUE(d.findChild<QListWidget *>("LSize")->selectedItems().isEmpty());
        EXPECT_EQ(d.findChild<QLabel *>("Fuente")->text(), "");
        return true;
    });
    ed->Typespecs1Click();
    // The global pointer is set while the dialog runs, as checked inside the lambda, and must be
    // null again once it has closed.
    EXPECT_EQ(FontsOvi, nullptr);
    EXPECT_EQ(ed->memoText(), "<FONT>word</FONT>");
    EXPECT_EQ(caret(), ed->memoText().size());

    // Nothing selected: the whole element with the caret between, the FONT closed too.
    load("ab", 1);
    script.answerDialog([](QDialog &d) {
        return DialogFill::fill(d, {{"CBold", true}, {"CUnderline", true}});
    });
    ed->Typespecs1Click();
    EXPECT_EQ(ed->memoText(), "a<U><B><FONT></FONT></B></U>b");
    // One character for "a" and twelve for <U><B><FONT> put the caret at 13, between the opening
    // and closing tags, ready for typing.
    EXPECT_EQ(caret(), 13);
    EXPECT_EQ(fontTagOpen, "<U><B><FONT>");
    EXPECT_EQ(fontTagClose, "</FONT></B></U>");

    // Size 2 with minus, a family, red from the grid.
    const QString family = QFontDatabase::families().value(0);
    // The family name comes from the fonts installed on the machine, so the test stops here if
    // there are none; an empty name would make the FACE check meaningless.
    ASSERT_FALSE(family.isEmpty());
    load("t", 0, 1);
    script.answerDialog([&](QDialog &d) {
        auto *fam = d.findChild<QListWidget *>("LstFamilies");
        fam->setCurrentItem(fam->findItems(family, Qt::MatchExactly).value(0));
        EXPECT_EQ(d.findChild<QLabel *>("Fuente")->text(), family);
        EXPECT_EQ(d.findChild<QLabel *>("Fuente")->font().family(), family);   // the sample in that family
        auto *size = d.findChild<QListWidget *>("LSize");
        // Rows count from 0, so row 1 is size 2.
        size->setCurrentRow(1);
        d.findChild<QToolButton *>("FontColorGridRed")->click();
        // Plus is ticked first and minus after it. The later tick clears the earlier one, which is
        // why the tag says -2.
        return DialogFill::fill(d, {{"plus", true}, {"minus", true}});
    });
    ed->Typespecs1Click();
    EXPECT_EQ(ed->memoText(), "<FONT SIZE=-2 FACE=\"" + family + "\" COLOR=#FF0000>t</FONT>");

    // The colour of that opening is not written again; the colour dialog's colour is.
    load("");
    script.answerDialog([](QDialog &) { return true; });
    ed->Typespecs1Click();
    EXPECT_EQ(ed->memoText(), "<FONT></FONT>");
    load("");
    // The colour answer is used while the font dialog is still open, when its lambda clicks
    // Button1. Navy is clicked first so that the colour dialog has a known preset, and its own
    // answer then replaces navy in the tag.
    script.answerColor(QColor(0x10, 0x20, 0x30));
    script.answerDialog([](QDialog &d) {
        d.findChild<QToolButton *>("FontColorGridNavy")->click();
        d.findChild<QPushButton *>("Button1")->click();
        return true;
    });
    ed->Typespecs1Click();
    EXPECT_EQ(ed->memoText(), "<FONT COLOR=#102030></FONT>");
    EXPECT_EQ(script.colorPresets().value(0), QColor(0, 0, 128));   // opened with the sample's colour
    // A cancelled colour dialog changes nothing; Cancel inserts nothing and keeps the globals.
    load("");
    script.cancelColor();
    script.answerDialog([](QDialog &d) {
        d.findChild<QPushButton *>("Button1")->click();
        return false;
    });
    ed->Typespecs1Click();
    EXPECT_EQ(ed->memoText(), "");
    // The global tag still holds the last accepted choice, while the changed flag was cleared by
    // the new opening and stays false after the cancelled colour dialog.
    EXPECT_EQ(fontTagOpen, "<FONT COLOR=#102030>");
    EXPECT_FALSE(fontColorChanged);
    EXPECT_TRUE(script.allUsed());
}

TEST_F(FontsWindow, StyleBoxesAndTheSample)
{
    // The dialog is built directly and shown without a modal loop, so each box can be changed and
    // checked in turn with no script.
    TFontsOvi d(ed);
    d.show();
    EXPECT_EQ(d.LstFamilies->count(), QFontDatabase::families().size());
    // Normal and the styles exclude each other: ticking Bold clears Normal, and ticking Normal
    // later clears Italic. Clearing Bold while Italic is on does not bring Normal back.
    d.CNormal->setChecked(true);
    d.CBold->setChecked(true);
    EXPECT_TRUE(d.CBold->isChecked());
    EXPECT_FALSE(d.CNormal->isChecked());
    EXPECT_TRUE(d.Fuente->font().bold());
    d.CItalic->setChecked(true);
    d.CBold->setChecked(false);
    EXPECT_FALSE(d.Fuente->font().bold());
    EXPECT_TRUE(d.Fuente->font().italic());
    EXPECT_FALSE(d.CNormal->isChecked());
    d.CNormal->setChecked(true);
    EXPECT_FALSE(d.CItalic->isChecked());
    EXPECT_FALSE(d.Fuente->font().italic());
    d.minus->setChecked(true);
    d.plus->setChecked(true);
    EXPECT_TRUE(d.plus->isChecked());
    EXPECT_FALSE(d.minus->isChecked());
    // Unticking plus must not tick minus in its place; with both off the size has no sign.
    d.plus->setChecked(false);
    EXPECT_FALSE(d.minus->isChecked());
    d.FontColorGrid->cell(12)->click();
    EXPECT_EQ(d.Fuente->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

} // namespace
