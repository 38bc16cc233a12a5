#include "platform/HelpEngine.h"
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace HelpEngine {
namespace {
std::function<bool(const QString &)> opener;

// Hands the file to the desktop. xdg-open says at once when no program takes the file; one
// that is still running after a moment is showing it.
bool openWithDesktop(const QString &path)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto *p = new QProcess(QCoreApplication::instance());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(xdgOpen, {path});
    if (!p->waitForStarted(5000)) {
        p->deleteLater();
        return false;
    }
    if (p->waitForFinished(3000)) {
        const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        p->deleteLater();
        return ok;
    }
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    return true;
}
} // namespace

QString locate(const QString &fileName, const QString &programDir)
{
    if (fileName.isEmpty())
        return {};
    QFileInfo direct(fileName);
    if (direct.isAbsolute())
        return direct.isFile() ? direct.absoluteFilePath() : QString();
    // Only the program's own folder: the working folder follows the open page, and a file
    // of that name beside a page is not the program's help.
    if (programDir.isEmpty())
        return {};
    const QFileInfo candidate(QDir(programDir).filePath(fileName));
    return candidate.isFile() ? candidate.absoluteFilePath() : QString();
}

bool showContents(const QString &fileName, const QString &programDir)
{
    const QString path = locate(fileName, programDir);
    if (path.isEmpty()) {
        Modal::message(QStringLiteral("Cannot find the help file ") + fileName,
                       Modal::Kind::Error, Modal::Buttons::Ok);
        return false;
    }
    const bool shown = opener ? opener(path) : openWithDesktop(path);
    if (!shown)
        Modal::message(QStringLiteral("No program on this system can show the help file ") + path,
                       Modal::Kind::Error, Modal::Buttons::Ok);
    return shown;
}

void setOpener(std::function<bool(const QString &)> o) { opener = std::move(o); }

} // namespace HelpEngine
