/*
 * Runs the colour dialog and turns its answer into one of two page edits. Colors() decides from
 * the initial text which edit applies: a colour text is swapped for the new one, anything else
 * gets a FONT pair through tagDoble(). The choice is made before the dialog opens, and the page is
 * changed only after the dialog is gone, from the colour text that compose() left in TagText.
 */
#include "markup/body/Color.h"

#include "markup/ColorGroup.h"
#include "markup/EditTarget.h"
#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"

#include <QGroupBox>
#include <QVBoxLayout>

TFColor *FColor = nullptr;

bool isColorSelection(const QString &selected)
{
    // Only the length and the "#" count: "#FF8800" passes, and so does "#whatev".
    return selected.size() == 7 && selected.at(0) == QLatin1Char('#');
}

QString fontColorOpening(const QString &colorText)
{
    return QStringLiteral("<FONT COLOR=#") + colorText + QLatin1Char('>');
}

void replaceColorInPlace(EditTarget &t, const QString &colorText)
{
    // Read first, since the replacement may move the selection. The 7 below holds for six-digit
    // colour texts: "#" plus "FF8800".
    const int start = t.selStart();
    t.replaceSelection(QLatin1Char('#') + colorText);
    t.setSelection(start, 7);
}

TFColor::TFColor(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("FColor"), QStringLiteral("Colors"))
{
    auto *box = new QGroupBox(QStringLiteral("Set color"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto *inner = new QVBoxLayout(box);
    group = new ColorGroup({QStringLiteral("SText"), QStringLiteral("  Edit"), QStringLiteral("Text"),
                            QStringLiteral("TR"), QStringLiteral("TG"), QStringLiteral("TB"),
                            QStringLiteral("ST")},
                           box, true);
    inner->addWidget(group);
    body()->addWidget(box);
    setClientSize(315, 131);
}

void TFColor::compose()
{
    TagText = group->colorText();
}

// ---- The builder -------------------------------------------------------------------------

void Colors(MarkupHost &host, const QString &initial)
{
    // Stays "none" unless the dialog ends with OK.
    QString result = QStringLiteral("none");
    const bool inPlace = isColorSelection(initial);
    bool pageOpen = false;
    {
        TFColor dialog(host.dialogOwner());
        const FormGlobal named(FColor, dialog);
        if (inPlace) {
            // A selected text that is not six hexadecimal digits leaves the group at black.
            dialog.group->preset(initial.mid(1));
            pageOpen = host.target() != nullptr;
        }
        if (runModal(dialog))
            result = dialog.TagText;
    }
    if (result == QLatin1String("none"))
        return;
    // With no page open, the chosen colour is dropped here.
    if (inPlace) {
        if (pageOpen)
            host.edit([&](EditTarget &t) { replaceColorInPlace(t, result); });
        return;
    }
    tagDoble(host, fontColorOpening(result), QStringLiteral("</FONT>"));
}
