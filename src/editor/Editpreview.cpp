// The editing window's rendered page: the covered-link status, the link dispatch, pop-up texts,
// the page of a submitted form, the history buttons, and the playback of videos and sounds.
#include "editor/Edit.h"

#include "editor/EditorHost.h"
#include "editor/LinkTargets.h"
#include "editor/VideoSlider.h"
#include "platform/Utiles.h"
#include "platform/Application.h"
#include "platform/HelpEngine.h"
#include "platform/Modal.h"
#include "platform/THTMLViewer.h"
#include "platform/TMediaPlayer.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

namespace {

// The shared player when it exists (asking whether a window owns it makes none).
TMediaPlayer *sharedPlayer()
{
    // The result is null without a frame and also before the first use of the player, so callers
    // test it or ask ownsPlayer() first.
    EditorHost *host = editorHost();
    return host ? host->mediaPlayerMade() : nullptr;
}

// A key released anywhere in the window reaches the window before the control that has the
// focus, whatever that control is (the source editor, the viewer, a field of the page's form,
// a button of the video panel).
class KeyPreview : public QObject {
public:
    // Installed on the application, the filter sees the events of every object, whichever has the
    // focus. The window is its parent, so it is destroyed with it.
    explicit KeyPreview(Tedicion *ed) : QObject(ed), m_ed(ed) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // An application filter also receives events for objects that are not widgets; the
        // isWidgetType() test is what makes the cast below valid. One key may pass here more than
        // once as it travels from child to parent, which does no harm because hiding the pop-up
        // twice changes nothing.
        if (e->type() == QEvent::KeyRelease && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == m_ed || m_ed->isAncestorOf(w))
                m_ed->FormKeyUp();
        }
        // False lets the key go on to its own target: the window only looks at it.
        return false;
    }

private:
    Tedicion *m_ed;
};

// Clicks on the pop-up text, the thumb's mouse and the video panel's size reach the window's
// handlers.
class PreviewEvents : public QObject {
public:
    explicit PreviewEvents(Tedicion *ed) : QObject(ed), m_ed(ed) {}

protected:
    // Returning true consumes the event. The thumb is a tool button, so its own press handling
    // never sees the mouse during a drag; the coordinates passed on are relative to the thumb, not
    // to the slider.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (watched == m_ed->PopText) {
                m_ed->memoPopDblClick();
                return true;
            }
            // A disabled thumb means that no clip is open, so no drag can begin on it.
            if (watched == m_ed->control && m_ed->control->isEnabled()) {
                m_ed->controlMouseDown(static_cast<QMouseEvent *>(e)->position().toPoint().x());
                return true;
            }
            break;
        case QEvent::MouseMove:
            // Moves over the thumb are swallowed even without a drag; controlMouseMove() itself
            // ignores those.
            if (watched == m_ed->control) {
                m_ed->controlMouseMove(static_cast<QMouseEvent *>(e)->position().toPoint().x());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // When playerTaken() has ended the drag in the meantime, the release finds
            // thumbDragging false and seeks nothing.
            if (watched == m_ed->control && m_ed->thumbDragging) {
                guarded([this] { m_ed->controlMouseUp(); });
                return true;
            }
            break;
        case QEvent::Resize:
            // Not consumed: the frame still gets its own resize event after the parts have been
            // laid out.
            if (watched == m_ed->avis)
                m_ed->avisResize();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    Tedicion *m_ed;
};

// The video as an ordinary part of its panel: what covers the panel (another editing window,
// the pop-up text) covers the video, and a hidden panel leaves nothing of it on the screen. The
// video widget draws in a native window of its own, which stays above every other part of the
// main window; it serves only as the player's output and is never shown.
class VideoPicture : public QWidget {
public:
    explicit VideoPicture(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("videoPicture"));
        // Promises Qt that paintEvent() covers the whole widget, so the background is not erased
        // first. The black fill is therefore needed whenever there is no picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void setFrame(const QVideoFrame &frame)
    {
        // Dropping the cached image makes the next paint convert the new frame. If three frames
        // arrive before one paint, only the last is converted.
        m_frame = frame;
        m_image = QImage();
        update();
    }

