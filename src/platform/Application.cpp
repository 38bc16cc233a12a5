#include "platform/Application.h"
#include "platform/Modal.h"

#include <cstdio>
#include <unistd.h>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The application title: the caption of the message boxes and of the main window. It is
    // not set as the display name, which Qt would append to every window's title on screen.
    setApplicationName(title);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showEscapedError(e);
    } catch (...) {
        showEscapedError(ProgramError(QStringLiteral("Unknown error")));
    }
    return false;
}

void showEscapedError(const std::exception &e)
{
    const auto *pe = dynamic_cast<const ProgramError *>(&e);
    const QString text = pe ? pe->message() : QString::fromUtf8(e.what());
    Modal::message(text + QLatin1Char('.'), Modal::Kind::Error, Modal::Buttons::Ok);
}

bool guarded(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const std::exception &e) {
        showEscapedError(e);
    } catch (...) {
        showEscapedError(ProgramError(QStringLiteral("Unknown error")));
    }
    return false;
}

void endBeforeUnload(int rc)
{
    std::fflush(nullptr);
    _exit(rc);
}
