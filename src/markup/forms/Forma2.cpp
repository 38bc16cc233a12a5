/*
 * Composes an INPUT tag from a dialog whose fields depend on the input type chosen. Two filters
 * work together: applyVariant shows or hides rows by editing mode and HTML 3.0 switch, and
 * CinChange enables, disables and clears fields by a table of types. fields() takes only what
 * passes both, and composeInput writes it without angle brackets for tagSimples. tagInput has to
 * call takeFrom before the dialog runs, since the type list is built from the mode and the switch.
 */
#include "markup/forms/Forma2.h"

#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "platform/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

TFormas2 *Formas2 = nullptr;

namespace {

// One row serves up to three type names that share a pattern; unused slots are null. The letters
// are read by InputField index, so their order has to follow that enum.
struct InputTypeRule {
    const char *types[3];
    const char *states;   // Name Value Size MaxLength ImageSrc Alignment Checked Min Max Disabled Mime
};

// E enables a field and keeps its content, C enables it but clears it, X clears and disables it.
// For "Image", EXXXECXXXEX leaves Name, ImageSrc and Disabled usable with their content, offers
// Alignment emptied, and shuts the rest.
const InputTypeRule inputTypeRules[] = {
    {{"Text", "Password", nullptr}, "EEEEXXXXXEX"},
    {{"Checkbox", "Radio", nullptr}, "EEXXXXEXXEX"},
    {{"File", nullptr, nullptr}, "EXXXXXXXXEE"},
    {{"Image", nullptr, nullptr}, "EXXXECXXXEX"},
    {{"Submit", "Reset", "Scribble"}, "EEXXECXXXCX"},
    {{"Hidden", nullptr, nullptr}, "EEXXXXXXXXX"},
    {{"Range", nullptr, nullptr}, "EEXXXXXEEXX"},
};

} // namespace

// The comparison is case-sensitive. An empty or unknown type matches no row and gets X throughout,
// which disables every field of the table.
InputFieldStates inputFieldStates(const QString &type)
{
    InputFieldStates s;
    s.fill('X');
    for (const InputTypeRule &r : inputTypeRules)
        for (const char *t : r.types)
            if (t && type == QLatin1String(t)) {
                for (int i = 0; i < inputFieldCount; ++i)
                    s[size_t(i)] = r.states[i];
                return s;
            }
    return s;
}

// A name added here also needs a row in inputTypeRules; without one its choice leaves the name
// field disabled and acceptable() refuses the dialog. Standard mode with HTML 3.0 gives eleven
// types, neither of them five.
QStringList inputTypeList(const QString &styleMode, bool html3)
{
    QStringList types = {QStringLiteral("Text"), QStringLiteral("Checkbox"), QStringLiteral("Radio"),
                         QStringLiteral("Submit"), QStringLiteral("Reset")};
    if (styleMode == QLatin1String("standard"))
        types << QStringLiteral("Password") << QStringLiteral("Image") << QStringLiteral("Hidden");
    if (html3)
        types << QStringLiteral("File") << QStringLiteral("Range") << QStringLiteral("Scribble");
    types.sort(Qt::CaseInsensitive);
    return types;
}

// Writes whatever it is handed and does not check that an attribute suits the type; fields() has
// done that filtering. Type and alignment are lower-cased, so "Checkbox" gives INPUT
// TYPE=checkbox.
QString composeInput(const InputFields &f)
{
    QString t = QStringLiteral("INPUT TYPE=") + trimSpaces(f.type).toLower()
        + plainAttribute(QStringLiteral("NAME"), f.name)
        + plainAttribute(QStringLiteral("VALUE"), f.value)
        + wordIf(f.checked, QStringLiteral("CHECKED"))
        + quotedAttribute(QStringLiteral("SRC"), f.imageSrc)
        + plainAttribute(QStringLiteral("ALIGN"), f.alignment.toLower())
        + plainAttribute(QStringLiteral("SIZE"), f.size)
        + plainAttribute(QStringLiteral("MAXLENGTH"), f.maxLength)
        + plainAttribute(QStringLiteral("MIN"), f.minValue)
        + plainAttribute(QStringLiteral("MAX"), f.maxValue)
        + quotedAttribute(QStringLiteral("ACCEPT"), f.mime)
        + wordIf(f.disabled, QStringLiteral("DISABLED"))
        + quotedAttribute(QStringLiteral("ERROR"), f.error);
    return t;
}