    // An invalid frame leaves the image null, which paints black.
    void clear() { setFrame(QVideoFrame()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Frames are turned into pictures only when they are drawn.
        if (m_image.isNull() && m_frame.isValid())
            m_image = m_frame.toImage();
        // Also reached when a valid frame could not be converted.
        if (m_image.isNull())
            p.fillRect(rect(), Qt::black);
        else
            p.drawImage(rect(), m_image);   // the display rectangle is the whole video area
    }

private:
    QVideoFrame m_frame;
    QImage m_image;
};

// Null is accepted because the picture is made only by videoWidget(), when a video first plays.
// The cast relies on the argument being a VideoPicture.
void clearPicture(QWidget *picture)
{
    if (picture)
        static_cast<VideoPicture *>(picture)->clear();
}

QToolButton *panelButton(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    // The button's text is a symbol or empty, so the hint doubles as the name that screen readers
    // get.
    b->setAccessibleName(hint);
    b->setAutoRaise(false);
    return b;
}

// The folder part of a path without the trailing separator; empty when it has none.
QString folderOf(const QString &path)
{
    // Only the forward slash counts: "/a/b.htm" gives "/a", "/b.htm" gives "/" and "b.htm" gives
    // an empty string.
    const qsizetype sep = path.lastIndexOf(QLatin1Char('/'));
    if (sep < 0)
        return {};
    return sep == 0 ? QStringLiteral("/") : path.left(sep);
}

} // namespace

// Builds the pop-up, the video panel, the timer and the event connections. Viewer must exist
// already, since its signals are connected here. The sizes given to the video panel's parts are
// provisional: avisResize() sets the layout for each video.
void Tedicion::buildPreviewParts()
{
    QWidget *client = widget();
    auto *events = new PreviewEvents(this);

    // The pop-up text panel.
    popUp = new QFrame(client);
    popUp->setObjectName(QStringLiteral("popUp"));
    popUp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    popUp->setLineWidth(2);
    popUp->setAutoFillBackground(true);
    popUp->resize(218, 40);
    PopText = new QLabel(popUp);
    PopText->setObjectName(QStringLiteral("PopText"));
    PopText->setAccessibleName(QStringLiteral("Pop-up text"));
    PopText->setToolTip(QStringLiteral("Click for close"));
    PopText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PopText->setWordWrap(true);
    PopText->setAutoFillBackground(true);
    QPalette pp = PopText->palette();
    pp.setColor(QPalette::Window, QColor(255, 255, 128));
    pp.setColor(QPalette::WindowText, QColor(0, 0, 128));
    PopText->setPalette(pp);
    QFont pf(QStringLiteral("System"));
    pf.setBold(true);
    PopText->setFont(pf);
    PopText->setGeometry(2, 2, 214, 20);
    PopText->installEventFilter(events);
    popUp->hide();

    // The video panel.
    avis = new QFrame(client);
    avis->setObjectName(QStringLiteral("avis"));
    avis->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    avis->setLineWidth(2);
    avis->setAutoFillBackground(true);
    captionAvis = new QLabel(avis);
    captionAvis->setObjectName(QStringLiteral("captionAvis"));
    captionAvis->setAccessibleName(QStringLiteral("Video progress"));
    captionAvis->setGeometry(2, 2, 100, 14);
    captionAvis->setAutoFillBackground(true);
    QPalette cp = captionAvis->palette();
    cp.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    cp.setColor(QPalette::WindowText, Qt::white);
    captionAvis->setPalette(cp);
    QFont cf(QStringLiteral("MS Sans Serif"));
    cf.setBold(true);
    cf.setPixelSize(11);
    captionAvis->setFont(cf);
    closeAvis = panelButton(avis, "closeAvis", QStringLiteral("x"), QStringLiteral("Close the video"));
    // Made after the caption, so it lies above it where the two overlap.
    closeAvis->setGeometry(80, 2, 18, 14);
    pantalla = new QFrame(avis);
    pantalla->setObjectName(QStringLiteral("pantalla"));
    pantalla->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pantalla->setGeometry(3, 17, 100, 100);
    Image1 = new QLabel(pantalla);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    PlayVideo = panelButton(avis, "PlayVideo", QStringLiteral("\u25B6"), QStringLiteral("Play"));
    PlayVideo->setGeometry(3, 100, 26, 22);
    stopVideo = panelButton(avis, "stopVideo", QStringLiteral("\u25A0"), QStringLiteral("Stop"));
    stopVideo->setGeometry(29, 100, 26, 22);
    stopVideo->setEnabled(false);
    slider = new QFrame(avis);
    slider->setObjectName(QStringLiteral("slider"));
    slider->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    slider->setGeometry(57, 100, 40, 22);
    control = panelButton(slider, "control", QString(), QStringLiteral("Video position"));
    control->setGeometry(1, 1, 9, 20);
    control->setCursor(Qt::SplitHCursor);
    // This enabled state doubles as the record that a clip is open: PlayVideoClick() opens the
    // file only while the thumb is disabled. Changing it for looks alone would change what Play
    // does.
    control->setEnabled(false);
    control->installEventFilter(events);
    avis->installEventFilter(events);
    avis->hide();
    connect(closeAvis, &QToolButton::clicked, this, [this] { closeAvisClick(); });
    connect(PlayVideo, &QToolButton::clicked, this, [this] { guarded([this] { PlayVideoClick(); }); });
    connect(stopVideo, &QToolButton::clicked, this, [this] { stopVideoClick(); });

    ANIMA = new QTimer(this);
    ANIMA->setObjectName(QStringLiteral("ANIMA"));
    ANIMA->setInterval(1000);
    connect(ANIMA, &QTimer::timeout, this, [this] { guarded([this] { ANIMATimer(); }); });
    // Runs from here on, not just during a video; ANIMATimer() returns at once when there is
    // nothing to update.
    ANIMA->start();

    new KeyPreview(this);

    // The viewer's events.
    connect(Viewer, &THTMLViewer::OnHotSpotCovered, this, [this](const QString &t) { ViewerHotSpotCovered(t); });
    // The answer goes back to the viewer through the pointer, so the slot has to run while the
    // signal is being emitted, as a direct connection does.
    connect(Viewer, &THTMLViewer::OnHotSpotClick, this, [this](const QString &t, bool *handled) {
        if (!guarded([&] { ViewerHotSpotClick(t, handled); }))
            *handled = true;   // not dispatched, and not followed either
    });
    connect(Viewer, &THTMLViewer::OnFormSubmit, this,
            [this](const QString &a, const QString &m, const QStringList &r) {
                guarded([&] { ViewerFormSubmit(a, m, r); });
            });
    connect(Viewer, &THTMLViewer::OnHistoryChange, this, [this] { guarded([this] { ViewerHistoryChange(); }); });
}

