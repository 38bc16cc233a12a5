// The figure overlay: its picture and image map, offset, size and unit.
#pragma once

#include "markup/ElementDialog.h"
#include "markup/layout/Figur.h"

class MarkupHost;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

struct OverlaFields {
    QString graphic;
    QString imageMap;
    QString x, y;
    QString width, height;
    FigureUnit unit = FigureUnit::None;
};

// "OVERLAY SRC=\"g\" X=x Y=y WIDTH=w HEIGHT=h UNITS=u IMAGEMAP=\"m\"", without its brackets.
QString composeOverla(const OverlaFields &f);

class TOverla : public ElementDialog {
    Q_OBJECT
public:
    explicit TOverla(QWidget *owner);
    QGroupBox *GroupBox1 = nullptr;   // "URLs:"
    QLineEdit *Egr = nullptr;
    QToolButton *Simage = nullptr;
    QLineEdit *Eim = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;   // "Offset:"
    QLineEdit *EX = nullptr;
    QLineEdit *EY = nullptr;
    QLineEdit *Ew = nullptr;
    QLineEdit *EH = nullptr;
    QRadioButton *Re = nullptr;
    QRadioButton *Rp = nullptr;
    OverlaFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern TOverla *Overla;

// OVERLAY at the start of the selection.
void tagOverlay(MarkupHost &host);
