#include "markup/tables/Taexpnet.h"

#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/ElementDialog.h"
#include "markup/tables/CaptionGroup.h"
#include "markup/tables/Qxsgrid.h"
#include "platform/Modal.h"
#include "platform/THTMLViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

TTablaExpNet *TablaExpNet = nullptr;

// ---- The table composer --------------------------------------------------------------------

namespace {

QString shareOf(int width, qint64 sum, int count)
{
    if (sum <= 0)
        return QString::number(count > 0 ? nearestInt(100.0 / count) : 0) + QLatin1Char('%');
    if (width <= 0)
        return QStringLiteral("0%");
    return QString::number(nearestInt(100.0 / (double(sum) / width))) + QLatin1Char('%');
}

qint64 sumOf(const QList<int> &widths)
{
    qint64 sum = 0;
    for (int w : widths)
        sum += qMax(0, w);
    return sum;
}

} // namespace

QString propCol(const QList<int> &columnWidths, int col)
{
    return shareOf(columnWidths.value(col), sumOf(columnWidths), int(columnWidths.size()));
}

QStringList composeTableOpening(const TablaExpNetFields &f)
{
    const TablaNetFields table{f.width, f.percentage, f.border, f.cellSpacing, f.cellPadding, {f.caption, f.captionAlign}};
    return tablaNetLines(table, CaptionText::AsTyped);
}

QStringList composeTablaExpNet(const TablaExpNetFields &f)
{
    QStringList lines = composeTableOpening(f);
    const int cols = int(f.alignments.size());
    const qint64 sum = sumOf(f.columnWidths);
    // The first row's WIDTH attributes, worked out once.
    QStringList widths;
    if (f.percentage)
        for (int c = 0; c < cols; ++c)
            widths << QStringLiteral(" WIDTH=") + shareOf(f.columnWidths.value(c), sum, cols);
    // Each column's opening and closing tags depend on the row only through whether it is the
    // first row (the WIDTH shares) and whether it is a heading row: worked out once per kind.
    struct RowTags {
        QStringList open, close;
        bool made = false;
    };
    RowTags kinds[2][2];
    const QString left = QStringLiteral("Left");
    auto tagsOf = [&](int r) -> const RowTags & {
        const bool first = r == 1, heading = r <= f.headingRows;
        RowTags &t = kinds[first][heading];
        if (!t.made) {
            t.made = true;
            for (int c = 0; c < cols; ++c) {
                const QLatin1String tag = (c < f.headingColumns || heading) ? QLatin1String("TH") : QLatin1String("TD");
                QString open = QLatin1Char('<') + tag;
                if (first && f.percentage)
                    open += widths.at(c);
                const QString &align = f.alignments.at(c);
                if (align != left && !heading)
                    open += QLatin1String(" ALIGN=") + align;
                open += QLatin1Char('>');
                t.open << open;
                t.close << QLatin1String("</") + tag + QLatin1Char('>');
            }
        }
        return t;
    };
    lines.reserve(lines.size() + 2 * f.rows.size() + 1);
    const QString none;
    for (int r = 1; r <= f.rows.size(); ++r) {
        const QStringList &cells = f.rows.at(r - 1);
        const RowTags &t = tagsOf(r);
        // The line's length first, so that it is written into one allocation.
        qsizetype length = 5;
        for (int c = 0; c < cols; ++c)
            length += t.open.at(c).size() + (c < cells.size() ? cells.at(c).size() : 0) + t.close.at(c).size();
        QString line;
        line.reserve(length);
        for (int c = 0; c < cols; ++c) {
            line += t.open.at(c);
            line += c < cells.size() ? cells.at(c) : none;
            line += t.close.at(c);
        }
        line += QLatin1String("</TR>");
        lines << QStringLiteral("<TR>") << line;
    }
    lines << QStringLiteral("</TABLE>");
    return lines;
}

// ---- The window ----------------------------------------------------------------------------