// ---- Links -------------------------------------------------------------------------------

void Tedicion::ViewerHotSpotCovered(const QString &target)
{
    if (EditorHost *host = editorHost())
        host->DisplayHint(target);
}

// Sorts a clicked link by its kind and acts on it. The tests are separate, not an else chain, so a
// link with several traits can meet more than one. With *handled still false at the end, following
// the link is left to the viewer.
void Tedicion::ViewerHotSpotClick(const QString &target, bool *handled)
{
    // A page name without a folder part gives an empty string, and then the current directory
    // stays as it is.
    const QString folder = folderOf(nombre->text());
    // The throw leaves before anything is dispatched; the guard around the connected slot then
    // marks the link as handled.
    if (!folder.isEmpty() && !QDir::setCurrent(folder))
        throw ProgramError(QStringLiteral("I/O error 3"));
    *handled = false;
    // The extensions below are compared with upper-case text including the dot, so they depend on
    // analyseLink() giving that form.
    const LinkKind k = analyseLink(target);
    if (k.program) {
        *handled = true;
        // Only a program file of the page's folder, its parameters as arguments: no shell, no
        // search path.
        const ProgramStart start = programStart(target, k, folder);
        // An empty program name means refusal, and the reason is in start.refusal. Otherwise the
        // program starts detached, with the page's folder as its working directory, and its end is
        // not awaited.
        if (start.program.isEmpty())
            Modal::message(start.refusal, Modal::Kind::Warning, Modal::Buttons::Ok, this);
        else if (!QProcess::startDetached(start.program, start.arguments, folder))
            Modal::message(QStringLiteral("The program of the link \"%1\" could not be started.").arg(target),
                           Modal::Kind::Error, Modal::Buttons::Ok, this);
    }
    if (k.extension == QLatin1String(".HTM")) {
        *handled = true;
        // Loading here instead of leaving it to the viewer lets the window title follow the
        // document and a failure be reported.
        if (Viewer->LoadDocumentFile(Viewer->ExpandLinkPath(target)))
            setWindowTitle(Viewer->DocumentTitle());
        else
            Modal::message(QStringLiteral("File not found: ") + target, Modal::Kind::Warning,
                           Modal::Buttons::Ok, this);
    }
    if (k.extension == QLatin1String(".HLP")) {
        *handled = true;
        EditorHost *host = editorHost();
        HelpEngine::showContents(Viewer->ExpandLinkPath(target), host ? host->programFolder() : QString());
    }
    if (k.extension == QLatin1String(".AVI")) {
        *handled = true;
        PlayAVI(target);
    }
    if (k.extension == QLatin1String(".WAV") || k.extension == QLatin1String(".MID")) {
        *handled = true;
        PlayBSound(target);
    }
    if (k.popup) {
        *handled = true;
        openPopUp(target);
    }
    if (k.print) {
        *handled = true;
        Viewer->PrintPages(1, 9999);
    }
    // ".exe" elsewhere than at the end of the program's name (in the parameters, say) starts
    // nothing, and the link is not followed either.
    if (!*handled && k.mentionsProgram) {
        *handled = true;
        Modal::message(programStart(target, k, folder).refusal, Modal::Kind::Warning, Modal::Buttons::Ok, this);
    }
}

