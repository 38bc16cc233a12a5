#include "markup/body/Color.h"

#include "frame/Mainf.h"
#include "markup/ColorGroup.h"
#include "markup/EditTarget.h"
#include "markup/ActiveEditor.h"
#include "platform/Modal.h"

#include <QGroupBox>
#include <QPointer>
#include <QVBoxLayout>

TFColor *FColor = nullptr;

bool isColorSelection(const QString &selected)
{
    return selected.size() == 7 && selected.at(0) == QLatin1Char('#');
}

QString fontColorOpening(const QString &colorText)
{
    return QStringLiteral("<FONT COLOR=#") + colorText + QLatin1Char('>');
}

void replaceColorInPlace(EditTarget &t, const QString &colorText)
{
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

void TMain::Colors(const QString &initial)
{
    QString result = QStringLiteral("none");
    QPointer<Tedicion> noted;
    const bool inPlace = isColorSelection(initial);
    {
        TFColor dialog(this);
        FColor = &dialog;
        struct Release {
            ~Release() { FColor = nullptr; }
        } release;
        if (inPlace) {
            // A selected text that is not six hexadecimal digits leaves the group at black.
            dialog.group->preset(initial.mid(1));
            noted = activeEditor();
        }
        if (runModal(dialog))
            result = dialog.TagText;
    }
    if (result == QLatin1String("none"))
        return;
    if (inPlace) {
        if (!noted)
            return;
        CommandScope scope(noted);
        MemoTarget target(noted->Memo1);
        replaceColorInPlace(target, result);
        return;
    }
    tagDoble(fontColorOpening(result), QStringLiteral("</FONT>"));
}
