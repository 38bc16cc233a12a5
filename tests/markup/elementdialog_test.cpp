// The element-dialog base with one small real dialog: the variant applied once, the refused OK
// (warning, focused field, still open), Cancel, and a file-chooser field.
#include "frame/Mainf.h"
#include "platform/Utiles.h"
#include "markup/ElementDialog.h"
#include "DialogFill.h"
#include "ModalScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class NameDialog : public ElementDialog {
public:
    explicit NameDialog(QWidget *owner = nullptr)
        : ElementDialog(owner, QStringLiteral("NameDialog"), QStringLiteral("Anchor"))
    {
        Ename = new QLineEdit(this);
        // The object names matter: the scripted answers below find the controls with findChild by
        // these names, not through the members.
        Ename->setObjectName(QStringLiteral("Ename"));
        Esrc = new QLineEdit(this);
        Esrc->setObjectName(QStringLiteral("Esrc"));
        Ebig = new QLineEdit(this);
        Ebig->setObjectName(QStringLiteral("Ebig"));
        body()->addWidget(Ename);
        body()->addWidget(Esrc);
        body()->addWidget(fileChooser(Esrc, imageFilter, QStringLiteral("Sbullet"), QStringLiteral("Select image file")));
        body()->addWidget(Ebig);
    }
    QLineEdit *Ename, *Esrc, *Ebig;
    // Counts the calls of applyVariant, so a test can tell one application from several over
    // repeated shows.
    int variants = 0;

protected:
    void applyVariant(const QString &code) override
    {
        ++variants;
        // Only code "3" keeps the Ebig field. Any other code, the empty one included, hides it
        // before the base class applies its own part.
        if (code != QLatin1String("3"))
            Ebig->hide();
        ElementDialog::applyVariant(code);
    }
    // Decides whether OK may close the dialog. On a false result compose() does not run and the
    // dialog stays open.
    bool acceptable() override { return requireText(Ename, mustEnterValue); }
    void compose() override
    {
        // TagText works both ways: the tests put the variant code in it before showing, and OK
        // replaces that with the finished tag. Outer blanks are dropped, so " top " gives
        // NAME="top".
        TagText = QStringLiteral("<A NAME=\"") + trimSpaces(Ename->text()) + QStringLiteral("\">");
    }
};

TEST(ElementDialog, CaptionMarks)
{
    // Just "3", "N" and "M" carry a mark, with the leading spaces that separate it from the
    // caption. Other codes, empty or longer ones among them, give an empty string and leave the
    // title alone.
    const struct { const char *code; const char *mark; } table[] = {
        {"3", "     [HTML 3.0]"}, {"N", "   [N]"}, {"M", "   [M]"}, {"2", ""}, {"", ""}, {"UL", ""}, {"q", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(ElementDialog::captionMark(row.code), QString(row.mark)) << row.code;
    EXPECT_EQ(ElementDialog::extensionMark, QStringLiteral(" [Netscape Extension]"));
}

TEST(ElementDialog, VariantAppliedOnceAndDialogShrinks)
{
    NameDialog plain;
    plain.TagText = QStringLiteral("2");
    NameDialog full;
    full.TagText = QStringLiteral("3");
    // Each dialog is shown twice, because a single show could not reveal a variant applied again
    // on the next one.
    for (NameDialog *d : {&plain, &full}) {
        d->show();
        d->hide();
        d->show();
        d->hide();
        EXPECT_EQ(d->variants, 1);
    }
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Anchor"));
    EXPECT_EQ(full.windowTitle(), QStringLiteral("Anchor     [HTML 3.0]"));
    // isHidden() is asked instead of isVisible(): the dialog itself is closed by now, so
    // isVisible() would be false for every child, hidden by the variant or not.
    EXPECT_TRUE(plain.Ebig->isHidden());
    EXPECT_LT(plain.height(), full.height());
}

TEST(ElementDialog, RefusedOkWarnsFocusesAndStaysOpen)
{
    ModalScript script;
    NameDialog d;
    bool stillOpen = false;
    QWidget *focused = nullptr;
    // The two answers are used in turn on the same dialog. The first presses OK with blanks and is
    // refused; the second runs because the dialog is still waiting, looks at its state and
    // cancels.
    script.answerDialog([](QDialog &dlg) {
              dlg.findChild<QLineEdit *>("Ename")->setText("   ");
              return true;   // OK with only blanks
          })
        .answerDialog([&](QDialog &dlg) {
            // The state has to be read inside the answer, since after runModal returns the dialog
            // is closed whatever happened before.
            stillOpen = dlg.isVisible() && dlg.result() != QDialog::Accepted;
            // focusWidget() gives the child that holds the focus within the dialog even when the
            // window is not the active one, so the check does not depend on the desktop.
            focused = dlg.focusWidget();
            return false;    // then Cancel
        });
    EXPECT_FALSE(runModal(d));
    EXPECT_EQ(script.messages(), QStringList{"You must enter a value"});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focused, d.Ename);
    EXPECT_TRUE(d.TagText.isEmpty());
    // Proves that the second answer was really asked for. Had the first OK closed the dialog, one
    // answer would be left over.
    EXPECT_TRUE(script.allUsed());
}

TEST(ElementDialog, OkComposesTheTag)
{
    ModalScript script;
    NameDialog d;
    script.answerDialog([](QDialog &dlg) {
        dlg.findChild<QLineEdit *>("Ename")->setText(" top ");
        return true;
    });
    EXPECT_TRUE(runModal(d));
    EXPECT_EQ(d.TagText, QStringLiteral("<A NAME=\"top\">"));
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST(ElementDialog, FileChooserGoesThroughTheOpenPrompt)
{
    // The globals are set up before the main window is constructed, and the window then serves as
    // the dialog's owner.
    initMainGlobals();
    TMain main;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = QDir(dir.path()).filePath("Logo.GIF");
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a");
    }
    ModalScript script;
    NameDialog d(&main);
    // Answers are taken in order: the first click receives the picture, the second a cancel.
    script.answerFile(picture).cancelFile();
    auto *chooser = d.findChild<QToolButton *>("Sbullet");
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->accessibleName(), QStringLiteral("Select image file"));
    chooser->click();
    EXPECT_EQ(d.Esrc->text(), picture);   // the name keeps its case
    chooser->click();                     // cancelled: the field keeps its text
    EXPECT_EQ(d.Esrc->text(), picture);
    // The cancelled prompt is recorded too, hence two entries. The ASSERT stops the test before
    // at(0) could read an empty list.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown().at(0).request.filter, QStringLiteral("Images (*.gif;*.bmp;*.jpg)|*.gif;*.bmp;*.jpg"));
}

