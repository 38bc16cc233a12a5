/*
 * Provides the controls, rows and frame that the element dialogs are built from. Free functions
 * create named widgets with accessible names and lay them out; the row methods of ElementDialog
 * call them and record each row in m_rowList, so that a control can later be hidden together with
 * its label and buttons. The first show applies the variant held in TagText and settles the
 * window's size. OK leads through acceptable() and compose() before the dialog closes.
 */
#include "markup/ElementDialog.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// ---- Controls for every dialog ---------------------------------------------------------------

QString spokenName(const QString &caption)
{
    // Removes mnemonic marks: "&Title:" gives "Title", and "&&", which stands for a visible
    // ampersand, gives one "&". The colon is cut after trimming, so blanks behind it do not
    // protect it.
    QString s;
    s.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                s += caption.at(++i);
            continue;
        }
        s += caption.at(i);
    }
    s = s.trimmed();
    if (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s;
}

QFont dialogFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    // The size is in pixels, not points, so the screen's dpi setting does not enter into it.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QRadioButton *radioButton(QWidget *parent, const QString &objectName, const QString &caption,
                          const QString &hint)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(objectName);
    r->setAccessibleName(spokenName(caption));
    if (!hint.isEmpty())
        r->setToolTip(hint);
    return r;
}

QCheckBox *checkBox(QWidget *parent, const QString &objectName, const QString &caption,
                    const QString &hint)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(objectName);
    c->setAccessibleName(spokenName(caption));
    if (!hint.isEmpty())
        c->setToolTip(hint);
    return c;
}

QList<QRadioButton *> radioButtons(QWidget *parent, std::initializer_list<RadioChoice> choices)
{
    QList<QRadioButton *> out;
    for (const RadioChoice &c : choices) {
        QRadioButton *r = radioButton(parent, QString::fromLatin1(c.objectName), c.caption, c.hint);
        // button is the address of the caller's own pointer, or null when the caller has no use
        // for this one.
        if (c.button)
            *c.button = r;
        out << r;
    }
    return out;
}

QHBoxLayout *radioLine(QWidget *parent, std::initializer_list<RadioChoice> choices, bool packed)
{
    // Qt treats the radio buttons of one parent as one exclusive choice. Two lines on the same
    // parent therefore switch each other off, while radioGroup() makes its box the parent and so
    // keeps its set apart.
    auto *line = new QHBoxLayout;
    for (QRadioButton *r : radioButtons(parent, choices))
        line->addWidget(r);
    // The stretch takes the spare width, which keeps the buttons together on the left.
    if (packed)
        line->addStretch(1);
    return line;
}

QList<QRadioButton *> radioGrid(QWidget *parent, QGridLayout *grid,
                                std::initializer_list<RadioChoice> choices, int columns)
{
    const QList<QRadioButton *> buttons = radioButtons(parent, choices);
    // Fills the grid row by row: with 3 columns, the fifth button (i = 4) goes to row 1, column 1.
    // columns must be greater than zero.
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons.at(i), i / columns, i % columns);
    return buttons;
}

QGroupBox *radioGroup(QWidget *parent, const QString &objectName, const QString &title,
                      std::initializer_list<RadioChoice> choices, bool packed)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(objectName);
    g->setLayout(radioLine(g, choices, packed));
    return g;
}

// The row a new row of the grid takes: the first one while the grid is still empty.
static int nextRow(const QGridLayout *grid)
{
    // QGridLayout reports one row even when it holds nothing, so rowCount() alone would leave row
    // 0 blank.
    return grid->rowCount() == 1 && grid->count() == 0 ? 0 : grid->rowCount();
}

QLabel *labelledControl(QGridLayout *grid, QWidget *control, const QString &objectName,
                        const QString &label, const QString &hint, QWidget *button, int row, int column)
{
    control->setObjectName(objectName);
    if (!hint.isEmpty())
        control->setToolTip(hint);
    // A negative row asks for the next free one. It is settled before anything is added, because
    // adding a widget changes what nextRow() counts.
    if (row < 0)
        row = nextRow(grid);
    QLabel *caption = nullptr;
    if (!label.isEmpty()) {
        caption = new QLabel(label, control->parentWidget());
        // The buddy link makes the label's mnemonic key move the focus to the control.
        caption->setBuddy(control);
        control->setAccessibleName(spokenName(label));
        grid->addWidget(caption, row, column);
        grid->addWidget(control, row, column + 1);
    } else {
        // Without a label the hint becomes the spoken name, the control also covers the label's
        // column, and the caller gets null back.
        control->setAccessibleName(hint);
        grid->addWidget(control, row, column, 1, 2);
    }
    if (button)
        grid->addWidget(button, row, column + 2);
    return caption;
}

