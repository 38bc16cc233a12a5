/*
 * Surrounds the selection with PRE tags that carry a width and, in the HTML 3.0 variant, a Clear
 * Type. tagPre picks the variant, runs the dialog, and hands the opening tag from composePreform
 * with "</PRE>" to tagDoble.
 */
#include "markup/blocks/Prefor.h"

#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"
#include "markup/Compose.h"

#include <QLineEdit>
#include <QVBoxLayout>

QString composePreform(const PreformFields &f)
{
    return QStringLiteral("<PRE") + plainAttribute(QStringLiteral("WIDTH"), f.width) + clearTypeText(f.clear)
        + QLatin1Char('>');
}

Tpreform::Tpreform(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("preform"), QStringLiteral("Preformatted text"))
{
    EWidth = editRow(QStringLiteral("EWidth"), QStringLiteral("Width:"),
                     QStringLiteral("Specifies the maximum number of characters for a line"));
    Gclear = new TClearType(this);
    body()->addWidget(Gclear);
}

PreformFields Tpreform::fields() const
{
    PreformFields f{EWidth->text(), {}};
    // isHidden() follows the group's own hide(), so it still answers rightly after the dialog has
    // closed, when isVisible() would be false in both variants.
    if (!Gclear->isHidden())   // the plain variant offers no Clear Type
        f.clear = Gclear->fields();
    return f;
}

void Tpreform::applyVariant(const QString &code)
{
    if (code == QLatin1String("3"))
        addCaptionMark(html3Mark);
    else
        Gclear->hide();
    EWidth->setFocus(Qt::OtherFocusReason);
}

bool Tpreform::acceptable()
{
    return Gclear->acceptable();   // the plain variant's hidden group refuses nothing
}

// ---- The builder -------------------------------------------------------------------------

void tagPre(MarkupHost &host, const ShiftState &shift)
{
    Tpreform dialog(host.dialogOwner());
    // The code must be in place before the dialog runs; applyVariant compares it with "3", and
    // anything else means plain.
    dialog.TagText = host.HTML3Enabled(shift) ? QStringLiteral("3") : QStringLiteral("2");
    if (!runModal(dialog))
        return;
    tagDoble(host, composePreform(dialog.fields()), QStringLiteral("</PRE>"));
}
