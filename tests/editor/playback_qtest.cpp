// The video panel's controls on a real editing window, the video and the sound played through
// the real player (a null audio sink when the tests run headless): Stop and Play, the thumb's
// drag and its seek, and a sound that ends a showing video.
#include "MainWindowFixture.h"
#include "MediaFiles.h"
#include "ModalScript.h"
#include "QtTestMain.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "platform/THTMLViewer.h"
#include "platform/TMediaPlayer.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class PlaybackTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // A page in the folder of the media files, shown rendered.
    Tedicion *renderedPage(const QString &name)
    {
        return MainWindowFixture::openRendered(main, path(name), "<title>Media</title><p>media</p>");
    }

private slots:
    // One program for all cases, as a run of the program has one player: on a real display a
    // second player made in the same process stops moving after a seek.
    void initTestCase()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
        // Ten seconds of video, twenty of sound: long enough to stop, seek and go on.
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("long.avi")), MediaFiles::avi(32, 24, 100)));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("long.wav")), MediaFiles::wav(20000)));
    }

    // Each case ends with its window closed and the player free.
    void cleanup()
    {
        for (Tedicion *ed : main->editors())
            ed->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main->editors().isEmpty());
        QVERIFY(!main->MediaPlayer1->isOpen());
    }

    void cleanupTestCase()
    {
        MainWindowFixture::finishProgram(main, dir, startDir);
    }

    // Stop pauses the video where it is and keeps the panel; Play goes on from there.
    void stopPausesAndPlayGoesOn()
    {
        ModalScript script;
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        ed->PlayAVI(QStringLiteral("10,10,160,120,long.avi"));
        QVERIFY2(script.messages().isEmpty(), qPrintable(script.messages().join(QLatin1Char('|'))));
        TMediaPlayer *p = main->MediaPlayer1;
        QTRY_VERIFY_WITH_TIMEOUT(p->Position() >= 400, 10000);
        ed->stopVideo->click();
        QVERIFY(!ed->mediaPlaying);
        QVERIFY(!p->isPlaying());
        QVERIFY(p->isOpen());
        QVERIFY(ed->avis->isVisible());
        const qint64 stoppedAt = p->Position();
        QVERIFY(stoppedAt >= 400);
        QTest::qWait(400);
        QVERIFY2(p->Position() - stoppedAt < 100, qPrintable(QString::number(p->Position() - stoppedAt)));
        ed->PlayVideo->click();
        QVERIFY(ed->mediaPlaying);
        QVERIFY(p->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(p->Position() > stoppedAt + 100, 5000);
        QVERIFY(p->Position() < stoppedAt + 2000);   // it went on; it did not start again
        ed->closeAvis->click();
    }

    // Dragging the thumb shows where it would seek and holds the timer off; the release seeks
    // the player there and plays. The thumb stays inside the track.
    void draggingTheThumbSeeksOnRelease()
    {
        ModalScript script;
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        ed->PlayAVI(QStringLiteral("10,10,160,120,long.avi"));
        TMediaPlayer *p = main->MediaPlayer1;
        QVERIFY(ed->control->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(p->Position() >= 200, 10000);   // playing, as when a user reaches for the thumb
        QCOMPARE(ed->mediaLength, p->Length());
        QVERIFY(ed->mediaLength >= 9000);
        const int track = ed->slider->width() - ed->control->width();   // 106 - 9
        QCOMPARE(track, 97);
        // The timer has moved the thumb a little by now: it goes on from where it stands.
        ed->ANIMATimer();
        const int from = ed->control->x();
        QVERIFY(from < 10);
        QTest::mousePress(ed->control, Qt::LeftButton, {}, QPoint(4, 5));
        QVERIFY(ed->thumbDragging);
        QTest::mouseMove(ed->control, QPoint(54 - from, 5));
        QCOMPARE(ed->control->x(), 50);
        // 50 of 97 pixels is 51.5 %: ten times the nearest integer to a thousandth of that share.
        const qint64 half = 10 * qRound64(100.0 * 50 / 97 * double(ed->mediaLength) / 1000.0);
        QCOMPARE(ed->mediaPosition, half);
        QCOMPARE(ed->captionAvis->text(), QStringLiteral("52 %"));
        // The timer leaves the thumb and the caption alone while the thumb is held.
        ed->ANIMATimer();
        QCOMPARE(ed->control->x(), 50);
        QCOMPARE(ed->captionAvis->text(), QStringLiteral("52 %"));
        QCOMPARE(ed->mediaPosition, half);
        QTest::mouseRelease(ed->control, Qt::LeftButton, {}, QPoint(4, 5));
        QVERIFY(!ed->thumbDragging);
        QVERIFY(ed->mediaPlaying);
        QVERIFY(p->isPlaying());
        // At once: playing on from where it was would take seconds to get there.
        QTRY_VERIFY_WITH_TIMEOUT(p->Position() >= half, 2000);
        QVERIFY2(p->Position() < half + 2000, qPrintable(QString::number(p->Position())));
        // Once let go, the timer shows the video's progress again and puts the thumb at that share.
        QTRY_VERIFY_WITH_TIMEOUT(p->Position() >= half + 600, 5000);
        ed->ANIMATimer();
        const int percent = ed->captionAvis->text().chopped(2).toInt();
        QVERIFY2(percent >= 57 && percent < 80, qPrintable(ed->captionAvis->text()));
        QCOMPARE(ed->control->x(), qRound(97 / 100.0 * percent));
        // Not past either end of the track: one pixel from each.
        QTest::mousePress(ed->control, Qt::LeftButton, {}, QPoint(4, 5));
        QTest::mouseMove(ed->control, QPoint(400, 5));
        QCOMPARE(ed->control->x(), track - 1);
        QTest::mouseMove(ed->control, QPoint(-400, 5));
        QCOMPARE(ed->control->x(), 1);
        QTest::mouseRelease(ed->control, Qt::LeftButton, {}, QPoint(4, 5));
        QCOMPARE(ed->captionAvis->text(), QStringLiteral("1 %"));
        QVERIFY(ed->mediaPlaying);
        ed->closeAvis->click();
    }

    // A sound link while a video shows closes the video's panel and plays the sound.
    void aSoundEndsTheVideo()
    {
        ModalScript script;
        Tedicion *ed = renderedPage(QStringLiteral("page.htm"));
        ed->Viewer->HotSpotClick(QStringLiteral("10,10,160,120,long.avi"));
        QVERIFY(ed->avis->isVisible());
        ed->Viewer->HotSpotClick(QStringLiteral("long.wav"));
        QVERIFY2(script.messages().isEmpty(), qPrintable(script.messages().join(QLatin1Char('|'))));
        QVERIFY(!ed->avis->isVisible());
        QVERIFY(!ed->videoShown);
        QVERIFY(ed->mediaPlaying);
        TMediaPlayer *p = main->MediaPlayer1;
        QCOMPARE(p->FileName(), path(QStringLiteral("long.wav")));
        QVERIFY(!p->player()->hasVideo());
        QTRY_VERIFY(p->isPlaying());
        // The timer has no video to follow.
        const QString caption = ed->captionAvis->text();
        ed->ANIMATimer();
        QCOMPARE(ed->captionAvis->text(), caption);
        ed->controlMultimedia();
        QVERIFY(!p->isOpen());
    }
};

VELORIN_QTEST_MAIN(PlaybackTest)
#include "playback_qtest.moc"
