// The page's BODY and BGSOUND lines: finding tags and values (hallarModif), reading the
// settings with their defaults, composing the BODY and BGSOUND lines in both modes, writing them
// below the lowest old tags, and the same on a host's page.
#include "LightHost.h"
#include "ModalScript.h"
#include "markup/body/Bodylines.h"
#include "markup/EditTarget.h"
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// The two texts that bound a BODY tag. The start has no closing bracket, because attributes may
// follow it.
const QString body = QStringLiteral("<BODY");
const QString gt = QStringLiteral(">");

TEST(HallarModif, FindsTagsAndValues)
{
    // start and end bound the tag; attribute and attributeEnd bound the value inside it, and with
    // both empty the whole text between start and end is the result. Searching ignores case, but
    // the value keeps the page's own. A value that ends with a blank may also end with the tag, so
    // LINK=#0000FF> gives 0000FF, whereas a quoted value without its closing quote gives nothing.
    const struct {
        const char *name;
        QStringList lines;
        const char *start, *end, *attribute, *attributeEnd, *found;
    } table[] = {
        {"text between start and end, as written", {"<bgsound src=\"Intro.WAV\">"}, "<BGSOUND SRC=\"", "\">", "", "", "Intro.WAV"},
        {"plain colour up to the closing >", {"<BODY BGCOLOR=#C0C0C0 TEXT=#000000 LINK=#0000FF>"}, "<BODY", ">", "LINK=#", " ", "0000FF"},
        {"plain colour up to a blank", {"<BODY LINK=#00ff00 TEXT=#000000>"}, "<BODY", ">", "LINK=#", " ", "00ff00"},
        {"LINK= is not found inside ALINK=", {"<BODY ALINK=#111111 LINK=#222222>"}, "<BODY", ">", "LINK=#", " ", "222222"},
        {"VLINK= alone is no LINK=", {"<BODY VLINK=#111111>"}, "<BODY", ">", "LINK=#", " ", ""},
        {"quoted value keeps its case", {"<body background=\"Images/Bg.gif\">"}, "<BODY", ">", "BACKGROUND=\"", "\"", "Images/Bg.gif"},
        {"the lowest tag counts", {"<BODY TEXT=#111111>", "x", "<BODY TEXT=#222222>"}, "<BODY", ">", "TEXT=#", " ", "222222"},
        {"a start without end below is passed over", {"<BODY TEXT=#111111>", "<BODY TEXT=#222222"}, "<BODY", ">", "TEXT=#", " ", "111111"},
        {"a tag over lines reads the break as a blank", {"<BODY BGCOLOR=#123456", "TEXT=#654321>"}, "<BODY", ">", "TEXT=#", " ", "654321"},
        {"the break ends a value before it", {"<BODY BGCOLOR=#123456", "TEXT=#654321>"}, "<BODY", ">", "BGCOLOR=#", " ", "123456"},
        {"no such tag", {"<HTML>", "</BODY>"}, "<BODY", ">", "TEXT=#", " ", ""},
        {"no such attribute", {"<BODY>"}, "<BODY", ">", "TEXT=#", " ", ""},
        {"value without end", {"<BODY BACKGROUND=\"a.gif>"}, "<BODY", ">", "BACKGROUND=\"", "\"", ""},
        {"empty page", {}, "<BODY", ">", "", "", ""},
    };
    // Nothing found is expected as an empty text. QString treats a null and an empty string as
    // equal, so either one passes.
    for (const auto &row : table)
        EXPECT_EQ(hallarModif(row.lines, row.start, row.end, row.attribute, row.attributeEnd), QString(row.found))
            << row.name;
}

TEST(HallarModif, NoValueIsCut)
{
    // 404 characters with the extension, so a value held to a shorter fixed length would come back
    // different from the one put in.
    const QString name = QString(400, QLatin1Char('a')) + ".gif";
    EXPECT_EQ(hallarModif({"<BODY BACKGROUND=\"" + name + "\" TEXT=#000000>"}, body, gt, "BACKGROUND=\"", "\""), name);
}

