/*
 * Checks that pages and program text files survive decoding and encoding, and that file writes and
 * copies either complete or leave the old state. The decoding tests take bytes through decodePage
 * into text with "\n" line ends plus a PageFormat, and encodePage must turn that pair back into
 * bytes. The file tests each build their own temporary folder, put a pipe, a link, a full disk or
 * an unwritable file in the way, and then look at three things: the result, the reason given and
 * what is left in the folder. Limits and mounts are held by scoped objects, so the order of
 * declarations and the inner blocks matter.
 */
#include "platform/TextFiles.h"

#include "FullDisk.h"
#include "TestFiles.h"
#include "UnwritableFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// With a negative n the literal ends at its first NUL, so a literal that contains NULs needs its
// length given: "a\0b" is passed with 3 and would otherwise become just "a".
QByteArray bytesOf(const char *s, int n = -1) { return n < 0 ? QByteArray(s) : QByteArray(s, n); }
// Every byte of a literal, NULs included.
template <size_t N>
QByteArray raw(const char (&s)[N]) { return QByteArray(s, N - 1); }

// One input and everything decodePage must report about it. The format fields are what encodePage
// later relies on, so they are checked as strictly as the text.
struct DecodeCase {
    const char *name;
    QByteArray bytes;
    PageFormat::Encoding encoding;
    PageFormat::LineEnd lineEnd;
    // True only where the mark was accepted as a mark. In the two damaged UTF-16 rows it is false,
    // because there the bytes FF FE are expected as ordinary letters at the start of the text.
    bool bom;
    // The expected text has "\n" for every line end, whichever style the bytes used; the style
    // itself is kept in lineEnd.
    QString text;
};

} // namespace

TEST(TextFiles, DecodesEncodingAndLineEnds)
{
    // The rows also fix the choices made in doubt. Without a line end the style is CR LF. Two LF
    // against one CR LF gives LF, and in the utf-16le row one CR LF against one lone CR gives CR
    // LF. Bytes that are not strictly valid UTF-8 make the whole page Windows-1252: ED A0 80, a
    // surrogate written as UTF-8, becomes the three characters ED, A0 and the euro sign. A UTF-16
    // mark counts only if the rest is valid: three bytes after it, or a lone surrogate, lead to
    // Windows-1252 too.
    const DecodeCase cases[] = {
        {"crlf", bytesOf("a\r\nb\r\n"), PageFormat::Utf8, PageFormat::CrLf, false, QStringLiteral("a\nb\n")},
        {"lf", bytesOf("a\nb"), PageFormat::Utf8, PageFormat::Lf, false, QStringLiteral("a\nb")},
        {"cr", bytesOf("a\rb\r"), PageFormat::Utf8, PageFormat::Cr, false, QStringLiteral("a\nb\n")},
        {"no line end", bytesOf("abc"), PageFormat::Utf8, PageFormat::CrLf, false, QStringLiteral("abc")},
        {"empty", QByteArray(), PageFormat::Utf8, PageFormat::CrLf, false, QString()},
        {"mixed, most LF", bytesOf("a\nb\nc\r\nd"), PageFormat::Utf8, PageFormat::Lf, false, QStringLiteral("a\nb\nc\nd")},
        {"utf-8", bytesOf("caf\xC3\xA9\n"), PageFormat::Utf8, PageFormat::Lf, false, QStringLiteral("caf\u00E9\n")},
        {"utf-8 bom", bytesOf("\xEF\xBB\xBFx\r\n"), PageFormat::Utf8, PageFormat::CrLf, true, QStringLiteral("x\n")},
        {"latin letter", bytesOf("caf\xE9\r\n"), PageFormat::Windows1252, PageFormat::CrLf, false, QStringLiteral("caf\u00E9\n")},
        {"euro and quotes", bytesOf("\x80\x93\x94"), PageFormat::Windows1252, PageFormat::CrLf, false, QStringLiteral("\u20AC\u201C\u201D")},
        {"undefined bytes", bytesOf("\x81\x8D\x8F\x90\x9D"), PageFormat::Windows1252, PageFormat::CrLf, false,
         QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
        {"overlong utf-8", bytesOf("\xC0\xAF"), PageFormat::Windows1252, PageFormat::CrLf, false, QStringLiteral("\u00C0\u00AF")},
        {"encoded surrogate", bytesOf("\xED\xA0\x80"), PageFormat::Windows1252, PageFormat::CrLf, false,
         QStringLiteral("\u00ED\u00A0\u20AC")},
        {"truncated utf-8", bytesOf("ab\xC3"), PageFormat::Windows1252, PageFormat::CrLf, false, QStringLiteral("ab\u00C3")},
        {"nul bytes", bytesOf("a\0b", 3), PageFormat::Utf8, PageFormat::CrLf, false, QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))},
        {"utf-16le", raw("\xFF\xFE" "a\0\r\0\n\0\xE9\0\r\0"), PageFormat::Utf16LE, PageFormat::CrLf, true, QStringLiteral("a\n\u00E9\n")},
        {"utf-16be", raw("\xFE\xFF\0a\0\n\x20\xAC"), PageFormat::Utf16BE, PageFormat::Lf, true, QStringLiteral("a\n\u20AC")},
        {"utf-16, odd length", raw("\xFF\xFE" "a\0b"), PageFormat::Windows1252, PageFormat::CrLf, false, QStringLiteral("\u00FF\u00FEa") + QChar(0) + QStringLiteral("b")},
        {"utf-16, lone surrogate", raw("\xFF\xFE\x00\xD8"), PageFormat::Windows1252, PageFormat::CrLf, false, QStringLiteral("\u00FF\u00FE") + QChar(0) + QStringLiteral("\u00D8")},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PageDocument doc = decodePage(c.bytes);
        EXPECT_EQ(doc.format.encoding, c.encoding);
        EXPECT_EQ(doc.format.lineEnd, c.lineEnd);
        EXPECT_EQ(doc.format.byteOrderMark, c.bom);
        EXPECT_EQ(doc.text, c.text);
    }
}

