// Shared string, colour, number and file routines.
#pragma once

#include "platform/TextFiles.h"

#include <QString>

// Removes leading and trailing space characters (code 32) only.
QString trimSpaces(const QString &s);
// Strips leading and trailing ASCII white space and makes every run inside one blank (a title
// as a browser shows it: one line).
QString collapseWhiteSpace(const QString &s);
// The text of a failed conversion to an integer: "'text' is not a valid integer value".
QString notAnIntegerText(const QString &text);
// True when the name is a regular file (links followed) that the user may read; decided
// without opening it.
bool fileReadable(const QString &name);
// The size in bytes of the named file or directory entry, -1 when there is none. The name is
// taken literally: no wildcards.
qint64 fileSizeOf(const QString &name);
// Copies a file in blocks of copyBlockSize (copyFileAtomically, TextFiles.h), a relative target
// taken against the working directory. False, with the reason when asked, when the source
// cannot be read, the target cannot be written, any read or write fails, or source and target
// are the same file; a failed copy leaves no partial target (an existing target is left as it
// was). A target that is a symbolic link is replaced as an entry, never written through.
bool copyFileTo(const QString &source, const QString &target, QString *error = nullptr);
// The integer nearest to x, halves going away from zero. Throws ProgramError
// "'%s' is not a valid integer value" for a magnitude of 10,000,000 or more (and NaN).
int nearestInt(double x);
// Swaps the first and last pair of a colour text: BBGGRR <-> RRGGBB.
QString invertColorHex(const QString &s);
// The last n characters of s, upper-cased.
QString rightUpper(const QString &s, int n);
// s with the letters a to z upper-cased and every other character as it was (the way the
// program names a file in its messages).
QString upperAscii(QString s);
// The warning for a file that cannot be opened: its name so upper-cased, then " not exists".
QString notExistsText(const QString &path);
// The value of one two-digit pair of a colour text (pair 3 red, 2 green, 1 blue).
// Throws ProgramError "'%s' is not a valid integer value" for a digit that is not hexadecimal.
int hexColorComponent(const QString &s, int pairs, int pair);

// ---- Names for a page ---------------------------------------------------------------------

// The folder of a page from its stored path, with a trailing separator; empty for a page that
// was never saved (no absolute path: "nombre", "File_1").
QString pageFolderOf(const QString &storedPath);
// How a chosen file is written: relative to the page's folder when it lies inside it (case and
// subfolders kept, "/" between folders), otherwise as chosen. Every file chooser whose file the
// page links to names the file this way.
QString pageRelativeName(const QString &chosen, const QString &pageFolder);

// A link's text as a file name: "file:" (any case) taken off with the "//" or "///" after it
// ("file:///a" and "file://a" both name "/a"), backslashes turned into slashes. Nothing is
// trimmed and nothing resolved.
QString linkFileName(const QString &link);

// ---- HTML text ---------------------------------------------------------------------------

// The value as it may stand between double quotes: a double quote becomes &quot;.
QString attributeText(const QString &value);
// Text from a page or a form, made safe to stand in a page the program builds: & < > and the
// double quote become their entities.
QString escapeHtml(const QString &text);
