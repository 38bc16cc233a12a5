#include "platform/TextFiles.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

// Random bytes with one line-end style throughout always come back unchanged.
TEST(TextFilesFuzz, RandomUniformPagesRoundTrip)
{
    QRandomGenerator rng(20270101);
    const QByteArray ends[] = {"\r\n", "\n", "\r"};
    for (int round = 0; round < 3000; ++round) {
        const QByteArray &end = ends[round % 3];
        // Some start with a UTF-16 mark: valid UTF-16 or not, they come back.
        QByteArray bytes = round % 7 == 0 ? QByteArray("\xFF\xFE") : round % 7 == 1 ? QByteArray("\xFE\xFF") : QByteArray();
        const int lines = int(rng.bounded(6));
        for (int l = 0; l < lines; ++l) {
            const int n = int(rng.bounded(40));
            for (int i = 0; i < n; ++i) {
                char c;
                do {
                    // Mostly text with some UTF-8 lead bytes, so both decodings are exercised.
                    const quint32 r = rng.bounded(10);
                    c = r < 6 ? char(0x20 + rng.bounded(0x5F)) : r < 8 ? char(0xC3) : char(rng.bounded(256));
                } while (c == '\r' || c == '\n');
                bytes += c;
            }
            if (l + 1 < lines || rng.bounded(2))
                bytes += end;
        }
        const PageDocument doc = decodePage(bytes);
        ASSERT_EQ(encodePage(doc.text, doc.format), bytes) << bytes.toHex().constData();
    }
}
