// The ID, LANG and CLASS attributes, put into the page as bare text.
#pragma once

#include "markup/ElementDialog.h"

class EditTarget;
class MarkupHost;
class QLineEdit;

struct IdlaFields {
    QString id;
    QString language;
    QString cssClass;
};

// "ID=\"i\" LANG=\"l\" CLASS=\"c\"", each only when given, never with a leading blank.
QString composeIdla(const IdlaFields &f);

class TIDLG : public ElementDialog {
    Q_OBJECT
public:
    explicit TIDLG(QWidget *owner);
    QLineEdit *EID = nullptr;
    QLineEdit *ELANG = nullptr;
    QLineEdit *eclass = nullptr;
    IdlaFields fields() const;

protected:
    void applyVariant(const QString &code) override;
};

// The dialog while its builder shows it; null otherwise.
extern TIDLG *IDLG;

// ID, LANG and CLASS as bare text at the start of the selection.
void tagIDLG(MarkupHost &host);
