// The publication compile: scanning the pages for the files they reference, collecting them,
// copying (or scrambling) them into a new distribution folder beside the viewer program and
// writing "setup.ini" for the viewer's installer. Everything here works over page bytes, plain
// values and a small file-operations interface; no widget is touched.
#pragma once

#include "platform/TextFiles.h"
#include "publish/Htefile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// ---- The page scan ------------------------------------------------------------------------

// The four tag tests, made at every "<" of a page.
enum class ScanTest { BodyBackground, Image, Link, Sound };

struct ScanHit {
    ScanTest test;
    QString value;   // the first quoted text after the "<", at most maxScanValue characters
    bool operator==(const ScanHit &) const = default;
};

constexpr int maxScanValue = 255;

// Every hit of a page, in page order. A value runs from the first quotation mark or apostrophe
// after the "<" to the next one of either kind; a tag with no such pair ahead takes no value.
// Pages of any size; the walk never reads past the end.
QList<ScanHit> scanPage(const QByteArray &page);

// What one hit asks of the compile: add a name to the files to distribute, or ask about a
// missing file. `readable` answers for a value as the page writes it.
struct CollectStep {
    enum What { Add, Ask } what;
    QString value;
    bool operator==(const CollectStep &) const = default;
};
QList<CollectStep> collectSteps(const ScanHit &hit, const std::function<bool(const QString &)> &readable);

// The extension of a name, with its dot ("" when it has none), as the system takes it.
QString extractFileExt(const QString &name);

// ---- Names and the copy plan --------------------------------------------------------------

// A name taken from a page may be copied: relative, no "..", no drive or URL form, no empty
// part. Subfolders ("img/a.gif") are allowed.
bool isSafeRelativeName(const QString &name);
// The name without its "." parts, which change nothing: "./b.htm" names the file "b.htm".
QString withoutDotParts(const QString &name);
// A typed name for the distribution folder: one plain name (no separator, not "." or "..",
// not blanks only, no NUL and no line break).
bool isPlainFolderName(const QString &name);

// The distinct names of the files to distribute: sorted without regard to case (exact
// duplicates side by side), each exact name once.
QStringList distinctNames(const QStringList &salida);

// Whether a name is one the compile writes into the distribution folder itself (the viewer as
// "setup.exe", the imaging library, "setup.ini" and the publication copy): never replaced.
bool isReservedTarget(const QString &target, const QString &publicationCopy);

struct CopyItem {
    enum Action { Copy, Scramble, Refuse } action;
    QString name;     // as the pages write it, relative to the publication folder
    QString target;   // relative to the distribution folder
    bool operator==(const CopyItem &) const = default;
};
QList<CopyItem> copyPlan(const QStringList &salida, bool scramble, const QString &publicationCopy);

// The page names of the publication copy: in a scrambled compile a page that is scrambled
// (extension ".htm") is named ".hte"; every other name stays.
QStringList publicationCopyPages(const QStringList &articles, bool scramble);

// ---- setup.ini ----------------------------------------------------------------------------

struct SetupFields {
    QString nombre, group, icon, exe, path;
};
struct DirEntry {
    QString name;
    qint64 size = 0;
    bool operator==(const DirEntry &) const = default;
};

// Entries in the order the compile wrote them (names in `writeOrder`), any others after them
// by name.
QList<DirEntry> orderEntries(const QList<DirEntry> &entries, const QStringList &writeOrder);
// The lines of "setup.ini" for the distribution folder's entries (in their order).
QStringList setupIniLines(bool hasFiles, const QList<DirEntry> &entries, const SetupFields &f);

// ---- File operations ----------------------------------------------------------------------

class FileOps {
public:
    virtual ~FileOps() = default;
    enum class Read { Ok, CannotOpen, Short };
    virtual bool readable(const QString &path) = 0;
    // The real path of an existing entry (links followed, canonical); empty when there is none.
    // Resolving opens nothing.
    virtual QString realPath(const QString &path) = 0;
    // The real path of `relative` (plain parts, "/" between them) inside a folder given by its
    // real path; empty when there is no such entry.
    virtual QString realPathBelow(const QString &realFolder, const QString &relative)
    {
        return realPath(realFolder + QLatin1Char('/') + relative);
    }
    virtual bool exists(const QString &path) = 0;
    virtual Read readAll(const QString &path, QByteArray &data) = 0;
    // A new folder: false when any entry of that name exists (or appears meanwhile).
    virtual bool makeDir(const QString &path) = 0;
    // A folder and every missing folder above it.
    virtual bool makePath(const QString &path) = 0;
    virtual bool setCurrent(const QString &path) = 0;
    // A copy into a new file: an existing entry of the target's name, a link included, is
    // never written to or through. False with the reason in `error` (which names the file).
    virtual bool copy(const QString &source, const QString &target, QString *error = nullptr) = 0;
    // Throws ProgramError on an input or output error.
    virtual QList<ScrambleFault> scramble(const QString &source, const QString &target) = 0;
    // Lines ended by CR LF, in the form given (TextFiles.h, joinTextLines); a link of that name
    // is never written through. False with the system's reason in `error`.
    virtual bool writeLines(const QString &path, const QStringList &lines, const PageFormat &format = PageFormat(),
                            QString *error = nullptr) = 0;
    // The entries of a folder (no "." and ".."), a folder's size the total of its files.
    virtual QList<DirEntry> entries(const QString &path) = 0;
};

