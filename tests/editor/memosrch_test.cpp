/*
 * Runs tables of fixed texts through the memo's search functions and compares the offsets they
 * return. The first test covers bufferSearch() alone, by direction, case and whole word; the next
 * covers wordBoundaryStep(), which moves a position and a count passed by reference.
 * selectionIsHit() is then asked about single selections, and replaceAllHits() and
 * applyReplacements() are checked as the two halves of a replace: the first gives the offsets, the
 * second builds the new text from such offsets. The tests share no state, and offsets are counted
 * in QChars, not in visible characters.
 */
#include "editor/Memosrch.h"

#include <gtest/gtest.h>

namespace {

constexpr qsizetype none = -1;

struct SearchCase {
    const char *name;
    QString buffer;
    // A length of 0 is a bare caret. Downward searches start after the selection, upward ones
    // before it.
    qsizetype selStart, selLength;
    QString text;
    bool down, matchCase, wholeWord;
    qsizetype expected;   // offset of the hit, or none
};

// Turns a missing hit into -1, so that a miss and an offset can be compared in one EXPECT_EQ.
qsizetype found(const std::optional<qsizetype> &hit) { return hit ? *hit : none; }

} // namespace

TEST(Memosrch, SearchesByDirectionCaseAndWholeWord)
{
    // The two hits lie at 0 and 8, and the text is 11 long, so 11 is the caret after the last
    // letter.
    const QString catDog = QStringLiteral("cat dog cat");
    // An upward hit must end at or before the selection's start: in "abab" from 3, the hit at 2
    // would end at 4, so 0 is expected. Offsets count UTF-16 units: the letter beyond the BMP
    // takes two, which puts the lone b at 4, and the combining accent takes one of its own, which
    // puts the second "cafe" at 6.
    const SearchCase cases[] = {
        // direction and the selection as the starting point
        {"down from the start", catDog, 0, 0, QStringLiteral("cat"), true, false, false, 0},
        {"down from a selection", catDog, 0, 3, QStringLiteral("cat"), true, false, false, 8},
        {"down past the last", catDog, 8, 3, QStringLiteral("cat"), true, false, false, none},
        {"down from the end", catDog, 11, 0, QStringLiteral("cat"), true, false, false, none},
        {"up from the end", catDog, 11, 0, QStringLiteral("cat"), false, false, false, 8},
        {"up from a selection", catDog, 8, 3, QStringLiteral("cat"), false, false, false, 0},
        {"up: a hit may end where the selection starts", QStringLiteral("abab"), 2, 2, QStringLiteral("ab"), false, false, false, 0},
        {"up: never a hit that ends after the selection start", QStringLiteral("abab"), 3, 0, QStringLiteral("ab"), false, false, false, 0},
        {"up from the start", catDog, 0, 0, QStringLiteral("cat"), false, false, false, none},
        {"up without whole word, abx", QStringLiteral("abx"), 3, 0, QStringLiteral("ab"), false, false, false, 0},
        {"text longer than the page", QStringLiteral("ab"), 0, 0, QStringLiteral("abc"), true, false, false, none},
        {"empty text", catDog, 0, 0, QString(), true, false, false, none},
        {"empty page", QString(), 0, 0, QStringLiteral("a"), true, false, false, none},

        // case
        {"any case finds capitals", QStringLiteral("a CAT"), 0, 0, QStringLiteral("cat"), true, false, false, 2},
        {"match case skips capitals", QStringLiteral("a CAT"), 0, 0, QStringLiteral("cat"), true, true, false, none},
        {"match case finds its own", QStringLiteral("CAT cat"), 0, 0, QStringLiteral("cat"), true, true, false, 4},
        {"accented capitals", QStringLiteral("un \u00C9T\u00C9"), 0, 0, QStringLiteral("\u00E9t\u00E9"), true, false, false, 3},
        {"accented, match case", QStringLiteral("un \u00C9T\u00C9"), 0, 0, QStringLiteral("\u00E9t\u00E9"), true, true, false, none},
        {"Greek final sigma", QStringLiteral("\u03BB\u03CC\u03B3\u03BF\u03C2 \u039B\u038C\u0393\u039F\u03A3"), 0, 5,
         QStringLiteral("\u03BB\u03CC\u03B3\u03BF\u03C2"), true, false, false, 6},
        {"Cyrillic up", QStringLiteral("\u041C\u0418\u0420 \u043C\u0438\u0440"), 7, 0, QStringLiteral("\u043C\u0438\u0440"), false, false, false, 4},

        // whole word
        {"whole word at the start of the text", catDog, 0, 0, QStringLiteral("cat"), true, false, true, 0},
        {"whole word at the caret", catDog, 8, 0, QStringLiteral("cat"), true, false, true, 8},
        {"whole word after the selection", catDog, 0, 3, QStringLiteral("cat"), true, false, true, 8},
        {"whole word not inside a word", QStringLiteral("concat cats cat"), 0, 0, QStringLiteral("cat"), true, false, true, 12},
        {"whole word at the end", QStringLiteral("a cat"), 0, 0, QStringLiteral("cat"), true, false, true, 2},
        {"whole word up checks the end", QStringLiteral("abx"), 3, 0, QStringLiteral("ab"), false, false, true, none},
        {"whole word up checks the start", QStringLiteral("xab"), 3, 0, QStringLiteral("ab"), false, false, true, none},
        {"whole word up skips words holding it", QStringLiteral("cat concat cats"), 15, 0, QStringLiteral("cat"), false, false, true, 0},
        {"whole word up, hit at the end", QStringLiteral("cat cat"), 7, 0, QStringLiteral("cat"), false, false, true, 4},
        {"repeated letters", QStringLiteral("aaaa"), 0, 0, QStringLiteral("aa"), true, false, true, none},
        {"underscore separates words", QStringLiteral("foo_bar"), 0, 0, QStringLiteral("bar"), true, false, true, 4},
        {"digits join words", QStringLiteral("x2 x"), 0, 0, QStringLiteral("x"), true, false, true, 3},
        {"accented letters join words", QStringLiteral("caf\u00E9 caf"), 0, 0, QStringLiteral("caf"), true, false, true, 5},
        {"combining marks join words", QStringLiteral("cafe\u0301 cafe"), 0, 0, QStringLiteral("cafe"), true, false, true, 6},
        {"Cyrillic words", QStringLiteral("\u043C\u0438\u0440\u044B \u043C\u0438\u0440"), 0, 0, QStringLiteral("\u043C\u0438\u0440"), true, false, true, 5},
        {"CJK words", QStringLiteral("\u6F22\u5B57 \u5B57"), 0, 0, QStringLiteral("\u5B57"), true, false, true, 3},
        {"letters beyond the BMP", QStringLiteral("\U0001D400b b"), 0, 0, QStringLiteral("b"), true, false, true, 4},
        {"whole word with any case", QStringLiteral("Cats CAT"), 0, 0, QStringLiteral("cat"), true, false, true, 5},
        {"tag text stands between delimiters", QStringLiteral("x<B>y"), 0, 0, QStringLiteral("<B>"), true, false, true, 1},
        {"tag text continuing a word", QStringLiteral("<Bx <B"), 0, 0, QStringLiteral("<B"), true, false, true, 4},
        {"across lines", QStringLiteral("cat\ncat"), 0, 3, QStringLiteral("cat"), true, false, true, 4},
    };
    for (const SearchCase &c : cases) {
        const SearchOptions o{c.down, c.matchCase, c.wholeWord};
        // EXPECT_EQ lets the remaining rows run after a failure, and the row's name tells which
        // one failed.
        EXPECT_EQ(found(bufferSearch(c.buffer, c.selStart, c.selLength, c.text, o)), c.expected) << c.name;
    }
}

