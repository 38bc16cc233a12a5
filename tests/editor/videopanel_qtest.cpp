// What a video leaves on the screen: the picture shows in its panel while the video plays, and
// nothing of it stays once the panel is closed, its window is closed or another editing window
// lies over it. The screen is grabbed as it is shown (under Xvfb, the X server's own picture).
#include "MediaFiles.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "platform/THTMLViewer.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class VideoPanelTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // What the screen shows in a rectangle given in screen coordinates.
    static QImage onScreen(const QRect &r)
    {
        return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    }

    // How many pixels of the picture differ from the colour.
    static int otherThan(const QImage &im, const QColor &c)
    {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixelColor(x, y).rgb() != c.rgb();
        return n;
    }

    static bool showsOnly(const QRect &r, const QColor &c)
    {
        const QImage im = onScreen(r);
        return !im.isNull() && otherThan(im, c) == 0;
    }

private slots:
    void init()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("clip.avi")), MediaFiles::avi(32, 24, 30)));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("page.htm")),
                                      "<body bgcolor=\"#FFFFCC\"><title>Media</title><p>media</p>"
                                      "<form action=sent><input type=submit value=Send></form></body>"));
    }

    void cleanup() { MainWindowFixture::finishProgram(main, dir, startDir); }

    void nothingOfTheVideoStaysOnTheScreen()
    {
        ModalScript script;
        const QColor page(0xFF, 0xFF, 0xCC);
        main->OpenHTM(path(QStringLiteral("page.htm")));
        Tedicion *ed = main->activeEditor();
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("20,200,160,120,clip.avi"));
        QVERIFY2(script.messages().isEmpty(), qPrintable(script.messages().join(QLatin1Char('|'))));
        QTRY_VERIFY(ed->avis->isVisible());
        const QRect area(ed->pantalla->mapToGlobal(ed->pantalla->contentsRect().topLeft()),
                         ed->pantalla->contentsRect().size());
        // While it plays, the video shows in its panel, drawn as part of the window: a window
        // of its own inside the editing window would stay above every window over it.
        QTRY_VERIFY_WITH_TIMEOUT(otherThan(onScreen(area), page) > area.width() * area.height() / 2, 10000);
        for (QWidget *w : ed->findChildren<QWidget *>())
            QVERIFY2(!w->windowHandle() || !w->isVisible(), w->metaObject()->className());

        // Stopped, its picture stays in the panel, but another window over it covers it whole.
        ed->stopVideo->click();
        ed->Viewer->submitForm(0);
        Tedicion *results = main->activeEditor();
        QVERIFY(results != ed);
        QVERIFY(results->geometry().contains(ed->geometry()));
        const QColor resultsPage = results->Viewer->viewport()->palette().color(QPalette::Base);
        QTRY_VERIFY(showsOnly(area, resultsPage));

        // Back on top, the panel shows; closed, it leaves the page's colour.
        main->mdiArea->setActiveSubWindow(ed);
        QTRY_VERIFY(otherThan(onScreen(area), page) > 0);
        ed->closeAvis->click();
        QTRY_VERIFY(showsOnly(area, page));

        // A video playing when its window closes leaves the window below as it is.
        ed->Viewer->HotSpotClick(QStringLiteral("20,200,160,120,clip.avi"));
        QTRY_VERIFY_WITH_TIMEOUT(otherThan(onScreen(area), page) > area.width() * area.height() / 2, 10000);
        QVERIFY(ed->close());
        QTRY_VERIFY(showsOnly(area, resultsPage));
        QCOMPARE(script.unexpected(), 0);
    }
};

VELORIN_QTEST_MAIN(VideoPanelTest)
#include "videopanel_qtest.moc"
