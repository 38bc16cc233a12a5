/*
 * Asks for a style notation, chosen from a list or typed, and writes it into a STYLE tag. TStyles
 * only holds and checks the text; the caller passes notation() to composeStyle after OK.
 */
#include "markup/head/Headstyl.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"

#include <QComboBox>
#include <QGridLayout>

QString composeStyle(const QString &notation)
{
    return QStringLiteral("<STYLE NOTATION=\"") + attributeText(notation) + QStringLiteral("\">");
}

bool styleAcceptable(const QString &notation)
{
    // Trimming serves the test only: blanks around a real notation pass, and composeStyle keeps
    // them.
    return !trimSpaces(notation).isEmpty();
}

TStyles::TStyles(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("Styles"), QStringLiteral("STYLE"))
{
    setDialogFont(QStringLiteral("MS Sans Serif"), 11, true);
    CStyle = comboRow(QStringLiteral("CStyle"), QString(), QStringLiteral("Style notation"), true);
    CStyle->addItems({QStringLiteral("IETF/RFC nnn/W3C Style Language//EN"),
                      QStringLiteral("ISO/IEC 10179:1995//NOTATION DSSSL Style Language//EN")});
    // Adding entries to an empty list selects the first one; the reset makes the user choose or
    // type, as acceptable() would otherwise pass at once.
    CStyle->setCurrentIndex(-1);
    CStyle->clearEditText();
    setClientSize(434, 93);
}

QString TStyles::notation() const
{
    return CStyle->currentText();
}

bool TStyles::acceptable()
{
    if (styleAcceptable(notation()))
        return true;
    // This refusal leaves the focus where it was.
    refuse(nullptr, mustEnterValue);
    return false;
}
