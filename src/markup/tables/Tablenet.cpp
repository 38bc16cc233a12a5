#include "markup/tables/Tablenet.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TTablaNet *TablaNet = nullptr;

QString composeTablaNet(const TablaNetFields &f)
{
    QString tag = QStringLiteral("<TABLE");
    const QString width = trimSpaces(f.width);
    if (!width.isEmpty())
        tag += plainAttribute(QStringLiteral("WIDTH"), width + (f.percentage ? QStringLiteral("%") : QString()));
    tag += plainAttribute(QStringLiteral("BORDER"), f.border)
        + plainAttribute(QStringLiteral("CELLSPACING"), f.cellSpacing)
        + plainAttribute(QStringLiteral("CELLPADDING"), f.cellPadding) + QStringLiteral(">\n");
    const QString caption = trimSpaces(f.captionText);
    if (!caption.isEmpty()) {
        tag += QStringLiteral("<CAPTION");
        if (f.captionAlign == TablaNetFields::CaptionAlign::Top)
            tag += QStringLiteral(" ALIGN=top");
        else if (f.captionAlign == TablaNetFields::CaptionAlign::Bottom)
            tag += QStringLiteral(" ALIGN=bottom");
        tag += QLatin1Char('>') + caption + QStringLiteral("</CAPTION>\n");
    }
    return tag;
}

static QRadioButton *captionRadio(QWidget *parent, const char *name, const QString &caption)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setAccessibleName(QString(caption).remove(QLatin1Char('&')).trimmed());
    return r;
}

TTablaNet::TTablaNet(QWidget *owner, const QString &styleMode)
    : ElementDialog(owner, QStringLiteral("TablaNet"), QStringLiteral("Table"))
{
    if (styleMode == QLatin1String("standard"))
        addCaptionMark(extensionMark);
    ETW = editRow(QStringLiteral("ETW"), QStringLiteral("Width:"));
    CB = checkRow(QStringLiteral("CB"), QStringLiteral(" &Percentage"));
    CB->setFocusPolicy(Qt::ClickFocus);   // Tab goes from the width straight to the border
    const QString pixels = QStringLiteral("in pixels");
    EBW = editRow(QStringLiteral("EBW"), QStringLiteral("Border Width:"), pixels);
    ECS = editRow(QStringLiteral("ECS"), QStringLiteral("Cell spacing:"), pixels);
    ECP = editRow(QStringLiteral("ECP"), QStringLiteral("Cell padding:"), pixels);

    GroupBox1 = new QGroupBox(QStringLiteral("Caption"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setAccessibleName(QStringLiteral("Caption"));
    auto *grid = new QGridLayout(GroupBox1);
    ECT = editRow(QStringLiteral("ECT"), QStringLiteral("Text:"), {}, grid);
    ECT->setAccessibleName(QStringLiteral("Caption text"));
    auto *alignLabel = new QLabel(QStringLiteral("Alignment:"), GroupBox1);
    auto *choices = new QHBoxLayout;
    RBottom = captionRadio(GroupBox1, "RBottom", QStringLiteral(" &Bottom"));
    RTop = captionRadio(GroupBox1, "RTop", QStringLiteral(" &Top"));
    choices->addWidget(RBottom);
    choices->addWidget(RTop);
    choices->addStretch(1);
    alignLabel->setBuddy(RBottom);
    grid->addWidget(alignLabel, 1, 0);
    grid->addLayout(choices, 1, 1);
    body()->addWidget(GroupBox1);
}

void TTablaNet::applyVariant(const QString &code)
{
    Q_UNUSED(code);   // one variant; the caption was marked when the dialog was made
    ETW->setFocus(Qt::OtherFocusReason);
}

TablaNetFields TTablaNet::fields() const
{
    TablaNetFields f;
    f.width = ETW->text();
    f.percentage = CB->isChecked();
    f.border = EBW->text();
    f.cellSpacing = ECS->text();
    f.cellPadding = ECP->text();
    f.captionText = ECT->text();
    if (RTop->isChecked())
        f.captionAlign = TablaNetFields::CaptionAlign::Top;
    else if (RBottom->isChecked())
        f.captionAlign = TablaNetFields::CaptionAlign::Bottom;
    return f;
}

void TTablaNet::compose()
{
    TagText = composeTablaNet(fields());
}

// ---- The builder -------------------------------------------------------------------------

void tagTableNet(MarkupHost &host)
{
    TTablaNet dialog(host.dialogOwner(), host.editingMode());
    const FormGlobal named(TablaNet, dialog);
    if (!runModal(dialog))
        return;
    tagDoble(host, dialog.TagText, QStringLiteral("\n</TABLE>"));
}
