// The SELECT dialog: a list box with its HTML 3.0 picture, size, units and error message.
#pragma once

#include "markup/forms/Forma1.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

struct SelectFields {
    QString name, number;
    bool multiple = false;
    // HTML 3.0
    bool html3 = false;
    QString imageSrc, width, height, alignment;
    bool unitsEn = false, unitsPixels = false;
    QString error;
};

// "<SELECT NAME=\"...\"" with MULTIPLE and SIZE, and in the HTML 3.0 mode SRC, ALIGN, WIDTH,
// HEIGHT, UNITS and ERROR: the opening tag without its final ">".
QString composeSelect(const SelectFields &f);

class TFormas3 : public FormDialog {
    Q_OBJECT
public:
    explicit TFormas3(QWidget *owner);
    QLineEdit *EName = nullptr, *Enum = nullptr;
    QCheckBox *EM = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *EImage = nullptr;
    QToolButton *Simage = nullptr;
    QLineEdit *EW = nullptr, *EH = nullptr;
    QComboBox *CAl = nullptr;
    QGroupBox *Units = nullptr;
    QRadioButton *Ren = nullptr, *Rpi = nullptr;
    QLineEdit *Eerror = nullptr;
    SelectFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern TFormas3 *Formas3;

// SELECT around the selection.
void tagsELECT(MarkupHost &host, const ShiftState &shift);