QLabel *labelledControl(QBoxLayout *line, QWidget *control, const QString &objectName,
                        const QString &label, const QString &hint)
{
    control->setObjectName(objectName);
    if (!hint.isEmpty())
        control->setToolTip(hint);
    control->setAccessibleName(spokenName(label));
    auto *caption = new QLabel(label, control->parentWidget());
    caption->setBuddy(control);
    line->addWidget(caption);
    line->addWidget(control);
    return caption;
}

QGroupBox *rowGroup(QWidget *parent, const QString &objectName, const QString &title, bool spoken)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(objectName);
    if (spoken)
        g->setAccessibleName(spokenName(title));
    // Constructed on the box, the grid installs itself as the box's layout and belongs to it;
    // rowsOf() fetches it again.
    new QGridLayout(g);
    return g;
}

QGridLayout *rowsOf(const QGroupBox *group)
{
    // Null when the group's layout is not a grid, as with a box made by radioGroup().
    return qobject_cast<QGridLayout *>(group->layout());
}

QPushButton *okButton(QWidget *parent)
{
    auto *b = new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), parent);
    b->setObjectName(QStringLiteral("OKBtn"));
    b->setAccessibleName(QStringLiteral("OK"));
    // As the default button it is the one that Enter presses in a dialog.
    b->setDefault(true);
    return b;
}

QPushButton *cancelButton(QWidget *parent)
{
    auto *b = new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Cancel"), parent);
    b->setObjectName(QStringLiteral("CancelBtn"));
    b->setAccessibleName(QStringLiteral("Cancel"));
    return b;
}

void fillSortedList(QComboBox *list, const QStringList &entries)
{
    QStringList sorted = entries;
    sorted.sort(Qt::CaseInsensitive);
    list->clear();
    list->addItems(sorted);
    // Qt makes the first entry current when a list without entries is filled. Clearing that lets
    // chosenEntry() tell "nothing chosen" from a choice of the first entry.
    list->setCurrentIndex(-1);
}

QString chosenEntry(const QComboBox *list)
{
    // The index decides, not the text: an editable box has a current text even when no entry is
    // selected.
    return list->currentIndex() >= 0 ? list->currentText() : QString();
}

QToolButton *chooserButton(QWidget *parent, const QString &objectName, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setText(QStringLiteral("..."));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}

std::optional<QString> choosePageFile(const QString &filter, const QString &pageFolder, QWidget *parent)
{
    const QString path = Modal::openFilePrompt(filter, parent);
    // The word "cancel" in place of a path counts as no choice. The empty optional lets the caller
    // leave its field as it was.
    if (path == QLatin1String("cancel"))
        return std::nullopt;
    return pageRelativeName(path, pageFolder);
}

void refuseField(QWidget *field, const QString &message)
{
    refuseField(field, message, Modal::Kind::Warning);
}

void refuseField(QWidget *field, const QString &message, Modal::Kind kind)
{
    QWidget *window = field->window();
    field->setFocus(Qt::OtherFocusReason);
    Modal::message(message, kind, Modal::Buttons::Ok, window);
    // The message box took the focus while it was up: the window is the active one again (no
    // window manager may do it) and the field gets the focus back.
    window->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
}

// ---- ElementDialog ---------------------------------------------------------------------------

