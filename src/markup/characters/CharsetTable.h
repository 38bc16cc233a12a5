// The table of character entities the character-set window shows: the built-in table, the
// file "tabla.txt" that may stand for it in the program folder, and the fields of its lines.
#pragma once

#include <QString>
#include <QStringList>

// The lines of the table: the header line and 65 entities.
inline constexpr int charsetTableLines = 66;

// The built-in table: the header line, then 65 entities, each line four TAB-separated fields
// (Name, Syntax, Description, Char).
QStringList builtInCharsetLines();
// Field j (0 Name, 1 Syntax, 2 Description, 3 Char) of line i. A line with fewer fields
// repeats its last one; the last field of a line (the text after its last TAB, or the whole
// line without a TAB) keeps its first 98 characters; text after a fourth TAB is ignored; a
// missing line gives empty fields.
QString charsetField(const QStringList &lines, int i, int j);
// The lines of a "tabla.txt" file that the table uses, decoded as every text file of the
// program is (UTF-8 when valid, otherwise Windows-1252; CR LF, LF or CR ends): the first 66,
// each up to the TAB after its fourth field. Only that much of the file is read. False when it
// is not a regular file or cannot be read.
bool readCharsetFile(const QString &path, QStringList &lines);
// The table in use: the file in the program folder when it can be read, else the built-in one.
QStringList charsetLines(const QString &programDir);
