#include "markup/characters/CharsetTable.h"

#include "platform/TextFiles.h"

#include <QFile>

namespace {

// The last field of a line keeps this many characters.
constexpr int lastFieldLength = 98;

const char16_t *const builtInTable[] = {
        u"Name\tSyntax\tDescription\tChar",
        u"aacute\t&aacute;\ta, acute accent\tá",
        u"Aacute\t&Aacute;\tA, acute accent\tÁ",
        u"acirc\t&acirc;\ta, circumflex accent\tâ",
        u"Acirc\t&Acirc;\tA, circumflex accent\tÂ",
        u"aelig\t&aelig;\tae dipthong (ligature)\tæ",
        u"AElig\t&AElig;\tAE dipthong (ligature)\tÆ",
        u"agrave\t&agrave;\ta, grave accent\tà",
        u"Agrave\t&Agrave;\tA, grave accent\tÀ",
        u"aring\t&aring;\ta, ring\tå",
        u"Aring\t&Aring;\tA, ring\tÅ",
        u"atilde\t&atilde;\ta, tilde\tã",
        u"Atilde\t&Atilde;\tA, tilde\tÃ",
        u"auml\t&auml;\ta, dieresis or umlaut mark\tä",
        u"Auml\t&Auml;\tA, dieresis or umlaut mark\tÄ",
        u"ccedil\t&ccedil;\tc, cedilla\tç",
        u"Ccedil\t&Ccedil;\tC, cedilla\tÇ",
        u"copy\t&copy;\tCopyright\t©",
        u"eacute\t&eacute;\te, acute accent\té",
        u"Eacute\t&Eacute;\tE, acute accent\tÉ",
        u"ecirc\t&ecirc;\te, circumflex accent\tê",
        u"Ecirc\t&Ecirc;\tE, circumflex accent\tÊ",
        u"egrave\t&egrave;\te, grave accent\tè",
        u"Egrave\t&Egrave;\tE, grave accent\tÈ",
        u"eth\t&eth;\teth, Icelandic\tð",
        u"ETH\t&ETH;\tEth, Icelandic\tÐ",
        u"euml\t&euml;\te, dieresis or umlaut mark\të",
        u"Euml\t&Euml;\tE, dieresis or umlaut mark\tË",
        u"iacute\t&iacute;\ti, acute accent\tí",
        u"Iacute\t&Iacute;\tI, acute accent\tÍ",
        u"icirc\t&icirc;\ti, circumflex accent\tî",
        u"Icirc\t&Icirc;\tI, circumflex accent\tÎ",
        u"igrave\t&igrave;\ti, grave accent\tì",
        u"Igrave\t&Igrave;\tI, grave accent\tÌ",
        u"iuml\t&iuml;\ti, dieresis or umlaut mark\tï",
        u"Iuml\t&Iuml;\tI, dieresis or umlaut mark\tÏ",
        u"ntilde\t&ntilde;\tn, tilde\tñ",
        u"Ntilde\t&Ntilde;\tN, tilde\tÑ",
        u"oacute\t&oacute;\to, acute accent\tó",
        u"Oacute\t&Oacute;\tO, acute accent\tÓ",
        u"ocirc\t&ocirc;\to, circumflex accent\tô",
        u"Ocirc\t&Ocirc;\tO, circumflex accent\tÔ",
        u"ograve\t&ograve;\to, grave accent\tò",
        u"Ograve\t&Ograve;\tO, grave accent\tÒ",
        u"oslash\t&oslash;\to, slash\tø",
        u"Oslash\t&Oslash;\tO, slash\tØ",
        u"otilde\t&otilde;\to, tilde\tõ",
        u"Otilde\t&Otilde;\tO, tilde\tÕ",
        u"ouml\t&ouml;\to, dieresis or umlaut mark\tö",
        u"Ouml\t&Ouml;\tO, dieresis or umlaut mark\tÖ",
        u"reg\t&reg;\tRegistered TradeMark\t®",
        u"Szlig\t&szlig;\tsharp s, German (sz ligature)\tß",
        u"thorn\t&thorn;\tthorn, Icelandic\tþ",
        u"THORN\t&THORN;\tTHORN, Icelandic\tÞ",
        u"trade\t&trade;\tTradeMark\t™",
        u"uacute\t&uacute;\tu, acute accent\tú",
        u"Uacute\t&Uacute;\tU, acute accent\tÚ",
        u"ucirc\t&ucirc;\tu, circumflex accent\tû",
        u"Ucirc\t&Ucirc;\tU, circumflex accent\tÛ",
        u"ugrave\t&ugrave;\tu, grave accent\tù",
        u"Ugrave\t&Ugrave;\tU, grave accent\tÙ",
        u"uuml\t&uuml;\tu, dieresis or umlaut mark\tü",
        u"Uuml\t&Uuml;\tU, dieresis or umlaut mark\tÜ",
        u"yacute\t&yacute;\ty, acute accent\tý",
        u"Yacute\t&Yacute;\tY, acute accent\tÝ",
        u"yuml\t&yuml;\ty, dieresis or umlaut mark\tÿ",
};

} // namespace

