#include "platform/HelpEngine.h"
#include "platform/Modal.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace HelpEngine {
namespace {
std::function<bool(const QString &)> opener;
}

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
    if (opener)
        return opener(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpener(std::function<bool(const QString &)> o) { opener = std::move(o); }

} // namespace HelpEngine
