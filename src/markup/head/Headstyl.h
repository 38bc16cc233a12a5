// The STYLE dialog: the notation of the page's style sheet.
#pragma once

#include "markup/ElementDialog.h"

class QComboBox;

// "<STYLE NOTATION=\"notation\">", the notation as typed.
QString composeStyle(const QString &notation);
// False while the notation is empty after trimming blanks.
bool styleAcceptable(const QString &notation);

class TStyles : public ElementDialog {
    Q_OBJECT
public:
    explicit TStyles(QWidget *owner);
    QComboBox *CStyle = nullptr;
    QString notation() const;

protected:
    bool acceptable() override;
};
