// Random pages built from the pieces that trouble a title reader (unclosed and nested TITLE
// elements, comments, scripts, pictures, NUL, odd bytes): the reader never crashes, the title
// is no longer than the page, holds no line break, and the shortcut through the page's head
// gives the title of the whole page.
#include "platform/TextFiles.h"
#include "publish/Pubindex.h"

#include <gtest/gtest.h>
#include <random>

namespace {

const char *const pieces[] = {
    "<TITLE>", "</TITLE>", "<title>", "</title>", "</TiTlE >", "</title x=\">\">", "<TITLE/>",
    "<HEAD>", "</HEAD>", "<BODY>", "</BODY>", "<HTML>", "<!--", "-->", "<!DOCTYPE html>",
    "<SCRIPT>", "</SCRIPT>", "<STYLE>", "</STYLE>", "<svg>", "</svg>", "<math>", "</math>",
    "<TABLE>", "<TR>", "<TD>", "</TABLE>", "<template>", "</template>", "<textarea>",
    "<plaintext>", "<B>", "</B>", "<P>", "<![CDATA[", "]]>", "&amp;", "&eacute", "&#0;",
    "&#x110000;", "&#xD800;", "&", "<", ">", "\"", "'", "=", " ", "\t", "\r\n", "\n", "\r",
    "Intro", "Chapter 1", "\xFF\xFE", "\xFE\xFF", "\xC3\xA9", "\xE9", "\xFF", "\xEF\xBB\xBF", "\xF0\x9F\x98\x80",
};

QByteArray randomPage(std::mt19937 &rng)
{
    QByteArray page;
    const int n = int(rng() % 60);
    for (int i = 0; i < n; ++i) {
        switch (rng() % 12) {
        case 0:
            page += char(rng() % 256);
            break;
        case 1:
            page += '\0';
            break;
        default:
            page += pieces[rng() % std::size(pieces)];
        }
    }
    return page;
}

void checkTitle(const QByteArray &page)
{
    const QString html = QString::fromUtf8(page);
    const QString title = pageTitle(html);
    ASSERT_LE(title.size(), html.size());
    ASSERT_FALSE(title.contains(QLatin1Char('\n')));
    ASSERT_FALSE(title.contains(QLatin1Char('\r')));
    ASSERT_EQ(title, pageTitleOfWholePage(html)) << page.toStdString();
    // The bytes give the title of the page as the editor would hold it.
    const QString ofBytes = pageTitleOfBytes(page);
    ASSERT_LE(ofBytes.size(), page.size());
    ASSERT_EQ(ofBytes, pageTitleOfWholePage(decodePage(page).text)) << page.toStdString();
}

TEST(PageTitleFuzz, RandomPages)
{
    std::mt19937 rng(20270101);
    for (int round = 0; round < 20000; ++round)
        checkTitle(randomPage(rng));
}

TEST(PageTitleFuzz, LargeAndDeepPages)
{
    // A page of 4 MB of text after its title, and one with no title nested deep.
    QByteArray big = "<HTML><HEAD><TITLE>Big</TITLE></HEAD><BODY>";
    big += QByteArray(4 * 1024 * 1024, 'x');
    EXPECT_EQ(pageTitleOfBytes(big), "Big");
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<DIV>";
    EXPECT_EQ(pageTitleOfBytes(deep), "");
    deep.truncate(5 * 5000);
    EXPECT_EQ(pageTitleOfBytes(deep + "<TITLE>Deep</TITLE>"), "Deep");
    // A title that never closes runs to the end of the page.
    EXPECT_EQ(pageTitleOfBytes("<TITLE>" + QByteArray(100000, 'y')).size(), 100000);
    EXPECT_EQ(pageTitleOfBytes(QByteArray()), "");
    EXPECT_EQ(pageTitleOfBytes(QByteArray(1000, '\0')), "");
}

} // namespace
