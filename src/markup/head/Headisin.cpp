/*
 * Builds an ISINDEX tag from a prompt and a document URL. The variant code decides whether the URL
 * row is offered, and compose() leaves the finished tag in TagText.
 */
#include "markup/head/Headisin.h"

#include "markup/Compose.h"

#include <QLineEdit>
#include <QToolButton>

QString composeIsindex(const IsindexFields &f)
{
    return QStringLiteral("<ISINDEX") + quotedAttribute(QStringLiteral("PROMPT"), f.prompt)
        + quotedAttribute(QStringLiteral("HREF"), f.document) + QLatin1Char('>');
}

TISINDEX::TISINDEX(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("ISINDEX"), QStringLiteral("ISINDEX"))
{
    setDialogFont(QStringLiteral("MS Sans Serif"), 11, true);
    EPrompt = editRow(QStringLiteral("EPrompt"), QStringLiteral("Prompt:"));
    Edoc = fileRow(QStringLiteral("Edoc"), QStringLiteral("Document URL:"), htmlFilter,
                   QStringLiteral("Simage"), QStringLiteral("Select the document"));
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    setClientSize(368, 160);
}

IsindexFields TISINDEX::fields() const
{
    // The values follow the member order of IsindexFields; both are strings, so swapping them
    // would still compile and exchange PROMPT and HREF.
    return {EPrompt->text(), Edoc->text()};
}

void TISINDEX::applyVariant(const QString &code)
{
    // Any code other than "3" is treated as the Netscape variant, which takes the prompt alone.
    if (code == QLatin1String("3")) {
        addCaptionMark(html3Mark);
    } else {
        addCaptionMark(netscapeMark);
        setRowVisible(Edoc, false);
    }
    EPrompt->setFocus(Qt::OtherFocusReason);
}

void TISINDEX::compose()
{
    TagText = composeIsindex(fields());
}
