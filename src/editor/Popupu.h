// The pop-up text of a link whose target shows a small panel in the preview.
#pragma once

#include "markup/ElementDialog.h"

class QPlainTextEdit;

inline constexpr int popUpTextLimit = 250;

// What a confirmed pop-up puts around the selection: the opening text (the target is the text
// followed by ".POP", a double quote in it written as &quot;) and the closing text.
QString popUpOpening(const QString &text);
inline constexpr const char *popUpClosing = "</A>";
// The memo's text as it may stand: no line breaks, at most popUpTextLimit characters.
QString popUpAllowed(const QString &text);

class TpopUpF : public ElementDialog {
    Q_OBJECT
public:
    explicit TpopUpF(QWidget *owner);
    QPlainTextEdit *Memo1 = nullptr;
    QString text() const;

protected:
    void applyVariant(const QString &code) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};
