// The font-size dialog: a BASEFONT tag, or a FONT tag that sets only the size, in its three
// uses ("1" base font, "2" font size with its kind, "3" the base font from the page menus).
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class QComboBox;
class QSpinBox;

inline constexpr const char *baseFontRangeWarning = "You must enter a integer between 1-7";

// The size as typed: the text read as an integer, 1 when it is none.
int baseFontValue(const QString &text);
// Whether a size may stand: 1 to 7.
bool baseFontInRange(int n);

struct BaseFontFields {
    QString mode;   // "1", "2" or "3"
    int size = 1;
    QString kind;   // mode "2": "Absolute", "Relative +", "Relative -" or empty
};

// "BASEFONT SIZE=n", or in mode "2" "FONT SIZE=n", "FONT SIZE=\"+n\"" or "FONT SIZE=\"-n\"":
// the tag without its angle brackets, as tagSimples takes it.
QString composeBaseFont(const BaseFontFields &f);

class TBaseFont : public ElementDialog {
    Q_OBJECT
public:
    explicit TBaseFont(QWidget *owner);
    QSpinBox *Fuente = nullptr;
    QComboBox *Cti = nullptr;
    BaseFontFields fields() const;
    // The range check on every change of the size's text: a size outside 1 to 7 is refused
    // with a warning and set back to 1.
    void FuenteChange();

protected:
    void applyVariant(const QString &code) override;
    void compose() override;

private:
    QString m_mode;
    bool m_resetting = false;
};

// The dialog while its builder shows it; null otherwise.
extern TBaseFont *BaseFont;

// BASEFONT ("1", "3") or a FONT that sets only the size ("2").
void tagBaseFont(MarkupHost &host, const QString &mode);
