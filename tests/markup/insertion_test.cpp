// The insertion routines and the line operations, run on a plain string and on a real source
// editor with the same cases: both must agree on text, caret and selection.
#include "markup/EditTarget.h"
#include "markup/Maintags.h"

#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the insertion routines and line operations on a StringTarget and on a MemoTarget over a
// real QPlainTextEdit, and expects the same result from both. Each case holds a start text, an
// operation on the common EditTarget interface and the expected outcome, so one table serves both
// targets. The case index is the test parameter; the line tests loop over tables of their own. The
// last test checks the HTML 3.0 decision without any text.
struct Case {
    const char *name;
    QString text;
    // Start and length count QString positions, with a break as one character. Length 0 means a
    // plain caret.
    int selStart, selLength;
    std::function<bool(EditTarget &)> op;   // returns what the routine reports (tagSimples)
    QString expected;
    // Position after the operation; the test also expects that no selection is left.
    int caret;
    // Stays false for routines that report nothing. tagSimples gives true for a selection inside
    // one line and for a selected break alone.
    bool reported = false;
};

QString repeated(int n) { return QString(n, QLatin1Char('w')); }

// The table is built on the first call and lives until the program ends. The instantiation below
// can therefore ask for its size, and the tests may keep references into it.
const std::vector<Case> &cases()
{
    static const std::vector<Case> c = {
        {"tagA without selection", "", 0, 0, [](EditTarget &t) { tagA(t, "B"); return false; }, "<B></B>", 3},
        {"tagA wraps a selection", "word", 0, 4, [](EditTarget &t) { tagA(t, "I"); return false; }, "<I>word</I>", 11},
        {"tagA inside a line", "x word y", 2, 4, [](EditTarget &t) { tagA(t, "I"); return false; }, "x <I>word</I> y", 13},
        {"tagDoble over lines", "a\nb\nc", 2, 3,
         [](EditTarget &t) { tagDoble(t, "<P>\n", "\n</P>"); return false; }, "a\n<P>\nb\nc\n</P>", 14},
        {"tagDoble keeps a long selection whole", repeated(1000), 0, 1000,
         [](EditTarget &t) { tagA(t, "CENTER"); return false; },
         "<CENTER>" + repeated(1000) + "</CENTER>", 1017},
        {"tagB at the start of a selection", "word", 0, 4, [](EditTarget &t) { tagB(t, "DT"); return false; }, "<DT>word", 4},
        {"tagB at the caret", "ab", 1, 0, [](EditTarget &t) { tagB(t, "DD"); return false; }, "a<DD>b", 5},
        {"tagt with a selection", "x", 0, 1, [](EditTarget &t) { tagt(t, "<TR "); return false; }, "<TR>x", 5},
        {"tagt trims only around the text", "x", 0, 1, [](EditTarget &t) { tagt(t, "  ALIGN=CENTER "); return false; },
         "ALIGN=CENTER>x", 14},
        {"tagt without a selection keeps the blank", "", 0, 0, [](EditTarget &t) { tagt(t, "<TR "); return false; }, "<TR ", 4},
        {"tagSimpleRet with a break", "x", 0, 1, [](EditTarget &t) { tagSimpleRet(t, "P", true); return false; }, "<P>\nx", 5},
        {"tagSimpleRet without a break", "ab", 1, 1, [](EditTarget &t) { tagSimpleRet(t, "P", false); return false; }, "a<P>b", 5},
        {"tagSimpleRet at the caret", "ab", 2, 0, [](EditTarget &t) { tagSimpleRet(t, "BR", true); return false; }, "ab<BR>\n", 7},
        {"tagSimples on two lines with the final break", "a\nb\n", 0, 4,
         [](EditTarget &t) { return tagSimples(t, "LI"); }, "<LI>a\n<LI>b\n", 12, false},
        {"tagSimples inside one line", "xabcx", 1, 3, [](EditTarget &t) { return tagSimples(t, "LI"); }, "x<LI>abcx", 8, true},
        {"tagSimples tags an empty line too", "a\n\nb", 0, 4,
         [](EditTarget &t) { return tagSimples(t, "LI"); }, "<LI>a\n<LI>\n<LI>b", 16, false},
        {"tagSimples at the caret", "ab", 1, 0, [](EditTarget &t) { return tagSimples(t, "LI"); }, "a<LI>b", 5, false},
        {"tagSimples on a selected break alone", "a\nb", 1, 1,
         [](EditTarget &t) { return tagSimples(t, "LI"); }, "a<LI>\nb", 6, true},
    };
    return c;
}

