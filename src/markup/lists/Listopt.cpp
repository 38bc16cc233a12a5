/*
 * Builds the tags of a plain list and writes them into the editor's text. tagList settles the end
 * of the opening tag first, from Shift or from the dialog of an OL, and edits only then, so a
 * cancelled dialog leaves the text as it was. insertList does the writing through the EditTarget
 * that the host passes in.
 */
#include "markup/lists/Listopt.h"

#include "markup/FormGlobal.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "platform/Modal.h"

#include <QLabel>
#include <QLineEdit>

Tlistas *listas = nullptr;

QString listOptionsAnswer(bool accepted, const QString &start)
{
    if (!accepted)
        return QStringLiteral("cancel");
    // An accepted answer ends in ">", so it cannot be mistaken for "cancel": "3" gives "
    // START=3>".
    return plainAttribute(QStringLiteral("START"), start) + QLatin1Char('>');
}

QString listTagEnd(const ShiftState &shift)
{
    return shift.exactlyShift() ? QStringLiteral(" COMPACT>") : QStringLiteral(">");
}

void insertList(EditTarget &t, const QString &kind, const QString &end)
{
    const QString opening = QLatin1Char('<') + kind + end + QLatin1Char('\n');
    const QString closing = QStringLiteral("</") + kind + QLatin1Char('>');
    const int s = t.selStart();
    const int l = t.selLength();
    // Nothing is selected: with s = 10 and the five characters of "<UL>" and its line break, the
    // caret goes to 15, the empty line before "</UL>".
    if (l == 0) {
        t.replaceSelection(opening + QLatin1Char('\n') + closing);
        t.setSelStart(s + int(opening.size()));
        return;
    }
    // The opening tag goes in as a bare insertion at s, so the text behind it shifts by the tag's
    // length; the selected text then ends at s + l + that length.
    t.setSelStart(s);
    t.replaceSelection(opening);
    t.setSelStart(s + l + int(opening.size()));
    t.replaceSelection(QLatin1Char('\n') + closing);
    t.setSelStart(s);
}

QString listStatusText(const QString &kind, const QString &current)
{
    const QString hint = QString::fromLatin1(compactListHint);
    if (kind == QLatin1String("UL") || kind == QLatin1String("DL")) {
        // Repeating the command does not pile the hint up.
        if (current.endsWith(hint))
            return current;
        return current + hint;
    }
    return hint;
}

Tlistas::Tlistas(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("listas"), QStringLiteral("Ordered List"))
{
    Estart = editRow(QStringLiteral("Estart"), QStringLiteral("Starting Number:"));
    setClientSize(254, 93);
}

void Tlistas::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    // The number can be typed at once.
    Estart->setFocus(Qt::OtherFocusReason);
}

// ---- Builders ----------------------------------------------------------------------------

QString ListOptions(MarkupHost &host, const QString &kind)
{
    Q_UNUSED(kind);
    Tlistas dialog(host.dialogOwner());
    // Declared after the dialog and so destroyed before it: listas does not outlive what it points
    // to.
    const FormGlobal named(listas, dialog);
    dialog.setWindowTitle(QStringLiteral("Ordered List"));
    const bool ok = runModal(dialog);
    return listOptionsAnswer(ok, dialog.Estart->text());
}

void tagList(MarkupHost &host, const QString &kind, const ShiftState &shift)
{
    QString end = listTagEnd(shift);
    if (!shift.exactlyShift()) {
        if (kind == QLatin1String("OL")) {
            end = ListOptions(host, kind);
            if (end == QLatin1String("cancel"))
                return;
        } else {
            host.setStatusText(listStatusText(kind, host.statusText()));
        }
    }
    host.edit([&](EditTarget &t) { insertList(t, kind, end); });
}
