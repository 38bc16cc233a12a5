// The caption group of the two TABLE dialogs: the caption's text and its alignment, chosen with
// the buttons Bottom and Top (the extension TABLE) or from a list (the HTML 3.0 TABLE), and the
// CAPTION line they give.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QRadioButton;

struct CaptionFields {
    QString text;    // as typed
    QString align;   // the alignment as offered ("Top", "Bottom", "Left", "Right"); empty for none
};

// "<CAPTION ALIGN=top>text</CAPTION>" for a text that holds more than blanks, the text written
// as given; empty otherwise. The alignment is written in lower case. Without one the tag is
// "<CAPTION>", or "<CAPTION >" with blankWithoutAlign (the HTML 3.0 TABLE's form).
QString composeCaption(const QString &text, const QString &align, bool blankWithoutAlign = false);
// The entries of the HTML 3.0 TABLE's alignment list, in their order.
QStringList tablaCaptionAlignEntries();

class CaptionGroup : public QGroupBox {
    Q_OBJECT
public:
    enum class Choice { Buttons, List };
    CaptionGroup(Choice choice, QWidget *parent);

    QLineEdit *ECT = nullptr;
    QRadioButton *RBottom = nullptr, *RTop = nullptr;   // Choice::Buttons
    QComboBox *Cal2 = nullptr;                          // Choice::List, nothing chosen at first

    CaptionFields fields() const;
};
