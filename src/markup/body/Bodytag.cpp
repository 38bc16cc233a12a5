/*
 * Lets the user edit the page-wide BODY and BGSOUND settings in a dialog and writes them to the
 * page. tagBody reads the page into bodySettings, presets the dialog from it, and after
 * confirmation writes bodySettings back. On OK, acceptable() settles the background reference and
 * compose() then stores the result, so the two depend on that order. A picture picker lies over
 * the fields while a background is chosen; SimageClick opens it and Button2Click restores the
 * dialog. tagBSound stands apart: it prompts for a sound and writes a tag straight away.
 */
#include "markup/body/Bodytag.h"

#include "platform/Utiles.h"
#include "markup/ColorGroup.h"
#include "markup/Compose.h"
#include "markup/body/CopyRule.h"
#include "markup/FormGlobal.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/body/PicturePicker.h"
#include "platform/Modal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TBody *Body = nullptr;

// ---- TBody -------------------------------------------------------------------------------

TBody::TBody(QWidget *owner, const TBodySettings &s)
    : ElementDialog(owner, QStringLiteral("Body"), QStringLiteral("Body Properties"))
{
    // Holds the editing controls but not the picker, so that SimageClick can disable them with one
    // call while the picker stays usable.
    m_fields = new QWidget(this);
    auto *column = new QVBoxLayout(m_fields);
    column->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(m_fields);

    // Background picture, copy choice, fixed background.
    auto *top = new QGridLayout;
    column->addLayout(top);
    QHBoxLayout *choices = radioLine(m_fields, {{&RCopy, "RCopy", QStringLiteral("Copy && truncate")},
                                                {&RNotCopy, "RNotCopy", QStringLiteral("Not copy")}},
                                     true);
    RCopy->setChecked(true);
    auto *copyGroup = new QButtonGroup(this);
    copyGroup->addButton(RCopy);
    copyGroup->addButton(RNotCopy);
    CFix = checkBox(m_fields, QStringLiteral("CFix"), QStringLiteral(" Fixed"));
    choices->addWidget(CFix);
    EForm = fileRowAbove(QStringLiteral("EForm"), QStringLiteral("Background Image:"), Simage,
                         QStringLiteral("Simage"), QStringLiteral("Choose a background picture"), choices, top);

    // Sound and margins.
    micro = new QWidget(m_fields);
    // Sound and margins share one container, so variant "N" hides them together.
    micro->setObjectName(QStringLiteral("micro"));
    auto *mg = new QGridLayout(micro);
    mg->setContentsMargins(0, 0, 0, 0);
    auto *loopLine = new QHBoxLayout;
    loopLine->addStretch(1);
    loop = checkBox(micro, QStringLiteral("loop"), QStringLiteral("Loop infinite"));
    loopLine->addWidget(loop);
    EBGS = fileRowAbove(QStringLiteral("EBGS"), QStringLiteral("Background Sound:"), Ssound,
                        QStringLiteral("Ssound"), QStringLiteral("Choose a sound file"), loopLine, mg);
    auto *margins = new QHBoxLayout;
    // Each entry carries the address of a member, through which the loop stores the new edit. The
    // order counts: index 0 in m_marginLabels is the left margin, 1 the top, and applyVariant
    // hides them by index.
    const struct { QLineEdit **edit; const char *name; const char *label; } marginFields[] = {
        {&ELM, "ELM", "Left Margin:"}, {&ETM, "ETM", "Top Margin:"},
    };
    for (int i = 0; i < 2; ++i) {
        auto *e = new QLineEdit(micro);
        e->setFixedWidth(52);
        m_marginLabels[i] = labelledControl(margins, e, QString::fromLatin1(marginFields[i].name),
                                            QString::fromLatin1(marginFields[i].label));
        margins->addSpacing(30);
        *marginFields[i].edit = e;
    }
    margins->addStretch(1);
    mg->addLayout(margins, 2, 0, 1, 3);
    column->addWidget(micro);

    // The five colour groups and the preview.
    auto *colours = new QHBoxLayout;
    column->addLayout(colours);
    Panel = rowGroup(m_fields, QStringLiteral("Panel"), QStringLiteral("Set color of:"), false);
    auto group = [&](const char *button, const char *caption, const char *hint, const char *r,
                     const char *g, const char *b, const char *swatch, bool headings) {
        auto *cg = new ColorGroup({QString::fromLatin1(button), QString::fromLatin1(caption),
                                   QString::fromLatin1(hint), QString::fromLatin1(r),
                                   QString::fromLatin1(g), QString::fromLatin1(b),
                                   QString::fromLatin1(swatch)},
                                  Panel, headings);
        // The item count serves as the next free row, so the groups stack in the order of the
        // calls below.
        rowsOf(Panel)->addWidget(cg, rowsOf(Panel)->count(), 0);
        connect(cg, &ColorGroup::colorChanged, this, &TBody::updatePreview);
        return cg;
    };
    textGroup = group("SText", "Text", "Text", "TR", "TG", "TB", "ST", true);
    backGroup = group("SBack", "Background", "Background document", "BR", "BG", "BB", "SB", false);
    linkGroup = group("SLink", "Link", "Links", "lr", "lg", "lb", "SL", false);
    vLinkGroup = group("SVLin", "VLink", "Visited Links", "VR", "VG", "VB", "SV", false);
    aLinkGroup = group("SALin", "ALink", "Active Link", "AR", "AG", "AB", "SA", false);
    // Two passes: the widest button must be known before each one can be given that width.
    int widest = 0;
    for (ColorGroup *g : {textGroup, backGroup, linkGroup, vLinkGroup, aLinkGroup})
        widest = std::max(widest, g->button->width());
    for (ColorGroup *g : {textGroup, backGroup, linkGroup, vLinkGroup, aLinkGroup})
        g->setButtonWidth(widest);
    Panel->installEventFilter(this);
    colours->addWidget(Panel);

    Background = new QFrame(m_fields);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setAccessibleName(QStringLiteral("Preview"));
    Background->setFrameShape(QFrame::Panel);
    Background->setFrameShadow(QFrame::Sunken);
    // Without this a child frame does not paint its Window colour, and the page colour set in
    // updatePreview would not show.
    Background->setAutoFillBackground(true);
    Background->setFixedWidth(143);
    auto *preview = new QVBoxLayout(Background);
    auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, Background);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        preview->addWidget(l);
        return l;
    };
    LText = label("LText", QStringLiteral("Text of document"));
    LLink = label("LLink", QStringLiteral("Links of document"));
    LVLin = label("LVLin", QStringLiteral("Visited Links"));
    LALin = label("LALin", QStringLiteral("Active Link"));
    preview->addStretch(1);
    colours->addWidget(Background);

    // The picker: hidden until asked for, over the upper part of the dialog.
    abrir = new PicturePicker(this);
    QPushButton *close = abrir->addButton(QStringLiteral("Button2"), QStringLiteral("Close"));
    abrir->hide();
    connect(close, &QPushButton::clicked, this, &TBody::Button2Click);
    // A picked name goes into the field at once, so closing the picker keeps it.
    connect(abrir, &PicturePicker::picked, EForm, &QLineEdit::setText);
    connect(abrir, &PicturePicker::doubleClicked, this, &TBody::Button2Click);
    connect(Simage, &QToolButton::clicked, this, &TBody::SimageClick);
    connect(Ssound, &QToolButton::clicked, this, &TBody::SSound1Click);

    // FormCreate.
    textGroup->preset(s.textColor);
    backGroup->preset(s.bgColor);
    linkGroup->preset(s.linkColor);
    vLinkGroup->preset(s.vLinkColor);
    aLinkGroup->preset(s.aLinkColor);
    // Kept as read, so that acceptable() can tell an untouched name from a new one.
    m_readBackground = s.background;
    EForm->setText(s.background);
    ELM->setText(s.leftMargin);
    ETM->setText(s.topMargin);
    CFix->setChecked(s.fixedBackground);
    const QString word = QString::fromLatin1(loopWord);
    // Splits what settings() joins: "a.wav LOOP=INFINITE" loses its last 14 characters, leaving
    // "a.wav" in the field and the box ticked.
    if (s.sound.endsWith(word, Qt::CaseInsensitive)) {
        EBGS->setText(s.sound.left(s.sound.size() - word.size()));
        loop->setChecked(true);
    } else {
        EBGS->setText(s.sound);
    }
    updatePreview();
    setClientSize(456, 386);
}

