// The one-field prompt for a named anchor, a comment and a spot, and what each of them puts
// into the page.
#pragma once

#include "markup/ElementDialog.h"

class EditTarget;
class MarkupHost;
class QLabel;
class QLineEdit;
struct ShiftState;

// The three uses of the prompt: "A" a named anchor, "S" a spot, any other kind a comment.
enum class AnchorKind { Anchor, Spot, Comment };
AnchorKind anchorKind(const QString &kind);

// What the builder shows for a kind: the caption and the label of the field.
struct FNamePrompt {
    QString caption;
    QString label;
};
FNamePrompt fnamePrompt(AnchorKind kind);

// The anchor's opening tag "<A NAME=\"name\">" (the name trimmed, a typed double quote as
// &quot;), the spot's "SPOT ID=\"name\"" without its brackets, the comment's "!-- text --"
// without its brackets (the text trimmed of blanks, its lines kept).
QString composeAnchorOpening(const QString &name);
QString composeSpot(const QString &name);
QString composeComment(const QString &text);
// Puts the comment where the selection is (the selected text goes, the comment takes its
// place) or at the caret; the caret ends after it.
void insertComment(EditTarget &t, const QString &text);

class TFName : public ElementDialog {
    Q_OBJECT
public:
    explicit TFName(QWidget *owner);
    QLabel *Lname = nullptr;
    QLineEdit *EName = nullptr;
    // The builder's preparation: caption, label and the field's starting text.
    void prepare(AnchorKind kind, const QString &startText = {});
    QString name() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};

// The dialog while its builder shows it; null otherwise.
extern TFName *FName;

// A named anchor ("A") around the selection, a spot ("S") in front of every selected line, or a
// comment (any other kind) in place of the selection. The shift state is not used.
void tagAnchor(MarkupHost &host, const QString &kind, const ShiftState &shift);
