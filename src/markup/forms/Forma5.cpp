/*
 * Builds a complete TEXTAREA start tag from a dialog and puts it with its end tag around the
 * selection. tagtexto runs the dialog; acceptable() demands the name and both dimensions, and
 * compose() stores the text that composeTextArea makes from fields(). The HTML 3.0 controls share
 * one panel and are read only in that mode.
 */
#include "markup/forms/Forma5.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

TFormas5 *Formas5 = nullptr;

// Name "note", rows "4" and cols "40" give TEXTAREA NAME="note" ROWS=4 COLS=40 in its brackets.
// Unlike composeSelect, this closes the tag itself, so tagtexto passes TagText on unchanged.
QString composeTextArea(const TextAreaFields &f)
{
    QString t = QStringLiteral("<TEXTAREA") + quotedAttribute(QStringLiteral("NAME"), f.name)
        + plainAttribute(QStringLiteral("ROWS"), f.rows) + plainAttribute(QStringLiteral("COLS"), f.cols);
    if (f.html3)
        t += plainAttribute(QStringLiteral("ALIGN"), f.alignment.toLower())
            + quotedAttribute(QStringLiteral("ERROR"), f.error) + wordIf(f.disabled, QStringLiteral("DISABLED"));
    return t + QLatin1Char('>');
}

TFormas5::TFormas5(QWidget *owner)
    : FormDialog(owner, QStringLiteral("Formas5"), QStringLiteral("Form Text Area"))
{
    EN = editRow(QStringLiteral("EN"), QStringLiteral("Name:"));
    Erows = editRow(QStringLiteral("Erows"), QStringLiteral("# rows:"));
    Ecols = editRow(QStringLiteral("Ecols"), QStringLiteral("# cols:"));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    Cal = comboRow(QStringLiteral("Cal"), QStringLiteral("Alignment:"), {}, false, grid);
    Cal->addItems({QStringLiteral("Bottom"), QStringLiteral("Left"), QStringLiteral("Middle"),
                   QStringLiteral("Right"), QStringLiteral("Top")});
    // Clears the selection that filling the list made, so no alignment is preset.
    Cal->setCurrentIndex(-1);
    Eer = editRow(QStringLiteral("Eer"), QStringLiteral("Error Message:"), {}, grid);
    Cdis = checkRow(QStringLiteral("Cdis"), QStringLiteral(" &Disabled"), {}, grid);
    body()->addWidget(Panel1);
    setClientSize(300, 177);
}

void TFormas5::applyVariant(const QString &code)
{
    // The base class handles the code first; html3() is asked only afterwards.
    FormDialog::applyVariant(code);
    Panel1->setVisible(html3());
    EN->setFocus(Qt::OtherFocusReason);
}

TextAreaFields TFormas5::fields() const
{
    TextAreaFields f;
    f.name = EN->text();
    f.rows = Erows->text();
    f.cols = Ecols->text();
    f.html3 = html3();
    if (f.html3) {
        f.alignment = chosenEntry(Cal);
        f.error = Eer->text();
        f.disabled = Cdis->isChecked();
    }
    return f;
}

bool TFormas5::acceptable()
{
    // The checks run in the order of the form and stop at the first that fails, so one OK reports
    // one field at most.
    return requireText(EN, mustEnterName) && requireText(Erows, mustEnterValue)
        && requireText(Ecols, mustEnterValue);
}

void TFormas5::compose()
{
    TagText = composeTextArea(fields());
}

void tagtexto(MarkupHost &host, const ShiftState &shift)
{
    TFormas5 dialog(host.dialogOwner());
    // Must follow the dialog's declaration: locals are destroyed in reverse, which resets Formas5
    // while the dialog still exists.
    const FormGlobal named(Formas5, dialog);
    dialog.takeFrom(host, shift);
    if (!runModal(dialog))
        return;
    tagDoble(host, dialog.TagText, QStringLiteral("</TEXTAREA>"));
}
