#include "markup/layout/Idla.h"
#include "markup/Maintags.h"

#include "markup/FormGlobal.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/EditTarget.h"
#include "platform/Modal.h"

#include <QLineEdit>

TIDLG *IDLG = nullptr;

QString composeIdla(const IdlaFields &f)
{
    const QString text = quotedAttribute(QStringLiteral("ID"), f.id)
        + quotedAttribute(QStringLiteral("LANG"), f.language) + quotedAttribute(QStringLiteral("CLASS"), f.cssClass);
    return trimSpaces(text);
}

TIDLG::TIDLG(QWidget *owner) : ElementDialog(owner, QStringLiteral("IDLG"), QStringLiteral("ID/Lang/Class"))
{
    EID = editRow(QStringLiteral("EID"), QStringLiteral("ID:"));
    ELANG = editRow(QStringLiteral("ELANG"), QStringLiteral("Language"),
                    QStringLiteral("e.g. \"en.uk\"  \"en.us\""));
    eclass = editRow(QStringLiteral("eclass"), QStringLiteral("Class:"));
}

IdlaFields TIDLG::fields() const
{
    return {EID->text(), ELANG->text(), eclass->text()};
}

void TIDLG::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    EID->setFocus(Qt::OtherFocusReason);
}

// ---- The builder -------------------------------------------------------------------------

void tagIDLG(MarkupHost &host)
{
    TIDLG dialog(host.dialogOwner());
    const FormGlobal named(IDLG, dialog);
    dialog.TagText = QStringLiteral("3");
    if (!runModal(dialog))
        return;
    const QString text = composeIdla(dialog.fields());
    if (text.isEmpty())
        return;
    host.edit([&](EditTarget &t) { insertAtSelectionStart(t, text); });
}
