// Bounded random pages for the compile's page scan: many "<", quotes and tag words in mixed
// case, NUL and high bytes, long values, every prefix of a page. The scan must agree with a
// plain reference walk and keep every value within its bounds.
#include "publish/Pubcompile.h"

#include "PrintQt.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include "platform/TextFiles.h"

#include <gtest/gtest.h>

namespace {

QString decodeValue(const QByteArray &page, const QByteArray &raw)
{
    QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString all = check.decode(page);
    Q_UNUSED(all);
    QString v = check.hasError() ? decodeWindows1252(raw) : QString::fromUtf8(raw);
    if (v.size() > maxScanValue) {
        v.truncate(maxScanValue);
        if (v.back().isHighSurrogate())
            v.chop(1);
    }
    return v;
}

// The scan as the rules say it, one "<" at a time, with no shortcuts.
QList<ScanHit> referenceScan(const QByteArray &page)
{
    const std::pair<QByteArray, ScanTest> tests[] = {
        {"<BODY BAC", ScanTest::BodyBackground}, {"<IMG", ScanTest::Image},
        {"<A HREF", ScanTest::Link}, {"<BGSOUND", ScanTest::Sound}};
    QList<ScanHit> hits;
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (page.at(i) != '<')
            continue;
        for (const auto &[word, kind] : tests) {
            if (page.size() - i < word.size() || page.mid(i, word.size()).toUpper() != word)
                continue;
            qsizetype open = -1;
            for (qsizetype j = i; j < page.size() && open < 0; ++j)
                if (page.at(j) == '"' || page.at(j) == '\'')
                    open = j;
            if (open < 0)
                break;
            qsizetype close = -1;
            for (qsizetype j = open + 1; j < page.size() && close < 0; ++j)
                if (page.at(j) == '"' || page.at(j) == '\'')
                    close = j;
            if (close < 0)
                break;
            hits.append({kind, decodeValue(page, page.mid(open + 1, std::min<qsizetype>(close - open - 1, 4 * maxScanValue)))});
            break;
        }
    }
    return hits;
}

QByteArray randomPage(QRandomGenerator &rng, int size)
{
    static const QByteArray pieces[] = {"<", "<", "\"", "'", "<IMG", "<img ", "<ImG", "<A HREF", "<a href",
                                        "<A  HREF", "<BODY BAC", "<body bac", "<Body Background",
                                        "<BGSOUND", "<bgsound", " LOOP=INFINITE", "#", ",", ".htm",
                                        ".POP", "/", "..", ":", " SRC="};
    QByteArray page;
    while (page.size() < size) {
        switch (rng.bounded(6)) {
        case 0:
        case 1:
            page += pieces[rng.bounded(int(std::size(pieces)))];
            break;
        case 2:
            page += char(rng.bounded(256)); // NUL and high bytes too
            break;
        case 3:
            page += QByteArray(rng.bounded(1, 12), char('a' + rng.bounded(26)));
            break;
        case 4:
            if (rng.bounded(20) == 0)
                page += QByteArray(rng.bounded(200, 1500), 'v'); // a long value
            else
                page += "\xc3\xa9";
            break;
        default:
            page += "\xf0\x9f\x98\x80";
        }
    }
    return page;
}

void checkBounds(const QList<ScanHit> &hits, const QByteArray &page)
{
    ASSERT_LE(hits.size(), page.count('<'));
    for (const ScanHit &h : hits) {
        ASSERT_LE(h.value.size(), maxScanValue);
        ASSERT_FALSE(h.value.contains('"') || h.value.contains('\''));
        ASSERT_FALSE(!h.value.isEmpty() && h.value.back().isHighSurrogate());
        const auto steps = collectSteps(h, [](const QString &v) { return v.size() % 3 == 0; });
        ASSERT_LE(steps.size(), 2);
        for (const CollectStep &s : steps)
            ASSERT_LE(s.value.size(), maxScanValue);
    }
}

} // namespace

TEST(PageScanFuzz, RandomPagesAgreeWithTheReference)
{
    QRandomGenerator rng(20270101);
    for (int round = 0; round < 400; ++round) {
        const QByteArray page = randomPage(rng, rng.bounded(1, 4000));
        const QList<ScanHit> hits = scanPage(page);
        ASSERT_EQ(hits, referenceScan(page)) << "round " << round;
        checkBounds(hits, page);
    }
}

TEST(PageScanFuzz, EveryPrefixOfAPage)
{
    QRandomGenerator rng(7);
    for (int round = 0; round < 6; ++round) {
        const QByteArray page = randomPage(rng, 600);
        for (qsizetype n = 0; n <= page.size(); ++n) {
            // An exact copy, so that a read past the end is a read past the allocation.
            const QByteArray prefix(page.constData(), n);
            const QList<ScanHit> hits = scanPage(prefix);
            ASSERT_EQ(hits, referenceScan(prefix)) << "round " << round << " length " << n;
            checkBounds(hits, prefix);
        }
    }
}

TEST(PageScanFuzz, ManyTagsShareTheOnlyQuotedValue)
{
    // Tags with no quote of their own: nothing until a quoted text comes, which every one of
    // them then takes.
    QByteArray page;
    for (int i = 0; i < 20000; ++i)
        page += (i % 2) ? "<IMG " : "<a href=";
    EXPECT_TRUE(scanPage(page).isEmpty());
    page += "\"last\"";
    const QList<ScanHit> hits = scanPage(page);
    ASSERT_EQ(hits.size(), 20000);
    EXPECT_EQ(hits.back().value, QString("last"));
}