// A page with one line-end style throughout must lose nothing when it is opened and saved without
// a change. A page with mixed ends cannot promise this, since the format remembers a single style.
TEST(TextFiles, UniformPagesComeBackByteForByte)
{
    // Holds 254 byte values. CR and LF are left out so that the ends added in the table below are
    // the only ones and each page stays uniform.
    QByteArray all1252;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all1252 += char(b);
    // The pages try marks and encodings together. In the fifth page the mark occurs twice: the
    // first belongs to the format, the second is text and must not be dropped. The UTF-16 page
    // holds the pair D83D DE00, one character in two units. The literal with \x9F is split before
    // the "e" because "e" would otherwise be read as a further hex digit.
    const QByteArray pages[] = {
        all1252 + "\r\n" + all1252 + "\r\n",
        all1252 + "\n" + all1252,
        all1252 + "\r",
        bytesOf("<P>Gr\xC3\xBC\xC3\x9F""e \xE2\x82\xAC</P>\n<P>\xF0\x9F\x98\x80</P>\n"),
        bytesOf("\xEF\xBB\xBF<HTML>\r\n\xEF\xBB\xBF</HTML>\r\n"),
        bytesOf("\r\n\r\n\r\n"),
        bytesOf("one line without an end"),
        raw("\xFF\xFE<\0P\0>\0\r\0\n\0\x3D\xD8\x00\xDE\r\0\n\0"),
        raw("\xFE\xFF\0<\0P\0>\0\r\0x\0\r"),
    };
    for (const QByteArray &bytes : pages) {
        const PageDocument doc = decodePage(bytes);
        // The message shows at most the first 40 bytes as hex, which is enough to tell the pages
        // apart without printing the long ones whole.
        EXPECT_EQ(encodePage(doc.text, doc.format), bytes) << bytes.left(40).toHex().constData();
    }
}

// The code page functions work on single bytes and leave line ends alone, so here CR and LF take
// part as well, unlike in the page test above.
TEST(TextFiles, EveryByteValueMapsReversibly)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = decodeWindows1252(all);
    // One character for each byte, also for the five bytes that Windows-1252 leaves undefined. The
    // test stops here if the size differs.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeWindows1252(text), all);
    // No two bytes may share a character, or the way back could not tell them apart.
    QSet<QChar> distinct(text.begin(), text.end());
    EXPECT_EQ(distinct.size(), 256);
}

