#include "markup/ElementDialog.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

const QString ElementDialog::html3Mark = html3CaptionMark;
const QString ElementDialog::netscapeMark = netscapeCaptionMark;
const QString ElementDialog::multimediaMark = multimediaCaptionMark;
const QString ElementDialog::extensionMark = extensionCaptionMark;
const QString ElementDialog::mustEnterValue = QStringLiteral("You must enter a value");
const QString ElementDialog::mustEnterName = QStringLiteral("You must enter a name");
const QString ElementDialog::mustSelectType = QStringLiteral("You must select a type first");
const QString ElementDialog::htmlFilter = QStringLiteral("HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*");
const QString ElementDialog::imageFilter = QStringLiteral("Images (*.gif;*.bmp;*.jpg)|*.gif;*.bmp;*.jpg");
const QString ElementDialog::soundFilter = QStringLiteral("Sounds (*.wav;*.mid)|*.wav;*.mid");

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
    return captionMarkFor(code);
}

void ElementDialog::applyVariant(const QString &code)
{
    addCaptionMark(captionMark(code));
}

void ElementDialog::setClientSize(int width, int height)
{
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_statedSize = QSize(width, height);
    setFixedSize(width, height);
}

void ElementDialog::addCaptionMark(const QString &mark)
{
    if (!mark.isEmpty())
        setWindowTitle(windowTitle() + mark);
}

int ElementDialog::contentHeight()
{
    // Every nested layout and container caches its hint: forget them all before measuring.
    for (QWidget *w : findChildren<QWidget *>())
        w->updateGeometry();
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    layout()->invalidate();
    return layout()->totalSizeHint().height();
}

void ElementDialog::showEvent(QShowEvent *e)
{
    if (!m_variantApplied) {
        m_variantApplied = true;
        const int full = contentHeight();
        applyVariant(TagText);
        if (m_statedSize.isValid()) {
            // The stated height is that of the full variant: rows the variant hid give their
            // room back.
            const int now = contentHeight();
            const int height = std::max(now, m_statedSize.height() - std::max(0, full - now));
            setFixedSize(m_statedSize.width(), height);
        } else {
            adjustSize();
        }
    }
    QDialog::showEvent(e);
}

void ElementDialog::refuse(QWidget *field, const QString &warning)
{
    if (field)
        field->setFocus(Qt::OtherFocusReason);
    Modal::message(warning, Modal::Kind::Warning, Modal::Buttons::Ok, this);
    // The warning box took the focus while it was up: the dialog is the active window again
    // (no window manager may do it) and the field gets the focus back.
    activateWindow();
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
        const QString path = Modal::openFilePrompt(filter, this);
        if (path != QLatin1String("cancel"))
            field->setText(path);
    });
    return b;
}

// ---- Rows --------------------------------------------------------------------------------

static QString accessibleFromLabel(QString label)
{
    label.remove(QLatin1Char('&'));
    label = label.trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label;
}

QGridLayout *ElementDialog::rows()
{
    if (!m_rows) {
        m_rows = new QGridLayout;
        m_body->addLayout(m_rows);
    }
    return m_rows;
}

int ElementDialog::addRow(QGridLayout *grid, QWidget *control, const QString &objectName,
                          const QString &label, const QString &hint, QWidget *button)
{
    if (!grid)
        grid = rows();
    control->setObjectName(objectName);
    if (!hint.isEmpty())
        control->setToolTip(hint);
    const int r = grid->rowCount() == 1 && grid->count() == 0 ? 0 : grid->rowCount();
    QLabel *caption = nullptr;
    if (!label.isEmpty()) {
        caption = new QLabel(label, this);
        caption->setBuddy(control);
        control->setAccessibleName(accessibleFromLabel(label));
        grid->addWidget(caption, r, 0);
        grid->addWidget(control, r, 1);
    } else {
        control->setAccessibleName(hint);
        grid->addWidget(control, r, 0, 1, 2);
    }
    if (button)
        grid->addWidget(button, r, 2);
    m_rowList.append({control, caption, button});
    return r;
}

QLineEdit *ElementDialog::editRow(const QString &objectName, const QString &label,
                                  const QString &hint, QGridLayout *grid)
{
    auto *e = new QLineEdit(this);
    addRow(grid, e, objectName, label, hint);
    return e;
}

QComboBox *ElementDialog::comboRow(const QString &objectName, const QString &label,
                                   const QString &hint, bool editable, QGridLayout *grid)
{
    auto *c = new QComboBox(this);
    c->setEditable(editable);
    addRow(grid, c, objectName, label, hint);
    return c;
}

QSpinBox *ElementDialog::spinRow(const QString &objectName, const QString &label, int minimum,
                                 int maximum, const QString &hint, QGridLayout *grid)
{
    auto *s = new QSpinBox(this);
    s->setRange(minimum, maximum);
    addRow(grid, s, objectName, label, hint);
    return s;
}

QCheckBox *ElementDialog::checkRow(const QString &objectName, const QString &caption,
                                   const QString &hint, QGridLayout *grid)
{
    auto *c = new QCheckBox(caption, this);
    addRow(grid, c, objectName, QString(), hint.isEmpty() ? accessibleFromLabel(caption) : hint);
    if (!hint.isEmpty())
        c->setAccessibleName(accessibleFromLabel(caption));
    return c;
}

QLineEdit *ElementDialog::fileRow(const QString &objectName, const QString &label,
                                  const QString &filter, const QString &buttonName,
                                  const QString &buttonHint, const QString &hint, QGridLayout *grid)
{
    auto *e = new QLineEdit(this);
    QToolButton *b = fileChooser(e, filter, buttonName, buttonHint);
    addRow(grid, e, objectName, label, hint, b);
    return e;
}

void ElementDialog::setRowVisible(QWidget *control, bool visible)
{
    for (const Row &r : std::as_const(m_rowList)) {
        if (r.control != control)
            continue;
        r.control->setVisible(visible);
        if (r.label)
            r.label->setVisible(visible);
        if (r.button)
            r.button->setVisible(visible);
        return;
    }
    control->setVisible(visible);
}

QLabel *ElementDialog::rowLabel(QWidget *control) const
{
    for (const Row &r : m_rowList)
        if (r.control == control)
            return r.label;
    return nullptr;
}
