#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "markup/Metac.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    initMainGlobals();
    auto *main = new TMain;
    main->commandLine = app.arguments().mid(1);
    recFiles = new TrecFiles(main);
    main->metacaracteres = new Tmetacaracteres(main);
    main->show();
    const int rc = app.exec();
    delete main;
    return rc;
}
