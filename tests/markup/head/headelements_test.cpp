// Head elements and links as plain functions: where an element goes on a page, the lines the
// head dialogs compose, their refusals, and the link in both kinds and every variant.
#include "markup/EditTarget.h"
#include "markup/head/Headbase.h"
#include "markup/head/Headisin.h"
#include "markup/head/Headlink.h"
#include "markup/head/Headmeta.h"
#include "markup/head/Headplace.h"
#include "markup/head/Headrang.h"
#include "markup/head/Headstyl.h"
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// A complete page with an old title as its third line and an empty line in the body. Tests that
// change it work on a copy.
const QStringList skeleton = {"<HTML>", "<HEAD>", "<TITLE>Put your title here</TITLE>", "</HEAD>",
                              "<BODY>", "", "</BODY>", "</HTML>"};

TEST(HeadPlace, FoundInHeadOrAfterHeadOrNewHead)
{
    const struct {
        const char *what;
        QStringList lines;
        const char *name;
        HeadState state;
        // Both count from 0. headAt is -1 whenever the page already has a place for the element
        // and no head must be made.
        int line, headAt;
    } table[] = {
        {"title on a skeleton", skeleton, "TITLE", HeadState::found, 2, -1},
        {"base on a skeleton", skeleton, "BASE", HeadState::notTag, 2, -1},
        {"open head", {"<HTML>", "<HEAD>", "</HEAD>", "<BODY>"}, "BASE", HeadState::notTag, 2, -1},
        {"BASEFONT is no BASE", {"<HEAD>", "<BASEFONT SIZE=3>", "</HEAD>"}, "BASE", HeadState::notTag, 1, -1},
        {"BASE with a blank", {"<HEAD>", "<BASE HREF=\"x\">", "</HEAD>"}, "BASE", HeadState::found, 1, -1},
        {"tag continued on the next line", {"<HEAD>", "<META", "CONTENT=5>"}, "META", HeadState::found, 1, -1},
        {"title in the body does not count", {"<HEAD>", "</HEAD>", "<TITLE>x</TITLE>"}, "TITLE",
         HeadState::notTag, 1, -1},
        {"the line with /HEAD is still looked at", {"<TITLE>t</TITLE></HEAD>"}, "TITLE", HeadState::found, 0, -1},
        {"no head, a body line", {"<HTML>", "<BODY>", "text"}, "TITLE", HeadState::notHead, 2, 1},
        {"a body line with attributes does not count", {"<HTML>", "<BODY BGCOLOR=red>"}, "TITLE",
         HeadState::notHead, 1, 0},
        {"empty page", {}, "RANGE", HeadState::notHead, 1, 0},
        {"lower-case tags are not recognised", {"<html>", "<head>", "<title>x</title>", "</head>", "<body>"},
         "TITLE", HeadState::notHead, 1, 0},
        {"the extension ISINDEX finds no ISINDEX", {"<HEAD>", "<ISINDEX>", "</HEAD>"}, "ISINDEX[N]",
         HeadState::notTag, 1, -1},
        {"the plain one does", {"<HEAD>", "<ISINDEX>", "</HEAD>"}, "ISINDEX", HeadState::found, 1, -1},
    };
    for (const auto &row : table) {
        // The states are cast to int so that a failure prints plain numbers, and row.what tells
        // which row it was.
        const HeadPlace p = headPlace(row.lines, QString::fromLatin1(row.name));
        EXPECT_EQ(int(p.state), int(row.state)) << row.what;
        EXPECT_EQ(p.line, row.line) << row.what;
        EXPECT_EQ(p.headAt, row.headAt) << row.what;
    }
    // After the name there must be a closing bracket, white space or the end of the line, which is
    // what keeps BASEFONT from passing as BASE. The tag must also start in the first column: one
    // blank before it is enough to fail.
    EXPECT_TRUE(startsWithTag("<BASE>", "BASE"));
    EXPECT_TRUE(startsWithTag("<BASE", "BASE"));
    EXPECT_TRUE(startsWithTag("<BASE\tHREF=x>", "BASE"));
    EXPECT_FALSE(startsWithTag(" <BASE>", "BASE"));
    EXPECT_FALSE(startsWithTag("<BASEFONT>", "BASE"));
}

TEST(HeadPlace, StateTravelsAsText)
{
    // Every state must survive the way to its name and back, since a name that was read back
    // wrongly would put the element in another place.
    for (HeadState s : {HeadState::found, HeadState::notTag, HeadState::notHead})
        EXPECT_EQ(int(headStateFromName(headStateName(s))), int(s));
    EXPECT_EQ(headStateName(HeadState::notTag), "notTag");
    const HeadPlace p = headPlaceAt(4, HeadState::notHead);
    EXPECT_EQ(p.headAt, 4);
    EXPECT_EQ(p.line, 5);
}

