// The font chooser: a FONT tag with size, face and colour, wrapped in the B, I and U tags
// chosen. It hands its result over in fontTagOpen and fontTagClose.
#pragma once

#include "markup/ElementDialog.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class EditTarget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

// The opening text composed on OK.
extern QString fontTagOpen;
// The closing text: the caller presets it, OK appends the closing style tags.
extern QString fontTagClose;
// True once a colour was chosen in the open chooser.
extern bool fontColorChanged;

struct FontChooserFields {
    QString size;              // "1" to "7", empty when none is chosen
    bool plus = false, minus = false;
    QString family;            // the sample's caption
    bool colorChanged = false;
    QColor color;
    bool bold = false, italic = false, underline = false;
};

struct FontTags {
    QString open;      // "<U><I><B><FONT ...>" for the styles chosen
    QString closers;   // "</B></I></U>" for the same styles, to follow the caller's preset
};

// "<FONT", " SIZE=" with "+" or "-" and the size, " FACE=\"...\"", " COLOR=#RRGGBB", ">",
// then B, I and U in front of it in that order.
FontTags composeFontTags(const FontChooserFields &f);
// The families of the installed fonts.
QStringList installedFontFamilies();

// The 16-colour grid: a click on a cell chooses its colour as the foreground.
class TColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit TColorGrid(QWidget *parent = nullptr);
    // The standard 16 colours, in the grid's order, and their names.
    static const QList<QColor> &gridColors();
    static const QStringList &gridColorNames();
    QColor ForegroundColor;
    QToolButton *cell(int i) const { return m_cells.value(i); }
signals:
    void OnChange();

private:
    QList<QToolButton *> m_cells;
};

class TFontsOvi : public ElementDialog {
    Q_OBJECT
public:
    explicit TFontsOvi(QWidget *owner);
    QListWidget *LstFamilies = nullptr;
    QCheckBox *CNormal = nullptr, *CBold = nullptr, *CItalic = nullptr, *CUnderline = nullptr;
    QListWidget *LSize = nullptr;
    QCheckBox *plus = nullptr, *minus = nullptr;
    TColorGrid *FontColorGrid = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Fuente = nullptr;   // the sample
    FontChooserFields fields() const;

    void LstFamiliesClick();
    void CNormalClick();
    void CBoldClick(QCheckBox *box);
    void fuenteEstilo();
    void FontColorGridChange();
    void Button1Click();

protected:
    void applyVariant(const QString &code) override;
    void compose() override;

private:
    QColor m_color = Qt::black;
};

// The chooser while it is open (null otherwise).
extern TFontsOvi *FontsOvi;

// The editing window's Type specs command: the chooser owned by the window; on OK its tags go
// around the target's selection, or with the caret between them (the FONT element always
// closed). The window makes the insertion one step for Undo.
void runTypeSpecs(QWidget *owner, EditTarget &target);
