#include "markup/layout/Tabus.h"

#include "markup/FormGlobal.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TTabulado *Tabulado = nullptr;

QStringList tabAlignments()
{
    return {QStringLiteral("Center"), QStringLiteral("Decimal"), QStringLiteral("Left"), QStringLiteral("Right")};
}

QString composeTabulado(const TabuladoFields &f)
{
    return QStringLiteral("<TAB") + plainAttribute(QStringLiteral("ID"), f.name)
        + plainAttribute(QStringLiteral("INDENT"), f.indent) + plainAttribute(QStringLiteral("TO"), f.previous)
        + plainAttribute(QStringLiteral("ALIGN"), f.alignment.toLower())
        + quotedAttribute(QStringLiteral("DP"), f.decimal);
}

bool tabuladoAcceptable(const TabuladoFields &f)
{
    return !trimSpaces(f.name).isEmpty() || !trimSpaces(f.indent).isEmpty()
        || !trimSpaces(f.previous).isEmpty() || !f.alignment.isEmpty();
}

void insertTab(EditTarget &t, const QString &opening)
{
    if (t.selLength() == 0) {
        tagDoble(t, opening, QStringLiteral(">"));
        return;
    }
    t.setSelStart(t.selStart());
    t.replaceSelection(opening + QLatin1Char('>'));
}

TTabulado::TTabulado(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("Tabulado"), QStringLiteral("Tabulado"))
{
    Enam = editRow(QStringLiteral("Enam"), QStringLiteral("Name"), QStringLiteral("Unique name in document"));
    Eind = editRow(QStringLiteral("Eind"), QStringLiteral("Indent:"), QStringLiteral("En units to indent"));
    // The decimal-point character stands beside the indent.
    EDec = new QLineEdit(this);
    EDec->setObjectName(QStringLiteral("EDec"));
    EDec->setAccessibleName(QStringLiteral("Decimal point character"));
    auto *decLabel = new QLabel(QStringLiteral("Decimal point character"), this);
    decLabel->setBuddy(EDec);
    const int indentRow = rows()->rowCount() - 1;
    rows()->addWidget(decLabel, indentRow, 2);
    rows()->addWidget(EDec, indentRow, 3);
    Enap = editRow(QStringLiteral("Enap"), QStringLiteral("To previous tab:"),
                   QStringLiteral("Name of previously defined tab stop"));
    Calignment = comboRow(QStringLiteral("Calignment"), QStringLiteral("Alignment:"));
    Calignment->addItems(tabAlignments());
    Calignment->setCurrentIndex(-1);   // nothing chosen until the user picks an entry
}

TabuladoFields TTabulado::fields() const
{
    return {Enam->text(), Eind->text(), Enap->text(), chosenEntry(Calignment), EDec->text()};
}

void TTabulado::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    OKBtn->setFocus(Qt::OtherFocusReason);
}

bool TTabulado::acceptable()
{
    if (tabuladoAcceptable(fields()))
        return true;
    // The focus stays where it is.
    refuse(nullptr, mustEnterValue);
    return false;
}

// ---- The builder -------------------------------------------------------------------------

void tagTab(MarkupHost &host)
{
    TTabulado dialog(host.dialogOwner());
    const FormGlobal named(Tabulado, dialog);
    dialog.TagText = QStringLiteral("3");
    if (!runModal(dialog))
        return;
    const QString opening = composeTabulado(dialog.fields());
    host.edit([&](EditTarget &t) { insertTab(t, opening); });
}
