/*
 * Writes address and block quotation elements around the selection, either as a plain tag pair or
 * with attributes gathered in a dialog. Both builders first ask the host whether the HTML 3.0
 * variant is wanted, and only then create the shared dialog. The caption they set before running
 * it also decides where the focus starts. After OK the fields are read from the closed dialog,
 * composed into an opening tag and passed to tagDoble; a cancelled dialog leaves the page alone.
 */
#include "markup/blocks/Block.h"

#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "platform/Modal.h"
#include "markup/Compose.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString composeAddress(const BlockFields &f)
{
    return QStringLiteral("<ADDRESS") + clearTypeText(f.clear) + wordIf(f.noWrap, QStringLiteral("NOWRAP"))
        + QLatin1Char('>');
}

// With NOWRAP checked, no Clear Type text and the credit " Anon ", the result is "<BQ
// NOWRAP>\n<CREDIT>Anon</CREDIT>\n". A credit of blanks only is left out.
QString composeBlockQuote(const BlockFields &f)
{
    QString t = QStringLiteral("<BQ") + clearTypeText(f.clear) + wordIf(f.noWrap, QStringLiteral("NOWRAP"))
        + QStringLiteral(">\n");
    const QString credit = trimSpaces(f.credit);
    if (!credit.isEmpty())
        t += QStringLiteral("<CREDIT>") + credit + QStringLiteral("</CREDIT>\n");
    return t;
}

Tblockf::Tblockf(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("blockf"), QStringLiteral("Blockquote"))
{
    ECredit = editRow(QStringLiteral("ECredit"), QStringLiteral("Credit:"));
    lcREDIT = rowLabel(ECredit);
    lcREDIT->setObjectName(QStringLiteral("lcREDIT"));
    Gclear = new TClearType(this);
    body()->addWidget(Gclear);
    CNoWrap = checkBox(this, QStringLiteral("CNoWrap"), QStringLiteral("NoWrap"));
    body()->addWidget(CNoWrap);
}

BlockFields Tblockf::fields() const
{
    return {ECredit->text(), Gclear->fields(), CNoWrap->isChecked()};
}

void Tblockf::hideCredit()
{
    ECredit->setEnabled(false);
    setRowVisible(ECredit, false);
}

// The base class goes first because it may hide rows and extend the caption, both of which are
// tested next. Caption marks are appended, so the first letter still tells "Blockquote" from
// "Address".
void Tblockf::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    if (windowTitle().startsWith(QLatin1Char('B')) && !ECredit->isHidden())
        ECredit->setFocus(Qt::OtherFocusReason);
    else
        OKBtn->setFocus(Qt::OtherFocusReason);
}

bool Tblockf::acceptable()
{
    return Gclear->acceptable();
}

// ---- The builder -------------------------------------------------------------------------

void tagAD(MarkupHost &host, const ShiftState &shift)
{
    if (!host.HTML3Enabled(shift)) {
        tagDoble(host, QStringLiteral("<ADDRESS>"), QStringLiteral("</ADDRESS>"));
        return;
    }
    Tblockf dialog(host.dialogOwner());
    dialog.setWindowTitle(QStringLiteral("Address") + html3CaptionMark);
    // Must come before the dialog runs, so that applyVariant() finds the credit hidden and focuses
    // OK.
    dialog.hideCredit();
    if (!runModal(dialog))
        return;
    tagDoble(host, composeAddress(dialog.fields()), QStringLiteral("</ADDRESS>"));
}

// A block quotation: plain, or with its dialog (the credit row in place) in HTML 3.0.
void tagBQ(MarkupHost &host, const ShiftState &shift)
{
    if (!host.HTML3Enabled(shift)) {
        tagDoble(host, QStringLiteral("<BLOCKQUOTE>"), QStringLiteral("</BLOCKQUOTE>"));
        return;
    }
    Tblockf dialog(host.dialogOwner());
    dialog.setWindowTitle(dialog.windowTitle() + html3CaptionMark);
    if (!runModal(dialog))
        return;
    // The opening ends in a line break and the closing begins with one, so the quoted text stands
    // on lines of its own.
    tagDoble(host, composeBlockQuote(dialog.fields()), blockQuoteClosing);
}
