// Large pages side by side in one run: the program, the floor (a bare QMainWindow with a
// QPlainTextEdit that loads the same file before it shows) and, when it is installed, the
// FeatherPad editor as a peer. Each measurement runs in a fresh process, so that peaks and
// caches do not mix; the figures are medians over the rounds.
//
//   largepage_bench [rounds] [--quick]
//
// Run it under a display (xvfb-run -a -s "-screen 0 1280x1024x24"); without one the program
// and the floor run offscreen and the peer is left out.
//
// Figures: CPU per typed key, per paste of one line and per Undo in the middle of a page;
// the time until an opened page is shown and painted ("settled"), the peak memory of the
// process, and the longest moment the program did not answer while the page opened.
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Answers the size information box that a page this large brings up.
class OkToEverything : public Modal::Handler {
public:
    Modal::Answer message(QWidget *, const QString &, const QString &, Modal::Kind, Modal::Buttons) override
    {
        return Modal::Answer::Ok;
    }
    bool input(QWidget *, const QString &, const QString &, QString &) override { return false; }
    Modal::FileAnswer file(QWidget *, const Modal::FileRequest &) override { return {}; }
    bool color(QWidget *, QColor &) override { return false; }
    bool font(QWidget *, QFont &) override { return false; }
    bool print(QWidget *, QPrinter &) override { return false; }
    bool dialog(QDialog &) override { return false; }
};

