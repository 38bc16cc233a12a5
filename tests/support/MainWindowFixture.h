// The real main window for Qt Test cases: started fresh for each case (the case waits for it to
// be exposed), and taken down as at the program's end (the editing windows before the frame).
#pragma once

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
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

// An editing window on the text, as a page just opened (the text is its first state) and the
// active one.
inline Tedicion *openPage(TMain *main, const QString &text)
{
    auto *ed = new Tedicion(main);
    ed->setObjectName(QStringLiteral("File_1"));
    main->addEditor(ed);
    ed->Memo1->setPlainText(text);
    main->actualizaMenuesyBotones();
    return ed;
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


// The program's windows as its start makes them (the main window and Recent Files), with a
// temporary folder as the program folder; true once the main window is active and painted.
inline bool startProgram(TMain *&main, QTemporaryDir *&dir, QString &startDir)
{
    startDir = QDir::currentPath();
    initMainGlobals();
    dir = new QTemporaryDir;
    main = new TMain;
    recFiles = new TrecFiles(main);
    programDir = dir->path() + QLatin1Char('/');
    main->show();
    main->activateWindow();   // no window manager under Xvfb does it
    return QTest::qWaitForWindowActive(main) && QTest::qWaitFor([] { return !firstPaint; });
}

// Closes the editing windows without asking, takes the program down and goes back to the
// working folder of the start.
inline void finishProgram(TMain *&main, QTemporaryDir *&dir, const QString &startDir)
{
    for (Tedicion *ed : main->editors())
        ed->closeWithoutAsking();
    delete main;
    main = nullptr;
    QDir::setCurrent(startDir);
    delete dir;
    dir = nullptr;
}

} // namespace MainWindowFixture
