#include "publish/Htefile.h"

#include "platform/Application.h"
#include "platform/TextFiles.h"
#include "publish/Htesimd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

namespace {
constexpr char ctrlZ = 26;
constexpr int blockSize = 256 * 1024;
constexpr int linesShown = 10;
} // namespace

ScrambleSettings &scrambleSettings()
{
    static ScrambleSettings settings = defaultScrambleSettings;
    return settings;
}

void Scrambler::fault(ScrambleFault::Reason r)
{
    if (m_faults.isEmpty() || m_faults.constLast().line != m_line)
        m_faults.append({m_line, r});
}

void ScrambleGenerator::fill(unsigned char *out, qsizetype count)
{
    // The widest stream that fits first; every path leaves the state of its last draw.
    qsizetype i = 0;
    if (count >= 64 && HteSimd::haveAvx2())
        i = HteSimd::fillDraws32(m_state, m_multiplier, out, count);
    if (count - i >= 32)
        i += HteSimd::fillDraws16(m_state, m_multiplier, out + i, count - i);
    if (count - i >= 8)
        i += HteSimd::fillDraws4(m_state, m_multiplier, out + i, count - i);
    for (; i < count; ++i)
        out[i] = (unsigned char)draw(9);
}

void Scrambler::check(unsigned char b, int r, unsigned char s)
{
    if (s == '\r' || s == '\n')
        fault(ScrambleFault::LineEnd);
    else if (s == ctrlZ)
        fault(ScrambleFault::ReaderEnd);
    else if (r > 0 && b == 255)
        fault(ScrambleFault::Ambiguous); // written as r, which reads back as 0 (a raised 0 does come back)
}

namespace {

// The scrambler's common case works on runs of `chunk` bytes: a run without line ends takes
// consecutive draws, and when none of its bytes turns into one that will not read back, it is
// written whole (Htesimd.h). Otherwise the run goes byte by byte.
constexpr qsizetype chunk = HteSimd::runLength;

} // namespace

const unsigned char *Scrambler::draws(qsizetype n)
{
    if (m_drawCount - m_drawPos < n) {
        // Keep what is left, then draw a new batch after it.
        const qsizetype left = m_drawCount - m_drawPos;
        if (m_draws.size() < drawBatch + n)
            m_draws.resize(drawBatch + n);
        auto *d = reinterpret_cast<unsigned char *>(m_draws.data());
        std::memmove(d, d + m_drawPos, size_t(left));
        m_generator.fill(d + left, drawBatch);
        m_drawPos = 0;
        m_drawCount = left + drawBatch;
    }
    return reinterpret_cast<const unsigned char *>(m_draws.constData()) + m_drawPos;
}

bool Scrambler::feed(const char *data, qsizetype size, QByteArray &out)
{
    if (m_ended)
        return false;
    const auto *in = reinterpret_cast<const unsigned char *>(data);
    const void *mark = size > 0 ? std::memchr(in, ctrlZ, size_t(size)) : nullptr;
    const qsizetype end = mark ? static_cast<const unsigned char *>(mark) - in : size;

    const qsizetype start = out.size();
    out.resize(start + end);
    auto *w = reinterpret_cast<unsigned char *>(out.data()) + start;
    // Kept in locals: the writes through w could otherwise stand for any member.
    qint64 line = m_line;
    bool afterCR = m_afterCR;
    auto processOne = [&](qsizetype i) {
        const unsigned char b = in[i];
        if (b == '\r' || b == '\n') {
            w[i] = b;
            if (b == '\r' || !afterCR)
                ++line;
            afterCR = b == '\r';
            return;
        }
        afterCR = false;
        const int r = *draws(1);
        ++m_drawPos;
        const unsigned char s = scrambleByte(b, r);
        w[i] = s;
        // Every byte that will not read back is written below 27: a line end, an end mark,
        // or the draw itself for a wrapped 255 or a 0 that was raised.
        if (s < 27) {
            m_line = line;
            check(b, r, s);
        }
    };
    qsizetype i = 0;
    while (i < end) {
        // The common case, written so that it runs on vector registers: a run of bytes
        // without line ends takes consecutive draws, and none of them turns into a byte
        // that will not read back.
        qsizetype stop = std::min(end, i + chunk);
        if (end - i >= chunk) {
            if (!HteSimd::runWithoutLineEnds(in + i)) {
                // One by one up to the first line end; the next run starts after it.
                stop = i;
                while (in[stop] != '\r' && in[stop] != '\n')
                    ++stop;
                ++stop;
            } else if (HteSimd::scrambleRun(in + i, draws(chunk), w + i)) {
                m_drawPos += chunk;
                i += chunk;
                afterCR = false;
                continue;
            }
        }
        for (; i < stop; ++i)
            processOne(i);
    }
    m_line = line;
    m_afterCR = afterCR;
    if (mark) {
        fault(ScrambleFault::EndMark);
        m_ended = true;
    }
    return !m_ended;
}

QByteArray scramblePage(const QByteArray &page, const ScrambleSettings &s, QList<ScrambleFault> *faults)
{
    Scrambler scrambler(s);
    QByteArray out;
    out.reserve(page.size());
    scrambler.feed(page.constData(), page.size(), out);
    if (faults)
        *faults = scrambler.faults();
    return out;
}

