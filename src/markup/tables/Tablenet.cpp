#include "markup/tables/Tablenet.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/tables/CaptionGroup.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TTablaNet *TablaNet = nullptr;

QStringList tablaNetLines(const TablaNetFields &f, CaptionText caption)
{
    const QString table = QStringLiteral("<TABLE") + widthAttribute(f.width, f.percentage)
        + plainAttribute(QStringLiteral("BORDER"), f.border)
        + plainAttribute(QStringLiteral("CELLSPACING"), f.cellSpacing)
        + plainAttribute(QStringLiteral("CELLPADDING"), f.cellPadding) + QLatin1Char('>');
    const QString line = composeCaption(caption == CaptionText::AsTyped ? f.caption.text : trimSpaces(f.caption.text),
                                        f.caption.align);
    return line.isEmpty() ? QStringList{table} : QStringList{table, line};
}

QString composeTablaNet(const TablaNetFields &f, CaptionText caption)
{
    QString text;
    for (const QString &line : tablaNetLines(f, caption))
        text += line + QLatin1Char('\n');
    return text;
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
    GroupBox1 = new CaptionGroup(CaptionGroup::Choice::Buttons, this);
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
    f.caption = GroupBox1->fields();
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