namespace {

// A spin edit whose text, when it is not a number, reads as its minimum; a number outside the
// range reads as the nearest bound.
class SpinEdit : public QSpinBox {
public:
    SpinEdit(QWidget *parent, int minimum, int maximum, int value) : QSpinBox(parent)
    {
        setRange(minimum, maximum);
        setValue(value);
        // The count follows what was typed once typing is done, not each digit on the way:
        // typing "10" never passes through one column.
        setKeyboardTracking(false);
    }
    void fixup(QString &input) const override
    {
        bool ok = false;
        const int v = input.trimmed().toInt(&ok);
        input = QString::number(ok ? qBound(minimum(), v, maximum()) : minimum());
    }
};

QIcon drawnIcon(bool render)
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (render) {
        // A small table.
        p.setPen(QPen(QColor(30, 30, 120), 1.2));
        p.setBrush(QColor(220, 235, 255));
        p.drawRect(QRectF(2, 3, 14, 12));
        p.drawLine(QPointF(2, 7), QPointF(16, 7));
        p.drawLine(QPointF(2, 11), QPointF(16, 11));
        p.drawLine(QPointF(9, 3), QPointF(9, 15));
    } else {
        // Cells being wiped.
        p.setPen(QPen(QColor(60, 60, 60), 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 14, 12));
        p.setPen(QPen(QColor(190, 30, 30), 2.0));
        p.drawLine(QPointF(5, 6), QPointF(13, 13));
        p.drawLine(QPointF(13, 6), QPointF(5, 13));
    }
    return QIcon(pm);
}

} // namespace

