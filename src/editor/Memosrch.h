// The text search behind Find and Replace: plain functions over the editor's text, and one
// that runs a search on the source editor itself and selects the hit.
//
// Offsets are the editor's own (UTF-16 code units, a line break one character). A word is a
// run of letters and digits of any script, with the combining marks that belong to them; every
// other character (blanks, line breaks, punctuation, the underscore) is a delimiter.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

class QPlainTextEdit;

struct SearchOptions {
    bool down = true;        // towards the end of the text; false: towards the start
    bool matchCase = false;
    bool wholeWord = false;
};

// Whether the character is part of a word (a letter, a digit or a combining mark).
bool isWordChar(char32_t c);

// Whether `length` characters from `pos` stand as a whole word: the hit does not continue a
// word that begins before it, and no word it ends in goes on after it.
bool isWholeWordAt(QStringView buffer, qsizetype pos, qsizetype length);

// Moves p in the direction (+1 or -1) to the nearest position at which a word starts, p
// itself when one starts there. Each step takes one off count, the number of positions left to
// try; false when count runs out before a word start is reached.
bool wordBoundaryStep(QStringView buffer, qsizetype &p, qsizetype &count, int direction);

// The search proper. Forward it looks from the end of the selection on; backward it looks for
// a hit that ends at or before the selection start. The offset of the hit, or nothing.
std::optional<qsizetype> bufferSearch(QStringView buffer, qsizetype selStart, qsizetype selLength,
                                      QStringView text, const SearchOptions &options);

// Whether the selection is itself an occurrence of the text under the options.
bool selectionIsHit(QStringView buffer, qsizetype selStart, qsizetype selLength, QStringView text,
                    const SearchOptions &options);

// Every occurrence that Replace All replaces: the selection when it is an occurrence, then each
// further one in the search direction, judged on the text as it stands before any replacement
// (so nothing inserted is ever searched again). Offsets in increasing order.
QList<qsizetype> replaceAllHits(QStringView buffer, qsizetype selStart, qsizetype selLength,
                                QStringView text, const SearchOptions &options);

// The text with every hit (each of length findLength) replaced; for checking the editor's edit.
QString applyReplacements(QStringView buffer, const QList<qsizetype> &hits, qsizetype findLength,
                          const QString &replacement);

// Searches the editor's text from its selection. On a hit the hit becomes the selection and
// the result is true; otherwise the selection stays as it was. An empty text or an empty
// editor finds nothing.
bool memoSearch(QPlainTextEdit *editor, const QString &text, const SearchOptions &options);