const QString ElementDialog::html3Mark = html3CaptionMark;
// These copies rely on the inline constants of Compose.h, which are initialized first because they
// are defined earlier in this translation unit.
const QString ElementDialog::netscapeMark = netscapeCaptionMark;
const QString ElementDialog::multimediaMark = multimediaCaptionMark;
const QString ElementDialog::extensionMark = extensionCaptionMark;
const QString ElementDialog::mustEnterValue = QStringLiteral("You must enter a value");
const QString ElementDialog::mustEnterName = QStringLiteral("You must enter a name");
const QString ElementDialog::mustSelectType = QStringLiteral("You must select a type first");
const QString ElementDialog::htmlFilter = QStringLiteral("HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*");
const QString ElementDialog::imageFilter = QStringLiteral("Images (*.gif;*.bmp;*.jpg)|*.gif;*.bmp;*.jpg");
const QString ElementDialog::soundFilter = QStringLiteral("Sounds (*.wav;*.mid)|*.wav;*.mid");

// The frame has two parts: m_body, which takes the rows and groups, and the line of buttons below
// it. With Qt::CustomizeWindowHint and only the title hint, the window asks for a title bar
// without a close button.
ElementDialog::ElementDialog(QWidget *owner, const QString &objectName, const QString &caption,
                             bool withCancel)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    // setClientSize() lifts this for dialogs with a stated size.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_body = new QVBoxLayout;
    outer->addLayout(m_body);
    m_buttons = new QHBoxLayout;
    // This stretch and the one after the buttons share the spare width, which centres them.
    m_buttons->addStretch(1);
    OKBtn = okButton(this);
    m_buttons->addWidget(OKBtn);
    connect(OKBtn, &QPushButton::clicked, this, &ElementDialog::accept);
    if (withCancel) {
        CancelBtn = cancelButton(this);
        m_buttons->addWidget(CancelBtn);
        connect(CancelBtn, &QPushButton::clicked, this, &ElementDialog::reject);
    }
    m_buttons->addStretch(1);
    outer->addLayout(m_buttons);
}

void ElementDialog::takeFrom(const MarkupHost &host)
{
    // The choosers wired by chooseFor() read pageFolder at the click, so this may run before or
    // after the rows are built, but it must run before the user can click one.
    styleMode = host.editingMode();
    pageFolder = host.pageFolder();
}

QString ElementDialog::captionMark(const QString &code)
{
    return captionMarkFor(code);
}

void ElementDialog::applyVariant(const QString &code)
{
    // The mark is appended to the title as it stands, so a second call would write it twice.
    // showEvent() makes its call just once for that reason.
    addCaptionMark(captionMark(code));
}

void ElementDialog::setClientSize(int width, int height)
{
    // Under the constructor's constraint the layout would pull the window back to its own size, so
    // it is relaxed before the fixed size is set. The stated size is kept because showEvent() may
    // still correct the height.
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
    // Only the first show does this work; the flag keeps a dialog that is shown again from getting
    // a second mark or another size.
    if (!m_variantApplied) {
        m_variantApplied = true;
        // Measured before applyVariant(), so that the difference from the second measurement is
        // the room of the rows it hid.
        const int full = contentHeight();
        applyVariant(TagText);
        if (m_statedSize.isValid()) {
            // The stated height is that of the full variant: rows the variant hid give their
            // room back.
            const int now = contentHeight();
            // With a stated height of 300, content of 280 before and 230 after, 50 are given back
            // and the window gets 250. If the content grew instead, the inner max() takes nothing
            // off and the outer one keeps the window at least as high as its content.
            const int height = std::max(now, m_statedSize.height() - std::max(0, full - now));
            setFixedSize(m_statedSize.width(), height);
        } else {
            adjustSize();
        }
    }
    // Qt's own handler places a dialog that has not been moved, going by its size, so the size has
    // to be final by now.
    QDialog::showEvent(e);
}

void ElementDialog::refuse(QWidget *field, const QString &warning)
{
    refuse(field, warning, Modal::Kind::Warning);
}

void ElementDialog::refuse(QWidget *field, const QString &message, Modal::Kind kind)
{
    // field may be null when the message concerns the dialog as a whole; there is then no focus to
    // give back.
    if (field) {
        refuseField(field, message, kind);
        return;
    }
    Modal::message(message, kind, Modal::Buttons::Ok, this);
    activateWindow();
}

bool ElementDialog::requireText(QLineEdit *field, const QString &warning)
{
    // A field with nothing but blanks counts as empty, in line with the attribute functions of
    // Compose.h, which would write nothing for it.
    if (!trimSpaces(field->text()).isEmpty())
        return true;
    refuse(field, warning);
    return false;
}

