/*
 * Lets the user pick family, style, size and colour with a live sample, and wraps the selection in
 * the resulting tags. runTypeSpecs presets the closing text, runs the chooser modally and passes
 * both texts to tagDoble. The handlers keep the check boxes consistent and redraw the sample; on
 * composing, fields() reads the controls and composeFontTags builds the strings. The result and
 * the colour flag are globals that outlive the dialog, so they have to be set afresh for an
 * opening.
 */
#include "markup/fonts/Fontenum.h"

#include "markup/ColorGroup.h"
#include "markup/Compose.h"
#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QString fontTagOpen;
QString fontTagClose;
bool fontColorChanged = false;
TFontsOvi *FontsOvi = nullptr;

// Each style goes in front of the opening text and its closer behind the earlier closers, so the
// tags nest properly. Bold and italic with size 3 open with <I><B><FONT SIZE=3 and close with
// </B></I>. A sign is written only together with a size, and plus wins if both flags are set.
FontTags composeFontTags(const FontChooserFields &f)
{
    QString t = QStringLiteral("<FONT");
    if (!f.size.isEmpty()) {
        t += QStringLiteral(" SIZE=");
        if (f.plus)
            t += QLatin1Char('+');
        else if (f.minus)
            t += QLatin1Char('-');
        t += f.size;
    }
    t += quotedAttribute(QStringLiteral("FACE"), f.family);
    if (f.colorChanged)
        t += QStringLiteral(" COLOR=#") + colorText(f.color);
    t += QLatin1Char('>');
    FontTags tags;
    if (f.bold) {
        t = QStringLiteral("<B>") + t;
        tags.closers += QStringLiteral("</B>");
    }
    if (f.italic) {
        t = QStringLiteral("<I>") + t;
        tags.closers += QStringLiteral("</I>");
    }
    if (f.underline) {
        t = QStringLiteral("<U>") + t;
        tags.closers += QStringLiteral("</U>");
    }
    tags.open = t;
    return tags;
}

QStringList installedFontFamilies()
{
    return QFontDatabase::families();
}

// ---- The colour grid -----------------------------------------------------------------------

const QList<QColor> &TColorGrid::gridColors()
{
    static const QList<QColor> colors = {
        QColor(0x00, 0x00, 0x00), QColor(0x80, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x80, 0x80, 0x00),
        QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x80), QColor(0x00, 0x80, 0x80), QColor(0x80, 0x80, 0x80),
        QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0x00, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00),
        QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF),
    };
    return colors;
}

// Runs parallel to gridColors(): the constructor reads both lists at the same index from 0 to 15,
// so an entry added, removed or moved in one needs the same change in the other.
const QStringList &TColorGrid::gridColorNames()
{
    static const QStringList names = {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray",
                                      "Silver", "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    return names;
}

TColorGrid::TColorGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FontColorGrid"));
    setAccessibleName(QStringLiteral("Font colour"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int i = 0; i < 16; ++i) {
        auto *b = new QToolButton(this);
        const QColor c = gridColors().at(i);
        const QString name = gridColorNames().at(i);
        b->setObjectName(QStringLiteral("FontColorGrid") + name);
        b->setAccessibleName(name);
        b->setToolTip(name);
        b->setFixedSize(20, 20);
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }").arg(c.name()));
        // The colour is captured by value, so each button keeps its own. ForegroundColor is set
        // before the signal because the chooser's handler reads it from there.
        connect(b, &QToolButton::clicked, this, [this, c] {
            ForegroundColor = c;
            emit OnChange();
        });
        // Two rows of eight: index 9, Red, lands in row 1, column 1.
        grid->addWidget(b, i / 8, i % 8);
        m_cells << b;
    }
}

// ---- The chooser ---------------------------------------------------------------------------

