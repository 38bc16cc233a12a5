// The viewer's preparation pass.
#include "platform/Pageprep.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Returns only the markup; tests that also check the recorded links, fields or pictures call
// preparePage themselves.
QString prep(const char *html) { return preparePage(QString::fromUtf8(html)).html; }

} // namespace

// The expected text is searched for as a case-sensitive piece of the prepared page, so a case
// fixes one detail and leaves the markup around it open.
TEST(Pageprep, ShowsWhatTheBrowserIgnores)
{
    // Sizes are worked out to absolute ones. With BASEFONT 5, a size of +1 becomes 6; with
    // BASEFONT 2, a size of -3 would be -1 and is written as 1. With no BASEFONT the count starts
    // at 3, so +2 gives 5. A BASEFONT in the head applies to the body's content.
    struct Case {
        const char *html;
        const char *expected;   // a piece the prepared page must hold
    } cases[] = {
        {"<body text=\"FF0000\"><p>x</p></body>", "<body style=\"color:#FF0000;\">"},
        {"<body text=#00ff00 style=\"margin:0\"><p>x</p>", "style=\"color:#00ff00;margin:0\""},
        {"<p>a<strike>gone</strike>b</p>", "a<s>gone</s>b"},
        // BASEFONT sizes the rest of its element; relative FONT sizes count from it.
        {"<body><basefont size=5>big<font size=+1>bigger</font></body>",
         "<font size=\"5\">big<font size=\"6\">bigger</font></font>"},
        {"<head><basefont size=2></head><body>small<font size=-3>tiny</font></body>",
         "<body><font size=\"2\">small<font size=\"1\">tiny</font></font></body>"},
        {"<p><font size=\"+2\">rel</font></p>", "<font size=\"5\">rel</font>"},
        {"<p>1 &lt; 2 &amp; 3</p>", "1 &lt; 2 &amp; 3"},
        // What follows a LINK shows.
        {"<p>a</p><link rel=stylesheet href=s.css><p>b</p>", "<link rel=\"stylesheet\" href=\"s.css\"></link><p>b</p>"},
        // What follows a DIV or an ADDRESS is a block of its own.
        {"<div align=center>a</div>b <i>c</i><p>d</p>", "<div align=\"center\">a</div><div>b <i>c</i></div><p>d</p>"},
        {"<address>a</address>b", "<div style=\"font-style:italic\">a</div><div>b</div>"},
        {"<q>say <q>so</q></q>", "\u201Csay \u2018so\u2019\u201D"},
        {"<ins>in</ins><del>out</del>", "<u>in</u><s>out</s>"},
        // The body's LINK colour is the links' colour.
        {"<body link=#FF0000><a href=x.htm>x</a><a name=n>n</a>", "<a href=\"vl:0\" style=\"color:#FF0000\">x</a><a name=\"n\">n</a>"},
        {"<h6 align=center>six</h6>", "<h6 align=\"center\"><b><font size=\"1\">six</font></b></h6>"},
        // A BORDER without a number is a border of 1.
        {"<table border><tr><td>x</table>", "<table border=\"1\">"},
        {"<table border=3><tr><td>x</table>", "<table border=\"3\">"},
        // A caption stands centred above the table (or below it), as wide as the table.
        {"<table width=80% border=2><caption>Cap</caption><tr><td>x</table>",
         "<table width=\"80%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td align=\"center\">Cap</td></tr>"
         "<tr><td><table border=\"2\" width=\"100%\"><tbody><tr><td>x</td></tr></tbody></table></td></tr></table>"},
        {"<table border><caption align=bottom>Cap</caption><tr><td>x</table>",
         "<tr><td><table border=\"1\"><tbody><tr><td>x</td></tr></tbody></table></td></tr><tr><td align=\"center\">Cap</td></tr></table>"},
    };
    // The text streamed after the check is evaluated only when the check fails, so the second
    // preparation costs nothing in a passing run. It prints the whole prepared page, since a
    // missing piece alone says little.
    for (const Case &c : cases)
        EXPECT_TRUE(prep(c.html).contains(QString::fromUtf8(c.expected)))
            << c.html << "\n-> " << prep(c.html).toStdString();
}

