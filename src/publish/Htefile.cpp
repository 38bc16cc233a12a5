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

bool Scrambler::feed(const char *data, qsizetype size, QByteArray &out)
{
    if (m_ended)
        return false;
    const qsizetype start = out.size();
    out.resize(start + size);
    char *w = out.data() + start;
    qsizetype written = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = (unsigned char)data[i];
        if (b == ctrlZ) {
            fault(ScrambleFault::EndMark);
            m_ended = true;
            break;
        }
        if (b == '\r' || b == '\n') {
            w[written++] = char(b);
            if (b == '\r' || !m_afterCR)
                ++m_line;
            m_afterCR = b == '\r';
            continue;
        }
        m_afterCR = false;
        const int r = m_generator.draw(9);
        const unsigned char s = scrambleByte(b, r);
        w[written++] = char(s);
        if (s == '\r' || s == '\n')
            fault(ScrambleFault::LineEnd);
        else if (s == ctrlZ)
            fault(ScrambleFault::ReaderEnd);
        else if (r > 0 && (b == 0 || b == 255))
            fault(ScrambleFault::Ambiguous);
    }
    out.resize(start + written);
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

QList<ScrambleFault> encArchi(const QString &source, const QString &target, const ScrambleSettings &s)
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
    QSaveFile out(dst.absoluteFilePath());
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        throw ProgramError(QStringLiteral("Cannot create ") + target + QStringLiteral(": ") + out.errorString());

    Scrambler scrambler(s);
    QByteArray buffer(blockSize, Qt::Uninitialized);
    QByteArray piece;
    piece.reserve(blockSize);
    while (!scrambler.ended()) {
        const qint64 n = in.read(buffer.data(), blockSize);
        if (n < 0) {
            out.cancelWriting();
            throw ProgramError(QStringLiteral("Cannot read ") + source + QStringLiteral(": ") + in.errorString());
        }
        if (n == 0)
            break;
        piece.resize(0);
        scrambler.feed(buffer.constData(), n, piece);
        if (out.write(piece) != piece.size()) {
            const QString why = out.errorString();
            out.cancelWriting();
            throw ProgramError(QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + why);
        }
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
