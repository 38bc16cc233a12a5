// The viewer's preparation pass: a page is parsed (gumbo) and written again in the form the
// text browser draws, so that what it would ignore still shows: BODY TEXT and LINK, BASEFONT, STRIKE,
// IMG BORDER, HSPACE and VSPACE, BR CLEAR, a background picture under BODY BGCOLOR, list
// numbers from START, VALUE and an item's own TYPE, DIR and MENU as lists, the fallback content
// of IFRAME, NOFRAMES and NOEMBED as the markup it is, and form fields (a placeholder of the
// control's size where each field stands; the viewer lays the real control over it). Link
// targets are replaced by numbered tokens so that the viewer can report the page's own HREF
// text.
//
// The page is walked without recursion, so nesting costs memory in proportion, never the stack.
// What the text browser cannot lay out in reasonable time is written flatter, for display only:
// elements nested deeper than maxNesting keep their content without their tags (a browser's
// parser stops nesting at the same depth), and tables nested deeper than maxTableNesting show
// their cells' contents in sequence.
// Pure: no widget, no file system.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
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

// Nesting the prepared page keeps: deeper elements are written without their tags.
constexpr int maxNesting = 512;
// Tables inside this many tables are shown as their cells' contents in sequence: the text
// browser's table layout doubles its work with every level.
constexpr int maxTableNesting = 8;

// A list item whose marker the page gives (a START, a VALUE or its own TYPE): the text browser
// numbers every list from 1 in one style, so the marker is written as text, after a placeholder
// "vlmark:N" at the start of the item, and the viewer makes it hang in the margin.
struct ListMarkSpec {
    QString text;                  // "3.", "iv.", a bullet
};

struct PreparedPage {
    QString html;
    QStringList links;             // the page's HREF texts; token "vl:N" stands for links[N]
    QList<FormSpec> forms;
    QList<FormFieldSpec> fields;   // in page order; placeholder "vlfield:N" stands for fields[N]
    QList<ImageSpec> images;       // "vlimg:N" stands for images[N]
    int clearMarks = 0;            // "vlclear:N" marks a BR CLEAR; kinds in clearKinds
    QStringList clearKinds;        // "left", "right" or "all"
    QList<ListMarkSpec> listMarks; // "vlmark:N" stands for listMarks[N]
    // BODY BACKGROUND, which the viewer paints itself (the body is written without it and
    // without its BGCOLOR).
    QString background;            // the picture as the page names it, empty for none
    QString backgroundColour;      // BGCOLOR as the page gives it
    // BODY LEFTMARGIN (or MARGINWIDTH) and TOPMARGIN (or MARGINHEIGHT) in pixels, -1 when the
    // page gives none: the left margin holds on the right too, the top one at the bottom.
    int leftMargin = -1, topMargin = -1;
    int flattenedTables = 0;       // tables shown as their cells' contents
    int flattenedElements = 0;     // elements written without their tags for their depth
};

// The size a field's placeholder takes when nothing better is known.
QSize estimatedFieldSize(const FormFieldSpec &field);

// Prepares a page for display. fieldSize gives each field's placeholder size (the viewer asks
// its real controls); without it the estimate above is used. progress, when given, follows the
// writing in thousandths of the page (the parse before it is not counted).
PreparedPage preparePage(const QString &html,
                         const std::function<QSize(const FormFieldSpec &)> &fieldSize = {},
                         std::atomic<int> *progress = nullptr);

// The token scheme the prepared page uses.
namespace PrepTokens {
inline QString link(int i) { return QStringLiteral("vl:%1").arg(i); }
inline QString field(int i) { return QStringLiteral("vlfield:%1").arg(i); }
inline QString image(int i) { return QStringLiteral("vlimg:%1").arg(i); }
inline QString clear(int i) { return QStringLiteral("vlclear:%1").arg(i); }
inline QString mark(int i) { return QStringLiteral("vlmark:%1").arg(i); }
// The number of a token of the given scheme ("vl", "vlfield", ...), -1 when it is none.
int number(const QString &token, const QString &scheme);
} // namespace PrepTokens