void TBody::updatePreview()
{
    QPalette p = Background->palette();
    p.setColor(QPalette::Window, backGroup->color());
    Background->setPalette(p);
    const struct { QLabel *label; ColorGroup *group; } pairs[] = {
        {LText, textGroup}, {LLink, linkGroup}, {LVLin, vLinkGroup}, {LALin, aLinkGroup},
    };
    for (const auto &pair : pairs) {
        QPalette lp = pair.label->palette();
        lp.setColor(QPalette::WindowText, pair.group->color());
        pair.label->setPalette(lp);
    }
}

bool TBody::eventFilter(QObject *watched, QEvent *e)
{
    // A release on the free area of "Set color of:" opens the active link's colour dialog.
    if (watched == Panel && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        aLinkGroup->chooseColor();
        return true;
    }
    // Other events, and releases of the other mouse buttons, go on to the base class.
    return ElementDialog::eventFilter(watched, e);
}

void TBody::showEvent(QShowEvent *e)
{
    ElementDialog::showEvent(e);
    EForm->setFocus(Qt::OtherFocusReason);   // FormShow
}

void TBody::applyVariant(const QString &code)
{
    if (code == QLatin1String("N")) {
        // Hidden controls keep their contents; settings() decides whether they count. In "N" it
        // leaves out the margins and the fixed flag, but the sound is still taken from its field.
        micro->hide();
        CFix->hide();
    } else if (code == QLatin1String("M") && styleMode != QLatin1String("standard")) {
        CFix->hide();
        for (QWidget *w : {static_cast<QWidget *>(m_marginLabels[0]), static_cast<QWidget *>(ELM),
                           static_cast<QWidget *>(m_marginLabels[1]), static_cast<QWidget *>(ETM)})
            w->hide();
        // The link groups go together with their preview labels, so that the preview shows no
        // colour that cannot be set here.
        vLinkGroup->hide();
        aLinkGroup->hide();
        LVLin->hide();
        LALin->hide();
    }
    // The containers measure their contents afresh, so that the dialog's height follows.
    for (QWidget *w : {m_fields, micro, static_cast<QWidget *>(Panel), static_cast<QWidget *>(Background)})
        w->updateGeometry();
    if (code == QLatin1String("N") || (code == QLatin1String("M") && styleMode == QLatin1String("standard")))
        ElementDialog::applyVariant(code);
}

