// The FORM dialog, and what the five form-element dialogs share: the HTML 3.0 mode and what
// they take from the host.
#pragma once

#include "markup/ElementDialog.h"

class QGroupBox;
class QLineEdit;
class QComboBox;
class QRadioButton;
class QToolButton;
class QWidget;

class MarkupHost;
struct ShiftState;

// The base of the form-element dialogs: the HTML 3.0 mode.
class FormDialog : public ElementDialog {
    Q_OBJECT
public:
    FormDialog(QWidget *owner, const QString &objectName, const QString &caption);
    // Whether the dialog runs in its HTML 3.0 mode (TagText came in as "3").
    bool html3() const { return m_html3; }
    // What the builder takes from the host before the dialog shows: the editing mode and the
    // page's folder (ElementDialog::takeFrom), and the HTML 3.0 switch (TagText "3").
    void takeFrom(MarkupHost &host, const ShiftState &shift);

protected:
    void applyVariant(const QString &code) override;

private:
    bool m_html3 = false;
};

struct FormFields {
    QString action;
    bool post = false, get = false;
    QString encodeType;   // as typed or picked: not lower-cased
    QString script;
};

// "<FORM " then " METHOD=GET" or " METHOD=POST", " ACTION=\"...\"", " ENCTYPE=\"...\"",
// " SCRIPT=\"...\"", ">" and a line break.
QString composeForm(const FormFields &f);

class TFormas1 : public FormDialog {
    Q_OBJECT
public:
    explicit TFormas1(QWidget *owner);
    QLineEdit *EForm = nullptr;
    QToolButton *Simage = nullptr;
    QComboBox *Cencode = nullptr;
    QGroupBox *CMet = nullptr;
    QRadioButton *RPost = nullptr, *RGet = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *Escript = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    FormFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
    void compose() override;
};

// The dialog while its builder shows it; null otherwise.
extern TFormas1 *Formas1;

// FORM around the selection.
void tagForm(MarkupHost &host, const ShiftState &shift);
