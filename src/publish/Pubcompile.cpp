#include "publish/Pubcompile.h"

#include "platform/Utiles.h"
#include "publish/Pubfile.h"
#include "platform/Application.h"
#include "platform/Modal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <sys/stat.h>

namespace {

const QLatin1String viewerFile("VLVIEWER.EXE");
const QLatin1String imagingLibrary("Ilib31ht.dll");
const QLatin1String setupExe("setup.exe");
const QLatin1String setupIni("setup.ini");
const QLatin1String loopWord(" LOOP=INFINITE");

bool isQuote(char c) { return c == '"' || c == '\''; }

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The tag word at `at`, compared without regard to ASCII case; a test that would look past
// the end does not match.
bool matchesAt(const char *p, qsizetype n, qsizetype at, const char *word)
{
    qsizetype i = 0;
    for (; word[i]; ++i) {
        if (at + i >= n || asciiUpper(p[at + i]) != word[i])
            return false;
    }
    return true;
}

Modal::Answer say(const QString &text, Modal::Kind kind, QWidget *parent,
                  Modal::Buttons buttons = Modal::Buttons::Ok)
{
    return Modal::message(text, kind, buttons, parent);
}

QString lower(const QString &s) { return s.toLower(); }

} // namespace

// ---- The page scan ------------------------------------------------------------------------

QList<ScanHit> scanPage(const QByteArray &bytes)
{
    struct Test { const char *word; ScanTest kind; };
    static const Test tests[] = {
        {"<BODY BAC", ScanTest::BodyBackground},
        {"<IMG", ScanTest::Image},
        {"<A HREF", ScanTest::Link},
        {"<BGSOUND", ScanTest::Sound},
    };
    // The values are decoded as the page is. A UTF-16 page is scanned in its UTF-8 form, where
    // the tags stand as single bytes.
    QByteArray page = bytes;
    PageFormat::Encoding encoding = encodingOf(bytes);
    if (encoding == PageFormat::Utf16LE || encoding == PageFormat::Utf16BE) {
        page = decodePage(bytes).text.toUtf8();
        encoding = PageFormat::Utf8;
    }
    const bool utf8 = encoding == PageFormat::Utf8;
    const char *p = page.constData();
    const qsizetype n = page.size();

    // The opening quote of a tag at i is the first quote at or after i, and its closing quote
    // the first after that; both only move forward as the walk does, so the scan is linear.
    qsizetype open = -1, close = -1;
    auto firstQuoteFrom = [&](qsizetype &cache, qsizetype from) {
        if (cache < from) {
            cache = from;
            while (cache < n && !isQuote(p[cache]))
                ++cache;
        }
        return cache;
    };

    QList<ScanHit> hits;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '<')
            continue;
        for (const Test &t : tests) {
            if (!matchesAt(p, n, i, t.word))
                continue;
            const qsizetype q = firstQuoteFrom(open, i);
            if (q >= n)
                break;
            const qsizetype e = firstQuoteFrom(close, q + 1);
            if (e >= n)
                break;
            // At most maxScanValue characters: never more than four bytes each.
            const qsizetype length = std::min<qsizetype>(e - q - 1, 4 * maxScanValue);
            QString value = utf8 ? QString::fromUtf8(p + q + 1, length)
                                 : decodeWindows1252(QByteArray::fromRawData(p + q + 1, length));
            if (value.size() > maxScanValue) {
                value.truncate(maxScanValue);
                if (value.back().isHighSurrogate())
                    value.chop(1); // never half a character
            }
            hits.append({t.kind, value});
            break; // the four words exclude each other at one "<"
        }
    }
    return hits;
}

QString extractFileExt(const QString &name)
{
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('.'))
            return name.mid(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            break;
    }
    return QString();
}

QList<CollectStep> collectSteps(const ScanHit &hit, const std::function<bool(const QString &)> &readable)
{
    QList<CollectStep> steps;
    QString value = hit.value;
    if (hit.test != ScanTest::Link) {
        if (hit.test == ScanTest::Sound && value.endsWith(loopWord))
            value.chop(loopWord.size());
        if (readable(value))
            steps.append({CollectStep::Add, value});
        else if (!value.startsWith(QLatin1Char('#')) && !extractFileExt(value).isEmpty())
            steps.append({CollectStep::Ask, value});
        return steps;
    }
    const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        value = value.mid(comma + 1);
    value = trimSpaces(value);
    if (value.startsWith(QLatin1Char('#')))
        return steps;
    const qsizetype hash = value.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        value.truncate(hash);
    const bool isReadable = readable(value);
    if (lower(extractFileExt(value)) == QLatin1String(".htm") && !isReadable)
        steps.append({CollectStep::Ask, value});
    if (rightUpper(value, 4) != QLatin1String(".POP"))
        steps.append({isReadable ? CollectStep::Add : CollectStep::Ask, value});
    return steps;
}

