// The TEXTAREA dialog: a multi-line text field.
#pragma once

#include "markup/forms/Forma1.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

struct TextAreaFields {
    QString name, rows, cols;
    // HTML 3.0
    bool html3 = false;
    QString alignment, error;
    bool disabled = false;
};

// "<TEXTAREA NAME=\"...\" ROWS=r COLS=c", in the HTML 3.0 mode ALIGN, ERROR and DISABLED, ">".
QString composeTextArea(const TextAreaFields &f);

class TFormas5 : public FormDialog {
    Q_OBJECT
public:
    explicit TFormas5(QWidget *owner);
    QLineEdit *EN = nullptr, *Erows = nullptr, *Ecols = nullptr;
    QWidget *Panel1 = nullptr;
    QComboBox *Cal = nullptr;
    QLineEdit *Eer = nullptr;
    QCheckBox *Cdis = nullptr;
    TextAreaFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern TFormas5 *Formas5;

// TEXTAREA around the selection.
void tagtexto(MarkupHost &host, const ShiftState &shift);
