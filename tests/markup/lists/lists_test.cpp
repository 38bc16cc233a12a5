// Lists: the composers and the insertion as plain functions, and each builder with its real
// dialog on a real editing window through the palette's dispatcher.
#include "DialogFill.h"
#include "EditingWindowTest.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/lists/Ellisn.h"
#include "markup/EditTarget.h"
#include "markup/lists/Listnet.h"
#include "markup/lists/Listopt.h"
#include "markup/Maintags.h"
#include "frame/Tags.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(Lists, TagEndByShiftAndStartNumber)
{
    EXPECT_EQ(listTagEnd(ShiftState::of(Qt::ShiftModifier)), " COMPACT>");
    EXPECT_EQ(listTagEnd(ShiftState::of(Qt::ShiftModifier | Qt::ControlModifier)), ">");
    EXPECT_EQ(listTagEnd(ShiftState::of(Qt::ShiftModifier, Qt::LeftButton)), ">");
    EXPECT_EQ(listTagEnd({}), ">");
    EXPECT_EQ(listOptionsAnswer(true, " 5 "), " START=5>");
    EXPECT_EQ(listOptionsAnswer(true, "   "), ">");
    EXPECT_EQ(listOptionsAnswer(true, "x1"), " START=x1>");   // written as typed
    EXPECT_EQ(listOptionsAnswer(false, "5"), "cancel");
}

TEST(Lists, Insertion)
{
    const struct { const char *name; QString text; int s, l; QString kind, end; QString result; int caret; } table[] = {
        {"nothing selected", "ab", 1, 0, "UL", ">", "a<UL>\n\n</UL>b", 6},
        {"compact", "", 0, 0, "OL", " COMPACT>", "<OL COMPACT>\n\n</OL>", 13},
        {"two lines selected", "a\nb\n", 0, 3, "DL", ">", "<DL>\na\nb\n</DL>\n", 0},
        // A selection that ends with its line break: the closing tag gets a line of its own
        // after the empty line that break leaves.
        {"selection with its final break", "a\nb\n", 0, 4, "DL", ">", "<DL>\na\nb\n\n</DL>", 0},
    };
    for (const auto &row : table) {
        StringTarget t(row.text, row.s, row.l);
        insertList(t, row.kind, row.end);
        EXPECT_EQ(t.text(), row.result) << row.name;
        EXPECT_EQ(t.selStart(), row.caret) << row.name;
        EXPECT_EQ(t.selLength(), 0) << row.name;
    }
}

TEST(Lists, StatusHintDoesNotPileUp)
{
    const QString hint = compactListHint;
    EXPECT_EQ(listStatusText("UL", ""), hint);
    EXPECT_EQ(listStatusText("UL", "Lists"), "Lists" + hint);
    EXPECT_EQ(listStatusText("UL", "Lists" + hint), "Lists" + hint);
    EXPECT_EQ(listStatusText("DL", hint), hint);
    EXPECT_EQ(listStatusText("DIR", "something"), hint);
    EXPECT_EQ(listStatusText("MENU", hint + hint), hint);
}

TEST(Lists, Composers)
{
    EXPECT_EQ(composeListaNet({"UL", "Disc", "", true}), "<UL TYPE=Disc COMPACT>");
    EXPECT_EQ(composeListaNet({"OL", "i", " 3 ", false}), "<OL TYPE=i START=3>");
    EXPECT_EQ(composeListaNet({"OL", "", "", false}), "<OL>");
    EXPECT_EQ(composeEleLiNet({"A", "", "10"}), "LI TYPE=A VALUE=10");
    EXPECT_EQ(composeEleLiNet({"", "Square", ""}), "LI TYPE=Square");
    EXPECT_EQ(composeEleLiNet({}), "LI");
    EXPECT_EQ(listTypeEntries("UL"), (QStringList{"Circle", "Disc", "Square"}));
    EXPECT_EQ(listTypeEntries("OL"), (QStringList{"A", "a", "I", "i", "1"}));
}

using ListsWindow = EditingWindowTest;

