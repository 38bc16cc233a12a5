// The Clear Type group: the controls through which the HTML 3.0 dialogs (preformatted text,
// address, rule and break, note, division, figure, table) ask for the CLEAR attribute, and the
// text it adds to the element's opening tag.
//
// A dialog puts one TClearType where its layout wants it, reads fields() and writes
// clearTypeText(fields) at the place its attribute order gives. The group refuses the dialog's
// OK itself: the dialog's acceptable() asks Gclear->acceptable().
#pragma once

#include <QGroupBox>
#include <QString>

class QLineEdit;
class QRadioButton;
class QWidget;

struct ClearTypeFields {
    enum class Kind { None, Left, Right, All, By };
    Kind kind = Kind::None;
    QString amount;   // the "By" amount as typed
    bool en = false;  // the amount is in en; otherwise in pixels
};

// " CLEAR=left", " CLEAR=right", " CLEAR=all", or " CLEAR=\"<amount> en\"" (" pixels"), the
// amount trimmed. Nothing when no choice is made, or for "By" without an amount.
QString clearTypeText(const ClearTypeFields &f);
// False for "By" with an empty amount: the dialog refuses the OK with the amount focused.
bool clearTypeAcceptable(const ClearTypeFields &f);

class TClearType : public QGroupBox {
    Q_OBJECT
public:
    explicit TClearType(QWidget *parent);

    QRadioButton *RLeft = nullptr, *RRight = nullptr, *RAll = nullptr, *Rby = nullptr;
    QLineEdit *Edit1 = nullptr;
    QWidget *Pby = nullptr;
    QRadioButton *Ren = nullptr, *Rpixels = nullptr;

    ClearTypeFields fields() const;
    // False, once the OK is refused (the warning "You must enter a value", the amount focused),
    // while "By" is chosen without an amount. A hidden group refuses nothing.
    bool acceptable();

    // Left, Right or All chosen: the amount and its unit are not used.
    void Rclick();
    // By chosen: the amount and its unit are enabled, the amount gets the focus.
    void RbyClick();

private:
    void setAmountEnabled(bool on);
};
