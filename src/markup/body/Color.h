// The Colors dialog: one colour group; on OK its colour text goes into TagText.
#pragma once

#include "markup/ElementDialog.h"

class ColorGroup;
class EditTarget;
class MarkupHost;

// Whether the text selected for the Color command is a colour text to replace in place: seven
// characters, the first "#".
bool isColorSelection(const QString &selected);
// The FONT pair's opening text for a colour text.
QString fontColorOpening(const QString &colorText);
// Replaces the selection by "#" and the colour text and selects those seven characters.
void replaceColorInPlace(EditTarget &t, const QString &colorText);

class TFColor : public ElementDialog {
    Q_OBJECT
public:
    explicit TFColor(QWidget *owner);
    ColorGroup *group = nullptr;   // SText, TR, TG, TB, ST

protected:
    void compose() override;   // OKBtnClick: the colour text into TagText
};

// The dialog while it is shown.
extern TFColor *FColor;

// The Colors dialog: a FONT COLOR pair around the selection, or a selected "#RRGGBB" (the
// initial text) replaced in place and selected again.
void Colors(MarkupHost &host, const QString &initial);
