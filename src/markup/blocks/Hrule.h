// The extension horizontal-rule dialog: alignment, width, thickness and shading.
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class QCheckBox;
class QComboBox;
class QLineEdit;

struct HorRuleFields {
    QString align;          // "Center", "Left", "Right" as listed, or empty
    QString width;
    bool percentage = false;
    QString thickness;
    bool noShade = false;
};

// "HR", " ALIGN=" and the alignment in lower case, " WIDTH=" and the width (with "%" when in
// percentage), " SIZE=" and the thickness, " NOSHADE"; each only when given.
QString composeHorRule(const HorRuleFields &f);

class ThorRule : public ElementDialog {
    Q_OBJECT
public:
    explicit ThorRule(QWidget *owner);
    QLineEdit *EW = nullptr, *ET = nullptr;
    QCheckBox *Cpor = nullptr, *CS = nullptr;
    QComboBox *cal = nullptr;
    HorRuleFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;
};

// The extension set's rule, through the dialog.
void horizRule(MarkupHost &host);
