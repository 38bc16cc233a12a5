// The HTML 3.0 rule and break dialog: the rule's image and the Clear Type.
#pragma once

#include "markup/Cleartype.h"
#include "markup/ElementDialog.h"

class MarkupHost;
class QLineEdit;
class QToolButton;
struct ShiftState;

struct LineasFields {
    QString image;
    ClearTypeFields clear;
};

// The tag name with its attributes, without the brackets: the tag, " SRC=\"image\"" when an
// image is given, the Clear Type text.
QString composeLineas(const QString &tag, const LineasFields &f);

// The mode is the tag: "HR" the rule with its image row, any other a line break without it.
class Tlineas : public ElementDialog {
    Q_OBJECT
public:
    explicit Tlineas(QWidget *owner);
    QLineEdit *EImage = nullptr;
    QToolButton *Simage = nullptr;
    TClearType *Gclear = nullptr;
    LineasFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};

// "BR" or "HR": plain, or through the dialog in the HTML 3.0 variant.
void tagLines(MarkupHost &host, const QString &tag, const ShiftState &shift);
