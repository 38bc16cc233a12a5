/*
 * Turns a name into the resource path :/icons/name.png, so a bundled picture backs up a theme
 * picture only when both bear the same name.
 */
#include "platform/Icons.h"

namespace Icons {

QIcon bundled(const char *name)
{
    return QIcon(QStringLiteral(":/icons/") + QString::fromLatin1(name) + QStringLiteral(".png"));
}

QIcon program()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/velorin.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/velorin64.png"), QSize(64, 64));
    return icon;
}

QIcon edit(const char *name)
{
    return QIcon::fromTheme(QString::fromLatin1(name), bundled(name));
}

} // namespace Icons
