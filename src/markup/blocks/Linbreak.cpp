/*
 * Offers a BR tag whose cleared margin is picked in a small dialog. lineBreak runs the dialog;
 * once it is confirmed, TagText holds the text put together by compose(), and tagSimples passes it
 * to the page. A cancelled dialog leaves the page alone.
 */
#include "markup/blocks/Linbreak.h"

#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

QString composeLbreak(bool left, bool right)
{
    return QStringLiteral("BR") + (left ? QStringLiteral(" CLEAR=left") : QString())
        + (right ? QStringLiteral(" CLEAR=right") : QString());
}

Tlbreak::Tlbreak(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("lbreak"), QStringLiteral("Line Break"))
{
    Gclear = radioGroup(this, QStringLiteral("Gclear"), QStringLiteral("Clear Type"),
                        {{&RLeft, "RLeft", QStringLiteral("&Left")}, {&RRight, "RRight", QStringLiteral("&Right")}},
                        false);
    body()->addWidget(Gclear);
}

void Tlbreak::applyVariant(const QString &code)
{
    Q_UNUSED(code);
    addCaptionMark(netscapeMark);
}

void Tlbreak::compose()
{
    // With neither button checked the result is plain "BR"; with Left checked it is "BR
    // CLEAR=left".
    TagText = composeLbreak(RLeft->isChecked(), RRight->isChecked());
}

// ---- The builder -------------------------------------------------------------------------

void lineBreak(MarkupHost &host)
{
    Tlbreak dialog(host.dialogOwner());
    if (!runModal(dialog))
        return;
    tagSimples(host, dialog.TagText);
}
