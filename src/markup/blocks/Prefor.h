// The preformatted-text dialog: the line width and, in its HTML 3.0 variant, the Clear Type.
#pragma once

#include "markup/Cleartype.h"
#include "markup/ElementDialog.h"

class MarkupHost;
class QLineEdit;
struct ShiftState;

struct PreformFields {
    QString width;
    ClearTypeFields clear;
};

// "<PRE", " WIDTH=" and the width when given, the Clear Type text, ">".
QString composePreform(const PreformFields &f);

// Mode "3": the HTML 3.0 variant with the Clear Type group; otherwise the group is hidden.
class Tpreform : public ElementDialog {
    Q_OBJECT
public:
    explicit Tpreform(QWidget *owner);
    QLineEdit *EWidth = nullptr;
    TClearType *Gclear = nullptr;
    PreformFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};

// PRE around the selection, with the Clear Type in the HTML 3.0 variant.
void tagPre(MarkupHost &host, const ShiftState &shift);