// Runs the two steps the way a caller must: the place is computed from the same lines the target
// holds, before anything is changed. start receives the value putHeadLine returns and text the
// whole page; both may be left out.
QStringList placed(const QStringList &lines, const char *name, const QString &line, bool atTop = false,
                   int *start = nullptr, QString *text = nullptr)
{
    StringTarget t;
    t.setLines(lines);
    const int at = putHeadLine(t, headPlace(lines, QString::fromLatin1(name)), line, atTop);
    if (start)
        *start = at;
    if (text)
        *text = t.text();
    return t.lines();
}

TEST(HeadPlace, LinesPutOnThePage)
{
    int start = 0;
    QString text;
    QStringList expected = skeleton;
    expected.insert(2, "<TITLE></TITLE>");
    EXPECT_EQ(placed(skeleton, "TITLE", "<TITLE></TITLE>", false, &start, &text), expected);
    // The returned value is the offset of the new line's first character in the changed text.
    // "<TITLE></TITLE>" is 7 + 8 = 15 characters, so 15 from there must be exactly that line.
    EXPECT_EQ(text.mid(start, 15), "<TITLE></TITLE>");

    EXPECT_EQ(placed({"<HTML>", "<HEAD>", "</HEAD>", "<BODY>"}, "BASE", "<BASE HREF=\"x\">"),
              (QStringList{"<HTML>", "<HEAD>", "<BASE HREF=\"x\">", "</HEAD>", "<BODY>"}));
    // Without a head the pair is made above BODY, with the element between its tags.
    EXPECT_EQ(placed({"<HTML>", "<BODY>", "</BODY>"}, "TITLE", "<TITLE></TITLE>"),
              (QStringList{"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>", "</BODY>"}));
    EXPECT_EQ(placed({}, "RANGE", "<RANGE FROM=\"a\" TO=\"b\">"),
              (QStringList{"<HEAD>", "<RANGE FROM=\"a\" TO=\"b\">", "</HEAD>"}));
    // The refresh goes to the first line, above the document type, wherever its place is.
    const QStringList typed = {"<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">", "<HTML>", "<HEAD>", "</HEAD>"};
    EXPECT_EQ(placed(typed, "META", "<META X>", true), QStringList{"<META X>"} + typed);
    // Even with the element on the first line, a page without a head still gets its HEAD pair,
    // here empty and above the text.
    EXPECT_EQ(placed({"text"}, "META", "<META X>", true), (QStringList{"<META X>", "<HEAD>", "</HEAD>", "text"}));
    // A page whose last line has no break: the new lines are whole lines all the same.
    EXPECT_EQ(placed({"<HEAD>"}, "TITLE", "<TITLE></TITLE>", false, &start, &text),
              (QStringList{"<HEAD>", "<TITLE></TITLE>"}));
    // A line break had to be added after "<HEAD>" first, and the offset must count it, or the 15
    // characters would begin one too early.
    EXPECT_EQ(text.mid(start, 15), "<TITLE></TITLE>");
}

TEST(HeadElements, ComposedLines)
{
    // The rows cover the trimming, the attributes left out when their field is blank, and quotes
    // turned into &quot; so that they can't end the value early. A blank base gives an empty
    // string, meaning there is nothing to put. The style notation is the exception to the
    // trimming: its leading blank stays.
    const struct { QString got, expected; } table[] = {
        {composeIsindex({"", ""}), "<ISINDEX>"},
        {composeIsindex({" Search ", " /docs/a.htm "}), "<ISINDEX PROMPT=\"Search\" HREF=\"/docs/a.htm\">"},
        {composeIsindex({"", "a.htm"}), "<ISINDEX HREF=\"a.htm\">"},
        {composeIsindex({"say \"x\"", ""}), "<ISINDEX PROMPT=\"say &quot;x&quot;\">"},
        {composeBase(" http://h/dir/ "), "<BASE HREF=\"http://h/dir/\">"},
        {composeBase("   "), ""},
        {composeMeta({" next.htm ", " 5 "}), "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5; URL=next.htm\">"},
        {composeMeta({"  ", "10"}), "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"10\">"},
        {composeMeta({"a\"b", "1"}), "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"1; URL=a&quot;b\">"},
        {composeStyle(" IETF/RFC nnn/W3C Style Language//EN"), "<STYLE NOTATION=\" IETF/RFC nnn/W3C Style Language//EN\">"},
        {composeRange({"", " a ", " b "}), "<RANGE FROM=\"a\" TO=\"b\">"},
        {composeRange({" note ", "a", "b"}), "<RANGE FROM=\"a\" TO=\"b\" CLASS=\"note\">"},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.got, row.expected);
}

// The functions return the name of the first control that lacks a value, or an empty string when
// all is well; the dialog can move the focus there. A range lacking both ends names EFROMID, since
// the start is tested first.
TEST(HeadElements, Refusals)
{
    EXPECT_EQ(missingRangeField({"c", "", "b"}), "EFROMID");
    EXPECT_EQ(missingRangeField({"c", "  ", ""}), "EFROMID");
    EXPECT_EQ(missingRangeField({"", "a", " "}), "ETOID");
    EXPECT_EQ(missingRangeField({"", "a", "b"}), "");
    EXPECT_EQ(missingMetaField({"x.htm", " "}), "EContent");
    // The seconds alone are enough, and 0 is a valid value, not a lacking one.
    EXPECT_EQ(missingMetaField({"", "0"}), "");
    EXPECT_FALSE(styleAcceptable("  "));
    EXPECT_TRUE(styleAcceptable(" x"));
    // Only the address is required; a name given without it doesn't help.
    EXPECT_EQ(missingLinkField({"  ", "n", "", "", "", ""}), "EHREF");
    EXPECT_EQ(missingLinkField({"a", "", "", "", "", ""}), "");
}

TEST(Link, Targets)
{
    // With quarvel set, a path is cut down to what follows its last slash, and the #part stays on.
    // Addresses with a scheme and bare fragments stay whole, because cutting them would change
    // where they lead.
    const struct { const char *href; bool quarvel; const char *target; } table[] = {
        {" /home/me/pages/next.htm ", false, "/home/me/pages/next.htm"},
        {" /home/me/pages/next.htm ", true, "next.htm"},
        {"pages/next.htm#part", true, "next.htm#part"},
        {"next.htm", true, "next.htm"},
        {"http://host/dir/page.htm", true, "http://host/dir/page.htm"},
        {"mailto:me@host", true, "mailto:me@host"},
        {"#top", true, "#top"},
        {"/home/me/pages/", true, "/home/me/pages/"},   // no file name: kept
    };
    for (const auto &row : table)
        EXPECT_EQ(linkTarget(QString::fromLatin1(row.href), row.quarvel), QString::fromLatin1(row.target))
            << row.href << row.quarvel;
}

TEST(Link, BothKindsEveryVariant)
{
    // Filled in the order address, name, title, REL, REV, shape, each with blanks around it that
    // must not reach the tag.
    const LinkFields all{" /p/a.htm ", " n ", " T ", " Next ", " Up ", " 1,2,3,4 "};
    const LinkFields hrefOnly{"/p/a.htm", "", "", "", "", ""};
    // anchor chooses between A and LINK, and quarvel only affects the address: /p/a.htm becomes
    // a.htm. The last row has a quote in the address, which must stay inside HREF and not open a
    // new attribute.
    const struct { LinkFields f; bool anchor, quarvel; const char *tag; } table[] = {
        {all, true, false, "<A HREF=\"/p/a.htm\" NAME=\"n\" TITLE=\"T\" REL=\"Next\" REV=\"Up\" SHAPE=\"rect 1,2,3,4\">"},
        {all, false, false, "<LINK HREF=\"/p/a.htm\" NAME=\"n\" TITLE=\"T\" REL=\"Next\" REV=\"Up\" SHAPE=\"rect 1,2,3,4\">"},
        {hrefOnly, true, false, "<A HREF=\"/p/a.htm\">"},
        {hrefOnly, false, false, "<LINK HREF=\"/p/a.htm\">"},
        {hrefOnly, true, true, "<A HREF=\"a.htm\">"},
        {hrefOnly, false, true, "<LINK HREF=\"a.htm\">"},
        {{"a\" onclick=\"x", "", "", "", "", ""}, true, false, "<A HREF=\"a&quot; onclick=&quot;x\">"},
    };
    for (const auto &row : table)
        EXPECT_EQ(composeLink(row.f, row.anchor, row.quarvel), QString::fromLatin1(row.tag));
    // The window test expects the same 12 entries in the dialog's list, so a relation added here
    // changes both tests.
    EXPECT_EQ(relationNames().size(), 12);
    EXPECT_EQ(relationNames().first(), "Banner");
    EXPECT_EQ(relationNames().last(), "Up");
}

} // namespace