TEST(Memosrch, WordBoundaryStepStandsOnWordStarts)
{
    // The words start at 0 and 4, the blanks are at 2 and 3, and the length is 6.
    const QString s = QStringLiteral("ab  cd");
    // The count limits the steps. From 1 with 2 steps the position ends on the blank at 3 and the
    // result is false; from 2 with 2 steps it ends on 4, a word start, and the result is true. A
    // count used up is therefore no failure by itself.
    struct Step { qsizetype p, count; int direction; bool ok; qsizetype p2; } steps[] = {
        {0, 4, +1, true, 0},    // a word starts here
        {1, 4, +1, true, 4},    // the rest of the word and the blanks are skipped
        {2, 2, +1, true, 4},
        {1, 2, +1, false, 3},   // runs out before the next word
        {5, 5, -1, true, 4},    // back to the start of the word
        {3, 3, -1, true, 0},    // blanks, then the word before
        {5, 0, -1, false, 5},
    };
    for (const Step &st : steps) {
        // Copies, because the call changes both and the row's own values are needed for the
        // comparison afterwards.
        qsizetype p = st.p, count = st.count;
        EXPECT_EQ(wordBoundaryStep(s, p, count, st.direction), st.ok) << st.p << " " << st.direction;
        EXPECT_EQ(p, st.p2) << st.p << " " << st.direction;
        // From 1 to 4 three steps are taken, so a count of 4 comes back as 1. The absolute value
        // covers the backward rows, and the rows that fail must keep the same balance.
        EXPECT_EQ(st.count - count, qAbs(p - st.p)) << "one off the count per step";
    }
}

