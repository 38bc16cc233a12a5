// Reading and writing the page's BODY and BGSOUND lines.
#include "markup/body/Bodylines.h"

#include "markup/ColorGroup.h"
#include "markup/Compose.h"
#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"
#include "platform/Utiles.h"

// Hands the settings from step to step: actualizaCamposBody fills it from the page, a dialog may
// replace it, and actualizaBody writes it back. With no page open the reading step leaves the
// earlier values in it.
TBodySettings bodySettings;

// ---- Reading -----------------------------------------------------------------------------

QString hallarModif(const QStringList &lines, const QString &start, const QString &end,
                    const QString &attribute, const QString &attributeEnd)
{
    if (start.isEmpty() || end.isEmpty())
        return {};
    // The lowest line holding the start text that the end text follows (in that line, or in a
    // later one: below the last line holding the end text, no start line qualifies).
    qsizetype lastEnd = -1;
    // lastEnd is found first so that a start text without any end text after it can be passed over
    // without scanning down the page again. It stays -1 when the end text is nowhere.
    for (qsizetype j = lines.size() - 1; j >= 0 && lastEnd < 0; --j)
        if (lines.at(j).contains(end, Qt::CaseInsensitive))
            lastEnd = j;
    QString tag;
    for (qsizetype i = lines.size() - 1; i >= 0 && tag.isEmpty(); --i) {
        const qsizetype at = lines.at(i).indexOf(start, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // The search begins behind the start text, so an end text earlier in the line is not taken
        // for the tag's end, and the tag is at least as long as both texts together.
        const qsizetype close = lines.at(i).indexOf(end, at + start.size(), Qt::CaseInsensitive);
        if (close >= 0) {
            tag = lines.at(i).mid(at, close + end.size() - at);
            break;
        }
        // Equality also fails: the end text on this line then lies before the start text.
        if (lastEnd <= i)
            continue;
        // The tag spans lines: a line break reads as a blank.
        tag = lines.at(i).mid(at);
        // Example: the lines "<BODY TEXT=#000000" and "LINK=#0000FF>" join to "<BODY TEXT=#000000
        // LINK=#0000FF>". The end is certain to be found, since lastEnd lies below line i.
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const qsizetype c = lines.at(j).indexOf(end, 0, Qt::CaseInsensitive);
            if (c >= 0) {
                tag += QLatin1Char(' ') + lines.at(j).left(c + end.size());
                break;
            }
            tag += QLatin1Char(' ') + lines.at(j);
        }
    }
    if (tag.isEmpty())
        return {};
    if (attribute.isEmpty() && attributeEnd.isEmpty())
        return tag.mid(start.size(), tag.size() - start.size() - end.size());
    // The first attribute text not preceded by a letter ("LINK=" is not in "ALINK=").
    qsizetype at = -1;
    for (qsizetype from = 0;;) {
        at = tag.indexOf(attribute, from, Qt::CaseInsensitive);
        // Stops when nothing is found (-1), at the very start of the tag (0), where no letter can
        // precede, or at a match without a letter before it. Otherwise the search moves on by one
        // character.
        if (at <= 0 || !tag.at(at - 1).isLetter())
            break;
        from = at + 1;
    }
    if (at < 0)
        return {};
    const qsizetype valueStart = at + attribute.size();
    qsizetype valueEnd = tag.indexOf(attributeEnd, valueStart, Qt::CaseInsensitive);
    // An unquoted value may be the last thing in the tag. In the joined example above, "LINK=#"
    // with a blank as end finds no blank after the value, so ">" ends it and "0000FF" comes back.
    if (attributeEnd == QLatin1String(" ")) {
        const qsizetype close = tag.indexOf(QLatin1Char('>'), valueStart);
        if (close >= 0 && (valueEnd < 0 || close < valueEnd))
            valueEnd = close;
    }
    if (valueEnd < 0)
        return {};
    return tag.mid(valueStart, valueEnd - valueStart);
}

// A colour of the BODY tag in its quoted or its plain form; the default when it is not there
// or is not a colour text.
static QString readColor(const QStringList &lines, const QString &attribute, const QString &fallback)
{
    QString v = hallarModif(lines, QStringLiteral("<BODY"), QStringLiteral(">"),
                            attribute + QStringLiteral("=\"#"), QStringLiteral("\""));
    if (v.isEmpty())
        v = hallarModif(lines, QStringLiteral("<BODY"), QStringLiteral(">"),
                        attribute + QStringLiteral("=#"), QStringLiteral(" "));
    // Longer values are cut to six characters before the test, so "ff000080" becomes "FF0000".
    v = v.left(6).toUpper();
    return colorOfText(v) ? v : fallback;
}

static QString readQuoted(const QStringList &lines, const QString &attribute)
{
    return hallarModif(lines, QStringLiteral("<BODY"), QStringLiteral(">"),
                       attribute + QStringLiteral("=\""), QStringLiteral("\""));
}

TBodySettings readBodySettings(const QStringList &lines)
{
    TBodySettings s;
    // Starting at the attribute itself makes the returned text begin with its value, which the
    // prefix test relies on.
    s.fixedBackground = hallarModif(lines, QStringLiteral("BGPROPERTIES="), QStringLiteral(">"), {}, {})
                            .startsWith(QLatin1String("FIXED"), Qt::CaseInsensitive);
    s.sound = hallarModif(lines, QStringLiteral("<BGSOUND SRC=\""), QStringLiteral("\">"), {}, {});
    s.background = readQuoted(lines, QStringLiteral("BACKGROUND"));
    s.bgColor = readColor(lines, QStringLiteral("BGCOLOR"), QStringLiteral("FFFFFF"));
    s.textColor = readColor(lines, QStringLiteral("TEXT"), QStringLiteral("000000"));
    s.linkColor = readColor(lines, QStringLiteral("LINK"), QStringLiteral("000066"));
    s.aLinkColor = readColor(lines, QStringLiteral("ALINK"), QStringLiteral("FF0000"));
    s.vLinkColor = readColor(lines, QStringLiteral("VLINK"), QStringLiteral("808080"));
    s.topMargin = readQuoted(lines, QStringLiteral("TOPMARGIN")).left(6);
    s.leftMargin = readQuoted(lines, QStringLiteral("LEFTMARGIN")).left(6);
    return s;
}

