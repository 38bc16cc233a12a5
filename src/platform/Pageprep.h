// The viewer's preparation pass: a page is parsed (gumbo) and written again in the form the
// text browser draws, so that what it would ignore still shows: BODY TEXT, BASEFONT, STRIKE,
// IMG BORDER, HSPACE and VSPACE, BR CLEAR, and form fields (a placeholder of the control's size
// where each field stands; the viewer lays the real control over it). Link targets are
// replaced by numbered tokens so that the viewer can report the page's own HREF text.
// Pure: no widget, no file system.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

struct FormSpec {
    QString action, method;
};

struct FormFieldSpec {
    enum Kind { Text, Password, CheckBox, Radio, Select, TextArea, Submit, Reset, Image, Hidden };
    Kind kind = Text;
    int form = -1;              // index into PreparedPage::forms, -1 outside any form
    QString name;
    QString value;              // default text, the value sent when checked, or a caption
    bool checked = false;       // check box and radio button
    int size = 0;               // text fields: width in characters; select: shown rows
    int maxLength = 0;
    int rows = 0, cols = 0;     // text area
    bool multiple = false;      // select
    QStringList optionTexts, optionValues;
    QList<bool> optionSelected;
    QString src;                // image button
    bool disabled = false;
};

// An image the viewer draws itself (with its border and its space around it).
struct ImageSpec {
    QString src;
    int width = -1, height = -1;   // as the page gives them, -1 for the picture's own
    int border = 0, hspace = 0, vspace = 0;
    QString color;                 // border colour, "#RRGGBB"
};

struct PreparedPage {
    QString html;
    QStringList links;             // the page's HREF texts; token "vl:N" stands for links[N]
    QList<FormSpec> forms;
    QList<FormFieldSpec> fields;   // in page order; placeholder "vlfield:N" stands for fields[N]
    QList<ImageSpec> images;       // "vlimg:N" stands for images[N]
    int clearMarks = 0;            // "vlclear:N" marks a BR CLEAR; kinds in clearKinds
    QStringList clearKinds;        // "left", "right" or "all"
};

// The size a field's placeholder takes when nothing better is known.
QSize estimatedFieldSize(const FormFieldSpec &field);

// Prepares a page for display. fieldSize gives each field's placeholder size (the viewer asks
// its real controls); without it the estimate above is used.
PreparedPage preparePage(const QString &html,
                         const std::function<QSize(const FormFieldSpec &)> &fieldSize = {});

// The token scheme the prepared page uses.
namespace PrepTokens {
inline QString link(int i) { return QStringLiteral("vl:%1").arg(i); }
inline QString field(int i) { return QStringLiteral("vlfield:%1").arg(i); }
inline QString image(int i) { return QStringLiteral("vlimg:%1").arg(i); }
inline QString clear(int i) { return QStringLiteral("vlclear:%1").arg(i); }
// The number of a token of the given scheme ("vl", "vlfield", ...), -1 when it is none.
int number(const QString &token, const QString &scheme);
} // namespace PrepTokens
