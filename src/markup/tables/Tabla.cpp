#include "markup/tables/Tabla.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/tables/CaptionGroup.h"
#include "markup/tables/Table2.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

Ttabla1 *tabla1 = nullptr;

QStringList tablaAlignmentEntries()
{
    return {QStringLiteral("bleedleft"), QStringLiteral("bleedright"), QStringLiteral("Center"),
            QStringLiteral("Justify"), QStringLiteral("Left"), QStringLiteral("Right")};
}

QStringList tablaUnitEntries()
{
    return {QStringLiteral("Relative"), QStringLiteral("Pixels"), QStringLiteral("En")};
}

QString composeTabla1(const Tabla1Fields &f)
{
    QString tag = QStringLiteral("<TABLE") + plainAttribute(QStringLiteral("ALIGN"), f.alignment.toLower())
        + plainAttribute(QStringLiteral("WIDTH"), f.width)
        + plainAttribute(QStringLiteral("UNITS"), f.units.toLower()) + clearTypeText(f.clear)
        + wordIf(f.noFlow, QStringLiteral("NOFLOW")) + wordIf(f.noWrap, QStringLiteral("NOWRAP"))
        + wordIf(f.border, QStringLiteral("BORDER")) + quotedAttribute(QStringLiteral("DP"), f.decimalPoint)
        + quotedAttribute(QStringLiteral("COLSPEC"), f.columnSpec) + QStringLiteral(">\n");
    const QString caption = composeCaption(trimSpaces(f.caption.text), f.caption.align, true);
    return caption.isEmpty() ? tag : tag + caption + QLatin1Char('\n');
}

// A pick-only list with its entries and nothing chosen.
static void fillList(QComboBox *list, const QStringList &entries)
{
    list->addItems(entries);
    list->setCurrentIndex(-1);
}

Ttabla1::Ttabla1(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("tabla1"), QStringLiteral("Table"))
{
    Calignment = comboRow(QStringLiteral("Calignment"), QStringLiteral("Alignment:"));
    fillList(Calignment, tablaAlignmentEntries());
    CNW = checkRow(QStringLiteral("CNW"), QStringLiteral(" No &Wrap"));
    CNF = checkRow(QStringLiteral("CNF"), QStringLiteral(" No &Flow"));
    ETW = editRow(QStringLiteral("ETW"), QStringLiteral("Width:"));
    CWi = comboRow(QStringLiteral("CWi"), QStringLiteral("in:"));
    CWi->setAccessibleName(QStringLiteral("Width in"));
    fillList(CWi, tablaUnitEntries());
    CB = checkRow(QStringLiteral("CB"), QStringLiteral(" &Border"));
    Gclear = new TClearType(this);
    rows()->addWidget(Gclear, rows()->rowCount(), 0, 1, 2);
    ECS = editRow(QStringLiteral("ECS"), QStringLiteral("Column widths and alignments:"));
    EDP = editRow(QStringLiteral("EDP"), QStringLiteral("Decimal point:"));
    GroupBox1 = new CaptionGroup(CaptionGroup::Choice::List, this);
    body()->addWidget(GroupBox1);
}

Tabla1Fields Ttabla1::fields() const
{
    Tabla1Fields f;
    f.alignment = chosenEntry(Calignment);
    f.width = ETW->text();
    f.units = chosenEntry(CWi);
    f.clear = Gclear->fields();
    f.noFlow = CNF->isChecked();
    f.noWrap = CNW->isChecked();
    f.border = CB->isChecked();
    f.decimalPoint = EDP->text();
    f.columnSpec = ECS->text();
    f.caption = GroupBox1->fields();
    return f;
}

bool Ttabla1::acceptable()
{
    return Gclear->acceptable();
}

void Ttabla1::compose()
{
    TagText = composeTabla1(fields());
}

// ---- The builder -------------------------------------------------------------------------

void tagTable(MarkupHost &host, int kind)
{
    if (kind == 1) {
        Ttabla1 dialog(host.dialogOwner());
        const FormGlobal named(tabla1, dialog);
        dialog.setWindowTitle(dialog.windowTitle() + html3CaptionMark);
        if (!runModal(dialog))
            return;
        tagDoble(host, dialog.TagText, QStringLiteral("\n</TABLE>"));
        return;
    }
    const QString name = cellTagName(kind);
    if (name.isEmpty())
        return;
    TTabla2 dialog(host.dialogOwner(), kind);
    const FormGlobal named(Tabla2, dialog);
    if (!runModal(dialog))
        return;
    tagSimples(host, dialog.TagText);
}
