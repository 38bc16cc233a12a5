// Page files: bytes in, bytes out. A page keeps its bytes: it is decoded as UTF-8 when it is
// valid UTF-8 and as Windows-1252 otherwise (all 256 byte values map reversibly), and its
// encoding and line-end style are written back. The editor's text holds lines separated by
// "\n"; CR LF, LF or CR exist only in files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct PageFormat {
    enum Encoding { Utf8, Windows1252 } encoding = Utf8;
    enum LineEnd { CrLf, Lf, Cr } lineEnd = CrLf;
    bool byteOrderMark = false; // UTF-8 only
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

// The line-end style used most in the bytes (ties: CR LF, then LF, then CR; none: CR LF).
PageFormat::LineEnd detectLineEnd(const QByteArray &bytes);

// Decodes a page file's bytes.
PageDocument decodePage(const QByteArray &bytes);
// Encodes the editor's text in the given format.
QByteArray encodePage(const QString &text, const PageFormat &format);

// Reads a whole file. False with the reason when it cannot be read.
bool readWholeFile(const QString &path, QByteArray &bytes, QString *error = nullptr);
// Replaces a file atomically: the old file stays as it was when anything fails. False with the
// reason when the file cannot be written.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The program's own text files: written with CR LF after every line; read accepting CR LF, LF
// or CR. A final line end does not start another line.
QStringList splitTextLines(const QByteArray &bytes);
QByteArray joinTextLines(const QStringList &lines);