void Tedicion::openPopUp(const QString &target)
{
    // The text has to be set before the measuring below, which depends on it.
    PopText->setText(popupText(target));
    const int labelWidth = popUp->width() - 4;
    // Wrapped height at the label's width, but at least one line, so that an empty text still
    // leaves something to click.
    const int labelHeight = qMax(PopText->fontMetrics().height(), PopText->heightForWidth(labelWidth));
    PopText->setGeometry(2, 2, labelWidth, labelHeight);
    // The width stays 218 and the height follows the text. A label 31 high gives a panel of 218 x
    // 40, which in a client area of 800 x 600 is placed at 291, 280.
    popUp->resize(218, labelHeight + 9);
    const QSize client = widget()->size();
    popUp->move(nearestInt((client.width() - popUp->width()) / 2.0),
                nearestInt((client.height() - popUp->height()) / 2.0));
    popUp->show();
    popUp->raise();
}

// Despite the name, a single press on the text is enough: PreviewEvents calls this on
// MouseButtonPress.
void Tedicion::memoPopDblClick() { popUp->hide(); }

// KeyPreview calls this for the release of any key in the window, so typing in the source or in a
// form field also closes the pop-up.
void Tedicion::FormKeyUp() { popUp->hide(); }

void Tedicion::ViewerHistoryChange()
{
    historyButtons();
    FormActivate();
}

void Tedicion::historyButtons()
{
    EditorHost *host = editorHost();
    // The buttons belong to the frame and are shared, so a window in the background must not
    // change them.
    if (!host || host->activeEditor() != this)
        return;
    // While the source is shown both buttons are off, whatever the history holds.
    const bool rendered = !showsSource();
    const int index = Viewer->HistoryItemIndex();
    const int count = int(Viewer->HistoryFiles().size());
    // Back from the oldest entry returns to the page's own file, when there is one.
    host->setHistoryButtons(rendered && (index + 1 < count || (index + 1 == count && !historyStartFile().isEmpty())),
                            rendered && index > 0);
}

// Empty for a relative name or a file that does not exist, for instance a page that was never
// saved; historyButtons() then ends Back at the oldest entry.
QString Tedicion::historyStartFile() const
{
    const QFileInfo own(nombre->text());
    return own.isAbsolute() && own.isFile() ? own.absoluteFilePath() : QString();
}