class Insertion : public ::testing::TestWithParam<size_t> {};

TEST_P(Insertion, StringAndEditorAgree)
{
    const Case &c = cases().at(GetParam());
    // The parameter is only an index, so a failure would otherwise name a number and not the case.
    SCOPED_TRACE(c.name);

    StringTarget s(c.text, c.selStart, c.selLength);
    EXPECT_EQ(c.op(s), c.reported);
    EXPECT_EQ(s.text(), c.expected);
    EXPECT_EQ(s.selStart(), c.caret);
    EXPECT_EQ(s.selLength(), 0);

    QPlainTextEdit memo;
    memo.setPlainText(c.text);
    MemoTarget m(&memo);
    // The selection is set after the text, because setPlainText resets the cursor.
    m.setSelection(c.selStart, c.selLength);
    // If the two targets did not start from the same selection, the comparisons below would mean
    // nothing. Qt's cursor gives a selected break as U+2029, so this also checks that MemoTarget
    // returns "\n".
    ASSERT_EQ(m.selText(), c.text.mid(c.selStart, c.selLength));
    EXPECT_EQ(c.op(m), c.reported);
    EXPECT_EQ(m.text(), c.expected);
    EXPECT_EQ(m.selStart(), c.caret);
    EXPECT_EQ(m.selLength(), 0);
}

// The range follows the size of the table, so a new case is run without a change here.
INSTANTIATE_TEST_SUITE_P(Routines, Insertion, ::testing::Range<size_t>(0, cases().size()));

// ---- Lines -------------------------------------------------------------------------------

struct LineCase {
    const char *name;
    QString text;
    // Returns nothing, unlike the operation of Case: the line tests compare only the text.
    std::function<void(EditTarget &)> op;
    QString expected;
};

TEST(EditTargetLines, SplitAtBreaks)
{
    // A final break ends a line and does not begin another: "a\n" is one line and "\n" is one
    // empty line. The empty text has no lines at all.
    const struct { QString text; QStringList lines; } table[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const auto &row : table) {
        StringTarget t(row.text);
        EXPECT_EQ(t.lines(), row.lines) << row.text.toStdString();
    }
    // A line outside the text reads as an empty string. Qt treats null and empty strings as equal,
    // so this does not tell them apart.
    EXPECT_EQ(StringTarget().line(0), QString());
    EXPECT_EQ(StringTarget("a\nb").line(5), QString());
}

TEST(EditTargetLines, EditsOnStringAndEditor)
{
    // An added line ends with a break, and an open last line is closed before anything is
    // appended: "a" becomes "a\nX\n". Replacing keeps the ending as it was, so a last line without
    // a break stays without one.
    const LineCase table[] = {
        {"insert above line 0", "a\nb", [](EditTarget &t) { t.insertLine(0, "X"); }, "X\na\nb"},
        {"insert into an empty text", "", [](EditTarget &t) { t.insertLine(0, "X"); }, "X\n"},
        {"insert past the end appends", "a", [](EditTarget &t) { t.insertLine(3, "X"); }, "a\nX\n"},
        {"replace keeps the break", "a\nb\n", [](EditTarget &t) { t.replaceLine(0, "X"); }, "X\nb\n"},
        {"replace the last line", "a\nb", [](EditTarget &t) { t.replaceLine(1, "X"); }, "a\nX"},
        {"append after a final break", "a\n", [](EditTarget &t) { t.appendLine("X"); }, "a\nX\n"},
        {"append ends an open line first", "a", [](EditTarget &t) { t.appendLine("X"); }, "a\nX\n"},
        {"append an empty line", "a\n", [](EditTarget &t) { t.appendLine(""); }, "a\n\n"},
        {"append a list", "", [](EditTarget &t) { t.appendLines({"a", "", "b"}); }, "a\n\nb\n"},
        {"assign lines", "old", [](EditTarget &t) { t.setLines({"x", "y"}); }, "x\ny\n"},
        {"clear", "a\nb", [](EditTarget &t) { t.clear(); }, ""},
    };
    for (const LineCase &c : table) {
        SCOPED_TRACE(c.name);
        StringTarget s(c.text);
        c.op(s);
        EXPECT_EQ(s.text(), c.expected);
        QPlainTextEdit memo;
        memo.setPlainText(c.text);
        MemoTarget m(&memo);
        c.op(m);
        EXPECT_EQ(m.text(), c.expected);
    }
}

