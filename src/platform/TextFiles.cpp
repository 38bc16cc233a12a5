#include "platform/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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
const QByteArray utf16LeBom("\xFF\xFE", 2);
const QByteArray utf16BeBom("\xFE\xFF", 2);

// Turns every CR LF and every lone CR of the text into "\n", in place, and gives the line-end
// style used most. The text only shrinks, so one pass over its own buffer does it.
PageFormat::LineEnd toEditorLines(QString &s)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    const qsizetype n = s.size();
    QChar *p = s.data();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const QChar c = p[r];
        if (c == QLatin1Char('\r')) {
            if (r + 1 < n && p[r + 1] == QLatin1Char('\n')) {
                ++crlf;
                ++r;
            } else {
                ++cr;
            }
            p[w++] = QLatin1Char('\n');
        } else {
            if (c == QLatin1Char('\n'))
                ++lf;
            p[w++] = c;
        }
    }
    if (w != n)
        s.truncate(w);
    if (crlf >= lf && crlf >= cr)
        return PageFormat::CrLf;
    return lf >= cr ? PageFormat::Lf : PageFormat::Cr;
}

// Windows-1252 straight into the editor's text: one pass over the bytes into a string of their
// size, CR LF and CR written as "\n".
PageFormat::LineEnd decodeWindows1252Lines(const QByteArray &bytes, QString &out)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    const qsizetype n = bytes.size();
    out = QString(n, Qt::Uninitialized);
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    char16_t *w = reinterpret_cast<char16_t *>(out.data());
    char16_t *const start = w;
    for (qsizetype r = 0; r < n; ++r) {
        const unsigned char b = p[r];
        if (b == '\r') {
            if (r + 1 < n && p[r + 1] == '\n') {
                ++crlf;
                ++r;
            } else {
                ++cr;
            }
            *w++ = u'\n';
            continue;
        }
        lf += b == '\n';
        *w++ = (b >= 0x80 && b < 0xA0) ? high1252[b - 0x80] : char16_t(b);
    }
    out.truncate(w - start);
    if (crlf >= lf && crlf >= cr)
        return PageFormat::CrLf;
    return lf >= cr ? PageFormat::Lf : PageFormat::Cr;
}

// Decodes with a converter that reports every invalid or incomplete sequence; an initial
// byte-order mark was taken off by the caller, a later one stays a character.
bool decodeStrict(QStringConverter::Encoding encoding, QByteArrayView body, QString &text)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    text = decoder.decode(body);
    return !decoder.hasError();
}

