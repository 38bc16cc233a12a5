// The OPTION dialog: one entry of a list box.
#pragma once

#include "markup/forms/Forma1.h"

class QCheckBox;
class QLineEdit;

struct OptionFields {
    QString value;
    bool selected = false;
    // HTML 3.0
    bool html3 = false;
    QString error, shape;
    bool disabled = false;
};

// "OPTION VALUE=\"...\" SELECTED", and in the HTML 3.0 mode ERROR, SHAPE="rect ..." and
// DISABLED: the tag without its angle brackets.
QString composeOption(const OptionFields &f);

class TFormas4 : public FormDialog {
    Q_OBJECT
public:
    explicit TFormas4(QWidget *owner);
    QLineEdit *EV = nullptr;
    QCheckBox *Csel = nullptr;
    QLineEdit *Ee = nullptr, *Es = nullptr;
    QCheckBox *Cdis = nullptr;
    OptionFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern TFormas4 *Formas4;

// OPTION at the start of the selection.
void tagForma(MarkupHost &host, const ShiftState &shift);
