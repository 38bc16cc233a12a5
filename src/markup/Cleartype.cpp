/*
 * Builds the widgets for one choice of CLEAR and turns that choice into attribute text. Clicks on
 * the radio buttons switch the amount and its unit on or off, and fields() copies the state of the
 * controls into a plain ClearTypeFields. The two free functions work on that copy alone, so the
 * text and the check on the amount need no widgets. acceptable() comes before clearTypeText(),
 * which writes nothing for "By" without an amount.
 */
#include "markup/Cleartype.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/ElementDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

QString clearTypeText(const ClearTypeFields &f)
{
    switch (f.kind) {
    case ClearTypeFields::Kind::None: return {};
    case ClearTypeFields::Kind::Left: return QStringLiteral(" CLEAR=left");
    case ClearTypeFields::Kind::Right: return QStringLiteral(" CLEAR=right");
    case ClearTypeFields::Kind::All: return QStringLiteral(" CLEAR=all");
    case ClearTypeFields::Kind::By: break;
    }
    const QString amount = trimSpaces(f.amount);
    if (amount.isEmpty())
        return {};
    // Reached for Kind::By alone. The leading space lets the result follow the tag's name or
    // another attribute directly: amount " 2 " with en set gives CLEAR="2 en" after that space.
    return QStringLiteral(" CLEAR=\"") + attributeText(amount)
        + (f.en ? QStringLiteral(" en") : QStringLiteral(" pixels")) + QLatin1Char('"');
}

bool clearTypeAcceptable(const ClearTypeFields &f)
{
    return f.kind != ClearTypeFields::Kind::By || !trimSpaces(f.amount).isEmpty();
}

TClearType::TClearType(QWidget *parent) : QGroupBox(QStringLiteral("Clear Type"), parent)
{
    setObjectName(QStringLiteral("Gclear"));
    setAccessibleName(QStringLiteral("Clear Type"));
    auto *grid = new QGridLayout(this);
    radioButtons(this, {{&RLeft, "RLeft", QStringLiteral("&Left")},
                        {&RRight, "RRight", QStringLiteral("&Right")},
                        {&RAll, "RAll", QStringLiteral("&All")},
                        {&Rby, "Rby", QStringLiteral("&By")}});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("By amount"));
    // The unit is a radio group of its own, on its own panel.
    Pby = new QWidget(this);
    Pby->setObjectName(QStringLiteral("Pby"));
    auto *units = new QHBoxLayout(Pby);
    units->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton *r : radioButtons(Pby, {{&Ren, "Ren", QStringLiteral("en"),
                                              QStringLiteral("1 en = 1/2 tipographical point")},
                                             {&Rpixels, "Rpixels", QStringLiteral("pixels")}}))
        units->addWidget(r);
    Rpixels->setChecked(true);
    grid->addWidget(RLeft, 0, 0);
    grid->addWidget(RRight, 0, 1);
    grid->addWidget(RAll, 0, 2);
    grid->addWidget(Rby, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(Pby, 1, 2);
    setAmountEnabled(false);
    // clicked comes from the user, not from setChecked(), so code that checks one of these buttons
    // itself must also call Rclick() or RbyClick() to bring the amount's state into line.
    for (QRadioButton *r : {RLeft, RRight, RAll})
        connect(r, &QRadioButton::clicked, this, &TClearType::Rclick);
    connect(Rby, &QRadioButton::clicked, this, &TClearType::RbyClick);
}

void TClearType::setAmountEnabled(bool on)
{
    Edit1->setEnabled(on);
    Ren->setEnabled(on);
    Rpixels->setEnabled(on);
}

void TClearType::Rclick()
{
    setAmountEnabled(false);
}

void TClearType::RbyClick()
{
    setAmountEnabled(true);
    Edit1->setFocus(Qt::OtherFocusReason);
}

ClearTypeFields TClearType::fields() const
{
    ClearTypeFields f;
    if (RLeft->isChecked())
        f.kind = ClearTypeFields::Kind::Left;
    else if (RRight->isChecked())
        f.kind = ClearTypeFields::Kind::Right;
    else if (RAll->isChecked())
        f.kind = ClearTypeFields::Kind::All;
    else if (Rby->isChecked())
        f.kind = ClearTypeFields::Kind::By;
    // Copied whatever the kind is, so an amount typed before switching to Left is still here;
    // clearTypeText() reads it for "By" alone.
    f.amount = Edit1->text();
    f.en = Ren->isChecked();
    return f;
}

bool TClearType::acceptable()
{
    // isHidden() is about this group itself; unlike !isVisible(), it does not turn true just
    // because a parent is not on screen.
    if (isHidden() || clearTypeAcceptable(fields()))
        return true;
    refuseField(Edit1, ElementDialog::mustEnterValue);
    return false;
}