TFormas2::TFormas2(QWidget *owner)
    : FormDialog(owner, QStringLiteral("Formas2"), QStringLiteral("Form Input"))
{
    Cin = comboRow(QStringLiteral("Cin"), QStringLiteral("Input Type:"));
    EName = editRow(QStringLiteral("EName"), QStringLiteral("Name:"));
    EValue = editRow(QStringLiteral("EValue"), QStringLiteral("Value:"));
    ESize = editRow(QStringLiteral("ESize"), QStringLiteral("Size:"));
    EMax = editRow(QStringLiteral("EMax"), QStringLiteral("MaxLength:"));
    CAl = comboRow(QStringLiteral("CAl"), QStringLiteral("Image Alignment:"));
    CAl->addItems({QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")});
    CAl->setCurrentIndex(-1);
    CC = checkRow(QStringLiteral("CC"), QStringLiteral(" Checked"));
    EImage = pageFileRow(QStringLiteral("EImage"), QStringLiteral("Image SRC:"), imageFilter,
                         QStringLiteral("Simage"), QStringLiteral("Choose the image"));
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    EMin = editRow(QStringLiteral("EMin"), QStringLiteral("Min Value:"));
    EMv = editRow(QStringLiteral("EMv"), QStringLiteral("Max Value:"));
    Cdis = checkRow(QStringLiteral("Cdis"), QStringLiteral(" Disabled"));
    Emime = editRow(QStringLiteral("Emime"), QStringLiteral("MIME contect types allowed:"));
    Eerror = editRow(QStringLiteral("Eerror"), QStringLiteral("Error Message:"));
    // A type must be chosen first.
    for (QWidget *w : std::initializer_list<QWidget *>{EName, EValue, ESize, EMax, CAl, CC, EImage,
                                                       Simage, EMin, EMv, Cdis, Emime, Eerror})
        w->setEnabled(false);
    // The list is still empty here; the entries come in applyVariant, once mode and switch are
    // known.
    connect(Cin, &QComboBox::currentIndexChanged, this, [this] { CinChange(); });
    setClientSize(430, 346);
}

void TFormas2::applyVariant(const QString &code)
{
    FormDialog::applyVariant(code);
    Cin->addItems(inputTypeList(styleMode, html3()));
    // Adding the entries selected the first one, which ran CinChange for it. Going back to -1 runs
    // it again without a type, so the fields of the table are disabled until the user chooses.
    Cin->setCurrentIndex(-1);
    for (QWidget *w : {static_cast<QWidget *>(EMin), static_cast<QWidget *>(EMv),
                       static_cast<QWidget *>(Cdis), static_cast<QWidget *>(Emime),
                       static_cast<QWidget *>(Eerror)})
        setRowVisible(w, html3());
    if (html3()) {
        CAl->addItems({QStringLiteral("Left"), QStringLiteral("Right")});
        // The error message has no letter in the type table, so CinChange never touches it; it is
        // enabled here for whatever type is chosen.
        Eerror->setEnabled(true);
    }
    if (styleMode != QLatin1String("standard")) {
        for (QWidget *w : {static_cast<QWidget *>(CAl), static_cast<QWidget *>(CC),
                           static_cast<QWidget *>(EMv), static_cast<QWidget *>(EImage)})
            setRowVisible(w, false);
    }
    Cin->setFocus(Qt::OtherFocusReason);
}

// Links the table's indices to the controls. CinChange uses the result without a null check, so
// every index below inputFieldCount needs a case.
QWidget *TFormas2::fieldControl(InputField f) const
{
    switch (f) {
    case InputField::Name: return EName;
    case InputField::Value: return EValue;
    case InputField::Size: return ESize;
    case InputField::MaxLength: return EMax;
    case InputField::ImageSrc: return EImage;
    case InputField::Alignment: return CAl;
    case InputField::Checked: return CC;
    case InputField::MinValue: return EMin;
    case InputField::MaxValue: return EMv;
    case InputField::Disabled: return Cdis;
    case InputField::Mime: return Emime;
    }
    return nullptr;
}

void TFormas2::CinChange()
{
    const InputFieldStates states = inputFieldStates(chosenEntry(Cin));
    for (int i = 0; i < inputFieldCount; ++i) {
        QWidget *w = fieldControl(InputField(i));
        const char s = states[size_t(i)];
        // Content marked E survives a change of type: going from Text to Password keeps the size
        // typed. Going from Image to Submit keeps the image but resets the alignment, which is C.
        if (s == 'X' || s == 'C') {
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->clear();
            else if (auto *c = qobject_cast<QCheckBox *>(w))
                c->setChecked(false);
            else if (auto *l = qobject_cast<QComboBox *>(w))
                l->setCurrentIndex(-1);
        }
        w->setEnabled(s != 'X');
    }
    // The file button is not in the table, so it follows its edit field.
    Simage->setEnabled(EImage->isEnabled());
}

// A field's content counts while the dialog offers it: shown by the mode, enabled by the type.
static bool offered(const QWidget *w)
{
    // Both tests are needed. "Text" enables the Disabled box, for example, but without HTML 3.0
    // its row is hidden, and a field out of sight must not add to the tag.
    return !w->isHidden() && w->isEnabled();
}

InputFields TFormas2::fields() const
{
    InputFields f;
    f.type = chosenEntry(Cin);
    auto text = [](const QLineEdit *e) { return offered(e) ? e->text() : QString(); };
    f.name = text(EName);
    f.value = text(EValue);
    f.size = text(ESize);
    f.maxLength = text(EMax);
    f.imageSrc = text(EImage);
    if (offered(CAl))
        f.alignment = chosenEntry(CAl);
    f.checked = offered(CC) && CC->isChecked();
    f.minValue = text(EMin);
    f.maxValue = text(EMv);
    f.disabled = offered(Cdis) && Cdis->isChecked();
    f.mime = text(Emime);
    f.error = text(Eerror);
    return f;
}

bool TFormas2::acceptable()
{
    // Every row of the table enables Name, so a disabled name field means that no type has been
    // chosen. This is tested first, as the user could not fill in the name before that.
    if (!EName->isEnabled()) {
        refuse(nullptr, mustSelectType);
        return false;
    }
    return requireText(EName, mustEnterName);
}

void TFormas2::compose()
{
    TagText = composeInput(fields());
}

void tagInput(MarkupHost &host, const ShiftState &shift)
{
    TFormas2 dialog(host.dialogOwner());
    const FormGlobal named(Formas2, dialog);
    dialog.takeFrom(host, shift);
    if (!runModal(dialog))
        return;
    // INPUT has no closing tag, so the single-tag insertion is used here, not tagDoble.
    tagSimples(host, dialog.TagText);
}
