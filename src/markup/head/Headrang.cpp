/*
 * Turns two IDs and an optional class into a RANGE tag. The dialog reads its rows through
 * fields(), and both the check in acceptable() and the text made by compose() work on that same
 * set of values.
 */
#include "markup/head/Headrang.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"

#include <QLineEdit>

QString composeRange(const RangeFields &f)
{
    // FROM and TO are written even when empty, so it is missingRangeField that keeps them filled;
    // CLASS is left out when it has no value.
    return QStringLiteral("<RANGE FROM=\"") + attributeText(trimSpaces(f.fromId)) + QStringLiteral("\" TO=\"")
        + attributeText(trimSpaces(f.toId)) + QLatin1Char('"')
        + quotedAttribute(QStringLiteral("CLASS"), f.className) + QLatin1Char('>');
}

QString missingRangeField(const RangeFields &f)
{
    // The order decides which field is reported when both are blank: the start comes first.
    if (trimSpaces(f.fromId).isEmpty())
        return QStringLiteral("EFROMID");
    if (trimSpaces(f.toId).isEmpty())
        return QStringLiteral("ETOID");
    return {};
}

TRange::TRange(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("Range"), QStringLiteral("RANGE"))
{
    setDialogFont(QStringLiteral("MS Sans Serif"), 11, true);
    EClass = editRow(QStringLiteral("EClass"), QStringLiteral("Class:"), QStringLiteral("For subclassing"));
    EFROMID = editRow(QStringLiteral("EFROMID"), QStringLiteral("From ID:"), QStringLiteral("Start of marked range"));
    ETOID = editRow(QStringLiteral("ETOID"), QStringLiteral("To ID:"), QStringLiteral("End of marked range"));
    setClientSize(284, 150);
}

RangeFields TRange::fields() const
{
    return {EClass->text(), EFROMID->text(), ETOID->text()};
}

bool TRange::acceptable()
{
    const QString missing = missingRangeField(fields());
    if (missing.isEmpty())
        return true;
    // The names must match those returned by missingRangeField, since any other non-empty name
    // would point to ETOID.
    refuse(missing == QLatin1String("EFROMID") ? EFROMID : ETOID, mustEnterValue);
    return false;
}

void TRange::compose()
{
    TagText = composeRange(fields());
}
