/*
 * Inserts a horizontal rule tag built from a dialog's width, alignment, thickness and shading. The
 * builder runs the dialog, whose OK composes the tag body into TagText, and then hands that body
 * to tagSimples.
 */
#include "markup/blocks/Hrule.h"

#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// The text carries no angle brackets, because tagSimples adds them; putting them here would double
// them.
QString composeHorRule(const HorRuleFields &f)
{
    return QStringLiteral("HR") + plainAttribute(QStringLiteral("ALIGN"), f.align.toLower())
        + widthAttribute(f.width, f.percentage) + plainAttribute(QStringLiteral("SIZE"), f.thickness)
        + wordIf(f.noShade, QStringLiteral("NOSHADE"));
}

ThorRule::ThorRule(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("horRule"), QStringLiteral("Horizontal Rule"))
{
    EW = editRow(QStringLiteral("EW"), QStringLiteral("Width:"));
    Cpor = checkRow(QStringLiteral("Cpor"), QStringLiteral(" in percentage"));
    cal = comboRow(QStringLiteral("cal"), QStringLiteral("Align:"));
    cal->addItems({QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")});
    // Qt selects the first entry when an empty list is filled. Clearing that leaves the alignment
    // empty until the user picks one, instead of silently meaning "Center".
    cal->setCurrentIndex(-1);
    ET = editRow(QStringLiteral("ET"), QStringLiteral("Thickness:"));
    CS = checkRow(QStringLiteral("CS"), QStringLiteral(" No Shade"));
    // The two boxes are not Tab stops.
    Cpor->setFocusPolicy(Qt::ClickFocus);
    CS->setFocusPolicy(Qt::ClickFocus);
}

HorRuleFields ThorRule::fields() const
{
    return {chosenEntry(cal), EW->text(), Cpor->isChecked(), ET->text(), CS->isChecked()};
}

// The base version is not called and the code is ignored: this dialog has a single variant, so its
// mark is added unconditionally.
void ThorRule::applyVariant(const QString &code)
{
    Q_UNUSED(code);
    addCaptionMark(netscapeMark);
    EW->setFocus(Qt::OtherFocusReason);
}

void ThorRule::compose()
{
    TagText = composeHorRule(fields());
}

// ---- The builder -------------------------------------------------------------------------

void horizRule(MarkupHost &host)
{
    ThorRule dialog(host.dialogOwner());
    if (!runModal(dialog))
        return;
    // With lines selected, the rule goes in front of each: "a\nb" becomes "<HR>a\n<HR>b" when no
    // attributes are set.
    tagSimples(host, dialog.TagText);
}