// ---- Names and the copy plan --------------------------------------------------------------

bool isSafeRelativeName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QChar first = name.at(0);
    if (first == QLatin1Char('/') || first == QLatin1Char('\\') || first == QLatin1Char('~'))
        return false;
    // Every part between separators ('/' or '\\') is a plain name.
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name.at(i) != QLatin1Char('/') && name.at(i) != QLatin1Char('\\'))
            continue;
        const QStringView part = QStringView(name).mid(start, i - start);
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return false;
        start = i + 1;
    }
    return true;
}

QString withoutDotParts(const QString &name)
{
    if (name != QLatin1String(".") && !name.startsWith(QLatin1String("./")) && !name.endsWith(QLatin1String("/."))
        && !name.contains(QLatin1String("/./")))
        return name;
    QStringList parts = name.split(QLatin1Char('/'));
    if (parts.removeAll(QStringLiteral(".")) == 0)
        return name;
    return parts.join(QLatin1Char('/'));
}

bool isPlainFolderName(const QString &name)
{
    return !trimSpaces(name).isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0)) && !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n'));
}

QStringList distinctNames(const QStringList &salida)
{
    // The list holds a name as often as the pages name it: each exact name is sorted once.
    QSet<QString> seen;
    seen.reserve(salida.size());
    QStringList out;
    for (const QString &s : salida)
        if (!seen.contains(s)) {
            seen.insert(s);
            out << s;
        }
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

bool isReservedTarget(const QString &target, const QString &publicationCopy)
{
    return target.compare(setupExe, Qt::CaseInsensitive) == 0
        || target.compare(imagingLibrary, Qt::CaseInsensitive) == 0
        || target.compare(setupIni, Qt::CaseInsensitive) == 0
        || (!publicationCopy.isEmpty() && target.compare(publicationCopy, Qt::CaseInsensitive) == 0);
}

static bool scrambles(const QString &name, bool scramble)
{
    return scramble && lower(extractFileExt(name)) == QLatin1String(".htm");
}

QList<CopyItem> copyPlan(const QStringList &salida, bool scramble, const QString &publicationCopy)
{
    QList<CopyItem> plan;
    for (const QString &name : distinctNames(salida)) {
        const bool scr = scrambles(name, scramble);
        const QString target = scr ? changeFileExt(name, QStringLiteral(".hte")) : name;
        CopyItem::Action action = scr ? CopyItem::Scramble : CopyItem::Copy;
        if (!isSafeRelativeName(name) || isReservedTarget(target, publicationCopy))
            action = CopyItem::Refuse;
        plan.append({action, name, target});
    }
    return plan;
}

QStringList publicationCopyPages(const QStringList &articles, bool scramble)
{
    QStringList out;
    for (const QString &a : articles)
        out << (scrambles(a, scramble) ? changeFileExt(a, QStringLiteral(".hte")) : a);
    return out;
}

// ---- setup.ini ----------------------------------------------------------------------------

QList<DirEntry> orderEntries(const QList<DirEntry> &entries, const QStringList &writeOrder)
{
    QHash<QString, qsizetype> position;
    position.reserve(writeOrder.size());
    for (qsizetype i = writeOrder.size() - 1; i >= 0; --i)
        position.insert(writeOrder.at(i), i);
    QList<std::pair<qsizetype, DirEntry>> ranked;
    ranked.reserve(entries.size());
    for (const DirEntry &e : entries)
        ranked.append({position.value(e.name, writeOrder.size()), e});
    std::stable_sort(ranked.begin(), ranked.end(), [&](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first
                                  : (a.first == writeOrder.size() && a.second.name < b.second.name);
    });
    QList<DirEntry> out;
    out.reserve(ranked.size());
    for (const auto &r : ranked)
        out.append(r.second);
    return out;
}

QStringList setupIniLines(bool hasFiles, const QList<DirEntry> &entries, const SetupFields &f)
{
    QStringList lines;
    if (hasFiles)
        lines << imagingLibrary;
    qint64 total = 0;
    for (const DirEntry &e : entries) {
        // "." and ".." never reach here by name; the installer's own files are counted only.
        if (e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            continue;
        const QString l = lower(e.name);
        if (l != QLatin1String("instalar.exe") && l != setupExe && l != QLatin1String("ilib31ht.dll"))
            lines << e.name;
        total += e.size;
    }
    const QString group = trimSpaces(f.group);
    QString icon = trimSpaces(f.icon);
    if (icon.isEmpty())
        icon = trimSpaces(f.nombre);
    const QString exe = trimSpaces(f.exe);
    const QString path = trimSpaces(f.path);
    lines << QStringLiteral("[SIZE]") << QString::number(total)
          << QStringLiteral("[GROUP]") << (group.isEmpty() ? QStringLiteral("VLViewer Publication") : group)
          << QStringLiteral("[ICON]") << (icon.isEmpty() ? QStringLiteral("NONE") : icon)
          << QStringLiteral("[EXE]") << (exe.isEmpty() ? QStringLiteral("VLViewer.exe") : changeFileExt(exe, QStringLiteral(".exe")))
          << QStringLiteral("[PATH]") << (path.isEmpty() ? QStringLiteral("c:\\VLPub") : path);
    return lines;
}

// ---- File operations ----------------------------------------------------------------------

bool DiskFileOps::readable(const QString &path) { return fileReadable(path); }

QString DiskFileOps::realPath(const QString &path) { return QFileInfo(path).canonicalFilePath(); }

QString DiskFileOps::realPathBelow(const QString &realFolder, const QString &relative)
{
    // The common case without links: each part below the folder is looked at once (lstat), and
    // the real path is the folder's followed by the name. A link anywhere resolves it whole.
    const QStringList parts = relative.split(QLatin1Char('/'));
    QByteArray path = QFile::encodeName(realFolder);
    for (const QString &part : parts) {
        path += '/';
        path += QFile::encodeName(part);
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            return QString();
        if (S_ISLNK(st.st_mode))
            return realPath(realFolder + QLatin1Char('/') + relative);
    }
    return QFile::decodeName(path);
}

bool DiskFileOps::exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

FileOps::Read DiskFileOps::readAll(const QString &path, QByteArray &data)
{
    // Only a regular file is opened: a pipe would wait for a writer, a device never end.
    QFile f(path);
    if (!isRegularFile(path) || !f.open(QIODevice::ReadOnly))
        return Read::CannotOpen;
    const qint64 size = f.size();
    data = f.readAll();
    return data.size() == size ? Read::Ok : Read::Short;
}

bool DiskFileOps::makeDir(const QString &path) { return QDir().mkdir(path); }

bool DiskFileOps::makePath(const QString &path) { return QDir().mkpath(path); }

bool DiskFileOps::setCurrent(const QString &path) { return QDir::setCurrent(path); }

// The distribution folder is new, so every target is a new file (copyToNewFile, TextFiles.h):
// no partial target remains.
bool DiskFileOps::copy(const QString &source, const QString &target, QString *error)
{
    QString reason;
    CopySide failed = CopySide::Target;
    if (copyToNewFile(source, target, &reason, &failed))
        return true;
    if (error)
        *error = failed == CopySide::Source
                     ? QStringLiteral("The file ") + source + QStringLiteral(" could not be read: ") + reason
                     : writeFailureText(target, reason);
    return false;
}

QList<ScrambleFault> DiskFileOps::scramble(const QString &source, const QString &target)
{
    return encArchi(source, target, scrambleSettings(), HteTarget::New);
}

bool DiskFileOps::writeLines(const QString &path, const QStringList &lines, const PageFormat &format, QString *error)
{
    // The atomic writer follows a link to its file: a link of this name is refused.
    if (QFileInfo(path).isSymLink()) {
        if (error)
            *error = QStringLiteral("An entry of that name is a symbolic link");
        return false;
    }
    return writeFileAtomically(path, joinTextLines(lines, format), error);
}

QList<DirEntry> DiskFileOps::entries(const QString &path)
{
    QList<DirEntry> out;
    const QFileInfoList infos = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo &info : infos) {
        qint64 size = 0;
        if (info.isDir() && !info.isSymLink()) {
            QDirIterator it(info.absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                size += it.fileInfo().size();
            }
        } else {
            size = info.size();
        }
        out.append({info.fileName(), size});
    }
    return out;
}

// ---- The compile --------------------------------------------------------------------------

QString PubCompiler::inPub(const QString &name) const
{
    // Relative names resolve against the publication folder; an absolute one stays as it is
    // (and is refused when it comes to copying).
    return QDir(m_in.publicationDir).filePath(name);
}

PubCompiler::Verdict &PubCompiler::verdict(const QString &name)
{
    // Judged once per compile: the copy takes the real path the scan found.
    auto known = m_judged.find(name);
    if (known != m_judged.end())
        return *known;
    Verdict v;
    const QString plain = withoutDotParts(name);
    if (!isSafeRelativeName(plain))
        v.source = Source::Refused;
    else if (plain != name)
        v = verdict(plain);
    else
        v.source = judgeOnDisk(name, &v.real);
    return *m_judged.insert(name, v);
}

PubCompiler::Source PubCompiler::judge(const QString &name, QString *real)
{
    const Verdict &v = verdict(name);
    if (real)
        *real = v.real;
    return v.source;
}

bool PubCompiler::readableInPublication(const QString &name)
{
    Verdict &v = verdict(name);
    if (v.source != Source::Inside)
        return false;
    if (v.readable < 0)
        v.readable = m_ops.readable(v.real) ? 1 : 0;
    return v.readable == 1;
}

PubCompiler::Source PubCompiler::judgeOnDisk(const QString &name, QString *real)
{
    if (m_pubReal.isEmpty()) {
        QString folder = m_in.publicationDir;
        if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        m_pubReal = m_ops.realPath(folder);
        if (m_pubReal.isEmpty())
            return Source::Missing;
    }
    const QString r = m_pubReal.endsWith(QLatin1Char('/')) ? m_ops.realPath(inPub(name))
                                                           : m_ops.realPathBelow(m_pubReal, name);
    if (r.isEmpty())
        return Source::Missing;
    const QString inside = m_pubReal.endsWith(QLatin1Char('/')) ? m_pubReal : m_pubReal + QLatin1Char('/');
    if (!r.startsWith(inside))
        return Source::Refused;
    if (real)
        *real = r;
    return Source::Inside;
}

void PubCompiler::noteWritten(const QString &relative)
{
    const QString top = relative.section(QLatin1Char('/'), 0, 0);
    if (!m_written.contains(top)) {
        m_written.insert(top);
        m_writeOrder << top;
    }
}

void PubCompiler::progress(const QString &text)
{
    if (onProgress)
        onProgress(text);
}

void PubCompiler::collect(const ScanHit &hit, QList<CollectStep> &steps)
{
    // A value is judged before anything probes it; one that is refused, or names no file of
    // the publication (a folder, a URL), is not readable and asked about as a missing file.
    QHash<QString, QList<CollectStep>> &known = m_steps[int(hit.test)];
    const auto found = known.constFind(hit.value);
    if (found != known.constEnd()) {
        steps = *found;
        return;
    }
    steps = collectSteps(hit, [this](const QString &value) { return readableInPublication(value); });
    // A file is listed under its name: "./b.htm" is "b.htm".
    for (CollectStep &step : steps)
        if (step.what == CollectStep::Add)
            step.value = withoutDotParts(step.value);
    known.insert(hit.value, steps);
}

void PubCompiler::addLinkedFiles(const QString &page)
{
    // A page that lies outside the publication is not read; copying it gives the copy error.
    QString real;
    const Source source = judge(page, &real);
    if (source == Source::Refused)
        return;
    QByteArray data;
    switch (source == Source::Inside ? m_ops.readAll(real, data) : FileOps::Read::CannotOpen) {
    case FileOps::Read::CannotOpen:
        // The page that cannot be read is the missing file.
        say(QStringLiteral("Missing file: ") + page, Modal::Kind::Warning, dialogParent);
        return;
    case FileOps::Read::Short:
        say(QStringLiteral("Error: File too big!"), Modal::Kind::Error, dialogParent);
        return;
    case FileOps::Read::Ok:
        break;
    }
    try {
        QList<CollectStep> steps;
        for (const ScanHit &hit : scanPage(data)) {
            collect(hit, steps);
            for (const CollectStep &step : std::as_const(steps)) {
                if (step.what == CollectStep::Add) {
                    salida << step.value;
                    continue;
                }
                const Modal::Answer a = say(QStringLiteral("Missing file: ") + step.value + QStringLiteral(" in ") + page,
                                            Modal::Kind::Error, dialogParent, Modal::Buttons::OkCancel);
                if (a != Modal::Answer::Ok) {
                    compileFailed = true;
                    return;
                }
            }
        }
    } catch (const std::exception &) {
        say(QStringLiteral("Aborted: Error in file: ") + page, Modal::Kind::Error, dialogParent);
    }
}

bool PubCompiler::copySalidaFiles(const QString &outDir, bool scramble)
{
    bool ok = true;
    QString outReal;   // the distribution folder's real path, once a subfolder is needed
    for (const CopyItem &item : copyPlan(salida, scramble, m_in.publicationFile)) {
        progress(QStringLiteral("copying ") + item.name);
        const QString copyError = QStringLiteral("File ") + item.name + QStringLiteral("copy error");
        if (item.action == CopyItem::Refuse) {
            say(copyError, Modal::Kind::Error, dialogParent);
            ok = false;
            continue;
        }
        // The file copied is the one judged: its real path inside the publication folder.
        QString source;
        if (judge(item.name, &source) != Source::Inside) {
            say(copyError, Modal::Kind::Error, dialogParent);
            ok = false;
            continue;
        }
        const QString target = outDir + item.target;
        const qsizetype slash = item.target.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) {
            // A subfolder is made in the distribution folder, and written into only when it is
            // a folder there: never through a link that leads elsewhere.
            const QString sub = item.target.left(slash);
            if (outReal.isEmpty())
                outReal = m_ops.realPath(QDir::cleanPath(outDir));
            if (!m_ops.makePath(outDir + sub) || outReal.isEmpty()
                || m_ops.realPath(outDir + sub) != outReal + QLatin1Char('/') + sub) {
                say(copyError, Modal::Kind::Error, dialogParent);
                ok = false;
                continue;
            }
        }
        if (item.action == CopyItem::Scramble) {
            try {
                const QList<ScrambleFault> faults = m_ops.scramble(source, target);
                noteWritten(item.target);
                if (!faults.isEmpty())
                    scrambleFaults.append({item.name, faults});
            } catch (const std::exception &) {
                // Named as a failed copy is: the page, then the next file.
                say(copyError, Modal::Kind::Error, dialogParent);
                ok = false;
            }
            continue;
        }
        if (!m_ops.copy(source, target)) {
            say(copyError, Modal::Kind::Error, dialogParent);
            ok = false;
            continue;
        }
        noteWritten(item.target);
    }
    return ok;
}

