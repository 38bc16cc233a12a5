#include "frame/Mainf.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Velorin HTML 1.4"));
    Application::setApplicationDisplayName(QStringLiteral("Velorin HTML 1.4"));
    initMainGlobals();
    auto *main = new TMain;
    main->show();
    const int rc = app.exec();
    delete main;
    return rc;
}
