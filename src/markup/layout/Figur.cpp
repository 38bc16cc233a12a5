/*
 * Builds a figure around the selection: the FIG start tag with its attributes, then an optional
 * caption and credit. Tfigura gathers the values from its rows and the Clear Type group, fields()
 * packs them, and compose() hands them to composeFigura, leaving the text in TagText. tagFig puts
 * that text before the selection and the end tag after it. The unit helpers stand apart from the
 * dialog class: one builds the radio buttons, one reads them and one writes the attribute.
 */
#include "markup/layout/Figur.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/layout/Divis.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

Tfigura *figura = nullptr;

// ---- The unit of sizes -------------------------------------------------------------------

QString unitsAttribute(FigureUnit unit)
{
    switch (unit) {
    // Without a chosen unit no attribute is written, and the empty string adds nothing to the tag.
    case FigureUnit::None: break;
    case FigureUnit::En: return QStringLiteral(" UNITS=en");
    case FigureUnit::Pixels: return QStringLiteral(" UNITS=pixels");
    }
    return {};
}

// Returns the panel for the caller to place in a layout, and sets re and rp to the new buttons.
// The parent owns the panel, and the panel owns both buttons.
QWidget *unitChoice(QWidget *parent, QRadioButton *&re, QRadioButton *&rp)
{
    // Radio buttons exclude each other within one parent, so a panel of their own keeps these two
    // apart from other choices in the dialog.
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Unit"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    re = new QRadioButton(QStringLiteral("en"), panel);
    re->setObjectName(QStringLiteral("Re"));
    re->setAccessibleName(QStringLiteral("Unit en"));
    re->setToolTip(QStringLiteral("1 en = 1/2 tipographical point"));
    rp = new QRadioButton(QStringLiteral("pixels"), panel);
    rp->setObjectName(QStringLiteral("Rp"));
    rp->setAccessibleName(QStringLiteral("Unit pixels"));
    row->addWidget(re);
    row->addWidget(rp);
    row->addStretch(1);
    return panel;
}

// Neither button starts checked, so None means the user has not picked a unit. After the first
// click one of them stays checked.
FigureUnit unitOf(const QRadioButton *re, const QRadioButton *rp)
{
    if (re->isChecked())
        return FigureUnit::En;
    if (rp->isChecked())
        return FigureUnit::Pixels;
    return FigureUnit::None;
}

// ---- The figure --------------------------------------------------------------------------

QStringList figureAlignments()
{
    return {QStringLiteral("bleedleft"), QStringLiteral("bleedright"), QStringLiteral("Center"),
            QStringLiteral("Justify"), QStringLiteral("Left"), QStringLiteral("Right")};
}

QString composeFigura(const FiguraFields &f)
{
    // Width "100", height "50" and pixels give WIDTH=100 HEIGHT=50 UNITS=pixels. The line break
    // ends the start tag, so a caption or credit begins on its own line.
    QString s = QStringLiteral("<FIG") + quotedAttribute(QStringLiteral("SRC"), f.graphic)
        + plainAttribute(QStringLiteral("ALIGN"), f.alignment.toLower())
        + plainAttribute(QStringLiteral("WIDTH"), f.width) + plainAttribute(QStringLiteral("HEIGHT"), f.height)
        + unitsAttribute(f.unit) + clearTypeText(f.clear) + wordIf(f.noFlow, QStringLiteral("NOFLOW"))
        + quotedAttribute(QStringLiteral("IMAGEMAP"), f.imageMap) + QStringLiteral(">\n");
    const QString caption = trimSpaces(f.captionText);
    // The caption's alignment counts only when there is a text; a chosen alignment alone writes
    // nothing.
    if (!caption.isEmpty()) {
        s += f.captionAlignment.isEmpty()
            ? QStringLiteral("<CAPTION >")
            : QStringLiteral("<CAPTION ALIGN=") + f.captionAlignment.toLower() + QLatin1Char('>');
        s += caption + QStringLiteral("</CAPTION>\n");
    }
    const QString credit = trimSpaces(f.credits);
    if (!credit.isEmpty())
        s += QStringLiteral("<CREDIT>") + credit + QStringLiteral("</CREDIT>\n");
    return s;
}

