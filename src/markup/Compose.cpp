/*
 * Turns values typed in a dialog into pieces of tag text. Each piece that is written brings its
 * own leading blank, so a composer can string pieces together and an empty one leaves no gap.
 * widthAttribute() goes through plainAttribute(), which falls back on quotedAttribute().
 */
#include "markup/Compose.h"

#include "platform/Utiles.h"

QString quotedAttribute(const QString &name, const QString &value)
{
    const QString v = trimSpaces(value);
    if (v.isEmpty())
        return {};
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + attributeText(v) + QLatin1Char('"');
}

QString plainAttribute(const QString &name, const QString &value)
{
    const QString v = trimSpaces(value);
    if (v.isEmpty())
        return {};
    // The first character that cannot stand bare sends the whole value to quotedAttribute(): 50
    // stays NAME=50, while a b becomes NAME="a b".
    for (const QChar c : v) {
        if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<')
            || c == QLatin1Char('>') || c == QLatin1Char('=') || c == QLatin1Char('`'))
            return quotedAttribute(name, v);
    }
    return QLatin1Char(' ') + name + QLatin1Char('=') + v;
}

QString widthAttribute(const QString &width, bool percentage)
{
    const QString v = trimSpaces(width);
    if (v.isEmpty())
        return {};
    return plainAttribute(QStringLiteral("WIDTH"), percentage ? v + QLatin1Char('%') : v);
}

QString wordIf(bool checked, const QString &word)
{
    return checked ? QLatin1Char(' ') + word : QString();
}

QString captionMarkFor(const QString &code)
{
    if (code == QLatin1String("3"))
        return html3CaptionMark;
    if (code == QLatin1String("N"))
        return netscapeCaptionMark;
    if (code == QLatin1String("M"))
        return multimediaCaptionMark;
    return {};
}
