// The Inline Image dialog: the picture (with the picture picker and the copy rule), its
// alternative text, alignment, size, border, map and transparency; on OK the IMG tag without
// its angle brackets goes into TagText.
#pragma once

#include "markup/ElementDialog.h"

class MarkupHost;
class PicturePicker;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
struct ShiftState;

struct ImagenNFields {
    QString source;      // the picture as the tag names it
    QString alignment;   // the chosen word ("Top", ...), empty when none is chosen
    QString altText, width, height;
    enum Map { NoMap, ImageMap, UseMap } map = NoMap;
    QString mapName;
    bool border = false;
    bool transparent = false;
    bool copyAndTruncate = true;
};

// "IMG SRC=\"...\"" and the attributes in their fixed order: ALIGN, ALT, WIDTH, HEIGHT, ISMAP,
// USEMAP, BORDER, TRANSP.
QString composeImagenN(const ImagenNFields &f);

class TimagenN : public ElementDialog {
    Q_OBJECT
public:
    explicit TimagenN(QWidget *owner);

    QLineEdit *EImage = nullptr;
    QToolButton *Simage = nullptr;
    QRadioButton *RCopy = nullptr, *RNotCopy = nullptr;
    QLineEdit *EText = nullptr;
    QComboBox *Calignment = nullptr;
    QLineEdit *EW = nullptr, *EH = nullptr;
    QCheckBox *_border = nullptr;
    QRadioButton *CMap = nullptr, *UMap = nullptr, *NMap = nullptr;
    QLineEdit *EMap = nullptr;
    QCheckBox *TRANSP = nullptr;
    PicturePicker *abrir = nullptr;

    // The controls as they stand (the picture as typed, trimmed).
    ImagenNFields fields() const;

    void SimageClick();   // shows the picker
    void abrirPict();     // hides it

protected:
    void applyVariant(const QString &code) override;   // FormActivate: the alignment words
    bool acceptable() override;   // the copy rule, then a name is required
    void compose() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void showPicker(bool visible);
    QWidget *m_fields = nullptr;
    QString m_reference;   // the picture as the tag names it, after the copy rule
};

extern TimagenN *imagenN;

// The Inline Image dialog: the IMG tag at the start of the selection. The shift state and the
// mode are not used.
void imagenNetscape(MarkupHost &host, const ShiftState &shift, const QString &mode);