TEST_F(ListsWindow, PlainListsFromThePalette)
{
    load("");
    main->status->clear();
    main->comandos(nullptr, " Unordered", {});
    EXPECT_EQ(ed->memoText(), "<UL>\n\n</UL>");
    EXPECT_EQ(caret(), 5);
    EXPECT_EQ(main->status->text(), compactListHint);
    main->comandos(nullptr, " Unordered", {});
    EXPECT_EQ(main->status->text(), compactListHint);   // not twice

    // Shift alone: COMPACT, no dialog, even for OL.
    ModalScript script;
    load("");
    main->comandos(nullptr, " Ordered", ShiftState::of(Qt::ShiftModifier));
    EXPECT_EQ(ed->memoText(), "<OL COMPACT>\n\n</OL>");
    EXPECT_TRUE(script.shown().isEmpty());

    // Shift and Ctrl: the dialog asks, " 5 " gives START=5; Cancel inserts nothing.
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Ordered List");
        EXPECT_EQ(listas, &d);   // the form global holds the dialog while it shows
        EXPECT_EQ(d.focusWidget(), d.findChild<QLineEdit *>("Estart"));
        EXPECT_EQ(d.width(), 254);
        return DialogFill::fill(d, {{"Estart", " 5 "}});
    });
    main->comandos(nullptr, " Ordered", ShiftState::of(Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_EQ(ed->memoText(), "<OL START=5>\n\n</OL>");
    EXPECT_EQ(listas, nullptr);
    load("keep", 1, 2);
    script.answerDialog([](QDialog &) { return false; });
    main->comandos(nullptr, " Ordered", {});
    EXPECT_EQ(ed->memoText(), "keep");
    EXPECT_EQ(ed->Memo1->textCursor().selectionStart(), 1);
    EXPECT_EQ(ed->Memo1->textCursor().selectionEnd(), 3);

    // Two selected lines in a definition list: the caret before the opening tag.
    load("a\nb", 0, 3);
    main->comandos(nullptr, " Definition List", {});
    EXPECT_EQ(ed->memoText(), "<DL>\na\nb\n</DL>");
    EXPECT_EQ(caret(), 0);
    EXPECT_FALSE(ed->Memo1->textCursor().hasSelection());
}

// The compact hint by kind: after what the status showed for UL and DL, in its place for DIR
// and MENU; OL asks for its starting number and shows no hint, confirmed or cancelled.
TEST_F(ListsWindow, CompactHintByKind)
{
    const QString hint = compactListHint;
    const struct { const char *kind; bool confirm; QString status; } table[] = {
        {"UL", true, "Lists" + hint},
        {"DL", true, "Lists" + hint},
        {"DIR", true, hint},
        {"MENU", true, hint},
        {"OL", true, "Lists"},
        {"OL", false, "Lists"},
    };
    for (const auto &row : table) {
        load("");
        ModalScript script;
        script.answerDialog([&](QDialog &) { return row.confirm; });
        main->status->setText("Lists");
        tagList(*main, row.kind, {});
        EXPECT_EQ(main->status->text(), row.status) << row.kind << (row.confirm ? "" : ", cancelled");
        EXPECT_EQ(script.shown().size(), QByteArray(row.kind) == "OL" ? 1 : 0) << row.kind;
    }
}

TEST_F(ListsWindow, ExtensionListAndItemDialogs)
{
    ModalScript script;
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Unordered List [N]");
        EXPECT_EQ(ListaNet, &d);
        EXPECT_TRUE(d.findChild<QLineEdit *>("Enum")->isHidden());
        EXPECT_EQ(d.findChild<QLabel *>("Label1")->text(), "Bullet Type");
        auto *c = d.findChild<QComboBox *>("Copt");
        EXPECT_EQ(c->count(), 3);
        EXPECT_EQ(c->currentIndex(), -1);
        return DialogFill::fill(d, {{"Copt", "Disc"}, {"CCom", true}});
    });
    main->comandos(nullptr, " Unordered [N]", {});
    EXPECT_EQ(ed->memoText(), "<UL TYPE=Disc COMPACT>\n\n</UL>");
    EXPECT_EQ(ListaNet, nullptr);

    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Ordered List [N]");
        EXPECT_EQ(d.width(), 268);
        EXPECT_GE(d.height(), 117);   // never less than its rows need
        return DialogFill::fill(d, {{"Copt", "i"}, {"Enum", "3"}});
    });
    main->comandos(nullptr, " Ordered [N]", {});
    EXPECT_EQ(ed->memoText(), "<OL TYPE=i START=3>\n\n</OL>");

    // The item before each selected line; the ordered group alone shows.
    load("x\ny\n", 0, 4);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(EleLiNet, &d);
        EXPECT_FALSE(d.findChild<QGroupBox *>("OL")->isHidden());
        EXPECT_TRUE(d.findChild<QGroupBox *>("UL")->isHidden());
        EXPECT_EQ(d.findChild<QComboBox *>("Cnum")->count(), 5);
        return DialogFill::fill(d, {{"Cnum", "A"}, {"EVal", "10"}});
    });
    main->comandos(nullptr, "     Ord.List El.[N]", {});
    EXPECT_EQ(ed->memoText(), "<LI TYPE=A VALUE=10>x\n<LI TYPE=A VALUE=10>y\n");
    EXPECT_EQ(EleLiNet, nullptr);

    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_TRUE(d.findChild<QGroupBox *>("OL")->isHidden());
        return true;
    });
    main->comandos(nullptr, "     Unord.List El.[N]", {});
    EXPECT_EQ(ed->memoText(), "<LI>");
    EXPECT_TRUE(script.allUsed());
}

} // namespace
