#include "markup/tables/Table2n.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/ColorGroup.h"
#include "markup/Compose.h"
#include "markup/tables/SpansPanel.h"
#include "markup/tables/Table2.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TTabla2N *Tabla2N = nullptr;

QStringList tabla2NHorizontalEntries()
{
    return {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")};
}

QStringList tabla2NVerticalEntries(bool standard)
{
    QStringList entries = {QStringLiteral("Middle"), QStringLiteral("Top")};
    if (standard)
        entries << QStringLiteral("Baseline");
    entries << QStringLiteral("Bottom");
    return entries;
}

QString composeTabla2N(const Tabla2NFields &f)
{
    const bool cell = f.kind != 2;
    QString tag = cellTagName(f.kind);
    if (cell)
        tag += widthAttribute(f.cellWidth.toLower(), f.percentage);
    tag += plainAttribute(QStringLiteral("ALIGN"), f.horizontal.toLower())
        + plainAttribute(QStringLiteral("VALIGN"), f.vertical.toLower());
    if (cell) {
        tag += wordIf(f.noWrap, QStringLiteral("NOWRAP")) + composeSpans(f.spans);
        if (!f.bgColor.isEmpty())
            tag += QStringLiteral(" BGCOLOR=#") + f.bgColor.toUpper();
    }
    return tag;
}

TTabla2N::TTabla2N(QWidget *owner, int kind, const QString &styleMode)
    : ElementDialog(owner, QStringLiteral("Tabla2N"), cellCaption(kind)), m_kind(kind),
      m_standard(styleMode == QLatin1String("standard"))
{
    if (m_standard)
        addCaptionMark(netscapeMark);
    GroupBox1 = groupRows(QStringLiteral("GroupBox1"), QStringLiteral("Alignment:"));
    CalH = comboRow(QStringLiteral("CalH"), QStringLiteral("Horizontal:"), {}, false, rowsOf(GroupBox1));
    CalV = comboRow(QStringLiteral("CalV"), QStringLiteral("Vertical:"), {}, false, rowsOf(GroupBox1));

    Panel1 = new SpansPanel(this);
    QGridLayout *cells = Panel1->rows();
    ECW = editRow(QStringLiteral("ECW"), QStringLiteral("Cell Width:"), {}, cells);
    CPerc = checkRow(QStringLiteral("CPerc"), QStringLiteral(" in percentage"), {}, cells);
    CNW = checkRow(QStringLiteral("CNW"), QStringLiteral(" No &Wrap"), {}, cells);
    // No Wrap belongs to the full mode's tag set.
    setRowVisible(CNW, m_standard);
    body()->addWidget(Panel1);

    auto *colorRow = new QHBoxLayout;
    color = new QPushButton(QStringLiteral("Color"), this);
    color->setObjectName(QStringLiteral("color"));
    color->setToolTip(QStringLiteral("Background color"));
    color->setAccessibleName(QStringLiteral("Color"));
    color->setAccessibleDescription(QStringLiteral("Background color"));
    color->setAutoDefault(false);
    Shape1 = new ColorSwatch(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAccessibleName(QStringLiteral("Background color"));
    Shape1->setColor(Qt::white);
    Shape1->hide();   // until a colour is chosen
    colorRow->addWidget(color);
    colorRow->addWidget(Shape1);
    colorRow->addStretch(1);
    body()->addLayout(colorRow);
    connect(color, &QPushButton::clicked, this, &TTabla2N::colorClick);

    // A row has no width, spans, No Wrap or colour: all of them are hidden, so Tab never
    // reaches them.
    if (m_kind == 2) {
        setRowVisible(Panel1, false);
        color->hide();
    }
}

void TTabla2N::applyVariant(const QString &code)
{
    Q_UNUSED(code);   // the builder chose the kind; the dialog takes no mode code
    fillSortedList(CalH, tabla2NHorizontalEntries());
    fillSortedList(CalV, tabla2NVerticalEntries(m_standard));
    OKBtn->setFocus(Qt::OtherFocusReason);
}

void TTabla2N::colorClick()
{
    QColor c = Shape1->color();
    if (!Modal::color(c, this))
        return;
    Shape1->setColor(c);
    Shape1->show();
}

Tabla2NFields TTabla2N::fields() const
{
    Tabla2NFields f;
    f.kind = m_kind;
    f.horizontal = chosenEntry(CalH);
    f.vertical = chosenEntry(CalV);
    if (!Panel1->isHidden()) {
        f.cellWidth = ECW->text();
        f.percentage = CPerc->isChecked();
        f.noWrap = !CNW->isHidden() && CNW->isChecked();
        f.spans = Panel1->fields();
        if (!Shape1->isHidden())
            f.bgColor = colorText(Shape1->color());
    }
    return f;
}

void TTabla2N::compose()
{
    TagText = composeTabla2N(fields());
}

// ---- The builder -------------------------------------------------------------------------

void tagTableN(MarkupHost &host, int kind)
{
    if (cellTagName(kind).isEmpty())
        return;
    TTabla2N dialog(host.dialogOwner(), kind, host.editingMode());
    const FormGlobal named(Tabla2N, dialog);
    if (!runModal(dialog))
        return;
    tagSimples(host, dialog.TagText);
}
