// The insertion routines as plain functions over an editing target, the same routines over a
// host (they act on its active page, each call one step for Undo), and the switch that tells a
// builder whether to offer the HTML 3.0 variant of its element.
#pragma once

#include <Qt>
#include <QString>

class EditTarget;
class MarkupHost;

// The modifier keys and mouse buttons that came with a command: the palette passes those of
// its mouse release, the editing window's menus none.
struct ShiftState {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    Qt::MouseButtons buttons = Qt::NoButton;

    static ShiftState of(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton);
    bool exactlyCtrl() const;
    bool exactlyShift() const;   // Shift alone: no other modifier, no mouse button
    bool operator==(const ShiftState &) const = default;
};

// Wraps the selection in opening and closing text (the caret after the closing text), or
// inserts both with the caret between them.
void tagDoble(EditTarget &t, const QString &opening, const QString &closing);
// tagDoble with "<name>" and "</name>".
void tagA(EditTarget &t, const QString &name);
// Puts the text at the start of the selection (the selected text stays after it) or at the
// caret; an empty text changes nothing.
void insertAtSelectionStart(EditTarget &t, const QString &text);
// Inserts "<name>" at the start of the selection or at the caret.
void tagB(EditTarget &t, const QString &name);
// With a selection: the trimmed text, ">" and the selected text replace it. Without one: the
// text is inserted exactly as given.
void tagt(EditTarget &t, const QString &text);
// Replaces the selection by "<name>", a line break when asked, and the selected text.
void tagSimpleRet(EditTarget &t, const QString &name, bool withBreak);
// Inserts "<name>" at the caret, or in front of every selected line. True when a selection
// held fewer than two lines (the caller tells the user to select whole list items).
bool tagSimples(EditTarget &t, const QString &name);
// The selected text with "<name>" in front of every line; a final line break stays the last
// character and makes no line of its own.
QString prefixLines(const QString &selected, const QString &name, int *lineCount = nullptr);

// The routines on the host's active page; nothing happens while no page is open. tagSimples
// shows its hint in the host's status panel.
void tagDoble(MarkupHost &host, const QString &opening, const QString &closing);
void tagA(MarkupHost &host, const QString &name);
void tagB(MarkupHost &host, const QString &name);
void tagt(MarkupHost &host, const QString &text);
void tagSimpleRet(MarkupHost &host, const QString &name, bool withBreak);
void tagSimples(MarkupHost &host, const QString &name);

struct Html3Decision {
    bool enabled = false;   // offer the HTML 3.0 variant
    bool showHint = false;  // tell the user how to get the other variant
};
// Exactly Ctrl gives ctrlShowsHtml3, anything else its negation; only "standard" mode offers
// HTML 3.0 variants at all.
Html3Decision html3Decision(const ShiftState &shift, bool ctrlShowsHtml3, const QString &styleMode);

// The status text of tagSimples for a selection of fewer than two lines.
inline constexpr const char *selectListItemsHint = "You can select a full range of list items";
// The reminder after a builder wrote an element's new line next to its old tag (a head
// element, the BODY and BGSOUND lines).
inline constexpr const char *eraseOldTagReminder = "You must erase manually the old tag.";
