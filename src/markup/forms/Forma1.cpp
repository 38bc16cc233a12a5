/*
 * Provides the HTML 3.0 switch shared by the form dialogs, and the dialog that puts a FORM element
 * around the selection. A builder such as tagForm creates the dialog, calls takeFrom and only then
 * runs it, because applyVariant decides from the values taken which controls appear. On composing,
 * fields() skips what was hidden, and composeForm writes the opening tag that tagDoble receives.
 */
#include "markup/forms/Forma1.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormas1 *Formas1 = nullptr;

// ---- What the form dialogs share -----------------------------------------------------------

FormDialog::FormDialog(QWidget *owner, const QString &objectName, const QString &caption)
    : ElementDialog(owner, objectName, caption)
{
}

// Passes the switch on through TagText, the string that later carries the finished tag. Without
// HTML 3.0 TagText keeps its value.
void FormDialog::takeFrom(MarkupHost &host, const ShiftState &shift)
{
    ElementDialog::takeFrom(host);
    if (host.HTML3Enabled(shift))
        TagText = QStringLiteral("3");
}

// Derived dialogs call this first, since html3() gives the right answer only afterwards.
void FormDialog::applyVariant(const QString &code)
{
    m_html3 = code == QLatin1String("3");
    if (m_html3)
        addCaptionMark(html3Mark);
}

// ---- FORM ----------------------------------------------------------------------------------

QString composeForm(const FormFields &f)
{
    QString t = QStringLiteral("<FORM ");
    // GET wins if both flags are set; with neither, METHOD is left out.
    if (f.get)
        t += QStringLiteral(" METHOD=GET");
    else if (f.post)
        t += QStringLiteral(" METHOD=POST");
    t += QStringLiteral(" ACTION=\"") + attributeText(trimSpaces(f.action)) + QLatin1Char('"');
    t += quotedAttribute(QStringLiteral("ENCTYPE"), f.encodeType);
    t += quotedAttribute(QStringLiteral("SCRIPT"), f.script);
    // Unlike the tags made for tagSimples, this text carries its own angle brackets.
    return t + QStringLiteral(">\n");
}

TFormas1::TFormas1(QWidget *owner)
    : FormDialog(owner, QStringLiteral("Formas1"), QStringLiteral("Form"))
{
    EForm = pageFileRow(QStringLiteral("EForm"), QStringLiteral("Action:"), htmlFilter,
                        QStringLiteral("Simage"), QStringLiteral("Choose the action's file"));
    // The button is found by the object name given to pageFileRow above; if the two strings
    // differ, this is null and applyVariant would dereference it.
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    Cencode = comboRow(QStringLiteral("Cencode"), QStringLiteral("Encode Type:"), {}, true);
    Cencode->addItem(QStringLiteral("application/x-www-form-urlencoded"));
    Cencode->setCurrentIndex(-1);
    Cencode->setEditText(QString());

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panelGrid = new QGridLayout(Panel1);
    panelGrid->setContentsMargins(0, 0, 0, 0);
    Escript = pageFileRow(QStringLiteral("Escript"), QStringLiteral("Script URL:"), htmlFilter,
                          QStringLiteral("SpeedButton1"), QStringLiteral("Choose the script's file"),
                          {}, panelGrid);
    SpeedButton1 = findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
    body()->addWidget(Panel1);

    CMet = radioGroup(this, QStringLiteral("CMet"), QStringLiteral("Method:"),
                      {{&RPost, "RPost", QStringLiteral("&Post")}, {&RGet, "RGet", QStringLiteral("&Get")}}, true);
    body()->addWidget(CMet);
    setClientSize(480, 201);
}

void TFormas1::applyVariant(const QString &code)
{
    FormDialog::applyVariant(code);
    Panel1->setVisible(html3());
    if (styleMode != QLatin1String("standard")) {
        Simage->hide();
        setRowVisible(Cencode, false);
    }
    EForm->setFocus(Qt::OtherFocusReason);
}

FormFields TFormas1::fields() const
{
    FormFields f;
    f.action = EForm->text();
    f.post = RPost->isChecked();
    f.get = RGet->isChecked();
    // isHidden() tells whether the control itself was hidden; isVisible() would also be false
    // whenever the window is not on screen.
    if (!Cencode->isHidden())
        f.encodeType = Cencode->currentText();
    // The panel is asked, not Escript: a child of a hidden panel does not count as hidden itself.
    if (!Panel1->isHidden())
        f.script = Escript->text();
    return f;
}

bool TFormas1::acceptable()
{
    return requireText(EForm, mustEnterName);
}

void TFormas1::compose()
{
    TagText = composeForm(fields());
}

void tagForm(MarkupHost &host, const ShiftState &shift)
{
    TFormas1 dialog(host.dialogOwner());
    const FormGlobal named(Formas1, dialog);
    dialog.takeFrom(host, shift);
    if (!runModal(dialog))
        return;
    tagDoble(host, dialog.TagText, QStringLiteral("</FORM>"));
}
