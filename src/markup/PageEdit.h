// Edits of one command on a given editing window: every change between the start and the end
// counts as one change, so that one Undo brings back the text from before the command.
#pragma once

#include "editor/Edit.h"
#include "markup/EditTarget.h"

template <typename F>
void editPage(Tedicion *ed, F &&f)
{
    if (!ed)
        return;
    struct Scope {
        Tedicion *ed;
        explicit Scope(Tedicion *e) : ed(e) { ed->beginCommand(); }
        ~Scope() { ed->endCommand(); }
    } scope(ed);
    MemoTarget target(ed->Memo1);
    f(static_cast<EditTarget &>(target));
}
