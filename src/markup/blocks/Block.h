// The address and block-quote dialog: a credit line, the Clear Type and NOWRAP.
#pragma once

#include "markup/Cleartype.h"
#include "markup/ElementDialog.h"

class MarkupHost;
class QCheckBox;
class QLabel;
class QLineEdit;
struct ShiftState;

struct BlockFields {
    QString credit;
    ClearTypeFields clear;
    bool noWrap = false;
};

// "<ADDRESS", the Clear Type text, " NOWRAP" when checked, ">".
QString composeAddress(const BlockFields &f);
// The opening of an HTML 3.0 block quotation: "<BQ", the Clear Type text, " NOWRAP" when
// checked, ">" and a line break, then "<CREDIT>", the trimmed credit, "</CREDIT>" and a line
// break when there is a credit. Its closing is blockQuoteClosing.
QString composeBlockQuote(const BlockFields &f);
inline const QString blockQuoteClosing = QStringLiteral("\n</BQ>");

class Tblockf : public ElementDialog {
    Q_OBJECT
public:
    explicit Tblockf(QWidget *owner);
    QLabel *lcREDIT = nullptr;
    QLineEdit *ECredit = nullptr;
    TClearType *Gclear = nullptr;
    QCheckBox *CNoWrap = nullptr;
    BlockFields fields() const;
    // The address has no credit: the row is disabled and hidden.
    void hideCredit();

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};

// ADDRESS and the block quotation: plain, or through the dialog in their HTML 3.0 variant.
void tagAD(MarkupHost &host, const ShiftState &shift);
void tagBQ(MarkupHost &host, const ShiftState &shift);
