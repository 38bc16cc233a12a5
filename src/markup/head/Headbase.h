// The BASE dialog: the URL that the page's relative links resolve against.
#pragma once

#include "markup/ElementDialog.h"

class QLineEdit;
class QToolButton;

// "<BASE HREF=\"url\">" with the trimmed URL; empty when the URL is empty (nothing goes in).
QString composeBase(const QString &url);

class TBase : public ElementDialog {
    Q_OBJECT
public:
    explicit TBase(QWidget *owner);
    QLineEdit *Ebase = nullptr;
    QToolButton *Simage = nullptr;
    QString url() const;
};
