// The main window's Publication menu.
#include "frame/Mainf.h"
#include "platform/Application.h"
#include "publish/Compila.h"

#include <QAction>

void TMain::wirePublicationMenu()
{
    connect(NewPub1, &QAction::triggered, this, [this] { guarded([this] { NewPub1Click(); }); });
    connect(Openpub1, &QAction::triggered, this, [this] { guarded([this] { Openpub1Click(); }); });
    connect(SavePub1, &QAction::triggered, this, [this] { guarded([this] { SavePub1Click(); }); });
    connect(SaveasPub1, &QAction::triggered, this, [this] { guarded([this] { SaveasPub1Click(); }); });
}

void TMain::NewPub1Click()
{
    // At most one publication window: the open one is closed as the user would close it.
    if (publicationOpen && compilar) {
        // A refused close keeps the open window and creates no second one.
        if (!compilar->close())
            return;
    }
    compilar = new Tcompilar(this);
    compilar->show();
    compilar->raise();
    compilar->activateWindow();
}

// Goes on to the open step only if NewPub1Click put a new window in place; when the user refuses
// to close the old one, the pointer is unchanged and nothing is opened over it.
void TMain::Openpub1Click()
{
    const Tcompilar *before = compilar;
    NewPub1Click();
    if (compilar && compilar != before)
        compilar->BtnOpenClick();
}

void TMain::SavePub1Click()
{
    // Returning here also leaves confirmOverwrite untouched when there is no window to save.
    if (!compilar)
        return;
    confirmOverwrite = false;
    compilar->savePub();
}

void TMain::SaveasPub1Click()
{
    if (compilar)
        compilar->saveAsPub();
}
