// The figure: its picture and image map, alignment, caption, credit, Clear Type, size and
// flow. Also the unit choice that the figure and its overlays share.
#pragma once

#include "markup/Cleartype.h"
#include "markup/ElementDialog.h"

class MarkupHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The unit of a figure's or an overlay's sizes: none chosen, en or pixels.
enum class FigureUnit { None, En, Pixels };
// " UNITS=en", " UNITS=pixels", or nothing.
QString unitsAttribute(FigureUnit unit);
// The unit radio pair "en" (Re) and "pixels" (Rp), neither checked, in a panel of its own
// with the label "Unit:".
QWidget *unitChoice(QWidget *parent, QRadioButton *&re, QRadioButton *&rp);
FigureUnit unitOf(const QRadioButton *re, const QRadioButton *rp);

struct FiguraFields {
    QString graphic;
    QString imageMap;
    QString alignment;          // the chosen entry as listed ("bleedleft", "Center"), or empty
    QString credits;
    QString captionText;
    QString captionAlignment;   // the chosen entry as listed, or empty
    ClearTypeFields clear;
    QString width, height;
    FigureUnit unit = FigureUnit::None;
    bool noFlow = false;
};

// The figure's opening lines: "<FIG SRC=\"g\" ALIGN=a WIDTH=w HEIGHT=h UNITS=u CLEAR.. NOFLOW
// IMAGEMAP=\"m\">" and a line break, then a caption line when there is a caption text and a
// credit line when there is a credit.
QString composeFigura(const FiguraFields &f);
QStringList figureAlignments();

class Tfigura : public ElementDialog {
    Q_OBJECT
public:
    explicit Tfigura(QWidget *owner);
    QGroupBox *GroupBox1 = nullptr;   // "URLs:"
    QLineEdit *EIm = nullptr;
    QToolButton *Simage = nullptr;
    QLineEdit *eimap = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QComboBox *Calignment = nullptr;
    QLineEdit *Ec = nullptr;
    QGroupBox *GroupBox2 = nullptr;   // "Caption:"
    QLineEdit *Et = nullptr;
    QComboBox *Cal2 = nullptr;
    TClearType *Gclear = nullptr;
    QLineEdit *Ew = nullptr;
    QLineEdit *EH = nullptr;
    QRadioButton *Re = nullptr;
    QRadioButton *Rp = nullptr;
    QCheckBox *CNF = nullptr;
    FiguraFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern Tfigura *figura;

// FIG with caption and credit, around the selection.
void tagFig(MarkupHost &host);
