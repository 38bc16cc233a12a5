/*
 * Collects the attributes of a picture in a dialog and builds the IMG tag text from them. The
 * dialog opens with the picture picker on top; choosing a file there fills EImage, and closing the
 * picker gives the fields back. On OK, acceptable() runs the copy rule and keeps the resulting
 * name in m_reference, which compose() then puts in place of the typed one. So acceptable() has to
 * succeed before compose() runs. imagenNetscape() shows the dialog and hands the finished text to
 * tagB().
 */
#include "markup/body/Eimagn.h"

#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/body/CopyRule.h"
#include "markup/body/PicturePicker.h"
#include "platform/Modal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

TimagenN *imagenN = nullptr;

QString composeImagenN(const ImagenNFields &f)
{
    QString tag = QStringLiteral("IMG SRC=\"") + attributeText(f.source) + QLatin1Char('"');
    // The list's "Top" is written as ALIGN=top.
    if (!f.alignment.isEmpty())
        tag += QStringLiteral(" ALIGN=") + f.alignment.toLower();
    tag += quotedAttribute(QStringLiteral("ALT"), f.altText);
    tag += plainAttribute(QStringLiteral("WIDTH"), f.width);
    tag += plainAttribute(QStringLiteral("HEIGHT"), f.height);
    if (f.map == ImagenNFields::ImageMap)
        tag += QStringLiteral(" ISMAP");
    // The map name counts only with this choice; text left in EMap is otherwise ignored.
    if (f.map == ImagenNFields::UseMap)
        tag += QStringLiteral(" USEMAP=\"") + attributeText(trimSpaces(f.mapName)) + QLatin1Char('"');
    // BORDER is written in both cases, so an unchecked box gives an explicit BORDER=0.
    tag += f.border ? QStringLiteral(" BORDER=1") : QStringLiteral(" BORDER=0");
    tag += wordIf(f.transparent, QStringLiteral("TRANSP"));
    return tag;
}

TimagenN::TimagenN(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("imagenN"), QStringLiteral("Inline Image"))
{
    // Not kept on top, unlike most element dialogs.
    m_fields = new QWidget(this);
    auto *grid = new QGridLayout(m_fields);
    grid->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(m_fields);

    EImage = editRow(QStringLiteral("EImage"), QStringLiteral("Image Src:"), {}, grid);
    Simage = chooserButton(m_fields, QStringLiteral("Simage"), QStringLiteral("Choose a picture"));
    // The last row is the one editRow() has just filled, so the button has to be placed before
    // another row is added.
    grid->addWidget(Simage, grid->rowCount() - 1, 2);

    auto *copyRow = new QWidget(m_fields);
    QHBoxLayout *copyLine = radioLine(copyRow, {{&RCopy, "RCopy", QStringLiteral("Copy && truncate")},
                                                {&RNotCopy, "RNotCopy", QStringLiteral("Not copy")}},
                                      true);
    copyLine->setContentsMargins(0, 0, 0, 0);
    copyRow->setLayout(copyLine);
    RCopy->setChecked(true);
    // rowCount() is the first free row, so the order of these calls is the order on screen.
    grid->addWidget(copyRow, grid->rowCount(), 1, 1, 2);

    EText = editRow(QStringLiteral("EText"), QStringLiteral("Alt. Text:"), {}, grid);
    Calignment = comboRow(QStringLiteral("Calignment"), QStringLiteral("Alignment:"), {}, false, grid);
    EW = editRow(QStringLiteral("EW"), QStringLiteral("Width:"), QStringLiteral("Width in pixels"), grid);
    EH = editRow(QStringLiteral("EH"), QStringLiteral("Height:"), QStringLiteral("Height in pixels"), grid);
    _border = checkRow(QStringLiteral("_border"), QStringLiteral("Border"), {}, grid);

    auto *mapRow = new QWidget(m_fields);
    QHBoxLayout *mapLine = radioLine(mapRow, {{&CMap, "CMap", QStringLiteral("Image Map")},
                                              {&UMap, "UMap", QStringLiteral("Use Map")},
                                              {&NMap, "NMap", QStringLiteral("None")}},
                                     false);
    mapLine->setContentsMargins(0, 0, 0, 0);
    mapRow->setLayout(mapLine);
    NMap->setChecked(true);
    EMap = new QLineEdit(mapRow);
    EMap->setObjectName(QStringLiteral("EMap"));
    EMap->setAccessibleName(QStringLiteral("Map name"));
    mapLine->addWidget(EMap);
    grid->addWidget(mapRow, grid->rowCount(), 0, 1, 3);
    TRANSP = checkRow(QStringLiteral("TRANSP"), QStringLiteral("Transparent"),
                      QStringLiteral("This tag is not standard. The lower left pixel of the image defines the transparent color"),
                      grid);
    // The two radio groups are apart.
    auto *copyGroup = new QButtonGroup(this);
    copyGroup->addButton(RCopy);
    copyGroup->addButton(RNotCopy);
    auto *mapGroup = new QButtonGroup(this);
    for (QRadioButton *r : {CMap, UMap, NMap})
        mapGroup->addButton(r);

    // The picker covers the whole client area when the dialog opens.
    abrir = new PicturePicker(this);
    // The picker is a child of the dialog, not of m_fields, which is disabled while the picker is
    // up and would disable its children too.
    QPushButton *open = abrir->addButton(QStringLiteral("Button2"), QStringLiteral("Open"));
    QPushButton *cancel = abrir->addButton(QStringLiteral("Button1"), QStringLiteral("Cancel"));
    // Open only hides the picker, because picked() has already put the path into EImage, while
    // Cancel closes the whole dialog. A double-click emits picked() first as well, so the field is
    // filled before abrirPict() runs.
    connect(open, &QPushButton::clicked, this, &TimagenN::abrirPict);
    connect(cancel, &QPushButton::clicked, this, &TimagenN::reject);   // Button1Click
    connect(abrir, &PicturePicker::picked, EImage, &QLineEdit::setText);
    connect(abrir, &PicturePicker::doubleClicked, this, &TimagenN::abrirPict);
    connect(Simage, &QToolButton::clicked, this, &TimagenN::SimageClick);
    setClientSize(396, 293);
    showPicker(true);
}

