/*
 * Finds text in a buffer and builds replaced text, with positions counted in UTF-16 units.
 * bufferSearch is the core: memoSearch calls it once from the editor's selection, and
 * replaceAllHits calls it repeatedly to collect hits in ascending order, the order
 * applyReplacements needs. Only memoSearch touches a widget; the rest work on the text they are
 * given.
 */
#include "editor/Memosrch.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// The character at p, a surrogate pair taken whole; 0 past the end.
char32_t codePointAt(QStringView s, qsizetype p)
{
    // 0 is no word character, so both ends of the buffer act as word delimiters.
    if (p < 0 || p >= s.size())
        return 0;
    const QChar c = s.at(p);
    if (c.isHighSurrogate() && p + 1 < s.size() && s.at(p + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, s.at(p + 1));
    return c.unicode();
}

// The character that ends right before p, a surrogate pair taken whole; 0 at the start.
char32_t codePointBefore(QStringView s, qsizetype p)
{
    if (p <= 0 || p > s.size())
        return 0;
    const QChar c = s.at(p - 1);
    if (c.isLowSurrogate() && p >= 2 && s.at(p - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(s.at(p - 2), c);
    return c.unicode();
}

bool wordStartsAt(QStringView s, qsizetype p)
{
    return p >= 0 && p < s.size() && isWordChar(codePointAt(s, p)) && !isWordChar(codePointBefore(s, p));
}

Qt::CaseSensitivity sensitivity(const SearchOptions &o)
{
    return o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

// Marks count, so a combining accent does not end a word. An underscore does not, so "foo" is a
// whole word in "foo_bar".
bool isWordChar(char32_t c)
{
    return c != 0 && (QChar::isLetterOrNumber(c) || QChar::isMark(c));
}

// An edge fails only when there are word characters on both sides of it. "cat" is refused in
// "cats" but accepted in "cat's", and "+1" is accepted in "a+1" because it begins with no word
// character.
bool isWholeWordAt(QStringView buffer, qsizetype pos, qsizetype length)
{
    if (pos < 0 || length <= 0 || pos + length > buffer.size())
        return false;
    const qsizetype end = pos + length;
    const bool startJoins = isWordChar(codePointAt(buffer, pos)) && isWordChar(codePointBefore(buffer, pos));
    const bool endJoins = isWordChar(codePointBefore(buffer, end)) && isWordChar(codePointAt(buffer, end));
    return !startJoins && !endJoins;
}

// Tests p before moving, so a p already at a word start stays put. count is the number of steps
// still allowed, and both are updated for the caller: in "ab cd" with p = 1 and count = 3, going
// forward ends at p = 3 with count = 1.
bool wordBoundaryStep(QStringView buffer, qsizetype &p, qsizetype &count, int direction)
{
    while (!wordStartsAt(buffer, p)) {
        if (count <= 0)
            return false;
        p += direction;
        --count;
    }
    return true;
}

// Returns the start of the nearest hit in the chosen direction and does not wrap round. An empty
// buffer, empty text or negative selection value finds nothing.
std::optional<qsizetype> bufferSearch(QStringView buffer, qsizetype selStart, qsizetype selLength,
                                      QStringView text, const SearchOptions &options)
{
    const qsizetype length = buffer.size();
    const qsizetype n = text.size();
    if (length <= 0 || n == 0 || selStart < 0 || selLength < 0)
        return std::nullopt;
    const Qt::CaseSensitivity cs = sensitivity(options);
    // A whole word that begins with a word character begins where a word begins: after a
    // refused hit the search goes on at the next word start.
    const bool wordLed = options.wholeWord && isWordChar(codePointAt(text, 0));

    if (options.down) {
        // Starting at the end of the selection keeps a repeated search from returning the hit just
        // selected.
        qsizetype p = selStart + selLength;
        while (p <= length - n) {
            const qsizetype q = buffer.indexOf(text, p, cs);
            if (q < 0)
                return std::nullopt;
            if (!options.wholeWord || isWholeWordAt(buffer, q, n))
                return q;
            p = q + 1;
            if (wordLed) {
                // The steps left before the text no longer fits. For "cat" in "cats cat" the hit
                // at 0 is refused, p becomes 1 and count 8 - 3 - 1 = 4, just enough to reach the
                // word at 5.
                qsizetype count = length - n - p;
                if (count < 0 || !wordBoundaryStep(buffer, p, count, +1))
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Backward: a hit may end right where the selection begins, never later.
    qsizetype p = selStart - n;
    if (p > length - n)
        p = length - n;
    while (p >= 0) {
        const qsizetype q = buffer.lastIndexOf(text, p, cs);
        if (q < 0 || q > p)
            return std::nullopt;
        if (!options.wholeWord || isWholeWordAt(buffer, q, n))
            return q;
        p = q - 1;
        if (wordLed && p >= 0) {
            // p steps back reach index 0 and no further.
            qsizetype count = p;
            if (!wordBoundaryStep(buffer, p, count, -1))
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// The buffer may be a mere excerpt, as in Tedicion::Replace, provided it includes the characters
// next to the selection; selStart then counts from the start of the excerpt.
bool selectionIsHit(QStringView buffer, qsizetype selStart, qsizetype selLength, QStringView text,
                    const SearchOptions &options)
{
    if (text.isEmpty() || selLength != text.size() || selStart < 0 || selStart + selLength > buffer.size())
        return false;
    if (buffer.mid(selStart, selLength).compare(text, sensitivity(options)) != 0)
        return false;
    return !options.wholeWord || isWholeWordAt(buffer, selStart, selLength);
}

QList<qsizetype> replaceAllHits(QStringView buffer, qsizetype selStart, qsizetype selLength,
                                QStringView text, const SearchOptions &options)
{
    QList<qsizetype> hits;
    const qsizetype n = text.size();
    if (n == 0)
        return hits;
    qsizetype start = selStart, len = selLength;
    // bufferSearch looks only outside the selection, so a selected hit has to be added here or it
    // would be left out.
    if (selectionIsHit(buffer, selStart, selLength, text, options)) {
        hits << selStart;
        len = n;
    }
    // Each search starts beyond the occurrence before it (after it going down, before it going
    // up), so occurrences never overlap and the replacement text is never searched.
    while (const std::optional<qsizetype> q = bufferSearch(buffer, start, len, text, options)) {
        hits << *q;
        // The hit becomes the selection for the next search. "aa" in "aaaa" gives 0 and 2 going
        // down from the start, not 1.
        start = *q;
        len = n;
    }
    // Going up, the hits were collected from last to first.
    if (!options.down)
        std::reverse(hits.begin(), hits.end());
    return hits;
}

// Copies the text between hits and puts the replacement in place of each. Hits must be ascending,
// must not overlap and must lie within the buffer: "a-b-c" with hits 1 and 3, length 1 and "++"
// gives "a++b++c".
QString applyReplacements(QStringView buffer, const QList<qsizetype> &hits, qsizetype findLength,
                          const QString &replacement)
{
    QString out;
    // This is the exact final size, 5 + 2 * (2 - 1) = 7 in that example.
    out.reserve(buffer.size() + hits.size() * (replacement.size() - findLength));
    qsizetype at = 0;
    for (const qsizetype h : hits) {
        out += buffer.mid(at, h - at);
        out += replacement;
        at = h + findLength;
    }
    out += buffer.mid(at);
    return out;
}

// Selects the hit and returns true; on false the editor's selection is left as it was.
bool memoSearch(QPlainTextEdit *editor, const QString &text, const SearchOptions &options)
{
    if (!editor || text.isEmpty() || editor->document()->isEmpty())
        return false;
    // The editor's own text: its line breaks are paragraph separators, delimiters like any.
    const QString buffer = editor->document()->toRawText();
    QTextCursor c = editor->textCursor();
    const qsizetype start = c.selectionStart();
    const std::optional<qsizetype> hit = bufferSearch(buffer, start, c.selectionEnd() - start, text, options);
    if (!hit)
        return false;
    c.setPosition(int(*hit));
    // The new selection covers exactly the hit, which is what Replace checks on its next click and
    // where the next search starts.
    c.setPosition(int(*hit + text.size()), QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    return true;
}
