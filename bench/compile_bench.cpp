// Compile and scramble speed, each beside `cp` of the same files in the same run:
//  - a publication of 1,000 small pages referencing 2,000 small pictures, plain and scrambled;
//  - scrambling one 100 MB page.
// Prints the best of several rounds of each and the ratio to `cp`.
// Usage: compile_bench [rounds] [folder]   (the folder defaults to the system's temporary one)
#include "publish/Htefile.h"
#include "publish/Pubcompile.h"

#include "platform/Modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Answers the compile's input box with a folder name and every message with OK.
class Answers : public Modal::Handler {
public:
    QString folder;
    int messages = 0;
    QString last;
    Modal::Answer message(QWidget *, const QString &, const QString &text, Modal::Kind, Modal::Buttons) override
    {
        ++messages;
        last = text;
        return Modal::Answer::Ok;
    }
    bool input(QWidget *, const QString &, const QString &, QString &value) override
    {
        value = folder;
        return true;
    }
    Modal::FileAnswer file(QWidget *, const Modal::FileRequest &) override { return {}; }
    bool color(QWidget *, QColor &) override { return false; }
    bool font(QWidget *, QFont &) override { return false; }
    bool print(QWidget *, QPrinter &) override { return false; }
    bool dialog(QDialog &) override { return false; }
};

void put(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

double runCp(const QStringList &files, const QString &target)
{
    QDir().mkpath(target);
    QElapsedTimer t;
    t.start();
    QProcess cp;
    cp.start(QStringLiteral("cp"), QStringList{QStringLiteral("--")} + files + QStringList{target});
    cp.waitForFinished(-1);
    const double ms = t.nsecsElapsed() / 1e6;
    if (cp.exitCode() != 0) {
        std::fprintf(stderr, "cp failed: %s\n", cp.readAllStandardError().constData());
        std::exit(1);
    }
    return ms;
}

struct Figures {
    double best = 1e300, total = 0;
    int n = 0;
    void add(double ms) { best = std::min(best, ms); total += ms; ++n; }
    double mean() const { return n ? total / n : 0; }
};

void report(const char *what, const Figures &ours, const Figures &cp)
{
    std::printf("%-34s best %9.1f ms  mean %9.1f ms | cp best %9.1f ms  mean %9.1f ms | ratio %.2f\n",
                what, ours.best, ours.mean(), cp.best, cp.mean(), ours.best / cp.best);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir root(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/compile-bench-XXXXXX")
                                : QDir::tempPath() + QStringLiteral("/compile-bench-XXXXXX"));
    if (!root.isValid())
        return 1;
    Answers answers;
    Modal::install(&answers);

    // The publication: 1,000 pages of about 1 KB, each with two pictures of its own (2 KB).
    const QString pub = root.filePath(QStringLiteral("pub")) + QLatin1Char('/');
    const QString prog = root.filePath(QStringLiteral("prog")) + QLatin1Char('/');
    QDir().mkpath(pub);
    QDir().mkpath(prog);
    put(prog + QStringLiteral("VLVIEWER.EXE"), QByteArray(300 * 1024, 'v'));
    put(prog + QStringLiteral("Ilib31ht.dll"), QByteArray(100 * 1024, 'l'));
    QStringList articles, files;
    const QByteArray picture(2048, 'p');
    for (int i = 0; i < 1000; ++i) {
        const QString name = QStringLiteral("page%1.htm").arg(i, 4, 10, QLatin1Char('0'));
        const QString a = QStringLiteral("pic%1a.gif").arg(i), b = QStringLiteral("pic%1b.gif").arg(i);
        QByteArray page = "<HTML><BODY BACKGROUND=\"" + a.toUtf8() + "\">\r\n<H1>Page</H1>\r\n";
        while (page.size() < 900)
            page += "<P>Some text of the page, a line of words.</P>\r\n";
        page += "<IMG SRC=\"" + b.toUtf8() + "\"><A HREF=\"#top\">top</A>\r\n</BODY></HTML>\r\n";
        put(pub + name, page);
        put(pub + a, picture);
        put(pub + b, picture);
        articles << name;
        files << pub + name << pub + a << pub + b;
    }
    files << prog + QStringLiteral("VLVIEWER.EXE") << prog + QStringLiteral("Ilib31ht.dll");

    DiskFileOps ops;
    const QString cwd = QDir::currentPath();
    Figures plain, scrambled, cpPub;
    for (int r = 0; r < rounds; ++r) {
        for (bool scramble : {false, true}) {
            PubCompiler compiler(ops);
            CompileInput in;
            in.articles = articles;
            in.publicationDir = pub;
            in.publicationFile = QStringLiteral("bench.pub");
            in.programDir = prog;
            in.scramble = scramble;
            in.publicationLines = [](const QStringList &pages) { return QStringList{QStringLiteral("[PAGES]")} + pages; };
            answers.folder = QStringLiteral("D%1%2").arg(r).arg(scramble ? 's' : 'p');
            QElapsedTimer t;
            t.start();
            compiler.copyfilespub(in);
            (scramble ? scrambled : plain).add(t.nsecsElapsed() / 1e6);
            if (!answers.last.startsWith(QStringLiteral("Your distribution files are in "))) {
                std::fprintf(stderr, "compile failed: %s\n", qPrintable(answers.last));
                return 1;
            }
            QDir(pub + answers.folder).removeRecursively();
        }
        const QString target = root.filePath(QStringLiteral("cp%1").arg(r));
        cpPub.add(runCp(files, target));
        QDir(target).removeRecursively();
    }
    QDir::setCurrent(cwd);
    report("compile 1000 pages, 2000 pictures", plain, cpPub);
    report("scrambled compile, same", scrambled, cpPub);

    // One page of 100 MB: text lines.
    const QString big = root.filePath(QStringLiteral("big.htm"));
    {
        QByteArray line = "<P>A long page made of many lines of ordinary text, and more.</P>\r\n";
        QByteArray data;
        data.reserve(100 * 1024 * 1024 + line.size());
        while (data.size() < 100 * 1024 * 1024)
            data += line;
        put(big, data);
    }
    Figures scrNew, scrReplace, plainCopy, cpBig;
    for (int r = 0; r < rounds; ++r) {
        const QString target = root.filePath(QStringLiteral("big%1.hte").arg(r));
        for (HteTarget mode : {HteTarget::New, HteTarget::Replace}) {
            QElapsedTimer t;
            t.start();
            const auto faults = encArchi(big, target, scrambleSettings(), mode);
            (mode == HteTarget::New ? scrNew : scrReplace).add(t.nsecsElapsed() / 1e6);
            if (!faults.isEmpty())
                std::fprintf(stderr, "unexpected faults\n");
            QFile::remove(target);
        }
        {   // The same bytes through the program's own read and write, unchanged.
            QElapsedTimer t;
            t.start();
            DiskFileOps().copy(big, target);
            plainCopy.add(t.nsecsElapsed() / 1e6);
            QFile::remove(target);
        }
        const QString cpTarget = root.filePath(QStringLiteral("cpbig%1").arg(r));
        cpBig.add(runCp({big}, cpTarget));
        QDir(cpTarget).removeRecursively();
    }
    report("scramble 100 MB (compile, new)", scrNew, cpBig);
    report("scramble 100 MB (Save as, atomic)", scrReplace, cpBig);
    report("read+write 100 MB unchanged", plainCopy, cpBig);
    Modal::install(nullptr);
    return 0;
}
