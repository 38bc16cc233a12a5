// Random publication files, heavy on headers: the reader never crashes, never yields an
// article that is no plain file name, and what it read is written back to a stable file.
#include "publish/Pubfile.h"

#include <gtest/gtest.h>
#include <random>

namespace {

const char *const headers[] = {"[name]", "[group]", "[icon]", "[exe]", "[path]", "[interval]",
                               "[cache]", "[goto]", "[find]", "[vga]", "[hscroll]", "[font]",
                               "[print]", "[open]", "[pages]"};
const char *const pieces[] = {"off", "OFF", "on", "", " ", ".", "..", "/", "\\", "c:", "C:\\",
                              "page.htm", "..\\x.htm", "a/b/", "\xEF\xBB\xBF", "\xC3\xA1",
                              "\xE1", "\xFF\xFE", "[", "]", "#", "\t", "name with blanks"};
const char *const breaks[] = {"\r\n", "\n", "\r", "\n\r", ""};

QByteArray randomCase(QByteArray s, std::mt19937 &rng)
{
    for (char &c : s)
        if (rng() % 2)
            c = char(toupper(static_cast<unsigned char>(c)));
    return s;
}

QByteArray randomLine(std::mt19937 &rng)
{
    switch (rng() % 6) {
    case 0:
    case 1: {
        QByteArray h = randomCase(headers[rng() % std::size(headers)], rng);
        if (rng() % 10 == 0)
            h = (rng() % 2 ? " " : "") + h + (rng() % 2 ? " " : "");
        return h;
    }
    case 2: {
        QByteArray s;
        const int n = int(rng() % 5);
        for (int i = 0; i < n; ++i)
            s += pieces[rng() % std::size(pieces)];
        return s;
    }
    case 3: {   // raw bytes, NUL included
        QByteArray s;
        const int n = int(rng() % 12);
        for (int i = 0; i < n; ++i)
            s += char(rng() % 256);
        return s;
    }
    case 4:
        return QByteArray(int(rng() % 2000), char('a' + rng() % 26));
    default:
        return randomCase("page" + QByteArray::number(int(rng() % 100)) + ".HTM", rng);
    }
}

QByteArray randomFile(std::mt19937 &rng)
{
    QByteArray f;
    if (rng() % 8 == 0)
        f += "\xEF\xBB\xBF";
    const int lines = int(rng() % 40);
    const char *fixedBreak = rng() % 2 ? breaks[rng() % 3] : nullptr;
    for (int i = 0; i < lines; ++i) {
        f += randomLine(rng);
        f += fixedBreak ? fixedBreak : breaks[rng() % std::size(breaks)];
    }
    return f;
}

} // namespace

TEST(PubReaderFuzz, RandomFilesReadSafelyAndWriteStably)
{
    for (const unsigned seed : {1u, 7u, 2027u, 424242u}) {
        std::mt19937 rng(seed);
        for (int iteration = 0; iteration < 1500; ++iteration) {
            const QByteArray input = randomFile(rng);
            const Publication read = readPub(input);
            for (const QString &a : read.articles) {
                ASSERT_FALSE(a.contains(QLatin1Char('/')) || a.contains(QLatin1Char('\\'))) << seed << ' ' << iteration;
                ASSERT_FALSE(a == "." || a == ".." || a.trimmed().isEmpty()) << seed << ' ' << iteration;
                ASSERT_FALSE(a.contains(QChar(0)) || a.contains(QLatin1Char('\r')) || a.contains(QLatin1Char('\n')));
            }
            const QByteArray written = writePub(read);
            const Publication again = readPub(written);
            ASSERT_EQ(again.articles, read.articles) << seed << ' ' << iteration;
            // Writing what was read again gives the same file. The one exception is the
            // format's own: an unnamed publication is written as "Untitled" with an empty icon,
            // and once read back that name fills the icon too; from then on the file is stable.
            const QByteArray second = writePub(again);
            const bool unnamed = read.options.nombre.trimmed().isEmpty() && read.options.icon.trimmed().isEmpty();
            if (!unnamed) {
                ASSERT_EQ(second.toStdString(), written.toStdString()) << seed << ' ' << iteration;
            }
            ASSERT_EQ(writePub(readPub(second)).toStdString(), second.toStdString()) << seed << ' ' << iteration;
        }
    }
}
