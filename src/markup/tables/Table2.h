// The HTML 3.0 row, header-cell and data-cell dialog: alignment, decimal point and No Wrap,
// and for cells the spans and the axis names.
#pragma once

#include "markup/ElementDialog.h"
#include "markup/tables/SpansPanel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The kinds of the table builders: 1 TABLE, 2 row, 3 header cell, 4 data cell.
// "TR", "TH" or "TD" for kinds 2 to 4; empty for any other kind.
QString cellTagName(int kind);
// "Table Row", "Table Header" or "Table Data" for kinds 2 to 4.
QString cellCaption(int kind);

struct Tabla2Fields {
    int kind = 4;
    QString horizontal;   // the chosen entry as listed ("Center"), empty when none is chosen
    QString vertical;
    QString decimalPoint;
    bool noWrap = false;
    // Cells only: a row has none of these.
    SpanFields spans;
    QString axisName, axesNames;
};

// The tag without its angle brackets, as tagSimples takes it: "TD ALIGN=center VALIGN=top
// DP=\",\" NOWRAP ROWSPAN=2 COLSPAN=3 AXIS=\"a\" AXES=\"a,b\"". A row (kind 2) never carries the
// spans or the axes.
QString composeTabla2(const Tabla2Fields &f);
// The entries of the two lists, in the order they are added (the lists show them sorted).
QStringList tabla2HorizontalEntries();
QStringList tabla2VerticalEntries();

class TTabla2 : public ElementDialog {
    Q_OBJECT
public:
    // kind 2, 3 or 4; a row hides the panel of the cell fields.
    TTabla2(QWidget *owner, int kind);
    QGroupBox *GroupBox1 = nullptr;   // "Alignment:"
    QComboBox *CalH = nullptr, *CalV = nullptr;
    QLineEdit *EDP = nullptr;
    QCheckBox *CNW = nullptr;
    SpansPanel *Panel1 = nullptr;   // ERS, ECS and the axes
    QLineEdit *EAxiN = nullptr, *Eaxen = nullptr;
    Tabla2Fields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;

private:
    int m_kind;
};

// The dialog while its builder shows it; null otherwise.
extern TTabla2 *Tabla2;
