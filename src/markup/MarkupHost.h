// What the builders and the markup windows ask of the program around them: the page they work
// on, the editing mode and the HTML 3.0 switch, the owner of their dialogs, the page's and the
// program's folders, and the status panel. The main window is the program's host; a test may
// give a light one of its own.
#pragma once

#include <QString>
#include <functional>

class EditTarget;
class QWidget;
struct ShiftState;

class MarkupHost {
public:
    virtual ~MarkupHost() = default;

    // The active page's source; null while no page is open.
    virtual EditTarget *target() = 0;
    // Runs the edits on the active page as one step for Undo; does nothing while no page is
    // open.
    virtual void edit(const std::function<void(EditTarget &)> &edits) = 0;

    // The editing mode (styleMode): "standard" or "quarvel".
    virtual QString editingMode() const = 0;
    // Whether to offer the HTML 3.0 variant of an element; when not, the status panel tells
    // how to get it.
    virtual bool HTML3Enabled(const ShiftState &shift) = 0;

    // The window that owns the element dialogs.
    virtual QWidget *dialogOwner() = 0;

    // The folder of the active page's file, ending in a separator; empty for an untitled page
    // or while no page is open.
    virtual QString pageFolder() const = 0;
    // The image and body builders note the page's folder (documentDir) before their dialogs run.
    virtual void setDocumentDir(const QString &folder) = 0;
    // The program's folder, ending in a separator.
    virtual QString programFolder() const = 0;

    // The status panel's text.
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString &text) = 0;
};