TEST(BodySettings, Reading)
{
    // Only the five colours are filled in; the picture, margins and sound keep what a new
    // TBodySettings holds. Colours are stored as six hex digits without the "#".
    TBodySettings defaults;
    defaults.bgColor = "FFFFFF";
    defaults.textColor = "000000";
    defaults.linkColor = "000066";
    defaults.aLinkColor = "FF0000";
    defaults.vLinkColor = "808080";
    EXPECT_EQ(readBodySettings({"<HTML>", "<P>text"}), defaults);
    // TEXT=#00ff has four digits where six are needed, so the text colour stays at its default
    // 000000.
    EXPECT_EQ(readBodySettings({"<BODY BGCOLOR=white TEXT=#00ff>"}), defaults);   // names and short texts

    // One BODY tag over two lines, with values that need tidying. TOPMARGIN has seven digits and
    // keeps the first six, TEXT=#0000007 likewise keeps 000000, and the quoted #ffffff loses its
    // quotes and "#" and comes back in capitals. The sound is everything between the quotes, LOOP
    // included.
    TBodySettings s = readBodySettings({
        "<BODY BACKGROUND=\"Pics/Back.GIF\" BGPROPERTIES=fixed LEFTMARGIN=\"10\" TOPMARGIN=\"1234567\"",
        " BGCOLOR=\"#ffffff\" TEXT=#0000007 ALINK=#00FF00 LINK=#0000FF VLINK=#C0C0C0>",
        "<BGSOUND SRC=\"Intro.wav LOOP=INFINITE\">",
    });
    EXPECT_EQ(s.background, "Pics/Back.GIF");
    EXPECT_TRUE(s.fixedBackground);
    EXPECT_EQ(s.leftMargin, "10");
    EXPECT_EQ(s.topMargin, "123456");
    EXPECT_EQ(s.bgColor, "FFFFFF");
    EXPECT_EQ(s.textColor, "000000");
    EXPECT_EQ(s.aLinkColor, "00FF00");
    EXPECT_EQ(s.linkColor, "0000FF");
    EXPECT_EQ(s.vLinkColor, "C0C0C0");
    EXPECT_EQ(s.sound, "Intro.wav LOOP=INFINITE");
}

TEST(BodySettings, Composing)
{
    TBodySettings s;
    s.bgColor = "FFFFFF";
    s.textColor = "000000";
    s.linkColor = "000066";
    s.aLinkColor = "FF0000";
    s.vLinkColor = "808080";
    s.fixedBackground = true;   // without a picture: not written
    // The mode decides which colours are written: "standard" goes on to ALINK and VLINK, "quarvel"
    // stops after LINK.
    EXPECT_EQ(composeBodyLine(s, "standard"), "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066 ALINK=#FF0000 VLINK=#808080>");
    EXPECT_EQ(composeBodyLine(s, "quarvel"), "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066>");
    s.background = "Back \"1\".gif";
    s.leftMargin = "4";
    s.topMargin = "8";
    // Now that there is a picture, the fixed background set earlier is written too. Quotes inside
    // the file name turn into &quot;, since a plain one would end the attribute early.
    EXPECT_EQ(composeBodyLine(s, "quarvel"),
              "<BODY BACKGROUND=\"Back &quot;1&quot;.gif\" BGPROPERTIES=FIXED LEFTMARGIN=\"4\" TOPMARGIN=\"8\""
              " BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066>");
    // The sound setting is one text holding the name and the loop together, and it goes between
    // the quotes of SRC unchanged.
    EXPECT_EQ(composeBgSoundLine("intro.wav LOOP=INFINITE"), "<BGSOUND SRC=\"intro.wav LOOP=INFINITE\">");
    const QString longName = QString(300, QLatin1Char('b'));
    s.background = longName;
    EXPECT_TRUE(composeBodyLine(s, "standard").contains(longName));
}