void ElementDialog::accept()
{
    // On a refusal QDialog::accept() is not reached, so the dialog stays open with its result at
    // 0, the value of QDialog::Rejected.
    if (!acceptable()) {
        setResult(0);
        return;
    }
    // Composing comes before the close, so the result is ready once accepted() is emitted or
    // exec() returns.
    compose();
    QDialog::accept();
}

QToolButton *ElementDialog::fileChooser(QLineEdit *field, const QString &filter,
                                        const QString &objectName, const QString &hint)
{
    QToolButton *b = chooserButton(this, objectName, hint);
    // filter is captured by value because the caller's string may be gone when the click comes.
    // The path goes into the field just as the prompt returns it, unlike in chooseFor().
    connect(b, &QToolButton::clicked, this, [this, field, filter] {
        const QString path = Modal::openFilePrompt(filter, this);
        if (path != QLatin1String("cancel"))
            field->setText(path);
    });
    return b;
}

void ElementDialog::chooseFor(QToolButton *button, QLineEdit *field, const QString &filter)
{
    // Replaces the plain chooser of the row: the same prompt, the answer named for the page.
    QObject::disconnect(button, nullptr, this, nullptr);
    // With the earlier connection still in place, one click would open two prompts. pageFolder is
    // read through this at each click, and a cancelled prompt leaves the field alone.
    connect(button, &QToolButton::clicked, this, [this, field, filter] {
        if (const std::optional<QString> name = choosePageFile(filter, pageFolder, this))
            field->setText(*name);
    });
}

// ---- Rows --------------------------------------------------------------------------------

QGridLayout *ElementDialog::rows()
{
    // The grid takes its place in m_body at the first call. Rows added after a groupRows() still
    // go into this same grid, so they stand above the group if the grid was there first.
    if (!m_rows) {
        m_rows = new QGridLayout;
        m_body->addLayout(m_rows);
    }
    return m_rows;
}

void ElementDialog::addRow(QGridLayout *grid, QWidget *control, const QString &objectName,
                           const QString &label, const QString &hint, QWidget *button)
{
    QLabel *caption = labelledControl(grid ? grid : rows(), control, objectName, label, hint, button);
    // The layout does not know which widgets belong together; this entry does, and setRowVisible()
    // and rowLabel() search for it by the control.
    m_rowList.append({control, caption, button ? QList<QWidget *>{button} : QList<QWidget *>{}});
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
    // Without a hint of its own the box's tool tip repeats its caption.
    auto *c = new QCheckBox(caption, this);
    // The box shows its caption itself, so no label is passed. labelledControl() then takes the
    // hint as the spoken name, which the next line replaces with the caption.
    addRow(grid, c, objectName, QString(), hint.isEmpty() ? spokenName(caption) : hint);
    c->setAccessibleName(spokenName(caption));
    return c;
}

QLineEdit *ElementDialog::fileRow(const QString &objectName, const QString &label,
                                  const QString &filter, const QString &buttonName,
                                  const QString &buttonHint, const QString &hint, QGridLayout *grid)
{
    auto *e = new QLineEdit(this);
    // The field is created before its button, so by Qt's default order Tab goes from the field to
    // the button.
    QToolButton *b = fileChooser(e, filter, buttonName, buttonHint);
    addRow(grid, e, objectName, label, hint, b);
    return e;
}

QLineEdit *ElementDialog::pageFileRow(const QString &objectName, const QString &label,
                                      const QString &filter, const QString &buttonName,
                                      const QString &buttonHint, const QString &hint, QGridLayout *grid)
{
    QLineEdit *e = fileRow(objectName, label, filter, buttonName, buttonHint, hint, grid);
    // The button is looked up by its object name, so buttonName has to be unique within the
    // dialog; otherwise another row's chooser could be rewired.
    chooseFor(findChild<QToolButton *>(buttonName), e, filter);
    return e;
}

