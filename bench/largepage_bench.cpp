// Large pages side by side in one run: the program, the floor (a bare QMainWindow with a
// QPlainTextEdit that loads the same file before it shows) and, when it is installed, the
// FeatherPad editor as a peer. Each measurement runs in a fresh process, so that peaks and
// caches do not mix; the figures are medians over the rounds.
//
//   largepage_bench [rounds] [--quick]
//
// Run it under a display (xvfb-run -a -s "-screen 0 1280x1024x24"); without one the program
// and the floor run offscreen, and the peer and the typing through the window system are left
// out.
//
// Opening is timed twice:
// - from process start: the program starts with the page on its command line, as a user
//   starts it, and the clock runs from the start of the process until the whole text is in and
//   painted; the floor's clock runs from the start of its process too. The program's size box
//   (above 32,700 bytes) is the real box, answered as soon as it has painted; its time is
//   printed apart as well.
// - in a running program: both windows exist and have painted; the program's clock starts when
//   it opens the page (File > Open once the file is chosen), the floor's when it reads the file.
// Peak memory is the whole process's high-water mark, taken when the page has settled; the
// memory held is what the process holds at that moment.
//
// Keys are sent with sendEvent and a forced repaint (CPU per key; the first key after the
// opening on its own, and the worst), and, under X, typed through the window system with the
// XTest extension (the wall time from the key going to the X server to the end of the
// editor's paint).
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "markup/characters/Metac.h"
#include "platform/Application.h"
#include "platform/Modal.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#ifdef VELORIN_BENCH_XTEST
// The X side of the typing run, at the end of this file, away from Qt's names: a connection of
// its own to the X server, and one key ("a", or Enter) pressed and released through XTest.
namespace xkeys {
void *open();
void type(void *display, bool enter);
void close(void *display);
} // namespace xkeys
#endif

