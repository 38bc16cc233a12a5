// The character-set table as values: the built-in table, the field rule for lines of
// "tabla.txt", and reading that file.
#include "TestFiles.h"
#include "markup/characters/CharsetTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(CharsetTable, BuiltIn)
{
    const QStringList lines = builtInCharsetLines();
    ASSERT_EQ(lines.size(), charsetTableLines);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(charsetField(lines, 0, j), (QStringList{"Name", "Syntax", "Description", "Char"}.at(j)));
    EXPECT_EQ(lines.at(1), QString::fromUtf16(u"aacute\t&aacute;\ta, acute accent\t\u00e1"));
    EXPECT_TRUE(lines.contains(QString::fromUtf16(u"eacute\t&eacute;\te, acute accent\t\u00e9")));
    // The sharp s is named with a capital S; its syntax has a small one.
    EXPECT_TRUE(lines.contains(QString::fromUtf16(u"Szlig\t&szlig;\tsharp s, German (sz ligature)\t\u00df")));
    EXPECT_TRUE(lines.contains(QString::fromUtf16(u"trade\t&trade;\tTradeMark\t\u2122")));
    EXPECT_EQ(lines.last(), QString::fromUtf16(u"yuml\t&yuml;\ty, dieresis or umlaut mark\t\u00ff"));
    // Every entity line has exactly four fields and its syntax is "&" + name + ";" (but Szlig).
    for (int i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines.at(i).count(QLatin1Char('\t')), 3) << i;
        const QString name = charsetField(lines, i, 0);
        if (name != QLatin1String("Szlig")) {
            EXPECT_EQ(charsetField(lines, i, 1), QLatin1Char('&') + name + QLatin1Char(';')) << i;
        }
    }
}

TEST(CharsetTable, FieldRule)
{
    const QString longText(150, QLatin1Char('d'));
    const QString longer(300, QLatin1Char('s'));
    const QStringList lines = {
        "x\t&x;",                                   // fewer fields: the last one repeats
        "only",                                     // no TAB: the same text everywhere
        "a\tb\tc\td\te\tf",                         // after a fourth TAB: ignored
        "n\ts\t" + longText,                        // the last field keeps 98 characters
        "n\t" + longer + "\tdesc\tc",               // a field before a TAB is kept whole
        "",                                         // an empty line
        "\t\t\t",                                   // empty fields
    };
    const struct {
        int line;
        QStringList fields;
    } cases[] = {
        {0, {"x", "&x;", "&x;", "&x;"}},
        {1, {"only", "only", "only", "only"}},
        {2, {"a", "b", "c", "d"}},
        {3, {"n", "s", longText.left(98), longText.left(98)}},
        {4, {"n", longer, "desc", "c"}},
        {5, {"", "", "", ""}},
        {6, {"", "", "", ""}},
        {7, {"", "", "", ""}},    // no such line
        {-1, {"", "", "", ""}},
    };
    for (const auto &c : cases)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(charsetField(lines, c.line, j), c.fields.at(j)) << c.line << " " << j;
}

TEST(CharsetTable, ReadsTablaTxt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("tabla.txt");
    // Windows-1252 bytes, CR-only ends.
    ASSERT_TRUE(TestFiles::writeBytes(file, "N\tS\tD\tC\rx\t&x;\r\xE9\t&eacute;\t\x99\r"));
    QStringList lines;
    ASSERT_TRUE(readCharsetFile(file, lines));
    EXPECT_EQ(lines, (QStringList{"N\tS\tD\tC", "x\t&x;", QString::fromUtf16(u"\u00e9\t&eacute;\t\u2122")}));
    EXPECT_EQ(charsetLines(dir.path() + QLatin1Char('/')), lines);
    // UTF-8, CR LF ends.
    ASSERT_TRUE(TestFiles::writeBytes(file, "Name\tSyntax\r\n\xC3\xA9\t&eacute;\r\n"));
    ASSERT_TRUE(readCharsetFile(file, lines));
    EXPECT_EQ(lines, (QStringList{"Name\tSyntax", QString::fromUtf16(u"\u00e9\t&eacute;")}));
    // No file, a folder of that name, or a pipe: the built-in table, and nothing waits.
    QTemporaryDir other;
    EXPECT_EQ(charsetLines(other.path() + QLatin1Char('/')), builtInCharsetLines());
    ASSERT_TRUE(QDir(other.path()).mkdir("tabla.txt"));
    EXPECT_FALSE(readCharsetFile(other.filePath("tabla.txt"), lines));
    QTemporaryDir third;
    ASSERT_EQ(mkfifo(QFile::encodeName(third.filePath("tabla.txt")).constData(), 0600), 0);
    EXPECT_EQ(charsetLines(third.path() + QLatin1Char('/')), builtInCharsetLines());
}

// Only the lines the table shows are read: a file whose lines go on far beyond them (here a
// hole of 64 GB that nothing could hold) reads as fast as a short one, and gives the same fields.
TEST(CharsetTable, ReadsOnlyWhatTheTableUses)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("tabla.txt");
    QByteArray head = "Name\tSyntax\tDescription\tChar\r\n";
    for (int i = 1; i < charsetTableLines; ++i)
        head += "n" + QByteArray::number(i) + "\t&n;\td\tc\tnever shown\tnor this\r\n";
    ASSERT_TRUE(TestFiles::writeBytes(file, head + "after the table\r\n"));
    QFile f(file);
    ASSERT_TRUE(f.resize(qint64(64) << 30));
    QStringList lines;
    ASSERT_TRUE(readCharsetFile(file, lines));
    ASSERT_EQ(lines.size(), charsetTableLines);
    const QStringList whole = QString::fromLatin1(head).split(QStringLiteral("\r\n"));
    for (int i = 0; i < charsetTableLines; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(charsetField(lines, i, j), charsetField(whole, i, j)) << i << " " << j;

    // UTF-16 with its mark is read by its 16-bit units; a CR LF across the end of the part
    // read, and a file shorter than the table, read as they are.
    const struct { QByteArray bytes; QStringList lines; } cases[] = {
        {QByteArray("\xFF\xFE" "N\0\t\0S\0\r\0\n\0\xE9\0\t\0&\0e\0;\0\r\0\n\0", 26),
         {"N\tS", QString::fromUtf16(u"\u00e9\t&e;")}},
        {"H\r\nx\ty\tz\tw\tv\tu\rlast", {"H", "x\ty\tz\tw\t", "last"}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(TestFiles::writeBytes(file, c.bytes));
        ASSERT_TRUE(readCharsetFile(file, lines));
        EXPECT_EQ(lines, c.lines);
    }
}

} // namespace