QByteArray unscramblePage(const QByteArray &scrambled, const ScrambleSettings &s)
{
    ScrambleGenerator g(s);
    QByteArray out;
    out.reserve(scrambled.size());
    for (const char c : scrambled) {
        const unsigned char w = (unsigned char)c;
        if (w == ctrlZ)
            break;
        if (w == '\r' || w == '\n')
            out.append(c);
        else
            out.append(char(unscrambleByte(w, g.draw(9))));
    }
    return out;
}

QString scrambleWarning(const QString &page, const QList<ScrambleFault> &faults)
{
    if (faults.isEmpty())
        return QString();
    QStringList parts;
    for (qsizetype i = 0; i < faults.size() && i < linesShown; ++i) {
        const ScrambleFault &f = faults.at(i);
        QString why;
        switch (f.reason) {
        case ScrambleFault::EndMark: why = QStringLiteral("a Ctrl-Z character ends the page here"); break;
        case ScrambleFault::LineEnd: why = QStringLiteral("a character turns into a line end"); break;
        case ScrambleFault::ReaderEnd: why = QStringLiteral("a character turns into an end mark"); break;
        case ScrambleFault::Ambiguous: why = QStringLiteral("a character 255 reads back as 0"); break;
        }
        parts << QStringLiteral("line %1 (%2)").arg(f.line).arg(why);
    }
    QString text = QStringLiteral("The encrypted form of ") + page
                   + QStringLiteral(" will not read back as the page from ") + parts.join(QStringLiteral(", "));
    if (faults.size() > linesShown)
        text += QStringLiteral(" and %1 more lines").arg(faults.size() - linesShown);
    return text;
}

namespace {

// The target of a scramble: an atomic replacement, or a new file removed again on failure.
class HteOutput {
public:
    HteOutput(const QString &path, HteTarget mode) : m_mode(mode), m_save(path), m_file(path)
    {
        m_save.setDirectWriteFallback(false);
    }
    ~HteOutput() { cancel(); }
    bool open()
    {
        if (m_mode == HteTarget::Replace)
            m_open = m_save.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        else
            m_open = m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        return m_open;
    }
    bool write(const QByteArray &data)
    {
        QFileDevice &d = m_mode == HteTarget::Replace ? static_cast<QFileDevice &>(m_save) : m_file;
        return d.write(data) == data.size();
    }
    bool commit()
    {
        if (!m_open)
            return false;
        m_open = false;
        if (m_mode == HteTarget::Replace)
            return m_save.commit();
        const bool ok = m_file.flush() && m_file.error() == QFileDevice::NoError;
        m_file.close();
        if (!ok)
            m_file.remove();
        return ok;
    }
    void cancel()
    {
        if (!m_open)
            return;
        m_open = false;
        if (m_mode == HteTarget::Replace) {
            m_save.cancelWriting();
        } else {
            m_file.close();
            m_file.remove();
        }
    }
    QString errorString() const
    {
        return m_mode == HteTarget::Replace ? m_save.errorString() : m_file.errorString();
    }

private:
    HteTarget m_mode;
    QSaveFile m_save;
    QFile m_file;
    bool m_open = false;
};

} // namespace

QList<ScrambleFault> encArchi(const QString &source, const QString &target, const ScrambleSettings &s,
                              HteTarget mode)
{
    const QFileInfo src(source);
    const QFileInfo dst(QDir::current().absoluteFilePath(target));
    if (dst.exists() && !src.canonicalFilePath().isEmpty()
        && src.canonicalFilePath() == dst.canonicalFilePath())
        throw ProgramError(QStringLiteral("Cannot encrypt ") + source + QStringLiteral(" onto itself"));

    // Only regular files, decided before anything opens them: a pipe would wait for a writer,
    // a device never end, and a target that is not a file is never written to.
    if (!src.isFile())
        throw ProgramError(QStringLiteral("Cannot read ") + source + QStringLiteral(": not a regular file"));
    if (dst.exists() && !dst.isFile())
        throw ProgramError(QStringLiteral("Cannot create ") + target + QStringLiteral(": not a regular file"));
    QFile in(src.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ProgramError(QStringLiteral("Cannot read ") + source
                           + (in.errorString().isEmpty() ? QString() : QStringLiteral(": ") + in.errorString()));
    HteOutput out(dst.absoluteFilePath(), mode);
    if (!out.open())
        throw ProgramError(QStringLiteral("Cannot create ") + target + QStringLiteral(": ") + out.errorString());

    Scrambler scrambler(s);
    QByteArray buffer(blockSize, Qt::Uninitialized);
    QByteArray piece;
    piece.reserve(blockSize);
    while (!scrambler.ended()) {
        const qint64 n = in.read(buffer.data(), blockSize);
        if (n < 0)
            throw ProgramError(QStringLiteral("Cannot read ") + source + QStringLiteral(": ") + in.errorString());
        if (n == 0)
            break;
        piece.resize(0);
        scrambler.feed(buffer.constData(), n, piece);
        if (!out.write(piece))
            throw ProgramError(QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + out.errorString());
    }
    if (!out.commit())
        throw ProgramError(QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + out.errorString());
    return scrambler.faults();
}

QString changeFileExt(const QString &name, const QString &ext)
{
    qsizetype i = name.size() - 1;
    while (i >= 0) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('.'))
            return name.left(i) + ext;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            break;
        --i;
    }
    return name + ext;
}
