// What a builder of the main window uses to edit the active page: a command scope that makes
// its edits one step for Undo, and the active editing window's source editor as an EditTarget.
#pragma once

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/EditTarget.h"

#include <QPlainTextEdit>

// Groups the edits of one command into one change of the editing window, so that one Undo
// brings back the text from before the command. Scopes nest: only the outermost one counts.
class CommandScope {
public:
    explicit CommandScope(Tedicion *ed) : m_ed(ed) { if (m_ed) m_ed->beginCommand(); }
    ~CommandScope() { if (m_ed) m_ed->endCommand(); }
    CommandScope(const CommandScope &) = delete;
    CommandScope &operator=(const CommandScope &) = delete;
private:
    Tedicion *m_ed;
};

// Runs f on the active editing window's source editor, as one step for Undo; does nothing
// while no editing window is open.
template <typename F>
void onActiveEditor(TMain *main, F &&f)
{
    Tedicion *ed = main->activeEditor();
    if (!ed)
        return;
    CommandScope scope(ed);
    MemoTarget target(ed->Memo1);
    f(target);
}
