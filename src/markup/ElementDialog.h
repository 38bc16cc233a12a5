// The base of every element dialog: controls built in code by the derived dialog, the mode
// code in TagText applied once when the dialog is first shown, the variant marks of the
// caption, and an OK that refuses an incomplete form (a warning, the field focused, the
// dialog left open).
#pragma once

#include <QDialog>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QRadioButton;
class QSpinBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class MarkupHost;
namespace Modal {
enum class Kind;
}

// ---- Controls for every dialog ---------------------------------------------------------------
// The element dialogs reach these through their row helpers; the windows that are no element
// dialog (the Table Expert, the Preferences) and the shared dialog pieces use them directly.

// What a screen reader says for a caption or a label: the text without its access-key marks
// ("&&" stands for "&"), trimmed, without a final ":".
QString spokenName(const QString &caption);
// A font by family and pixel size; Qt falls back where the family is missing.
QFont dialogFont(const QString &family, int pixels, bool bold = false);

// A radio button or a check box: its designer name, its caption, the caption's spoken name as
// its accessible name, and the hint (when there is one) as its tool tip.
QRadioButton *radioButton(QWidget *parent, const QString &objectName, const QString &caption,
                          const QString &hint = {});
QCheckBox *checkBox(QWidget *parent, const QString &objectName, const QString &caption,
                    const QString &hint = {});

// One button of a radio group: where its pointer goes, its designer name, caption and hint.
struct RadioChoice {
    QRadioButton **button;
    const char *objectName;
    QString caption;
    QString hint = {};
};
// The buttons of a radio group, in order, for the caller to lay out.
QList<QRadioButton *> radioButtons(QWidget *parent, std::initializer_list<RadioChoice> choices);
// The buttons of a radio group on one line. Packed, they keep their widths and a stretch
// follows them; otherwise they share the line.
QHBoxLayout *radioLine(QWidget *parent, std::initializer_list<RadioChoice> choices, bool packed);
// The buttons of a radio group in a grid of the given number of columns, row by row.
QList<QRadioButton *> radioGrid(QWidget *parent, QGridLayout *grid,
                                std::initializer_list<RadioChoice> choices, int columns);
// A titled group box with its designer name holding a radio group on one line.
QGroupBox *radioGroup(QWidget *parent, const QString &objectName, const QString &title,
                      std::initializer_list<RadioChoice> choices, bool packed);

// A labelled control in a grid: the label (its buddy the control) in `column`, the control in
// the column after it, an optional button after that; on `row`, or on a new row at the bottom
// when row is -1. The control gets the designer name, the label's spoken name as accessible
// name and the hint as tool tip. Returns the label.
QLabel *labelledControl(QGridLayout *grid, QWidget *control, const QString &objectName,
                        const QString &label, const QString &hint = {}, QWidget *button = nullptr,
                        int row = -1, int column = 0);
// The same on a line of controls: the label, then the control, at the line's end.
QLabel *labelledControl(QBoxLayout *line, QWidget *control, const QString &objectName,
                        const QString &label, const QString &hint = {});
// A titled group box with its designer name and a grid for its rows (rowsOf); `spoken` also
// gives it the title's spoken name as accessible name.
QGroupBox *rowGroup(QWidget *parent, const QString &objectName, const QString &title, bool spoken);
QGridLayout *rowsOf(const QGroupBox *group);
// The OK button (the default button, "OKBtn") and the Cancel button ("CancelBtn") of a dialog,
// with their pictures; the caller connects them.
QPushButton *okButton(QWidget *parent);
QPushButton *cancelButton(QWidget *parent);
// A pick-only list filled once, sorted (whatever the case), with nothing chosen.
void fillSortedList(QComboBox *list, const QStringList &entries);
// The entry chosen in a list; empty when none is.
QString chosenEntry(const QComboBox *list);
// A "..." button with its designer name and hint (tool tip and accessible name).
QToolButton *chooserButton(QWidget *parent, const QString &objectName, const QString &hint);
// The open-file prompt of a chooser whose file the page links to: the chosen file named for
// the page (pageRelativeName); nothing when the prompt was cancelled (a file named "cancel" in
// the page's folder is still a file).
std::optional<QString> choosePageFile(const QString &filter, const QString &pageFolder, QWidget *parent);

// A refused OK, for a dialog or a piece of one: the field focused, the message box (a warning,
// or the kind given) over the field's window, then that window active again with the field
// focused.
void refuseField(QWidget *field, const QString &message);
void refuseField(QWidget *field, const QString &message, Modal::Kind kind);

class ElementDialog : public QDialog {
    Q_OBJECT
public:
    // Variant marks appended to a caption.
    static const QString html3Mark;       // "     [HTML 3.0]"
    static const QString netscapeMark;    // "   [N]"
    static const QString multimediaMark;  // "   [M]"
    static const QString extensionMark;   // " [Netscape Extension]"
    // The warnings of a refused OK.
    static const QString mustEnterValue;
    static const QString mustEnterName;
    static const QString mustSelectType;
    // Filters of the file-chooser fields.
    static const QString htmlFilter;
    static const QString imageFilter;
    static const QString soundFilter;

    // withCancel false: the dialog has only OK; closing its window (or Esc) is its Cancel.
    ElementDialog(QWidget *owner, const QString &objectName, const QString &caption,
                  bool withCancel = true);

    // The mode code from the builder, and the finished tag of a composing dialog after OK.
    QString TagText;
    // The editing mode the dialog shows its variant for ("standard" or "quarvel").
    QString styleMode = QStringLiteral("quarvel");
    // The folder of the page the element goes into; empty for an untitled page. A file chosen
    // in a page-file row (pageFileRow()) is named relative to it.
    QString pageFolder;
    // What the builder takes from the host before the dialog shows: the editing mode and the
    // page's folder.
    void takeFrom(const MarkupHost &host);

    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The mark a mode code puts on the caption ("3", "N", "M"); empty for other codes.
    static QString captionMark(const QString &code);

