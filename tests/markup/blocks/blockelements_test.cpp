// Block elements, rules and breaks as plain functions: every composer over its fields.
#include "markup/blocks/Block.h"
#include "markup/blocks/Hrule.h"
#include "markup/blocks/Linbreak.h"
#include "markup/blocks/Lines.h"
#include "markup/blocks/Paragh.h"
#include "markup/blocks/Prefor.h"
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

using Kind = ClearTypeFields::Kind;
// Default-made fields, the neutral case: a composer given these writes no CLEAR attribute.
const ClearTypeFields noClear{};
// The flag chooses the unit of a Kind::By clearance: true gives "5 en" here, while the ADDRESS row
// below with "3" and false gives "3 pixels". The blanks around the 5 check that the amount is
// trimmed.
const ClearTypeFields byFive{Kind::By, " 5 ", true};

TEST(BlockElements, HeadingsAndParagraphs)
{
    // A heading comes back with its angle brackets, a paragraph as the bare text between them.
    // Alignment::None leaves the attribute out altogether.
    const struct { Alignment a; const char *heading, *paragraph; } table[] = {
        {Alignment::None, "<H2>", "P"},
        {Alignment::Left, "<H2 ALIGN=LEFT>", "P ALIGN=LEFT"},
        {Alignment::Center, "<H2 ALIGN=CENTER>", "P ALIGN=CENTER"},
        {Alignment::Right, "<H2 ALIGN=RIGHT>", "P ALIGN=RIGHT"},
    };
    for (const auto &row : table) {
        EXPECT_EQ(composeHeadingStart("H2", row.a), QString::fromLatin1(row.heading));
        EXPECT_EQ(composeParagraph(row.a), QString::fromLatin1(row.paragraph));
    }
}

TEST(BlockElements, ComposedTags)
{
    // PRE and ADDRESS come back with brackets, HR and BR without. composeAddress drops its first
    // field, so "ignored" never shows up, and its last flag adds NOWRAP. In composeHorRule the
    // flag after the width adds the percent sign: " 50 " becomes WIDTH=50%.
    const struct { QString got; const char *expected; } table[] = {
        {composePreform({"", noClear}), "<PRE>"},
        {composePreform({" 60 ", noClear}), "<PRE WIDTH=60>"},
        {composePreform({"60", {Kind::Left, "", false}}), "<PRE WIDTH=60 CLEAR=left>"},
        {composePreform({"", byFive}), "<PRE CLEAR=\"5 en\">"},
        {composeAddress({"", noClear, false}), "<ADDRESS>"},
        {composeAddress({"ignored", {Kind::All, "", false}, true}), "<ADDRESS CLEAR=all NOWRAP>"},
        {composeAddress({"", {Kind::By, "3", false}, false}), "<ADDRESS CLEAR=\"3 pixels\">"},
        {composeLineas("HR", {"", noClear}), "HR"},
        {composeLineas("HR", {" /pics/line.gif ", {Kind::Right, "", false}}), "HR SRC=\"/pics/line.gif\" CLEAR=right"},
        {composeLineas("BR", {"", byFive}), "BR CLEAR=\"5 en\""},
        {composeLbreak(false, false), "BR"},
        {composeLbreak(true, false), "BR CLEAR=left"},
        {composeLbreak(false, true), "BR CLEAR=right"},
        {composeHorRule({}), "HR"},
        {composeHorRule({"Center", " 50 ", true, " 4 ", true}), "HR ALIGN=center WIDTH=50% SIZE=4 NOSHADE"},
        {composeHorRule({"", "", true, "", false}), "HR"},                 // percentage without width
        {composeHorRule({"Right", "300", false, "", false}), "HR ALIGN=right WIDTH=300"},
        {composeHorRule({"Left", "", false, "2", false}), "HR ALIGN=left SIZE=2"},
    };
    // The composers have already run while the table was built, so the loop only compares texts.
    for (const auto &row : table)
        EXPECT_EQ(row.got, QString::fromLatin1(row.expected));
}

} // namespace
