// Plain lists: UL, OL, DIR, MENU and DL, and the "Ordered List" dialog that asks for the first
// number of an OL.
#pragma once

#include "markup/ElementDialog.h"

class EditTarget;
class MarkupHost;
class QLineEdit;
struct ShiftState;

// The status hint of a list written without COMPACT.
inline constexpr const char *compactListHint = "  Press shift while click for compact rendering. ";

// The end of an OL's opening tag from the dialog: " START=" and the trimmed number when one was
// typed (as every unquoted attribute: in quotes when it must be), then ">"; "cancel" when the
// dialog was cancelled.
QString listOptionsAnswer(bool accepted, const QString &start);
// The end of the opening tag for a shift state: " COMPACT>" for Shift alone, else ">" (an OL
// then asks its dialog instead).
QString listTagEnd(const ShiftState &shift);
// Writes "<kind" + end and "</kind>": around the selected text (the caret then stands before the
// opening tag), or with an empty line between them (the caret on that line).
void insertList(EditTarget &t, const QString &kind, const QString &end);
// The status text after a list without COMPACT: DIR and MENU show the hint alone, UL and DL add
// it to what the panel shows, once.
QString listStatusText(const QString &kind, const QString &current);

class Tlistas : public ElementDialog {
    Q_OBJECT
public:
    explicit Tlistas(QWidget *owner);
    QLineEdit *Estart = nullptr;

protected:
    void applyVariant(const QString &code) override;
};

// The dialog while its builder shows it; null otherwise.
extern Tlistas *listas;

// The "Ordered List" dialog: the end of the opening tag (" START=n>" or ">"), or "cancel".
QString ListOptions(MarkupHost &host, const QString &kind);
// UL, OL, DIR, MENU or DL around the selected lines or with an empty line between; Shift alone
// gives COMPACT, OL asks for a starting number.
void tagList(MarkupHost &host, const QString &kind, const ShiftState &shift);
