// The extension line-break dialog: a break that clears the left or the right margin.
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class QGroupBox;
class QRadioButton;

// "BR", then " CLEAR=left" or " CLEAR=right" for the side chosen.
QString composeLbreak(bool left, bool right);

class Tlbreak : public ElementDialog {
    Q_OBJECT
public:
    explicit Tlbreak(QWidget *owner);
    QGroupBox *Gclear = nullptr;
    QRadioButton *RLeft = nullptr, *RRight = nullptr;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;
};

// The extension set's line break, through the dialog.
void lineBreak(MarkupHost &host);
