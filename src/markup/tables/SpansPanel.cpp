#include "markup/tables/SpansPanel.h"

#include "markup/Compose.h"
#include "markup/ElementDialog.h"

#include <QGridLayout>
#include <QLineEdit>

QString composeSpans(const SpanFields &f)
{
    return plainAttribute(QStringLiteral("ROWSPAN"), f.rows) + plainAttribute(QStringLiteral("COLSPAN"), f.cols);
}

SpansPanel::SpansPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    ERS = new QLineEdit(this);
    labelledControl(grid, ERS, QStringLiteral("ERS"), QStringLiteral("# rows spanned:"));
    ECS = new QLineEdit(this);
    labelledControl(grid, ECS, QStringLiteral("ECS"), QStringLiteral("# cols. spanned:"));
}

QGridLayout *SpansPanel::rows() const
{
    return static_cast<QGridLayout *>(layout());
}

SpanFields SpansPanel::fields() const
{
    return {ERS->text(), ECS->text()};
}
