/*
 * Turns the raw bytes of a page file into editor text plus a record of its encoding and line ends,
 * and turns both back into bytes. decodePage picks the encoding and gets the line-end style from
 * detectLineEnd; encodePage takes the same PageFormat and undoes these steps in reverse order.
 * File access is separate from conversion: readWholeFile and writeFileAtomically handle bytes
 * alone. splitTextLines reuses decodePage, while joinTextLines writes UTF-8 directly.
 */
#include "editor/Pagefile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Works because the table is indexed by the byte minus 0x80: 0x20AC stands at index 0 and gives
// 0x80. The result -1 tells encodeWindows1252 to write a reference instead.
int byteFor1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (high1252[i] == c)
            return 0x80 + i;
    return -1;
}

const QByteArray utf8Bom("\xEF\xBB\xBF", 3);

// Every CR LF and every lone CR becomes "\n".
QString toEditorLines(const QString &s)
{
    if (!s.contains(QLatin1Char('\r')))
        return s;
    QString out;
    out.reserve(s.size());
    const QChar *p = s.constData();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            // The LF of a pair is skipped, so CR LF gives one line break: "a\r\nb\rc" becomes
            // "a\nb\nc".
            if (i + 1 < n && p[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            out += p[i];
        }
    }
    return out;
}

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(high1252[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const int b = byteFor1252(c);
        if (b >= 0) {
            out += char(b);
            continue;
        }
        char32_t code = c;
        // A surrogate pair is one character and gets one reference: 0xD83D 0xDE00 gives
        // "&#128512;". A surrogate without its partner is written with its own number.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
            ++i;
        }
        out += "&#" + QByteArray::number(quint32(code)) + ';';
    }
    return out;
}

PageFormat::LineEnd detectLineEnd(const QByteArray &bytes)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r') {
            if (i + 1 < n && p[i + 1] == '\n') {
                ++crlf;
                // Steps over the LF of the pair, which the next round would otherwise count as a
                // lone LF.
                ++i;
            } else {
                ++cr;
            }
        } else if (p[i] == '\n') {
            ++lf;
        }
    }
    if (crlf >= lf && crlf >= cr)
        return PageFormat::CrLf;
    return lf >= cr ? PageFormat::Lf : PageFormat::Cr;
}

PageDocument decodePage(const QByteArray &bytes)
{
    PageDocument doc;
    doc.format.lineEnd = detectLineEnd(bytes);
    const bool bom = bytes.startsWith(utf8Bom);
    const QByteArray body = bom ? bytes.mid(3) : bytes;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
    // Valid only when the text gives back exactly these bytes.
    bool utf8 = !decoder.hasError();
    // The decoder can hold back a sequence cut off at the end of the bytes without reporting an
    // error; comparing the re-encoded text catches that loss. ConvertInitialBom keeps a second
    // mark at the start of body as a character, so it survives the comparison.
    if (utf8) {
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        utf8 = QByteArray(encoder.encode(text)) == body;
    }
    if (utf8) {
        doc.format.encoding = PageFormat::Utf8;
        doc.format.byteOrderMark = bom;
    } else {
        doc.format.encoding = PageFormat::Windows1252;
        // Decodes bytes, not body, so a leading mark stays in the text as three characters and
        // byteOrderMark can stay false.
        text = decodeWindows1252(bytes);
    }
    doc.text = toEditorLines(text);
    return doc;
}

QByteArray encodePage(const QString &text, const PageFormat &format)
{
    QString withEnds = text;
    if (format.lineEnd == PageFormat::CrLf)
        withEnds.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    else if (format.lineEnd == PageFormat::Cr)
        withEnds.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (format.encoding == PageFormat::Windows1252)
        return encodeWindows1252(withEnds);
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QByteArray out = encoder.encode(withEnds);
    if (format.byteOrderMark)
        out.prepend(utf8Bom);
    return out;
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // From here on bytes is overwritten, so after a read error it can hold part of the file; a
    // failed open leaves it untouched.
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and puts it in place of the target at commit, so the
    // early returns leave the target untouched.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

QStringList splitTextLines(const QByteArray &bytes)
{
    const PageDocument doc = decodePage(bytes);
    if (doc.text.isEmpty())
        return {};
    QStringList lines = doc.text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty string, which is dropped; "\n" alone gives one
    // empty line.
    if (doc.text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

QByteArray joinTextLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}
