// UL and OL with the extension attributes TYPE, START and COMPACT.
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

struct ListaNetFields {
    QString kind;      // "UL" or "OL"
    QString type;      // the chosen entry as listed ("Disc", "i"), empty when none is chosen
    QString start;
    bool compact = false;
};

// "<UL TYPE=Disc COMPACT>", "<OL TYPE=i START=3>": the TYPE keeps the entry's case.
QString composeListaNet(const ListaNetFields &f);
// The entries of the drop-down for a kind.
QStringList listTypeEntries(const QString &kind);

class TListaNet : public ElementDialog {
    Q_OBJECT
public:
    explicit TListaNet(QWidget *owner);
    QCheckBox *CCom = nullptr;
    QLineEdit *Enum = nullptr;
    QComboBox *Copt = nullptr;
    QLabel *Label1 = nullptr;
    ListaNetFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;

private:
    QString m_kind;
};

// The dialog while its builder shows it; null otherwise.
extern TListaNet *ListaNet;

// UL or OL with TYPE, START and COMPACT.
void listNet(MarkupHost &host, const QString &kind);
