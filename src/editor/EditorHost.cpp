/*
 * Keeps one unowned pointer to the current frame, initially null.
 */
#include "editor/EditorHost.h"

namespace {

EditorHost *currentHost = nullptr;

} // namespace

EditorHost *editorHost() { return currentHost; }

void setEditorHost(EditorHost *host) { currentHost = host; }
