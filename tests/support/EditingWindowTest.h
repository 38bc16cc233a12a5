// A GoogleTest fixture with the real main window and one editing window, in "standard" mode with
// the command lists of a palette of that mode, for driving builders and their dialogs.
#pragma once

#include "MainWindowFixture.h"
#include "Selection.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Tags.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

class EditingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initMainGlobals();
        main = new TMain;
        ed = new Tedicion(main);
        main->addEditor(ed);
        main->actualizaMenuesyBotones();
        mode(QStringLiteral("standard"));
    }
    void TearDown() override
    {
        delete ed;
        delete main;
    }
    // Switches the editing mode as the Preferences do, with the command lists of that mode.
    void mode(const QString &m) { MainWindowFixture::setMode(main, m); }
    // The page's text with a selection (or the caret at start).
    void load(const QString &text, int start = 0, int length = 0)
    {
        ed->Memo1->setPlainText(text);
        selectRange(ed->Memo1, start, length);
    }
    // The page's lines; a final line break makes no line of its own.
    QStringList lines() const
    {
        QString t = ed->memoText();
        if (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        return t.isEmpty() ? QStringList{} : t.split(QLatin1Char('\n'));
    }
    int caret() const { return ed->Memo1->textCursor().position(); }
    bool selected() const { return ed->Memo1->textCursor().hasSelection(); }
    TMain *main = nullptr;
    Tedicion *ed = nullptr;
};
