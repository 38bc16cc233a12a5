// Builders run without the main window, over a light host whose page is a plain string: a
// dialog answered through the modal seam, the command table's rows that need no dialog, and the
// HTML 3.0 switch with its hint.
#include "DialogFill.h"
#include "LightHost.h"
#include "ModalScript.h"
#include "markup/CommandTable.h"
#include "markup/blocks/Block.h"
#include "markup/tables/Tablenet.h"
#include "PrintQt.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

// Runs builders against a LightHost, which holds the page, mode and settings that a main window
// would otherwise supply. A builder reads text and selection from the host, may open a dialog that
// the ModalScript answers, and leaves its result in the host's page, status and step count. The
// tests compare these three, so a cancelled dialog or a closed page shows as unchanged text and no
// further step.
TEST(HostBuilders, DialogThroughTheModalSeam)
{
    ModalScript script;
    // Four characters are selected, the whole text with its final break.
    LightHost host("a\nb\n", 0, 4);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table [Netscape Extension]");   // the host's mode is "standard"
        EXPECT_EQ(d.parentWidget(), nullptr);                       // the host's owner
        EXPECT_EQ(TablaNet, &d);
        return DialogFill::fill(d, {{"ETW", "50"}, {"CB", true}, {"EBW", "1"}});
    });
    tagTableNet(host);
    // The empty line before the end tag comes from two breaks: the one that closes "b" in the
    // selection and the one put before "</TABLE>".
    EXPECT_EQ(host.page.text(), "<TABLE WIDTH=50% BORDER=1>\na\nb\n\n</TABLE>");
    EXPECT_EQ(host.steps, 1);
    // The global points to the dialog only while it is open, so code that runs later must not
    // count on it.
    EXPECT_EQ(TablaNet, nullptr);

    // Cancel leaves text and selection as they were; the caption follows the host's mode.
    host.page = StringTarget("keep", 1, 2);
    host.mode = "quarvel";
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table");
        // The field is filled first and the answer is then turned into Cancel, so a typed value is
        // really there to be thrown away.
        return DialogFill::fill(d, {{"ETW", "9"}}) && false;
    });
    tagTableNet(host);
    EXPECT_EQ(host.page.text(), "keep");
    EXPECT_EQ(host.page.selStart(), 1);
    EXPECT_EQ(host.page.selLength(), 2);
    // Still the one step of the first run: the cancelled dialog added none.
    EXPECT_EQ(host.steps, 1);
    EXPECT_TRUE(script.allUsed());
    EXPECT_EQ(script.unexpected(), 0);
}

// Rows of the palette's command table that insert without a dialog, run on the host's page.
TEST(HostBuilders, TableRowsWithoutADialog)
{
    const struct {
        int code;
        const char *text;
        int selStart, selLength;
        const char *result;
        const char *status;
    } table[] = {
        {16, "word", 0, 4, "<B>word</B>", ""},                                          // Bold
        {13, "word", 0, 4, "<DT>word", ""},                                             // Term
        {11, "a\nb\n", 0, 4, "<LI>a\n<LI>b\n", ""},                                     // List Element
        {11, "abc", 0, 3, "<LI>abc", "You can select a full range of list items"},
        {7, "", 0, 0, "<UL>\n\n</UL>", "  Press shift while click for compact rendering. "},   // Unordered
    };
    for (const auto &row : table) {
        ModalScript script;
        LightHost host(row.text, row.selStart, row.selLength);
        const CommandRow *r = commandRow(row.code);
        // Stops the test for an unknown code, since the row pointer is used right below.
        ASSERT_TRUE(r) << row.code;
        runBuilderRef(host, r->builder, r->argument, {});
        // With code 11, "a\nb\n" gets two tags and none after the final break. The partial line
        // "abc" is tagged too, but the status then carries the advice about full ranges.
        EXPECT_EQ(host.page.text(), row.result) << row.code;
        EXPECT_EQ(host.status, row.status) << row.code;
        EXPECT_EQ(host.steps, 1) << row.code;
        EXPECT_TRUE(script.shown().isEmpty()) << row.code;

        // Without a page nothing happens.
        LightHost none(row.text, row.selStart, row.selLength);
        none.pageOpen = false;
        runBuilderRef(none, r->builder, r->argument, {});
        EXPECT_EQ(none.page.text(), row.text) << row.code;
        EXPECT_EQ(none.steps, 0) << row.code;
    }
}

TEST(HostBuilders, Html3SwitchAndItsHint)
{
    const QString hint = "Press control for show HTML 3 options";
    // The modifiers have to be Control alone. With Shift added, the row below gets the plain
    // element and the hint.
    const auto ctrl = ShiftState::of(Qt::ControlModifier);
    const struct {
        const char *name;
        const char *mode;
        bool ctrlShowsHtml3;
        ShiftState shift;
        bool dialog;
        const char *status;
    } table[] = {
        {"Ctrl asks for the HTML 3.0 variant", "standard", true, ctrl, true, ""},
        {"a plain click gives the plain element and the hint", "standard", true, {}, false, "Press control for show HTML 3 options"},
        {"the setting reversed: a plain click asks", "standard", false, {}, true, ""},
        {"Ctrl with Shift is not Ctrl", "standard", true, ShiftState::of(Qt::ControlModifier | Qt::ShiftModifier), false,
         "Press control for show HTML 3 options"},
        {"no HTML 3.0 in quarvel mode, and no hint", "quarvel", true, ctrl, false, ""},
    };
    for (const auto &row : table) {
        ModalScript script;
        LightHost host;
        host.mode = row.mode;
        host.ctrlShowsHtml3 = row.ctrlShowsHtml3;
        host.html3Hint = hint;
        // An answer is queued only for rows that expect a dialog, so that none is left over in the
        // others.
        if (row.dialog)
            script.answerDialog([](QDialog &d) {
                EXPECT_EQ(d.windowTitle(), "Address     [HTML 3.0]");
                return DialogFill::fill(d, {{"CNoWrap", true}});
            });
        tagAD(host, row.shift);
        // Both results have the same empty element on an empty page; NOWRAP alone tells that the
        // dialog's value was used.
        EXPECT_EQ(host.page.text(), row.dialog ? "<ADDRESS NOWRAP></ADDRESS>" : "<ADDRESS></ADDRESS>") << row.name;
        EXPECT_EQ(host.status, row.status) << row.name;
        EXPECT_EQ(script.shown().size(), row.dialog ? 1 : 0) << row.name;
        EXPECT_EQ(script.unexpected(), 0) << row.name;
    }
}

} // namespace