// Shows the submitted fields as a rendered page in a new editing window. This handler sends
// nothing to the action's address, which serves only for the page text and the title; without a
// frame it does nothing.
void Tedicion::ViewerFormSubmit(const QString &action, const QString &method, const QStringList &results)
{
    Q_UNUSED(method);
    EditorHost *host = editorHost();
    if (!host)
        return;
    // A window of the main window: closing the submitting window leaves it open.
    auto *ed = new Tedicion(host);
    // Each submission uses up a document number, which keeps the object names distinct.
    ed->setObjectName(QStringLiteral("FormSubmit%1").arg(host->nextDocumentNumber()));
    ed->Viewer->LoadDocumentLines(composeFormResults(action, results));
    ed->setShowsSource(false);
    ed->setWindowTitle(action);
    // Added only after the page is loaded and rendered mode chosen, so the frame receives a
    // finished window.
    host->addEditor(ed);
    ed->Viewer->viewport()->update();
    host->actualizaMenuesyBotones();
}

// ---- Video and sound ---------------------------------------------------------------------

bool Tedicion::ownsPlayer() const
{
    TMediaPlayer *p = sharedPlayer();
    return p && p->owner() == this;
}

// Makes this window the owner of the one player, creating it on first use. Without a frame there
// is no player and nothing is claimed.
void Tedicion::claimPlayer()
{
    EditorHost *host = editorHost();
    TMediaPlayer *p = host ? host->mediaPlayer() : nullptr;
    if (!p)
        return;
    // The former owner clears its panel and flags before ownership moves. A repeated claim by the
    // same window skips this, so it does not hide its own panel.
    if (auto *other = qobject_cast<Tedicion *>(p->owner()); other && other != this)
        other->playerTaken();
    p->setOwner(this);
}

// Resets only this window's panel and flags. The player itself is left alone, because the window
// that is claiming it is about to use it.
void Tedicion::playerTaken()
{
    avis->hide();
    clearPicture(videoPicture);
    mediaPlaying = false;
    videoShown = false;
    thumbDragging = false;
    control->setEnabled(false);
    stopVideo->setEnabled(false);
}

// Returns the hidden widget that serves as the player's output. Its sink passes each frame to the
// VideoPicture beside it, which is what the user sees. Both are children of pantalla and are made
// once per window.
QVideoWidget *Tedicion::videoWidget()
{
    // Made when a video first plays: the multimedia back end starts only for windows that use it.
    if (!videoDisplay) {
        videoDisplay = new QVideoWidget(pantalla);
        videoDisplay->setObjectName(QStringLiteral("videoDisplay"));
        videoDisplay->hide();
        auto *picture = new VideoPicture(pantalla);
        picture->setAccessibleName(QStringLiteral("Video"));
        // avisResize() has already run for the first video by now and skipped the missing picture,
        // so the size is set here.
        picture->setGeometry(pantalla->contentsRect());
        picture->lower();   // below Image1 while that shows
        picture->show();
        connect(videoDisplay->videoSink(), &QVideoSink::videoFrameChanged, picture, &VideoPicture::setFrame);
        videoPicture = picture;
    }
    return videoDisplay;
}

// Lays out the panel from its outer size. A video of 320 x 240 gets a panel of 326 x 287 from
// PlayAVI(): pantalla becomes 320 x 244, and the slider starts at y = 262 and is 266 wide, with
// the two buttons to its left.
void Tedicion::avisResize()
{
    const int W = avis->width(), H = avis->height();
    captionAvis->resize(W - 5, 14);
    pantalla->resize(W - 6, H - 43);
    closeAvis->move(W - 20, 2);
    slider->setGeometry(57, H - 25, W - 60, 22);
    PlayVideo->move(3, slider->y());
    stopVideo->move(29, slider->y());
    const QRect inner = pantalla->contentsRect();
    Image1->setGeometry(inner);
    // Both video widgets are null until the first video plays.
    if (videoDisplay)
        videoDisplay->setGeometry(inner);
    if (videoPicture)
        videoPicture->setGeometry(inner);
}

