/*
 * Builds the link markup for a pop-up text and runs the dialog in which it is typed. The memo's
 * textChanged handler passes what is typed, pasted or set through popUpAllowed, so the length
 * limit and the single line hold while editing. The event filter adds what the memo lacks: Enter
 * confirms, and a beep marks a full text.
 */
#include "editor/Popupu.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

QString popUpOpening(const QString &text)
{
    return QStringLiteral("<A HREF=\"") + attributeText(text) + QStringLiteral(".POP\">");
}

QString popUpAllowed(const QString &text)
{
    QString s = text;
    // The pair goes first, so "a\r\nb" becomes "a b" with one blank; the loop alone would leave
    // two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : s)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
            || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    return s.left(popUpTextLimit);
}

TpopUpF::TpopUpF(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("popUpF"), QStringLiteral("Pop-up text (<250 char.)"))
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Pop-up text"));
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(145);
    Memo1->installEventFilter(this);
    body()->addWidget(Memo1);
    // Pasted text keeps to the rules too: one line, the limit.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = Memo1->toPlainText();
        const QString allowed = popUpAllowed(now);
        if (allowed == now)
            return;
        // setPlainText would emit textChanged again and puts the caret at the start, so signals
        // are blocked and the old position is restored, capped at the shortened text's length.
        const QSignalBlocker block(Memo1);
        const int caret = Memo1->textCursor().position();
        Memo1->setPlainText(allowed);
        QTextCursor c = Memo1->textCursor();
        c.setPosition(qMin(caret, int(allowed.size())));
        Memo1->setTextCursor(c);
    });
    setClientSize(286, 187);
}

QString TpopUpF::text() const
{
    return trimSpaces(Memo1->toPlainText());
}

void TpopUpF::applyVariant(const QString &code)
{
    Q_UNUSED(code);   // one variant
    Memo1->setFocus(Qt::OtherFocusReason);   // typing goes into the text, not onto a button
}

bool TpopUpF::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Memo1) {
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                OKBtn->click();   // Enter confirms, as the default button
                // Consuming the key keeps the memo from inserting a line break.
                return true;
            }
        } else if (e->type() == QEvent::KeyRelease) {
            if (Memo1->toPlainText().size() >= popUpTextLimit)
                Modal::beep();
        }
    }
    return ElementDialog::eventFilter(watched, e);
}
