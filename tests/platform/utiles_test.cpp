/*
 * Checks the small helpers for text, numbers, colours and page names, and then the file routines
 * built for copying. Most tests are tables of an input and its exact result, with the limits and
 * odd inputs as rows of their own. The file tests share a fixture with a temporary folder and
 * compare whole contents, while the block copy runs between two devices in memory that note the
 * size of each call. Tests for relative names change the working directory of the whole process
 * and must put it back.
 */
#include "TestFiles.h"
#include "platform/Utiles.h"
#include "platform/Application.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <unistd.h>

namespace {

// The same size gives the same bytes, so a test can call this again for the expected content.
// Neighbouring bytes differ: the first ones are 7, 38 and 69, and at index 9 the value 286 wraps
// to 30.
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + 7) & 0xff);
    return b;
}

// A failed ASSERT leaves only the function it stands in. The failure is recorded, but the calling
// test goes on with its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(TestFiles::writeBytes(path, bytes));
}

// A file that cannot be opened gives a text of its own and not an empty array. Otherwise a missing
// copy of an empty file would pass for a correct one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

// Runs the code with the given folder as the working directory.
struct InFolder {
    // Set before the constructor's body runs, so it holds the folder from before the change.
    QString previous = QDir::currentPath();
    explicit InFolder(const QString &folder) { QDir::setCurrent(folder); }
    // Runs however the test is left, also by a failed ASSERT, so later tests find the working
    // directory they expect.
    ~InFolder() { QDir::setCurrent(previous); }
};

} // namespace

TEST(TrimSpaces, RemovesOnlyLeadingAndTrailingSpaces)
{
    // Only the plain space is taken off, and only from the outside. A tab or line end stays and
    // also protects the spaces behind it, as in "\n x \n". A text of nothing but spaces becomes
    // empty.
    const struct { QString in, out; } cases[] = {
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QStringLiteral("\ta "), QStringLiteral("\ta")},
        {QStringLiteral(" a\t"), QStringLiteral("a\t")},
        {QStringLiteral("\n x \n"), QStringLiteral("\n x \n")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("    "), QStringLiteral("")},
        {QStringLiteral("x"), QStringLiteral("x")},
        {QStringLiteral("\u00a0x\u00a0"), QStringLiteral("\u00a0x\u00a0")}, // no-break space stays
    };
    for (const auto &c : cases)
        EXPECT_EQ(trimSpaces(c.in), c.out) << c.in.toStdString();
    // No length limit.
    const QString longText = QString(300, QLatin1Char('x'));
    EXPECT_EQ(trimSpaces(QStringLiteral(" ") + longText + QStringLiteral(" ")), longText);
}

TEST(NearestInt, HalvesGoAwayFromZero)
{
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it gives exactly 1
    // by rounding, so adding and cutting off would wrongly return 1. The rows with 9999999.4 lie
    // just inside the accepted range.
    const struct { double in; int out; } cases[] = {
        {2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {-0.4, 0}, {0.4, 0}, {3.49, 3},
        {-3.49, -3}, {0.0, 0}, {-0.0, 0}, {0.49999999999999994, 0}, {1.5, 2}, {32767.4, 32767},
        {-32768.0, -32768}, {9999999.4, 9999999}, {-9999999.4, -9999999}, {274.0, 274},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nearestInt(c.in), c.out) << c.in;
}

TEST(NearestInt, TooLargeOrNotANumberIsAConversionError)
{
    // The range ends before 1e7 on both sides. Not-a-number is in the list because each ordered
    // comparison with it is false, so a test for "too large" alone does not catch it.
    for (double x : {1e7, -1e7, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        try {
            nearestInt(x);
            // Reached only if no error was thrown; a plain return must count as a failure.
            ADD_FAILURE() << "no error for " << x;
        } catch (const ProgramError &e) {
            // Only the end of the message is compared, so how the number itself is written is left
            // open.
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("' is not a valid integer value")))
                << e.message().toStdString();
        }
    }
}

