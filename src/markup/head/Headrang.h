// The RANGE dialog: a marked range of the document, from one ID to another.
#pragma once

#include "markup/ElementDialog.h"

class QLineEdit;

struct RangeFields {
    QString className, fromId, toId;
};

// "<RANGE FROM=\"from\" TO=\"to\"", " CLASS=\"...\"" when a class is given, ">".
QString composeRange(const RangeFields &f);
// The designer name of the first field an OK must not leave empty ("EFROMID", then "ETOID"),
// or empty when complete.
QString missingRangeField(const RangeFields &f);

class TRange : public ElementDialog {
    Q_OBJECT
public:
    explicit TRange(QWidget *owner);
    QLineEdit *EClass = nullptr, *EFROMID = nullptr, *ETOID = nullptr;
    RangeFields fields() const;

protected:
    bool acceptable() override;
    void compose() override;
};
