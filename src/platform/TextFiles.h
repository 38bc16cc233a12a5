// Text and files, written once for the whole program: decoding the bytes of any file it reads,
// splitting lines, reading only regular files and replacing files atomically.
//
// A file keeps its bytes. It is decoded as UTF-16 when it starts with a UTF-16 byte-order mark
// (and is valid UTF-16), as UTF-8 when it is valid UTF-8, and as Windows-1252 otherwise, with
// all 256 byte values mapped reversibly; the encoding and the line-end style are remembered so
// that the text can be written back in the same form. Text in memory holds lines separated by
// "\n"; CR LF, LF or CR exist only in files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

class QIODevice;

struct PageFormat {
    enum Encoding { Utf8, Windows1252, Utf16LE, Utf16BE } encoding = Utf8;
    enum LineEnd { CrLf, Lf, Cr } lineEnd = CrLf;
    bool byteOrderMark = false; // UTF-8: the file starts with one (UTF-16 files always do)
    bool operator==(const PageFormat &) const = default;
};

struct PageDocument {
    QString text;        // lines separated by "\n"
    PageFormat format;
};

// Windows-1252 with the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// mapped to the control characters of the same value, so that every byte comes back.
QString decodeWindows1252(const QByteArray &bytes);
// The reverse mapping. A character the code page cannot hold is written as an HTML numeric
// character reference ("&#937;") so that nothing typed is lost.
QByteArray encodeWindows1252(const QString &text);
// True when every character of the text has a byte of its own in Windows-1252.
bool fitsWindows1252(const QString &text);
// How many characters encodeWindows1252 writes as character references (a surrogate pair is
// one character).
int windows1252References(const QString &text);

// The encoding decodePage takes for the bytes, found without decoding them (but for UTF-16).
PageFormat::Encoding encodingOf(const QByteArray &bytes);
// Decodes a file's bytes: the text with its line ends turned into "\n" (built in one pass), the
// encoding and the line-end style used most (ties: CR LF, then LF, then CR; none: CR LF).
PageDocument decodePage(const QByteArray &bytes);
// Encodes text with "\n" line ends in the given format.
QByteArray encodePage(const QString &text, const PageFormat &format);

// Lines of a text ended by CR LF, LF or CR. A final line end does not start another line.
QStringList splitLines(const QString &text);
// The same lines handed one by one to f(QStringView), without a copy of each.
template <typename F>
void forEachLine(QStringView text, F &&f)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    const QChar *p = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != QLatin1Char('\r') && p[i] != QLatin1Char('\n'))
            continue;
        f(text.mid(start, i - start));
        if (p[i] == QLatin1Char('\r') && i + 1 < n && p[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        f(text.mid(start));
}

// The program's own text files ("recent.ini", "config.ini", *.PUB, "setup.ini"): read
// accepting any encoding above and CR LF, LF or CR; written with CR LF after every line. The
// format read (when asked for) gives the encoding to write back: Windows-1252 text that the
// code page cannot hold whole, or whose bytes would read back as other UTF-8 text, is written
// as UTF-8 instead.
QStringList splitTextLines(const QByteArray &bytes, PageFormat *format = nullptr);
QByteArray joinTextLines(const QStringList &lines, const PageFormat &format = PageFormat());

// True when the name is a regular file (a link counts as what it points to). Pipes, devices,
// sockets and folders are not: this is decided from the file's entry, without opening it.
bool isRegularFile(const QString &path);
// Reads a whole regular file. False with the reason when it is not a regular file or cannot be
// read; nothing else is opened. With a limit (not negative), a file larger than that many bytes
// is refused, judged from its entry and again by what is read (at most one byte more than the
// limit), so that a file that grows meanwhile is refused too.
bool readWholeFile(const QString &path, QByteArray &bytes, QString *error = nullptr, qint64 limit = -1);
// What a write does with a name that is a symbolic link: write the file it points to (a file
// the user named, such as a page saved over itself or under a name chosen in Save as), or
// replace the link itself with the new file and leave what it points to alone (a copy or a
// backup the program makes in a folder on its own).
enum class LinkEntry { Follow, Replace };

// The one writer: replaces a file whole or leaves it as it was. The new text goes to a file
// beside the target, every write checked (nothing waits in a buffer) and synced, and is renamed
// over the target only when all of it is there. `write` writes the content to the device it is
// handed and returns false on a failure of its own (with the reason in `why`); a failing write
// to the device needs no reason, the system's is taken. An existing file keeps its permissions.
// An existing entry that is not a regular file (a pipe, a device, a folder), or a file that
// cannot be written, is refused before anything is written. False with the reason.
bool replaceFile(const QString &path, const std::function<bool(QIODevice &out, QString &why)> &write,
                 QString *error = nullptr, LinkEntry links = LinkEntry::Follow);
// What the user reads when a file could not be written: "The file <path> could not be written:
// <reason>".
QString writeFailureText(const QString &path, const QString &reason);
// replaceFile with the bytes as the content.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         LinkEntry links = LinkEntry::Follow);
// The size of the blocks a copy reads and writes.
constexpr int copyBlockSize = 8192;
// The copying loop: blocks of copyBlockSize (or the size given) until the first short read.
// False on a read error or a write that does not take the whole block.
bool copyBlocks(QIODevice &in, QIODevice &out, qint64 blockSize = copyBlockSize);
// Which side of a copy failed.
enum class CopySide { Source, Target };
// Copies a regular file into a new file through the copying loop and the writer's whole writes,
// a small file in one block of its size and a large one in blocks of 256 KB: the target is
// made only when no entry of its name exists (a link included, which is never followed; this
// also rules out copying a file onto itself), and removed again when the copy fails. False with
// the reason, and whether reading the source or writing the target failed. The new file is not
// synced (a compile makes thousands, at about a millisecond a sync): an error the system finds
// only after the last write is not seen here.
bool copyToNewFile(const QString &source, const QString &target, QString *error = nullptr,
                   CopySide *failed = nullptr);
// Copies a regular file through the same writer, in blocks: the target is the whole copy or as
// it was. Refused (with the reason) when the source is not a readable regular file, when the
// target is the source itself (however it is named), or when the target exists and is not a
// regular file. A target that is a link is replaced as an entry unless links says Follow.
bool copyFileAtomically(const QString &source, const QString &target, QString *error = nullptr,
                        LinkEntry links = LinkEntry::Replace);
