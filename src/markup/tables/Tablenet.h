// The extension TABLE dialog: width (in pixels or per cent), border, cell spacing and padding,
// and an optional caption above or below the table.
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

struct TablaNetFields {
    QString width;
    bool percentage = false;
    QString border, cellSpacing, cellPadding;
    QString captionText;
    enum class CaptionAlign { None, Top, Bottom } captionAlign = CaptionAlign::None;
};

// "<TABLE WIDTH=50% BORDER=1 CELLSPACING=2 CELLPADDING=3>\n", then, when a caption text is
// given, "<CAPTION ALIGN=top>text</CAPTION>\n". Every field is trimmed; an empty one writes
// nothing ("%" goes only with a width).
QString composeTablaNet(const TablaNetFields &f);

class TTablaNet : public ElementDialog {
    Q_OBJECT
public:
    // The caption follows the editing mode ("standard" or "quarvel").
    TTablaNet(QWidget *owner, const QString &styleMode);
    QLineEdit *ETW = nullptr;
    QCheckBox *CB = nullptr;
    QLineEdit *EBW = nullptr, *ECS = nullptr, *ECP = nullptr;
    QGroupBox *GroupBox1 = nullptr;   // "Caption"
    QLineEdit *ECT = nullptr;
    QRadioButton *RBottom = nullptr, *RTop = nullptr;
    TablaNetFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern TTablaNet *TablaNet;

// TABLE of the extension set around the selection, or with the caret inside it.
void tagTableNet(MarkupHost &host);
