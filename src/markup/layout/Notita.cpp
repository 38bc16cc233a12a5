#include "markup/layout/Notita.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Tnotas *notas = nullptr;

QString composeNotas(const NotasFields &f)
{
    return QStringLiteral("<NOTE") + clearTypeText(f.clear) + quotedAttribute(QStringLiteral("SRC"), f.image)
        + QLatin1Char('>');
}

Tnotas::Tnotas(QWidget *owner) : ElementDialog(owner, QStringLiteral("notas"), QStringLiteral("Notas"))
{
    Gclear = new TClearType(this);
    body()->addWidget(Gclear);
    EImage = fileRow(QStringLiteral("EImage"), QStringLiteral("Image Src:"), imageFilter,
                     QStringLiteral("Simage"), QStringLiteral("Select image file"));
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
}

NotasFields Tnotas::fields() const
{
    return {Gclear->fields(), EImage->text()};
}

void Tnotas::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    OKBtn->setFocus(Qt::OtherFocusReason);
}

bool Tnotas::acceptable()
{
    return Gclear->acceptable();
}

// ---- The builder -------------------------------------------------------------------------

void tagNote(MarkupHost &host)
{
    Tnotas dialog(host.dialogOwner());
    const FormGlobal named(notas, dialog);
    dialog.TagText = QStringLiteral("3");
    if (!runModal(dialog))
        return;
    tagDoble(host, composeNotas(dialog.fields()), QStringLiteral("</NOTE>"));
}
