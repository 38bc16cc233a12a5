// The HTML 3.0 TABLE dialog: alignment, width and its units, the Clear Type, No Flow, No Wrap,
// Border, the decimal point and the columns' widths and alignments (COLSPEC), and an optional caption.
#pragma once

#include "markup/Cleartype.h"
#include "markup/ElementDialog.h"
#include "markup/tables/CaptionGroup.h"

class MarkupHost;
class QCheckBox;
class QComboBox;
class QLineEdit;

struct Tabla1Fields {
    QString alignment;   // the chosen entry as listed ("Center"), empty when none is chosen
    QString width;
    QString units;       // "Relative", "Pixels", "En" or empty
    ClearTypeFields clear;
    bool noFlow = false, noWrap = false, border = false;
    QString decimalPoint;
    QString columnSpec;
    CaptionFields caption;   // aligned "Top", "Left", "Right", "Bottom" or not at all
};

// "<TABLE ALIGN=center WIDTH=80 UNITS=en CLEAR=left NOFLOW NOWRAP BORDER DP=\".\"
// COLSPEC=\"L20 C30\">\n", then, when a caption text is given, "<CAPTION ALIGN=top>text
// </CAPTION>\n" ("<CAPTION >" when no caption alignment is chosen). Entries of the lists are
// written in lower case.
QString composeTabla1(const Tabla1Fields &f);

// The entries of the alignment and unit lists, in their order (the caption's list is the
// caption group's: tablaCaptionAlignEntries()).
QStringList tablaAlignmentEntries();
QStringList tablaUnitEntries();

class Ttabla1 : public ElementDialog {
    Q_OBJECT
public:
    explicit Ttabla1(QWidget *owner);
    QComboBox *Calignment = nullptr;
    QCheckBox *CNW = nullptr, *CNF = nullptr;
    QLineEdit *ETW = nullptr;
    QComboBox *CWi = nullptr;
    QCheckBox *CB = nullptr;
    TClearType *Gclear = nullptr;
    QLineEdit *ECS = nullptr, *EDP = nullptr;
    CaptionGroup *GroupBox1 = nullptr;   // "Caption": ECT and the list Cal2
    Tabla1Fields fields() const;

protected:
    bool acceptable() override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern Ttabla1 *tabla1;

// HTML 3.0 table markup: kind 1 a TABLE around the selection; 2, 3 or 4 a TR, TH or TD at the
// caret or in front of every selected line.
void tagTable(MarkupHost &host, int kind);
