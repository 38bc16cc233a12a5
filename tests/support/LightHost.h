// A host for builders and markup windows without the main window: its page is a plain string
// with a selection, its dialogs have no owner, and the mode, the HTML 3.0 setting, the folders
// and the status text are fields a test sets and reads.
#pragma once

#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"

class LightHost : public MarkupHost {
public:
    explicit LightHost(const QString &text = {}, int selStart = 0, int selLength = 0)
        : page(text, selStart, selLength) {}

    StringTarget page;
    bool pageOpen = true;             // false: no page, as when no editing window is open
    QString mode = QStringLiteral("standard");
    bool ctrlShowsHtml3 = true;
    QString html3Hint = QStringLiteral("Press control for hide HTML 3 options");
    QString folder;                   // the page's folder
    QString documentDir;              // what the builders noted
    QString programDir;
    QString status;
    int steps = 0;                    // edit() calls that reached the page

    EditTarget *target() override { return pageOpen ? &page : nullptr; }
    void edit(const std::function<void(EditTarget &)> &edits) override
    {
        if (!pageOpen)
            return;
        ++steps;
        edits(page);
    }
    QString editingMode() const override { return mode; }
    bool HTML3Enabled(const ShiftState &shift) override
    {
        const Html3Decision d = html3Decision(shift, ctrlShowsHtml3, mode);
        if (d.showHint)
            status = html3Hint;
        return d.enabled;
    }
    QWidget *dialogOwner() override { return nullptr; }
    QString pageFolder() const override { return pageOpen ? folder : QString(); }
    void setDocumentDir(const QString &f) override { documentDir = f; }
    QString programFolder() const override { return programDir; }
    QString statusText() const override { return status; }
    void setStatusText(const QString &text) override { status = text; }
};