// The real file system.
class DiskFileOps : public FileOps {
public:
    bool readable(const QString &path) override;
    QString realPath(const QString &path) override;
    QString realPathBelow(const QString &realFolder, const QString &relative) override;
    bool exists(const QString &path) override;
    Read readAll(const QString &path, QByteArray &data) override;
    bool makeDir(const QString &path) override;
    bool makePath(const QString &path) override;
    bool setCurrent(const QString &path) override;
    bool copy(const QString &source, const QString &target, QString *error = nullptr) override;
    QList<ScrambleFault> scramble(const QString &source, const QString &target) override;
    bool writeLines(const QString &path, const QStringList &lines, const PageFormat &format = PageFormat(),
                    QString *error = nullptr) override;
    QList<DirEntry> entries(const QString &path) override;
};

// ---- The compile --------------------------------------------------------------------------

struct CompileInput {
    QStringList articles;           // the article list as it stands
    QString publicationDir;         // with a trailing "/"; empty: the publication has no file
    QString publicationFile;        // the publication file's name without folder
    QString programDir;             // with a trailing "/": "VLVIEWER.EXE" and "Ilib31ht.dll"
    SetupFields setup;
    bool scramble = false;
    // The lines of the publication file with the given page list.
    std::function<QStringList(const QStringList &pages)> publicationLines;
    PageFormat publicationFormat;    // the form of the publication file: its copy and setup.ini too
};

class PubCompiler {
public:
    explicit PubCompiler(FileOps &ops) : m_ops(ops) {}

    // What the window shows while the compile runs.
    std::function<void(const QString &)> onProgress;   // the working panel's text
    std::function<void(bool)> onBusyCursor;            // hourglass on/off
    std::function<void(bool)> onWorking;               // working panel shown / hidden and reset
    QWidget *dialogParent = nullptr;

    // The whole compile; everything is reported by messages.
    void copyfilespub(const CompileInput &in);
    // Scans one page (named relative to the publication folder).
    void addLinkedFiles(const QString &page);
    // Copies or scrambles every distinct name of `salida` into `outDir` (trailing "/").
    bool copySalidaFiles(const QString &outDir, bool scramble);
    // Copies the imaging library into `outDir` and writes "setup.ini" there; false when
    // "setup.ini" could not be written.
    bool writeSetupIni(const QString &outDir);

    QStringList salida;             // the files to distribute, as collected
    bool compileFailed = false;     // the user cancelled a missing-file question
    QString distributionDir() const { return m_outDir; }  // with a trailing "/" once created
    // Pages whose scrambled form will not read back, with their faults.
    QList<QPair<QString, QList<ScrambleFault>>> scrambleFaults;

    // The publication for addLinkedFiles/copySalidaFiles/writeSetupIni used one by one
    // (copyfilespub sets it itself); salida and the other state are kept.
    void setInput(const CompileInput &in)
    {
        m_in = in;
        m_pubReal.clear();
        m_judged.clear();
        forgetSteps();
    }

    // Where a name of the publication stands, judged before anything opens or probes it: a
    // name that is not a plain relative one, or whose real path (links followed) lies outside
    // the publication folder, is refused; `real` gets the real path of one inside. "." parts
    // are left out first. A name is judged once in a compile.
    enum class Source { Inside, Missing, Refused };
    Source judge(const QString &name, QString *real = nullptr);
    // Whether a name is a readable file inside the publication folder; a refused name never
    // is. Asked once a name in a compile.
    bool readableInPublication(const QString &name);

private:
    struct Verdict {
        Source source = Source::Missing;
        QString real;         // the real path of a name inside
        int readable = -1;    // not asked yet, false, true
    };
    QString inPub(const QString &name) const;
    Verdict &verdict(const QString &name);
    Source judgeOnDisk(const QString &name, QString *real);
    void collect(const ScanHit &hit, QList<CollectStep> &steps);
    QString m_pubReal;   // the publication folder's real path
    QHash<QString, Verdict> m_judged;   // name as the pages write it: how it was judged
    // What each hit asked of the compile, by test and value: every further hit of the same
    // test and value asks the same.
    QHash<QString, QList<CollectStep>> m_steps[4];
    void forgetSteps()
    {
        for (auto &steps : m_steps)
            steps.clear();
    }
    void noteWritten(const QString &relative);
    void notWritten(const QString &path, const QString &reason);
    void progress(const QString &text);
    FileOps &m_ops;
    CompileInput m_in;
    QString m_outDir;
    QStringList m_writeOrder;
    QSet<QString> m_written;
};
