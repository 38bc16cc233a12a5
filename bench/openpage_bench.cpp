// Opening a 10 MB page in an editing window, side by side with a bare
// QPlainTextEdit::setPlainText of the same file: time and peak memory of each, in one run.
// Each measurement runs in a fresh child process so that the peaks do not mix. Both clocks
// start once the windows exist; the program's size box is the real box, answered as soon as it
// has painted, and its time is counted.
//
//   openpage_bench [rounds]
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"

#include "BenchSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// The closing tags take 18 bytes, so stopping 20 short of the size leaves room for them. The
// result is never smaller than size - 2, and may run over by up to about one paragraph.
QByteArray makePage(qint64 size)
{
    QByteArray page = "<HTML>\r\n<HEAD>\r\n<TITLE>Benchmark page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
    int n = 0;
    while (page.size() < size - 20) {
        page += "<P>Paragraph " + QByteArray::number(n++) +
                " with <B>bold</B>, <I>italic</I> and a <A HREF=\"page.htm\">link</A>.</P>\r\n";
        // n has already moved on here, so the first blank line follows paragraph 6, the next
        // paragraph 13.
        if (n % 7 == 0)
            page += "\r\n";
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

// One measurement in this (child) process: prints "milliseconds peak-kilobytes".
int child(const QString &kind, const QString &file)
{
    // Qt picks its platform when the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv, so both must live as long as app.
    int argc = 1;
    char name[] = "openpage_bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    qint64 ms = 0;
    if (kind == QLatin1String("bare")) {
        QPlainTextEdit edit;
        edit.resize(800, 600);
        edit.show();
        QCoreApplication::processEvents();
        resetPeak();
        // Resident memory with the window already up. It is taken off the high-water mark below,
        // so the figure is the growth from opening the page, not the whole process.
        const qint64 base = statusKb("VmRSS:");
        QElapsedTimer t;
        // Reading the file and decoding it from UTF-8 count in the time, as well as setPlainText.
        t.start();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        edit.setPlainText(QString::fromUtf8(f.readAll()));
        QCoreApplication::processEvents();
        ms = t.elapsed();
        std::printf("%lld %lld\n", ms, statusKb("VmHWM:") - base);
        return 0;
    }
    // Must exist before OpenHTM: the size box is modal, and an unanswered one would hold this
    // child, and the parent waiting for it, forever.
    BoxAnswerer answers;
    initMainGlobals();
    auto *main = new TMain;
    recFiles = new TrecFiles(main);
    main->resize(800, 600);
    main->show();
    QCoreApplication::processEvents();
    resetPeak();
    const qint64 base = statusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    main->OpenHTM(file);
    // A large page comes in parts.
    while (!main->activeEditor() || main->activeEditor()->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    ms = t.elapsed();
    std::printf("%lld %lld\n", ms, statusKb("VmHWM:") - base);
    // The figures are already printed, but exit code 1 makes run() drop them, so a page that came
    // in short does not pass for a fast one.
    if (!main->activeEditor() || main->activeEditor()->memoText().size() < 1000000)
        return 1;
    for (Tedicion *ed : main->editors())
        ed->closeWithoutAsking();
    delete main;
    return 0;
}

// Both are -1 when the run failed.
struct Figure {
    qint64 ms, kb;
};

Figure run(const QString &self, const QString &kind, const QString &file)
{
    QProcess p;
    p.start(self, {QStringLiteral("--child"), kind, file});
    // -1 lifts the default limit of 30 seconds, which a slow opening could pass.
    p.waitForFinished(-1);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    // Exactly two numbers are expected, so anything else the child prints on standard output fails
    // the run.
    if (p.exitCode() != 0 || parts.size() != 2) {
        std::fprintf(stderr, "%s run failed: %s\n", qPrintable(kind), p.readAllStandardError().constData());
        return {-1, -1};
    }
    return {parts[0].toLongLong(), parts[1].toLongLong()};
}

} // namespace

int main(int argc, char **argv)
{
    // The program starts itself again for each measurement. This comes before the QCoreApplication
    // because a child builds its own application object, and a process may have only one.
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    // No argument gives 5 rounds; "0" or a word gives 1.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.htm"));
    {
        // The block closes the file, which flushes it before any child reads it.
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(makePage(10 * 1024 * 1024));
    }
    const QString self = QCoreApplication::applicationFilePath();
    QList<qint64> bareMs, bareKb, openMs, openKb;
    for (int i = 0; i < rounds; ++i) {
        const Figure b = run(self, QStringLiteral("bare"), file);
        const Figure o = run(self, QStringLiteral("open"), file);
        bareMs << b.ms;
        bareKb << b.kb;
        openMs << o.ms;
        openKb << o.kb;
    }
    const qint64 bm = median(bareMs), bk = median(bareKb), om = median(openMs), ok = median(openKb);
    std::printf("10 MB page, median of %d rounds\n", rounds);
    std::printf("%-28s %10s %14s\n", "", "time (ms)", "peak (MB)");
    std::printf("%-28s %10lld %14.1f\n", "QPlainTextEdit::setPlainText", bm, bk / 1024.0);
    std::printf("%-28s %10lld %14.1f\n", "OpenHTM", om, ok / 1024.0);
    // A bare median of zero or below prints 0.00 instead of being divided by; 300 ms against 120
    // ms prints 2.50.
    std::printf("%-28s %10.2f %14.2f\n", "ratio", bm > 0 ? double(om) / bm : 0.0, bk > 0 ? double(ok) / bk : 0.0);
    return 0;
}
