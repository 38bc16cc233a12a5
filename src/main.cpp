#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "markup/characters/Metac.h"
#include "platform/Application.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    int rc = 0;
    {
        Application app(argc, argv);
        initMainGlobals();
        auto *main = new TMain;
        main->commandLine = app.arguments().mid(1);
        recFiles = new TrecFiles(main);
        main->metacaracteres = new Tmetacaracteres(main, main);
        main->show();
        rc = app.exec();
        delete main;
    }
    // Every window and the application are gone, and every file is written. The process ends
    // here, before the libraries unload: Qt Multimedia 6.4 takes its sound-server connection down
    // while its library unloads, without the lock of the thread that serves that connection, so
    // news from the sound server at that moment would crash a program that played a sound.
    std::fflush(nullptr);
    _exit(rc);
}