TEST(Pageprep, DropsScriptsAndCommentsKeepsStyleAndTitle)
{
    // The two texts to be dropped are wrapped in B tags, so a script or comment that is cut off at
    // the first inner tag would leave a visible remainder.
    const QString out = prep("<html><head><title>T &amp; U</title><style>p > b { color: red }</style>"
                             "<script>document.write('<b>no</b>')</script></head>"
                             "<body><!-- hidden <b>comment</b> --><p>seen</p></body></html>");
    EXPECT_TRUE(out.contains(QStringLiteral("<title>T &amp; U</title>")));
    // Style text is raw text: its '>' must come through as it is, because an escaped one would no
    // longer be a child selector.
    EXPECT_TRUE(out.contains(QStringLiteral("p > b { color: red }")));
    // This searches the entire output, tags included. Any text added to the input that contains
    // these two letters in a row, such as "note", makes the check fail.
    EXPECT_FALSE(out.contains(QStringLiteral("no")));
    EXPECT_FALSE(out.contains(QStringLiteral("comment")));
    EXPECT_TRUE(out.contains(QStringLiteral("<p>seen</p>")));
}

TEST(Pageprep, LinksKeepThePagesOwnHrefText)
{
    // Four anchors but three links: an anchor with only a NAME takes no index, so the last one is
    // link 2 and not 3.
    const PreparedPage p = preparePage(QStringLiteral(
        "<a href=\"10, 20,160,120, My Clip.avi\">v</a><a href='Hello &amp; bye.POP'>p</a>"
        "<a name=top>anchor</a><a href=\"page.htm#top\">h</a>"));
    // An ASSERT, because the lines below index into the list and must not run when it is shorter.
    ASSERT_EQ(p.links.size(), 3);
    // The href is not treated as a URL here: its spaces, commas and letter case stay exactly as
    // the page has them.
    EXPECT_EQ(p.links[0], QStringLiteral("10, 20,160,120, My Clip.avi"));
    // Entities are decoded in the recorded text, so the list holds a plain "&" while the page's
    // source has "&amp;".
    EXPECT_EQ(p.links[1], QStringLiteral("Hello & bye.POP"));
    EXPECT_EQ(p.links[2], QStringLiteral("page.htm#top"));
    EXPECT_TRUE(p.html.contains(QStringLiteral("href=\"vl:0\"")));
    EXPECT_TRUE(p.html.contains(QStringLiteral("name=\"top\"")));
    EXPECT_EQ(PrepTokens::number(QStringLiteral("vl:2"), QStringLiteral("vl")), 2);
    // Beginning with the same letters is not enough: the prefix must be the whole name before the
    // colon, otherwise a field's token would be taken for a link. -1 means the token is of another
    // kind.
    EXPECT_EQ(PrepTokens::number(QStringLiteral("vlfield:2"), QStringLiteral("vl")), -1);
}

TEST(Pageprep, PicturesWithBorderOrSpaceAndBrClear)
{
    // The first two pictures have a border and are replaced by placeholders. The third has neither
    // border nor space, so it stays an ordinary IMG and takes no index.
    const PreparedPage p = preparePage(QStringLiteral(
        "<body text=#112233 link=#0000AA><img src=a.gif border=2 hspace=5 width=20 height=10 align=left>"
        "<a href=x.htm><img src=b.gif border=1></a><img src=c.gif width=4>"
        "<br clear=left>after<br clear=bogus><br></body>"));
    // The placeholder of picture 0 adds border and space on both sides: the width is 20 + 2*2 +
    // 2*5 = 34, and the height is 10 + 2*2 = 14, as no VSPACE is given.
    ASSERT_EQ(p.images.size(), 2);
    EXPECT_EQ(p.images[0].src, QStringLiteral("a.gif"));
    EXPECT_EQ(p.images[0].color, QStringLiteral("#112233"));
    EXPECT_EQ(p.images[1].color, QStringLiteral("#0000AA"));   // a linked picture's border
    // The placeholder is the picture with its border and space around it.
    EXPECT_TRUE(p.html.contains(QStringLiteral("src=\"vlimg:0\" width=\"34\" height=\"14\"")));
    EXPECT_TRUE(p.html.contains(QStringLiteral("align=\"left\"")));
    EXPECT_TRUE(p.html.contains(QStringLiteral("<img src=\"c.gif\" width=\"4\">")));
    // Only the first of the three BR tags counts: an unknown CLEAR value and a BR without CLEAR
    // leave no mark.
    EXPECT_EQ(p.clearMarks, 1);
    EXPECT_EQ(p.clearKinds, QStringList{QStringLiteral("left")});
}

