// Compile and scramble speed, each beside `cp` of the same files in the same run:
//  - a publication of 1,000 small pages referencing 2,000 small pictures, plain and scrambled;
//  - a link-heavy publication: 200 pages of about 15 KB with about 168 links each (to the
//    other pages and to two pictures of their own, 400 pictures in all), plain and scrambled,
//    beside `cp -r` of the publication and program folders;
//  - scrambling one 100 MB page.
// Prints the median and the best of several rounds of each and the ratio of the medians.
// Usage: compile_bench [rounds] [folder] [cases]   (the folder defaults to the system's temporary
// one; cases, a comma-separated choice of "small", "linked" and "big", default all of them)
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
#include <vector>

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

// Runs cp with the given arguments and the target folder last; the time it took.
double runCp(const QStringList &arguments, const QString &target)
{
    QDir().mkpath(target);
    QElapsedTimer t;
    t.start();
    QProcess cp;
    cp.start(QStringLiteral("cp"), arguments + QStringList{target});
    cp.waitForFinished(-1);
    const double ms = t.nsecsElapsed() / 1e6;
    if (cp.exitCode() != 0) {
        std::fprintf(stderr, "cp failed: %s\n", cp.readAllStandardError().constData());
        std::exit(1);
    }
    return ms;
}

struct Figures {
    std::vector<double> runs;
    void add(double ms) { runs.push_back(ms); }
    double best() const { return runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end()); }
    double median() const
    {
        if (runs.empty())
            return 0;
        std::vector<double> r = runs;
        std::sort(r.begin(), r.end());
        return r.size() % 2 ? r[r.size() / 2] : (r[r.size() / 2 - 1] + r[r.size() / 2]) / 2;
    }
};

void report(const char *what, const Figures &ours, const Figures &cp, const char *reference = "cp")
{
    std::printf("%-38s median %8.1f ms  best %8.1f ms | %-5s median %8.1f ms  best %8.1f ms | ratio %.2f\n",
                what, ours.median(), ours.best(), reference, cp.median(), cp.best(), ours.median() / cp.median());
    std::fflush(stdout);
}

// One compile of the publication into a new folder named `folder`; the time it took. The
// folder is removed afterwards.
double compileOnce(Answers &answers, const QString &pub, const QString &prog, const QStringList &articles,
                   bool scramble, const QString &folder)
{
    DiskFileOps ops;
    PubCompiler compiler(ops);
    CompileInput in;
    in.articles = articles;
    in.publicationDir = pub;
    in.publicationFile = QStringLiteral("bench.pub");
    in.programDir = prog;
    in.scramble = scramble;
    in.publicationLines = [](const QStringList &pages) { return QStringList{QStringLiteral("[PAGES]")} + pages; };
    answers.folder = folder;
    answers.messages = 0;
    QElapsedTimer t;
    t.start();
    compiler.copyfilespub(in);
    const double ms = t.nsecsElapsed() / 1e6;
    if (answers.messages != 1 || !answers.last.startsWith(QStringLiteral("Your distribution files are in "))) {
        std::fprintf(stderr, "compile failed: %s\n", qPrintable(answers.last));
        std::exit(1);
    }
    QDir(pub + folder).removeRecursively();
    return ms;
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
    const QStringList cases = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','))
                                       : QStringList{QStringLiteral("small"), QStringLiteral("linked"), QStringLiteral("big")};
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

    const QString cwd = QDir::currentPath();
    Figures plain, scrambled, cpPub;
    for (int r = 0; r < rounds && cases.contains(QStringLiteral("small")); ++r) {
        plain.add(compileOnce(answers, pub, prog, articles, false, QStringLiteral("D%1p").arg(r)));
        scrambled.add(compileOnce(answers, pub, prog, articles, true, QStringLiteral("D%1s").arg(r)));
        const QString target = root.filePath(QStringLiteral("cp%1").arg(r));
        cpPub.add(runCp(QStringList{QStringLiteral("--")} + files, target));
        QDir(target).removeRecursively();
    }
    if (cases.contains(QStringLiteral("small"))) {
        report("compile 1000 pages, 2000 pictures", plain, cpPub);
        report("scrambled compile, same", scrambled, cpPub);
    }

    // The link-heavy publication: 200 pages of about 15 KB, each with 166 links to the other
    // pages and its two pictures of 6 KB (5.4 MB in all), in folders of their own.
    const QString linked = root.filePath(QStringLiteral("linked")) + QLatin1Char('/');
    QDir().mkpath(linked);
    QStringList linkedArticles;
    {
        const QByteArray picture(6 * 1024, 'p');
        const auto pageName = [](int i) { return QStringLiteral("chapter%1.htm").arg(i, 3, 10, QLatin1Char('0')); };
        for (int i = 0; i < 200; ++i) {
            const QString a = QStringLiteral("fig%1a.gif").arg(i), b = QStringLiteral("fig%1b.gif").arg(i);
            QByteArray page = "<HTML><HEAD><TITLE>Chapter</TITLE></HEAD>\r\n<BODY>\r\n<IMG SRC=\"" + a.toUtf8()
                              + "\">\r\n";
            for (int k = 0; k < 166; ++k) {
                page += "<P>See also <A HREF=\"" + pageName((i + 1 + k) % 200).toUtf8()
                        + "\">the next part</A> for the rest.</P>\r\n";
                if (k == 83)
                    page += "<IMG SRC=\"" + b.toUtf8() + "\" ALT=\"figure\">\r\n";
            }
            while (page.size() < 15 * 1024 - 20)
                page += "<P>Some text of the page.</P>\r\n";
            page += "</BODY></HTML>\r\n";
            put(linked + pageName(i), page);
            put(linked + a, picture);
            put(linked + b, picture);
            linkedArticles << pageName(i);
        }
    }
    Figures linkedPlain, linkedScrambled, cpLinked;
    for (int r = 0; r < rounds && cases.contains(QStringLiteral("linked")); ++r) {
        linkedPlain.add(compileOnce(answers, linked, prog, linkedArticles, false, QStringLiteral("L%1p").arg(r)));
        linkedScrambled.add(compileOnce(answers, linked, prog, linkedArticles, true, QStringLiteral("L%1s").arg(r)));
        const QString target = root.filePath(QStringLiteral("cpr%1").arg(r));
        cpLinked.add(runCp(QStringList{QStringLiteral("-r"), QStringLiteral("--"), linked, prog}, target));
        QDir(target).removeRecursively();
    }
    QDir::setCurrent(cwd);
    if (cases.contains(QStringLiteral("linked"))) {
        report("compile 200 linked pages, 400 pictures", linkedPlain, cpLinked, "cp -r");
        report("scrambled compile, same", linkedScrambled, cpLinked, "cp -r");
    }
    if (!cases.contains(QStringLiteral("big"))) {
        Modal::install(nullptr);
        return 0;
    }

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
        cpBig.add(runCp(QStringList{QStringLiteral("--"), big}, cpTarget));
        QDir(cpTarget).removeRecursively();
    }
    report("scramble 100 MB (compile, new)", scrNew, cpBig);
    report("scramble 100 MB (Save as, atomic)", scrReplace, cpBig);
    report("read+write 100 MB unchanged", plainCopy, cpBig);
    Modal::install(nullptr);
    return 0;
}
