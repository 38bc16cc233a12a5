// Shared string, colour, number and file routines.
#pragma once

#include "platform/TextFiles.h"

#include <QString>

// Removes leading and trailing space characters (code 32) only.
QString trimSpaces(const QString &s);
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
// The value of one two-digit pair of a colour text (pair 3 red, 2 green, 1 blue).
// Throws ProgramError "'%s' is not a valid integer value" for a digit that is not hexadecimal.
int hexColorComponent(const QString &s, int pairs, int pair);

// ---- HTML text ---------------------------------------------------------------------------

// The value as it may stand between double quotes: a double quote becomes &quot;.
QString attributeText(const QString &value);
// Text from a page or a form, made safe to stand in a page the program builds: & < > and the
// double quote become their entities.
QString escapeHtml(const QString &text);
