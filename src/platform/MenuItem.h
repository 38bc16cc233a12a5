// One menu item with its designer name, caption, hint (shown in the status panel) and shortcut.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace Menus {

inline QAction *item(QMenu *menu, const char *name, const QString &caption, const QString &hint,
                     const QKeySequence &shortcut = {})
{
    auto *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setStatusTip(hint);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

} // namespace Menus
