#include "markup/ElementDialog.h"

#include "frame/Mainf.h"
#include "frame/Utiles.h"
#include "platform/Modal.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

const QString ElementDialog::html3Mark = QStringLiteral("     [HTML 3.0]");
const QString ElementDialog::netscapeMark = QStringLiteral("   [N]");
const QString ElementDialog::multimediaMark = QStringLiteral("   [M]");
const QString ElementDialog::extensionMark = QStringLiteral(" [Netscape Extension]");
const QString ElementDialog::mustEnterValue = QStringLiteral("You must enter a value");
const QString ElementDialog::mustEnterName = QStringLiteral("You must enter a name");
const QString ElementDialog::mustSelectType = QStringLiteral("You must select a type first");
const QString ElementDialog::htmlFilter = QStringLiteral("HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*");
const QString ElementDialog::imageFilter = QStringLiteral("Images (*.gif;*.bmp;*.jpg)|*.gif;*.bmp;*.jpg");
const QString ElementDialog::soundFilter = QStringLiteral("Sounds (*.wav;*.mid)|*.wav;*.mid");

QString chooseDialogFile(QWidget *parent, const QString &filter)
{
    if (Main)
        return Main->OPENDia(filter);
    Modal::FileRequest r;
    r.mode = Modal::FileRequest::Open;
    r.caption = QStringLiteral("Open");
    r.filter = filter;
    const Modal::FileAnswer a = Modal::file(r, parent);
    return a.accepted && !a.path.isEmpty() ? a.path : QStringLiteral("cancel");
}

ElementDialog::ElementDialog(QWidget *owner, const QString &objectName, const QString &caption,
                             bool withCancel)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_body = new QVBoxLayout;
    outer->addLayout(m_body);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch(1);
    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setAccessibleName(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    m_buttons->addWidget(OKBtn);
    connect(OKBtn, &QPushButton::clicked, this, &ElementDialog::accept);
    if (withCancel) {
        CancelBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                    QStringLiteral("Cancel"), this);
        CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
        CancelBtn->setAccessibleName(QStringLiteral("Cancel"));
        m_buttons->addWidget(CancelBtn);
        connect(CancelBtn, &QPushButton::clicked, this, &ElementDialog::reject);
    }
    m_buttons->addStretch(1);
    outer->addLayout(m_buttons);
}

QString ElementDialog::captionMark(const QString &code)
{
    if (code == QLatin1String("3"))
        return html3Mark;
    if (code == QLatin1String("N"))
        return netscapeMark;
    if (code == QLatin1String("M"))
        return multimediaMark;
    return {};
}

void ElementDialog::applyVariant(const QString &code)
{
    addCaptionMark(captionMark(code));
}

void ElementDialog::setClientSize(int width, int height)
{
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(width, height);
}

void ElementDialog::addCaptionMark(const QString &mark)
{
    if (!mark.isEmpty())
        setWindowTitle(windowTitle() + mark);
}

void ElementDialog::showEvent(QShowEvent *e)
{
    if (!m_variantApplied) {
        m_variantApplied = true;
        applyVariant(TagText);
        adjustSize();
    }
    QDialog::showEvent(e);
}

void ElementDialog::refuse(QWidget *field, const QString &warning)
{
    if (field)
        field->setFocus(Qt::OtherFocusReason);
    Modal::message(warning, Modal::Kind::Warning, Modal::Buttons::Ok, this);
    // The warning box took the focus while it was up; the field gets it back.
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

bool ElementDialog::requireText(QLineEdit *field, const QString &warning)
{
    if (!trimSpaces(field->text()).isEmpty())
        return true;
    refuse(field, warning);
    return false;
}

void ElementDialog::accept()
{
    if (!acceptable()) {
        setResult(0);
        return;
    }
    compose();
    QDialog::accept();
}

QToolButton *ElementDialog::fileChooser(QLineEdit *field, const QString &filter,
                                        const QString &objectName, const QString &hint)
{
    auto *b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setText(QStringLiteral("..."));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    connect(b, &QToolButton::clicked, this, [this, field, filter] {
        const QString path = chooseDialogFile(this, filter);
        if (path != QLatin1String("cancel"))
            field->setText(path);
    });
    return b;
}
