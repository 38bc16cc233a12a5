#include "markup/lists/Ellisn.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/Compose.h"
#include "markup/lists/Listnet.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QVBoxLayout>

TEleLiNet *EleLiNet = nullptr;

QString composeEleLiNet(const EleLiNetFields &f)
{
    return QStringLiteral("LI") + plainAttribute(QStringLiteral("TYPE"), f.numberType)
        + plainAttribute(QStringLiteral("TYPE"), f.bulletType)
        + plainAttribute(QStringLiteral("VALUE"), f.value);
}

TEleLiNet::TEleLiNet(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("EleLiNet"), QStringLiteral("List Element [N]"))
{
    // The two groups stand in the same place; one of them shows.
    m_place = new QStackedLayout;
    auto *place = m_place;
    OL = new QGroupBox(QStringLiteral(" Ordered List Element "), this);
    OL->setObjectName(QStringLiteral("OL"));
    auto *olGrid = new QGridLayout(OL);
    Cnum = comboRow(QStringLiteral("Cnum"), QStringLiteral("Number Type:"), {}, false, olGrid);
    EVal = editRow(QStringLiteral("EVal"), QStringLiteral("Value:"), {}, olGrid);
    UL = new QGroupBox(QStringLiteral(" Unordered List Element "), this);
    UL->setObjectName(QStringLiteral("UL"));
    auto *ulGrid = new QGridLayout(UL);
    Cbul = comboRow(QStringLiteral("Cbul"), QStringLiteral("Bullet Type:"), {}, false, ulGrid);
    for (QLabel *l : findChildren<QLabel *>())
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place->addWidget(OL);
    place->addWidget(UL);
    body()->addLayout(place);
    setClientSize(222, 133);
}

void TEleLiNet::applyVariant(const QString &code)
{
    Cbul->addItems(listTypeEntries(QStringLiteral("UL")));
    Cnum->addItems(listTypeEntries(QStringLiteral("OL")));
    Cbul->setCurrentIndex(-1);
    Cnum->setCurrentIndex(-1);
    m_ordered = code == QLatin1String("OL");
    m_place->setCurrentWidget(m_ordered ? OL : UL);
}

EleLiNetFields TEleLiNet::fields() const
{
    EleLiNetFields f;
    // Only the group that shows can hold a choice.
    if (m_ordered) {
        f.numberType = chosenEntry(Cnum);
        f.value = EVal->text();
    } else {
        f.bulletType = chosenEntry(Cbul);
    }
    return f;
}

void TEleLiNet::compose()
{
    TagText = composeEleLiNet(fields());
}

void EllistNet(MarkupHost &host, const QString &kind)
{
    TEleLiNet dialog(host.dialogOwner());
    const FormGlobal named(EleLiNet, dialog);
    dialog.TagText = kind;
    if (!runModal(dialog))
        return;
    tagSimples(host, dialog.TagText);
}
