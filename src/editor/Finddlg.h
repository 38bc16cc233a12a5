// The editing window's find and replace dialogs: modeless, one pair per window, keeping their
// texts and options for the life of the window. Their buttons run the window's Find and
// Replace handlers (defined in Finddlg.cpp with the dialogs).
#pragma once

#include "editor/Memosrch.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What a find or replace dialog holds.
struct FindFields {
    QString findText;
    QString replaceText;   // the replace dialog only
    SearchOptions options;
};

// The message when nothing is found: Cannot find "text".
QString cannotFindMessage(const QString &findText);

// The find dialog: "Find what", whole word, match case and the direction.
class TFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFindDialog(QWidget *parent);

    QLineEdit *findWhat = nullptr;
    QCheckBox *wholeWord = nullptr;
    QCheckBox *matchCase = nullptr;
    QRadioButton *directionUp = nullptr;
    QRadioButton *directionDown = nullptr;
    QPushButton *findNext = nullptr;
    QPushButton *cancel = nullptr;

    // Read the controls, nothing more.
    virtual FindFields fields() const;

    // Places the dialog with its top-left corner at the screen position and shows it.
    void showAt(const QPoint &topLeft);

signals:
    void findRequested();   // the Find Next button

protected:
    // Builds the controls, with the replace rows and buttons for the replace dialog.
    TFindDialog(QWidget *parent, bool withReplace);
    QLineEdit *m_replaceWith = nullptr;
    QPushButton *m_replace = nullptr;
    QPushButton *m_replaceAll = nullptr;
};

// The replace dialog: the find dialog's rows, "Replace with", Replace and Replace All.
class TReplaceDialog : public TFindDialog {
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget *parent);

    QLineEdit *replaceWith() const { return m_replaceWith; }
    QPushButton *replaceButton() const { return m_replace; }
    QPushButton *replaceAllButton() const { return m_replaceAll; }

    FindFields fields() const override;

signals:
    void replaceRequested(bool all);   // Replace (false) or Replace All (true)
};

// Where "Find..." and "Replace..." put their dialog: a quarter of the screen's width across and
// a third of its height down.
QPoint findDialogPosition(const QSize &screen);