TEST(BodySettings, WritingBelowTheLowestTags)
{
    TBodySettings s = readBodySettings({});
    // Composed once for all rows: only the sound differs from row to row, and the BODY line
    // doesn't contain it.
    const QString newBody = composeBodyLine(s, "quarvel");
    // caret is a character offset: 2 in "a\nb\n" is the start of line b, so the new lines land
    // above it. An empty sound writes no BGSOUND line. old is the expected return value, true as
    // soon as the page holds either tag; in the last row a BGSOUND alone is enough, and the BODY
    // line still goes to the caret because it has no old tag of its own to go below.
    const struct {
        const char *name;
        QString text;
        int caret;
        const char *sound;
        QStringList lines;
        bool old;
    } table[] = {
        {"no tags: at the caret, sound after the body", "a\nb\n", 2, "s.wav",
         {"a", newBody, "<BGSOUND SRC=\"s.wav\">", "b"}, false},
        {"below the lowest BODY", "<BODY>\nx\n<body text=#111111>\ny\n", 0, "",
         {"<BODY>", "x", "<body text=#111111>", newBody, "y"}, true},
        {"below the line where a BODY over lines ends", "<BODY BGCOLOR=#FFFFFF\n TEXT=#000000>\nz\n", 0, "",
         {"<BODY BGCOLOR=#FFFFFF", " TEXT=#000000>", newBody, "z"}, true},
        {"old BGSOUND on the last line without break, body at the caret", "q\n<BGSOUND SRC=\"a.wav\">", 0, "b.wav",
         {newBody, "q", "<BGSOUND SRC=\"a.wav\">", "<BGSOUND SRC=\"b.wav\">"}, true},
    };
    for (const auto &row : table) {
        // Each row needs its own target, because writing changes the page.
        StringTarget t(row.text, row.caret);
        s.sound = row.sound;
        EXPECT_EQ(writeBodyLines(t, s, "quarvel"), row.old) << row.name;
        // A break at the end of the page adds no empty entry to lines(), so "a\nb\n" counts as two
        // lines before the writing.
        EXPECT_EQ(t.lines(), row.lines) << row.name;
    }
}

TEST(BodySettings, TwoConfirmationsReadBackTheSecond)
{
    // Old tags are never removed, so after both writes the page holds three BODY lines. Reading
    // back the second values works only because reading takes the lowest tag and writing puts the
    // new one below it.
    StringTarget t("<HTML>\n<BODY TEXT=#111111>\n<P>x\n</BODY>\n");
    TBodySettings s = readBodySettings(t.lines());
    s.textColor = "222222";
    s.sound = "Loud.WAV LOOP=INFINITE";
    writeBodyLines(t, s, "standard");
    EXPECT_EQ(readBodySettings(t.lines()), s);
    s.textColor = "333333";
    s.sound = "Soft.wav";
    writeBodyLines(t, s, "standard");
    EXPECT_EQ(readBodySettings(t.lines()), s);
}

TEST(BodySettings, OnTheHostsPage)
{
    ModalScript script;
    LightHost host("<BODY TEXT=#111111>\n<P>x\n", 0);
    host.mode = "quarvel";
    EXPECT_EQ(hallarModif(host, body, gt, "TEXT=#", " "), "111111");
    // This fills the shared bodySettings from the page, and actualizaBody later writes that same
    // variable out. The change made in between is therefore what reaches the page.
    actualizaCamposBody(host);
    EXPECT_EQ(bodySettings.textColor, "111111");
    bodySettings.textColor = "222222";
    // One step on the page, in the host's mode, and the old tag is the user's to erase.
    actualizaBody(host);
    EXPECT_EQ(host.steps, 1);
    EXPECT_EQ(host.page.lines().value(1), "<BODY BGCOLOR=#FFFFFF TEXT=#222222 LINK=#000066>");
    EXPECT_EQ(script.messages(), QStringList{"You must erase manually the old tag."});

    // No page: nothing is read or written, and nothing is said.
    host.pageOpen = false;
    // A copy to compare with after both calls. The step and message counts must also stay at 1,
    // the values left by the first half of the test.
    const TBodySettings before = bodySettings;
    EXPECT_EQ(hallarModif(host, body, gt, "TEXT=#", " "), "");
    actualizaCamposBody(host);
    actualizaBody(host);
    EXPECT_EQ(bodySettings, before);
    EXPECT_EQ(host.steps, 1);
    EXPECT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
