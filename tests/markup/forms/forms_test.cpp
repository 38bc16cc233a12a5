// Form elements: the composers as plain functions, the INPUT dialog's fields for every type,
// and each builder with its real dialog on a real editing window through the palette.
#include "DialogFill.h"
#include "EditingWindowTest.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/forms/Forma1.h"
#include "markup/forms/Forma2.h"
#include "markup/forms/Forma3.h"
#include "markup/forms/Forma4.h"
#include "markup/forms/Forma5.h"
#include "markup/Maintags.h"
#include "frame/Tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(Forms, FormComposer)
{
    // The two flags after the action choose the method: the first gives POST, the second GET, and
    // neither leaves METHOD out. The action is trimmed, and a quote in it becomes &quot; so that
    // it cannot end the attribute early. The double space and the final newline are part of the
    // expected text.
    const struct { FormFields f; QString tag; } table[] = {
        {{"a.htm", false, false, "", ""}, "<FORM  ACTION=\"a.htm\">\n"},
        {{" reply.htm ", true, false, "", ""}, "<FORM  METHOD=POST ACTION=\"reply.htm\">\n"},
        {{"cgi", false, true, "Application/X-WWW-Form-Urlencoded", "s.htm"},
         "<FORM  METHOD=GET ACTION=\"cgi\" ENCTYPE=\"Application/X-WWW-Form-Urlencoded\" SCRIPT=\"s.htm\">\n"},
        {{"a\"b", false, false, "", ""}, "<FORM  ACTION=\"a&quot;b\">\n"},
    };
    for (const auto &row : table)
        EXPECT_EQ(composeForm(row.f), row.tag);
}

TEST(Forms, InputComposer)
{
    // Fills the fields all at once to fix the attribute order. A Text input gets CHECKED and SRC
    // too, so the composer does not filter by type; the dialog has to empty what a type does not
    // allow. TYPE and ALIGN are written in lower case.
    InputFields all;
    all.type = "Text";
    all.name = "q";
    all.value = "v";
    all.checked = true;
    all.imageSrc = "b.gif";
    all.alignment = "Middle";
    all.size = "20";
    all.maxLength = "40";
    all.minValue = "1";
    all.maxValue = "9";
    all.mime = "image/gif";
    all.disabled = true;
    all.error = "Wrong";
    EXPECT_EQ(composeInput(all), "INPUT TYPE=text NAME=q VALUE=v CHECKED SRC=\"b.gif\" ALIGN=middle SIZE=20"
                                 " MAXLENGTH=40 MIN=1 MAX=9 ACCEPT=\"image/gif\" DISABLED ERROR=\"Wrong\"");
    InputFields submit;
    submit.type = "Submit";
    submit.name = "go";
    // A value with a space is put in quotes, while a single word such as "v" above stays bare.
    submit.value = "Send now";
    EXPECT_EQ(composeInput(submit), "INPUT TYPE=submit NAME=go VALUE=\"Send now\"");
    const InputFields box{"Checkbox", "agree", "", "", "", "", "", true, "", "", false, "", ""};
    EXPECT_EQ(composeInput(box), "INPUT TYPE=checkbox NAME=agree CHECKED");
    // Nothing is cut short.
    const InputFields longValue{"Hidden", "h", QString(300, 'v'), "", "", "", "", false, "", "", false, "", ""};
    EXPECT_EQ(composeInput(longValue), "INPUT TYPE=hidden NAME=h VALUE=" + QString(300, 'v'));
}

