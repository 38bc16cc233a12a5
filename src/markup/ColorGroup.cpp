/*
 * Converts colours to and from their text form and keeps three spin edits and a swatch on one
 * colour. Typing, preset() and the colour dialog all change the spin edits, and updateSwatch()
 * then carries their values to the swatch and reports the change. While several spin edits are set
 * together, m_presetting holds that step back so that listeners see one change. color() and
 * colorText() read the swatch, so they are right once updateSwatch() has run.
 */
#include "markup/ColorGroup.h"

#include "platform/Utiles.h"
#include "platform/Modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>

// ---- Plain colour routines ----------------------------------------------------------------

int colorValue(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

QString colorText(const QColor &color)
{
    // Red 255, green 128, blue 0 gives 33023, which is 80FF in hexadecimal. Padding makes it
    // 0080FF, and swapping the outer pairs gives FF8000. Without the zeros the pairs would not
    // line up.
    const int value = colorValue(color.red(), color.green(), color.blue());
    return invertColorHex(QString::number(value, 16).toUpper().rightJustified(6, QLatin1Char('0')));
}

std::optional<QColor> colorOfText(const QString &text)
{
    if (text.size() != 6)
        return std::nullopt;
    // Digits are checked one by one because a number parser would let through prefixes and signs:
    // "0x12AB" has six characters but is refused for its x.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
        if (!hex)
            return std::nullopt;
    }
    const QString upper = text.toUpper();
    return QColor(hexColorComponent(upper, 3, 3), hexColorComponent(upper, 3, 2),
                  hexColorComponent(upper, 3, 1));
}

// ---- ColorSwatch --------------------------------------------------------------------------

ColorSwatch::ColorSwatch(QWidget *parent) : QWidget(parent)
{
    setFixedSize(24, 24);
}

void ColorSwatch::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawRoundedRect(rect(), 5, 5);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    // Taken here: passed on, the release would reach the group box around the swatch, which may
    // open a colour dialog of its own.
    e->accept();
    // Qt keeps sending mouse events to the widget that was pressed, so the release can lie outside
    // the square; dragging off it cancels the click.
    if (rect().contains(e->position().toPoint()))
        emit released();
}

// ---- ColorGroup ---------------------------------------------------------------------------

ColorGroup::ColorGroup(const Names &names, QWidget *parent, bool withHeadings) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    const int row = withHeadings ? 1 : 0;

    button = new QToolButton(this);
    button->setObjectName(names.button);
    button->setText(names.caption);
    button->setToolTip(names.hint);
    button->setAccessibleName(names.caption.trimmed());
    // Measured after setText(), since the size hint depends on the caption. A caption that needs
    // more than buttonWidth widens the button instead of being cut.
    button->setFixedSize(std::max(buttonWidth, button->sizeHint().width()), 25);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    grid->addWidget(button, row, 0);
    grid->addItem(new QSpacerItem(4, 1, QSizePolicy::Fixed, QSizePolicy::Minimum), row, 1);

    const struct { QSpinBox **spin; const QString *name; const char *word; } spins[] = {
        {&red, &names.red, "red"}, {&green, &names.green, "green"}, {&blue, &names.blue, "blue"},
    };
    int column = 2;
    for (const auto &s : spins) {
        auto *spin = new QSpinBox(this);
        spin->setObjectName(*s.name);
        spin->setRange(0, 255);
        spin->setSingleStep(3);
        spin->setValue(0);
        spin->setFixedWidth(spinWidth);
        spin->setAccessibleName(names.hint + QLatin1Char(' ') + QLatin1String(s.word));
        spin->setToolTip(names.hint);
        grid->addWidget(spin, row, column);
        if (withHeadings) {
            auto *heading = new QLabel(QLatin1String(s.word), this);
            heading->setAlignment(Qt::AlignCenter);
            grid->addWidget(heading, 0, column);
        }
        // Connected after the range and value are set: swatch is still null inside this loop, and
        // updateSwatch() uses it.
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (!m_presetting)
                updateSwatch();
        });
        *s.spin = spin;
        ++column;
    }
    grid->addItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Minimum), row, column++);

    swatch = new ColorSwatch(this);
    swatch->setObjectName(names.swatch);
    swatch->setAccessibleName(names.hint + QStringLiteral(" colour"));
    swatch->setToolTip(names.hint);
    grid->addWidget(swatch, row, column);
    // The spin edits take columns 2 to 4, the gap 5 and the swatch 6; the empty column 7 takes the
    // spare width, so the controls stay together on the left.
    grid->setColumnStretch(column + 1, 1);

    connect(button, &QToolButton::clicked, this, [this] { chooseColor(); });
    connect(swatch, &ColorSwatch::released, this, [this] { chooseColor(); });
}

void ColorGroup::setButtonWidth(int width)
{
    button->setFixedWidth(width);
}

QColor ColorGroup::color() const
{
    return swatch->color();
}

QString ColorGroup::colorText() const
{
    return ::colorText(color());
}

void ColorGroup::updateSwatch()
{
    const QColor c(red->value(), green->value(), blue->value());
    // Setting the same colour again emits no colorChanged.
    if (c == swatch->color())
        return;
    swatch->setColor(c);
    emit colorChanged(c);
}

void ColorGroup::setComponents(int r, int g, int b)
{
    // The swatch follows once, after all three are set.
    m_presetting = true;
    // Without the flag, going from 0, 0, 0 to 255, 128, 0 would report 255, 0, 0 on the way.
    red->setValue(r);
    green->setValue(g);
    blue->setValue(b);
    m_presetting = false;
    updateSwatch();
}

bool ColorGroup::preset(const QString &text)
{
    const std::optional<QColor> c = colorOfText(text);
    if (!c)
        return false;
    setComponents(c->red(), c->green(), c->blue());
    return true;
}

bool ColorGroup::chooseColor()
{
    QColor c = color();
    // c goes in as the preset and comes back as the choice. Choosing the colour already shown
    // still gives true, though colorChanged stays silent.
    if (!Modal::color(c, window()))
        return false;
    // Blue, green, red in this order; the swatch ends at the chosen colour.
    m_presetting = true;
    blue->setValue(c.blue());
    green->setValue(c.green());
    red->setValue(c.red());
    m_presetting = false;
    updateSwatch();
    return true;
}
