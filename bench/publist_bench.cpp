// Opening a large publication in the publication window, beside a bare Qt list of the same
// lines in one run: a *.PUB file of short article lines (100 MB by default) is loaded by the
// window's loadPub and shown, and the same file is read into a QStringListModel shown in a
// QListView. Prints, for each, the time to open and show, the peak memory above what was
// resident before, and the time to close, with the ratios (window / bare Qt list). The memory
// of the text itself (QString::fromUtf8 of the file) is printed as the floor.
//
//   publist_bench [megabytes]
#include "frame/Compila.h"

#include "BenchSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QStringListModel>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

struct Run {
    double ms = 0, peakMb = 0;
};

// Time and peak resident memory (MB above what was resident before) of f.
Run measure(const std::function<void()> &f)
{
    // What earlier runs freed goes back to the system, so that it is not counted as reused.
    malloc_trim(0);
    Run r;
    r.peakMb = peakAboveMb([&] {
        QElapsedTimer t;
        t.start();
        f();
        r.ms = t.nsecsElapsed() / 1e6;
    });
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? qMax(1, atoi(argv[1])) : 100;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.pub"));
    qint64 lines = 0;
    {
        QByteArray bytes = "[NAME]\r\nBig\r\n[PAGES]\r\n";
        bytes.reserve(megabytes * 1024 * 1024 + 16);
        while (bytes.size() < megabytes * 1024 * 1024) {
            bytes += "a.htm\r\n";
            ++lines;
        }
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return 1;
    }
    std::printf("A %lld MB publication of %lld article lines, opened and shown\n", (long long)megabytes,
                (long long)lines);

    qsizetype sink = 0;
    const Run text = measure([&] {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        sink += QString::fromUtf8(in.readAll()).size();
    });

    int shown = 0;
    std::unique_ptr<Tcompilar> w;
    const Run window = measure([&] {
        w = std::make_unique<Tcompilar>(nullptr);
        w->loadPub(file);
        w->show();
        QCoreApplication::processEvents();
        shown = w->DsTList->model()->rowCount();
    });
    QElapsedTimer closing;
    closing.start();
    w.reset();
    const double windowClose = closing.nsecsElapsed() / 1e6;

    std::unique_ptr<QStringListModel> model;
    std::unique_ptr<QListView> view;
    const Run bare = measure([&] {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        model = std::make_unique<QStringListModel>(
            QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
        view = std::make_unique<QListView>();
        view->setUniformItemSizes(true);
        view->setModel(model.get());
        view->resize(300, 300);
        view->show();
        QCoreApplication::processEvents();
        sink += model->rowCount();
    });
    closing.restart();
    view.reset();
    model.reset();
    const double bareClose = closing.nsecsElapsed() / 1e6;

    std::printf("%-28s %10s %10s %10s\n", "", "open", "peak", "close");
    std::printf("%-28s %7.0f ms %7.0f MB %7.0f ms\n", "publication window", window.ms, window.peakMb, windowClose);
    std::printf("%-28s %7.0f ms %7.0f MB %7.0f ms\n", "QStringListModel, QListView", bare.ms, bare.peakMb, bareClose);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "ratio", window.ms / bare.ms, window.peakMb / bare.peakMb,
                windowClose / bareClose);
    std::printf("%-28s %7.0f ms %7.0f MB\n", "the text (fromUtf8)", text.ms, text.peakMb);
    if (sink == 42 || shown == 42)
        std::printf(" ");
    return 0;
}
