// The base of every element dialog: controls built in code by the derived dialog, the mode
// code in TagText applied once when the dialog is first shown, the variant marks of the
// caption, and an OK that refuses an incomplete form (a warning, the field focused, the
// dialog left open).
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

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
    // The dialog's own grid of rows (made on first use, added to body()).
    QGridLayout *rows();
    // Shows or hides a row made by the helpers: label, control and button together. Hidden
    // rows take no room and are not reached by Tab.
    void setRowVisible(QWidget *control, bool visible);
    QLabel *rowLabel(QWidget *control) const;
    void addCaptionMark(const QString &mark);
    // Warns, focuses the field; the caller then refuses the OK.
    void refuse(QWidget *field, const QString &warning);
    // Refuses when the field is empty after trimming blanks: true when it holds a value.
    bool requireText(QLineEdit *field, const QString &warning);
    // A button beside a field that asks for a file and puts the chosen path into the field.
    QToolButton *fileChooser(QLineEdit *field, const QString &filter, const QString &objectName,
                             const QString &hint);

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
        QWidget *button;
    };
    QList<Row> m_rowList;
    int contentHeight();
    int addRow(QGridLayout *grid, QWidget *control, const QString &objectName, const QString &label,
               const QString &hint, QWidget *button = nullptr);
};