void TBody::SimageClick()
{
    // Enter while the picker shows is for the picker: OK is not the default button then.
    OKBtn->setDefault(false);
    // The fields lie beneath the picker; disabled, they cannot be reached by Tab or a shortcut.
    // Button2Click must enable them again.
    m_fields->setEnabled(false);
    // The picker takes at most 456 by 321 and shrinks with a smaller dialog: at a height of 300 it
    // is 300 high.
    abrir->setGeometry(0, 0, std::min(456, width()), std::min(321, height()));
    abrir->show();
    abrir->raise();
    abrir->FileListBox1->setFocus(Qt::OtherFocusReason);
}

void TBody::Button2Click()
{
    abrir->hide();
    // Must come before setFocus: a disabled field does not accept the focus.
    m_fields->setEnabled(true);
    OKBtn->setDefault(true);
    EForm->setFocus(Qt::OtherFocusReason);
}

void TBody::keyPressEvent(QKeyEvent *e)
{
    // A button that had the focus may make OK the default again: while the picker shows, Enter
    // that no control of the picker took does nothing.
    if (abrir->isVisible() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // Accepting the key here keeps it from the base class, where Enter would press the default
        // button.
        e->accept();
        return;
    }
    ElementDialog::keyPressEvent(e);
}

void TBody::SSound1Click()
{
    // The prompt reports a cancel through the text "cancel"; the earlier sound then stays in the
    // field.
    const QString path = Modal::openFilePrompt(soundFilter, this);
    if (path != QLatin1String("cancel"))
        EBGS->setText(path);
}