TEST(Memosrch, SelectionIsAnOccurrenceUnderTheOptions)
{
    // The text occurs at 3, inside a word, and at 7 with a capital, as a word of its own.
    const QString s = QStringLiteral("concat Cat");
    // The braces give down, match case and whole word, in that order.
    EXPECT_TRUE(selectionIsHit(s, 7, 3, QStringLiteral("cat"), {true, false, false}));
    EXPECT_FALSE(selectionIsHit(s, 7, 3, QStringLiteral("cat"), {true, true, false}));
    EXPECT_TRUE(selectionIsHit(s, 3, 3, QStringLiteral("cat"), {true, false, false}));
    EXPECT_FALSE(selectionIsHit(s, 3, 3, QStringLiteral("cat"), {true, false, true}));
    // Two selected letters cannot equal a text of three, although the text does occur at 3.
    EXPECT_FALSE(selectionIsHit(s, 3, 2, QStringLiteral("cat"), {true, false, false}));
    // An empty selection is no hit for an empty text, although the two are equal.
    EXPECT_FALSE(selectionIsHit(s, 0, 0, QString(), {true, false, false}));
}

// A selection that is itself an occurrence counts as the first hit in either direction, so 4
// appears in both rows that select it.
TEST(Memosrch, ReplaceAllTakesEveryOccurrenceOnce)
{
    struct Case {
        const char *name;
        QString buffer;
        qsizetype selStart, selLength;
        QString text;
        SearchOptions options;
        // Offsets into the unchanged buffer in ascending order, for upward searches too.
        QList<qsizetype> hits;
    } cases[] = {
        {"down from the start", QStringLiteral("cat cat cat"), 0, 0, QStringLiteral("cat"), {}, {0, 4, 8}},
        {"down from a selected occurrence", QStringLiteral("cat cat cat"), 4, 3, QStringLiteral("cat"), {}, {4, 8}},
        {"down from the caret", QStringLiteral("cat cat cat"), 5, 0, QStringLiteral("cat"), {}, {8}},
        {"up from the end", QStringLiteral("cat cat cat"), 11, 0, QStringLiteral("cat"), {false, false, false}, {0, 4, 8}},
        {"up from a selected occurrence", QStringLiteral("cat cat cat"), 4, 3, QStringLiteral("cat"), {false, false, false}, {0, 4}},
        {"occurrences do not overlap, down", QStringLiteral("aaa"), 0, 0, QStringLiteral("aa"), {}, {0}},
        {"occurrences do not overlap, up", QStringLiteral("aaa"), 3, 0, QStringLiteral("aa"), {false, false, false}, {1}},
        {"selection in another case, match case", QStringLiteral("Cat cat"), 0, 3, QStringLiteral("cat"), {true, true, false}, {4}},
        {"selection inside a word, whole word", QStringLiteral("concat cat"), 3, 3, QStringLiteral("cat"), {true, false, true}, {7}},
        {"nothing", QStringLiteral("dog"), 0, 0, QStringLiteral("cat"), {}, {}},
    };
    // In "aaa" the upward search takes 1 first; another hit would have to end at or before 1, so
    // the overlapping one at 0 is left out. Rows with empty braces rely on the defaults of
    // SearchOptions searching downward.
    for (const Case &c : cases)
        EXPECT_EQ(replaceAllHits(c.buffer, c.selStart, c.selLength, c.text, c.options), c.hits) << c.name;

    // The offset 4 refers to the old text, although the first replacement makes the new one two
    // characters longer. The inserted text holds the searched word again and must not be replaced
    // a second time.
    EXPECT_EQ(applyReplacements(QStringLiteral("cat cat."), {0, 4}, 3, QStringLiteral("a cat")),
              QStringLiteral("a cat a cat."));
    // An empty replacement deletes the occurrence.
    EXPECT_EQ(applyReplacements(QStringLiteral("xax"), {1}, 1, QString()), QStringLiteral("xx"));
}
