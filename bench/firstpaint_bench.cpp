// Time from process start to the main window's first paint, for the program's main window and,
// side by side in the same run, for a bare Qt window holding an empty QMdiArea.
//
//   firstpaint_bench [runs]         runs each (default 11), alternating, then the medians
//   firstpaint_bench --child KIND   (internal) KIND is "velorin", "bare" or "menu"
//
// The platform is whatever QT_QPA_PLATFORM says (offscreen when unset); run it under Xvfb
// with QT_QPA_PLATFORM=xcb to measure a real X server.
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "platform/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Reports the first paint of the watched window (of any widget in it) once that paint, which
// draws the whole window, has been handled.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_done && o->isWidgetType()
            && static_cast<QWidget *>(o)->window() == m_window) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_done = false;
};

int child(int argc, char **argv, const char *kind)
{
    if (std::strcmp(kind, "velorin") == 0) {
        Application app(argc, argv);
        Application::setApplicationName(QStringLiteral("Velorin HTML 1.4"));
        Application::setApplicationDisplayName(QStringLiteral("Velorin HTML 1.4"));
        initMainGlobals();
        // As the program starts.
        auto *main = new TMain;
        recFiles = new TrecFiles(main);
        FirstPaint watch(main);
        main->show();
        const int rc = app.exec();
        delete main;
        return rc;
    }
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    // "menu": the same with a one-menu menu bar, which pays Qt's one-time font set-up as any
    // window with text does.
    if (std::strcmp(kind, "menu") == 0)
        window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setWindowTitle(QStringLiteral("bare"));
    // As the program does: without a window manager maximising alone does nothing.
    if (QScreen *sc = window.screen())
        window.setGeometry(sc->availableGeometry());
    window.showMaximized();
    FirstPaint watch(&window);
    return app.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// One run: milliseconds from starting the process to its first-paint line, or -1.
double measure(const QString &self, const char *kind)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(self, {QStringLiteral("--child"), QString::fromLatin1(kind)});
    double ms = -1;
    QByteArray out;
    while (p.waitForReadyRead(30000)) {
        out += p.readAllStandardOutput();
        if (out.contains("painted\n")) {
            ms = double(t.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (!p.waitForFinished(30000))
        p.kill();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2]);

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 11;
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("platform %s, %d runs each, alternating\n", qgetenv("QT_QPA_PLATFORM").constData(), runs);
    // One unmeasured run of each warms the file cache.
    for (const char *kind : {"bare", "menu", "velorin"})
        measure(self, kind);
    std::vector<double> bare, menu, velorin;
    for (int i = 0; i < runs; ++i) {
        const double b = measure(self, "bare");
        const double m = measure(self, "menu");
        const double v = measure(self, "velorin");
        if (b < 0 || m < 0 || v < 0) {
            std::fprintf(stderr, "run %d: a child did not report its first paint\n", i + 1);
            return 1;
        }
        bare.push_back(b);
        menu.push_back(m);
        velorin.push_back(v);
        std::printf("run %2d   bare %7.1f ms   bare+menu %7.1f ms   velorin %7.1f ms\n", i + 1, b, m, v);
    }
    const double mb = median(bare), mm = median(menu), mv = median(velorin);
    std::printf("median   bare %7.1f ms   bare+menu %7.1f ms   velorin %7.1f ms\n", mb, mm, mv);
    std::printf("velorin / bare %.2f (goal: at most 1.50)   velorin / bare+menu %.2f\n", mv / mb, mv / mm);
    return 0;
}