TEST(Forms, SelectOptionTextAreaComposers)
{
    // The result stops before the closing bracket, which the builder adds along with the end tag.
    // An empty size leaves SIZE out.
    EXPECT_EQ(composeSelect({"colour", "3", false, false, "", "", "", "", false, false, ""}), "<SELECT NAME=\"colour\" SIZE=3");
    EXPECT_EQ(composeSelect({"m", "", true, false, "", "", "", "", false, false, ""}), "<SELECT NAME=\"m\" MULTIPLE");
    const SelectFields s3{"s", "", false, true, "", "100", "", "", false, true, ""};
    EXPECT_EQ(composeSelect(s3), "<SELECT NAME=\"s\" WIDTH=100 UNITS=pixels");
    // The two flags before the error text choose the units: the first gives en, the second pixels,
    // as in s3 above.
    SelectFields all{"s", "2", true, true, "p.gif", "10", "20", "Left", true, false, "Bad"};
    EXPECT_EQ(composeSelect(all),
              "<SELECT NAME=\"s\" MULTIPLE SIZE=2 SRC=\"p.gif\" ALIGN=left WIDTH=10 HEIGHT=20 UNITS=en ERROR=\"Bad\"");
    // The HTML 3.0 attributes only in that mode.
    all.html3 = false;
    // The image, alignment, measures, units and error are still filled in here; clearing the one
    // flag is enough to drop them.
    EXPECT_EQ(composeSelect(all), "<SELECT NAME=\"s\" MULTIPLE SIZE=2");

    // OPTION comes without either bracket. With nothing set it is the bare name, as an empty value
    // writes no VALUE.
    EXPECT_EQ(composeOption({}), "OPTION");
    EXPECT_EQ(composeOption({"red", true, false, "", "", false}), "OPTION VALUE=\"red\" SELECTED");
    // The region is trimmed and gets the word rect in front, so the user types just the four
    // numbers. The third flag is the HTML 3.0 switch: in the next check it is off, and ERROR,
    // SHAPE and DISABLED vanish although they are filled.
    EXPECT_EQ(composeOption({"", false, true, "No", " 0,0,10,10 ", true}),
              "OPTION ERROR=\"No\" SHAPE=\"rect 0,0,10,10\" DISABLED");
    EXPECT_EQ(composeOption({"v", false, false, "No", "1,2,3,4", true}), "OPTION VALUE=\"v\"");

    // Unlike SELECT and OPTION, this composer returns the tag with both brackets.
    EXPECT_EQ(composeTextArea({"note", "4", "40", false, "", "", false}), "<TEXTAREA NAME=\"note\" ROWS=4 COLS=40>");
    EXPECT_EQ(composeTextArea({"n", "1", "2", true, "Top", "E", true}),
              "<TEXTAREA NAME=\"n\" ROWS=1 COLS=2 ALIGN=top ERROR=\"E\" DISABLED>");
}

// The mode narrows the list and the flag widens it: five types in quarvel, eight in standard, and
// eleven once HTML 3.0 adds File, Range and Scribble. The dialog tests below rely on these counts.
TEST(Forms, InputTypesPerMode)
{
    EXPECT_EQ(inputTypeList("quarvel", false), (QStringList{"Checkbox", "Radio", "Reset", "Submit", "Text"}));
    EXPECT_EQ(inputTypeList("standard", false),
              (QStringList{"Checkbox", "Hidden", "Image", "Password", "Radio", "Reset", "Submit", "Text"}));
    EXPECT_EQ(inputTypeList("standard", true),
              (QStringList{"Checkbox", "File", "Hidden", "Image", "Password", "Radio", "Range", "Reset",
                           "Scribble", "Submit", "Text"}));
}

