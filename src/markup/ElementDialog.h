// The base of every element dialog: controls built in code by the derived dialog, the mode
// code in TagText applied once when the dialog is first shown, the variant marks of the
// caption, and an OK that refuses an incomplete form (a warning, the field focused, the
// dialog left open).
#pragma once

#include <QDialog>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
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

    // Keeps the stated client size instead of shrinking to the contents.
    void setClientSize(int width, int height);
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
};

// The file prompt of the dialogs' chooser buttons: the chosen path, or "cancel".
QString chooseDialogFile(QWidget *parent, const QString &filter);
