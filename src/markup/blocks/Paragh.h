// The alignment dialog of headings and paragraphs.
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class QGroupBox;
class QRadioButton;
struct ShiftState;

enum class Alignment { None, Left, Center, Right };

// " ALIGN=LEFT", " ALIGN=CENTER", " ALIGN=RIGHT", or nothing.
QString alignmentText(Alignment a);
// The heading's opening tag: "<H1 ALIGN=CENTER>".
QString composeHeadingStart(const QString &tag, Alignment a);
// The paragraph's tag name with its alignment: "P ALIGN=LEFT".
QString composeParagraph(Alignment a);

// The builder sets the caption ("Header" or "Paragraph").
class Tparrafo : public ElementDialog {
    Q_OBJECT
public:
    explicit Tparrafo(QWidget *owner);
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *_left = nullptr, *_center = nullptr, *_right = nullptr;
    Alignment alignment() const;

protected:
    void applyVariant(const QString &code) override;
};

// "H1" to "H6" around the selection, with an alignment.
void tagHeaders(MarkupHost &host, const QString &tag);
// A paragraph tag, with an alignment, at the caret or in front of every selected line.
void tagParr(MarkupHost &host, const ShiftState &shift);
