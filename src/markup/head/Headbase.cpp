/*
 * Asks for a base URL and turns it into a BASE tag; the dialog only hands out the typed text, and
 * composeBase does the trimming and quoting.
 */
#include "markup/head/Headbase.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"

#include <QLineEdit>
#include <QToolButton>

QString composeBase(const QString &url)
{
    // Trimming comes first, so a URL of blanks yields an empty string, not a tag with an empty
    // HREF.
    const QString v = trimSpaces(url);
    if (v.isEmpty())
        return {};
    return QStringLiteral("<BASE HREF=\"") + attributeText(v) + QStringLiteral("\">");
}

TBase::TBase(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("Base"), QStringLiteral("BASE") + html3Mark)
{
    setDialogFont(QStringLiteral("System"), 13);
    Ebase = fileRow(QStringLiteral("Ebase"), QStringLiteral("Base URL:"), htmlFilter,
                    QStringLiteral("Simage"), QStringLiteral("Select the document"));
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    setClientSize(462, 100);
}

QString TBase::url() const
{
    return Ebase->text();
}
