// The scrambled page form (".hte") that the publication viewer reads: no header, the page's
// bytes up to its end or its first Ctrl-Z, CR and LF unchanged, every other byte raised by the
// next draw (0 to 8) of a 32-bit linear congruential generator, wrapping by 255 so that a
// wrapped byte is 1 to 8 and never 0. This is scrambling, not encryption.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

// The generator's settings. The viewer program uses the same values to read ".hte" files.
struct ScrambleSettings {
    quint32 seed = 0;
    quint32 multiplier = 0;
    bool operator==(const ScrambleSettings &) const = default;
};

// Built-in defaults: the program's own seed ("VELO" in ASCII) and the multiplier of the
// classic Pascal run-time generator.
constexpr quint32 defaultScrambleSeed = 0x56454C4Fu;
constexpr quint32 defaultScrambleMultiplier = 134775813u;
constexpr ScrambleSettings defaultScrambleSettings{defaultScrambleSeed, defaultScrambleMultiplier};

// The settings in effect for every scramble of this run (the defaults until changed).
ScrambleSettings &scrambleSettings();

// X := X * M + 1 (mod 2^32); a draw with range n is floor(X * n / 2^32) of the new state.
class ScrambleGenerator {
public:
    explicit ScrambleGenerator(const ScrambleSettings &s) : m_state(s.seed), m_multiplier(s.multiplier) {}
    int draw(int range = 9)
    {
        m_state = m_state * m_multiplier + 1u;
        return int((quint64(m_state) * quint64(range)) >> 32);
    }
    quint32 state() const { return m_state; }
    // The next `count` draws with range 9, exactly as that many draw(9) calls would give them.
    void fill(unsigned char *out, qsizetype count);

private:
    quint32 m_state;
    quint32 m_multiplier;
};

// One byte of the page scrambled with draw r.
constexpr unsigned char scrambleByte(unsigned char b, int r)
{
    const int sum = int(b) + r;
    return (unsigned char)(sum > 255 ? sum - 255 : sum);
}
// The reader's inverse: a result below 0 is taken as a wrapped byte. A written byte equal to
// its draw (r >= 1) may have been 0 or 255; this gives 0.
constexpr unsigned char unscrambleByte(unsigned char w, int r)
{
    const int v = int(w) - r;
    return (unsigned char)(v < 0 ? v + 255 : v);
}

// A line of the page that will not read back as it was written.
struct ScrambleFault {
    enum Reason {
        EndMark,      // a Ctrl-Z: the page ends there, the rest is not written
        LineEnd,      // a byte scrambles into CR or LF, which the reader passes without a draw
        ReaderEnd,    // a byte scrambles into Ctrl-Z, where the reader stops
        Ambiguous     // a byte 255 raised by a draw: written as the draw, it reads back as 0
    };
    qint64 line = 0;  // 1-based line of the page
    Reason reason = EndMark;
    bool operator==(const ScrambleFault &) const = default;
};

// Streams a page through the scrambler in pieces of any size and notes, per line, what will
// not survive the viewer's read-back (at most one fault per line, the first one).
class Scrambler {
public:
    explicit Scrambler(const ScrambleSettings &s) : m_generator(s) {}
    // Appends the scrambled form of `data` to `out`. Returns false once the page's end mark
    // (Ctrl-Z) was met; nothing after it is written, and further calls add nothing.
    bool feed(const char *data, qsizetype size, QByteArray &out);
    bool ended() const { return m_ended; }
    const QList<ScrambleFault> &faults() const { return m_faults; }

private:
    void fault(ScrambleFault::Reason r);
    void check(unsigned char b, int r, unsigned char s);
    // At least n draws ahead (drawn in batches); the caller moves m_drawPos past those it uses.
    const unsigned char *draws(qsizetype n);
    static constexpr qsizetype drawBatch = 16 * 1024;
    ScrambleGenerator m_generator;
    QByteArray m_draws;
    qsizetype m_drawPos = 0, m_drawCount = 0;
    qint64 m_line = 1;
    bool m_afterCR = false;
    bool m_ended = false;
    QList<ScrambleFault> m_faults;
};

// The whole scrambled form of a page, and the faults of its read-back.
QByteArray scramblePage(const QByteArray &page, const ScrambleSettings &s,
                        QList<ScrambleFault> *faults = nullptr);
// How the viewer reads a scrambled file back: up to the first Ctrl-Z, CR and LF unchanged
// without a draw, every other byte lowered by its draw.
QByteArray unscramblePage(const QByteArray &scrambled, const ScrambleSettings &s);

// The warning for a page whose scrambled form will not read back, or empty when it will.
// `page` names the page as the user knows it.
QString scrambleWarning(const QString &page, const QList<ScrambleFault> &faults);

// How encArchi writes its target: Replace creates or replaces it atomically (a failure leaves
// an existing target as it was); New only creates a file that does not exist yet (the compile's
// fresh distribution folder), and removes what it wrote when it fails.
enum class HteTarget { Replace, New };

// Scrambles the file `source` into `target`. An input or output error, or a target that is the
// source itself or (New) already exists, throws ProgramError. Returns the lines that will not
// survive the read-back.
QList<ScrambleFault> encArchi(const QString &source, const QString &target,
                              const ScrambleSettings &s = scrambleSettings(),
                              HteTarget mode = HteTarget::Replace);

// A file name with its extension changed (added when it has none), as the system does it.
QString changeFileExt(const QString &name, const QString &ext);