TBodySettings TBody::settings() const
{
    TBodySettings s;
    s.background = trimSpaces(EForm->text());
    // Only the file name is kept, so "C:/snd/a.wav" becomes "a.wav". An empty field stays empty,
    // and the loop word is not added to it.
    s.sound = QFileInfo(trimSpaces(EBGS->text())).fileName();
    if (!s.sound.isEmpty() && loop->isChecked())
        s.sound += QString::fromLatin1(loopWord);
    if (TagText != QLatin1String("N")) {
        // Also when the controls are hidden: they hold what was read from the page.
        s.leftMargin = trimSpaces(ELM->text()).left(6);
        s.topMargin = trimSpaces(ETM->text()).left(6);
        s.fixedBackground = CFix->isChecked();
    }
    s.textColor = textGroup->colorText();
    s.bgColor = backGroup->colorText();
    s.linkColor = linkGroup->colorText();
    s.vLinkColor = vLinkGroup->colorText();
    s.aLinkColor = aLinkGroup->colorText();
    return s;
}

bool TBody::acceptable()
{
    const QString field = trimSpaces(EForm->text());
    // A name read from the page is named as the page wrote it and never copied.
    if (field == trimSpaces(m_readBackground)) {
        m_background = field;
        return true;
    }
    // Planning and copying are separate steps: the plan is made from the field, the copy choice
    // and a look at the picture, and carryOutCopy then acts on it.
    const PictureCopyPlan plan = planPictureCopy(field, RCopy->isChecked(), pageFolder, false,
                                                 lookAtPicture(field, pageFolder));
    const std::optional<QString> reference = carryOutCopy(plan, this);
    // Without a reference there is nothing to write: returning false refuses the OK, and the focus
    // goes back to the field that has to change.
    if (!reference) {
        EForm->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_background = *reference;
    return true;
}

void TBody::compose()
{
    TBodySettings s = settings();
    // settings() holds the typed text; the page gets the reference acceptable() settled on, so
    // acceptable() must have run before.
    s.background = m_background;
    bodySettings = s;
}

// ---- The builders ------------------------------------------------------------------------

void tagBody(MarkupHost &host, const QString &mode)
{
    if (!host.target())
        return;
    const QString folder = host.pageFolder();
    host.setDocumentDir(folder);
    // The picture plan is made against the page's folder, so without one the command stops before
    // the dialog.
    if (folder.isEmpty()) {
        Modal::message(QStringLiteral("Save your page before use this command."), Modal::Kind::Error,
                       Modal::Buttons::Ok, host.dialogOwner());
        return;
    }
    // Has to precede the dialog, whose controls are preset from bodySettings; otherwise the values
    // of an earlier page would show.
    actualizaCamposBody(host);
    {
        // The block destroys the dialog before the page is written. On a cancel the page stays as
        // it was, and bodySettings keeps what was just read.
        TBody dialog(host.dialogOwner(), bodySettings);
        // Declared after the dialog and so destroyed before it, which keeps it from outliving the
        // object it refers to.
        const FormGlobal named(Body, dialog);
        dialog.TagText = mode;
        startPictureDialog(dialog, *dialog.abrir, host);
        if (!runModal(dialog))
            return;
    }
    actualizaBody(host);
}

void tagBSound(MarkupHost &host)
{
    const QString answer = Modal::openFilePrompt(ElementDialog::soundFilter, host.dialogOwner());
    if (answer == QLatin1String("cancel"))
        return;
    // This path leaves bodySettings alone. For "a.wav" the tag text is BGSOUND SRC="a.wav",
    // without brackets.
    tagSimpleRet(host, QStringLiteral("BGSOUND SRC=\"") + attributeText(answer) + QLatin1Char('"'), true);
}
