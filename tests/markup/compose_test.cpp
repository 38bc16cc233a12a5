// The pieces tag composers are made of.
#include "markup/Compose.h"

#include <gtest/gtest.h>

namespace {

TEST(Compose, Attributes)
{
    const struct { const char *value, *quoted, *plain; } table[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"50", " WIDTH=\"50\"", " WIDTH=50"},
        {"  50 ", " WIDTH=\"50\"", " WIDTH=50"},
        {"a b", " WIDTH=\"a b\"", " WIDTH=a b"},
        {"say \"hi\"", " WIDTH=\"say &quot;hi&quot;\"", " WIDTH=say \"hi\""},
        // Only blanks are trimmed; a tab is part of the value.
        {"\t", " WIDTH=\"\t\"", " WIDTH=\t"},
    };
    for (const auto &row : table) {
        EXPECT_EQ(quotedAttribute("WIDTH", QString::fromUtf8(row.value)), QString::fromUtf8(row.quoted)) << row.value;
        EXPECT_EQ(plainAttribute("WIDTH", QString::fromUtf8(row.value)), QString::fromUtf8(row.plain)) << row.value;
    }
    // No cut at the old string length.
    const QString longValue(1000, QLatin1Char('x'));
    EXPECT_EQ(quotedAttribute("ALT", longValue).size(), 1000 + 7);
}

TEST(Compose, WordsEscapesAndMarks)
{
    EXPECT_EQ(wordIf(true, "COMPACT"), " COMPACT");
    EXPECT_EQ(wordIf(false, "COMPACT"), "");
    EXPECT_EQ(escapeHtml("a<b> & \"c\" é"), "a&lt;b&gt; &amp; &quot;c&quot; é");
    EXPECT_EQ(attributeText("x\"y&z"), "x&quot;y&z");
    EXPECT_EQ(captionMarkFor("3"), "     [HTML 3.0]");
    EXPECT_EQ(captionMarkFor("N"), "   [N]");
    EXPECT_EQ(captionMarkFor("M"), "   [M]");
    EXPECT_EQ(captionMarkFor("q"), "");
    EXPECT_EQ(extensionCaptionMark, " [Netscape Extension]");
}

} // namespace
