// The extension TABLE dialog: width (in pixels or per cent), border, cell spacing and padding,
// and an optional caption above or below the table.
#pragma once

#include "markup/ElementDialog.h"
#include "markup/tables/CaptionGroup.h"

#include <QStringList>

class MarkupHost;
class QCheckBox;
class QLineEdit;

struct TablaNetFields {
    QString width;
    bool percentage = false;
    QString border, cellSpacing, cellPadding;
    CaptionFields caption;   // aligned "Top", "Bottom" or not at all
};

// How the caption's text is written: trimmed of its blanks, or as typed (the Table Expert's).
enum class CaptionText { Trimmed, AsTyped };

// The opening lines: "<TABLE WIDTH=50% BORDER=1 CELLSPACING=2 CELLPADDING=3>", then, when a
// caption text is given, "<CAPTION ALIGN=top>text</CAPTION>". Every other field is trimmed; an
// empty one writes nothing ("%" goes only with a width).
QStringList tablaNetLines(const TablaNetFields &f, CaptionText caption = CaptionText::Trimmed);
// The same lines, each followed by a line break: the TABLE dialog's opening text.
QString composeTablaNet(const TablaNetFields &f, CaptionText caption = CaptionText::Trimmed);

class TTablaNet : public ElementDialog {
    Q_OBJECT
public:
    // The caption follows the editing mode ("standard" or "quarvel").
    TTablaNet(QWidget *owner, const QString &styleMode);
    QLineEdit *ETW = nullptr;
    QCheckBox *CB = nullptr;
    QLineEdit *EBW = nullptr, *ECS = nullptr, *ECP = nullptr;
    CaptionGroup *GroupBox1 = nullptr;   // "Caption": ECT, RBottom and RTop
    TablaNetFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern TTablaNet *TablaNet;

// TABLE of the extension set around the selection, or with the caret inside it.
void tagTableNet(MarkupHost &host);
