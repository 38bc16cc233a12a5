/*
 * Starts the program, builds the main window and its two companion windows, and runs the event
 * loop.
 */
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "markup/characters/Metac.h"
#include "platform/Application.h"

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
        // Deletes its child recFiles too, while the application object still exists.
        delete main;
    }
    endBeforeUnload(rc);
}