TTablaExpNet::TTablaExpNet(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TablaExpNet"));
    setWindowTitle(QStringLiteral("Table Expert"));
    setFont(dialogFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);
    setSizeGripEnabled(true);
    resize(522, 413);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(6);
    auto *top = new QHBoxLayout;
    outer->addLayout(top);
    auto *fieldsGrid = new QGridLayout;
    fieldsGrid->setHorizontalSpacing(6);
    fieldsGrid->setVerticalSpacing(4);
    top->addLayout(fieldsGrid, 1);

    // Two columns of fields; Tab goes down the first, then down the second.
    ETW = new QLineEdit(QStringLiteral("100"), this);
    labelledControl(fieldsGrid, ETW, QStringLiteral("ETW"), QStringLiteral("Width:"), {}, nullptr, 0, 0);
    EBW = new QLineEdit(QStringLiteral("1"), this);
    labelledControl(fieldsGrid, EBW, QStringLiteral("EBW"), QStringLiteral("Border Width:"),
                    QStringLiteral("in pixels"), nullptr, 1, 0);
    ECS = new QLineEdit(this);
    labelledControl(fieldsGrid, ECS, QStringLiteral("ECS"), QStringLiteral("Cell spacing:"),
                    QStringLiteral("Space between each cell (in pixels)"), nullptr, 0, 3);
    ECP = new QLineEdit(QStringLiteral("2"), this);
    labelledControl(fieldsGrid, ECP, QStringLiteral("ECP"), QStringLiteral("Cell padding:"),
                    QStringLiteral("Space between the border of the cell and the contents (in pixels)"),
                    nullptr, 1, 3);
    CB = checkBox(this, QStringLiteral("CB"), QStringLiteral(" &Percentage"));
    CB->setChecked(true);
    CB->setFocusPolicy(Qt::ClickFocus);   // not a tab stop
    fieldsGrid->addWidget(CB, 0, 2);

    // The caption group of the extension TABLE dialog, laid out tighter.
    GroupBox1 = new CaptionGroup(CaptionGroup::Choice::Buttons, this);
    GroupBox1->layout()->setContentsMargins(6, 4, 6, 4);
    rowsOf(GroupBox1)->setVerticalSpacing(2);
    ECT = GroupBox1->ECT;
    RBottom = GroupBox1->RBottom;
    RTop = GroupBox1->RTop;
    RBottom->setAccessibleName(QStringLiteral("Caption at the bottom"));
    RTop->setAccessibleName(QStringLiteral("Caption at the top"));
    fieldsGrid->addWidget(GroupBox1, 2, 0, 1, 5);
    fieldsGrid->setColumnStretch(1, 1);
    fieldsGrid->setColumnStretch(4, 1);

    auto *buttons = new QVBoxLayout;
    top->addLayout(buttons);
    OKBtn = okButton(this);
    CancelBtn = cancelButton(this);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch(1);
    connect(OKBtn, &QPushButton::clicked, this, &TTablaExpNet::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TTablaExpNet::reject);

    auto *counts = new QHBoxLayout;
    counts->setSpacing(4);
    outer->addLayout(counts);
    auto spin = [this, counts](const char *name, const QString &label, const QString &hint,
                               int minimum, int maximum, int value) {
        QSpinBox *s = new SpinEdit(this, minimum, maximum, value);
        labelledControl(counts, s, QString::fromLatin1(name), label, hint);
        s->setAccessibleName(hint);   // the label is a sign; the hint says what is counted
        counts->addSpacing(6);
        return s;
    };
    SCol = spin("SCol", QStringLiteral("# col."), QStringLiteral("Number of columns of the table"), 1, 30, 3);
    Srow = spin("Srow", QStringLiteral("# rows"), QStringLiteral("Number of rows of the table"), 1, 999, 3);
    SHCol = spin("SHCol", QStringLiteral("# h.col."), QStringLiteral("Number of heading columns"), 0, 99, 0);
    Shrow = spin("Shrow", QStringLiteral("# h.rows"), QStringLiteral("Number of heading rows"), 0, 99, 1);
    counts->addStretch(1);
    auto speedButton = [this, counts](const char *name, const QString &hint, bool render) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(drawnIcon(render));
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        counts->addWidget(b);
        return b;
    };
    display2 = speedButton("display2", QStringLiteral("Render/unrender table"), true);
    clearGrid = speedButton("clearGrid", QStringLiteral("Clear table"), false);

    Grid1 = new TqxStringGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Table cells"));
    Grid1->AutoBackup = false;
    Grid1->AutoSave = false;
    Grid1->SetColCount(3);
    Grid1->SetRowCount(4);
    Grid1->SetDefaultRowHeight(16);
    // The grid has no fixed column: no row numbers down its left side.
    Grid1->verticalHeader()->hide();
    Grid1->setContextMenuPolicy(Qt::CustomContextMenu);
    outer->addWidget(Grid1, 1);
    Popm = new QMenu(this);
    Popm->setObjectName(QStringLiteral("Popm"));
    BR1 = Popm->addAction(QStringLiteral("Line Break"));
    BR1->setObjectName(QStringLiteral("BR1"));
    connect(Grid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { Popm->popup(Grid1->viewport()->mapToGlobal(pos)); });
    connect(BR1, &QAction::triggered, this, &TTablaExpNet::BR1Click);

    Viewer = new THTMLViewer(this);
    Viewer->setObjectName(QStringLiteral("Viewer"));
    Viewer->setAccessibleName(QStringLiteral("Table preview"));
    Viewer->setHistoryMaxCount(0);
    Viewer->setNoSelection(false);
    Viewer->setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Courier New"));
    Viewer->viewport()->setCursor(Qt::IBeamCursor);
    Viewer->hide();
    outer->addWidget(Viewer, 1);

    connect(SCol, &QSpinBox::valueChanged, this, &TTablaExpNet::SColChange);
    connect(Srow, &QSpinBox::valueChanged, this, &TTablaExpNet::SrowChange);
    connect(SHCol, &QSpinBox::valueChanged, this, &TTablaExpNet::SHColChange);
    connect(Shrow, &QSpinBox::valueChanged, this, &TTablaExpNet::ShrowChange);
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TTablaExpNet::alignmentClicked);
    connect(clearGrid, &QToolButton::clicked, this, &TTablaExpNet::clearGridClick);
    connect(display2, &QToolButton::clicked, this, &TTablaExpNet::display2Click);
    auto *toggle = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    toggle->setContext(Qt::WindowShortcut);
    connect(toggle, &QShortcut::activated, this, &TTablaExpNet::display2Click);

    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    FormCreate();
}

TTablaExpNet::~TTablaExpNet()
{
    if (TablaExpNet == this)
        TablaExpNet = nullptr;
}

void TTablaExpNet::FormCreate()
{
    // The three first columns fill the grid: its width for columns, less 10, in three.
    layout()->activate();
    const int frame = 2 * Grid1->frameWidth();
    const int gridWidth = Grid1->width() - frame;
    Grid1->SetDefaultColWidth(nearestInt((gridWidth - 10) / 3.0));
    for (int c = 0; c < 3; ++c)
        Grid1->SetCells(c, 0, QStringLiteral("Left"));
}

void TTablaExpNet::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TTablaExpNet::FormShow()
{
    Grid1->show();
    Viewer->hide();
    ETW->setFocus(Qt::OtherFocusReason);
}