// Prepares the panel and the player for a new clip, then hands over to PlayVideoClick(), which
// opens and starts it.
void Tedicion::PlayAVI(const QString &target)
{
    const AviTarget t = parseAviTarget(target);
    avis->setGeometry(t.left, t.top, t.width + 6, t.height + 47);
    // Called directly because Qt holds back the resize event of a hidden widget until it is shown.
    avisResize();
    videoShown = true;
    // Kept as written in the link, for messages and as the fallback name in PlayVideoClick().
    m_videoName = t.fileName;
    // Comes before the player is set up: it may have to be made first, and another window may
    // still be showing a video with it.
    claimPlayer();
    if (TMediaPlayer *p = sharedPlayer()) {
        // Relative names resolve against the page the viewer shows.
        p->setFileName(Viewer->ExpandLinkPath(t.fileName));
        p->setAutoRewind(true);
        p->setLooping(false);
    }
    avis->show();
    avis->raise();
    stopVideo->setEnabled(false);
    // Needed even if a clip was already open: with the thumb disabled, PlayVideoClick() opens the
    // new file instead of resuming the old one.
    control->setEnabled(false);
    control->move(0, control->y());
    clearPicture(videoPicture);
    // Covers the still black picture until playback starts and hides it again.
    Image1->show();
    PlayVideoClick();
}

// With the thumb disabled it claims the player, opens the file and plays; with the thumb enabled
// the clip is already open and it only resumes. ANIMATimer() relies on the first path to repeat a
// video.
void Tedicion::PlayVideoClick()
{
    TMediaPlayer *p = sharedPlayer();
    if (!p)
        return;
    if (!control->isEnabled()) {
        claimPlayer();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A name already set in the player is kept; only an empty one is replaced by this window's
        // video name.
        p->setFileName(p->FileName().isEmpty() ? Viewer->ExpandLinkPath(m_videoName) : p->FileName());
        p->setDisplay(videoWidget());
        const bool opened = p->Open();
        if (!opened) {
            // Override cursors stack, so each path restores it exactly once, here before the
            // message box so that the box does not show the wait cursor.
            QApplication::restoreOverrideCursor();
            // Closes the panel and gives up the player, so a failed open leaves no half-active
            // state.
            controlMultimedia();
            Modal::message(QStringLiteral("File not found: ") + m_videoName, Modal::Kind::Warning,
                           Modal::Buttons::Ok, this);
            return;
        }
        QApplication::restoreOverrideCursor();
    } else if (!ownsPlayer()) {
        // Another window has taken the player since; its clip must not be started from here.
        return;
    }
    p->Play();
    stopVideo->setEnabled(true);
    control->setEnabled(true);
    Image1->hide();
    // The length may not be known yet. ANIMATimer() asks again while it is zero or less.
    mediaLength = p->Length();
    mediaPlaying = true;
}

// The thumb stays enabled, so the next Play resumes without opening the file again. Closing the
// clip is the work of cierraAvis().
void Tedicion::stopVideoClick()
{
    mediaPlaying = false;
    if (ownsPlayer())
        sharedPlayer()->Stop();
}

void Tedicion::closeAvisClick() { cierraAvis(); }

// Closes the panel, and the player's clip too if this window owns the player. Ownership is kept;
// controlMultimedia() is what releases it.
void Tedicion::cierraAvis()
{
    avis->hide();
    clearPicture(videoPicture);
    if (ownsPlayer()) {
        TMediaPlayer *p = sharedPlayer();
        p->Close();
        // Detaches the player from this window's video widget.
        p->setDisplay(nullptr);
    }
    mediaPlaying = false;
    videoShown = false;
    control->setEnabled(false);
    stopVideo->setEnabled(false);
}

// Ends all playback of this window and releases the player. The order matters: cierraAvis() clears
// mediaPlaying, so the block after it runs only for a sound, which has no panel.
void Tedicion::controlMultimedia()
{
    if (videoShown)
        cierraAvis();
    if (mediaPlaying) {
        mediaPlaying = false;
        if (ownsPlayer()) {
            TMediaPlayer *p = sharedPlayer();
            p->setAutoRewind(false);
            p->setLooping(false);
            p->Close();
        }
    }
    if (ownsPlayer())
        sharedPlayer()->setOwner(nullptr);
}