// The state of each field after choosing each type: every field filled first, then the type
// chosen; 'E' keeps the content, 'X' empties and disables, 'C' empties and enables.
TEST(Forms, InputFieldsForEveryType)
{
    initMainGlobals();
    // Set after the globals are initialised, so that "standard" is the mode that stands when each
    // dialog copies it below.
    styleMode = "standard";
    const struct { const char *type; const char *states; } table[] = {
        // Name Value Size MaxLength ImageSrc Alignment Checked Min Max Disabled Mime
        {"Text", "EEEEXXXXXEX"},     {"Password", "EEEEXXXXXEX"}, {"Checkbox", "EEXXXXEXXEX"},
        {"Radio", "EEXXXXEXXEX"},    {"File", "EXXXXXXXXEE"},     {"Image", "EXXXECXXXEX"},
        {"Submit", "EEXXECXXXCX"},   {"Reset", "EEXXECXXXCX"},    {"Scribble", "EEXXECXXXCX"},
        {"Hidden", "EEXXXXXXXXX"},   {"Range", "EEXXXXXEEXX"},
    };
    for (const auto &row : table) {
        // A new dialog for each type keeps the state left by one row from reaching the next.
        // TagText and the mode are set before it is shown, and the eleven entries confirm that the
        // HTML 3.0 list is in use.
        TFormas2 d(nullptr);
        d.TagText = "3";
        d.styleMode = styleMode;
        d.show();
        ASSERT_EQ(d.Cin->count(), 11);
        // Nothing may be chosen yet, so that picking the type below is a real change of the
        // selection and the dialog reacts to it.
        ASSERT_EQ(d.Cin->currentIndex(), -1);
        EXPECT_FALSE(d.EName->isEnabled());
        // Enable everything and fill it, as if an earlier type had allowed it.
        QList<QWidget *> controls = {d.EName, d.EValue, d.ESize, d.EMax, d.EImage, d.CAl,
                                     d.CC, d.EMin, d.EMv, d.Cdis, d.Emime};
        for (QWidget *w : controls)
            w->setEnabled(true);
        for (QLineEdit *e : {d.EName, d.EValue, d.ESize, d.EMax, d.EImage, d.EMin, d.EMv, d.Emime})
            e->setText("x");
        // For a list, filled means that an entry is chosen, so index 0 counts as content and -1 as
        // empty.
        d.CAl->setCurrentIndex(0);
        d.CC->setChecked(true);
        d.Cdis->setChecked(true);
        d.Cin->setCurrentText(row.type);
        // Stops at a type name that the list does not hold; otherwise the checks below would judge
        // the fields for some other type.
        ASSERT_EQ(d.Cin->currentText(), row.type);
        // The index walks the controls and the letters of the row together, so both must keep the
        // same order and length. A new field needs its place in controls, in each row of the table
        // and in inputFieldCount.
        for (int i = 0; i < inputFieldCount; ++i) {
            QWidget *w = controls[i];
            bool filled = false;
            if (auto *e = qobject_cast<QLineEdit *>(w))
                filled = !e->text().isEmpty();
            else if (auto *c = qobject_cast<QCheckBox *>(w))
                filled = c->isChecked();
            else if (auto *l = qobject_cast<QComboBox *>(w))
                filled = l->currentIndex() >= 0;
            // Two checks separate three states: E is enabled and filled, C enabled but empty, X
            // disabled and empty. For Image, the sixth letter is C, so the alignment list must be
            // usable with its earlier choice gone.
            const char s = row.states[i];
            EXPECT_EQ(w->isEnabled(), s != 'X') << row.type << " " << w->objectName().toStdString();
            EXPECT_EQ(filled, s == 'E') << row.type << " " << w->objectName().toStdString();
        }
        // The file button has to follow its field, or a file could be chosen for a type that takes
        // no image. The error text is open to each of the eleven types.
        EXPECT_EQ(d.Simage->isEnabled(), d.EImage->isEnabled()) << row.type;
        EXPECT_TRUE(d.Eerror->isEnabled());
    }
}

// Adds the Ctrl state to the editing window. Passing it to comandos asks for the HTML 3.0 variant
// of a dialog, and passing {} asks for the plain one.
class FormsWindow : public EditingWindowTest {
protected:
    const ShiftState ctrl = ShiftState::of(Qt::ControlModifier);
};