TEST(InvertColorHex, SwapsFirstAndLastPair)
{
    // The result is characters 5 and 6, then 3 and 4, then 1 and 2. A short text gives what it
    // has: "ABCDE" becomes "E", "CD", "AB". Characters after the sixth are dropped.
    const struct { QString in, out; } cases[] = {
        {QStringLiteral("FF8000"), QStringLiteral("0080FF")},
        {QStringLiteral("0080FF"), QStringLiteral("FF8000")},
        {QStringLiteral("ABCDEFGH"), QStringLiteral("EFCDAB")},
        {QStringLiteral("ABCD"), QStringLiteral("CDAB")},
        {QStringLiteral("ABCDE"), QStringLiteral("ECDAB")},
        {QStringLiteral("A"), QStringLiteral("A")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("abcdef"), QStringLiteral("efcdab")}, // case kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(invertColorHex(c.in), c.out) << c.in.toStdString();
}

TEST(RightUpper, LastCharactersUpperCased)
{
    // The characters are taken first and upper-cased afterwards, so the result can be longer than
    // n: the last two of "straße" are "ße", which become "SSE". An n beyond the length takes the
    // whole text, and zero or less takes nothing.
    const struct { QString in; int n; QString out; } cases[] = {
        {QStringLiteral("page.htm"), 3, QStringLiteral("HTM")},
        {QStringLiteral("page.htm"), 8, QStringLiteral("PAGE.HTM")},
        {QStringLiteral("page.htm"), 100, QStringLiteral("PAGE.HTM")},
        {QStringLiteral("page.htm"), 0, QStringLiteral("")},
        {QStringLiteral("page.htm"), -2, QStringLiteral("")},
        {QStringLiteral(""), 1, QStringLiteral("")},
        {QStringLiteral("straße"), 2, QStringLiteral("SSE")},
        {QStringLiteral("àé"), 2, QStringLiteral("ÀÉ")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rightUpper(c.in, c.n), c.out) << c.in.toStdString() << " " << c.n;
}

TEST(PageNames, FolderFromTheStoredPath)
{
    // The folder keeps its closing slash, so a file name can be put directly behind it.
    EXPECT_EQ(pageFolderOf("/home/me/site/index.htm"), "/home/me/site/");
    EXPECT_EQ(pageFolderOf("/index.htm"), "/");
    // A stored name that does not begin with a slash has no folder, even if it contains one, as
    // "site/index.htm" does.
    for (const char *untitled : {"", "nombre", "File_1", "site/index.htm"})
        EXPECT_TRUE(pageFolderOf(untitled).isEmpty()) << untitled;
}

TEST(PageNames, FilesInsideThePageFolderAreRelative)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QDir(folder).mkdir("Img");
    // Opening for writing creates the empty file, and the temporary object closes it at the end of
    // the statement.
    QFile(folder + "/Img/Pic.GIF").open(QIODevice::WriteOnly);
    QFile(folder + "/Reply.htm").open(QIODevice::WriteOnly);
    QTemporaryDir other;
    QFile(other.path() + "/x.gif").open(QIODevice::WriteOnly);
    EXPECT_EQ(pageRelativeName(folder + "/Reply.htm", folder), "Reply.htm");
    EXPECT_EQ(pageRelativeName(folder + "/Img/Pic.GIF", folder), "Img/Pic.GIF");
    // The ".." is resolved before the comparison, so the name that comes back has no detour in it.
    EXPECT_EQ(pageRelativeName(folder + "/Img/../Reply.htm", folder), "Reply.htm");
    // A file outside the folder keeps its full path; no "../" form is made.
    EXPECT_EQ(pageRelativeName(other.path() + "/x.gif", folder), other.path() + "/x.gif");
    // A folder whose name starts like the page's is not inside it.
    EXPECT_EQ(pageRelativeName(folder + "x/a.htm", folder), folder + "x/a.htm");
    // Without a page folder there is nothing to be relative to, so the path stays as it is. The
    // next check shows that a closing slash on the folder makes no difference.
    EXPECT_EQ(pageRelativeName(folder + "/Reply.htm", ""), folder + "/Reply.htm");
    EXPECT_EQ(pageRelativeName(folder + "/Reply.htm", folder + "/"), "Reply.htm");
}

// A link's text as a file name: the "file:" forms and backslashes; nothing else changes, white
// space included (ExpandLinkPath trims before, a program link does not).
TEST(PageNames, LinkFileNameTakesOffFileFormsAndBackslashes)
{
    // The prefix is found in any letter case, but only at the very start: a space or tab before it
    // leaves the link as it is. Two or three slashes after "file:" both become one.
    const struct { const char *link, *name; } cases[] = {
        {"file:///home/a.htm", "/home/a.htm"},
        {"file://home/a.htm", "/home/a.htm"},
        {"FILE:/home/a.htm", "/home/a.htm"},
        {"File:a.htm", "a.htm"},
        {"file:", ""},
        {"sub\\dir\\a.exe", "sub/dir/a.exe"},
        {"file:\\\\a\\b", "//a/b"},   // backslashes turned after "file:" is taken off
        {" file:a.htm", " file:a.htm"},
        {"\tfile:///a.exe", "\tfile:///a.exe"},
        {"a.htm ", "a.htm "},
        {"see file:a.htm", "see file:a.htm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(linkFileName(QString::fromUtf8(c.link)), QString::fromUtf8(c.name)) << c.link;
}

TEST(HexColorComponent, ValueOfEachPair)
{
    // Pairs are counted from the right: in "ff8000" pair 3 is "ff" = 255, pair 2 is "80" = 128 and
    // pair 1 is "00". A piece of one digit is used twice, so "7" counts as 7 * 16 + 7 = 119 and
    // "5" as 85.
    const struct { QString in; int pair; int out; } cases[] = {
        {QStringLiteral("ff8000"), 3, 255}, {QStringLiteral("ff8000"), 2, 128},
        {QStringLiteral("ff8000"), 1, 0},   {QStringLiteral("FF8000"), 3, 255},
        {QStringLiteral("0A1b2C"), 3, 10},  {QStringLiteral("0A1b2C"), 2, 27},
        {QStringLiteral("0A1b2C"), 1, 44},  {QStringLiteral(""), 3, 0},
        {QStringLiteral("7"), 3, 0},        {QStringLiteral("7"), 2, 119}, // "007": piece "7"
        {QStringLiteral("12345"), 1, 85},   // piece "5" is both digits
        {QStringLiteral("99"), 7, 153},     // other pair numbers take the whole text
        {QStringLiteral("A9"), 0, 169},
        {QStringLiteral("123456789"), 1, 86}, // characters after the sixth are not read
    };
    for (const auto &c : cases)
        EXPECT_EQ(hexColorComponent(c.in, 3, c.pair), c.out)
            << c.in.toStdString() << " pair " << c.pair;
}

TEST(HexColorComponent, BadDigitIsAConversionErrorNamingIt)
{
    // The first bad character of the piece is named, or nothing if the piece is empty. A sign or a
    // space must not slip through as part of a number: "+1" fails at "+". Digits of other scripts
    // are refused as well, although Unicode counts them as digits.
    const struct { QString in; int pair; QString message; } cases[] = {
        {QStringLiteral("GG0000"), 3, QStringLiteral("'G' is not a valid integer value")},
        {QStringLiteral("00 000"), 2, QStringLiteral("' ' is not a valid integer value")},
        {QStringLiteral("0000+1"), 1, QStringLiteral("'+' is not a valid integer value")},
        {QStringLiteral("ab"), 1, QStringLiteral("'' is not a valid integer value")},  // empty piece
        {QStringLiteral("ab"), 2, QStringLiteral("'' is not a valid integer value")},
        {QStringLiteral("f1"), 9, QStringLiteral("'f' is not a valid integer value")}, // not upper-cased
        {QStringLiteral("\u0663\u0663"), 3, QStringLiteral("'\u0663' is not a valid integer value")},
    };
    for (const auto &c : cases) {
        try {
            hexColorComponent(c.in, 3, c.pair);
            ADD_FAILURE() << "no error for " << c.in.toStdString();
        } catch (const ProgramError &e) {
            EXPECT_EQ(e.message(), c.message) << c.in.toStdString();
        }
    }
}

// The framework builds a new object for each test, so each one starts with an empty folder of its
// own.
class FileRoutines : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(FileRoutines, FileReadable)
{
    writeFile(path(QStringLiteral("page.htm")), "x");
    writeFile(path(QStringLiteral("Empty.HTM")), "");
    EXPECT_FALSE(fileReadable(QString()));
    EXPECT_TRUE(fileReadable(path(QStringLiteral("page.htm"))));
    EXPECT_TRUE(fileReadable(path(QStringLiteral("Empty.HTM"))));
    // Holds only where the file system tells upper from lower case.
    EXPECT_FALSE(fileReadable(path(QStringLiteral("empty.htm")))); // names keep their case
    EXPECT_FALSE(fileReadable(path(QStringLiteral("missing.htm"))));
    EXPECT_FALSE(fileReadable(dir.path()));
    // A local object, so it goes away before the fixture's folder is deleted and the process is
    // not left standing in a removed directory.
    InFolder in(dir.path());
    EXPECT_TRUE(fileReadable(QStringLiteral("page.htm")));
    if (geteuid() != 0) { // root reads every file
        QFile::setPermissions(path(QStringLiteral("page.htm")), QFileDevice::WriteOwner);
        EXPECT_FALSE(fileReadable(QStringLiteral("page.htm")));
    }
}

TEST_F(FileRoutines, FileSizeOf)
{
    writeFile(path(QStringLiteral("a.htm")), pattern(1234));
    writeFile(path(QStringLiteral("empty.htm")), "");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    EXPECT_EQ(fileSizeOf(path(QStringLiteral("a.htm"))), 1234);
    EXPECT_EQ(fileSizeOf(path(QStringLiteral("empty.htm"))), 0);
    // -1 means no such entry, which keeps a missing file apart from an empty one with size 0.
    EXPECT_EQ(fileSizeOf(path(QStringLiteral("missing.htm"))), -1);
    EXPECT_EQ(fileSizeOf(QString()), -1);
    EXPECT_GE(fileSizeOf(path(QStringLiteral("sub"))), 0); // a directory entry counts
    // A name is taken literally: wildcards match nothing.
    EXPECT_EQ(fileSizeOf(path(QStringLiteral("*.htm"))), -1);
    EXPECT_EQ(fileSizeOf(path(QStringLiteral("a.ht?"))), -1);
    InFolder in(dir.path());
    EXPECT_EQ(fileSizeOf(QStringLiteral("a.htm")), 1234);
    EXPECT_EQ(fileSizeOf(QStringLiteral("sub/../a.htm")), 1234);
}

TEST_F(FileRoutines, CopyKeepsEveryByteAtBlockBoundaries)
{
    // Sizes on both sides of one 8192-byte block, exactly two blocks, and two blocks with a rest
    // of 3616. Each size has its own file names, so no earlier copy can be mistaken for the
    // result.
    for (int size : {0, 1, 8191, 8192, 8193, 16384, 20000}) {
        const QString src = path(QStringLiteral("src%1.bin").arg(size));
        const QString dst = path(QStringLiteral("dst%1.bin").arg(size));
        writeFile(src, pattern(size));
        EXPECT_TRUE(copyFileTo(src, dst)) << size;
        EXPECT_EQ(readFile(dst), pattern(size)) << size;
    }
}

TEST_F(FileRoutines, CopyReplacesADifferentTargetAndResolvesRelativeNames)
{
    writeFile(path(QStringLiteral("src.htm")), "new");
    // Longer than the new content on purpose: bytes of the old file left at the end would show.
    writeFile(path(QStringLiteral("dst.htm")), "old and longer");
    InFolder in(dir.path());
    EXPECT_TRUE(copyFileTo(QStringLiteral("src.htm"), QStringLiteral("dst.htm")));
    EXPECT_EQ(readFile(path(QStringLiteral("dst.htm"))), "new");
    // "." and ".." are resolved in the name before any folder is looked at.
    EXPECT_TRUE(copyFileTo(QStringLiteral("src.htm"), QStringLiteral("./x/../copy.htm")));
    EXPECT_EQ(readFile(path(QStringLiteral("copy.htm"))), "new");
}

TEST_F(FileRoutines, CopyFailuresLeaveTheTargetAsItWas)
{
    writeFile(path(QStringLiteral("src.htm")), "source");
    writeFile(path(QStringLiteral("target.htm")), "keep me");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QFile::link(path(QStringLiteral("src.htm")), path(QStringLiteral("link.htm")));

    // A file copied onto itself must be refused however the two names are written: the same,
    // through "..", or through a link in either direction. An empty expected text means that there
    // is no file to read at the target; those two rows are checked after the loop.
    const struct { QString source, target, expectTarget, what; } cases[] = {
        {path(QStringLiteral("missing.htm")), path(QStringLiteral("target.htm")), QStringLiteral("keep me"), QStringLiteral("missing source")},
        {QString(), path(QStringLiteral("target.htm")), QStringLiteral("keep me"), QStringLiteral("empty source")},
        {path(QStringLiteral("folder")), path(QStringLiteral("target.htm")), QStringLiteral("keep me"), QStringLiteral("folder as source")},
        {path(QStringLiteral("src.htm")), path(QStringLiteral("src.htm")), QStringLiteral("source"), QStringLiteral("onto itself")},
        {path(QStringLiteral("src.htm")), dir.path() + QStringLiteral("/folder/../src.htm"), QStringLiteral("source"), QStringLiteral("onto itself, other spelling")},
        {path(QStringLiteral("src.htm")), path(QStringLiteral("link.htm")), QStringLiteral("source"), QStringLiteral("onto a link to itself")},
        {path(QStringLiteral("link.htm")), path(QStringLiteral("src.htm")), QStringLiteral("source"), QStringLiteral("from a link to the target")},
        {path(QStringLiteral("src.htm")), path(QStringLiteral("folder")), QString(), QStringLiteral("folder as target")},
        {path(QStringLiteral("src.htm")), path(QStringLiteral("nofolder/x.htm")), QString(), QStringLiteral("target folder missing")},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(copyFileTo(c.source, c.target)) << c.what.toStdString();
        if (!c.expectTarget.isEmpty()) {
            EXPECT_EQ(readFile(c.target), c.expectTarget.toUtf8()) << c.what.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nofolder"))));
    // No partial or temporary file is left behind.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The names come sorted, and the link must still be among them.
    EXPECT_EQ(left, (QStringList{QStringLiteral("link.htm"), QStringLiteral("src.htm"),
                                 QStringLiteral("target.htm")}));
}

TEST_F(FileRoutines, CopyKeepsALongPathWhole)
{
    QString folder = dir.path();
    // Adds levels until the path has at least 200 characters. Each single name stays short, so the
    // length of the whole path is what is tried.
    while (folder.size() < 200)
        folder += QStringLiteral("/a_rather_long_folder_name");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(path(QStringLiteral("src.htm")), "deep");
    const QString target = folder + QStringLiteral("/target.htm");
    EXPECT_TRUE(copyFileTo(path(QStringLiteral("src.htm")), target));
    EXPECT_EQ(readFile(target), "deep");
}

namespace {

// A device that records the size of every read and write, and can fail at a given call.
class RecordingDevice : public QIODevice {
public:
    // What a reader will get, or what a writer has collected so far.
    QByteArray data;
    // The device's own read place, kept here because the base class keeps no position for a
    // sequential device.
    qint64 pos = 0;
    // One entry for each call, in order. A failed read is noted as -1 and a read at the end as 0.
    QList<qint64> reads, writes;
    // Numbers of the calls that go wrong, counted from 0. With -1 no call number matches, so
    // nothing fails.
    int failReadAt = -1, shortWriteAt = -1;

    explicit RecordingDevice(QByteArray d = {}) : data(std::move(d)) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        // The length of the list before this call is the number of this call.
        if (int(reads.size()) == failReadAt) {
            reads << -1;
            return -1;
        }
        const qint64 n = qMin(max, qint64(data.size()) - pos);
        memcpy(out, data.constData() + pos, size_t(n));
        pos += n;
        reads << n;
        return n;
    }
    qint64 writeData(const char *in, qint64 len) override
    {
        // Claims to have taken half of the bytes, 4096 of a full block, and stores none of them.
        if (int(writes.size()) == shortWriteAt) {
            writes << len / 2;
            return len / 2;
        }
        data.append(in, len);
        writes << len;
        return len;
    }
};

} // namespace

TEST(CopyBlocks, ReadsAndWritesInBlocksUntilTheFirstShortRead)
{
    // A read shorter than 8192 bytes ends the copy, so 100 bytes need one read. After a full block
    // the end is not yet known: 8192 bytes need a second read, which gives 0 and is not followed
    // by a write.
    const struct { int size; QList<qint64> reads, writes; } cases[] = {
        {0, {0}, {}},
        {100, {100}, {100}},
        {8192, {8192, 0}, {8192}},
        {20000, {8192, 8192, 3616}, {8192, 8192, 3616}},
        {16385, {8192, 8192, 1}, {8192, 8192, 1}},
    };
    for (const auto &c : cases) {
        RecordingDevice in(pattern(c.size)), out;
        // Without Unbuffered the base class would read ahead in sizes of its own, and the lists
        // would not show the calls made by copyBlocks.
        in.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        EXPECT_TRUE(copyBlocks(in, out)) << c.size;
        EXPECT_EQ(in.reads, c.reads) << c.size;
        EXPECT_EQ(out.writes, c.writes) << c.size;
        EXPECT_EQ(out.data, pattern(c.size)) << c.size;
    }
}

TEST(CopyBlocks, AReadOrWriteErrorPartWayIsAFailure)
{
    {
        RecordingDevice in(pattern(20000)), out;
        // The second read fails after one block was written. The block stays in the output, so
        // cleaning up after a failed copy is left to the caller.
        in.failReadAt = 1;
        in.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        EXPECT_FALSE(copyBlocks(in, out));
        EXPECT_EQ(out.writes, (QList<qint64>{8192}));
    }
    {
        RecordingDevice in(pattern(20000)), out;
        // A short write counts as a failure and is not continued with the rest. The two reads
        // noted below show that the copy stops there and does not fetch the third block.
        out.shortWriteAt = 1;
        in.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        EXPECT_FALSE(copyBlocks(in, out));
        EXPECT_EQ(in.reads.size(), 2);
    }
}
