// The program's pictures: its own icon, and the edit pictures of the tool bars, taken from the
// desktop's icon theme where it has them and from the program's bundled ones otherwise.
#pragma once

#include <QIcon>

namespace Icons {

// The program's icon, for its windows.
QIcon program();
// "edit-copy", "edit-paste", "edit-cut": the theme's picture of that name, else the bundled one.
QIcon edit(const char *name);
// The bundled picture alone (tests compare against it).
QIcon bundled(const char *name);

} // namespace Icons