    // OK: refused while the form is incomplete; otherwise the tag is composed and the dialog
    // closes with OK.
    void accept() override;

protected:
    // Where the derived dialog puts its controls (above the buttons).
    QVBoxLayout *body() const { return m_body; }
    QHBoxLayout *buttonRow() const { return m_buttons; }

    // Applies the mode code in TagText: hides unused controls, fills lists, marks the caption.
    // Runs once, when the dialog is first shown; the dialog then shrinks to its contents.
    virtual void applyVariant(const QString &code);
    // False refuses the OK (through refuse() or refuseIfEmpty()).
    virtual bool acceptable() { return true; }
    // Builds the finished tag in TagText, for dialogs that compose their own.
    virtual void compose() {}

    // Keeps the stated client size instead of shrinking to the contents. The size holds for
    // the full variant: when the variant hides rows, the height shrinks by what they took.
    void setClientSize(int width, int height);

    // ---- Rows ----------------------------------------------------------------------------
    // One call makes a labelled row: the label (its buddy the control) in column 0, the
    // control in column 1, a chooser button in column 2. The control gets the designer name as
    // its object name, the label's text (without "&" and a final ":") as its accessible name,
    // and the hint as its tool tip. Rows go into the given grid, or into the dialog's own grid
    // below what the dialog put into body() so far.
    QLineEdit *editRow(const QString &objectName, const QString &label, const QString &hint = {},
                       QGridLayout *grid = nullptr);
    QComboBox *comboRow(const QString &objectName, const QString &label, const QString &hint = {},
                        bool editable = false, QGridLayout *grid = nullptr);
    QSpinBox *spinRow(const QString &objectName, const QString &label, int minimum, int maximum,
                      const QString &hint = {}, QGridLayout *grid = nullptr);
    // A check box spanning the label and control columns.
    QCheckBox *checkRow(const QString &objectName, const QString &caption, const QString &hint = {},
                        QGridLayout *grid = nullptr);
    // An edit with a file-chooser button beside it (see fileChooser()).
    QLineEdit *fileRow(const QString &objectName, const QString &label, const QString &filter,
                       const QString &buttonName, const QString &buttonHint,
                       const QString &hint = {}, QGridLayout *grid = nullptr);
    // A file field with its label above it: the label on a line of its own (what the layout
    // `beside` holds goes after it on that line), the field below across the label's line, and
    // after the field a chooser button (see chooserButton()) for the caller to connect.
    QLineEdit *fileRowAbove(const QString &objectName, const QString &label, QToolButton *&button,
                            const QString &buttonName, const QString &buttonHint,
                            QLayout *beside = nullptr, QGridLayout *grid = nullptr);
    // The second field of a two-column row: beside the last row made in the grid, its label in
    // column 3, after the first field's button column.
    QLineEdit *editBeside(const QString &objectName, const QString &label, const QString &hint = {},
                          QGridLayout *grid = nullptr);
    // A radio group as one row: with a label (its buddy the first button) the buttons take the
    // control column, without one both columns. See radioLine() for `packed`.
    void radioRow(const QString &label, std::initializer_list<RadioChoice> choices, bool packed = true,
                  QGridLayout *grid = nullptr);
    // A titled group of rows added to body(): its own grid (rowsOf) takes the rows given it.
    // `spoken` also gives the group the title's spoken name as its accessible name.
    QGroupBox *groupRows(const QString &objectName, const QString &title, bool spoken = true);
    // The dialog's font: every control takes it.
    void setDialogFont(const QString &family, int pixels, bool bold = false);
    // The dialog's own grid of rows (made on first use, added to body()).
    QGridLayout *rows();
    // Shows or hides a row made by the helpers: label, control and button together. Hidden
    // rows take no room and are not reached by Tab.
    void setRowVisible(QWidget *control, bool visible);
    QLabel *rowLabel(QWidget *control) const;
    void addCaptionMark(const QString &mark);
    // Warns, focuses the field; the caller then refuses the OK.
    void refuse(QWidget *field, const QString &warning);
    // The same with a message box of another kind (an error, for instance).
    void refuse(QWidget *field, const QString &message, Modal::Kind kind);
    // Refuses when the field is empty after trimming blanks: true when it holds a value.
    bool requireText(QLineEdit *field, const QString &warning);
    // A button beside a field that asks for a file and puts the chosen path into the field.
    QToolButton *fileChooser(QLineEdit *field, const QString &filter, const QString &objectName,
                             const QString &hint);
    // A file row whose chooser names the chosen file for the page (choosePageFile()).
    QLineEdit *pageFileRow(const QString &objectName, const QString &label, const QString &filter,
                           const QString &buttonName, const QString &buttonHint,
                           const QString &hint = {}, QGridLayout *grid = nullptr);
    // Makes a chooser button put a chosen file into the field, named for the page.
    void chooseFor(QToolButton *button, QLineEdit *field, const QString &filter);

    void showEvent(QShowEvent *e) override;

private:
    QVBoxLayout *m_body = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    bool m_variantApplied = false;
    QSize m_statedSize;
    QGridLayout *m_rows = nullptr;
    struct Row {
        QWidget *control;
        QLabel *label;
        QList<QWidget *> others;   // the button beside a field, the further buttons of a radio row
    };
    QList<Row> m_rowList;
    int contentHeight();
    void addRow(QGridLayout *grid, QWidget *control, const QString &objectName, const QString &label,
                const QString &hint, QWidget *button = nullptr);
};