TEST_F(FormsWindow, FormAroundTheSelectionOrWithTheCaretBetween)
{
    ModalScript script;
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form");
        EXPECT_TRUE(d.findChild<QWidget *>("Panel1")->isHidden());
        EXPECT_EQ(d.findChild<QComboBox *>("Cencode")->itemText(0), "application/x-www-form-urlencoded");
        EXPECT_EQ(d.findChild<QComboBox *>("Cencode")->currentText(), "");
        return true;   // no action yet: refused
    });
    // Answers the message that refuses the empty action. The queue follows the order in which
    // things open: dialog, message, then the dialog again with the focus on the field that was
    // missing.
    script.answer(Modal::Answer::Ok);
    script.answerDialog([](QDialog &d) {
        EXPECT_TRUE(d.findChild<QLineEdit *>("EForm")->hasFocus());
        EXPECT_EQ(d.windowTitle(), "Form");
        return DialogFill::fill(d, {{"EForm", "a.htm"}});
    });
    main->comandos(nullptr, " Form", {});
    EXPECT_EQ(script.messages(), QStringList{"You must enter a name"});
    EXPECT_EQ(ed->memoText(), "<FORM  ACTION=\"a.htm\">\n</FORM>");
    EXPECT_EQ(caret(), 23);   // the start of the line that holds </FORM>

    // A selected paragraph; the HTML 3.0 variant with its script field.
    load("<P>Text</P>", 0, 11);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form     [HTML 3.0]");
        EXPECT_FALSE(d.findChild<QWidget *>("Panel1")->isHidden());
        return DialogFill::fill(d, {{"EForm", "reply.htm"}, {"RPost", true}, {"Escript", "s.js"},
                                    {"Cencode", "application/x-www-form-urlencoded"}});
    });
    // The newline belongs to the opening tag, so the selected paragraph starts on a line of its
    // own, while </FORM> follows it directly. The caret ends after the whole element.
    main->comandos(nullptr, " Form", ctrl);
    EXPECT_EQ(ed->memoText(), "<FORM  METHOD=POST ACTION=\"reply.htm\" ENCTYPE=\"application/x-www-form-urlencoded\""
                              " SCRIPT=\"s.js\">\n<P>Text</P></FORM>");
    EXPECT_EQ(caret(), ed->memoText().size());
    EXPECT_FALSE(selected());

    // "quarvel": no chooser and no encoding.
    mode("quarvel");
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_TRUE(d.findChild<QToolButton *>("Simage")->isHidden());
        EXPECT_TRUE(d.findChild<QComboBox *>("Cencode")->isHidden());
        EXPECT_EQ(d.windowTitle(), "Form");
        return false;
    });
    // Ctrl is held here too, but the title stays plain "Form": quarvel mode has no HTML 3.0
    // variant of this dialog.
    main->comandos(nullptr, " Form", ctrl);
    EXPECT_EQ(ed->memoText(), "");
    EXPECT_TRUE(script.allUsed());
}

TEST_F(FormsWindow, ChosenFilesAreNamedForThePage)
{
    QTemporaryDir dir;
    QFile(dir.path() + "/Reply.HTM").open(QIODevice::WriteOnly);
    // The page is placed in the same folder as the chosen file, so the action comes out as the
    // bare file name with its capitals kept, not as a full path.
    ed->nombre->setText(dir.path() + "/page.htm");
    ModalScript script;
    load("");
    script.answerFile(dir.path() + "/Reply.HTM");
    script.answerDialog([](QDialog &d) {
        // The file dialog opens inside this click and takes the file answer queued above, so the
        // field can be checked on the next line.
        d.findChild<QToolButton *>("Simage")->click();
        EXPECT_EQ(d.findChild<QLineEdit *>("EForm")->text(), "Reply.HTM");
        return true;
    });
    main->comandos(nullptr, " Form", {});
    EXPECT_EQ(ed->memoText(), "<FORM  ACTION=\"Reply.HTM\">\n</FORM>");
}

