#include "markup/layout/Overlay.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TOverla *Overla = nullptr;

QString composeOverla(const OverlaFields &f)
{
    return QStringLiteral("OVERLAY") + quotedAttribute(QStringLiteral("SRC"), f.graphic)
        + plainAttribute(QStringLiteral("X"), f.x) + plainAttribute(QStringLiteral("Y"), f.y)
        + plainAttribute(QStringLiteral("WIDTH"), f.width) + plainAttribute(QStringLiteral("HEIGHT"), f.height)
        + unitsAttribute(f.unit) + quotedAttribute(QStringLiteral("IMAGEMAP"), f.imageMap);
}

TOverla::TOverla(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("Overla"), QStringLiteral("Figure Overlay"))
{
    GroupBox1 = new QGroupBox(QStringLiteral("URLs:"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    body()->addWidget(GroupBox1);
    auto *urls = new QGridLayout(GroupBox1);
    Egr = fileRow(QStringLiteral("Egr"), QStringLiteral("Graphic:"), imageFilter, QStringLiteral("Simage"),
                  QStringLiteral("Select image file"), {}, urls);
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    Eim = fileRow(QStringLiteral("Eim"), QStringLiteral("Image Map:"), imageFilter,
                  QStringLiteral("SpeedButton1"), QStringLiteral("Select image map file"), {}, urls);
    SpeedButton1 = findChild<QToolButton *>(QStringLiteral("SpeedButton1"));

    GroupBox2 = new QGroupBox(QStringLiteral("Offset:"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    body()->addWidget(GroupBox2);
    auto *offset = new QGridLayout(GroupBox2);
    EX = editRow(QStringLiteral("EX"), QStringLiteral("X:"), {}, offset);
    EX->setAccessibleName(QStringLiteral("Offset X"));
    EY = editRow(QStringLiteral("EY"), QStringLiteral("Y:"), {}, offset);
    EY->setAccessibleName(QStringLiteral("Offset Y"));

    Ew = editRow(QStringLiteral("Ew"), QStringLiteral("Width:"));
    EH = editRow(QStringLiteral("EH"), QStringLiteral("Height:"));
    auto *unitLabel = new QLabel(QStringLiteral("Unit:"), this);
    QWidget *units = unitChoice(this, Re, Rp);
    Re->setToolTip(QString());   // this dialog shows no hints
    unitLabel->setBuddy(Re);
    const int r = rows()->rowCount();
    rows()->addWidget(unitLabel, r, 0);
    rows()->addWidget(units, r, 1);
}

OverlaFields TOverla::fields() const
{
    return {Egr->text(), Eim->text(), EX->text(), EY->text(), Ew->text(), EH->text(), unitOf(Re, Rp)};
}

void TOverla::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    Egr->setFocus(Qt::OtherFocusReason);
}

bool TOverla::acceptable()
{
    return requireText(Egr, mustEnterName);
}

void TOverla::compose()
{
    TagText = composeOverla(fields());
}

// ---- The builder -------------------------------------------------------------------------

void tagOverlay(MarkupHost &host)
{
    TOverla dialog(host.dialogOwner());
    const FormGlobal named(Overla, dialog);
    dialog.TagText = QStringLiteral("3");
    if (!runModal(dialog))
        return;
    tagB(host, dialog.TagText);
}
