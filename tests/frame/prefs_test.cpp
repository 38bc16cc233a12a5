// The config.ini lines: composing, reading back, writing.
#include "frame/Prefs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Checks the functions behind config.ini without any window: composeConfigIni turns a PrefSettings
// into bytes, parseConfigIni turns bytes into a ConfigIniValues, and writeConfigIni and
// readConfigIni do the same against a file. The two types differ on purpose: settings are
// complete, while the fields of a read result are optional, so that a missing or unknown line can
// leave a setting alone. The tests go from pure composing and parsing, through the round trip, to
// files that are replaced, missing, blocked by a folder or really a pipe.
PrefSettings settings(const char *browser, const QString &a, const QString &b, const QString &c,
                      bool s3, const char *mode)
{
    PrefSettings s;
    s.previewBrowser = QString::fromLatin1(browser);
    s.browserPathA = a;
    s.browserPathB = b;
    s.browserPathC = c;
    s.ctrlShowsHtml3 = s3;
    s.styleMode = QString::fromLatin1(mode);
    return s;
}

// Gives an empty array when the file cannot be opened, so a comparison with composed settings,
// which are never empty, still fails as it should.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

TEST(ConfigIni, ComposesSixLinesWithCrLf)
{
    // The first case pins the defaults: browser I, no paths, S3 and quarvel. Empty paths still
    // take up a line, as the reader goes by line number.
    struct Case {
        PrefSettings s;
        QByteArray expected;
    } cases[] = {
        {PrefSettings{}, "I\r\n\r\n\r\n\r\nS3\r\nquarvel\r\n"},
        {settings("B", {}, QStringLiteral("/usr/bin/firefox-esr"), {}, false, "standard"),
         "B\r\n\r\n/usr/bin/firefox-esr\r\n\r\nH3\r\nstandard\r\n"},
        // Paths go out as typed: blanks at either end kept, no cut at any length, UTF-8.
        {settings("C", QStringLiteral(" /opt/a b/x "), QString(300, QLatin1Char('p')),
                  QStringLiteral("/opt/n\u00e4vigator"), true, "quarvel"),
         "C\r\n /opt/a b/x \r\n" + QByteArray(300, 'p') + "\r\n/opt/n\xc3\xa4vigator\r\nS3\r\nquarvel\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(composeConfigIni(c.s), c.expected) << c.expected.toStdString();
}

// The parsed fields are optionals compared with plain values, so a missing value fails too. An
// empty path must come back as a present empty string, not as nothing.
TEST(ConfigIni, ReadsBackWhatItWrites)
{
    const PrefSettings all[] = {
        PrefSettings{},
        settings("A", QStringLiteral("/usr/bin/a"), QStringLiteral("/usr/bin/b"),
                 QStringLiteral("/usr/bin/c"), false, "standard"),
        settings("B", {}, QStringLiteral("  spaced  "), {}, true, "quarvel"),
        settings("C", QStringLiteral("/opt/\u00fcber"), {}, QStringLiteral("/x"), false, "quarvel"),
    };
    for (const PrefSettings &s : all) {
        const ConfigIniValues v = parseConfigIni(composeConfigIni(s));
        EXPECT_EQ(v.previewBrowser, s.previewBrowser);
        EXPECT_EQ(v.browserPathA, s.browserPathA);
        EXPECT_EQ(v.browserPathB, s.browserPathB);
        EXPECT_EQ(v.browserPathC, s.browserPathC);
        EXPECT_EQ(v.ctrlShowsHtml3, s.ctrlShowsHtml3);
        EXPECT_EQ(v.styleMode, s.styleMode);
    }
}

// Two results must be kept apart: none means that the line is missing or its code unknown, so the
// setting stays as it is; S("") means that the line is there and empties the path. In "one line"
// the paths are none, in "five lines" they are S("").
TEST(ConfigIni, ReaderAppliesWhatItCanAndLeavesTheRest)
{
    using S = std::optional<QString>;
    using B = std::optional<bool>;
    const auto none = std::nullopt;
    struct Case {
        const char *name;
        // A literal turned into a QByteArray stops at its first NUL, so the junk row, which begins
        // with one, gives its length of 4 explicitly.
        QByteArray bytes;
        ConfigIniValues expected;
    } cases[] = {
        {"empty file", "", {}},
        {"only a line end", "\r\n", {}},   // an empty first line is no browser code
        {"one line", "A\r\n", {S("A"), none, none, none, none, none}},
        {"last line without ending", "B\r\n/x", {S("B"), S("/x"), none, none, none, none}},
        {"LF endings", "C\n/a\n/b\n/c\nH3\nstandard\n",
         {S("C"), S("/a"), S("/b"), S("/c"), B(false), S("standard")}},
        {"CR endings", "I\r/a\r\r/c\rS3\rquarvel\r",
         {S("I"), S("/a"), S(""), S("/c"), B(true), S("quarvel")}},
        {"mixed endings", "A\r\n/a\n/b\r/c\r\nH3\nstandard",
         {S("A"), S("/a"), S("/b"), S("/c"), B(false), S("standard")}},
        {"five lines", "A\r\n\r\n\r\n\r\nH3\r\n", {S("A"), S(""), S(""), S(""), B(false), none}},
        // An unknown browser code or mode is ignored; the other lines still count.
        {"damaged codes", "X\r\n/a\r\n/b\r\n/c\r\nH3\r\nStandard\r\n",
         {none, S("/a"), S("/b"), S("/c"), B(false), none}},
        {"lower-case browser code", "b\r\n", {}},
        // Line 5: "H3" hides, anything else shows.
        {"line 5 lower case", "I\r\n\r\n\r\n\r\nh3\r\nquarvel\r\n",
         {S("I"), S(""), S(""), S(""), B(true), S("quarvel")}},
        {"line 5 empty", "I\r\n\r\n\r\n\r\n\r\nstandard\r\n",
         {S("I"), S(""), S(""), S(""), B(true), S("standard")}},
        {"line 5 with a blank", "I\r\n\r\n\r\n\r\nH3 \r\nstandard\r\n",
         {S("I"), S(""), S(""), S(""), B(true), S("standard")}},
        {"extra lines ignored", "A\r\n/a\r\n/b\r\n/c\r\nS3\r\nstandard\r\nmore\r\nquarvel\r\n",
         {S("A"), S("/a"), S("/b"), S("/c"), B(true), S("standard")}},
        {"paths kept as they stand", "I\r\n  /a b  \r\n\t/b\r\nC:\\prog\\x.exe\r\n",
         {S("I"), S("  /a b  "), S("\t/b"), S("C:\\prog\\x.exe"), none, none}},
        // A file from the old single-byte code page: not valid UTF-8.
        {"single-byte path", "A\r\n/opt/n\xe4vi\x80\r\n",
         {S("A"), S(QStringLiteral("/opt/n\u00e4vi\u20ac")), none, none, none, none}},
        {"binary junk", QByteArray("\x00\xff\xfe\x01", 4) + "\r\n", {}},
    };
    // In the single-byte row the bytes are not valid UTF-8, and 0x80 has to become the euro sign,
    // as in Windows-1252; Latin-1 would give a control character. Fields are compared singly so
    // that a failure names both the row and the field.
    for (const Case &c : cases) {
        const ConfigIniValues v = parseConfigIni(c.bytes);
        EXPECT_EQ(v.previewBrowser, c.expected.previewBrowser) << c.name;
        EXPECT_EQ(v.browserPathA, c.expected.browserPathA) << c.name;
        EXPECT_EQ(v.browserPathB, c.expected.browserPathB) << c.name;
        EXPECT_EQ(v.browserPathC, c.expected.browserPathC) << c.name;
        EXPECT_EQ(v.ctrlShowsHtml3, c.expected.ctrlShowsHtml3) << c.name;
        EXPECT_EQ(v.styleMode, c.expected.styleMode) << c.name;
    }
}

TEST(ConfigIni, Html3Hints)
{
    EXPECT_EQ(html3HintFor(true), QStringLiteral("Press control for show HTML 3 options"));
    EXPECT_EQ(html3HintFor(false), QStringLiteral("Press control for hide HTML 3 options"));
}

TEST(ConfigIni, WriteReplacesTheFileAndReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    {
        // The block closes the file before writeConfigIni() runs, so the old content is really on
        // disk by then.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the new content: if the file were overwritten in place without being cut,
        // the old tail would remain and the byte comparison would fail.
        old.write("a much longer old content that must not survive\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    }
    const PrefSettings s = settings("A", QStringLiteral("/usr/bin/x"), {}, {}, false, "standard");
    QString error;
    ASSERT_TRUE(writeConfigIni(path, s, &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(path), composeConfigIni(s));
    // Goes through the file on one side and through memory on the other, so reading from disk must
    // add or lose nothing.
    EXPECT_EQ(readConfigIni(path), parseConfigIni(composeConfigIni(s)));
}

TEST(ConfigIni, WriteFailureNamesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder where the file should be: no program run can replace it.
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("config.ini")));
    QString error;
    EXPECT_FALSE(writeConfigIni(path, PrefSettings{}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("\"") + path + QStringLiteral("\""))) << error.toStdString();
    // The failed write must leave what stood in its place untouched.
    EXPECT_TRUE(QFileInfo(path).isDir());
    // A folder that does not exist.
    const QString missing = dir.filePath(QStringLiteral("gone/config.ini"));
    EXPECT_FALSE(writeConfigIni(missing, PrefSettings{}, &error));
    EXPECT_TRUE(error.contains(missing));
}

TEST(ConfigIni, MissingOrUnreadableFileGivesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A missing file reads like an empty one: no field is set, and the caller gets no error to
    // handle.
    EXPECT_EQ(readConfigIni(dir.filePath(QStringLiteral("config.ini"))), ConfigIniValues{});
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("config.ini")));
    EXPECT_EQ(readConfigIni(dir.filePath(QStringLiteral("config.ini"))), ConfigIniValues{});
    // A pipe is neither read nor written: the program would wait for a writer.
    const QString pipe = dir.filePath(QStringLiteral("pipe.ini"));
    // Must be set up before the pipe is touched and asked only after both calls, since finish()
    // reports whether either of them opened it.
    TestFiles::GuardedFifo guard(pipe);
    ASSERT_TRUE(guard.made());
    EXPECT_EQ(readConfigIni(pipe), ConfigIniValues{});
    QString error;
    // Refusing a pipe counts as an ordinary write failure, with the path in the message.
    EXPECT_FALSE(writeConfigIni(pipe, PrefSettings{}, &error));
    EXPECT_TRUE(error.contains(pipe));
    EXPECT_TRUE(guard.finish()) << "the pipe was opened";
}
