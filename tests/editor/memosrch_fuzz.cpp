// The search against a plain scan of every position, on random short texts.
#include "editor/Memosrch.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

// The nearest position at which the text occurs under the options, found by trying each one.
qsizetype scan(const QString &buffer, qsizetype selStart, qsizetype selLength, const QString &text,
               const SearchOptions &o)
{
    const qsizetype n = text.size();
    const Qt::CaseSensitivity cs = o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto hitAt = [&](qsizetype p) {
        return QStringView(buffer).mid(p, n).compare(text, cs) == 0 && (!o.wholeWord || isWholeWordAt(buffer, p, n));
    };
    if (o.down) {
        // The scan starts at the selection's end, so a hit overlapping the selection does not
        // count, and a text longer than the rest gives no turn.
        for (qsizetype p = selStart + selLength; p + n <= buffer.size(); ++p)
            if (hitAt(p))
                return p;
    } else {
        // An upward hit has to end at or before the selection's start: with selStart 3 and n 2 the
        // first try is 1.
        for (qsizetype p = qMin(selStart - n, buffer.size() - n); p >= 0; --p)
            if (hitAt(p))
                return p;
    }
    return -1;
}

QString randomText(QRandomGenerator &rng, int maxLength)
{
    // Few characters make hits frequent; among them are case pairs, a combining mark, a digit and
    // separators.
    static const QString alphabet = QStringLiteral("aAb\u00E9\u00C9 _1.\n\u0301");
    QString s;
    const int len = int(rng.bounded(maxLength + 1));
    for (int i = 0; i < len; ++i)
        s += alphabet.at(rng.bounded(int(alphabet.size())));
    return s;
}

} // namespace

TEST(MemosrchFuzz, SearchMatchesAScanOfEveryPosition)
{
    // The fixed seed repeats the same texts on each run.
    QRandomGenerator rng(20270101);
    for (int i = 0; i < 20000; ++i) {
        const QString buffer = randomText(rng, 24);
        // An empty text is replaced, since bufferSearch() finds none where scan() could match it.
        QString text = randomText(rng, 3);
        if (text.isEmpty())
            text = QStringLiteral("a");
        const SearchOptions o{rng.bounded(2) == 0, rng.bounded(2) == 0, rng.bounded(2) == 0};
        // bounded() excludes its limit, so the added 1 lets the caret reach the end and keeps the
        // limit above zero.
        const qsizetype selStart = rng.bounded(int(buffer.size()) + 1);
        const qsizetype selLength = rng.bounded(int(buffer.size() - selStart) + 1);
        const std::optional<qsizetype> hit = bufferSearch(buffer, selStart, selLength, text, o);
        ASSERT_EQ(hit ? *hit : -1, scan(buffer, selStart, selLength, text, o))
            << qPrintable(buffer) << " | " << qPrintable(text) << " sel " << selStart << "," << selLength
            << " down " << o.down << " case " << o.matchCase << " word " << o.wholeWord;
    }
}
