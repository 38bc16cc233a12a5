// The real main window for Qt Test cases: started fresh for each case (the case waits for it to
// be exposed), and taken down as at the program's end (the editing windows before the frame).
#pragma once

#include "TestFiles.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "markup/CommandTable.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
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
// active one; with a path, the page is stored there (its name and caption).
inline Tedicion *openPage(TMain *main, const QString &text, const QString &path = {})
{
    auto *ed = new Tedicion(main);
    ed->setObjectName(QStringLiteral("File_1"));
    main->addEditor(ed);
    ed->Memo1->setPlainText(text);
    if (!path.isEmpty()) {
        ed->nombre->setText(path);
        ed->setWindowTitle(path);
    }
    main->actualizaMenuesyBotones();
    return ed;
}

// The palette's command lists for the editing mode in force, as the palette loads them.
inline void loadCommandLists()
{
    const CommandLists lists = commandListsFor(styleMode);
    commandNames = lists.names;
    commandCodes = lists.codes;
}

// Switches the editing mode as the Preferences do, with the command lists of that mode.
inline void setMode(TMain *main, const QString &mode)
{
    if (mode == QLatin1String("standard"))
        main->setStandard();
    else
        main->setQuarvel();
    loadCommandLists();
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

// The page written with the bytes and opened as the File menu opens it: its editing window, or
// null when the file could not be written.
inline Tedicion *openFile(TMain *main, const QString &file, const QByteArray &bytes)
{
    if (!TestFiles::writeBytes(file, bytes))
        return nullptr;
    main->OpenHTM(file);
    return main->activeEditor();
}

// The same, then shown rendered.
inline Tedicion *openRendered(TMain *main, const QString &file, const QByteArray &bytes)
{
    Tedicion *ed = openFile(main, file, bytes);
    if (ed)
        main->display2->click();
    return ed;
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