// UTF-16 only when it reads back as the same bytes: an even length and no lone surrogate.
bool validUtf16(const QString &text, qsizetype bytes)
{
    if (bytes % 2 != 0)
        return false;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i].isHighSurrogate()) {
            if (i + 1 >= n || !p[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (p[i].isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

// The text with "\n" written as the line end of the format, in one sized pass.
QString withLineEnds(const QString &text, PageFormat::LineEnd end)
{
    if (end == PageFormat::Lf)
        return text;
    if (end == PageFormat::Cr) {
        QString out = text;
        out.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        return out;
    }
    const qsizetype breaks = text.count(QLatin1Char('\n'));
    if (breaks == 0)
        return text;
    QString out(text.size() + breaks, Qt::Uninitialized);
    QChar *w = out.data();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            *w++ = QLatin1Char('\r');
        *w++ = c;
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
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
            ++i;
        }
        out += "&#" + QByteArray::number(quint32(code)) + ';';
    }
    return out;
}

bool fitsWindows1252(const QString &text)
{
    for (const QChar c : text)
        if (byteFor1252(c.unicode()) < 0)
            return false;
    return true;
}

int windows1252References(const QString &text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (byteFor1252(c) >= 0)
            continue;
        ++n;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return n;
}

PageFormat::Encoding encodingOf(const QByteArray &bytes)
{
    if (bytes.startsWith(utf16LeBom) || bytes.startsWith(utf16BeBom)) {
        const PageFormat::Encoding e = decodePage(bytes).format.encoding;
        if (e != PageFormat::Windows1252)
            return e;
    }
    return QByteArrayView(bytes).isValidUtf8() ? PageFormat::Utf8 : PageFormat::Windows1252;
}

PageDocument decodePage(const QByteArray &bytes)
{
    PageDocument doc;
    QString text;
    bool decoded = false;
    if (bytes.startsWith(utf16LeBom) || bytes.startsWith(utf16BeBom)) {
        const bool le = bytes.startsWith(utf16LeBom);
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        if (decodeStrict(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, body, text)
            && validUtf16(text, body.size())) {
            doc.format.encoding = le ? PageFormat::Utf16LE : PageFormat::Utf16BE;
            doc.format.byteOrderMark = true;
            decoded = true;
        }
    }
    if (!decoded) {
        const bool bom = bytes.startsWith(utf8Bom);
        const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
        // Checked first: it stops at the first byte that is not UTF-8, where decoding a
        // single-byte file as UTF-8 would go on to its end.
        if (body.isValidUtf8() && decodeStrict(QStringConverter::Utf8, body, text)) {
            doc.format.encoding = PageFormat::Utf8;
            doc.format.byteOrderMark = bom;
        } else {
            doc.format.encoding = PageFormat::Windows1252;
            text = QString();
            doc.format.lineEnd = decodeWindows1252Lines(bytes, text);
            doc.text = std::move(text);
            return doc;
        }
    }
    doc.format.lineEnd = toEditorLines(text);
    doc.text = std::move(text);
    return doc;
}

QByteArray encodePage(const QString &text, const PageFormat &format)
{
    const QString withEnds = withLineEnds(text, format.lineEnd);
    switch (format.encoding) {
    case PageFormat::Windows1252:
        return encodeWindows1252(withEnds);
    case PageFormat::Utf16LE:
    case PageFormat::Utf16BE: {
        const bool le = format.encoding == PageFormat::Utf16LE;
        QStringEncoder encoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::ConvertInitialBom);
        QByteArray out = encoder.encode(withEnds);
        out.prepend(le ? utf16LeBom : utf16BeBom);
        return out;
    }
    case PageFormat::Utf8:
        break;
    }
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QByteArray out = encoder.encode(withEnds);
    if (format.byteOrderMark)
        out.prepend(utf8Bom);
    return out;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    forEachLine(text, [&](QStringView line) { lines << line.toString(); });
    return lines;
}

QStringList splitTextLines(const QByteArray &bytes, PageFormat *format)
{
    PageDocument doc = decodePage(bytes);
    if (format)
        *format = doc.format;
    return splitLines(doc.text);
}

QByteArray joinTextLines(const QStringList &lines, const PageFormat &format)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 1;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    PageFormat f = format;
    f.lineEnd = PageFormat::CrLf;
    if (f.encoding == PageFormat::Windows1252) {
        // Single bytes that would not read back as this text go as UTF-8, which does.
        const QByteArray single = fitsWindows1252(text) ? encodePage(text, f) : QByteArray();
        if (!single.isEmpty() && decodePage(single).format.encoding == PageFormat::Windows1252)
            return single;
        f = PageFormat();
    }
    return encodePage(text, f);
}

bool isRegularFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString *error, qint64 limit)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(info.exists() ? QStringLiteral("Not a regular file") : QStringLiteral("No such file"));
    const QString tooLarge = QStringLiteral("Larger than %1 bytes");
    if (limit >= 0 && info.size() > limit)
        return fail(tooLarge.arg(limit));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    bytes = limit >= 0 ? f.read(limit + 1) : f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    if (limit >= 0 && bytes.size() > limit)
        return fail(tooLarge.arg(limit));
    return true;
}

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Hands every write on to the file until all of it is written or a write fails, so that a short
// write (a disk that fills, a size limit) is either completed or ends in the failing write and
// its reason, never taken for the whole.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    // Why a write failed; empty while none has.
    const QString &reason() const { return m_reason; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        qint64 done = 0;
        while (done < size) {
            const qint64 n = m_file.write(data + done, size - done);
            if (n <= 0) {
                m_reason = m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                                  : QStringLiteral("Nothing could be written");
                return -1;
            }
            done += n;
        }
        return done;
    }

private:
    QFileDevice &m_file;
    QString m_reason;
};

// Writes the content into the open, unbuffered file, every write whole: true when all of it is
// with the system. The reason otherwise.
bool writeWhole(QFileDevice &file, const std::function<bool(QIODevice &, QString &)> &write, QString &why)
{
    WholeWrites out(file);
    if (!write(out, why)) {
        if (why.isEmpty())
            why = !out.reason().isEmpty() ? out.reason() : file.errorString();
        return false;
    }
    return true;
}

// Writes the content into the open, unbuffered file and syncs it: true when all of it is on
// its way to the disk. The reason otherwise.
bool writeContent(QFileDevice &file, const std::function<bool(QIODevice &, QString &)> &write, QString &why)
{
    if (!writeWhole(file, write, why))
        return false;
    // What the system has taken but not yet written can still fail (a full disk or a quota
    // found late): that error comes here or nowhere.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EOPNOTSUPP) {
        why = systemReason(errno);
        return false;
    }
    return true;
}

