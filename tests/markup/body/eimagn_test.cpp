// The IMG tag of the Inline Image dialog, attribute by attribute in their fixed order, and the
// plain pieces of the Colors command.
#include "markup/body/Color.h"
#include "markup/EditTarget.h"
#include "markup/body/Eimagn.h"
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// Fields not set here keep the defaults of ImagenNFields, so the "only the picture" row also pins
// what those defaults write: BORDER=0 and no other attribute.
ImagenNFields picture(const QString &src = QStringLiteral("logo.gif"))
{
    ImagenNFields f;
    f.source = src;
    return f;
}

TEST(ImagenN, AttributesInTheirOrder)
{
    // Blanks around typed values are dropped and the alignment goes to lower case: " 30 " gives
    // HEIGHT=30, "Middle" gives ALIGN=middle.
    ImagenNFields all = picture();
    all.alignment = "Middle";
    all.altText = " Home ";
    all.width = "20";
    all.height = " 30 ";
    all.map = ImagenNFields::UseMap;
    all.mapName = " nav ";
    all.border = true;
    all.transparent = true;
    ImagenNFields ismap = picture();
    ismap.map = ImagenNFields::ImageMap;
    // A chosen map with no name still writes USEMAP="", unlike a blank text or width, which leaves
    // its attribute out.
    ImagenNFields emptyMap = picture();
    emptyMap.map = ImagenNFields::UseMap;
    // A typed quote must become &quot;, or it would end the attribute's value early.
    ImagenNFields quotes = picture("a\"b.gif");
    quotes.altText = "say \"hi\"";
    ImagenNFields border = picture();
    border.altText = "Home";
    border.border = true;
    ImagenNFields blanks = picture();
    blanks.altText = "   ";
    blanks.width = "  ";

    const struct { const char *name; ImagenNFields f; const char *tag; } table[] = {
        {"only the picture", picture(), "IMG SRC=\"logo.gif\" BORDER=0"},
        {"the example", border, "IMG SRC=\"logo.gif\" ALT=\"Home\" BORDER=1"},
        {"everything", all, "IMG SRC=\"logo.gif\" ALIGN=middle ALT=\"Home\" WIDTH=20 HEIGHT=30 USEMAP=\"nav\" BORDER=1 TRANSP"},
        {"image map", ismap, "IMG SRC=\"logo.gif\" ISMAP BORDER=0"},
        {"use map without a name", emptyMap, "IMG SRC=\"logo.gif\" USEMAP=\"\" BORDER=0"},
        {"typed double quotes", quotes, "IMG SRC=\"a&quot;b.gif\" ALT=\"say &quot;hi&quot;\" BORDER=0"},
        {"blank fields", blanks, "IMG SRC=\"logo.gif\" BORDER=0"},
    };
    for (const auto &row : table)
        EXPECT_EQ(composeImagenN(row.f), QString(row.tag)) << row.name;
    // 304 characters in all, to show that a long path reaches the tag whole.
    const QString longName = QString(300, QLatin1Char('p')) + ".gif";
    EXPECT_EQ(composeImagenN(picture(longName)), "IMG SRC=\"" + longName + "\" BORDER=0");   // not cut
}

TEST(ColorsCommand, SelectionFormAndInPlaceReplacement)
{
    // Only the form counts, a "#" and seven characters in all: "#zzzzzz" passes though it is no
    // hex number, "#1234567" has eight, "ff00000" has seven but no "#".
    const struct { const char *text; bool colour; } forms[] = {
        {"#ff0000", true}, {"#zzzzzz", true}, {"#1234567", false}, {"ff00000", false}, {"red", false}, {"", false},
    };
    for (const auto &row : forms)
        EXPECT_EQ(isColorSelection(row.text), row.colour) << row.text;
    EXPECT_EQ(fontColorOpening("00FF00"), "<FONT COLOR=#00FF00>");

    // Offset 12 is the "#" just after "<FONT COLOR=", and 7 covers "#ff0000". The new colour is
    // passed without its "#", and the selection must end on the new text, so that it can be
    // replaced again.
    StringTarget t("<FONT COLOR=#ff0000>", 12, 7);
    replaceColorInPlace(t, "0000FF");
    EXPECT_EQ(t.text(), "<FONT COLOR=#0000FF>");
    EXPECT_EQ(t.selStart(), 12);
    EXPECT_EQ(t.selLength(), 7);
}

} // namespace
