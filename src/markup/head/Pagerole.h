// The role and background image dialog of an HTML 3.0 or extended page.
#pragma once

#include "markup/ElementDialog.h"

class QLineEdit;
class QToolButton;

struct SpecsFields {
    QString role, backgroundImage;
};

// Only an OK button: closing the window (or Esc) is the dialog's Cancel.
class Tspecs : public ElementDialog {
    Q_OBJECT
public:
    explicit Tspecs(QWidget *owner);
    QLineEdit *Erole = nullptr;
    QLineEdit *EBImage = nullptr;
    QToolButton *Sbullet = nullptr;
    SpecsFields fields() const;
};
