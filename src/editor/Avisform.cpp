#include "editor/Avisform.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QString aviLinkPrefix;

QString composeAviPrefix(const AviFields &f)
{
    return trimSpaces(f.left) + QLatin1Char(',') + trimSpaces(f.top) + QLatin1Char(',')
        + trimSpaces(f.width) + QLatin1Char(',') + trimSpaces(f.height) + QLatin1Char(',');
}

int firstEmptyAviField(const AviFields &f)
{
    const QString *all[] = {&f.left, &f.top, &f.width, &f.height};
    for (int i = 0; i < 4; ++i)
        if (trimSpaces(*all[i]).isEmpty())
            return i;
    return -1;
}

QString aviLinkOpening(const QString &prefix, const QString &path)
{
    return QStringLiteral("<A HREF=\"") + attributeText(prefix + path) + QStringLiteral("\">");
}

TaviFORM::TaviFORM(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("aviFORM"), QStringLiteral("AVI Size & Position"))
{
    // Two rows of two: left and top, then width and height.
    auto *grid = new QGridLayout;
    const QString hint = QStringLiteral("Set in pixels");
    auto field = [&](const char *name, const QString &label, int row, int column) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setFrame(false);
        e->setAccessibleName(QString(label).remove(QLatin1Char(':')));
        auto *l = new QLabel(label, this);
        l->setBuddy(e);
        grid->addWidget(l, row, column * 2);
        grid->addWidget(e, row, column * 2 + 1);
        return e;
    };
    _left = field("_left", QStringLiteral("Left:"), 0, 0);
    _top = field("_top", QStringLiteral("Top:"), 0, 1);
    _width = field("_width", QStringLiteral("Width:"), 1, 0);
    _height = field("_height", QStringLiteral("Height:"), 1, 1);
    body()->addLayout(grid);
    setClientSize(313, 151);
}

AviFields TaviFORM::fields() const
{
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
    all[empty]->setFocus(Qt::OtherFocusReason);
    Modal::message(QStringLiteral("You must fill all the fields."), Modal::Kind::Error, Modal::Buttons::Ok, this);
    activateWindow();
    all[empty]->setFocus(Qt::OtherFocusReason);
    return false;
}