QStringList builtInCharsetLines()
{
    QStringList lines;
    for (const char16_t *line : builtInTable)
        lines << QString::fromUtf16(line);
    return lines;
}

QString charsetField(const QStringList &lines, int i, int j)
{
    QString rest = i >= 0 && i < lines.size() ? lines.at(i) : QString();
    QString field;
    for (int k = 0; k <= j; ++k) {
        const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            field = rest.left(lastFieldLength);
        } else {
            field = rest.left(tab);
            rest = rest.mid(tab + 1);
        }
    }
    return field;
}

namespace {

// What of "tabla.txt" the table shows: its first lines, each up to and with the TAB that ends
// its fourth field (the text after it is never shown). The file is read in blocks and only as
// far as those lines go, so that a file of any size costs only them; the rest of a line after
// its fourth field is passed over, not kept. A file that starts with a UTF-16 byte-order mark
// is scanned in 16-bit units.
QByteArray usedPartOf(QFile &file)
{
    constexpr qint64 block = 64 * 1024;
    const QByteArray mark = file.peek(2);
    const bool utf16 = mark == QByteArray("\xFF\xFE", 2) || mark == QByteArray("\xFE\xFF", 2);
    const bool bigEndian = utf16 && uchar(mark.at(0)) == 0xFE;
    const qsizetype unit = utf16 ? 2 : 1;

    QByteArray out, buffer;
    qsizetype at = 0;
    int lines = 0, tabs = 0;
    bool pastFourthField = false, afterCr = false;
    while (lines < charsetTableLines) {
        if (buffer.size() - at < unit) {
            const QByteArray more = file.read(block);
            if (more.isEmpty()) {
                if (!pastFourthField)
                    out += buffer.mid(at);   // a last odd byte stays for the decoder to judge
                break;
            }
            buffer = buffer.mid(at) + more;
            at = 0;
            continue;
        }
        const auto *p = reinterpret_cast<const uchar *>(buffer.constData()) + at;
        const char16_t c = !utf16 ? p[0] : bigEndian ? char16_t(p[0] << 8 | p[1]) : char16_t(p[1] << 8 | p[0]);
        const QByteArrayView bytes(buffer.constData() + at, unit);
        at += unit;
        if (afterCr) {
            afterCr = false;
            if (c == u'\n') {   // the LF of a CR LF
                out += bytes;
                continue;
            }
        }
        if (c == u'\r' || c == u'\n') {
            out += bytes;
            ++lines;
            tabs = 0;
            pastFourthField = false;
            afterCr = c == u'\r';
            continue;
        }
        if (pastFourthField)
            continue;
        out += bytes;
        if (c == u'\t' && ++tabs == 4)
            pastFourthField = true;
    }
    return out;
}

} // namespace

bool readCharsetFile(const QString &path, QStringList &lines)
{
    // Only a regular file is read: a pipe or a device would block the window or never end.
    if (!isRegularFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lines = splitTextLines(usedPartOf(file));
    if (lines.size() > charsetTableLines)
        lines.resize(charsetTableLines);
    return true;
}

QStringList charsetLines(const QString &programDir)
{
    QStringList lines;
    if (readCharsetFile(programDir + QStringLiteral("tabla.txt"), lines))
        return lines;
    return builtInCharsetLines();
}
