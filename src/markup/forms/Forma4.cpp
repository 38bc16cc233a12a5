/*
 * Builds an OPTION tag from a dialog and inserts it without enclosing the selection. tagForma runs
 * the dialog, whose compose() passes the values gathered by fields() to composeOption and keeps
 * the result in TagText. The HTML 3.0 values take part only when html3() holds, both when they are
 * read and when they are written.
 */
#include "markup/forms/Forma4.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QLineEdit>

TFormas4 *Formas4 = nullptr;

QString composeOption(const OptionFields &f)
{
    QString t = QStringLiteral("OPTION") + quotedAttribute(QStringLiteral("VALUE"), f.value)
        + wordIf(f.selected, QStringLiteral("SELECTED"));
    if (f.html3) {
        t += quotedAttribute(QStringLiteral("ERROR"), f.error);
        // Trimmed before the test, so a field of blanks writes no SHAPE. Typed as " 0,0,50,20 ",
        // the region becomes SHAPE="rect 0,0,50,20"; the word rect is supplied here and must not
        // be typed.
        const QString shape = trimSpaces(f.shape);
        if (!shape.isEmpty())
            t += QStringLiteral(" SHAPE=\"rect ") + attributeText(shape) + QLatin1Char('"');
        t += wordIf(f.disabled, QStringLiteral("DISABLED"));
    }
    return t;
}

TFormas4::TFormas4(QWidget *owner)
    : FormDialog(owner, QStringLiteral("Formas4"), QStringLiteral("Select Option Element"))
{
    EV = editRow(QStringLiteral("EV"), QStringLiteral("Value:"));
    Csel = checkRow(QStringLiteral("Csel"), QStringLiteral(" &Selected"));
    Ee = editRow(QStringLiteral("Ee"), QStringLiteral("Error Message:"));
    Es = editRow(QStringLiteral("Es"), QStringLiteral("Shape:"),
                 QStringLiteral("Define a rectangular region: left,top,right,bottom"));
    Cdis = checkRow(QStringLiteral("Cdis"), QStringLiteral(" &Disabled"));
    setClientSize(330, 202);
}

void TFormas4::applyVariant(const QString &code)
{
    FormDialog::applyVariant(code);
    // These rows sit among the common ones, with no panel of their own, so each is switched
    // separately. The casts give the braced list a single element type, which the loop needs to
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(Ee), static_cast<QWidget *>(Es), static_cast<QWidget *>(Cdis)})
        setRowVisible(w, html3());
    EV->setFocus(Qt::OtherFocusReason);
}

OptionFields TFormas4::fields() const
{
    OptionFields f;
    f.value = EV->text();
    f.selected = Csel->isChecked();
    f.html3 = html3();
    if (f.html3) {
        f.error = Ee->text();
        f.shape = Es->text();
        f.disabled = Cdis->isChecked();
    }
    return f;
}

void TFormas4::compose()
{
    TagText = composeOption(fields());
}

void tagForma(MarkupHost &host, const ShiftState &shift)
{
    TFormas4 dialog(host.dialogOwner());
    // Destroyed before the dialog because it is declared after it, so the global pointer never
    // dangles.
    const FormGlobal named(Formas4, dialog);
    dialog.takeFrom(host, shift);
    if (!runModal(dialog))
        return;
    // At the start of the selection; the selected text follows the tag, unselected.
    tagB(host, dialog.TagText);
}
