// One list item with the extension attributes TYPE and VALUE.
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QStackedLayout;

struct EleLiNetFields {
    QString numberType;   // the chosen entry of an ordered list's item, as listed
    QString bulletType;   // the chosen entry of an unordered list's item, as listed
    QString value;
};

// "LI TYPE=A VALUE=10": the tag without its angle brackets, as tagSimples takes it.
QString composeEleLiNet(const EleLiNetFields &f);

class TEleLiNet : public ElementDialog {
    Q_OBJECT
public:
    explicit TEleLiNet(QWidget *owner);
    QGroupBox *OL = nullptr;
    QGroupBox *UL = nullptr;
    QComboBox *Cnum = nullptr;
    QLineEdit *EVal = nullptr;
    QComboBox *Cbul = nullptr;
    EleLiNetFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;

private:
    QStackedLayout *m_place = nullptr;
    bool m_ordered = false;
};

// The dialog while its builder shows it; null otherwise.
extern TEleLiNet *EleLiNet;

// One LI with TYPE and VALUE, in front of every selected line.
void EllistNet(MarkupHost &host, const QString &kind);
