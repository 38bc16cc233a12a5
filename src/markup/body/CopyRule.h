// The copy rule of the picture fields: a picture from outside the page's folder is copied into
// that folder and then named without a folder. In two steps: a plan (what the tag names, what
// is copied where, what is refused), decided from what the file system says about the names
// without opening anything, and the step that asks, copies and reports.
#pragma once

#include <QString>
#include <optional>

class QWidget;

// What the file system says about a picture field and the page's folder. Gathered by
// lookAtPicture() from file information alone: nothing is opened or read.
struct PictureFacts {
    QString sourcePath;          // the field's name as an absolute path (a relative name taken
                                 // against the page's folder)
    bool sourceExists = false;
    bool sourceIsFile = false;   // a regular file (links followed)
    bool sourceReadable = false;
    QString sourceCanonical;     // empty when there is no such file
    QString sourceFolderCanonical;   // the canonical folder the name lies in
    QString pageFolderCanonical;     // the canonical page folder
    QString targetPath;          // the page's folder and the name part
    bool targetExists = false;
    bool targetIsFile = false;
    QString targetCanonical;
    bool pageFolderWritable = false;
};

struct PictureCopyPlan {
    enum Action {
        Name,        // no copy: the tag names `reference`
        Copy,        // copy `source` to `target`, then the tag names `reference`
        AskReplace,  // as Copy, but a different file of that name is in the page's folder
        Refuse,      // warn with `message`; the dialog stays open
        Fail,        // report `message`; the tag names `fallback`
    };
    Action action = Name;
    QString reference;   // the bare name (copied or found in the page's folder), or the field
    QString fallback;    // the field as typed, full path and all: named when no copy is made
    QString source, target;
    QString message;
};

// The text of the untitled-page refusal of the Inline Image dialog.
inline constexpr const char *saveBeforeCopyWarning = "Save your page before insert and copy a image";

// Looks at the field's name (trimmed) and the page's folder; opens nothing.
PictureFacts lookAtPicture(const QString &field, const QString &pageFolder);

// The plan for a field (trimmed by the caller) under the copy choice. With the copy chosen and
// no page folder, refuseUntitled gives the warning saveBeforeCopyWarning; without it the field
// is named as it stands.
PictureCopyPlan planPictureCopy(const QString &field, bool copyAndTruncate,
                                const QString &pageFolder, bool refuseUntitled,
                                const PictureFacts &facts);

// Carries a plan out: asks before replacing a different file, copies, reports a failed copy
// (which file and why). The name the tag is to carry, or nothing when the dialog is to stay
// open (a refusal, or no Yes to replacing).
std::optional<QString> carryOutCopy(const PictureCopyPlan &plan, QWidget *parent);
