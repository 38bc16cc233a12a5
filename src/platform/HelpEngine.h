// The help engine: shows a help file's contents with the desktop's handler when the file is
// found (a name without a folder is looked for in the program folder);
// otherwise it says which file it cannot find.
#pragma once

#include <QString>
#include <functional>

namespace HelpEngine {

// Where a help file given by name is found, or an empty text.
QString locate(const QString &fileName, const QString &programDir);

// Shows the file's contents; a file it cannot find, or one that no program of the desktop can
// show, gets a message naming it. Returns true when the file is being shown.
bool showContents(const QString &fileName, const QString &programDir);

// Replaces what opens a found file (tests); nullptr restores the desktop handler.
void setOpener(std::function<bool(const QString &path)> opener);

} // namespace HelpEngine
