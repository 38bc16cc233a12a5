/*
 * Reads the four edits as text, joins them into a comma-separated prefix kept in the global
 * aviLinkPrefix, and refuses the dialog while a field is blank. The link builder takes its prefix
 * as an argument and does not read that global.
 */
#include "editor/Avisform.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QLineEdit>

QString aviLinkPrefix;

QString composeAviPrefix(const AviFields &f)
{
    // Blank fields keep their commas: "10", " ", "320", "240" give "10,,320,240,".
    return trimSpaces(f.left) + QLatin1Char(',') + trimSpaces(f.top) + QLatin1Char(',')
        + trimSpaces(f.width) + QLatin1Char(',') + trimSpaces(f.height) + QLatin1Char(',');
}

int firstEmptyAviField(const AviFields &f)
{
    // Same order as the edits in acceptable(), which uses the returned index to pick one.
    const QString *all[] = {&f.left, &f.top, &f.width, &f.height};
    for (int i = 0; i < 4; ++i)
        if (trimSpaces(*all[i]).isEmpty())
            return i;
    return -1;
}

QString aviLinkOpening(const QString &prefix, const QString &path)
{
    // The prefix already ends in a comma, so the path follows it directly.
    return QStringLiteral("<A HREF=\"") + attributeText(prefix + path) + QStringLiteral("\">");
}

TaviFORM::TaviFORM(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("aviFORM"), QStringLiteral("AVI Size & Position"))
{
    // Two rows of two: left and top, then width and height.
    const QString hint = QStringLiteral("Set in pixels");
    _left = editRow(QStringLiteral("_left"), QStringLiteral("Left:"), hint);
    _top = editBeside(QStringLiteral("_top"), QStringLiteral("Top:"), hint);
    _width = editRow(QStringLiteral("_width"), QStringLiteral("Width:"), hint);
    _height = editBeside(QStringLiteral("_height"), QStringLiteral("Height:"), hint);
    for (QLineEdit *e : {_left, _top, _width, _height})
        e->setFrame(false);
    setClientSize(313, 151);
}

AviFields TaviFORM::fields() const
{
    // Untrimmed and not checked to be numbers; the helpers trim.
    return {_left->text(), _top->text(), _width->text(), _height->text()};
}

void TaviFORM::applyVariant(const QString &code)
{
    Q_UNUSED(code);   // one variant
    _left->setFocus(Qt::OtherFocusReason);   // typing goes into the first field, not onto a button
}

bool TaviFORM::acceptable()
{
    const AviFields f = fields();
    // The prefix is left in every case, as the dialog always did.
    aviLinkPrefix = composeAviPrefix(f);
    const int empty = firstEmptyAviField(f);
    if (empty < 0)
        return true;
    QLineEdit *all[] = {_left, _top, _width, _height};
    // With left "10" and top " ", empty is 1 and _top is refused.
    refuse(all[empty], QStringLiteral("You must fill all the fields."), Modal::Kind::Error);
    return false;
}
