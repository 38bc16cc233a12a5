/*
 * Collects a delay and an optional page address, and writes them as a META refresh tag. TMeta only
 * gathers and checks the input: it has no compose() of its own, so the caller passes fields() to
 * composeMeta once the dialog is confirmed.
 */
#include "markup/head/Headmeta.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"

#include <QLineEdit>

QString composeMeta(const MetaFields &f)
{
    // Seconds "5" and address "next.htm" give CONTENT="5; URL=next.htm"; an address of blanks
    // leaves CONTENT="5".
    const QString url = trimSpaces(f.url);
    return QStringLiteral("<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"") + attributeText(trimSpaces(f.content))
        + (url.isEmpty() ? QString() : QStringLiteral("; URL=") + attributeText(url)) + QStringLiteral("\">");
}

QString missingMetaField(const MetaFields &f)
{
    // Only emptiness is tested; the text is not checked to be a number.
    return trimSpaces(f.content).isEmpty() ? QStringLiteral("EContent") : QString();
}

TMeta::TMeta(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("Meta"), QStringLiteral("META") + html3Mark)
{
    setDialogFont(QStringLiteral("MS Sans Serif"), 11, true);
    EHTTP = editRow(QStringLiteral("EHTTP"), QStringLiteral("HTTP Equiv.:"),
                    QStringLiteral("HTTP response header name (name of HTML file)"));
    EContent = editRow(QStringLiteral("EContent"), QStringLiteral("Content:"),
                       QStringLiteral("Associated information (time elapsed for open new htm tile: 0-65 s)"));
    setClientSize(204, 157);
}

MetaFields TMeta::fields() const
{
    // The EHTTP row supplies the url member, whatever its label says, and must come first to match
    // MetaFields.
    return {EHTTP->text(), EContent->text()};
}

void TMeta::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    EHTTP->setFocus(Qt::OtherFocusReason);
}

bool TMeta::acceptable()
{
    if (missingMetaField(fields()).isEmpty())
        return true;
    refuse(EContent, mustEnterValue);
    return false;
}
