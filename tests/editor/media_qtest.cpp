// Videos and sounds that pages link to, played through the real player (a null audio sink when
// the tests run headless).
#include "MediaFiles.h"
#include "DialogFill.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "platform/THTMLViewer.h"
#include "platform/TMediaPlayer.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QtTest>

// Drives the program's main window with real media files and checks the player, the video panel
// and the flags of the editing window against each other. Before each test init starts the program
// and writes fresh sound and video files into a folder; the pages are opened from that same
// folder, so links can use bare file names. A link starts playback in an editing window, but the
// player itself belongs to the main window and is shared, which is why ownership has a test of its
// own. A ModalScript is set up before the first action, since it gathers the messages and supplies
// the dialog answers that the tests rely on.
class MediaTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    // Set by startProgram and handed back to finishProgram. path() dereferences it unchecked, so
    // it may be called only between init and cleanup.
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // A page in the folder of the media files, shown rendered.
    Tedicion *renderedPage(const QString &name)
    {
        return MainWindowFixture::openRendered(main, path(name), "<title>Media</title><p>media</p>");
    }

    // Polls for the end and gives up after ms milliseconds with false, so a stalled player fails
    // the test instead of hanging it.
    static bool waitForEnd(TMediaPlayer *p, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (p->atEnd())
                return true;
            // qWait keeps the event loop running; a plain sleep would hold up the events that
            // playback depends on.
            QTest::qWait(50);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestFiles::writeBytes(QDir::temp().filePath(QStringLiteral("velorin-media-probe.wav")), MediaFiles::wav(10)));
    }

    void init()
    {
        // Must come first: the writes below use path(), which needs the folder this call provides.
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Tone.Wav")), MediaFiles::wav(600)));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("long.wav")), MediaFiles::wav(20000)));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Tune.mid")), MediaFiles::midi()));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("clip.avi")), MediaFiles::avi(32, 24, 8)));
    }

    void cleanup()
    {
        MainWindowFixture::finishProgram(main, dir, startDir);
        QFile::remove(QDir::temp().filePath(QStringLiteral("velorin-media-probe.wav")));
    }

    void soundsPlayToTheirEnd()
    {
        ModalScript script;
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        // Both links are played in the same window without closing anything between them, so the
        // second also shows that a finished sound does not block the next one.
        for (const QString &link : {QStringLiteral("Tone.Wav"), QStringLiteral("Tune.mid")}) {
            ed->Viewer->HotSpotClick(link);
            QVERIFY2(script.messages().isEmpty(), qPrintable(script.messages().join(QLatin1Char('|'))));
            QVERIFY(ed->mediaPlaying);
            QVERIFY(!ed->avis->isVisible());
            TMediaPlayer *p = main->MediaPlayer1;
            QCOMPARE(p->FileName(), path(link));   // case, folder and extension kept
            QVERIFY(p->Length() > 0);
            QVERIFY2(waitForEnd(p, 15000), qPrintable(link));
            QVERIFY(p->Position() > 0);
        }
    }

    void loopingSoundKeepsPlaying()
    {
        ModalScript script;
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        ed->PlayBSound(QStringLiteral("SRC=\"Tone.Wav LOOP=INFINITE\""));
        QVERIFY(script.messages().isEmpty());
        TMediaPlayer *p = main->MediaPlayer1;
        QVERIFY(p->Looping());
        // Tone.Wav is written with 600, so 1500 ms covers two and a half rounds; a sound that
        // played only once would have stopped by now.
        QTest::qWait(1500);   // more than twice its length
        QVERIFY(p->isPlaying());
        // A looping sound has no end to wait for, so it is ended by hand, which must both close
        // the player and clear the window's flag.
        ed->controlMultimedia();
        QVERIFY(!p->isOpen());
        QVERIFY(!ed->mediaPlaying);
    }

    void videoPlaysToItsEndAndStartsAgain()
    {
        ModalScript script;
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        int frames = 0;
        // Connected before the link is clicked, so that the first frames of the short clip are
        // counted too.
        connect(ed->videoWidget()->videoSink(), &QVideoSink::videoFrameChanged, this,
                [&frames](const QVideoFrame &f) { if (f.isValid()) ++frames; });
        ed->Viewer->HotSpotClick(QStringLiteral("10,20,160,120,clip.avi"));
        QVERIFY2(script.messages().isEmpty(), qPrintable(script.messages().join(QLatin1Char('|'))));
        QVERIFY(ed->avis->isVisible());
        QVERIFY(ed->mediaPlaying && ed->videoShown);
        QVERIFY(ed->stopVideo->isEnabled());
        QVERIFY(ed->control->isEnabled());
        QVERIFY(ed->Image1->isHidden());
        // Only the video's own window is native: the panel and the page around it repaint as
        // parts of the editing window.
        QVERIFY(!ed->pantalla->testAttribute(Qt::WA_NativeWindow));
        QVERIFY(!ed->avis->testAttribute(Qt::WA_NativeWindow));
        QVERIFY(!ed->Viewer->parentWidget()->testAttribute(Qt::WA_NativeWindow));
        TMediaPlayer *p = main->MediaPlayer1;
        QVERIFY(p->player()->hasVideo());
        QVERIFY(waitForEnd(p, 15000));
        // One frame could be a still picture; a second one shows that the video moved on.
        QVERIFY2(frames >= 2, qPrintable(QString::number(frames)));
        // The timer's tick at the end shows 100 % and plays the video again from the start.
        ed->ANIMATimer();
        QCOMPARE(ed->captionAvis->text(), QStringLiteral("100 %"));
        // At 100 % the thumb touches the right end of the track. The panel is 166 wide here and
        // the track 106, so the thumb's left edge sits at 106 less its own width.
        QCOMPARE(ed->control->x(), ed->slider->width() - ed->control->width());
        QVERIFY(ed->mediaPlaying);
        QVERIFY(p->isOpen());
        // The restart takes effect after the call returns, hence the retry. A position below the
        // length tells a new run from one still resting at the end.
        QTRY_VERIFY_WITH_TIMEOUT(p->isPlaying() && p->Position() < p->Length(), 5000);
        // Stop keeps the panel; Play goes on; Close ends it.
        ed->stopVideo->click();
        QVERIFY(!ed->mediaPlaying);
        QVERIFY(ed->avis->isVisible());
        ed->PlayVideo->click();
        QVERIFY(ed->mediaPlaying);
        ed->closeAvis->click();
        QVERIFY(!ed->avis->isVisible());
        QVERIFY(!p->isOpen());
        QVERIFY(!ed->mediaPlaying && !ed->videoShown);
    }

    // The Insert menu's AVI Link writes a link that the rendered page plays.
    void aviLinkFromTheMenuPlays()
    {
        ModalScript script;
        TestFiles::writeBytes(path(QStringLiteral("page.htm")), "<P>see </P>\r\n");
        main->OpenHTM(path(QStringLiteral("page.htm")));
        Tedicion *ed = main->activeEditor();
        QTextCursor c = ed->Memo1->textCursor();
        // "<P>" takes positions 0 to 2 and "see " 3 to 6, so 7 puts the cursor right before
        // "</P>", where the link is expected.
        c.setPosition(7);
        ed->Memo1->setTextCursor(c);
        // The answers are queued before the menu item is triggered, because its modal dialogs
        // would otherwise block the test. The file comes first, then the four numbers.
        script.answerFile(path(QStringLiteral("clip.avi"))).answerDialog([](QDialog &d) {
            return DialogFill::fill(d, {{"_left", "10"}, {"_top", "20"}, {"_width", "160"}, {"_height", "120"}});
        });
        ed->markupItem(QStringLiteral("AVILink1"))->trigger();
        // The full path was given as the answer, but the link holds just the file name, since the
        // clip lies in the page's folder.
        QCOMPARE(ed->memoText(), QStringLiteral("<P>see <A HREF=\"10,20,160,120,clip.avi\"></A></P>\n"));
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("10,20,160,120,clip.avi"));
        QVERIFY2(script.messages().isEmpty(), qPrintable(script.messages().join(QLatin1Char('|'))));
        QVERIFY(ed->avis->isVisible());
        QVERIFY(ed->mediaPlaying);
        QCOMPARE(main->MediaPlayer1->FileName(), path(QStringLiteral("clip.avi")));
        QVERIFY(waitForEnd(main->MediaPlayer1, 15000));
        ed->closeAvis->click();
    }

    void videoPanelSizes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QSize>("screen");
        // The panel is 6 wider and 47 higher than the video asked for, and the screen 4 higher:
        // 320 by 240 gives a panel of 326 by 287 and a screen of 320 by 244.
        QTest::newRow("defaults") << QStringLiteral(",,,,clip.avi") << QRect(100, 100, 326, 287) << QSize(320, 244);
        QTest::newRow("given") << QStringLiteral("10,20,160,120,clip.avi") << QRect(10, 20, 166, 167) << QSize(160, 124);
        QTest::newRow("no comma") << QStringLiteral("clip.avi") << QRect(100, 100, 326, 287) << QSize(320, 244);
        // The narrow case: a panel of 69 leaves a track of just 69 - 60 = 9 pixels.
        QTest::newRow("63 wide") << QStringLiteral("0,0,63,40,clip.avi") << QRect(0, 0, 69, 87) << QSize(63, 44);
    }

    void videoPanelSizes()
    {
        QFETCH(QString, target);
        QFETCH(QRect, panel);
        QFETCH(QSize, screen);
        ModalScript script;
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        ed->PlayAVI(target);
        QVERIFY(script.messages().isEmpty());
        QCOMPARE(ed->avis->geometry(), panel);
        QCOMPARE(ed->pantalla->size(), screen);
        QCOMPARE(ed->closeAvis->x(), panel.width() - 20);
        QCOMPARE(ed->slider->width(), panel.width() - 60);
        QCOMPARE(ed->slider->y(), panel.height() - 25);
        QCOMPARE(ed->PlayVideo->y(), ed->slider->y());
        // Dragging the thumb seeks without failing, even where the track has no room.
        QTest::mousePress(ed->control, Qt::LeftButton, {}, QPoint(4, 5));
        // Moves the thumb 5 pixels to the right, from 4 to 9 in its own coordinates.
        QTest::mouseMove(ed->control, QPoint(9, 5));
        QTest::mouseRelease(ed->control, Qt::LeftButton, {}, QPoint(9, 5));
        QVERIFY(!ed->thumbDragging);
        QVERIFY(ed->mediaPlaying);
        QVERIFY(ed->captionAvis->text().endsWith(QStringLiteral(" %")));
        ed->controlMultimedia();
        QVERIFY(!ed->avis->isVisible());
    }

    void aFileThatCannotBePlayedIsReported()
    {
        ModalScript script;
        // One file has no valid header at all, the other has the RIFF and WAVE marks followed by
        // junk, so a check of the marks alone would not be enough.
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Bad.avi")), QByteArray(4096, 'x')));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Bad.wav")), QByteArray("RIFF....WAVEjunk")));
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        ed->Viewer->HotSpotClick(QStringLiteral("1,2,30,40,Bad.avi"));
        ed->Viewer->HotSpotClick(QStringLiteral("Bad.wav"));
        QCOMPARE(script.messages(), (QStringList{QStringLiteral("File not found: Bad.avi"),
                                                  QStringLiteral("Error: Bad.wav")}));
        // A failed start must leave nothing half open: no panel, no flag set and no file held by
        // the player.
        QVERIFY(!ed->avis->isVisible());
        QVERIFY(!ed->mediaPlaying && !ed->videoShown);
        QVERIFY(!main->MediaPlayer1->isOpen());
    }

    void thePlayerBelongsToTheWindowThatStartedIt()
    {
        ModalScript script;
        Tedicion *a = renderedPage(QStringLiteral("a.htm"));
        // The long sound is used so that it is still playing when b takes the player over.
        a->PlayBSound(QStringLiteral("long.wav"));
        TMediaPlayer *p = main->MediaPlayer1;
        QVERIFY(p->owner() == a);
        Tedicion *b = renderedPage(QStringLiteral("b.htm"));
        b->PlayAVI(QStringLiteral("10,10,32,24,clip.avi"));
        QVERIFY(script.messages().isEmpty());
        // Starting in b takes the player from a.
        QVERIFY(p->owner() == b);
        QVERIFY(!a->mediaPlaying);
        // a's timer, unrender and close leave b's video alone.
        a->videoShown = true;   // as if a still had a panel of its own
        a->mediaPlaying = true;
        // With its flags forced on, a believes that it is playing. Only a check of the player's
        // owner can keep these two calls from touching b's video.
        a->ANIMATimer();
        a->controlMultimedia();
        QVERIFY(p->isOpen());
        main->mdiArea->setActiveSubWindow(a);
        a->close();
        // Closing leaves the window to a deferred delete, which qWait or a plain pass of the event
        // loop may not carry out at this point. Sending those events explicitly makes sure that a
        // is really gone before the list is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(main->editors(), QList<Tedicion *>{b});
        QVERIFY(b->mediaPlaying);
        // The clip is short and may already have finished, so either state counts as undisturbed.
        QTRY_VERIFY(p->isPlaying() || p->atEnd());
        QVERIFY(p->owner() == b);
        // b's unrender ends it.
        main->mdiArea->setActiveSubWindow(b);
        // The button that renders the page in the AVI link test switches rendering off here, as b
        // is already rendered.
        main->display2->click();
        QVERIFY(!p->isOpen());
        QVERIFY(!b->avis->isVisible());
    }
};

VELORIN_QTEST_MAIN(MediaTest)
#include "media_qtest.moc"
