// The extension row, header-cell and data-cell dialog: alignment, and for cells the width, the
// spans, No Wrap and a background colour.
#pragma once

#include "markup/ElementDialog.h"
#include "markup/tables/SpansPanel.h"

class MarkupHost;
class QCheckBox;
class QComboBox;
class ColorSwatch;
class QGroupBox;
class QLineEdit;
class QPushButton;

struct Tabla2NFields {
    int kind = 4;          // 2 row, 3 header cell, 4 data cell
    QString horizontal;    // the chosen entry as listed ("Center"), empty when none is chosen
    QString vertical;
    // Cells only: a row has none of these.
    QString cellWidth;
    bool percentage = false;
    bool noWrap = false;
    SpanFields spans;
    QString bgColor;       // RRGGBB, empty when no colour was chosen
};

// The tag without its angle brackets, as tagSimples takes it: "TD WIDTH=50% ALIGN=center
// VALIGN=top NOWRAP ROWSPAN=2 COLSPAN=3 BGCOLOR=#FF0000". The width is trimmed and written in
// lower case. A row (kind 2) carries at most ALIGN and VALIGN.
QString composeTabla2N(const Tabla2NFields &f);
// The entries of the two lists; "Baseline" is offered in "standard" mode only.
QStringList tabla2NHorizontalEntries();
QStringList tabla2NVerticalEntries(bool standard);

class TTabla2N : public ElementDialog {
    Q_OBJECT
public:
    // kind 2, 3 or 4; a row hides the cell fields and the colour.
    // The variant follows the editing mode ("standard" or "quarvel").
    TTabla2N(QWidget *owner, int kind, const QString &styleMode);
    QGroupBox *GroupBox1 = nullptr;   // "Alignment:"
    QComboBox *CalH = nullptr, *CalV = nullptr;
    SpansPanel *Panel1 = nullptr;   // ERS, ECS, the width and No Wrap
    QLineEdit *ECW = nullptr;
    QCheckBox *CPerc = nullptr, *CNW = nullptr;
    QPushButton *color = nullptr;
    ColorSwatch *Shape1 = nullptr;
    Tabla2NFields fields() const;

    // The background colour: the platform colour dialog, preset with the swatch's colour. A
    // confirmed choice shows in the swatch; Cancel changes nothing.
    void colorClick();

protected:
    void applyVariant(const QString &code) override;
    void compose() override;

private:
    int m_kind;
    bool m_standard;
};

// The dialog while its builder shows it; null otherwise.
extern TTabla2N *Tabla2N;

// Extension row and cell tags: kind 2, 3 or 4 as for tagTable.
void tagTableN(MarkupHost &host, int kind);
