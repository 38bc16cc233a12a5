// Body properties and background sound: the dialog that edits the page-wide settings of the
// BODY and BGSOUND tags (read and written by Bodylines.h), and its builders.
#pragma once

#include "markup/ElementDialog.h"
#include "markup/body/Bodylines.h"

class ColorGroup;
class MarkupHost;
class PicturePicker;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

class TBody : public ElementDialog {
    Q_OBJECT
public:
    // FormCreate: the controls filled from the settings.
    TBody(QWidget *owner, const TBodySettings &settings);

    QLineEdit *EForm = nullptr;
    QToolButton *Simage = nullptr;
    QRadioButton *RCopy = nullptr, *RNotCopy = nullptr;
    QCheckBox *CFix = nullptr;
    QWidget *micro = nullptr;
    QLineEdit *EBGS = nullptr;
    QToolButton *Ssound = nullptr;
    QCheckBox *loop = nullptr;
    QLineEdit *ELM = nullptr, *ETM = nullptr;
    QGroupBox *Panel = nullptr;
    ColorGroup *textGroup = nullptr, *backGroup = nullptr, *linkGroup = nullptr,
               *vLinkGroup = nullptr, *aLinkGroup = nullptr;
    QFrame *Background = nullptr;
    QLabel *LText = nullptr, *LLink = nullptr, *LVLin = nullptr, *LALin = nullptr;
    PicturePicker *abrir = nullptr;

    // The settings the controls hold (the background picture as typed).
    TBodySettings settings() const;

    void SimageClick();   // shows the picker
    void Button2Click();  // hides it
    void SSound1Click();  // picks the sound file

protected:
    void applyVariant(const QString &code) override;   // FormActivate
    bool acceptable() override;   // the copy rule for a picture picked or typed here
    void compose() override;      // OKBtnClick
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void updatePreview();
    QString m_readBackground;   // the background as read from the page
    QString m_background;       // the background as the BODY line names it, after OK
    QWidget *m_fields = nullptr;
    QLabel *m_marginLabels[2] = {nullptr, nullptr};
};

extern TBody *Body;

// Body Properties in the variant "N" or "M": the page's BODY and BGSOUND settings read, edited
// and written as new lines below the old ones.
void tagBody(MarkupHost &host, const QString &mode);
// A BGSOUND tag for a sound file chosen in the open-file prompt.
void tagBSound(MarkupHost &host);
