#include "markup/tables/Table2.h"

#include "markup/Compose.h"
#include "markup/tables/SpansPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

TTabla2 *Tabla2 = nullptr;

QString cellTagName(int kind)
{
    switch (kind) {
    case 2: return QStringLiteral("TR");
    case 3: return QStringLiteral("TH");
    case 4: return QStringLiteral("TD");
    default: return {};
    }
}

QString cellCaption(int kind)
{
    switch (kind) {
    case 2: return QStringLiteral("Table Row");
    case 3: return QStringLiteral("Table Header");
    case 4: return QStringLiteral("Table Data");
    default: return {};
    }
}

QStringList tabla2HorizontalEntries()
{
    return {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right"),
            QStringLiteral("Decimal"), QStringLiteral("Justify")};
}

QStringList tabla2VerticalEntries()
{
    return {QStringLiteral("Middle"), QStringLiteral("Top"), QStringLiteral("Baseline"), QStringLiteral("Bottom")};
}

QString composeTabla2(const Tabla2Fields &f)
{
    QString tag = cellTagName(f.kind) + plainAttribute(QStringLiteral("ALIGN"), f.horizontal.toLower())
        + plainAttribute(QStringLiteral("VALIGN"), f.vertical.toLower())
        + quotedAttribute(QStringLiteral("DP"), f.decimalPoint) + wordIf(f.noWrap, QStringLiteral("NOWRAP"));
    if (f.kind != 2)
        tag += composeSpans(f.spans) + quotedAttribute(QStringLiteral("AXIS"), f.axisName)
            + quotedAttribute(QStringLiteral("AXES"), f.axesNames);
    return tag;
}

TTabla2::TTabla2(QWidget *owner, int kind)
    : ElementDialog(owner, QStringLiteral("Tabla2"), cellCaption(kind) + html3CaptionMark), m_kind(kind)
{
    GroupBox1 = groupRows(QStringLiteral("GroupBox1"), QStringLiteral("Alignment:"));
    CalH = comboRow(QStringLiteral("CalH"), QStringLiteral("Horizontal:"), {}, false, rowsOf(GroupBox1));
    CalV = comboRow(QStringLiteral("CalV"), QStringLiteral("Vertical:"), {}, false, rowsOf(GroupBox1));
    EDP = editRow(QStringLiteral("EDP"), QStringLiteral("Decimal point:"));
    CNW = checkRow(QStringLiteral("CNW"), QStringLiteral(" No &Wrap"));

    Panel1 = new SpansPanel(this);
    EAxiN = editRow(QStringLiteral("EAxiN"), QStringLiteral("Axis name:"), {}, Panel1->rows());
    Eaxen = editRow(QStringLiteral("Eaxen"), QStringLiteral("Axes names:"), {}, Panel1->rows());
    body()->addWidget(Panel1);
    // A row has no spans and no axes: their panel is hidden, so Tab never reaches it.
    setRowVisible(Panel1, m_kind != 2);
}

void TTabla2::applyVariant(const QString &code)
{
    Q_UNUSED(code);   // the builder chose the kind; the dialog takes no mode code
    fillSortedList(CalH, tabla2HorizontalEntries());
    fillSortedList(CalV, tabla2VerticalEntries());
    OKBtn->setFocus(Qt::OtherFocusReason);
}

Tabla2Fields TTabla2::fields() const
{
    Tabla2Fields f;
    f.kind = m_kind;
    f.horizontal = chosenEntry(CalH);
    f.vertical = chosenEntry(CalV);
    f.decimalPoint = EDP->text();
    f.noWrap = CNW->isChecked();
    if (!Panel1->isHidden()) {
        f.spans = Panel1->fields();
        f.axisName = EAxiN->text();
        f.axesNames = Eaxen->text();
    }
    return f;
}

void TTabla2::compose()
{
    TagText = composeTabla2(fields());
}
