// Reading "tabla.txt" when the character-set window shows, for a 300 MB file (the table uses
// its first 66 lines), beside a bare Qt reference that reads the same 66 lines with
// QFile::readLine: best time of several rounds, the peak memory each takes, and the ratios.
//
//   charset_bench [rounds]
#include "markup/characters/CharsetTable.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString path = folder + QStringLiteral("tabla.txt");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray line = "eacute\t&eacute;\te, acute accent\t\xC3\xA9\r\n";
        QByteArray block;
        while (block.size() < 1024 * 1024)
            block += line;
        f.write("Name\tSyntax\tDescription\tChar\r\n");
        for (int i = 0; i < 300; ++i)
            f.write(block);
    }

    qsizetype sink = 0;
    const auto ours = [&] { sink += charsetLines(folder).size(); };
    const auto reference = [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        QStringList lines;
        for (int i = 0; i < charsetTableLines && !f.atEnd(); ++i)
            lines << QString::fromUtf8(f.readLine()).trimmed();
        sink += lines.size();
    };
    const double oursMs = bestMs(rounds, ours), refMs = bestMs(rounds, reference);
    const double oursMb = peakAboveMb(ours), refMb = peakAboveMb(reference);

    std::printf("Reading a 300 MB tabla.txt for the character-set window (best of %d)\n", rounds);
    std::printf("%-12s %12s %16s %8s\n", "", "charsetLines", "QFile::readLine", "ratio");
    std::printf("%-12s %9.2f ms %13.2f ms %8.2f\n", "time", oursMs, refMs, oursMs / refMs);
    // Below a megabyte the figures are the resident set's granularity, not a ratio to read.
    if (refMb >= 1.0)
        std::printf("%-12s %9.1f MB %13.1f MB %8.2f\n", "peak memory", oursMb, refMb, oursMb / refMb);
    else
        std::printf("%-12s %9.1f MB %13.1f MB %8s\n", "peak memory", oursMb, refMb, "-");
    if (sink == 42)
        std::printf(" ");
    return 0;
}
