// The FORM dialog, and what the five form-element dialogs share: the page's folder for the
// file fields, and how a form's NAME and VALUE are written.
#pragma once

#include "markup/ElementDialog.h"

#include <optional>

class QGroupBox;
class QLineEdit;
class QComboBox;
class QRadioButton;
class QToolButton;
class QWidget;

// The open-file prompt of such a chooser: the chosen file named for the page; nothing when the
// prompt was cancelled (a file named "cancel" in the page's folder is still a file).
std::optional<QString> choosePageFile(const QString &filter, const QString &pageFolder, QWidget *parent);

class MarkupHost;
struct ShiftState;

// The base of the form-element dialogs: the HTML 3.0 mode and file rows whose chooser writes a
// file inside the page's folder relative to it.
class FormDialog : public ElementDialog {
    Q_OBJECT
public:
    FormDialog(QWidget *owner, const QString &objectName, const QString &caption);
    // The folder of the page the element goes into; empty for an untitled page.
    QString pageFolder;
    // The editing mode the dialog shows its variant for (the builder sets it).
    QString styleMode = QStringLiteral("quarvel");
    // Whether the dialog runs in its HTML 3.0 mode (TagText came in as "3").
    bool html3() const { return m_html3; }
    // What the builder takes from the host before the dialog shows: the editing mode, the HTML 3.0
    // switch (TagText "3") and the page's folder.
    void takeFrom(MarkupHost &host, const ShiftState &shift);

protected:
    void applyVariant(const QString &code) override;
    QLineEdit *pageFileRow(const QString &objectName, const QString &label, const QString &filter,
                           const QString &buttonName, const QString &buttonHint,
                           QGridLayout *grid = nullptr);
    // Makes a chooser button put a chosen file into the field, named for the page.
    void chooseFor(QToolButton *button, QLineEdit *field, const QString &filter);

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
