// The tab stop: its name, indent, previous tab, alignment and decimal-point character.
#pragma once

#include "markup/ElementDialog.h"

class EditTarget;
class MarkupHost;
class QComboBox;
class QLineEdit;

struct TabuladoFields {
    QString name;
    QString indent;
    QString previous;    // the name of the previously defined tab stop
    QString alignment;   // the chosen entry as listed ("Decimal"), empty when none is chosen
    QString decimal;     // the decimal-point character
};

// "<TAB ID=n INDENT=i TO=p ALIGN=a DP=\"c\"", without its closing bracket; the alignment in
// lower case.
QString composeTabulado(const TabuladoFields &f);
// A tab stop needs a name, an indent, a previous tab or an alignment; the decimal-point
// character alone is not enough.
bool tabuladoAcceptable(const TabuladoFields &f);
// The tag goes in whole. Without a selection the caret stands before its ">", inside the tag;
// with one the tag goes before the selected text, which stays outside it, and the caret
// follows the tag.
void insertTab(EditTarget &t, const QString &opening);
// The entries of the alignment list.
QStringList tabAlignments();

class TTabulado : public ElementDialog {
    Q_OBJECT
public:
    explicit TTabulado(QWidget *owner);
    QLineEdit *Enam = nullptr;
    QLineEdit *Eind = nullptr;
    QLineEdit *EDec = nullptr;
    QLineEdit *Enap = nullptr;
    QComboBox *Calignment = nullptr;
    TabuladoFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};

// The dialog while its builder shows it; null otherwise.
extern TTabulado *Tabulado;

// One TAB stop.
void tagTab(MarkupHost &host);