// A link replaced by the new file as an entry: the file is made new beside it (never through an
// existing entry) and renamed over the link; what the link points to is not touched.
bool replaceLinkEntry(const QFileInfo &link, const std::function<bool(QIODevice &, QString &)> &write,
                      QString &why)
{
    QFile file;
    bool made = false;
    for (int attempt = 0; attempt < 16 && !made; ++attempt) {
        file.setFileName(link.absoluteFilePath() + QLatin1Char('.')
                         + QString::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFull, 36));
        made = file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        const QFileInfo taken(file.fileName());
        if (!made && !taken.exists() && !taken.isSymLink())
            break;
    }
    if (!made) {
        why = file.errorString();
        return false;
    }
    bool ok = writeContent(file, write, why);
    file.close();
    if (ok && file.error() != QFileDevice::NoError) {
        why = file.errorString();
        ok = false;
    }
    if (ok && std::rename(QFile::encodeName(file.fileName()).constData(),
                          QFile::encodeName(link.absoluteFilePath()).constData()) != 0) {
        why = systemReason(errno);
        ok = false;
    }
    if (!ok)
        file.remove();
    return ok;
}

} // namespace

bool replaceFile(const QString &path, const std::function<bool(QIODevice &, QString &)> &write,
                 QString *error, LinkEntry links)
{
    QString why;
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file name"));
    const QFileInfo info(path);
    if (links == LinkEntry::Replace && info.isSymLink())
        return replaceLinkEntry(info, write, why) || fail(why);
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("Not a regular file"));
    // A file that may not be written (read-only, immutable) is refused with the system's reason.
    if (info.exists() && ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) != 0)
        return fail(systemReason(errno));
    QSaveFile f(path);
    // Never written in place: a failure must leave the old file as it was.
    f.setDirectWriteFallback(false);
    // Unbuffered: every write reaches the file here, where its error is seen. A buffered last
    // write would only be flushed inside commit(), which loses its error and renames a short
    // file over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(f.errorString());
    if (!writeContent(f, write, why)) {
        f.cancelWriting();
        return fail(why);
    }
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

QString writeFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" could not be written: ") + reason;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error, LinkEntry links)
{
    return replaceFile(
        path, [&](QIODevice &out, QString &) { return out.write(bytes) == bytes.size(); }, error, links);
}

bool copyBlocks(QIODevice &in, QIODevice &out, qint64 blockSize)
{
    QByteArray buffer(blockSize, Qt::Uninitialized);
    while (true) {
        const qint64 n = in.read(buffer.data(), blockSize);
        if (n < 0)
            return false;
        if (n > 0 && out.write(buffer.constData(), n) != n)
            return false;
        if (n < blockSize)
            return true;
    }
}

bool copyToNewFile(const QString &source, const QString &target, QString *error, CopySide *failed)
{
    const auto fail = [&](CopySide side, const QString &reason) {
        if (failed)
            *failed = side;
        if (error)
            *error = reason;
        return false;
    };
    // Only a regular file is opened: a pipe would wait for a writer, a device never end.
    if (!isRegularFile(source))
        return fail(CopySide::Source, QFileInfo::exists(source) ? QStringLiteral("Not a regular file")
                                                                : QStringLiteral("No such file"));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(CopySide::Source, in.errorString());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fail(CopySide::Target, out.errorString());
    // One more byte than the file holds: a file that has not grown is read whole by one read.
    const qint64 block = std::clamp<qint64>(in.size() + 1, 1, 256 * 1024);
    bool readFailed = false;
    QString why;
    bool ok = writeWhole(
        out,
        [&](QIODevice &to, QString &reason) {
            if (copyBlocks(in, to, block))
                return true;
            if (in.error() != QFileDevice::NoError) {
                readFailed = true;
                reason = in.errorString();
            }
            return false;
        },
        why);
    out.close();
    if (ok && out.error() != QFileDevice::NoError) {
        why = out.errorString();
        ok = false;
    }
    if (ok)
        return true;
    out.remove();
    return fail(readFailed ? CopySide::Source : CopySide::Target, why);
}

bool copyFileAtomically(const QString &source, const QString &target, QString *error, LinkEntry links)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (source.isEmpty() || target.isEmpty())
        return fail(QStringLiteral("No file name"));
    const QFileInfo src(source);
    // Only regular files, decided before anything opens them.
    if (!src.exists())
        return fail(QStringLiteral("No such file"));
    if (!src.isFile())
        return fail(QStringLiteral("Not a regular file"));
    // Never onto itself: the copy would be read from the file it replaces.
    const QFileInfo dst(target);
    if (dst.exists()) {
        const QString a = src.canonicalFilePath();
        if (a.isEmpty() || a == dst.canonicalFilePath())
            return fail(QStringLiteral("Source and target are the same file"));
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(in.errorString());
    return replaceFile(
        target,
        [&](QIODevice &out, QString &why) {
            if (copyBlocks(in, out))
                return true;
            if (in.error() != QFileDevice::NoError)
                why = QStringLiteral("Reading %1 failed: %2").arg(source, in.errorString());
            return false;
        },
        error, links);
}
