// The Table Expert: a whole table laid out in a string grid (one alignment word per column in
// the grid's fixed row, heading rows and columns, the table's width, border, spacing, padding
// and caption), previewed in a viewer and inserted in one piece. One window, created at
// program start and kept until the end, so its settings and cells stay from one use to the next.
#pragma once

#include "markup/tables/Tablenet.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class CaptionGroup;
class MarkupHost;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class THTMLViewer;
class TqxStringGrid;

struct TablaExpNetFields {
    QString width, border, cellSpacing, cellPadding;
    bool percentage = true;
    // The caption group's fields (CaptionFields): the text as typed, the alignment "Top",
    // "Bottom" or empty.
    QString caption, captionAlign;
    int headingColumns = 0;
    int headingRows = 1;
    // One entry per column, in the order the user sees them.
    QStringList alignments;       // "Left", "Center" or "Right"
    QList<int> columnWidths;      // pixels
    // The table's rows in order, each with one text per column.
    QList<QStringList> rows;
};

// The width of column `col` as a share of all columns' widths, rounded, with "%": three equal
// columns give "33%". A column of width 0 gives "0%"; when every width is 0 the columns share
// equally.
QString propCol(const QList<int> &columnWidths, int col);
// The opening lines, those of the extension TABLE dialog (tablaNetLines) with the caption's
// text as typed: the TABLE tag and, when there is a caption, the CAPTION line.
QStringList composeTableOpening(const TablaExpNetFields &f);
// The whole table, one line per entry: the opening lines, then "<TR>" and the row's cells for
// every row, then "</TABLE>".
QStringList composeTablaExpNet(const TablaExpNetFields &f);

class TTablaExpNet : public QDialog {
    Q_OBJECT
public:
    explicit TTablaExpNet(QWidget *owner);
    ~TTablaExpNet() override;

    QLineEdit *ECS = nullptr, *ECP = nullptr, *EBW = nullptr, *ETW = nullptr, *ECT = nullptr;
    QCheckBox *CB = nullptr;
    CaptionGroup *GroupBox1 = nullptr;   // ECT, RBottom and RTop
    QRadioButton *RBottom = nullptr, *RTop = nullptr;
    QSpinBox *SCol = nullptr, *Srow = nullptr, *SHCol = nullptr, *Shrow = nullptr;
    QToolButton *display2 = nullptr, *clearGrid = nullptr;
    TqxStringGrid *Grid1 = nullptr;
    QMenu *Popm = nullptr;
    QAction *BR1 = nullptr;
    THTMLViewer *Viewer = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;

    // The opening lines of the last table built, and the whole table, line by line.
    QString TagText;
    QStringList Memo1;

    // The controls and the grid as the composer takes them (spin edits read as typed).
    TablaExpNetFields fields() const;
    // Builds the table from the current settings into Memo1 (and its opening into TagText).
    void procesaTabla();
    QString PropCol(int col) const;

    void SColChange();
    void SrowChange();
    void SHColChange();
    void ShrowChange();
    // A click on the fixed row's cell of a column moves its word on: Left, Center, Right.
    void alignmentClicked(int col);
    void BR1Click();
    void clearGridClick();
    void display2Click();

    // OK: the table is built, then the window closes with OK.
    void accept() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void FormCreate();
    void FormShow();
};

extern TTablaExpNet *TablaExpNet;

// Shows the Table Expert; unless cancelled, its table replaces the selection.
void tagTableExpN(MarkupHost &host);
