// The real main window for Qt Test cases: started fresh for each case (the case waits for it to
// be exposed), and taken down as at the program's end (the editing windows before the frame).
#pragma once

#include "editor/Edit.h"
#include "frame/Mainf.h"

#include <QtTest>

namespace MainWindowFixture {

inline TMain *start()
{
    initMainGlobals();
    auto *main = new TMain;
    main->resize(1000, 700);
    main->show();
    return main;
}

inline void finish(TMain *&main)
{
    if (!main)
        return;
    for (Tedicion *ed : main->editors())
        delete ed;
    delete main;
    main = nullptr;
}

} // namespace MainWindowFixture