TEST_F(FormsWindow, InputRefusalsTypesAndLines)
{
    ModalScript script;
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form Input");
        EXPECT_EQ(static_cast<QDialog *>(Formas2), &d);
        EXPECT_TRUE(d.findChild<QLineEdit *>("EMin")->isHidden());
        EXPECT_EQ(d.findChild<QComboBox *>("Cin")->count(), 8);
        return true;   // no type chosen
    });
    script.answer(Modal::Answer::Ok);
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Cin", "Submit"}}); });
    script.answer(Modal::Answer::Ok);
    // The type is not filled again, yet the tag says submit: what was entered before a refusal is
    // still there when the dialog returns. The type is asked for before the name, as the order of
    // the two messages shows.
    script.answerDialog([](QDialog &d) {
        EXPECT_TRUE(d.findChild<QLineEdit *>("EName")->hasFocus());
        return DialogFill::fill(d, {{"EName", "go"}, {"EValue", "Send now"}});
    });
    main->comandos(nullptr, " Input", {});
    EXPECT_EQ(Formas2, nullptr);
    EXPECT_EQ(script.messages(), (QStringList{"You must select a type first", "You must enter a name"}));
    EXPECT_EQ(ed->memoText(), "<INPUT TYPE=submit NAME=go VALUE=\"Send now\">");
    EXPECT_EQ(caret(), ed->memoText().size());

    // Text with a value and size, then Image: only TYPE, NAME and the image attributes remain.
    load("");
    script.answerDialog([](QDialog &d) {
        // The entries are applied in order, and Cin appears twice on purpose. Choosing Image
        // empties the value, size and maximum length entered for Text, so they must not reach the
        // tag, while the name survives. The image fields come last because they are disabled for
        // Text.
        return DialogFill::fill(d, {{"Cin", "Text"}, {"EName", "pic"}, {"EValue", "v"}, {"ESize", "5"},
                                    {"EMax", "9"}, {"Cin", "Image"}, {"EImage", "b.gif"}, {"CAl", "Middle"}});
    });
    main->comandos(nullptr, " Input", {});
    EXPECT_EQ(ed->memoText(), "<INPUT TYPE=image NAME=pic SRC=\"b.gif\" ALIGN=middle>");

    // Three selected lines: the same tag before each.
    load("a\nb\nc\n", 0, 6);
    script.answerDialog([](QDialog &d) {
        // One dialog serves the three lines, and the final newline of the selection gets no tag of
        // its own.
        return DialogFill::fill(d, {{"Cin", "Checkbox"}, {"EName", "agree"}, {"CC", true}});
    });
    main->comandos(nullptr, " Input", {});
    EXPECT_EQ(ed->memoText(),
              "<INPUT TYPE=checkbox NAME=agree CHECKED>a\n<INPUT TYPE=checkbox NAME=agree CHECKED>b\n"
              "<INPUT TYPE=checkbox NAME=agree CHECKED>c\n");

    // HTML 3.0: the fields it collects are written; after a warning it looks as before.
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form Input     [HTML 3.0]");
        EXPECT_EQ(d.findChild<QComboBox *>("Cin")->count(), 11);
        EXPECT_EQ(d.findChild<QComboBox *>("CAl")->count(), 5);
        // Range is chosen without a name, so the dialog is refused and opens a second time.
        return DialogFill::fill(d, {{"Cin", "Range"}});
    });
    script.answer(Modal::Answer::Ok);
    // Reopening must not prepare the dialog twice: the title would carry its HTML 3.0 suffix two
    // times and the lists would hold 22 and 10 entries.
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form Input     [HTML 3.0]");
        EXPECT_EQ(d.findChild<QComboBox *>("Cin")->count(), 11);
        EXPECT_EQ(d.findChild<QComboBox *>("CAl")->count(), 5);
        return DialogFill::fill(d, {{"EName", "r"}, {"EMin", "1"}, {"EMv", "10"}, {"Eerror", "Out of range"}});
    });
    main->comandos(nullptr, " Input", ctrl);
    EXPECT_EQ(ed->memoText(), "<INPUT TYPE=range NAME=r MIN=1 MAX=10 ERROR=\"Out of range\">");

    load("");
    script.answerDialog([](QDialog &d) {
        // The type goes first because the MIME field is usable for File alone, and choosing a type
        // empties the fields it does not allow.
        return DialogFill::fill(d, {{"Cin", "File"}, {"EName", "up"}, {"Emime", "image/gif"}, {"Cdis", true}});
    });
    main->comandos(nullptr, " Input", ctrl);
    EXPECT_EQ(ed->memoText(), "<INPUT TYPE=file NAME=up ACCEPT=\"image/gif\" DISABLED>");
    EXPECT_TRUE(script.allUsed());
}

TEST_F(FormsWindow, InputInQuarvelModeNeverWritesCheckedSrcOrAlign)
{
    mode("quarvel");
    ModalScript script;
    load("");
    script.answerDialog([](QDialog &d) {
        auto *cin = d.findChild<QComboBox *>("Cin");
        QStringList items;
        for (int i = 0; i < cin->count(); ++i)
            items << cin->itemText(i);
        EXPECT_EQ(items, (QStringList{"Checkbox", "Radio", "Reset", "Submit", "Text"}));
        // These controls are hidden, so the user cannot set what they stand for. The dialog is
        // opened with Ctrl below and still offers the five quarvel types.
        for (const char *hidden : {"CAl", "CC", "EMv", "EImage", "Simage"})
            EXPECT_TRUE(d.findChild<QWidget *>(hidden)->isHidden()) << hidden;
        return DialogFill::fill(d, {{"Cin", "Checkbox"}, {"EName", "c"}, {"EValue", "1"}});
    });
    main->comandos(nullptr, " Input", ctrl);
    EXPECT_EQ(ed->memoText(), "<INPUT TYPE=checkbox NAME=c VALUE=1>");
}

