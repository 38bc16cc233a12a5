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
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__) || defined(__i386__)
namespace {

__attribute__((target("avx2"))) inline __m256i avx2Draws(__m256i v, __m256i bias)
{
    const __m256i eight = _mm256_slli_epi32(v, 3);
    const __m256i sum = _mm256_add_epi32(eight, v);
    const __m256i carry = _mm256_cmpgt_epi32(_mm256_xor_si256(eight, bias), _mm256_xor_si256(sum, bias));
    return _mm256_sub_epi32(_mm256_srli_epi32(v, 29), carry);
}

// Thirty-two interleaved streams of draws in four vectors of eight, as fill() below does it
// with sixteen, on processors that have AVX2. Gives the number of draws made (a multiple of
// 32) and leaves the state of the last one in `state`.
__attribute__((target("avx2"))) qsizetype fillAvx2(quint32 &state, quint32 m, unsigned char *out,
                                                   qsizetype count)
{
    quint32 a = 1u, c = 0u;
    for (int j = 0; j < 32; ++j) {
        c = c * m + 1u;
        a *= m;
    }
    alignas(32) quint32 start[32];
    quint32 x0 = state;
    for (quint32 &x : start) {
        x0 = x0 * m + 1u;
        x = x0;
    }
    __m256i x[4];
    for (int v = 0; v < 4; ++v)
        x[v] = _mm256_load_si256(reinterpret_cast<const __m256i *>(start + 8 * v));
    const __m256i av = _mm256_set1_epi32(int(a)), cv = _mm256_set1_epi32(int(c));
    const __m256i bias = _mm256_set1_epi32(int(0x80000000u));
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    qsizetype i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i lo = _mm256_packs_epi32(avx2Draws(x[0], bias), avx2Draws(x[1], bias));
        const __m256i hi = _mm256_packs_epi32(avx2Draws(x[2], bias), avx2Draws(x[3], bias));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), order);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), bytes);
        state = quint32(_mm256_extract_epi32(x[3], 7));
        for (__m256i &v : x)
            v = _mm256_add_epi32(_mm256_mullo_epi32(v, av), cv);
    }
    return i;
}

bool haveAvx2()
{
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

} // namespace
#endif

void ScrambleGenerator::fill(unsigned char *out, qsizetype count)
{
    qsizetype i = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (count >= 64 && haveAvx2())
        i = fillAvx2(m_state, m_multiplier, out, count);
#endif
#if defined(__SSE2__)
    if (count - i >= 32) {
        // Sixteen interleaved streams in four vectors: lane j holds the state of draw k + j
        // and jumps sixteen states at a time, X(k+16) = M^16 X(k) + (M^15 + ... + M + 1).
        // A draw with range 9 is floor(9X / 2^32) = floor(X / 2^29) plus the carry of
        // (8X mod 2^32) + X: all in 32-bit lanes.
        const quint32 m = m_multiplier;
        quint32 a = 1u, c = 0u;
        for (int j = 0; j < 16; ++j) {
            c = c * m + 1u;
            a *= m;
        }
        alignas(16) quint32 start[16];
        quint32 state = m_state;
        for (quint32 &x : start) {
            state = state * m + 1u;
            x = state;
        }
        __m128i x[4];
        for (int v = 0; v < 4; ++v)
            x[v] = _mm_load_si128(reinterpret_cast<const __m128i *>(start + 4 * v));
        const __m128i av = _mm_set1_epi32(int(a)), cv = _mm_set1_epi32(int(c));
        const __m128i bias = _mm_set1_epi32(int(0x80000000u));
        auto mul = [&](__m128i v) {
            const __m128i even = _mm_mul_epu32(v, av);
            const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(v, 32), av);
            return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                      _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
        };
        auto draws = [&](__m128i v) {
            const __m128i eight = _mm_slli_epi32(v, 3);
            const __m128i sum = _mm_add_epi32(eight, v);
            const __m128i carry = _mm_cmplt_epi32(_mm_xor_si128(sum, bias), _mm_xor_si128(eight, bias));
            return _mm_sub_epi32(_mm_srli_epi32(v, 29), carry);
        };
        for (; i + 16 <= count; i += 16) {
            const __m128i lo = _mm_packs_epi32(draws(x[0]), draws(x[1]));
            const __m128i hi = _mm_packs_epi32(draws(x[2]), draws(x[3]));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(lo, hi));
            m_state = quint32(_mm_cvtsi128_si32(_mm_shuffle_epi32(x[3], _MM_SHUFFLE(3, 3, 3, 3))));
            for (__m128i &v : x)
                v = _mm_add_epi32(mul(v), cv);
        }
    }
#endif
    if (count - i >= 8) {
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

namespace {

// The scrambler's common case works on runs of `chunk` bytes: a run without line ends takes
// consecutive draws, and when none of its bytes turns into one that will not read back, it is
// written whole. Otherwise the run goes byte by byte.
constexpr qsizetype chunk = 32;

#if defined(__SSE2__)
inline bool runWithoutLineEnds(const unsigned char *in)
{
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 16));
    const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, cr), _mm_cmpeq_epi8(a, lf)),
                                      _mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, lf)));
    return _mm_movemask_epi8(ends) == 0;
}

// A sum past 255 leaves 0 to 7 in the byte, below 27 like every result that will not read
// back: such a run goes byte by byte, so a written run never holds a wrapped byte.
inline __m128i scramble16(__m128i b, __m128i r, __m128i &low)
{
    const __m128i v = _mm_add_epi8(b, r);
    low = _mm_or_si128(low, _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(26)), v));
    return v;
}

inline bool scrambleRun(const unsigned char *in, const unsigned char *d, unsigned char *w)
{
    __m128i low = _mm_setzero_si128();
    const __m128i a = scramble16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i *>(d)), low);
    const __m128i b = scramble16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 16)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + 16)), low);
    if (_mm_movemask_epi8(low) != 0)
        return false;
    _mm_storeu_si128(reinterpret_cast<__m128i *>(w), a);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(w + 16), b);
    return true;
}
#else
inline bool runWithoutLineEnds(const unsigned char *in)
{
    unsigned char ends = 0;
    for (qsizetype k = 0; k < chunk; ++k)
        ends |= (in[k] == '\r') | (in[k] == '\n');
    return !ends;
}

inline bool scrambleRun(const unsigned char *in, const unsigned char *d, unsigned char *w)
{
    unsigned char low = 0; // as above: a wrapped sum is below 27 too
    for (qsizetype k = 0; k < chunk; ++k) {
        const unsigned char v = (unsigned char)(in[k] + d[k]);
        w[k] = v;
        low |= v < 27;
    }
    return !low;
}
#endif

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
            if (!runWithoutLineEnds(in + i)) {
                // One by one up to the first line end; the next run starts after it.
                stop = i;
                while (in[stop] != '\r' && in[stop] != '\n')
                    ++stop;
                ++stop;
            } else if (scrambleRun(in + i, draws(chunk), w + i)) {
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

    QFile in(src.absoluteFilePath());
    if (src.isDir() || !in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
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