Tfigura::Tfigura(QWidget *owner) : ElementDialog(owner, QStringLiteral("figura"), QStringLiteral("Figure"))
{
    GroupBox1 = new QGroupBox(QStringLiteral("URLs:"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    body()->addWidget(GroupBox1);
    auto *urls = new QGridLayout(GroupBox1);
    EIm = fileRow(QStringLiteral("EIm"), QStringLiteral("Graphic:"), imageFilter, QStringLiteral("Simage"),
                  QStringLiteral("Select image file"), {}, urls);
    // fileRow returns the field and not its button, so the button is looked up by the name just
    // given to it.
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    eimap = fileRow(QStringLiteral("eimap"), QStringLiteral("Image Map:"), imageFilter,
                    QStringLiteral("SpeedButton1"), QStringLiteral("Select image map file"), {}, urls);
    SpeedButton1 = findChild<QToolButton *>(QStringLiteral("SpeedButton1"));

    Calignment = comboRow(QStringLiteral("Calignment"), QStringLiteral("Alignment:"));
    Calignment->addItems(figureAlignments());
    // Without this the first entry, "bleedleft", would be selected from the start and written into
    // every untouched figure.
    Calignment->setCurrentIndex(-1);   // nothing chosen until the user picks an entry
    Ec = editRow(QStringLiteral("Ec"), QStringLiteral("Credits:"));

    GroupBox2 = new QGroupBox(QStringLiteral("Caption:"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    body()->addWidget(GroupBox2);
    auto *caption = new QGridLayout(GroupBox2);
    Et = editRow(QStringLiteral("Et"), QStringLiteral("Text:"), {}, caption);
    // The caption's row labels are short and "Alignment:" appears twice in the dialog, so the
    // accessible names tell these fields apart.
    Et->setAccessibleName(QStringLiteral("Caption text"));
    Cal2 = comboRow(QStringLiteral("Cal2"), QStringLiteral("Alignment:"), {}, false, caption);
    Cal2->setAccessibleName(QStringLiteral("Caption alignment"));
    // The caption takes the division's alignments, which lack the two bleed entries of the figure.
    Cal2->addItems(divisionAlignments());
    Cal2->setCurrentIndex(-1);

    Gclear = new TClearType(this);
    body()->addWidget(Gclear);

    auto *size = new QGridLayout;
    body()->addLayout(size);
    Ew = editRow(QStringLiteral("Ew"), QStringLiteral("Width:"), {}, size);
    EH = editRow(QStringLiteral("EH"), QStringLiteral("Height:"), {}, size);
    auto *unitLabel = new QLabel(QStringLiteral("Unit:"), this);
    // Fills Re and Rp, so it must run before the label takes Re as its buddy and before fields()
    // reads the buttons.
    QWidget *units = unitChoice(this, Re, Rp);
    unitLabel->setBuddy(Re);
    // The row is read once, before anything is added: the first addWidget makes the grid grow, and
    // a second rowCount() would put the buttons one row below their label.
    const int r = size->rowCount();
    size->addWidget(unitLabel, r, 0);
    size->addWidget(units, r, 1);
    CNF = checkRow(QStringLiteral("CNF"), QStringLiteral("No Flow"), {}, size);
}

FiguraFields Tfigura::fields() const
{
    // Filled by member name, so the order of these lines does not matter.
    FiguraFields f;
    f.graphic = EIm->text();
    f.imageMap = eimap->text();
    f.alignment = chosenEntry(Calignment);
    f.credits = Ec->text();
    f.captionText = Et->text();
    f.captionAlignment = chosenEntry(Cal2);
    f.clear = Gclear->fields();
    f.width = Ew->text();
    f.height = EH->text();
    f.unit = unitOf(Re, Rp);
    f.noFlow = CNF->isChecked();
    return f;
}

void Tfigura::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    EIm->setFocus(Qt::OtherFocusReason);
}

bool Tfigura::acceptable()
{
    // The graphic is the one field required here. While it is missing, the && stops before the
    // Clear Type check.
    return requireText(EIm, mustEnterName) && Gclear->acceptable();
}

void Tfigura::compose()
{
    // Replaces the mode code that tagFig stored in TagText.
    TagText = composeFigura(fields());
}

// ---- The builder -------------------------------------------------------------------------

void tagFig(MarkupHost &host)
{
    Tfigura dialog(host.dialogOwner());
    // Created after the dialog, so it goes first at the end of the function and figura does not
    // outlive the dialog it names.
    const FormGlobal named(figura, dialog);
    dialog.TagText = QStringLiteral("3");
    if (!runModal(dialog))
        return;
    // TagText holds the caption and credit too, so both end up inside the figure, ahead of the
    // selected text.
    tagDoble(host, dialog.TagText, QStringLiteral("</FIG>"));
}