TEST(TextFiles, CharactersOutsideTheCodePageBecomeReferences)
{
    EXPECT_EQ(encodeWindows1252(QStringLiteral("a\u03A9b")), QByteArray("a&#937;b"));
    // This character takes two UTF-16 units in the string but must give one reference with its
    // full code, 0x1F600 = 128512, and not one for each surrogate.
    EXPECT_EQ(encodeWindows1252(QStringLiteral("\U0001F600")), QByteArray("&#128512;"));
    // U+0080 is not what byte 0x80 stands for (that is the euro sign).
    EXPECT_EQ(encodeWindows1252(QStringLiteral("\u0080\u20AC")), QByteArray("&#128;\x80"));
}

// Text typed in the program has "\n" between lines; the format alone decides which bytes are
// written. The same format object is changed between the checks, so their order matters.
TEST(TextFiles, NewTextIsWrittenInTheRememberedStyle)
{
    PageFormat f;
    f.encoding = PageFormat::Windows1252;
    f.lineEnd = PageFormat::Lf;
    // The letter takes one byte here and two in the last check of this test, where the format is
    // the default one.
    EXPECT_EQ(encodePage(QStringLiteral("\u00E9\n\u00E9"), f), QByteArray("\xE9\n\xE9"));
    f.lineEnd = PageFormat::Cr;
    EXPECT_EQ(encodePage(QStringLiteral("a\nb\n"), f), QByteArray("a\rb\r"));
    const PageFormat fresh; // a new page: UTF-8 with CR LF
    EXPECT_EQ(encodePage(QStringLiteral("\u00E9\n"), fresh), QByteArray("\xC3\xA9\r\n"));
}

TEST(ProgramTextFile, ReadsAnyLineEndAndWritesCrLf)
{
    // A line end closes a line and does not open another: "a\r\nb\r\n" and "a\nb" both give two
    // lines. Hence "\r\n" is one empty line while no bytes at all are no lines.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n\r\nx\r\n", {"", "", "x"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitTextLines(c.bytes), c.lines) << c.bytes.toHex().constData();
    // A line far longer than usual must come back in one piece.
    const QString longLine(10000, QLatin1Char('x'));
    EXPECT_EQ(splitTextLines(longLine.toUtf8() + "\r\n"), QStringList{longLine});
    // Without a format the result is UTF-8 with CR LF after each line, the last one included, and
    // an empty entry becomes a bare CR LF.
    EXPECT_EQ(joinTextLines({"a", "", "/home/J\u00F6rg/P.htm"}), QByteArray("a\r\n\r\n/home/J\xC3\xB6rg/P.htm\r\n"));
    // No lines give no bytes, so an empty list stays distinct from a list with one empty line.
    EXPECT_EQ(joinTextLines({}), QByteArray());
}