// A dialog built from row helpers, with a stated size and a variant that hides two rows.
class RowsDialog : public ElementDialog {
public:
    RowsDialog() : ElementDialog(nullptr, QStringLiteral("RowsDialog"), QStringLiteral("Rows"))
    {
        Ename = editRow(QStringLiteral("Ename"), QStringLiteral("&Name:"), QStringLiteral("The anchor's name"));
        Ealign = comboRow(QStringLiteral("Ealign"), QStringLiteral("Align:"));
        Cwrap = checkRow(QStringLiteral("Cwrap"), QStringLiteral("No wrap"));
        Esrc = fileRow(QStringLiteral("Esrc"), QStringLiteral("Source:"), imageFilter,
                       QStringLiteral("Sbullet"), QStringLiteral("Select image file"));
        // The size is stated for the dialog with all its rows; a variant that hides some ends up
        // lower.
        setClientSize(300, 240);
    }
    QLineEdit *Ename, *Esrc;
    QComboBox *Ealign;
    QCheckBox *Cwrap;

protected:
    void applyVariant(const QString &code) override
    {
        // Here only "2" hides rows and every other code keeps them all, the reverse of NameDialog.
        // The rows are hidden before the base call.
        if (code == QLatin1String("2")) {
            setRowVisible(Ealign, false);
            setRowVisible(Esrc, false);
        }
        ElementDialog::applyVariant(code);
    }
};

TEST(ElementDialog, RowHelpersNameLabelAndHint)
{
    RowsDialog d;
    EXPECT_EQ(d.findChild<QLineEdit *>("Ename"), d.Ename);
    // The row was built with "&Name:", so the accessible name has lost both the shortcut mark and
    // the colon.
    EXPECT_EQ(d.Ename->accessibleName(), "Name");
    EXPECT_EQ(d.Ename->toolTip(), "The anchor's name");
    ASSERT_NE(d.findChild<QToolButton *>("Sbullet"), nullptr);
    EXPECT_EQ(d.findChild<QToolButton *>("Sbullet")->accessibleName(), "Select image file");
    EXPECT_EQ(d.Cwrap->accessibleName(), "No wrap");
    // Every labelled control is its label's buddy.
    int buddies = 0;
    for (QLabel *l : d.findChildren<QLabel *>())
        if (l->buddy())
            ++buddies;
    // Ename, Ealign and Esrc have a label each. The check box carries its own text and adds no
    // buddy, so four rows give three.
    EXPECT_EQ(buddies, 3);
}

TEST(ElementDialog, HiddenRowsGiveTheirHeightBack)
{
    RowsDialog full;
    full.TagText = "3";
    full.show();
    EXPECT_EQ(full.size(), QSize(300, 240));   // the stated size holds for the full variant

    RowsDialog reduced;
    reduced.TagText = "2";
    reduced.show();
    EXPECT_EQ(reduced.width(), 300);
    EXPECT_LT(reduced.height(), 240);
    // The lower bound matters as much as the upper one: the dialog must shrink below 240, yet
    // still hold the rows that remain without clipping them.
    EXPECT_GE(reduced.height(), reduced.layout()->totalSizeHint().height());
    // Hidden, not clipped: label, control and button are all hidden, so Tab does not reach them.
    EXPECT_TRUE(reduced.Esrc->isHidden());
    // The chooser button belongs to the Esrc row, so hiding that row by its edit field must take
    // the button along.
    EXPECT_TRUE(reduced.findChild<QToolButton *>("Sbullet")->isHidden());
    for (QLabel *l : reduced.findChildren<QLabel *>())
        if (l->buddy() == reduced.Ealign || l->buddy() == reduced.Esrc) {
            EXPECT_TRUE(l->isHidden());
        }
}

TEST(ElementDialog, FillByNameFailsOnAMissingControl)
{
    RowsDialog d;
    // Controls are looked up by object name and the value follows the control: text for the edit
    // field, a bool for the check box.
    EXPECT_TRUE(DialogFill::fill(d, {{"Ename", "top"}, {"Cwrap", true}}));
    EXPECT_EQ(d.Ename->text(), "top");
    EXPECT_TRUE(d.Cwrap->isChecked());
    // A control the dialog does not have fails the test that asked for it.
    EXPECT_NONFATAL_FAILURE(DialogFill::fill(d, {{"Enope", "x"}}), "no control RowsDialog.Enope");
}

TEST(ElementDialog, Filters)
{
    // A filter is a description and a pattern list parted by a bar, with semicolons between the
    // patterns. The last pattern, *.h3*, also takes names with more characters after h3.
    EXPECT_EQ(ElementDialog::htmlFilter, QStringLiteral("HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*"));
    EXPECT_EQ(ElementDialog::soundFilter, QStringLiteral("Sounds (*.wav;*.mid)|*.wav;*.mid"));
}

} // namespace
