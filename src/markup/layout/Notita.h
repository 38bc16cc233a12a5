// The note: its Clear Type and its image.
#pragma once

#include "markup/Cleartype.h"
#include "markup/ElementDialog.h"

class MarkupHost;
class QLineEdit;
class QToolButton;

struct NotasFields {
    ClearTypeFields clear;
    QString image;
};

// "<NOTE", the Clear Type text, " SRC=\"image\"" when an image is given, ">".
QString composeNotas(const NotasFields &f);

class Tnotas : public ElementDialog {
    Q_OBJECT
public:
    explicit Tnotas(QWidget *owner);
    TClearType *Gclear = nullptr;
    QLineEdit *EImage = nullptr;
    QToolButton *Simage = nullptr;
    NotasFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};

// The dialog while its builder shows it; null otherwise.
extern Tnotas *notas;

// NOTE around the selection.
void tagNote(MarkupHost &host);
