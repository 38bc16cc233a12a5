/*
 * Builds a BASEFONT tag, or a FONT tag with only a size, and inserts it through the host.
 * tagBaseFont puts the mode into TagText, runs the dialog modally and reads the composed tag from
 * the same string afterwards. While the dialog is open, a change of the size's text goes through
 * the range check. On composing, fields() gathers the controls and composeBaseFont turns them into
 * text without touching a widget.
 */
#include "markup/fonts/Basef.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

TBaseFont *BaseFont = nullptr;

namespace {

// A spin edit whose text takes whatever is typed, so that a size out of range reaches the
// range check (which warns) instead of being swallowed by the keyboard.
class SizeSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    QLineEdit *edit() const { return lineEdit(); }
    // Text the base class calls Invalid, such as "9" in the range 1 to 7, is passed as
    // Intermediate, so it stays in the edit and textChanged reaches FuenteChange.
    QValidator::State validate(QString &input, int &pos) const override
    {
        const QValidator::State s = QSpinBox::validate(input, pos);
        return s == QValidator::Invalid ? QValidator::Intermediate : s;
    }
};

} // namespace

// Text that is no integer counts as 1, so emptying the box to retype passes the range check
// silently, while "0" or "12" comes back as typed and fails it.
int baseFontValue(const QString &text)
{
    bool ok = false;
    const int n = trimSpaces(text).toInt(&ok);
    return ok ? n : 1;
}

bool baseFontInRange(int n)
{
    return n >= 1 && n <= 7;
}

QString composeBaseFont(const BaseFontFields &f)
{
    const QString n = QString::number(f.size);
    if (f.mode != QLatin1String("2"))
        return QStringLiteral("BASEFONT SIZE=") + n;
    if (f.kind == QLatin1String("Relative +"))
        return QStringLiteral("FONT SIZE=\"+") + n + QLatin1Char('"');
    if (f.kind == QLatin1String("Relative -"))
        return QStringLiteral("FONT SIZE=\"-") + n + QLatin1Char('"');
    // Reached for "Absolute" and for no kind chosen: size 3 gives FONT SIZE=3, where "Relative -"
    // gives FONT SIZE="-3".
    return QStringLiteral("FONT SIZE=") + n;
}

TBaseFont::TBaseFont(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("BaseFont"), QStringLiteral("Base Font Size [N]"))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *spin = new SizeSpinBox(this);
    spin->setRange(1, 7);
    spin->setValue(1);
    Fuente = spin;
    rows()->addWidget(Fuente, 0, 1);
    auto *label = new QLabel(QStringLiteral("Size:"), this);
    label->setBuddy(Fuente);
    rows()->addWidget(label, 0, 0);
    Fuente->setObjectName(QStringLiteral("Fuente"));
    Fuente->setAccessibleName(QStringLiteral("Size"));
    connect(spin->edit(), &QLineEdit::textChanged, this, [this] { FuenteChange(); });
    Cti = comboRow(QStringLiteral("Cti"), QStringLiteral("Type:"));
    setClientSize(250, 134);
}

void TBaseFont::applyVariant(const QString &code)
{
    m_mode = code;
    if (code == QLatin1String("2")) {
        Cti->addItems({QStringLiteral("Absolute"), QStringLiteral("Relative +"), QStringLiteral("Relative -")});
        // Filling an empty combo box selects its first entry; -1 takes that back, so no kind is
        // preset.
        Cti->setCurrentIndex(-1);
    } else {
        setRowVisible(Cti, false);
        if (code == QLatin1String("3"))
            setWindowTitle(QStringLiteral("BaseFont Size"));
    }
    Fuente->setFocus(Qt::OtherFocusReason);
}

void TBaseFont::FuenteChange()
{
    if (m_resetting)
        return;
    auto *spin = static_cast<SizeSpinBox *>(Fuente);
    if (baseFontInRange(baseFontValue(spin->edit()->text())))
        return;
    Modal::message(QString::fromLatin1(baseFontRangeWarning), Modal::Kind::Warning, Modal::Buttons::Ok, this);
    activateWindow();
    // The setters below can change the edit's text and so call FuenteChange again; the flag makes
    // those nested calls return at once.
    m_resetting = true;
    spin->setValue(1);
    spin->edit()->setText(QStringLiteral("1"));
    m_resetting = false;
}

BaseFontFields TBaseFont::fields() const
{
    BaseFontFields f;
    f.mode = m_mode;
    f.size = baseFontValue(static_cast<SizeSpinBox *>(Fuente)->edit()->text());
    if (!baseFontInRange(f.size))
        f.size = 1;
    f.kind = chosenEntry(Cti);
    return f;
}

void TBaseFont::compose()
{
    TagText = composeBaseFont(fields());
}

void tagBaseFont(MarkupHost &host, const QString &mode)
{
    TBaseFont dialog(host.dialogOwner());
    const FormGlobal named(BaseFont, dialog);
    dialog.TagText = mode;
    if (!runModal(dialog))
        return;
    tagSimples(host, dialog.TagText);
}