TFontsOvi::TFontsOvi(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("FontsOvi"), QStringLiteral("Font"))
{
    // Replaces the whole set of flags: with CustomizeWindowHint the default title bar buttons are
    // dropped and only the title and the close button are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *top = new QHBoxLayout;
    body()->addLayout(top);

    QGroupBox *nameGroup = rowGroup(this, QStringLiteral("GroupName"), QStringLiteral(" Name"), false);
    LstFamilies = new QListWidget(nameGroup);
    LstFamilies->setObjectName(QStringLiteral("LstFamilies"));
    LstFamilies->setAccessibleName(QStringLiteral("Name"));
    LstFamilies->setSortingEnabled(true);
    LstFamilies->addItems(installedFontFamilies());
    LstFamilies->setCurrentRow(-1);
    LstFamilies->setMinimumWidth(180);
    rowsOf(nameGroup)->addWidget(LstFamilies, 0, 0);
    top->addWidget(nameGroup, 1);

    QGroupBox *styleGroup = rowGroup(this, QStringLiteral("GroupStyle"), QStringLiteral(" Style "), false);
    CNormal = checkBox(styleGroup, QStringLiteral("CNormal"), QStringLiteral(" Normal"));
    CBold = checkBox(styleGroup, QStringLiteral("CBold"), QStringLiteral(" Bold"));
    CItalic = checkBox(styleGroup, QStringLiteral("CItalic"), QStringLiteral(" Italic"));
    CUnderline = checkBox(styleGroup, QStringLiteral("CUnderline"), QStringLiteral("Underline"));
    int row = 0;
    for (QCheckBox *c : {CNormal, CBold, CItalic, CUnderline})
        rowsOf(styleGroup)->addWidget(c, row++, 0);
    // row is 4 here, one past the last box; stretching that empty row keeps the boxes together at
    // the top.
    rowsOf(styleGroup)->setRowStretch(row, 1);
    top->addWidget(styleGroup);

    QGroupBox *sizeGroup = rowGroup(this, QStringLiteral("GroupSize"), QStringLiteral(" Size "), false);
    LSize = new QListWidget(sizeGroup);
    LSize->setObjectName(QStringLiteral("LSize"));
    LSize->setAccessibleName(QStringLiteral("Size"));
    LSize->setToolTip(QStringLiteral("1=Small ... 7=Bigger"));
    // Items sort as text, which matches the numeric order only while the sizes have one digit;
    // "10" would land between "1" and "2".
    LSize->setSortingEnabled(true);
    for (int i = 1; i <= 7; ++i)
        LSize->addItem(QString::number(i));
    // With no size selected, fields() leaves the size empty and the FONT tag gets no SIZE.
    LSize->setCurrentRow(-1);
    LSize->setMaximumWidth(60);
    const QString relative = QStringLiteral("Relative size to BASEFONT SIZE value");
    plus = checkBox(sizeGroup, QStringLiteral("plus"), QStringLiteral(" +"), relative);
    minus = checkBox(sizeGroup, QStringLiteral("minus"), QStringLiteral(" -"), relative);
    plus->setAccessibleName(QStringLiteral("Plus"));
    minus->setAccessibleName(QStringLiteral("Minus"));
    row = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{LSize, plus, minus})
        rowsOf(sizeGroup)->addWidget(w, row++, 0);
    top->addWidget(sizeGroup);

    auto *colours = new QHBoxLayout;
    body()->addLayout(colours);
    FontColorGrid = new TColorGrid(this);
    colours->addWidget(FontColorGrid);
    Button1 = new QPushButton(QStringLiteral("Color"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(QStringLiteral("Color"));
    Button1->setToolTip(QStringLiteral("Edit personalized colors"));
    colours->addWidget(Button1);
    colours->addStretch(1);

    Fuente = new QLabel(this);
    Fuente->setObjectName(QStringLiteral("Fuente"));
    Fuente->setAccessibleName(QStringLiteral("Sample"));
    Fuente->setMinimumHeight(40);
    Fuente->setFont(dialogFont(QStringLiteral("Arial"), 19));
    body()->addWidget(Fuente);

    connect(LstFamilies, &QListWidget::itemSelectionChanged, this, [this] { LstFamiliesClick(); });
    connect(CNormal, &QCheckBox::toggled, this, [this] { CNormalClick(); });
    for (QCheckBox *c : {CBold, CItalic, CUnderline})
        connect(c, &QCheckBox::toggled, this, [this, c] { CBoldClick(c); });
    // Checking one sign clears the other. The cleared box emits toggled(false), which its handler
    // ignores, so the two do not call each other endlessly. Both may be off, which means an
    // absolute size.
    connect(plus, &QCheckBox::toggled, this, [this](bool on) { if (on) minus->setChecked(false); });
    connect(minus, &QCheckBox::toggled, this, [this](bool on) { if (on) plus->setChecked(false); });
    connect(FontColorGrid, &TColorGrid::OnChange, this, &TFontsOvi::FontColorGridChange);
    connect(Button1, &QPushButton::clicked, this, &TFontsOvi::Button1Click);
    fuenteEstilo();
}

void TFontsOvi::applyVariant(const QString &code)
{
    Q_UNUSED(code);
    // A colour of an earlier opening is not written unless one is chosen again.
    fontColorChanged = false;
    LstFamilies->setFocus(Qt::OtherFocusReason);
}

void TFontsOvi::LstFamiliesClick()
{
    // The family chosen, not merely the one the keyboard focus stands on.
    const QList<QListWidgetItem *> chosen = LstFamilies->selectedItems();
    if (chosen.isEmpty())
        return;
    QListWidgetItem *item = chosen.first();
    // The caption is also the stored choice: fields() takes the family from it, so any other
    // sample text would end up in FACE.
    Fuente->setText(item->text());
    QFont f = Fuente->font();
    f.setFamily(item->text());
    Fuente->setFont(f);
    fuenteEstilo();
}

// Normal and the three styles exclude each other. Unchecking a style here runs CBoldClick, which
// leaves Normal alone when its box is off; checking a style unchecks Normal, which comes back here
// and only redraws. All four may be off.
void TFontsOvi::CNormalClick()
{
    if (CNormal->isChecked())
        for (QCheckBox *c : {CBold, CItalic, CUnderline})
            c->setChecked(false);
    fuenteEstilo();
}

void TFontsOvi::CBoldClick(QCheckBox *box)
{
    if (box->isChecked())
        CNormal->setChecked(false);
    fuenteEstilo();
}

// Rebuilds the sample's style and colour from the check boxes and m_color, keeping family and
// size. Normal overrides the styles because this also runs halfway through CNormalClick: when Bold
// has just been cleared, Italic may still be checked, and the sample should already look plain.
void TFontsOvi::fuenteEstilo()
{
    QFont f = Fuente->font();
    const bool normal = CNormal->isChecked();
    f.setBold(!normal && CBold->isChecked());
    f.setItalic(!normal && CItalic->isChecked());
    f.setUnderline(!normal && CUnderline->isChecked());
    Fuente->setFont(f);
    QPalette p = Fuente->palette();
    p.setColor(QPalette::WindowText, m_color);
    Fuente->setPalette(p);
}

void TFontsOvi::FontColorGridChange()
{
    m_color = FontColorGrid->ForegroundColor;
    fontColorChanged = true;
    fuenteEstilo();
}

void TFontsOvi::Button1Click()
{
    // The colour dialog works on a copy, so cancelling leaves m_color and the flag as they were.
    // Accepting sets the flag even if the colour is the same, and COLOR is then written.
    QColor c = m_color;
    if (!Modal::color(c, this))
        return;
    m_color = c;
    fontColorChanged = true;
    fuenteEstilo();
}

FontChooserFields TFontsOvi::fields() const
{
    FontChooserFields f;
    const QList<QListWidgetItem *> sizes = LSize->selectedItems();
    if (!sizes.isEmpty())
        f.size = sizes.first()->text();
    f.plus = plus->isChecked();
    f.minus = minus->isChecked();
    // Empty until a family has been chosen, since the label starts without a caption.
    f.family = Fuente->text();
    f.colorChanged = fontColorChanged;
    f.color = m_color;
    // CNormal needs no field of its own: its handler has already cleared the three styles when it
    // is checked.
    f.bold = CBold->isChecked();
    f.italic = CItalic->isChecked();
    f.underline = CUnderline->isChecked();
    return f;
}

void TFontsOvi::compose()
{
    const FontTags tags = composeFontTags(fields());
    fontTagOpen = tags.open;
    // Appended, not assigned: the preset </FONT> has to come first, as FONT is the innermost
    // element. Composing twice without a new preset would repeat the closers.
    fontTagClose += tags.closers;
}

void runTypeSpecs(QWidget *owner, EditTarget &target)
{
    TFontsOvi dialog(owner);
    const FormGlobal named(FontsOvi, dialog);
    // The FONT element is always closed: around a selection, and with the caret between its
    // tags when nothing is selected.
    fontTagClose = QStringLiteral("</FONT>");
    const bool ok = runModal(dialog);
    // On cancel fontTagOpen may still hold the text of an earlier opening, so the result of
    // runModal decides, not the string alone.
    if (!ok || fontTagOpen.isEmpty())
        return;
    tagDoble(target, fontTagOpen, fontTagClose);
}