void TimagenN::resizeEvent(QResizeEvent *e)
{
    ElementDialog::resizeEvent(e);
    // Keeps the picker over the whole client area at any size. The pointer is used unchecked, so
    // the picker must exist before the first resize event.
    abrir->setGeometry(rect());
}

void TimagenN::showPicker(bool visible)
{
    // The covered fields and buttons are out of reach while the picker is up.
    m_fields->setEnabled(!visible);
    OKBtn->setEnabled(!visible);
    CancelBtn->setEnabled(!visible);
    abrir->setGeometry(rect());
    abrir->setVisible(visible);
    if (visible) {
        abrir->raise();
        abrir->FileListBox1->setFocus(Qt::OtherFocusReason);
    } else {
        // Works only after m_fields is enabled again above, since a disabled widget cannot take
        // the focus.
        EImage->setFocus(Qt::OtherFocusReason);
    }
}

void TimagenN::SimageClick() { showPicker(true); }

void TimagenN::abrirPict() { showPicker(false); }

void TimagenN::applyVariant(const QString &code)
{
    // The list is sorted: Bottom, Left, Middle, Right, Top; nothing chosen.
    QStringList words = {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom"),
                         QStringLiteral("Left"), QStringLiteral("Right")};
    words.sort();
    Calignment->addItems(words);
    // Filling an empty combo box selects its first entry. Without this reset, an untouched dialog
    // would write ALIGN=bottom.
    Calignment->setCurrentIndex(-1);
    ElementDialog::applyVariant(code);
}

ImagenNFields TimagenN::fields() const
{
    ImagenNFields f;
    // Only the picture name is trimmed here; the other texts are passed on as typed.
    f.source = trimSpaces(EImage->text());
    f.alignment = chosenEntry(Calignment);
    f.altText = EText->text();
    f.width = EW->text();
    f.height = EH->text();
    f.map = CMap->isChecked() ? ImagenNFields::ImageMap
          : UMap->isChecked() ? ImagenNFields::UseMap
                              : ImagenNFields::NoMap;
    f.mapName = EMap->text();
    f.border = _border->isChecked();
    f.transparent = TRANSP->isChecked();
    f.copyAndTruncate = RCopy->isChecked();
    return f;
}

bool TimagenN::acceptable()
{
    const ImagenNFields f = fields();
    // The true asks for a refusal when the page has no folder yet. With the copy chosen, that
    // warning comes even before the check for an empty name.
    const PictureCopyPlan plan = planPictureCopy(f.source, f.copyAndTruncate, pageFolder, true,
                                                 lookAtPicture(f.source, pageFolder));
    const std::optional<QString> reference = carryOutCopy(plan, this);
    // No value means a refusal or an unconfirmed replacement: the user has been told already, so
    // only the focus moves.
    if (!reference) {
        EImage->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // An empty field passes through the plan unchanged and is caught here.
    if (reference->isEmpty()) {
        refuse(EImage, mustEnterName);
        return false;
    }
    m_reference = *reference;
    return true;
}

void TimagenN::compose()
{
    ImagenNFields f = fields();
    // The control still holds the typed name: "/pics/a.gif" may be there while m_reference is
    // "a.gif" after the copy.
    f.source = m_reference;
    TagText = composeImagenN(f);
}

// ---- The builder -------------------------------------------------------------------------

void imagenNetscape(MarkupHost &host, const ShiftState &, const QString &)
{
    if (!host.target())
        return;
    host.setDocumentDir(host.pageFolder());
    QString tag;
    {
        TimagenN dialog(host.dialogOwner());
        const FormGlobal named(imagenN, dialog);
        // Has to precede runModal(): it sets up the pageFolder that acceptable() relies on, and
        // opens the picker in the page's folder, else in the one last shown, else in the
        // program's.
        startPictureDialog(dialog, *dialog.abrir, host);
        if (!runModal(dialog))
            return;
        // Copied out because the dialog is destroyed at the end of this block, before the page is
        // changed.
        tag = dialog.TagText;
    }
    tagB(host, tag);
}
