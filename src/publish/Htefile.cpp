#include "publish/Htefile.h"

#include "editor/Edit.h"
#include "frame/Utiles.h"
#include "platform/Application.h"
#include "platform/Modal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <cstring>

namespace {
constexpr char ctrlZ = 26;
constexpr int blockSize = 64 * 1024;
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
    qsizetype i = 0;
    if (count >= 8) {
        // Four interleaved streams: each lane jumps four states at a time,
        // X(k+4) = M^4 X(k) + (M^3 + M^2 + M + 1).
        const quint32 m = m_multiplier, m2 = m * m;
        const quint32 a4 = m2 * m2, c4 = m2 * m + m2 + m + 1u;
        quint32 x0 = m_state * m + 1u;
        quint32 x1 = x0 * m + 1u, x2 = x1 * m + 1u, x3 = x2 * m + 1u;
        auto d = [](quint32 x) { return (unsigned char)((quint64(x) * 9u) >> 32); };
        for (; i + 4 <= count; i += 4) {
            out[i] = d(x0);
            out[i + 1] = d(x1);
            out[i + 2] = d(x2);
            out[i + 3] = d(x3);
            m_state = x3;
            x0 = x0 * a4 + c4;
            x1 = x1 * a4 + c4;
            x2 = x2 * a4 + c4;
            x3 = x3 * a4 + c4;
        }
    }
    for (; i < count; ++i)
        out[i] = (unsigned char)draw(9);
}

void Scrambler::check(unsigned char b, int r, unsigned char s)
{
    if (s == '\r' || s == '\n')
        fault(ScrambleFault::LineEnd);
    else if (s == ctrlZ)
        fault(ScrambleFault::ReaderEnd);
    else if (r > 0 && (b == 0 || b == 255))
        fault(ScrambleFault::Ambiguous);
}

bool Scrambler::feed(const char *data, qsizetype size, QByteArray &out)
{
    if (m_ended)
        return false;
    const auto *in = reinterpret_cast<const unsigned char *>(data);
    const void *mark = size > 0 ? std::memchr(in, ctrlZ, size_t(size)) : nullptr;
    const qsizetype end = mark ? static_cast<const unsigned char *>(mark) - in : size;

    // One draw for every byte that is not a line end, made ahead for the whole piece.
    qsizetype lineEnds = 0;
    for (qsizetype i = 0; i < end; ++i)
        lineEnds += (in[i] == '\r') | (in[i] == '\n');
    const qsizetype draws = end - lineEnds;
    if (m_draws.size() < draws)
        m_draws.resize(draws);
    auto *d = reinterpret_cast<unsigned char *>(m_draws.data());
    m_generator.fill(d, draws);

    const qsizetype start = out.size();
    out.resize(start + end);
    auto *w = reinterpret_cast<unsigned char *>(out.data()) + start;
    for (qsizetype i = 0; i < end; ++i) {
        const unsigned char b = in[i];
        if (b == '\r' || b == '\n') {
            w[i] = b;
            if (b == '\r' || !m_afterCR)
                ++m_line;
            m_afterCR = b == '\r';
            continue;
        }
        m_afterCR = false;
        const int r = *d++;
        const unsigned char s = scrambleByte(b, r);
        w[i] = s;
        // Every byte that will not read back is written below 27: a line end, an end mark,
        // or the draw itself for a wrapped 255 or a 0 that was raised.
        if (s < 27)
            check(b, r, s);
    }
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
        case ScrambleFault::Ambiguous: why = QStringLiteral("a character 0 or 255 cannot be told apart"); break;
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
            m_open = m_save.open(QIODevice::WriteOnly);
        else
            m_open = m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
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

    QFile in(src.absoluteFilePath());
    if (src.isDir() || !in.open(QIODevice::ReadOnly))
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

void saveAsEncrypted(Tedicion *ed)
{
    if (!ed)
        return;
    ed->Grabar1Click();
    // Scrambling reads the page file: without a saved file there is nothing to read, and an
    // older file on disk would not be the page the user sees.
    const QString page = ed->nombre->text();
    if (page == QLatin1String("nombre") || ed->modified || !fileReadable(page))
        return;
    const QFileInfo pageInfo(page);

    Modal::FileRequest request;
    request.mode = Modal::FileRequest::Save;
    request.directory = pageInfo.absolutePath();
    request.fileName = changeFileExt(pageInfo.fileName(), QStringLiteral(".hte"));
    request.filter = QStringLiteral("Encrypted html files|*.hte");
    request.defaultSuffix = QStringLiteral("hte");
    const Modal::FileAnswer chosen = Modal::file(request, ed);
    if (!chosen.accepted || chosen.path.isEmpty())
        return;
    const QString target = changeFileExt(QDir(pageInfo.absolutePath()).absoluteFilePath(chosen.path),
                                         QStringLiteral(".hte"));

    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == pageInfo.canonicalFilePath()) {
        Modal::message(QStringLiteral("Cannot encrypt ") + page + QStringLiteral(" onto itself"),
                       Modal::Kind::Error, Modal::Buttons::Ok, ed);
        return;
    }
    if (fileReadable(target)
        && Modal::message(QStringLiteral("File exists. Overwrite?"), Modal::Kind::Warning,
                          Modal::Buttons::YesCancel, ed) != Modal::Answer::Yes)
        return;

    // The target is replaced atomically, so an existing file stays until the new one is whole.
    QList<ScrambleFault> faults;
    try {
        faults = encArchi(page, target);
    } catch (const std::exception &e) {
        showEscapedError(e);
        return;
    }
    const QString warning = scrambleWarning(pageInfo.fileName(), faults);
    if (!warning.isEmpty())
        Modal::message(warning, Modal::Kind::Warning, Modal::Buttons::Ok, ed);
}

void Tedicion::Encrypt1Click() { saveAsEncrypted(this); }
