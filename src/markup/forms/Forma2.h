// The INPUT dialog: the type list of each mode, the fields each type takes, and the tag.
#pragma once

#include "markup/forms/Forma1.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

// The fields whose state the chosen type sets, in the order of inputFieldStates().
enum class InputField { Name, Value, Size, MaxLength, ImageSrc, Alignment, Checked, MinValue,
                        MaxValue, Disabled, Mime };
inline constexpr int inputFieldCount = 11;

// What choosing a type does to a field: 'E' enabled with its content kept, 'X' emptied and
// disabled, 'C' emptied and then enabled.
using InputFieldStates = std::array<char, inputFieldCount>;
// The states for a type as listed ("Text", "Image", ...); every field 'X' for an unknown type.
InputFieldStates inputFieldStates(const QString &type);
// The types offered, sorted: the five of every mode, "Password", "Image" and "Hidden" in
// "standard" mode, "File", "Range" and "Scribble" in the HTML 3.0 mode.
QStringList inputTypeList(const QString &styleMode, bool html3);

struct InputFields {
    QString type;   // as listed; written in lower case
    QString name, value, size, maxLength, imageSrc, alignment;
    bool checked = false;
    // HTML 3.0
    QString minValue, maxValue;
    bool disabled = false;
    QString mime, error;
};

// "INPUT TYPE=text NAME=q VALUE=x ...": the tag without its angle brackets, as tagSimples
// takes it. NAME and VALUE are quoted when they must be; then CHECKED, SRC, ALIGN, SIZE,
// MAXLENGTH, MIN, MAX, ACCEPT (the MIME types), DISABLED and ERROR.
QString composeInput(const InputFields &f);

class TFormas2 : public FormDialog {
    Q_OBJECT
public:
    explicit TFormas2(QWidget *owner);
    QComboBox *Cin = nullptr;
    QLineEdit *EName = nullptr, *EValue = nullptr, *ESize = nullptr, *EMax = nullptr;
    QComboBox *CAl = nullptr;
    QCheckBox *CC = nullptr;
    QLineEdit *EImage = nullptr;
    QToolButton *Simage = nullptr;
    QLineEdit *EMin = nullptr, *EMv = nullptr;
    QCheckBox *Cdis = nullptr;
    QLineEdit *Emime = nullptr, *Eerror = nullptr;
    InputFields fields() const;
    // Enables and empties the fields for the chosen type.
    void CinChange();

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
    void compose() override;

private:
    QWidget *fieldControl(InputField f) const;
};

// The dialog while its builder shows it; null otherwise.
extern TFormas2 *Formas2;

// INPUT at the caret or before every selected line.
void tagInput(MarkupHost &host, const ShiftState &shift);