// ---- Writing -----------------------------------------------------------------------------

QString composeBodyLine(const TBodySettings &s, const QString &styleMode)
{
    const bool standard = styleMode == QLatin1String("standard");
    QString b = QStringLiteral("<BODY");
    b += quotedAttribute(QStringLiteral("BACKGROUND"), s.background);
    // A fixed background means something only with a picture, so the flag is dropped when there is
    // none.
    if (!s.background.isEmpty() && s.fixedBackground)
        b += QStringLiteral(" BGPROPERTIES=FIXED");
    b += quotedAttribute(QStringLiteral("LEFTMARGIN"), s.leftMargin);
    b += quotedAttribute(QStringLiteral("TOPMARGIN"), s.topMargin);
    auto color = [&](const char *name, const QString &value) {
        // An empty colour leaves out its attribute. The plain form written here is the one
        // readColor finds with its second try.
        if (!value.isEmpty())
            b += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=#") + value;
    };
    color("BGCOLOR", s.bgColor);
    color("TEXT", s.textColor);
    color("LINK", s.linkColor);
    if (standard) {
        color("ALINK", s.aLinkColor);
        color("VLINK", s.vLinkColor);
    }
    return b + QLatin1Char('>');
}

QString composeBgSoundLine(const QString &sound)
{
    return QStringLiteral("<BGSOUND SRC=\"") + attributeText(sound) + QStringLiteral("\">");
}

// The line below which a new line of the tag goes: the one where the lowest tag with the
// start text ends (its start line when it has no end); -1 when there is none.
static int lineAfterLowestTag(const QStringList &lines, const QString &start)
{
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const qsizetype at = lines.at(i).indexOf(start, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // Only a ">" behind the start text counts in this line; one before it closes some other
        // tag.
        if (lines.at(i).indexOf(QLatin1Char('>'), at) >= 0)
            return i;
        for (int j = i + 1; j < lines.size(); ++j)
            if (lines.at(j).contains(QLatin1Char('>')))
                return j;
        // An unclosed tag still counts as an old one here, whereas hallarModif passes over it.
        return i;
    }
    return -1;
}

// Puts `line` as a new line below line `below`; the selection stays where it was in the text.
static void insertBelow(EditTarget &t, int below, const QString &line)
{
    const QString text = t.text();
    int offset = 0;
    // Walks to the character after the line break that ends line `below`: in "a\nb" with below 0
    // the offset is 2; with below 1 no break is left and it is the text's end, 3.
    for (int n = 0; n <= below; ++n) {
        const qsizetype brk = text.indexOf(QLatin1Char('\n'), offset);
        offset = brk < 0 ? int(text.size()) : int(brk) + 1;
    }
    QString inserted = line + QLatin1Char('\n');
    // The last line has no break of its own, so one is put in front; otherwise the new text would
    // continue that line.
    if (offset == text.size() && !text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        inserted = QLatin1Char('\n') + line + QLatin1Char('\n');
    int s = t.selStart();
    int l = t.selLength();
    t.replaceRange(offset, 0, inserted);
    // Inserted at or before the start of the selection, the text pushes it down; inserted inside,
    // it lengthens the selection; after it, nothing changes.
    if (offset <= s)
        s += int(inserted.size());
    else if (offset < s + l)
        l += int(inserted.size());
    t.setSelection(s, l);
}

bool writeBodyLines(EditTarget &t, const TBodySettings &s, const QString &styleMode)
{
    bool oldTag = false;
    auto put = [&](const QString &start, const QString &line) {
        // The lines are fetched afresh on each call, because the BODY line just written may have
        // shifted the place for BGSOUND.
        const int below = lineAfterLowestTag(t.lines(), start);
        if (below >= 0) {
            insertBelow(t, below, line);
            oldTag = true;
        } else {
            t.replaceSelection(line + QLatin1Char('\n'));
        }
    };
    put(QStringLiteral("<BODY"), composeBodyLine(s, styleMode));
    if (!s.sound.isEmpty())
        put(QStringLiteral("<BGSOUND"), composeBgSoundLine(s.sound));
    return oldTag;
}

// ---- On the host's page ------------------------------------------------------------------

QString hallarModif(MarkupHost &host, const QString &start, const QString &end, const QString &attribute,
                    const QString &attributeEnd)
{
    const EditTarget *page = host.target();
    if (!page)
        return {};
    return hallarModif(page->lines(), start, end, attribute, attributeEnd);
}

void actualizaCamposBody(MarkupHost &host)
{
    if (const EditTarget *page = host.target())
        bodySettings = readBodySettings(page->lines());
}

void actualizaBody(MarkupHost &host)
{
    bool oldTag = false;
    host.edit([&](EditTarget &t) { oldTag = writeBodyLines(t, bodySettings, host.editingMode()); });
    // The reminder comes after the edit, so no box opens while the page is being changed.
    if (oldTag)
        Modal::message(QString::fromLatin1(eraseOldTagReminder), Modal::Kind::Information,
                       Modal::Buttons::Ok, host.dialogOwner());
}
