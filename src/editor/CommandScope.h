// One command's edits of an editing window as one step for Undo.
#pragma once

#include "editor/Edit.h"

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
