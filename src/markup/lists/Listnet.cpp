#include "markup/lists/Listnet.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

TListaNet *ListaNet = nullptr;

QStringList listTypeEntries(const QString &kind)
{
    if (kind == QLatin1String("UL"))
        return {QStringLiteral("Circle"), QStringLiteral("Disc"), QStringLiteral("Square")};
    return {QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("I"), QStringLiteral("i"), QStringLiteral("1")};
}

QString composeListaNet(const ListaNetFields &f)
{
    return QLatin1Char('<') + f.kind + plainAttribute(QStringLiteral("TYPE"), f.type)
        + plainAttribute(QStringLiteral("START"), f.start) + wordIf(f.compact, QStringLiteral("COMPACT"))
        + QLatin1Char('>');
}

TListaNet::TListaNet(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("ListaNet"), QStringLiteral("List Nets"))
{
    CCom = checkRow(QStringLiteral("CCom"), QStringLiteral(" Compact"));
    Enum = editRow(QStringLiteral("Enum"), QStringLiteral("Start Number:"));
    Copt = comboRow(QStringLiteral("Copt"), QStringLiteral("Bullet Type:"));
    Label1 = rowLabel(Copt);
    Label1->setObjectName(QStringLiteral("Label1"));
    rowLabel(Enum)->setObjectName(QStringLiteral("Label2"));
    setClientSize(268, 117);
}

void TListaNet::applyVariant(const QString &code)
{
    m_kind = code == QLatin1String("UL") ? code : QStringLiteral("OL");
    const bool ul = m_kind == QLatin1String("UL");
    setWindowTitle(ul ? QStringLiteral("Unordered List [N]") : QStringLiteral("Ordered List [N]"));
    Copt->addItems(listTypeEntries(m_kind));
    Copt->setCurrentIndex(-1);   // nothing chosen until the user picks an entry
    Label1->setText(ul ? QStringLiteral("Bullet Type") : QStringLiteral("Number Type"));
    Copt->setAccessibleName(Label1->text());
    setRowVisible(Enum, !ul);
}

ListaNetFields TListaNet::fields() const
{
    ListaNetFields f;
    f.kind = m_kind.isEmpty() ? TagText : m_kind;
    f.type = chosenEntry(Copt);
    f.start = Enum->isHidden() ? QString() : Enum->text();
    f.compact = CCom->isChecked();
    return f;
}

void TListaNet::compose()
{
    TagText = composeListaNet(fields());
}

void listNet(MarkupHost &host, const QString &kind)
{
    TListaNet dialog(host.dialogOwner());
    const FormGlobal named(ListaNet, dialog);
    dialog.TagText = kind;
    if (!runModal(dialog))
        return;
    tagDoble(host, dialog.TagText + QLatin1Char('\n'),
             kind == QLatin1String("UL") ? QStringLiteral("\n</UL>") : QStringLiteral("\n</OL>"));
}