// A field is known by its position in the page, and its placeholder token carries that index. The
// closing quote in the placeholder search matters: without it the search for field 1 would also
// match fields 10 and 11 and hide a missing placeholder.
TEST(Pageprep, FormFieldsInPageOrder)
{
    const PreparedPage p = preparePage(QStringLiteral(
        "<form action=\"/cgi/order\" method=post>"
        "<input name=who value=\"Ann\" size=10><input type=password name=pw>"
        "<input type=checkbox name=news checked><input type=radio name=r value=1>"
        "<input type=radio name=r value=2 checked><input type=hidden name=h value=v>"
        "<select name=s><option>One<option value=2 selected>Two</select>"
        "<textarea name=t rows=3 cols=30>line &amp; more</textarea>"
        "<input type=submit name=go value=Send><input type=reset><input type=image name=map src=m.gif>"
        "</form><input name=outside>"));
    ASSERT_EQ(p.forms.size(), 1);
    EXPECT_EQ(p.forms[0].action, QStringLiteral("/cgi/order"));
    EXPECT_EQ(p.forms[0].method, QStringLiteral("post"));
    using K = FormFieldSpec;
    const QList<K::Kind> kinds{K::Text, K::Password, K::CheckBox, K::Radio, K::Radio, K::Hidden,
                               K::Select, K::TextArea, K::Submit, K::Reset, K::Image, K::Text};
    // The sizes must agree before the loop and the checks below index into the fields.
    ASSERT_EQ(p.fields.size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(p.fields[i].kind, kinds[i]) << i;
    EXPECT_EQ(p.fields[0].value, QStringLiteral("Ann"));
    EXPECT_EQ(p.fields[0].size, 10);
    EXPECT_TRUE(p.fields[2].checked);
    // The checkbox has no VALUE, so it gets "on", the value a browser submits for it.
    EXPECT_EQ(p.fields[2].value, QStringLiteral("on"));
    EXPECT_EQ(p.fields[6].optionTexts, (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    // An OPTION without a VALUE is represented by its text, so the first entry is "One" while the
    // second is its given "2". The three option lists run in parallel.
    EXPECT_EQ(p.fields[6].optionValues, (QStringList{QStringLiteral("One"), QStringLiteral("2")}));
    EXPECT_EQ(p.fields[6].optionSelected, (QList<bool>{false, true}));
    EXPECT_EQ(p.fields[7].value, QStringLiteral("line & more"));
    // A reset button without a VALUE gets a default label.
    EXPECT_EQ(p.fields[9].value, QStringLiteral("Reset"));
    // The index of the field's form, or -1 for a field that stands outside of any form.
    EXPECT_EQ(p.fields[11].form, -1);
    // Every field but the hidden one has a placeholder of its estimated size.
    for (int i = 0; i < p.fields.size(); ++i)
        EXPECT_EQ(p.html.contains(PrepTokens::field(i) + QLatin1Char('"')), p.fields[i].kind != K::Hidden) << i;
    // The size is taken from the same function instead of fixed numbers, so the check holds
    // whatever that function estimates.
    const QSize s = estimatedFieldSize(p.fields[0]);
    EXPECT_TRUE(p.html.contains(QStringLiteral("src=\"vlfield:0\" width=\"%1\" height=\"%2\"").arg(s.width()).arg(s.height())));
}

TEST(Pageprep, MalformedAndLargeInput)
{
    // Unclosed tags, stray end tags and odd quoting are the parser's business.
    const PreparedPage p = preparePage(QStringLiteral("<table><tr><td>a<td>b</table></b></i><a href=\"x y>z</a><p"));
    // The second TD closes the first, and the end of the table closes the second. The stray end
    // tags and the unterminated quote that follow must not disturb what was already parsed.
    EXPECT_TRUE(p.html.contains(QStringLiteral("<td>a</td><td>b</td>")));
    // Size alone must not lose anything: each of the 20000 paragraphs brings one link, and all of
    // them must be recorded.
    QString big;
    for (int i = 0; i < 20000; ++i)
        big += QStringLiteral("<p><a href=\"p%1.htm\">link %1</a></p>").arg(i);
    EXPECT_EQ(preparePage(big).links.size(), 20000);
}

namespace {

// The deepest nesting of the prepared page's elements (its tags are well formed).
int deepestNesting(const QString &html)
{
    // The depth rises at a start tag and falls at an end tag, and the highest value is kept:
    // <p><b>x</b></p> goes 1, 2, 1, 0 and gives 2.
    int depth = 0, deepest = 0;
    // Relies on '<' standing only at the start of a tag. A literal one in text or in an attribute
    // would be counted as an element.
    for (qsizetype i = html.indexOf(QLatin1Char('<')); i >= 0; i = html.indexOf(QLatin1Char('<'), i + 1)) {
        const qsizetype end = html.indexOf(QLatin1Char('>'), i);
        const QString tag = html.mid(i + 1, end - i - 1);
        // Elements without an end tag must not raise the depth, as nothing would lower it again.
        // The placeholders of fields are IMG elements, so these pages do contain some.
        static const QStringList voids{QStringLiteral("img"), QStringLiteral("br"), QStringLiteral("hr"),
                                       QStringLiteral("input"), QStringLiteral("meta"), QStringLiteral("link")};
        if (tag.startsWith(QLatin1Char('/')))
            --depth;
        else if (!voids.contains(tag.section(QLatin1Char(' '), 0, 0)))
            deepest = qMax(deepest, ++depth);
    }
    return deepest;
}

} // namespace

// Pages nested far deeper than any real page: the pass walks them without recursion (under the
// sanitizers a recursive walk ends long before these depths), keeps all of their text, and
// writes no more nesting than the text browser can afford.
TEST(Pageprep, DeepNestingKeepsTheTextWithinTheNestingLimit)
{
    struct Case {
        const char *open, *close;
        // Repeats of the opening and closing text, not the nesting itself: the list case opens two
        // elements per repeat, which makes 40000 levels.
        int times;
    } cases[] = {
        {"<div>", "</div>", 20000},
        {"<b>", "</b>", 100000},
        {"<ul><li>", "</li></ul>", 20000},
        {"<font size=+1>", "</font>", 20000},
    };
    for (const Case &c : cases) {
        // The text and the field sit at the very bottom, where flattening is certain to be in
        // force; the paragraphs on either side show that it neither starts early nor spoils what
        // follows.
        const QString page = QStringLiteral("<p>before</p>") + QString::fromLatin1(c.open).repeated(c.times)
                             + QStringLiteral("deep<input name=f>") + QString::fromLatin1(c.close).repeated(c.times)
                             + QStringLiteral("<p>after</p>");
        const PreparedPage p = preparePage(page);
        EXPECT_TRUE(p.html.contains(QStringLiteral("<p>before</p>"))) << c.open;
        EXPECT_TRUE(p.html.contains(QStringLiteral("deep<img src=\"vlfield:0\""))) << c.open;
        EXPECT_TRUE(p.html.contains(QStringLiteral("<p>after</p>"))) << c.open;
        EXPECT_EQ(p.fields.size(), 1) << c.open;
        // The limit applies to what is written, not to what is read, so the text above must
        // survive while the tags around it are left out.
        EXPECT_LE(deepestNesting(p.html), maxNesting) << c.open;
        EXPECT_GT(p.flattenedElements, 0) << c.open;
    }
    // Real pages are written as they are.
    const PreparedPage shallow = preparePage(QStringLiteral("<div>").repeated(100) + QStringLiteral("x"));
    // 100 unclosed DIVs must come through untouched, so the nesting limit cannot be lowered below
    // what this page needs.
    EXPECT_EQ(shallow.flattenedElements, 0);
    EXPECT_EQ(shallow.html.count(QStringLiteral("<div>")), 100);
}

TEST(Pageprep, TablesNestedTooDeepShowTheirCellsInSequence)
{
    QString page;
    // Each round writes one finished cell and leaves the second open, so the next table lands
    // inside it and the tables nest 50 deep.
    for (int i = 0; i < 50; ++i)
        page += QStringLiteral("<table border=1><tr><td>c%1</td><td>").arg(i);
    page += QStringLiteral("x");
    // Closes from the inside out and adds a last row to each table, so text also follows the
    // nested table at every level.
    for (int i = 0; i < 50; ++i)
        page += QStringLiteral("</td></tr><tr><td>r%1</td></tr></table>").arg(i);
    const PreparedPage p = preparePage(page);
    // The outermost tables are the ones kept. Counting from 0, they are tables 0 to
    // maxTableNesting - 1, so the first cell written as plain content is the one whose number
    // equals maxTableNesting.
    EXPECT_EQ(p.html.count(QStringLiteral("<table")), maxTableNesting);
    EXPECT_EQ(p.flattenedTables, 50 - maxTableNesting);
    // Every cell's text, in the page's order.
    QString text = p.html;
    // Leaves only the text, so that order and completeness can be compared whatever markup the
    // flattening chose.
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QStringList expected;
    for (int i = 0; i < 50; ++i)
        expected << QStringLiteral("c%1").arg(i);
    expected << QStringLiteral("x");
    for (int i = 0; i < 50; ++i)   // the innermost table's row comes first
        expected << QStringLiteral("r%1").arg(i);
    // White space is taken out because flattened cells are set apart by a space that the expected
    // text does not have. What is compared reads c0c1...c49xr0r1...r49.
    EXPECT_EQ(text.simplified().remove(QLatin1Char(' ')).toStdString(), expected.join(QString()).toStdString());
    // A row of a flattened table ends its line; its cells stand apart.
    EXPECT_TRUE(p.html.contains(QStringLiteral("<div>c%1 ").arg(maxTableNesting)));
    // A table within a table is ordinary page layout and must not be flattened.
    EXPECT_EQ(preparePage(QStringLiteral("<table><tr><td><table><tr><td>a</table></table>")).flattenedTables, 0);
}

// IFRAME, NOFRAMES and NOEMBED hold their fallback as raw text: it is shown as the markup it is,
// prepared like the rest of the page.
TEST(Pageprep, FallbackContentIsMarkup)
{
    for (const char *tag : {"iframe", "noframes", "noembed"}) {
        // The one argument fills both places, the start tag and the end tag.
        const QString page = QStringLiteral("<body><%1 src=\"pic.svg\"><p><b>This browser is not able to show SVG</b> "
                                            "<a href=\"get.htm\">get</a> <strike>old</strike></p></%1><p>after</p>")
                                 .arg(QLatin1String(tag));
        const PreparedPage p = preparePage(page);
        EXPECT_TRUE(p.html.contains(QStringLiteral("<p><b>This browser is not able to show SVG</b> <a href=\"vl:0\">get</a> <s>old</s></p>")))
            << tag << "\n" << p.html.toStdString();
        // An escaped '<' would mean that the fallback, or part of it, was also written as text.
        EXPECT_FALSE(p.html.contains(QStringLiteral("&lt;"))) << tag;
        // Links inside the fallback join the page's own list, so their placeholders work like any
        // other link's.
        EXPECT_EQ(p.links, QStringList{QStringLiteral("get.htm")}) << tag;
        EXPECT_TRUE(p.html.contains(QStringLiteral("<p>after</p>"))) << tag;
    }
    // Fallbacks that never end, one inside the other: what is parsed again stays within the
    // page's size, and the rest is text.
    const PreparedPage p = preparePage(QStringLiteral("<iframe>a").repeated(20000));
    EXPECT_LE(p.html.count(QStringLiteral("<iframe>")), 2);
    // Whether written as an element or as escaped text, each of the tags must still be there.
    EXPECT_EQ(p.html.count(QStringLiteral("<iframe>")) + p.html.count(QStringLiteral("&lt;iframe&gt;")), 20000);
}

// The markers the page gives, as a browser draws them; lists the text browser numbers right
// keep their own markers.
TEST(Pageprep, ListMarkersThePageGives)
{
    // Numbers without a form in the list's style fall back to decimal: -2 has no letter and 4000
    // no roman numeral here. START is read leniently, so " 0 " is 0 and "5x" is 5, while "abc"
    // counts as not given. A VALUE moves the count on for the items after it, but a TYPE on an
    // item changes that item only: 1., J., 11.
    struct Case {
        const char *html;
        // One item with a marker of its own gives every item of that list a written one, so the
        // plain first items appear here too.
        QStringList marks;   // empty: the text browser's own markers
    } cases[] = {
        {"<ol start=3><li>a<li>b</ol>", {"3.", "4."}},
        {"<OL TYPE=i START=3><LI>a<LI>b</OL>", {"iii.", "iv."}},
        {"<ol type=A start=26><li>a<li>b</ol>", {"Z.", "AA."}},
        {"<ol start=\" 0 \"><li>a<li>b</ol>", {"0.", "1."}},
        {"<ol start=-2 type=a><li>a</ol>", {"-2."}},
        {"<ol start=4000 type=I><li>a</ol>", {"4000."}},
        {"<ol start=5x><li>a</ol>", {"5."}},
        {"<ol><li>a<li value=10>b<li>c</ol>", {"1.", "10.", "11."}},
        {"<ol><li>a<LI TYPE=A VALUE=10>b<li>c</ol>", {"1.", "J.", "11."}},
        {"<ul><li>a<li type=square>b<li type=Circle>c</ul>", {"\u2022", "\u25AA", "\u25E6"}},
        {"<ul type=square><li>a<li value=7>b</ul>", {}},
        {"<ol start=1><li>a</ol>", {}},
        {"<ol start=abc><li>a</ol>", {}},
        {"<ol type=i><li>a</ol>", {}},
    };
    for (const Case &c : cases) {
        const PreparedPage p = preparePage(QString::fromUtf8(c.html));
        QStringList marks;
        for (const ListMarkSpec &m : p.listMarks)
            marks << m.text;
        EXPECT_EQ(marks, c.marks) << c.html << "\n" << p.html.toStdString();
        for (int i = 0; i < marks.size(); ++i)
            EXPECT_TRUE(p.html.contains(QStringLiteral("<img src=\"vlmark:%1\" width=\"0\" height=\"0\">%2 ").arg(i).arg(marks[i])))
                << c.html;
        // The text browser's own marker must be switched off exactly when markers are written, or
        // an item would show two or none.
        EXPECT_EQ(p.html.contains(QStringLiteral("list-style-type:none")), !marks.isEmpty()) << c.html;
    }
    // Nested lists keep their own numbering.
    const PreparedPage nested = preparePage(QStringLiteral("<ol start=5><li>a<ol><li>b</ol><li>c</ol>"));
    // The inner list gives no numbers and so adds no marks; its item does not advance the outer
    // count, which goes from 5 to 6.
    ASSERT_EQ(nested.listMarks.size(), 2);
    EXPECT_EQ(nested.listMarks[1].text, QStringLiteral("6."));
    // DIR and MENU are bulleted lists.
    EXPECT_TRUE(prep("<dir><li>a</dir><menu><li>b</menu>").contains(QStringLiteral("<ul><li>a</li></ul><ul><li>b</li></ul>")));
}

TEST(Pageprep, BodyMargins)
{
    struct Case {
        const char *body;
        // -1 stands for a margin that is not given or is not a number. A negative number is a
        // given one and is raised to 0, so "-4" and "abc" end differently.
        int left, top;
    } cases[] = {
        {"<body leftmargin=\"20\" topmargin=\"10\">", 20, 10},
        {"<body marginwidth=0 marginheight=5>", 0, 5},
        {"<body>", -1, -1},
        {"<body leftmargin=\"abc\" topmargin=\"-4\">", -1, 0},
    };
    for (const Case &c : cases) {
        const PreparedPage p = preparePage(QString::fromUtf8(c.body) + QStringLiteral("x"));
        EXPECT_EQ(p.leftMargin, c.left) << c.body;
        EXPECT_EQ(p.topMargin, c.top) << c.body;
    }
}

TEST(Pageprep, BodyBackgroundOverItsColour)
{
    const PreparedPage p = preparePage(QStringLiteral(
        "<BODY BACKGROUND=\" Pics/Back.GIF \" BGCOLOR=#FFFFCC TEXT=#000080 LINK=#0000FF><p>x</p></BODY>"));
    // White space around the name is removed, but its letter case is kept, which matters where
    // file names are case-sensitive.
    EXPECT_EQ(p.background, QStringLiteral("Pics/Back.GIF"));
    EXPECT_EQ(p.backgroundColour, QStringLiteral("#FFFFCC"));
    // With a picture, both the picture and the colour are recorded apart and leave the BODY tag.
    // The match covers the whole tag, so a leftover attribute would fail it.
    EXPECT_TRUE(p.html.contains(QStringLiteral("<body link=\"#0000FF\" style=\"color:#000080;\">"))) << p.html.toStdString();
    // Without a picture the colour stays the body's.
    const PreparedPage plain = preparePage(QStringLiteral("<body bgcolor=\"#FFFFCC\" background=\" \">x"));
    // A BACKGROUND of only white space counts as no picture, so the colour is not taken out of the
    // tag.
    EXPECT_TRUE(plain.background.isEmpty());
    EXPECT_TRUE(plain.html.contains(QStringLiteral("bgcolor=\"#FFFFCC\"")));
}