void PubCompiler::notWritten(const QString &path, const QString &reason)
{
    if (onBusyCursor)
        onBusyCursor(false);
    say(writeFailureText(path, reason), Modal::Kind::Error, dialogParent);
}

bool PubCompiler::writeSetupIni(const QString &outDir)
{
    if (!salida.isEmpty()) {
        const QString library = m_in.programDir + imagingLibrary;
        QString error;
        if (m_ops.copy(library, outDir + imagingLibrary, &error))
            noteWritten(imagingLibrary);
        else if (!m_ops.readable(library))
            say(QStringLiteral("Ilib31ht.dll not found"), Modal::Kind::Error, dialogParent);
        else
            say(error, Modal::Kind::Error, dialogParent);
    }
    const QList<DirEntry> entries = orderEntries(m_ops.entries(outDir), m_writeOrder);
    const QString path = outDir + setupIni;
    // In the publication file's own form, so that both name the pages alike.
    QString error;
    if (!m_ops.writeLines(path, setupIniLines(!salida.isEmpty(), entries, m_in.setup), m_in.publicationFormat,
                          &error)) {
        notWritten(path, error);
        return false;
    }
    return true;
}

void PubCompiler::copyfilespub(const CompileInput &in)
{
    if (in.articles.isEmpty() || in.publicationDir.isEmpty()) {
        say(QStringLiteral("Open or create and save a publication before click this button!"),
            Modal::Kind::Information, dialogParent);
        return;
    }
    m_in = in;
    m_pubReal.clear();
    m_judged.clear();
    forgetSteps();
    salida.clear();
    compileFailed = false;
    scrambleFaults.clear();
    m_writeOrder.clear();
    m_written.clear();
    m_outDir.clear();
    QString folder = in.publicationDir;
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!m_ops.setCurrent(folder)) {
        say(QStringLiteral("Cannot change to the folder ") + folder, Modal::Kind::Error, dialogParent);
        return;
    }
    // A compile that cannot run creates nothing: without the viewer program there is no
    // distribution folder.
    if (!m_ops.readable(in.programDir + viewerFile)) {
        say(QStringLiteral("The file \"VLViewer.EXE\" is missing"), Modal::Kind::Error, dialogParent);
        return;
    }
    QString name = QStringLiteral("TEMP");
    if (!Modal::input(QStringLiteral("Input box"), QStringLiteral("Subdirectory name for the distribution files"),
                      name, dialogParent))
        return;
    if (!isPlainFolderName(name)) {
        say(QStringLiteral("Invalid subdirectory name: ") + name, Modal::Kind::Error, dialogParent);
        return;
    }
    const QString outDir = in.publicationDir + name + QLatin1Char('/');
    if (m_ops.exists(in.publicationDir + name)) {
        say(QStringLiteral("The directory exists! Try with other name or erase it."), Modal::Kind::Error, dialogParent);
        return;
    }
    // Made here, not found: a folder that appeared since the question is not written into.
    if (!m_ops.makeDir(in.publicationDir + name)) {
        say(QStringLiteral("Cannot create the directory ") + outDir, Modal::Kind::Error, dialogParent);
        return;
    }
    m_outDir = outDir;
    if (onBusyCursor)
        onBusyCursor(true);
    if (onWorking)
        onWorking(true);
    // The last step on every path from here, an escaping error included: the cursor back to
    // normal, the working panel hidden and reset.
    struct Finally {
        PubCompiler &c;
        ~Finally()
        {
            if (c.onBusyCursor)
                c.onBusyCursor(false);
            if (c.onWorking)
                c.onWorking(false);
        }
    } finally{*this};

    [&] {
        for (const QString &article : in.articles) {
            addLinkedFiles(article);
            if (compileFailed)
                return;
            salida << article;
            progress(QStringLiteral("Processing ")
                     + (scrambles(article, in.scramble) ? changeFileExt(article, QStringLiteral(".hte")) : article));
        }
        // "help.htm" and "logo.bmp" of the publication folder; one that is a link to a file
        // outside it goes to the list unread, and copying it gives the copy error.
        const QString help = QStringLiteral("help.htm"), logo = QStringLiteral("logo.bmp");
        if (readableInPublication(help)) {
            salida << help;
            addLinkedFiles(help);
            if (compileFailed)
                return;
        } else if (judge(help) == Source::Refused) {
            salida << help;
        }
        if (readableInPublication(logo) || judge(logo) == Source::Refused)
            salida << logo;

        // The publication copy, written here directly: the publication's own file, name and
        // modified state stay as they were.
        if (!in.publicationFile.isEmpty() && in.publicationLines) {
            const QString copy = outDir + in.publicationFile;
            QString error;
            if (!m_ops.writeLines(copy, in.publicationLines(publicationCopyPages(in.articles, in.scramble)),
                                  in.publicationFormat, &error)) {
                notWritten(copy, error);
                return;
            }
            noteWritten(in.publicationFile);
        }

        // The viewer was there when the compile began; a copy that fails on writing says so.
        QString error;
        if (!m_ops.copy(in.programDir + viewerFile, outDir + setupExe, &error)) {
            if (onBusyCursor)
                onBusyCursor(false);
            say(m_ops.readable(in.programDir + viewerFile) ? error : QStringLiteral("The file \"VLViewer.EXE\" is missing"),
                Modal::Kind::Error, dialogParent);
            return;
        }
        noteWritten(setupExe);

        const bool copied = salida.isEmpty() || copySalidaFiles(outDir, in.scramble);
        if (!scrambleFaults.isEmpty()) {
            QStringList warnings;
            for (const auto &[page, faults] : scrambleFaults)
                warnings << scrambleWarning(page, faults);
            say(warnings.join(QLatin1Char('\n')), Modal::Kind::Warning, dialogParent);
        }
        const bool written = copied && writeSetupIni(outDir);
        if (onBusyCursor)
            onBusyCursor(false);
        if (written)
            say(QStringLiteral("Your distribution files are in ") + outDir, Modal::Kind::Information, dialogParent);
        else if (!copied)
            say(QStringLiteral("Copy files failure"), Modal::Kind::Error, dialogParent);
    }();
}