namespace {

// The real message boxes, timed: how long the size box keeps the user.
class BoxClock : public Modal::Handler {
public:
    BoxClock() : m_real(Modal::handler()) {}
    Modal::Answer message(QWidget *parent, const QString &caption, const QString &text, Modal::Kind kind,
                          Modal::Buttons buttons) override
    {
        QElapsedTimer t;
        t.start();
        const Modal::Answer a = m_real.message(parent, caption, text, kind, buttons);
        ms += double(t.nsecsElapsed()) / 1e6;
        return a;
    }
    bool input(QWidget *p, const QString &c, const QString &pr, QString &v) override { return m_real.input(p, c, pr, v); }
    Modal::FileAnswer file(QWidget *p, const Modal::FileRequest &r) override { return m_real.file(p, r); }
    bool color(QWidget *p, QColor &c) override { return m_real.color(p, c); }
    bool font(QWidget *p, QFont &f) override { return m_real.font(p, f); }
    bool print(QWidget *p, QPrinter &pr) override { return m_real.print(p, pr); }
    bool dialog(QDialog &d) override { return m_real.dialog(d); }
    double ms = 0;

private:
    Modal::Handler &m_real;
};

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

// Notes a paint of the watched widget.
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

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What a child holds: the program's main window or the floor's.
struct Child {
    BoxClock box;
    BoxAnswerer answerer;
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

// The program's main window, made as the program makes it; `page` is its command line.
void makeMain(Child &c, const QString &page)
{
    Application::setApplicationName(QStringLiteral("Velorin HTML 1.4"));
    Application::setApplicationDisplayName(QStringLiteral("Velorin HTML 1.4"));
    Modal::install(&c.box);
    initMainGlobals();
    c.main = new TMain;
    if (!page.isEmpty())
        c.main->commandLine = {page};
    recFiles = new TrecFiles(c.main);
    c.main->metacaracteres = new Tmetacaracteres(c.main, c.main);
    c.main->show();
}

// The floor's window, as large as the program's; with a file, its text is in before it shows.
void makeFloor(Child &c, const QString &file, PaintWatch *paint)
{
    c.floorWindow = new QMainWindow;
    c.floorEdit = new QPlainTextEdit(c.floorWindow);
    c.floorWindow->setCentralWidget(c.floorEdit);
    if (QScreen *sc = c.floorWindow->screen())
        c.floorWindow->setGeometry(sc->availableGeometry());
    if (!file.isEmpty()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            c.floorEdit->setPlainText(QString::fromUtf8(f.readAll()));
    }
    if (paint)
        c.floorEdit->viewport()->installEventFilter(paint);
    c.floorWindow->show();
}

// Waits until the program's page is wholly in and painted.
void waitSettled(Child &c)
{
    waitUntil([&] { return c.main->activeEditor() && !c.main->activeEditor()->isLoading(); });
    PaintWatch paint;
    QWidget *viewport = c.main->activeEditor()->Memo1->viewport();
    viewport->installEventFilter(&paint);
    viewport->update();
    waitUntil([&] { return paint.painted; });
    viewport->removeEventFilter(&paint);
}

// From process start: the program starts with the page on its command line, the floor loads
// it before it shows. Prints "settled box-ms peak-kb gap-ms held-kb" once the page is in and
// painted (held: the memory the process holds then); the parent's clock stops at that line.
void fromStart(Child &c, const QString &kind, const QString &file)
{
    GapWatch gaps;
    gaps.start();
    if (kind == QLatin1String("velorin")) {
        makeMain(c, file);
        waitSettled(c);
    } else {
        PaintWatch paint;
        makeFloor(c, file, &paint);
        waitUntil([&] { return paint.painted; });
    }
    gaps.tick();
    std::printf("settled %.1f %lld %lld %lld\n", c.box.ms, statusKb(0, "VmHWM:"), gaps.maxGap, statusKb(0, "VmRSS:"));
}

// In a running program: both windows exist and have painted, then the page is opened. Prints
// "settled-ms box-ms peak-kb gap-ms" when `print`.
void inRunning(Child &c, const QString &kind, const QString &file, bool print)
{
    GapWatch gaps;
    QElapsedTimer t;
    if (kind == QLatin1String("velorin")) {
        makeMain(c, QString());
        PaintWatch shown;
        c.main->installEventFilter(&shown);
        waitUntil([&] { return shown.painted; });
        c.main->removeEventFilter(&shown);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QTimer::singleShot(0, c.main, [&] {
            gaps.start();
            t.start();
            c.main->OpenHTM(file);
        });
        waitSettled(c);
    } else {
        PaintWatch shown;
        makeFloor(c, QString(), &shown);
        waitUntil([&] { return shown.painted; });
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        PaintWatch paint;
        c.floorEdit->viewport()->installEventFilter(&paint);
        QTimer::singleShot(0, [&] {
            gaps.start();
            t.start();
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                c.floorEdit->setPlainText(QString::fromUtf8(f.readAll()));
        });
        waitUntil([&] { return paint.painted && t.isValid(); });
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    gaps.tick();
    if (print)
        std::printf("%.1f %.1f %lld %lld\n", ms, c.box.ms, statusKb(0, "VmHWM:"), gaps.maxGap);
}

void settle(QPlainTextEdit *memo)
{
    QCoreApplication::processEvents();
    memo->viewport()->repaint();
}

// The caret in the middle of the page, shown, with the keyboard focus.
QPlainTextEdit *caretInMiddle(Child &c)
{
    QPlainTextEdit *memo = editorOf(c);
    memo->window()->activateWindow();
    memo->setFocus();
    QTextCursor cur(memo->document());
    cur.setPosition(memo->document()->characterCount() / 2);
    memo->setTextCursor(cur);
    memo->ensureCursorVisible();
    settle(memo);
    return memo;
}

// CPU per typed key, per paste of one line and per Undo, in the middle of the page; the first
// key after the opening, the Enter that then splits the line, and the worst key on their own.
void keys(Child &c, const QString &kind, const QString &file)
{
    inRunning(c, kind, file, false);
    QPlainTextEdit *memo = caretInMiddle(c);
    Tedicion *ed = c.main ? c.main->activeEditor() : nullptr;
    auto press = [&](Qt::Key k, const QString &text) {
        const double at = cpuMs();
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(memo, &down);
        QCoreApplication::sendEvent(memo, &up);
        settle(memo);
        return cpuMs() - at;
    };
    const double first = press(Qt::Key_B, QStringLiteral("b"));
    double worst = first;
    // Slow keys (a very long line) are measured fewer times.
    const int n = first > 100 ? 3 : 20;
    double total = 0;
    for (int i = 0; i < n; ++i) {
        const double one = press(Qt::Key_A, QStringLiteral("a"));
        total += one;
        worst = qMax(worst, one);
    }
    // Then Enter splits the line just typed into.
    const double enter = press(Qt::Key_Return, QStringLiteral("\r"));
    worst = qMax(worst, enter);
    double at = 0;
    const double key = total / n;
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
    std::printf("%.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", key, paste, undo, firstPaste, first, worst, enter);
}

#ifdef VELORIN_BENCH_XTEST
// Keys typed through the window system: each goes to the X server as a real key press and
// release (XTest), and is timed until the editor has painted it. Prints "first median worst"
// in milliseconds of wall time over twenty letters and the Enter that follows them.
bool typed(Child &c, const QString &kind, const QString &file)
{
    inRunning(c, kind, file, false);
    QPlainTextEdit *memo = caretInMiddle(c);
    void *dpy = xkeys::open();
    if (!dpy)
        return false;
    // No window manager under Xvfb: the window is made active before it takes keys.
    QElapsedTimer wait;
    wait.start();
    waitUntil([&] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return (memo->window()->isActiveWindow() && memo->hasFocus()) || wait.elapsed() > 5000;
    });
    if (!memo->hasFocus())
        return false;
    int changes = 0;
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [&] { ++changes; });
    PaintWatch paint;
    memo->viewport()->installEventFilter(&paint);
    QList<double> times;
    // Twenty letters, then Enter in the line they went into.
    for (int i = 0; i < 21; ++i) {
        const int before = changes;
        QElapsedTimer t;
        t.start();
        xkeys::type(dpy, i == 20);
        // The key is in once the text changed; it is seen once the editor painted after that.
        waitUntil([&] {
            if (changes == before) {
                paint.painted = false;
                return t.elapsed() > 10000;
            }
            return paint.painted;
        });
        if (changes == before)
            return false;
        times << double(t.nsecsElapsed()) / 1e6;
        // A pause between keys, as between a person's key strokes.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    xkeys::close(dpy);
    std::printf("%.2f %.2f %.2f\n", times.first(), median(times), *std::max_element(times.cbegin(), times.cend()));
    return true;
}
#endif

int child(const QString &what, const QString &kind, const QString &file)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "largepage_bench";
    char *argv[] = {name, nullptr};
    // The program's own application object for the program, a plain one for the floor.
    std::unique_ptr<QApplication> app(kind == QLatin1String("velorin") ? new Application(argc, argv)
                                                                        : new QApplication(argc, argv));
    Child c;
    bool ok = true;
    if (what == QLatin1String("start"))
        fromStart(c, kind, file);
    else if (what == QLatin1String("open"))
        inRunning(c, kind, file, true);
#ifdef VELORIN_BENCH_XTEST
    else if (what == QLatin1String("typed"))
        ok = typed(c, kind, file);
#endif
    else
        keys(c, kind, file);
    std::fflush(stdout);
    // The figures are out; the process ends without taking the windows down one by one.
    std::_Exit(ok ? 0 : 1);
}

using Figures = QList<double>;

// Runs one child; empty figures when it failed or ran out of time. A child that prints
// "settled ..." is timed from its start to that line, and the time comes first.
Figures run(const QString &self, const QString &what, const QString &kind, const QString &file, int timeoutMs)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(self, {QStringLiteral("--child"), what, kind, file});
    Figures out;
    QByteArray text;
    double settledMs = -1;
    while (p.state() != QProcess::NotRunning && t.elapsed() < timeoutMs) {
        p.waitForReadyRead(100);
        text += p.readAllStandardOutput();
        if (settledMs < 0 && text.startsWith("settled ") && text.contains('\n'))
            settledMs = double(t.nsecsElapsed()) / 1e6;
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    text += p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || text.trimmed().isEmpty())
        return {};
    if (text.startsWith("settled ")) {
        out << settledMs;
        text = text.mid(8);
    }
    for (const QByteArray &part : text.trimmed().split(' '))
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

QString ratio(const Figures &a, const Figures &b, int i, int j = -1)
{
    if (j < 0)
        j = i;
    if (a.size() <= i || b.size() <= j || b.at(j) <= 0)
        return QStringLiteral("—");
    return QString::number(a.at(i) / b.at(j), 'f', 2);
}

void row(const QByteArray &name, const QString &v, const QString &f, const QString &p, const QString &r)
{
    std::printf("| %-50s | %12s | %12s | %12s | %16s |\n", name.constData(), qPrintable(v), qPrintable(f), qPrintable(p), qPrintable(r));
    std::fflush(stdout);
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
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool peer = display && !QStandardPaths::findExecutable(QStringLiteral("featherpad")).isEmpty();
#ifdef VELORIN_BENCH_XTEST
    const bool xtest = display;
#else
    const bool xtest = false;
#endif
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

    std::printf("Large pages, median of %d rounds, each case in a fresh process%s%s\n\n", rounds,
                peer ? "" : "; FeatherPad left out (no display or not installed)",
                xtest ? "" : "; no typing through the window system (no display, or built without XTest)");
    row("case", QStringLiteral("Velorin"), QStringLiteral("floor"), QStringLiteral("FeatherPad"), QStringLiteral("Velorin/floor"));
    std::printf("|%s|%s|%s|%s|%s|\n", QByteArray(52, '-').constData(), QByteArray(14, '-').constData(),
                QByteArray(14, '-').constData(), QByteArray(14, '-').constData(), QByteArray(18, '-').constData());

    struct Page { QByteArray label; QString file; };
    const QList<Page> pages = {{"1 MB", write(QStringLiteral("p1.htm"), makePage(1 << 20))},
                               {"10 MB", write(QStringLiteral("p10.htm"), makePage(10 << 20))},
                               {"50 MB", write(QStringLiteral("p50.htm"), makePage(50 << 20))}};
    const QString empty = write(QStringLiteral("empty.htm"), QByteArray());
    // The peer's own start, taken off its times in a running program.
    double peerStart = 0;
    if (peer) {
        QList<Figures> r;
        for (int i = 0; i < rounds; ++i)
            r << runPeer(empty, home, limit);
        peerStart = medians(r).value(0);
    }
    auto peerOpen = [&](const QString &file, int n) {
        QList<Figures> r;
        for (int i = 0; peer && i < n; ++i)
            r << runPeer(file, home, limit);
        return medians(r);
    };
    auto lessStart = [&](Figures f) {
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
    // The program and the floor take turns, so that both see the same machine.
    auto both = [&](const QString &what, const QString &file, int n) {
        QList<Figures> v, f;
        for (int i = 0; i < n; ++i) {
            v << run(self, what, QStringLiteral("velorin"), file, limit);
            f << run(self, what, QStringLiteral("floor"), file, limit);
        }
        return std::pair{medians(v), medians(f)};
    };
    const QString dash = QStringLiteral("—");

    for (const Page &p : pages) {
        const auto [vs, fs] = both(QStringLiteral("start"), p.file, rounds);
        const auto [vo, fo] = both(QStringLiteral("open"), p.file, rounds);
        const Figures ps = peerOpen(p.file, rounds);
        const QByteArray l = p.label;
        // start: settled, box, peak, gap, held; open: settled, box, peak, gap.
        row("open " + l + " from process start: settled", cell(vs, 0, " ms"), cell(fs, 0, " ms"), cell(ps, 0, " ms"), ratio(vs, fs, 0));
        Figures less;
        if (vs.size() > 1)
            less = {vs.at(0) - vs.at(1)};
        row("  the same without the size box's time", cell(less, 0, " ms"), cell(fs, 0, " ms"), dash, ratio(less, fs, 0));
        row("  of which the size box (shown, painted, answered)", cell(vs, 1, " ms"), dash, dash, dash);
        row("open " + l + " in a running program: settled", cell(vo, 0, " ms"), cell(fo, 0, " ms"), cell(lessStart(ps), 0, " ms"), ratio(vo, fo, 0));
        less.clear();
        if (vo.size() > 1)
            less = {vo.at(0) - vo.at(1)};
        row("  the same without the size box's time", cell(less, 0, " ms"), cell(fo, 0, " ms"), dash, ratio(less, fo, 0));
        row("open " + l + ": peak memory of the process", cell(vs, 2, " MB", 1 / 1024.0), cell(fs, 2, " MB", 1 / 1024.0),
            cell(ps, 1, " MB", 1 / 1024.0), ratio(vs, fs, 2));
        row("open " + l + ": memory held once settled", cell(vs, 4, " MB", 1 / 1024.0), cell(fs, 4, " MB", 1 / 1024.0), dash,
            ratio(vs, fs, 4));
        row("open " + l + ": longest unresponsive moment", cell(vo, 3, " ms"), cell(fo, 3, " ms"), dash, ratio(vo, fo, 3));
    }

    for (const Page &p : pages.mid(1)) {
        const auto [vk, fk] = both(QStringLiteral("keys"), p.file, rounds);
        const QByteArray l = p.label;
        // key, paste, undo, first paste, first key, worst key, Enter
        row("CPU per typed key, " + l, cell(vk, 0, " ms"), cell(fk, 0, " ms"), dash, ratio(vk, fk, 0));
        row("CPU of the first key after opening, " + l, cell(vk, 4, " ms"), cell(fk, 4, " ms"), dash, ratio(vk, fk, 4));
        row("CPU of Enter in the line just typed into, " + l, cell(vk, 6, " ms"), cell(fk, 6, " ms"), dash, ratio(vk, fk, 6));
        row("CPU of the worst key after opening, " + l, cell(vk, 5, " ms"), cell(fk, 5, " ms"), dash, ratio(vk, fk, 5));
        row("CPU per paste of one line, " + l, cell(vk, 1, " ms"), cell(fk, 1, " ms"), dash,
            QStringLiteral("%1 (of key)").arg(ratio(vk, fk, 1, 0)));
        row("CPU per Undo, " + l, cell(vk, 2, " ms"), cell(fk, 2, " ms"), dash,
            QStringLiteral("%1 (of key)").arg(ratio(vk, fk, 2, 0)));
        row("CPU of the first paste after opening, " + l, cell(vk, 3, " ms"), cell(fk, 3, " ms"), dash, ratio(vk, fk, 3));
    }

    if (xtest) {
        for (const Page &p : {pages.first(), pages.last()}) {
            const auto [vt, ft] = both(QStringLiteral("typed"), p.file, rounds);
            const QByteArray l = p.label;
            // first, median, worst
            row("typed through X, " + l + ": key to painted, median", cell(vt, 1, " ms"), cell(ft, 1, " ms"), dash, ratio(vt, ft, 1));
            row("typed through X, " + l + ": the first key", cell(vt, 0, " ms"), cell(ft, 0, " ms"), dash, ratio(vt, ft, 0));
            row("typed through X, " + l + ": the worst key", cell(vt, 2, " ms"), cell(ft, 2, " ms"), dash, ratio(vt, ft, 2));
        }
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
        const auto [vo, fo] = both(QStringLiteral("open"), file, n);
        const Figures po = lessStart(peerOpen(file, n));
        // A floor that did not open the page in time is not asked for keys.
        const Figures vk = many(QStringLiteral("keys"), QStringLiteral("velorin"), file, n);
        const Figures fk = fo.isEmpty() ? Figures{} : many(QStringLiteral("keys"), QStringLiteral("floor"), file, n);
        const QByteArray l = line.label;
        row(l + ": open", cell(vo, 0, " ms"), fo.isEmpty() ? QStringLiteral("> 120 s") : cell(fo, 0, " ms"),
            peer && po.isEmpty() ? QStringLiteral("> 120 s") : cell(po, 0, " ms"), ratio(vo, fo, 0));
        row(l + ": CPU per key", cell(vk, 0, " ms"), cell(fk, 0, " ms"), dash, ratio(vk, fk, 0));
    }
    return 0;
}

#ifdef VELORIN_BENCH_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void *xkeys::open()
{
    Display *dpy = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (dpy && !XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        XCloseDisplay(dpy);
        return nullptr;
    }
    return dpy;
}

void xkeys::type(void *display, bool enter)
{
    auto *dpy = static_cast<Display *>(display);
    const KeyCode code = XKeysymToKeycode(dpy, enter ? XK_Return : XK_a);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
}

void xkeys::close(void *display) { XCloseDisplay(static_cast<Display *>(display)); }
#endif
