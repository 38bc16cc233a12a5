// An editing window whose caption comes from the page's title: one line, whatever line breaks
// the TITLE holds.
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "TestFiles.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "platform/THTMLViewer.h"

#include <QToolButton>
#include <QtTest>

class PageCaptionTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

private slots:
    void init() { QVERIFY(MainWindowFixture::startProgram(main, dir, startDir)); }
    void cleanup() { MainWindowFixture::finishProgram(main, dir, startDir); }

    // Rendering the page and following a link to another page both name the window after the
    // title shown; its blanks, tabs and line breaks come out as single blanks.
    void titleWithLineBreaksIsOneLine()
    {
        QVERIFY(TestFiles::writeBytes(dir->filePath(QStringLiteral("b.htm")),
                                      "<html><head><title>Second\rpage</title></head><body>b</body></html>\r\n"));
        ModalScript script;
        Tedicion *ed = MainWindowFixture::openRendered(main, dir->filePath(QStringLiteral("a.htm")),
                                                       "<html><head><title>\r\n  Getting\r\nstarted\twith\n\n pages  </title></head>\r\n"
                                                       "<body><a href=\"b.htm\">next</a></body></html>\r\n");
        QVERIFY(ed);
        QVERIFY(!ed->showsSource());
        QCOMPARE(ed->windowTitle(), QStringLiteral("Getting started with pages"));
        ed->Viewer->HotSpotClick(QStringLiteral("b.htm"));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Second page"));
        QVERIFY(script.messages().isEmpty());
    }
};

VELORIN_QTEST_MAIN(PageCaptionTest)
#include "pagecaption_qtest.moc"
