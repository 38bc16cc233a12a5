/*
 * Builds the opening SELECT tag from a dialog and puts it, with its closing tag, around the
 * selection. tagsELECT prepares the dialog from the host and runs it; fields() copies the controls
 * into a SelectFields, and composeSelect turns that into text without touching a widget. compose()
 * leaves the text in TagText, which the builder reads only after the dialog was confirmed.
 */
#include "markup/forms/Forma3.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormas3 *Formas3 = nullptr;

// Name "city", number "5" and multiple set give SELECT NAME="city" MULTIPLE SIZE=5 after the
// opening bracket. The tag stays open at the end, so a caller has to close it.
QString composeSelect(const SelectFields &f)
{
    QString t = QStringLiteral("<SELECT") + quotedAttribute(QStringLiteral("NAME"), f.name)
        + wordIf(f.multiple, QStringLiteral("MULTIPLE")) + plainAttribute(QStringLiteral("SIZE"), f.number);
    if (f.html3) {
        t += quotedAttribute(QStringLiteral("SRC"), f.imageSrc)
            + plainAttribute(QStringLiteral("ALIGN"), f.alignment.toLower())
            + plainAttribute(QStringLiteral("WIDTH"), f.width)
            + plainAttribute(QStringLiteral("HEIGHT"), f.height);
        // At most one UNITS is written: en wins when both flags are set, and with neither flag the
        // attribute is left out.
        if (f.unitsEn)
            t += QStringLiteral(" UNITS=en");
        else if (f.unitsPixels)
            t += QStringLiteral(" UNITS=pixels");
        t += quotedAttribute(QStringLiteral("ERROR"), f.error);
    }
    return t;
}

TFormas3::TFormas3(QWidget *owner)
    : FormDialog(owner, QStringLiteral("Formas3"), QStringLiteral("Form Select"))
{
    EName = editRow(QStringLiteral("EName"), QStringLiteral("Name:"));
    Enum = editRow(QStringLiteral("Enum"), QStringLiteral("Number Shown:"));
    EM = checkRow(QStringLiteral("EM"), QStringLiteral(" Multiple allowed"));

    // The HTML 3.0 controls all live in Panel1, so applyVariant can show or hide them with a
    // single call.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    panel->addLayout(grid);
    EImage = pageFileRow(QStringLiteral("EImage"), QStringLiteral("Image SRC:"), imageFilter,
                         QStringLiteral("Simage"), QStringLiteral("Choose the image"), {}, grid);
    // The row helper's result is kept as the edit field, so the button is looked up by its object
    // name. The name must match the one passed to pageFileRow, and the row must already exist.
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    EW = editRow(QStringLiteral("EW"), QStringLiteral("Width:"), {}, grid);
    EH = editRow(QStringLiteral("EH"), QStringLiteral("Height:"), {}, grid);
    CAl = comboRow(QStringLiteral("CAl"), QStringLiteral("Alignment:"), {}, false, grid);
    CAl->addItems({QStringLiteral("Bottom"), QStringLiteral("Left"), QStringLiteral("Middle"),
                   QStringLiteral("Right"), QStringLiteral("Top")});
    // A combo box selects its first entry when it is filled; -1 undoes that, so "Bottom" does not
    // stand as a choice nobody made.
    CAl->setCurrentIndex(-1);
    Units = radioGroup(Panel1, QStringLiteral("Units"), QStringLiteral("Units:"),
                       {{&Ren, "Ren", QStringLiteral(" en")}, {&Rpi, "Rpi", QStringLiteral(" pixels")}}, true);
    panel->addWidget(Units);
    auto *errorGrid = new QGridLayout;
    panel->addLayout(errorGrid);
    Eerror = editRow(QStringLiteral("Eerror"), QStringLiteral("Error Message:"), {}, errorGrid);
    body()->addWidget(Panel1);
    setClientSize(330, 307);
}

void TFormas3::applyVariant(const QString &code)
{
    FormDialog::applyVariant(code);
    Panel1->setVisible(html3());
    EName->setFocus(Qt::OtherFocusReason);
}

SelectFields TFormas3::fields() const
{
    SelectFields f;
    f.name = EName->text();
    f.number = Enum->text();
    f.multiple = EM->isChecked();
    f.html3 = html3();
    // Outside the HTML 3.0 mode these members keep their empty defaults, whatever the hidden
    // controls hold.
    if (f.html3) {
        f.imageSrc = EImage->text();
        f.width = EW->text();
        f.height = EH->text();
        f.alignment = chosenEntry(CAl);
        f.unitsEn = Ren->isChecked();
        f.unitsPixels = Rpi->isChecked();
        f.error = Eerror->text();
    }
    return f;
}

bool TFormas3::acceptable()
{
    return requireText(EName, mustEnterName);
}

void TFormas3::compose()
{
    TagText = composeSelect(fields());
}

void tagsELECT(MarkupHost &host, const ShiftState &shift)
{
    TFormas3 dialog(host.dialogOwner());
    // Declared after the dialog and so destroyed before it: Formas3 does not outlive the object it
    // points to.
    const FormGlobal named(Formas3, dialog);
    dialog.takeFrom(host, shift);
    if (!runModal(dialog))
        return;
    tagDoble(host, dialog.TagText + QLatin1Char('>'), QStringLiteral("</select>"));
}
