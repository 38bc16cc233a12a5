// Random texts, selections and routines: the source editor and the plain string must end with
// the same text, caret and selection. Texts mix line breaks, empty lines, non-breaking spaces
// and characters outside the basic plane; selections never split a character.
#include "markup/EditTarget.h"
#include "markup/Maintags.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <random>

namespace {

TEST(InsertionFuzz, EditorAgreesWithString)
{
    const QStringList tokens = {"a", "b", "\n", "\n", " ", QString(QChar(0x00A0)), QString::fromUtf8("\xF0\x9F\x98\x80"), "<"};
    std::mt19937 rng(20270101);
    QPlainTextEdit memo;
    for (int round = 0; round < 1500; ++round) {
        QString text;
        QList<int> bounds{0};
        const int n = std::uniform_int_distribution<int>(0, 12)(rng);
        for (int i = 0; i < n; ++i) {
            text += tokens.at(std::uniform_int_distribution<int>(0, int(tokens.size()) - 1)(rng));
            bounds << int(text.size());
        }
        int a = bounds.at(std::uniform_int_distribution<int>(0, int(bounds.size()) - 1)(rng));
        int b = bounds.at(std::uniform_int_distribution<int>(0, int(bounds.size()) - 1)(rng));
        if (a > b)
            std::swap(a, b);
        const int op = std::uniform_int_distribution<int>(0, 9)(rng);

        StringTarget s(text, a, b - a);
        memo.setPlainText(text);
        MemoTarget m(&memo);
        m.setSelection(a, b - a);
        ASSERT_EQ(m.text(), text) << round;
        ASSERT_EQ(m.selText(), s.selText()) << round;
        // The editor answers for its lines from its blocks: the same lines as the string's.
        ASSERT_EQ(m.lineCount(), s.lineCount()) << round;
        ASSERT_EQ(m.length(), s.length()) << round;
        ASSERT_EQ(m.endsWithBreak(), s.endsWithBreak()) << round;
        for (int i = -1; i <= s.lineCount() + 1; ++i)
            ASSERT_EQ(m.line(i), s.line(i)) << "round " << round << " line " << i;
        for (EditTarget *t : {static_cast<EditTarget *>(&s), static_cast<EditTarget *>(&m)}) {
            switch (op) {
            case 0: tagA(*t, "B"); break;
            case 1: tagB(*t, "DT"); break;
            case 2: tagt(*t, " <TD "); break;
            case 3: tagSimpleRet(*t, "P", true); break;
            case 4: tagSimples(*t, "LI"); break;
            case 5: tagDoble(*t, "<PRE>\n", "\n</PRE>"); break;
            case 6: t->insertLine(int(round % 3), "X"); break;
            case 7: t->replaceLine(int(round % 3), "Y"); break;
            case 8: t->appendLine("Z"); break;
            case 9: t->setLines(t->lines()); break;
            }
        }
        ASSERT_EQ(m.text(), s.text()) << "round " << round << " op " << op;
        ASSERT_EQ(m.selStart(), s.selStart()) << "round " << round << " op " << op;
        ASSERT_EQ(m.selLength(), s.selLength()) << "round " << round << " op " << op;
    }
}

} // namespace