void TTablaExpNet::SColChange()
{
    Grid1->SetColCount(SCol->value());
    for (int c = 0; c < Grid1->ColCount(); ++c)
        if (Grid1->Cells(c, 0).isEmpty())
            Grid1->SetCells(c, 0, QStringLiteral("Left"));
}

void TTablaExpNet::SrowChange() { Grid1->SetRowCount(Srow->value() + 1); }

void TTablaExpNet::SHColChange()
{
    if (SCol->value() < SHCol->value()) {
        SHCol->setValue(SCol->value());
        Modal::beep();
    }
}

void TTablaExpNet::ShrowChange()
{
    if (Srow->value() < Shrow->value()) {
        Shrow->setValue(Srow->value());
        Modal::beep();
    }
}

void TTablaExpNet::alignmentClicked(int col)
{
    const QString word = Grid1->Cells(col, 0);
    if (word == QLatin1String("Left"))
        Grid1->SetCells(col, 0, QStringLiteral("Center"));
    else if (word == QLatin1String("Center"))
        Grid1->SetCells(col, 0, QStringLiteral("Right"));
    else if (word == QLatin1String("Right"))
        Grid1->SetCells(col, 0, QStringLiteral("Left"));
}

void TTablaExpNet::BR1Click()
{
    Grid1->closeCellEditor();
    const int row = Grid1->CurrentRow();
    const int col = Grid1->currentColumn();
    if (row < 1 || col < 0)
        return;
    Grid1->SetCells(col, row, Grid1->Cells(col, row) + QStringLiteral("<BR>"));
}

void TTablaExpNet::clearGridClick()
{
    Grid1->closeCellEditor();
    Grid1->clearContents();
}

void TTablaExpNet::display2Click()
{
    const bool preview = !Viewer->isVisibleTo(this);
    Grid1->setVisible(!preview);
    Viewer->setVisible(preview);
    if (preview) {
        procesaTabla();
        Viewer->LoadDocumentLines(Memo1);
    }
}

TablaExpNetFields TTablaExpNet::fields() const
{
    TablaExpNetFields f;
    f.width = ETW->text();
    f.border = EBW->text();
    f.cellSpacing = ECS->text();
    f.cellPadding = ECP->text();
    f.percentage = CB->isChecked();
    const CaptionFields caption = GroupBox1->fields();
    f.caption = caption.text;
    f.captionAlign = caption.align;
    f.headingColumns = SHCol->value();
    f.headingRows = Shrow->value();
    const int cols = Grid1->ColCount();
    for (int c = 0; c < cols; ++c) {
        f.alignments << Grid1->Cells(c, 0);
        f.columnWidths << Grid1->ColWidth(c);
    }
    const int rows = Grid1->RowCount();
    f.rows.reserve(rows - 1);
    for (int r = 1; r < rows; ++r) {
        QStringList cells;
        cells.reserve(cols);
        for (int c = 0; c < cols; ++c)
            cells << Grid1->Cells(c, r);
        f.rows << cells;
    }
    return f;
}

void TTablaExpNet::procesaTabla()
{
    // What is typed in a cell or a spin edit counts, also when it was not confirmed yet.
    Grid1->closeCellEditor();
    for (QSpinBox *s : {SCol, Srow, SHCol, Shrow})
        s->interpretText();
    const TablaExpNetFields f = fields();
    const QStringList opening = composeTableOpening(f);
    TagText = opening.join(QLatin1Char('\n')) + QLatin1Char('\n');
    Memo1 = composeTablaExpNet(f);
}

QString TTablaExpNet::PropCol(int col) const
{
    QList<int> widths;
    for (int c = 0; c < Grid1->ColCount(); ++c)
        widths << Grid1->ColWidth(c);
    return propCol(widths, col);
}

void TTablaExpNet::accept()
{
    procesaTabla();
    QDialog::accept();
}

// ---- The builder ---------------------------------------------------------------------------

void tagTableExpN(MarkupHost &host)
{
    if (!host.target() || !TablaExpNet)
        return;
    if (!runModal(*TablaExpNet))
        return;
    // Every line ends in a line break; the table replaces the selection, the caret after it.
    const QString table = TablaExpNet->Memo1.join(QLatin1Char('\n')) + QLatin1Char('\n');
    host.edit([&](EditTarget &t) { t.replaceSelection(table); });
    TablaExpNet->hide();
}