QLineEdit *ElementDialog::fileRowAbove(const QString &objectName, const QString &label,
                                       QToolButton *&button, const QString &buttonName,
                                       const QString &buttonHint, QLayout *beside, QGridLayout *grid)
{
    if (!grid)
        grid = rows();
    // The entry takes two grid rows: the label and the optional layout in row r, then the field
    // across two columns with its button in row r + 1.
    const int r = nextRow(grid);
    auto *caption = new QLabel(label, this);
    grid->addWidget(caption, r, 0);
    if (beside)
        grid->addLayout(beside, r, 1);
    auto *e = new QLineEdit(this);
    e->setObjectName(objectName);
    e->setAccessibleName(spokenName(label));
    caption->setBuddy(e);
    grid->addWidget(e, r + 1, 0, 1, 2);
    button = chooserButton(this, buttonName, buttonHint);
    grid->addWidget(button, r + 1, 2);
    // Only the field, its label and its button are recorded. Widgets inside beside are not, so
    // setRowVisible() on the field leaves them as they are.
    m_rowList.append({e, caption, {button}});
    return e;
}

QLineEdit *ElementDialog::editBeside(const QString &objectName, const QString &label,
                                     const QString &hint, QGridLayout *grid)
{
    if (!grid)
        grid = rows();
    auto *e = new QLineEdit(this);
    // Joins the last row of the grid instead of starting one, so it must be called right after the
    // row it belongs to. Columns 3 and 4 lie to the right of that row's label, control and button
    // in columns 0 to 2.
    QLabel *caption = labelledControl(grid, e, objectName, label, hint, nullptr,
                                      std::max(0, grid->rowCount() - 1), 3);
    m_rowList.append({e, caption, {}});
    return e;
}

void ElementDialog::radioRow(const QString &label, std::initializer_list<RadioChoice> choices,
                             bool packed, QGridLayout *grid)
{
    if (!grid)
        grid = rows();
    const int r = nextRow(grid);
    QHBoxLayout *line = radioLine(this, choices, packed);
    QList<QWidget *> buttons;
    // The buttons are read back from the line. The stretch of a packed line is an item without a
    // widget and is skipped.
    for (int i = 0; i < line->count(); ++i)
        if (QWidget *w = line->itemAt(i)->widget())
            buttons << w;
    QLabel *caption = nullptr;
    if (!label.isEmpty()) {
        caption = new QLabel(label, this);
        if (!buttons.isEmpty())
            caption->setBuddy(buttons.first());
        grid->addWidget(caption, r, 0);
        grid->addLayout(line, r, 1);
    } else {
        grid->addLayout(line, r, 0, 1, 2);
    }
    // The first button stands for the whole row: of three buttons it is the control and the other
    // two are its companions. setRowVisible() and rowLabel() find the row only through that first
    // one.
    if (!buttons.isEmpty())
        m_rowList.append({buttons.first(), caption, buttons.mid(1)});
}

QGroupBox *ElementDialog::groupRows(const QString &objectName, const QString &title, bool spoken)
{
    QGroupBox *g = rowGroup(this, objectName, title, spoken);
    // Groups stack in the order of the calls. To fill one, pass rowsOf() of the returned box as
    // the grid of the row methods; without a grid they use the dialog's main one.
    m_body->addWidget(g);
    return g;
}

void ElementDialog::setDialogFont(const QString &family, int pixels, bool bold)
{
    // Child widgets inherit the dialog's font, except for what they set themselves.
    setFont(dialogFont(family, pixels, bold));
}

void ElementDialog::setRowVisible(QWidget *control, bool visible)
{
    // Looks for the row whose main control this is; its label, if it has one, and its companions
    // change with it.
    for (const Row &r : std::as_const(m_rowList)) {
        if (r.control != control)
            continue;
        r.control->setVisible(visible);
        if (r.label)
            r.label->setVisible(visible);
        for (QWidget *w : r.others)
            w->setVisible(visible);
        return;
    }
    // A widget that heads no recorded row, such as a group box from groupRows(), is shown or
    // hidden by itself.
    control->setVisible(visible);
}

QLabel *ElementDialog::rowLabel(QWidget *control) const
{
    for (const Row &r : m_rowList)
        if (r.control == control)
            return r.label;
    // Null can mean either an unknown control or a row without a label, so callers have to check
    // before using the result.
    return nullptr;
}
