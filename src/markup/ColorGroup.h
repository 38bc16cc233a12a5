// The colour group of the element dialogs: a button naming the colour, three spin edits for
// red, green and blue (0 to 255 in steps of 3), a swatch, and the colour dialog through the
// modal seam. A colour is written as its colour text RRGGBB (six upper-case hexadecimal
// digits, red first, no "#").
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QSpinBox;
class QToolButton;

// ---- Plain colour routines ----------------------------------------------------------------

// The class library's colour number: red + 256 * green + 65536 * blue.
int colorValue(int red, int green, int blue);
// The colour text of a colour: the colour number in hexadecimal (BBGGRR, upper case, at least
// six digits) turned into RRGGBB.
QString colorText(const QColor &color);
// The colour a colour text stands for: six hexadecimal digits in either case, red first.
// Nothing for any other text (a colour name, too few or too many digits, other characters).
std::optional<QColor> colorOfText(const QString &text);

// A rounded square showing one colour; releasing the mouse on it asks for another colour.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    QSize sizeHint() const override { return {24, 24}; }

signals:
    void released();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QColor m_color = Qt::black;
};

// One colour group. The three spin edits and the swatch always show the same colour: the group
// starts at 0, 0, 0 with a black swatch, so a dialog confirmed without a change gives "000000".
class ColorGroup : public QWidget {
    Q_OBJECT
public:
    // Designer names of the controls, and the button's caption and hint. The hint also names
    // the spin edits and the swatch for screen readers ("Text red", "Text colour").
    struct Names {
        QString button, caption, hint, red, green, blue, swatch;
    };
    // withHeadings puts the labels "red", "green" and "blue" above the spin edits.
    ColorGroup(const Names &names, QWidget *parent, bool withHeadings = false);

    QToolButton *button = nullptr;
    QSpinBox *red = nullptr, *green = nullptr, *blue = nullptr;
    ColorSwatch *swatch = nullptr;

    // The swatch's colour (that of the spin edits).
    QColor color() const;
    // The group's colour text, RRGGBB.
    QString colorText() const;
    // Presets the spin edits from a colour text; the swatch follows once. A text that is no
    // colour text leaves the group as it was and gives false.
    bool preset(const QString &colorText);
    // Sets the three spin edits; the swatch follows.
    void setComponents(int red, int green, int blue);
    // The colour dialog, preset with the group's colour; on OK the group takes the chosen
    // colour, on Cancel nothing changes. True when a colour was chosen.
    bool chooseColor();

    // The button's width, for groups laid out one above the other with buttons of one width.
    void setButtonWidth(int width);

    // Width of the button column, the spin edits and the swatch, for headings of several
    // groups laid out one above the other.
    static constexpr int buttonWidth = 99;
    static constexpr int spinWidth = 46;

signals:
    // The swatch took another colour (spin edits or colour dialog).
    void colorChanged(const QColor &color);

private:
    void updateSwatch();   // the swatch from the spin edits
    bool m_presetting = false;
};