// Moves the progress text and the thumb once a second. It skips sounds, which have videoShown
// false, and waits during a drag so that it does not pull the thumb from under the mouse.
void Tedicion::ANIMATimer()
{
    if (!mediaPlaying || thumbDragging || !videoShown || !ownsPlayer())
        return;
    TMediaPlayer *p = sharedPlayer();
    mediaPosition = p->Position();
    if (mediaLength <= 0)
        mediaLength = p->Length();
    // At the end the figure is forced to 100, since the repeat below depends on exactly that value
    // and a computed one might stop short.
    const int percent = p->atEnd() ? 100 : progressPercent(mediaPosition, mediaLength);
    captionAvis->setText(QStringLiteral("%1 %").arg(percent));
    control->move(thumbLeftFor(percent, slider->width(), control->width()), control->y());
    if (percent == 100) {
        // The video starts again from the beginning.
        mediaPlaying = false;
        // Closing the clip and disabling the thumb send PlayVideoClick() down its opening path.
        // mediaPlaying is off meanwhile, so a timer tick during an error message does nothing.
        p->Close();
        control->setEnabled(false);
        PlayVideoClick();
    }
}

void Tedicion::controlMouseDown(int x)
{
    thumbDragging = true;
    // The point where the thumb was gripped, measured from its left edge; moves are compared with
    // it.
    thumbDownX = x;
}

void Tedicion::controlMouseMove(int x)
{
    if (!thumbDragging)
        return;
    // x is relative to the thumb, which moves too, so each difference is a step and not a total.
    // Gripped at 4 with the thumb at 50, a move to x = 10 puts it at 56, where the pointer is at 4
    // again. With a slider 266 wide and a thumb of 9, it stays between 1 and 256.
    int left = control->x();
    if (x < thumbDownX)
        left = qMax(1, left - (thumbDownX - x));
    else
        left = qMin(slider->width() - control->width() - 1, left + (x - thumbDownX));
    control->move(left, control->y());
    // Read after the move, from the thumb's limited place. Only the text and mediaPosition change
    // here; the player seeks on release.
    const SeekValues v = seekValues(control->x(), slider->width(), control->width(), mediaLength);
    mediaPosition = v.position;
    captionAvis->setText(QStringLiteral("%1 %").arg(v.percent));
}

// Seeks to the place of the thumb: stop, set the position, play. Releasing the thumb therefore
// also starts a stopped video again.
void Tedicion::controlMouseUp()
{
    TMediaPlayer *p = ownsPlayer() ? sharedPlayer() : nullptr;
    if (p)
        p->Stop();
    const SeekValues v = seekValues(control->x(), slider->width(), control->width(), mediaLength);
    mediaPosition = v.position;
    captionAvis->setText(QStringLiteral("%1 %").arg(v.percent));
    if (p) {
        p->setPosition(mediaPosition);
        p->Play();
        mediaPlaying = true;
    }
    stopVideo->setEnabled(true);
    control->setEnabled(true);
    // Cleared last, so that ANIMATimer() leaves the thumb alone until the seek is done.
    thumbDragging = false;
}

void Tedicion::PlayBSound(const QString &target)
{
    const SoundLink s = soundLink(target);
    const QString path = Viewer->ExpandLinkPath(s.fileName);
    // Tested before anything else is touched, so a missing sound file does not interrupt what is
    // playing.
    if (!QFileInfo(path).isFile() || !fileReadable(path)) {
        Modal::message(QStringLiteral("File not found: ") + s.fileName, Modal::Kind::Warning,
                       Modal::Buttons::Ok, this);
        return;
    }
    // Also clears mediaPlaying, so the Close() further down applies only to an earlier sound of
    // this window.
    if (videoShown)
        cierraAvis();
    claimPlayer();
    TMediaPlayer *p = sharedPlayer();
    if (!p)
        return;
    if (mediaPlaying)
        p->Close();
    // A sound has no picture, and the shared player may still point at a video widget.
    p->setDisplay(nullptr);
    p->setFileName(path);
    if (!p->Open()) {
        mediaPlaying = false;
        Modal::message(QStringLiteral("Error: ") + target, Modal::Kind::Warning, Modal::Buttons::Ok, this);
        return;
    }
    // Set both ways on each sound, because the one player also serves clips with other settings;
    // PlayAVI(), for one, turns auto-rewind on.
    p->setAutoRewind(s.loop);
    p->setLooping(s.loop);
    mediaPlaying = true;
    p->Play();
}
