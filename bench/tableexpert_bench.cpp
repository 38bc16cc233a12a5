// Composing a Table Expert table of 30 columns and 1,000 rows, side by side with one of 30
// columns and 100 rows, in one run: the time of each (best of several rounds) and their
// ratio. Composing stays linear in the number of cells when the ratio stays near 10 (the goal:
// within 12; the larger table's text is 10.35 times the smaller's).
//
// The rounds run twice: first with the memory allocator as it is, where the larger table's
// 1.7 MB of text lands in memory freshly given by the system every round (the allocator hands
// freed memory back) while the smaller one's fits in what the allocator keeps; then with the
// allocator keeping what is freed, so that both compose into memory already in use and the
// ratio shows the composing alone.
//
//   tableexpert_bench [rounds]
#include "markup/tables/Taexpnet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

TablaExpNetFields table(int cols, int rows)
{
    TablaExpNetFields f;
    f.width = QStringLiteral("100");
    f.border = QStringLiteral("1");
    f.cellPadding = QStringLiteral("2");
    f.caption = QStringLiteral("Benchmark");
    f.headingColumns = 1;
    for (int c = 0; c < cols; ++c) {
        f.alignments << (c % 3 == 0 ? QStringLiteral("Left") : c % 3 == 1 ? QStringLiteral("Center") : QStringLiteral("Right"));
        f.columnWidths << 40 + c;
    }
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << QStringLiteral("cell %1/%2").arg(r).arg(c);
        f.rows << cells;
    }
    return f;
}

// The best time of the rounds, in microseconds; `chars` gets the size of the last result.
double bestMicros(const TablaExpNetFields &f, int rounds, qsizetype &chars)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const QStringList lines = composeTablaExpNet(f);
        const double us = double(t.nsecsElapsed()) / 1000.0;
        chars = 0;
        for (const QString &l : lines)
            chars += l.size();
        best = std::min(best, us);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const TablaExpNetFields small = table(30, 100);
    const TablaExpNetFields large = table(30, 1000);
    qsizetype smallChars = 0, largeChars = 0;
    auto measure = [&](const char *label) {
        // Interleaved, so that both sizes see the same machine load.
        double smallUs = 1e300, largeUs = 1e300;
        for (int i = 0; i < rounds; ++i) {
            smallUs = std::min(smallUs, bestMicros(small, 1, smallChars));
            largeUs = std::min(largeUs, bestMicros(large, 1, largeChars));
        }
        std::printf("%s\n", label);
        std::printf("  compose 30 x 100:   %10.1f us  (%lld characters)\n", smallUs, (long long)smallChars);
        std::printf("  compose 30 x 1000:  %10.1f us  (%lld characters)\n", largeUs, (long long)largeChars);
        std::printf("  ratio 1000 / 100:   %10.2f  (linear: 10, goal: within 12)\n", largeUs / smallUs);
    };
    measure("memory as the allocator gives it");
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    measure("freed memory kept by the allocator (the composing alone)");
    return 0;
}