TEST(EditTargetLines, CaretAtALineStart)
{
    QPlainTextEdit memo;
    MemoTarget m(&memo);
    m.appendLines({"<HTML>", "<BODY>"});
    // Taken before the second append: "<HTML>" and "<BODY>" with their breaks make 14. Later text
    // goes in behind this mark, so 14 stays the start of the empty line, block 2.
    const int mark = int(m.text().size());
    m.appendLines({"", "</BODY>"});
    m.setSelStart(mark);
    EXPECT_EQ(memo.textCursor().blockNumber(), 2);
    EXPECT_EQ(memo.textCursor().positionInBlock(), 0);
}

TEST(EditTargetText, NonBreakingSpacesSurvive)
{
    // QPlainTextEdit::toPlainText turns U+00A0 into an ordinary blank, so a target that read its
    // text that way would lose the character here.
    const QString nbsp = QString(QChar(0x00A0));
    QPlainTextEdit memo;
    memo.setPlainText("a" + nbsp + "b");
    MemoTarget m(&memo);
    m.setSelection(0, 3);
    tagA(m, "B");
    EXPECT_EQ(m.text(), "<B>a" + nbsp + "b</B>");
}

// ---- HTML 3.0 switch ---------------------------------------------------------------------

TEST(Html3Switch, ModifiersSettingAndMode)
{
    const auto ctrl = ShiftState::of(Qt::ControlModifier);
    const auto none = ShiftState::of(Qt::NoModifier);
    const auto ctrlShift = ShiftState::of(Qt::ControlModifier | Qt::ShiftModifier);
    const auto ctrlButton = ShiftState::of(Qt::ControlModifier, Qt::LeftButton);
    const auto ctrlKeypad = ShiftState::of(Qt::ControlModifier | Qt::KeypadModifier);
    // In standard mode exactly one of the two results is true: either the variant is enabled or
    // the hint is shown. Control must be the only modifier and no mouse button may be held, but
    // the keypad flag does not matter. With the setting off the test is reversed, so Control with
    // Shift enables the variant. In quarvel mode both results are false.
    const struct { ShiftState shift; bool ctrlShows; const char *mode; bool enabled; bool hint; } table[] = {
        {ctrl, true, "standard", true, false},
        {none, true, "standard", false, true},
        {ctrlShift, true, "standard", false, true},
        {ctrlButton, true, "standard", false, true},
        {ctrlKeypad, true, "standard", true, false},
        {ctrl, false, "standard", false, true},
        {none, false, "standard", true, false},
        {ctrlShift, false, "standard", true, false},
        {ctrl, true, "quarvel", false, false},
        {none, false, "quarvel", false, false},
    };
    for (const auto &row : table) {
        const Html3Decision d = html3Decision(row.shift, row.ctrlShows, row.mode);
        EXPECT_EQ(d.enabled, row.enabled) << int(row.shift.modifiers) << " " << row.ctrlShows << " " << row.mode;
        EXPECT_EQ(d.showHint, row.hint) << int(row.shift.modifiers) << " " << row.ctrlShows << " " << row.mode;
    }
}

} // namespace