// splitTextLines hands out the format it found and joinTextLines takes it back. What must survive
// is the lines and the encoding; the bytes are not compared, and the first row even mixes LF and
// CR.
TEST(ProgramTextFile, IsWrittenBackInTheFormItWasRead)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } const cases[] = {
        {"windows-1252", "Caf\xE9 \x80\n\x93q\x94\r", {QStringLiteral("Caf\u00E9 \u20AC"), QStringLiteral("\u201Cq\u201D")}},
        {"utf-16", raw("\xFF\xFE" "x\0\n\0"), {QStringLiteral("x")}},
        {"utf-8 with its mark", "\xEF\xBB\xBF" "x\r", {QStringLiteral("x")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageFormat format;
        const QStringList lines = splitTextLines(c.bytes, &format);
        EXPECT_EQ(lines, c.lines);
        const QByteArray written = joinTextLines(lines, format);
        // Read without being told the format: the written bytes alone must be enough to find the
        // same lines again.
        EXPECT_EQ(splitTextLines(written), lines);
        PageFormat again;
        splitTextLines(written, &again);
        EXPECT_EQ(again.encoding, format.encoding);
    }
    PageFormat single;
    // The lone byte E9 is not valid UTF-8, so this format stands for Windows-1252 and is used for
    // the three joins that follow.
    splitTextLines("Caf\xE9\r\n", &single);
    EXPECT_EQ(joinTextLines({QStringLiteral("Caf\u00E9 \u20AC")}, single), QByteArray("Caf\xE9 \x80\r\n"));
    // Text the code page cannot hold, or whose bytes would read back as other UTF-8 text,
    // goes as UTF-8.
    EXPECT_EQ(joinTextLines({QStringLiteral("\u03A9")}, single), QByteArray("\xCE\xA9\r\n"));
    // In Windows-1252 these two characters would be the bytes C3 A9, which the next read would
    // take for a single UTF-8 letter, U+00E9. Writing each of them as UTF-8 gives C3 83 C2 A9,
    // which reads back as the same two characters.
    EXPECT_EQ(joinTextLines({QStringLiteral("\u00C3\u00A9")}, single), QByteArray("\xC3\x83\xC2\xA9\r\n"));
}

// Opening a pipe with no one at its other end blocks, and reading /dev/zero does not come to an
// end. Such names must therefore be refused by their kind, before they are opened.
TEST(ProgramTextFile, OnlyRegularFilesAreReadOrReplaced)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.htm"));
    TestFiles::GuardedFifo guard(fifo);
    ASSERT_TRUE(guard.made());
    const QString zero = dir.filePath(QStringLiteral("zero.htm"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString file = dir.filePath(QStringLiteral("page.htm"));
    ASSERT_TRUE(writeFileAtomically(file, "page"));
    const QString link = dir.filePath(QStringLiteral("link.htm"));
    ASSERT_TRUE(QFile::link(file, link));

    EXPECT_TRUE(isRegularFile(file));
    // A link counts as what it leads to: this one to a page is accepted, while the one to
    // /dev/zero is refused below.
    EXPECT_TRUE(isRegularFile(link));
    // A pipe, a link to a device, a folder, a missing name and an empty name. Each must give a
    // reason as well as the refusal.
    for (const QString &other : {fifo, zero, dir.path(), dir.filePath(QStringLiteral("none.htm")), QString()}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_FALSE(isRegularFile(other));
        QByteArray bytes = "kept";
        QString error;
        EXPECT_FALSE(readWholeFile(other, bytes, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // A pipe or a device in the way of a save is refused before anything is written.
    for (const QString &target : {fifo, zero}) {
        QString error;
        EXPECT_FALSE(writeFileAtomically(target, "x", &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // Asked after all reads and writes above, so that it covers every one of them.
    EXPECT_TRUE(guard.finish()) << "the pipe was opened";
    // A refused write must not have put a regular file in the place of the pipe or of the link.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(zero).isSymLink());
}

// With a size limit, a file of up to that many bytes is read whole and a larger one refused.
TEST(ProgramTextFile, ASizeLimitRefusesOnlyLargerFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    // The limit is inclusive: 100 bytes pass a limit of 100 and 101 do not. A limit of 0 lets only
    // an empty file through, and -1 means no limit.
    const struct { int size; qint64 limit; bool read; } cases[] = {
        {0, 0, true}, {1, 0, false}, {99, 100, true}, {100, 100, true}, {101, 100, false}, {5000, -1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 bytes, limit %2").arg(c.size).arg(c.limit).toStdString());
        ASSERT_TRUE(TestFiles::writeBytes(file, QByteArray(c.size, 'p')));
        QByteArray bytes;
        QString error;
        EXPECT_EQ(readWholeFile(file, bytes, &error, c.limit), c.read);
        if (c.read) {
            EXPECT_EQ(bytes, QByteArray(c.size, 'p'));
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
    // A file whose entry gives fewer bytes than it holds, as one that grew after it was looked
    // at: refused by what is read.
    const QString grown = QStringLiteral("/proc/self/status");
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(grown, bytes));
    // These two checks make the last one meaningful. The size in the entry is below the limit and
    // the real content above it, so a refusal can come only from counting the bytes as they are
    // read.
    ASSERT_LT(QFileInfo(grown).size(), 100);
    ASSERT_GT(bytes.size(), 100);
    EXPECT_FALSE(readWholeFile(grown, bytes, nullptr, 100));
}

TEST(ProgramTextFile, AtomicWriteReportsFailuresAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.htm"));
    QString error;
    ASSERT_TRUE(writeFileAtomically(file, "old", &error)) << error.toStdString();
    ASSERT_TRUE(writeFileAtomically(file, "new", &error));
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(file, bytes));
    EXPECT_EQ(bytes, QByteArray("new"));

    // Cleared so that a text found afterwards must come from the next call. The folder "missing"
    // does not exist, and a write is expected to fail there and not to create it.
    error.clear();
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("missing/page.htm")), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // A folder in the way is not replaced.
    QDir(dir.path()).mkdir(QStringLiteral("folder.htm"));
    error.clear();
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("folder.htm")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.htm"))).isDir());

    EXPECT_FALSE(readWholeFile(dir.filePath(QStringLiteral("none.htm")), bytes, &error));
}

// A replacement puts new content under an old name; what belongs to the name, its permissions and
// its being a link, has to stay.
TEST(ProgramTextFile, ReplacingAFileKeepsItsPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("private.htm"));
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    const auto privateOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(file, privateOnly));
    ASSERT_TRUE(writeFileAtomically(file, "new"));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // The mask leaves out the execute bits and those for the current user. What remains must be
    // exactly read and write for the owner, so a page made private does not become readable by
    // others through a save.
    EXPECT_EQ(QFileInfo(file).permissions() & (privateOnly | others), privateOnly);

    // A page reached through a link: the file behind it gets the text, the link stays.
    const QString link = dir.filePath(QStringLiteral("link.htm"));
    ASSERT_TRUE(QFile::link(file, link));
    // No LinkEntry is given here, so this also fixes the default for a write: the link is
    // followed.
    ASSERT_TRUE(writeFileAtomically(link, "through the link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(file, bytes));
    EXPECT_EQ(bytes, QByteArray("through the link"));
}

namespace {

// The tests compare whole messages with this text, so a reason must be passed on as the system
// words it, with nothing added.
QString reasonOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The names in a folder, hidden ones included: what a failed write may not leave behind.
QStringList entriesOf(const QString &folder)
{
    // Sorted by name, so that two listings can be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// A disk that fills part way through a write: the sizes around the write buffer and the copy's
// blocks, with no room at all and with room for the first 4096 bytes. Every write either gives
// the whole new file or fails with the system's reason and leaves the old bytes.
TEST(AtomicWriter, AFullDiskFailsTheWriteAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.htm"));
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QByteArray old = "the old page, as it was";
    for (const rlim_t room : {rlim_t(0), rlim_t(4096)}) {
        for (const int size : {1, 10, 4096, 5000, 8192, 16384, 16385, 33000, 200000}) {
            SCOPED_TRACE(QStringLiteral("%1 bytes, room for %2").arg(size).arg(room).toStdString());
            ASSERT_TRUE(TestFiles::writeBytes(file, old));
            ASSERT_TRUE(TestFiles::writeBytes(source, QByteArray(size, 'n')));
            const QStringList before = entriesOf(dir.path());
            // With no room none of the sizes fits, as the smallest is 1. With 4096 bytes the sizes
            // 1, 10 and 4096 fit and 5000 is the first that does not.
            const bool fits = rlim_t(size) <= room;
            QString written, copied;
            bool wrote = false, copy = false;
            {
                // Kept in a block of its own so that the object is gone before the checks and
                // before the test writes its own files again.
                TestFiles::FullDisk full(room);
                ASSERT_TRUE(full.made());
                wrote = writeFileAtomically(file, QByteArray(size, 'w'), &written);
            }
            EXPECT_EQ(wrote, fits);
            EXPECT_EQ(TestFiles::readBytes(file), fits ? QByteArray(size, 'w') : old);
            // Puts the old bytes back, since a write that fitted has replaced them. The copy then
            // starts from the same state as the write did.
            ASSERT_TRUE(TestFiles::writeBytes(file, old));
            {
                TestFiles::FullDisk full(room);
                copy = copyFileAtomically(source, file, &copied);
            }
            EXPECT_EQ(copy, fits);
            // The source is filled with "n" and the direct write used "w", so what is found here
            // cannot be a leftover of the write.
            EXPECT_EQ(TestFiles::readBytes(file), fits ? QByteArray(size, 'n') : old);
            if (!fits) {
                // EFBIG is the error for a write beyond the allowed file size, the way in which
                // the lack of room shows itself here.
                EXPECT_EQ(written, reasonOf(EFBIG));
                EXPECT_EQ(copied, reasonOf(EFBIG));
            }
            EXPECT_EQ(entriesOf(dir.path()), before);   // no temporary file left behind
        }
    }
    // Nothing to write fits on any disk.
    TestFiles::FullDisk full(0);
    EXPECT_TRUE(writeFileAtomically(file, QByteArray()));
}

// The same on a real file system that has filled up (a small tmpfs, which only the superuser
// can mount).
TEST(AtomicWriter, AFilledFileSystemFailsTheWriteAndKeepsTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // Mounted over the temporary folder itself, so the paths made from dir below lie on the small
    // file system. 64k keeps the filling short.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs: " << std::strerror(errno);
    // Declared after dir and therefore run before dir is destroyed: the folder can be removed only
    // once nothing is mounted on it. MNT_DETACH takes the mount away even if something still uses
    // it.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    const QString file = dir.filePath(QStringLiteral("page.htm"));
    const QByteArray old(880, 'o');
    ASSERT_TRUE(TestFiles::writeBytes(file, old));
    // Fill what is left.
    {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        // Unbuffered, so that write reports at once what the file system took. With a buffer it
        // would count bytes that had not reached the disk.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Ends at the first write that fails or takes less than a whole block, which is when the
        // file system is full.
        while (filler.write(block) == block.size()) {
        }
    }
    // 10 and 880 bytes would fit into the space the old file already occupies. They must fail too,
    // because the new content needs room of its own while the old is still kept.
    for (const int size : {10, 880, 5000, 33000}) {
        QString error;
        EXPECT_FALSE(writeFileAtomically(file, QByteArray(size, 'n'), &error)) << size;
        EXPECT_EQ(error, reasonOf(ENOSPC)) << size;
        EXPECT_EQ(TestFiles::readBytes(file), old) << size;
    }
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("page.htm")}));
}

// A file that may not be written is refused with the reason the system gives.
TEST(AtomicWriter, AFileThatMayNotBeWrittenGivesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.txt"));
    ASSERT_TRUE(TestFiles::writeBytes(file, "kept"));
    // Made after the content is written, since the test itself could not write the file any more
    // afterwards.
    TestFiles::UnwritableFile unwritable(file);
    if (!unwritable.made())
        GTEST_SKIP() << "this file system keeps no immutable flag";
    QString error;
    EXPECT_FALSE(writeFileAtomically(file, "new", &error));
    EXPECT_EQ(error, reasonOf(unwritable.error()));
    EXPECT_EQ(TestFiles::readBytes(file), QByteArray("kept"));
}

// A copy or a backup whose name is a link to a file elsewhere replaces the link and leaves that
// file alone; only a write told to follow the link reaches it.
TEST(AtomicWriter, ALinkIsReplacedAsAnEntryUnlessItIsToBeFollowed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("page")));
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    const QString source = dir.filePath(QStringLiteral("b.gif"));
    ASSERT_TRUE(TestFiles::writeBytes(victim, "outside the page's folder"));
    ASSERT_TRUE(TestFiles::writeBytes(source, "GIF89a picture"));
    const QString copied = dir.filePath(QStringLiteral("page/b.gif"));
    const QString backup = dir.filePath(QStringLiteral("page/gridBAK"));
    const QString dangling = dir.filePath(QStringLiteral("page/gone.gif"));
    const QString chosen = dir.filePath(QStringLiteral("page/chosen.htm"));
    // The link texts are relative to the folder "page", so "../victim.txt" is the file one level
    // up.
    for (const QString &link : {copied, backup, chosen})
        ASSERT_TRUE(QFile::link(QStringLiteral("../victim.txt"), link));
    // Leads to a folder that does not exist. Following this link could not work, so the copy onto
    // it below succeeds only by replacing the entry.
    ASSERT_TRUE(QFile::link(QStringLiteral("../nowhere/gone.gif"), dangling));

    QString error;
    EXPECT_TRUE(copyFileAtomically(source, copied, &error)) << error.toStdString();
    EXPECT_TRUE(copyFileAtomically(source, dangling, &error)) << error.toStdString();
    // A write follows links unless told otherwise, so a backup has to ask for Replace; the copies
    // above do so without being told.
    EXPECT_TRUE(writeFileAtomically(backup, "old grid", &error, LinkEntry::Replace)) << error.toStdString();
    for (const QString &entry : {copied, dangling, backup})
        EXPECT_FALSE(QFileInfo(entry).isSymLink()) << entry.toStdString();
    EXPECT_EQ(TestFiles::readBytes(copied), QByteArray("GIF89a picture"));
    EXPECT_EQ(TestFiles::readBytes(dangling), QByteArray("GIF89a picture"));
    EXPECT_EQ(TestFiles::readBytes(backup), QByteArray("old grid"));
    EXPECT_EQ(TestFiles::readBytes(victim), QByteArray("outside the page's folder"));
    // Nothing may have been created at the place the dangling link named.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));

    // A name the user chose in Save as: the file behind the link gets the text.
    EXPECT_TRUE(writeFileAtomically(chosen, "saved through the link", &error, LinkEntry::Follow));
    // The link must outlast the write while the victim, untouched until now, gets the text.
    EXPECT_TRUE(QFileInfo(chosen).isSymLink());
    EXPECT_EQ(TestFiles::readBytes(victim), QByteArray("saved through the link"));
    EXPECT_EQ(entriesOf(dir.filePath(QStringLiteral("page"))),
              (QStringList{QStringLiteral("b.gif"), QStringLiteral("chosen.htm"), QStringLiteral("gone.gif"),
                           QStringLiteral("gridBAK")}));
}

// A copy into a new file is made whole or not at all, and says which side failed: the source
// (missing, not a regular file, a read that fails) or the target (an entry of its name, a link
// included, which is never followed; a disk that fills).
TEST(NewFileCopy, SaysWhichSideFailedAndLeavesNoPartialTarget)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.bin")), empty = dir.filePath(QStringLiteral("empty.bin"));
    const QString old = dir.filePath(QStringLiteral("old.txt")), victim = dir.filePath(QStringLiteral("victim.txt"));
    const QString link = dir.filePath(QStringLiteral("link.bin"));
    const QByteArray bytes(700000, 'b');
    ASSERT_TRUE(TestFiles::writeBytes(big, bytes));
    ASSERT_TRUE(TestFiles::writeBytes(empty, QByteArray()));
    ASSERT_TRUE(TestFiles::writeBytes(old, "old"));
    ASSERT_TRUE(TestFiles::writeBytes(victim, "victim"));
    ASSERT_TRUE(QFile::link(victim, link));
    // The side is compared only in rows that fail; in the two copied rows its value has no effect.
    // /proc/self/mem can be opened like a regular file but reading from its start fails, which
    // gives a source that breaks only after the checks on its kind. The full disk takes 4096 of
    // 700000 bytes, so that target fails part way.
    const struct {
        const char *what;
        QString source, target;
        rlim_t room;              // 0: no full disk
        bool copied;
        CopySide side;
        QString reason;           // empty: any
    } cases[] = {
        {"a large file", big, dir.filePath(QStringLiteral("a.bin")), 0, true, CopySide::Source, {}},
        {"an empty file", empty, dir.filePath(QStringLiteral("b.bin")), 0, true, CopySide::Source, {}},
        {"a missing source", dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("c.bin")), 0, false,
         CopySide::Source, QStringLiteral("No such file")},
        {"a folder", dir.path(), dir.filePath(QStringLiteral("d.bin")), 0, false, CopySide::Source,
         QStringLiteral("Not a regular file")},
        {"a read that fails", QStringLiteral("/proc/self/mem"), dir.filePath(QStringLiteral("e.bin")), 0, false,
         CopySide::Source, {}},
        {"an existing file", big, old, 0, false, CopySide::Target, {}},
        {"a link", big, link, 0, false, CopySide::Target, {}},
        {"a full disk", big, dir.filePath(QStringLiteral("f.bin")), 4096, false, CopySide::Target, reasonOf(EFBIG)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // exists() looks through a link at what is behind it, so the link itself is asked for as
        // well.
        const bool existed = QFileInfo(c.target).isSymLink() || QFileInfo::exists(c.target);
        QString error;
        // The other side, so that only the copy can give the one expected.
        CopySide side = c.side == CopySide::Source ? CopySide::Target : CopySide::Source;
        bool copied = false;
        {
            // Optional, so that the limit exists only in the row that asks for it, and ends with
            // the block before the files are compared.
            std::optional<TestFiles::FullDisk> full;
            if (c.room > 0)
                full.emplace(c.room);
            copied = copyToNewFile(c.source, c.target, &error, &side);
        }
        EXPECT_EQ(copied, c.copied) << error.toStdString();
        if (c.copied) {
            EXPECT_EQ(TestFiles::readBytes(c.target), TestFiles::readBytes(c.source));
            continue;
        }
        EXPECT_EQ(side, c.side);
        EXPECT_FALSE(error.isEmpty());
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(error, c.reason);
        }
        // A target that was not there before must not be there now, not even in part. The two
        // targets that did exist are checked after the loop.
        if (!existed) {
            EXPECT_FALSE(QFileInfo::exists(c.target));
        }
    }
    EXPECT_EQ(TestFiles::readBytes(old), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TestFiles::readBytes(victim), QByteArray("victim"));
}
