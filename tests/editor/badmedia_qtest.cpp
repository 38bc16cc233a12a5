// Media files that would stop the window: lengths in their headers the files do not hold, and
// an open the back end does not finish. The user reads the message at once, and the window
// goes on answering; each step runs under a watchdog so that a regression fails instead of
// hanging.
#include "MediaFiles.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "Watchdog.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "platform/THTMLViewer.h"
#include "platform/TMediaPlayer.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class BadMediaTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // The window answers: a timer it was given fires and its events are handled.
    static bool answers(int withinMs)
    {
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        return QTest::qWaitFor([&fired] { return fired; }, withinMs);
    }

private slots:
    void init()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
        // A MIDI file of 34 bytes whose track claims 0xFFFFFFFF bytes: the back end spins on it,
        // and stopping it then waits for ever.
        QByteArray mid = MediaFiles::midi().left(14) + "MTrk";
        MediaFiles::be32(mid, 0xFFFFFFFF);
        mid += QByteArray::fromHex("00903C6460803C4000FF2F00");
        QCOMPARE(mid.size(), 34);
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Bad.mid")), mid));
        const QByteArray wav = MediaFiles::wav(600);
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Cut.wav")), wav.left(wav.size() / 2)));
        QByteArray avi = MediaFiles::avi(32, 24, 8);
        qToLittleEndian<quint32>(0xFFFFFFF0, avi.data() + 4);
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Huge.avi")), avi));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Tone.wav")), MediaFiles::wav(300)));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("long.wav")), MediaFiles::wav(20000)));
    }

    void cleanup() { MainWindowFixture::finishProgram(main, dir, startDir); }

    void filesWhoseLengthsDoNotFitAreReported_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("MIDI track of 0xFFFFFFFF bytes") << QStringLiteral("Bad.mid") << QStringLiteral("Error: Bad.mid");
        QTest::newRow("truncated WAV") << QStringLiteral("Cut.wav") << QStringLiteral("Error: Cut.wav");
        QTest::newRow("AVI with an absurd size") << QStringLiteral("10,10,32,24,Huge.avi")
                                                 << QStringLiteral("File not found: Huge.avi");
    }

    void filesWhoseLengthsDoNotFitAreReported()
    {
        QFETCH(QString, link);
        QFETCH(QString, message);
        ModalScript script;
        Tedicion *ed = MainWindowFixture::openRendered(main, path(QStringLiteral("page.htm")), "<title>Media</title><p>media</p>");
        Watchdog watch(QTest::currentDataTag(), std::chrono::seconds(30));
        QElapsedTimer t;
        t.start();
        ed->Viewer->HotSpotClick(link);
        QCOMPARE(script.messages(), QStringList{message});
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(answers(2000));
        QVERIFY(!ed->mediaPlaying && !ed->videoShown);
        QVERIFY(!ed->avis->isVisible());
        QVERIFY(!main->MediaPlayer1->isOpen());
        // Unrendering ends the media, and the window answers on.
        main->display2->click();
        QVERIFY(ed->showsSource());
        QVERIFY(answers(2000));
        // A good file plays after it.
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("Tone.wav"));
        QCOMPARE(script.messages().size(), 1);
        QVERIFY(ed->mediaPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(main->MediaPlayer1->atEnd(), 15000);
    }

    // An open the back end does not finish in time is given up without asking it anything more:
    // the caller gets its failure at once, and the next file plays with a new player.
    void anOpenThatDoesNotFinishIsGivenUp()
    {
        Watchdog watch("open given up", std::chrono::seconds(60));
        TMediaPlayer *p = main->mediaPlayer();
        QMediaPlayer *first = p->player();
        const int before = TMediaPlayer::abandonedPlayers();
        p->setFileName(path(QStringLiteral("long.wav")));
        QElapsedTimer t;
        t.start();
        QVERIFY(!p->Open(0));
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!p->isOpen());
        QCOMPARE(TMediaPlayer::abandonedPlayers(), before + 1);
        QVERIFY(p->player() != first);
        QVERIFY(answers(2000));
        p->setFileName(path(QStringLiteral("Tone.wav")));
        QVERIFY(p->Open());
        p->Play();
        QTRY_VERIFY_WITH_TIMEOUT(p->atEnd(), 15000);
        p->Close();
    }
};

VELORIN_QTEST_MAIN(BadMediaTest)
#include "badmedia_qtest.moc"