TEST_F(FormsWindow, SelectOptionAndTextArea)
{
    ModalScript script;
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form Select");
        EXPECT_TRUE(d.findChild<QWidget *>("Panel1")->isHidden());
        return true;
    });
    script.answer(Modal::Answer::Ok);
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"EName", "colour"}, {"Enum", "3"}}); });
    main->comandos(nullptr, " Select", {});
    EXPECT_EQ(script.messages(), QStringList{"You must enter a name"});
    EXPECT_EQ(ed->memoText(), "<SELECT NAME=\"colour\" SIZE=3></select>");
    // The opening tag has 29 characters, so the caret stands between it and the end tag, where the
    // options go.
    EXPECT_EQ(caret(), 29);

    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form Select     [HTML 3.0]");
        EXPECT_EQ(d.findChild<QComboBox *>("CAl")->currentIndex(), -1);
        // No alignment is chosen and none is written. Rpi picks the pixel units that go with the
        // width.
        return DialogFill::fill(d, {{"EName", "s"}, {"EW", "100"}, {"Rpi", true}});
    });
    main->comandos(nullptr, " Select", ctrl);
    EXPECT_EQ(ed->memoText(), "<SELECT NAME=\"s\" WIDTH=100 UNITS=pixels></select>");

    // OPTION: at the start of the selection, which stays in place unselected.
    load("red", 0, 3);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Select Option Element");
        for (const char *hidden : {"Es", "Ee", "Cdis"})
            EXPECT_TRUE(d.findChild<QWidget *>(hidden)->isHidden()) << hidden;
        return DialogFill::fill(d, {{"EV", "red"}, {"Csel", true}});
    });
    // The tag is 29 characters long and the caret stops right after it, before the word "red". No
    // end tag is written, so the selected text is not wrapped.
    main->comandos(nullptr, "    Option", {});
    EXPECT_EQ(ed->memoText(), "<OPTION VALUE=\"red\" SELECTED>red");
    EXPECT_EQ(caret(), 29);
    EXPECT_FALSE(selected());
    load("");
    // Accepting the empty dialog raises no message: OPTION has no required field.
    script.answerDialog([](QDialog &) { return true; });
    main->comandos(nullptr, "    Option", {});
    EXPECT_EQ(ed->memoText(), "<OPTION>");
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>("Es")->toolTip(), "Define a rectangular region: left,top,right,bottom");
        return DialogFill::fill(d, {{"Es", "0,0,5,5"}, {"Cdis", true}});
    });
    main->comandos(nullptr, "    Option", ctrl);
    EXPECT_EQ(ed->memoText(), "<OPTION SHAPE=\"rect 0,0,5,5\" DISABLED>");

    // TEXTAREA: name, rows and columns required, each focused when missing.
    load("");
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"EN", "note"}, {"Erows", "4"}}); });
    script.answer(Modal::Answer::Ok);
    // The name and the rows survive the refusal, so filling in the columns alone completes the
    // tag. This message asks for a value, where a missing name has its own wording.
    script.answerDialog([](QDialog &d) {
        EXPECT_TRUE(d.findChild<QLineEdit *>("Ecols")->hasFocus());
        return DialogFill::fill(d, {{"Ecols", "40"}});
    });
    main->comandos(nullptr, " Text area", {});
    EXPECT_EQ(script.messages().last(), "You must enter a value");
    EXPECT_EQ(ed->memoText(), "<TEXTAREA NAME=\"note\" ROWS=4 COLS=40></TEXTAREA>");
    // The opening tag is 37 characters long, which leaves the caret inside the empty text area.
    EXPECT_EQ(caret(), 37);
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Form Text Area     [HTML 3.0]");
        return DialogFill::fill(d, {{"EN", "n"}, {"Erows", "1"}, {"Ecols", "2"}, {"Cal", "Right"}, {"Cdis", true}});
    });
    main->comandos(nullptr, " Text area", ctrl);
    EXPECT_EQ(ed->memoText(), "<TEXTAREA NAME=\"n\" ROWS=1 COLS=2 ALIGN=right DISABLED></TEXTAREA>");
    // Shows that the dialogs and messages scripted in this test did open, including the refusals.
    EXPECT_TRUE(script.allUsed());
}

} // namespace
