// Random "tabla.txt" files (short lines, missing and long fields, CR-only, LF and CR LF ends,
// NUL and odd bytes), read from disk and put into the real window's grid: nothing crashes,
// every field is a piece of its line, and a last field holds at most 98 characters.
#include "LightHost.h"
#include "TestFiles.h"
#include "markup/characters/CharsetTable.h"
#include "markup/characters/Metac.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

const char *const pieces[] = {"\t", "\t", "\t\t", "&eacute;", "name", "a, acute accent",
                              "\xE1", "\xC3\xA1", "\x99", "\xEF\xBB\xBF", "\xFF\xFE", " ", "&",
                              ";", "x"};
const char *const ends[] = {"\r\n", "\n", "\r", "\n\r", ""};

QByteArray randomFile(std::mt19937 &rng)
{
    QByteArray file;
    const int lines = int(rng() % 90);
    for (int l = 0; l < lines; ++l) {
        const int n = int(rng() % 8);
        for (int i = 0; i < n; ++i) {
            switch (rng() % 10) {
            case 0:
                file += char(rng() % 256);
                break;
            case 1:
                file += '\0';
                break;
            case 2:
                file += QByteArray(int(rng() % 400), 'L');
                break;
            default:
                file += pieces[rng() % std::size(pieces)];
            }
        }
        file += ends[rng() % std::size(ends)];
    }
    return file;
}

TEST(CharsetTableFuzz, RandomFiles)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    LightHost host;
    host.programDir = folder;
    Tmetacaracteres window(nullptr, &host);
    std::mt19937 rng(66);
    for (int round = 0; round < 600; ++round) {
        ASSERT_TRUE(TestFiles::writeBytes(dir.filePath("tabla.txt"), randomFile(rng)));
        const QStringList lines = charsetLines(folder);
        for (int i = 0; i < charsetTableLines + 2; ++i) {
            const QString line = lines.value(i);
            for (int j = 0; j < 4; ++j) {
                const QString field = charsetField(lines, i, j);
                ASSERT_TRUE(line.contains(field)) << round << " " << i << " " << j;
                ASSERT_FALSE(field.contains(QLatin1Char('\t')));
                ASSERT_FALSE(field.contains(QLatin1Char('\n')));
                if (line.count(QLatin1Char('\t')) <= j) {
                    ASSERT_LE(field.size(), 98);
                }
            }
        }
        // Every showing reads the file and fills the grid.
        window.show();
        ASSERT_EQ(window.cell(1, 1), charsetField(lines, 1, 1));
        window.hide();
    }
}

} // namespace
