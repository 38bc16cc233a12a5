// Decoding files and reading publication files, each beside a bare Qt reference in one run:
//  - decoding a 50 MB page with CR LF line ends (UTF-8, then Windows-1252) into the editor's
//    text, beside QString::fromUtf8 / QString::fromLatin1 of the same bytes (which leave the
//    line ends as they are): best time of several rounds and the ratio;
//  - reading a 100 MB publication file, beside QString::fromUtf8 of its bytes: the peak memory
//    each takes above the file's bytes, and the ratio, for three kinds of file (only line
//    breaks, one long value, short article lines).
//
//   textfiles_bench [rounds]
#include "platform/TextFiles.h"
#include "publish/Pubfile.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QByteArray pageBytes(qint64 size, bool singleByte)
{
    const QByteArray line = singleByte ? QByteArray("<P>Caf\xE9 cr\xE8me \x80 \x93quoted\x94 text of a page</P>\r\n")
                                       : QByteArray("<P>Caf\xC3\xA9 cr\xC3\xA8me \xE2\x82\xAC text of a page</P>\r\n");
    QByteArray out;
    out.reserve(size + line.size());
    while (out.size() < size)
        out += line;
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    std::printf("Decoding a 50 MB page (best of %d)\n", rounds);
    std::printf("%-16s %12s %14s %8s\n", "page", "decodePage", "Qt reference", "ratio");
    for (bool single : {false, true}) {
        const QByteArray bytes = pageBytes(50 * 1024 * 1024, single);
        qsizetype sink = 0;
        const double ours = bestMs(rounds, [&] { sink += decodePage(bytes).text.size(); });
        const double ref = bestMs(rounds, [&] {
            sink += (single ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes)).size();
        });
        std::printf("%-16s %9.1f ms %11.1f ms %8.2f\n", single ? "Windows-1252" : "UTF-8", ours, ref, ours / ref);
        if (sink == 42)
            std::printf(" ");
    }

    std::printf("\nReading a 100 MB publication file: peak memory above the file's bytes\n");
    std::printf("%-22s %10s %14s %8s %10s\n", "file", "readPub", "fromUtf8", "ratio", "articles");
    const qint64 size = 100 * 1024 * 1024;
    struct Kind { const char *name; QByteArray line; };
    const Kind kinds[] = {
        {"only line breaks", "\r\n"},
        {"one long value", "x"},
        {"short article lines", "a.htm\r\n"},
    };
    for (const Kind &k : kinds) {
        QByteArray bytes;
        if (qstrcmp(k.name, "one long value") == 0) {
            bytes = "[NAME]\r\n" + QByteArray(size, 'x') + "\r\n[PAGES]\r\n";
        } else {
            bytes.reserve(size + k.line.size());
            while (bytes.size() < size)
                bytes += k.line;
        }
        qsizetype articles = 0;
        const double ours = peakAboveMb([&] { articles = readPub(bytes).articles.size(); });
        qsizetype sink = 0;
        const double ref = peakAboveMb([&] { sink = QString::fromUtf8(bytes).size(); });
        std::printf("%-22s %7.0f MB %11.0f MB %8.2f %10lld\n", k.name, ours, ref, ours / ref, (long long)articles);
        if (sink == 42)
            std::printf(" ");
    }
    return 0;
}
