/*
 * Wraps the selection in a division whose start tag comes from a small dialog. tagDivision shows
 * the dialog, reads fields() after OK and passes them to composeDivision; Cancel leaves before the
 * page is touched. While the dialog is up, the global pointer division refers to it.
 */
#include "markup/layout/Divis.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tdivision *division = nullptr;

QStringList divisionAlignments()
{
    return {QStringLiteral("Center"), QStringLiteral("Justify"), QStringLiteral("Left"), QStringLiteral("Right")};
}

QString composeDivision(const DivisionFields &f)
{
    // "Center" with NoWrap checked and no Clear Type text gives ALIGN=center NOWRAP.
    return QStringLiteral("<DIV") + clearTypeText(f.clear) + plainAttribute(QStringLiteral("ALIGN"), f.alignment.toLower())
        + wordIf(f.noWrap, QStringLiteral("NOWRAP")) + QStringLiteral(">\n");
}

Tdivision::Tdivision(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("division"), QStringLiteral("Division"))
{
    Gclear = new TClearType(this);
    body()->addWidget(Gclear);
    Calignment = comboRow(QStringLiteral("Calignment"), QStringLiteral("Alignment:"));
    Calignment->addItems(divisionAlignments());
    Calignment->setCurrentIndex(-1);   // nothing chosen until the user picks an entry
    CNoWrap = checkRow(QStringLiteral("CNoWrap"), QStringLiteral("NoWrap"));
}

DivisionFields Tdivision::fields() const
{
    return {Gclear->fields(), chosenEntry(Calignment), CNoWrap->isChecked()};
}

void Tdivision::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    // The focus goes to OK after the base class has run, so Enter can accept the division as it
    // stands.
    OKBtn->setFocus(Qt::OtherFocusReason);
}

bool Tdivision::acceptable()
{
    // Alignment and NoWrap are optional, so the Clear Type group alone can hold back an OK.
    return Gclear->acceptable();
}

// ---- The builder -------------------------------------------------------------------------

void tagDivision(MarkupHost &host)
{
    Tdivision dialog(host.dialogOwner());
    // Declared after the dialog and so destroyed before it: the global pointer is let go while the
    // dialog still exists.
    const FormGlobal named(division, dialog);
    dialog.TagText = QStringLiteral("3");
    if (!runModal(dialog))
        return;
    tagDoble(host, composeDivision(dialog.fields()), QStringLiteral("</DIV>"));
}
