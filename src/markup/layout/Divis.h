// The division: its Clear Type, alignment and NOWRAP.
#pragma once

#include "markup/Cleartype.h"
#include "markup/ElementDialog.h"

class MarkupHost;
class QCheckBox;
class QComboBox;

struct DivisionFields {
    ClearTypeFields clear;
    QString alignment;   // the chosen entry as listed ("Center"), empty when none is chosen
    bool noWrap = false;
};

// "<DIV", the Clear Type text, " ALIGN=" and the alignment in lower case, " NOWRAP", ">" and a
// line break.
QString composeDivision(const DivisionFields &f);
// The entries of the alignment list (also the figure caption's).
QStringList divisionAlignments();

class Tdivision : public ElementDialog {
    Q_OBJECT
public:
    explicit Tdivision(QWidget *owner);
    TClearType *Gclear = nullptr;
    QComboBox *Calignment = nullptr;
    QCheckBox *CNoWrap = nullptr;
    DivisionFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};

// The dialog while its builder shows it; null otherwise.
extern Tdivision *division;

// DIV around the selection.
void tagDivision(MarkupHost &host);