qint64 statusKb(qint64 pid, const char *field)
{
    QFile f(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// CPU time of another process, in milliseconds.
double cpuMsOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    const QList<QByteArray> parts = s.mid(s.lastIndexOf(')') + 2).split(' ');
    return (parts.value(11).toLongLong() + parts.value(12).toLongLong()) * 1000.0 / sysconf(_SC_CLK_TCK);
}

QByteArray makePage(qint64 size)
{
    QByteArray page = "<HTML>\r\n<HEAD>\r\n<TITLE>Benchmark page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
    page.reserve(size + 200);
    int n = 0;
    while (page.size() < size - 20) {
        page += "<P>Paragraph " + QByteArray::number(n++) +
                " with <B>bold</B>, <I>italic</I> and a <A HREF=\"page.htm\">link</A>.</P>\r\n";
        if (n % 7 == 0)
            page += "\r\n";
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

// One line of `size` bytes: a picture in base64 (no blank) or minified markup (blanks).
QByteArray makeLine(qint64 size, bool blanks)
{
    QByteArray line = blanks ? "<P>" : "<IMG SRC=\"data:image/gif;base64,";
    line.reserve(size + 64);
    // Letters and digits only: no break opportunity anywhere in the run.
    const QByteArray piece = blanks ? QByteArray("<A HREF=\"x.htm\">word</A> and <B>more</B> ") : QByteArray("R0lGODlhAQABAIAAAAAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw");
    while (line.size() < size - 8)
        line += piece;
    line += blanks ? "</P>" : "\">";
    return line;
}

// Waits for the first paint of `w` after `since`.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The longest gap between the turns of a 5 ms timer: how long the program did not answer.
class GapWatch : public QObject {
public:
    GapWatch() { connect(&m_timer, &QTimer::timeout, this, [this] { tick(); }); }
    void start() { m_clock.start(); m_last = 0; m_timer.start(5); }
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        maxGap = qMax(maxGap, now - m_last);
        m_last = now;
    }
    qint64 maxGap = 0;
private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

struct Child {
    QApplication *app;
    OkToEverything answers;
    TMain *main = nullptr;
    QMainWindow *floorWindow = nullptr;
    QPlainTextEdit *floorEdit = nullptr;
};

QPlainTextEdit *editorOf(Child &c)
{
    if (c.floorEdit)
        return c.floorEdit;
    return c.main->activeEditor() ? c.main->activeEditor()->Memo1 : nullptr;
}

// Opens the file in the program or the floor; prints "settled-ms peak-kb gap-ms".
bool open(Child &c, const QString &kind, const QString &file, bool print)
{
    PaintWatch paint;
    GapWatch gaps;
    QElapsedTimer t;
    if (kind == QLatin1String("velorin")) {
        Modal::install(&c.answers);
        initMainGlobals();
        c.main = new TMain;
        recFiles = new TrecFiles(c.main);
        c.main->resize(1000, 700);
        c.main->show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QTimer::singleShot(0, c.main, [&] {
            gaps.start();
            t.start();
            c.main->OpenHTM(file);
        });
        // Settled: the whole text is in and painted.
        while (!c.main->activeEditor() || c.main->activeEditor()->isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        c.main->activeEditor()->Memo1->viewport()->installEventFilter(&paint);
        c.main->activeEditor()->Memo1->viewport()->update();
    } else {
        QTimer::singleShot(0, [&] {
            gaps.start();
            t.start();
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                return;
            c.floorWindow = new QMainWindow;
            c.floorEdit = new QPlainTextEdit(c.floorWindow);
            c.floorWindow->setCentralWidget(c.floorEdit);
            c.floorWindow->resize(1000, 700);
            c.floorEdit->setPlainText(QString::fromUtf8(f.readAll()));
            c.floorEdit->viewport()->installEventFilter(&paint);
            c.floorWindow->show();
        });
    }
    while (!paint.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ms = t.elapsed();
    gaps.tick();
    if (print)
        std::printf("%lld %lld %lld\n", ms, statusKb(0, "VmHWM:"), gaps.maxGap);
    return true;
}

void settle(QPlainTextEdit *memo)
{
    QCoreApplication::processEvents();
    memo->viewport()->repaint();
}

// CPU per typed key, per paste of one line and per Undo, in the middle of the page.
void keys(Child &c, const QString &kind, const QString &file)
{
    open(c, kind, file, false);
    QPlainTextEdit *memo = editorOf(c);
    Tedicion *ed = c.main ? c.main->activeEditor() : nullptr;
    memo->setFocus();
    QTextCursor cur(memo->document());
    cur.setPosition(memo->document()->characterCount() / 2);
    memo->setTextCursor(cur);
    memo->ensureCursorVisible();
    settle(memo);
    // Slow keys (a very long line) are measured fewer times.
    double at = cpuMs();
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QCoreApplication::sendEvent(memo, &press);
        settle(memo);
    }
    const int n = cpuMs() - at > 100 ? 3 : 20;
    at = cpuMs();
    for (int i = 0; i < n; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(memo, &press);
        QCoreApplication::sendEvent(memo, &release);
        settle(memo);
    }
    const double key = (cpuMs() - at) / n;
    QApplication::clipboard()->setText(QStringLiteral("<P>A pasted line of text</P>\n"));
    // The first paste after the opening is timed on its own.
    at = cpuMs();
    if (ed)
        ed->Pegar1Click();
    else
        memo->paste();
    settle(memo);
    const double firstPaste = cpuMs() - at;
    at = cpuMs();
    for (int i = 0; i < n; ++i) {
        if (ed)
            ed->Pegar1Click();
        else
            memo->paste();
        settle(memo);
    }
    const double paste = (cpuMs() - at) / n;
    at = cpuMs();
    for (int i = 0; i < n; ++i) {
        if (ed)
            ed->Deshacer1Click();
        else
            memo->undo();
        settle(memo);
    }
    const double undo = (cpuMs() - at) / n;
    std::printf("%.2f %.2f %.2f %.2f\n", key, paste, undo, firstPaste);
}

int child(const QString &what, const QString &kind, const QString &file)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "largepage_bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Child c{&app};
    if (what == QLatin1String("open"))
        open(c, kind, file, true);
    else
        keys(c, kind, file);
    std::fflush(stdout);
    // The figures are out; the process ends without taking the windows down one by one.
    std::_Exit(0);
}

using Figures = QList<double>;

// Runs one child; empty figures when it failed or ran out of time.
Figures run(const QString &self, const QString &what, const QString &kind, const QString &file, int timeoutMs)
{
    QProcess p;
    p.start(self, {QStringLiteral("--child"), what, kind, file});
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    Figures out;
    for (const QByteArray &part : p.readAllStandardOutput().trimmed().split(' '))
        out << part.toDouble();
    return out;
}

// The peer: started on the file, settled once its CPU time has not grown for 400 ms.
Figures runPeer(const QString &file, const QString &home, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("featherpad"), {QStringLiteral("--standalone"), file});
    if (!p.waitForStarted())
        return {};
    double lastCpu = -1;
    qint64 lastChange = 0;
    qint64 peak = 0;
    while (t.elapsed() < timeoutMs) {
        QThread::msleep(10);
        const double cpu = cpuMsOf(p.processId());
        peak = qMax(peak, statusKb(p.processId(), "VmHWM:"));
        if (cpu != lastCpu) {
            lastCpu = cpu;
            lastChange = t.elapsed();
        } else if (t.elapsed() - lastChange > 400 && lastCpu > 0) {
            break;
        }
    }
    const bool timedOut = t.elapsed() >= timeoutMs;
    p.kill();
    p.waitForFinished();
    if (timedOut)
        return {};
    return {double(lastChange), double(peak)};
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

// Medians of each figure over the rounds; empty when any round failed.
Figures medians(const QList<Figures> &rounds)
{
    if (rounds.isEmpty())
        return {};
    Figures out;
    for (qsizetype i = 0; i < rounds.first().size(); ++i) {
        QList<double> v;
        for (const Figures &r : rounds) {
            if (r.size() <= i)
                return {};
            v << r.at(i);
        }
        out << median(v);
    }
    return out;
}

QString cell(const Figures &f, int i, const char *unit, double scale = 1)
{
    if (f.size() <= i)
        return QStringLiteral("—");
    return QString::number(f.at(i) * scale, 'f', f.at(i) * scale < 10 ? 1 : 0) + QLatin1String(unit);
}

QString ratio(const Figures &a, const Figures &b, int i)
{
    if (a.size() <= i || b.size() <= i || b.at(i) <= 0)
        return QStringLiteral("—");
    return QString::number(a.at(i) / b.at(i), 'f', 2);
}

void row(const char *name, const QString &v, const QString &f, const QString &p, const QString &r)
{
    std::printf("| %-46s | %12s | %12s | %12s | %14s |\n", name, qPrintable(v), qPrintable(f), qPrintable(p), qPrintable(r));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 && args.at(1).toInt() > 0 ? args.at(1).toInt() : 5;
    const bool quick = args.contains(QStringLiteral("--quick"));
    const bool peer = !qEnvironmentVariableIsEmpty("DISPLAY") && !QStandardPaths::findExecutable(QStringLiteral("featherpad")).isEmpty();
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString self = QCoreApplication::applicationFilePath();
    const int limit = 120000;

    std::printf("Large pages, median of %d rounds%s\n\n", rounds, peer ? "" : " (no display or no FeatherPad: the peer is left out)");
    row("case", QStringLiteral("Velorin"), QStringLiteral("floor"), QStringLiteral("FeatherPad"), QStringLiteral("Velorin/floor"));
    std::printf("|%s|%s|%s|%s|%s|\n", QByteArray(48, '-').constData(), QByteArray(14, '-').constData(),
                QByteArray(14, '-').constData(), QByteArray(14, '-').constData(), QByteArray(16, '-').constData());

    struct Page { const char *label; QString file; };
    const QList<Page> pages = {{"10 MB", write(QStringLiteral("p10.htm"), makePage(10 << 20))},
                               {"50 MB", write(QStringLiteral("p50.htm"), makePage(50 << 20))}};
    const QString empty = write(QStringLiteral("empty.htm"), QByteArray());
    // The peer's own start, taken off its open times.
    double peerStart = 0;
    if (peer) {
        QList<Figures> r;
        for (int i = 0; i < rounds; ++i)
            r << runPeer(empty, home, limit);
        peerStart = medians(r).value(0);
    }
    auto peerOpen = [&](const QString &file) {
        QList<Figures> r;
        for (int i = 0; peer && i < rounds; ++i)
            r << runPeer(file, home, limit);
        Figures f = medians(r);
        if (!f.isEmpty())
            f[0] = qMax(0.0, f[0] - peerStart);
        return f;
    };
    auto many = [&](const QString &what, const QString &kind, const QString &file, int n) {
        QList<Figures> r;
        for (int i = 0; i < n; ++i)
            r << run(self, what, kind, file, limit);
        return medians(r);
    };

    for (const Page &p : pages) {
        const Figures vk = many(QStringLiteral("keys"), QStringLiteral("velorin"), p.file, rounds);
        const Figures fk = many(QStringLiteral("keys"), QStringLiteral("floor"), p.file, rounds);
        const QByteArray l = p.label;
        row(("CPU per typed key, " + l).constData(), cell(vk, 0, " ms"), cell(fk, 0, " ms"), QStringLiteral("—"), ratio(vk, fk, 0));
        row(("CPU per paste of one line, " + l).constData(), cell(vk, 1, " ms"), cell(fk, 1, " ms"), QStringLiteral("—"),
            QStringLiteral("%1 (of key)").arg(ratio(Figures{vk.value(1)}, Figures{fk.value(0)}, 0)));
        row(("CPU per Undo, " + l).constData(), cell(vk, 2, " ms"), cell(fk, 2, " ms"), QStringLiteral("—"),
            QStringLiteral("%1 (of key)").arg(ratio(Figures{vk.value(2)}, Figures{fk.value(0)}, 0)));
        row(("CPU of the first paste after opening, " + l).constData(), cell(vk, 3, " ms"), cell(fk, 3, " ms"), QStringLiteral("—"), ratio(vk, fk, 3));
    }
    for (const Page &p : pages) {
        const Figures vo = many(QStringLiteral("open"), QStringLiteral("velorin"), p.file, rounds);
        const Figures fo = many(QStringLiteral("open"), QStringLiteral("floor"), p.file, rounds);
        const Figures po = peerOpen(p.file);
        const QByteArray l = p.label;
        row(("open " + l + ": settled").constData(), cell(vo, 0, " ms"), cell(fo, 0, " ms"), cell(po, 0, " ms"), ratio(vo, fo, 0));
        row(("open " + l + ": peak memory").constData(), cell(vo, 1, " MB", 1 / 1024.0), cell(fo, 1, " MB", 1 / 1024.0),
            cell(po, 1, " MB", 1 / 1024.0), ratio(vo, fo, 1));
        row(("open " + l + ": longest unresponsive moment").constData(), cell(vo, 2, " ms"), cell(fo, 2, " ms"), QStringLiteral("—"), ratio(vo, fo, 2));
    }

    struct Line { const char *label; qint64 size; bool blanks; };
    QList<Line> lines = {{"one 1 MB line, no blank", 1 << 20, false}, {"one 1 MB line with blanks", 1 << 20, true},
                         {"one 10 MB line, no blank", 10 << 20, false}, {"one 10 MB line with blanks", 10 << 20, true}};
    if (quick)
        lines.remove(2, 2);
    for (const Line &line : std::as_const(lines)) {
        const QString file = write(QStringLiteral("line.htm"), makeLine(line.size, line.blanks));
        // The slow ones run once: a bare editor word-wraps a long run in time that grows with
        // the square of its length.
        const int n = line.size > (1 << 20) ? 1 : qMin(rounds, 3);
        const Figures vo = many(QStringLiteral("open"), QStringLiteral("velorin"), file, n);
        const Figures fo = many(QStringLiteral("open"), QStringLiteral("floor"), file, n);
        QList<Figures> pr;
        for (int i = 0; peer && i < n; ++i)
            pr << runPeer(file, home, limit);
        Figures po = medians(pr);
        if (!po.isEmpty())
            po[0] = qMax(0.0, po[0] - peerStart);
        const Figures vk = many(QStringLiteral("keys"), QStringLiteral("velorin"), file, n);
        const Figures fk = fo.isEmpty() ? Figures{} : many(QStringLiteral("keys"), QStringLiteral("floor"), file, n);
        const QByteArray l = line.label;
        row((l + ": open").constData(), cell(vo, 0, " ms"), fo.isEmpty() ? QStringLiteral("> 120 s") : cell(fo, 0, " ms"),
            peer && po.isEmpty() ? QStringLiteral("> 120 s") : cell(po, 0, " ms"), ratio(vo, fo, 0));
        row((l + ": CPU per key").constData(), cell(vk, 0, " ms"), cell(fk, 0, " ms"), QStringLiteral("—"), ratio(vk, fk, 0));
    }
    return 0;
}
