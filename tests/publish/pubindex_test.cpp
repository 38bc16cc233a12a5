// The index page as values: page titles as a browser would read them, the link lines, the
// whole page, and the folder the articles are looked up in.
#include "TestFiles.h"
#include "publish/Pubindex.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// One row of the title table: the label shown on a failure, the page, and the title expected from
// it.
struct TitleCase {
    const char *name;
    QString html;
    QString title;
};

// Runs every row through two functions, one on the page and one on the whole page, which must give
// the same title.
TEST(PageTitle, ReadsTheDocumentTitle)
{
    // An empty expected title covers a page without a title, an empty one and one inside SVG. The
    // NUL row passes its length, 7 + 3 + 8 = 18 bytes, because a bare literal would end at the
    // NUL.
    const QList<TitleCase> cases = {
        {"plain", "<HTML><HEAD><TITLE>Intro</TITLE></HEAD><BODY>x</BODY></HTML>", "Intro"},
        {"lines", "<HTML>\n<HEAD>\n<TITLE>Chapter 1</TITLE>\n</HEAD>\n<BODY>\n</BODY>\n</HTML>\n", "Chapter 1"},
        {"no title", "<HTML><HEAD></HEAD><BODY><H1>Heading</H1></BODY></HTML>", ""},
        {"empty title", "<TITLE></TITLE>", ""},
        {"empty page", "", ""},
        {"lower case", "<html><head><title>small</title></head></html>", "small"},
        {"no head written", "<TITLE>Bare</TITLE><P>text", "Bare"},
        {"entities resolved", "<TITLE>Q&amp;A &lt;1&gt; &eacute;t&#233;</TITLE>", QString::fromUtf16(u"Q&A <1> \u00e9t\u00e9")},
        {"blanks collapsed", "<TITLE>\n  Two\t\tparts \r\n here  </TITLE>", "Two parts here"},
        {"tags inside are text", "<TITLE>a <B>bold</B> word</TITLE>", "a <B>bold</B> word"},
        {"first of two", "<TITLE>One</TITLE><TITLE>Two</TITLE>", "One"},
        {"end tag with blank", "<TITLE>Spaced</TITLE >", "Spaced"},
        {"unclosed", "<HEAD><TITLE>Never closed", "Never closed"},
        {"comment first", "<!-- <TITLE>Old</TITLE> --><TITLE>New</TITLE>", "New"},
        {"script first", "<SCRIPT>document.write('<title>x</title>')</SCRIPT><TITLE>Real</TITLE>", "Real"},
        {"picture title", "<BODY><SVG><TITLE>Shape</TITLE></SVG></BODY>", ""},
        {"title in body", "<BODY><P>text<TITLE>Late</TITLE></BODY>", "Late"},
        {"attribute holds the end", "<TITLE>A</TITLE x=\">\">B</TITLE>", "A"},
        {"similar tag", "<TITLEX>no</TITLEX><TITLE>yes</TITLE>", "yes"},
        {"nul", QString::fromUtf8("<TITLE>a\0b</TITLE>", 18), QString::fromUtf16(u"a\ufffdb")},
    };
    for (const TitleCase &c : cases) {
        // The label is streamed because both checks stand in a loop, where the line number alone
        // would not tell which row failed.
        EXPECT_EQ(pageTitle(c.html), c.title) << c.name;
        EXPECT_EQ(pageTitleOfWholePage(c.html), c.title) << c.name;
    }
}

TEST(PageTitle, BytesAreDecodedAsPages)
{
    // Valid UTF-8, and single bytes of Windows-1252 (the page is not UTF-8).
    EXPECT_EQ(pageTitleOfBytes("<TITLE>caf\xC3\xA9</TITLE>"), QString::fromUtf16(u"caf\u00e9"));
    // E9 followed by a blank is not valid UTF-8, so the bytes are read as Windows-1252. The 99
    // tells that from Latin-1, where it would be a control character and not the trade mark sign.
    EXPECT_EQ(pageTitleOfBytes("<TITLE>caf\xE9 \x99</TITLE>"), QString::fromUtf16(u"caf\u00e9 \u2122"));
    // The byte order mark must neither hide the tag nor show up in the title.
    EXPECT_EQ(pageTitleOfBytes("\xEF\xBB\xBF<TITLE>marked</TITLE>"), QString::fromUtf16(u"marked"));
}

TEST(ArticleTitle, OnlyReadableRegularFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestFiles::writeBytes(dir.filePath("a.htm"), "<TITLE>Intro</TITLE>"));
    EXPECT_EQ(articleTitle(dir.filePath("a.htm")), "Intro");
    // A missing file and a folder both give an empty title, not an error.
    EXPECT_EQ(articleTitle(dir.filePath("missing.htm")), "");
    EXPECT_EQ(articleTitle(dir.path()), "");
    // A pipe is never opened: reading it would wait for a writer.
    const QString fifo = dir.filePath("pipe.htm");
    // Without the pipe the next check would pass as for a missing file, so a failed mkfifo ends
    // the test. Mode 0600 lets the owner read it, so permissions are not what keeps it unread.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(articleTitle(fifo), "");
}

TEST(IndexLine, LinksTheEntryUnderItsTitle)
{
    EXPECT_EQ(indexLine("intro.htm", "Intro"), "<A HREF=\"intro.htm\">Intro</A><P>");
    // An empty title still gives a complete link, only without text.
    EXPECT_EQ(indexLine("none.htm", ""), "<A HREF=\"none.htm\"></A><P>");
    // A double quote in a name would end the value early; the title is text of the page.
    EXPECT_EQ(indexLine("say \"hi\".htm", "a \"b\" & <c>"),
              "<A HREF=\"say &quot;hi&quot;.htm\">a &quot;b&quot; &amp; &lt;c&gt;</A><P>");
    // Long lines are kept whole.
    const QString longTitle(400, QLatin1Char('t'));
    EXPECT_EQ(indexLine("long.htm", longTitle), "<A HREF=\"long.htm\">" + longTitle + "</A><P>");
}

TEST(IndexPage, HeadArticlesTail)
{
    // Names and titles are paired by position in the two lists.
    const QStringList lines = indexPageLines({"intro.htm", "ch1.htm"}, {"Intro", "Chapter 1"});
    const QStringList expected = {"<HTML>", "<HEAD><TITLE>Index</TITLE>", "</HEAD><BODY>",
                                  "<A HREF=\"intro.htm\">Intro</A><P>",
                                  "<A HREF=\"ch1.htm\">Chapter 1</A><P>", "</BODY>", "</HTML>"};
    EXPECT_EQ(lines, expected);
    // With no articles, the three head lines and two tail lines remain: 3 + 2 = 5.
    EXPECT_EQ(indexPageLines({}, {}).size(), 5);
}

TEST(ArticleFolder, PublicationFolderFirst)
{
    // The first folder that is not empty wins, in the order of the arguments.
    EXPECT_EQ(articleFolder("/pub/", "/added/", "/work"), "/pub/");
    EXPECT_EQ(articleFolder("", "/added/", "/work"), "/added/");
    EXPECT_EQ(articleFolder("", "", "/work"), "/work/");
    // A slash is added only where it is missing, so a file name can be appended directly.
    EXPECT_EQ(articleFolder("/pub", "", "/work"), "/pub/");
}

} // namespace
