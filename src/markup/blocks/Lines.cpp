/*
 * Puts a BR or HR tag into the page, bare or with HTML 3.0 attributes. Where HTML3Enabled says no,
 * tagLines writes the bare tag without asking; otherwise the dialog collects the fields and
 * composeLineas joins them to the tag.
 */
#include "markup/blocks/Lines.h"

#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"
#include "markup/Compose.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QString composeLineas(const QString &tag, const LineasFields &f)
{
    return tag + quotedAttribute(QStringLiteral("SRC"), f.image) + clearTypeText(f.clear);
}

Tlineas::Tlineas(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("lineas"), QStringLiteral("Horizontal Rule"))
{
    EImage = fileRow(QStringLiteral("EImage"), QStringLiteral("Image URL:"), imageFilter,
                     QStringLiteral("Simage"), QStringLiteral("Select image file"));
    // fileRow returns the edit field, so the button is fetched by its object name, which must
    // match the one passed above.
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    Gclear = new TClearType(this);
    body()->addWidget(Gclear);
}

LineasFields Tlineas::fields() const
{
    // A hidden image row gives no image.
    return {EImage->isHidden() ? QString() : EImage->text(), Gclear->fields()};
}

void Tlineas::applyVariant(const QString &code)
{
    const bool rule = code == QLatin1String("HR");
    setWindowTitle((rule ? QStringLiteral("Horizontal Rule") : QStringLiteral("Line break")) + html3Mark);
    // Hiding the row also empties the image in fields(), so a break never gets SRC.
    setRowVisible(EImage, rule);
    if (rule)
        EImage->setFocus(Qt::OtherFocusReason);
    else
        OKBtn->setFocus(Qt::OtherFocusReason);
}

bool Tlineas::acceptable()
{
    return Gclear->acceptable();
}

// ---- The builder -------------------------------------------------------------------------

void tagLines(MarkupHost &host, const QString &tag, const ShiftState &shift)
{
    if (!host.HTML3Enabled(shift)) {
        tagSimples(host, tag);
        return;
    }
    Tlineas dialog(host.dialogOwner());
    // Set before the dialog runs, because applyVariant chooses the variant by it.
    dialog.TagText = tag;
    if (!runModal(dialog))
        return;
    tagSimples(host, composeLineas(tag, dialog.fields()));
}
