// The preview commands and the link dispatch on the real windows: the page's folder becomes
// the working folder when a page is previewed, rendered, unrendered or a link in it is clicked;
// a preview of a selection shows only the selection; a help link goes to the help engine.
#include "MainWindowFixture.h"
#include "Selection.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "TestFiles.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "platform/HelpEngine.h"
#include "platform/THTMLViewer.h"

#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>

class PreviewLinksTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;
    QString site;   // the pages' folder, apart from the program folder

    QString path(const QString &name) const { return site + QLatin1Char('/') + name; }

    Tedicion *open(const QString &name, const QByteArray &bytes) { return MainWindowFixture::openFile(main, path(name), bytes); }

    // Somewhere that is neither the page's folder nor the program's.
    void elsewhere() { QVERIFY(QDir::setCurrent(QDir::tempPath())); }

private slots:
    void init()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
        site = dir->filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(site));
    }

    void cleanup()
    {
        HelpEngine::setOpener(nullptr);
        MainWindowFixture::finishProgram(main, dir, startDir);
    }

    void thePagesFolderBecomesCurrent_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("preview in another window") << QStringLiteral("preview");
        QTest::newRow("render") << QStringLiteral("render");
        QTest::newRow("unrender") << QStringLiteral("unrender");
        QTest::newRow("a link clicked") << QStringLiteral("link");
    }

    void thePagesFolderBecomesCurrent()
    {
        QFETCH(QString, command);
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><p><a href=\"Note.POP\">n</a></p>");
        if (command != QLatin1String("preview") && command != QLatin1String("render"))
            main->display2->click();
        elsewhere();
        if (command == QLatin1String("preview"))
            main->display->click();
        else if (command == QLatin1String("link"))
            ed->Viewer->HotSpotClick(QStringLiteral("Note.POP"));
        else
            main->display2->click();
        QCOMPARE(QDir::currentPath(), site);
        QCOMPARE(script.unexpected(), 0);
    }

    // With a selection, the preview window holds and shows only the selected text.
    void previewOfASelection()
    {
        ModalScript script;
        const QByteArray page = "<title>Alpha</title><p>first</p><p>second</p>";
        Tedicion *ed = open(QStringLiteral("a.htm"), page);
        const int at = int(QByteArray(page).indexOf("<p>second"));
        selectRange(ed->Memo1, at, int(page.size()) - at);
        main->display->click();
        Tedicion *p = main->activeEditor();
        QVERIFY(p != ed);
        QVERIFY(!p->showsSource());
        QCOMPARE(p->memoText(), QStringLiteral("<p>second</p>"));
        QCOMPARE(p->Viewer->toPlainText().trimmed(), QStringLiteral("second"));
        QCOMPARE(p->nombre->text(), path(QStringLiteral("a.htm")));
        // The previewed page keeps its text and its selection.
        QCOMPARE(ed->memoText(), QString::fromLatin1(page));
        QCOMPARE(ed->Memo1->textCursor().selectedText(), QStringLiteral("<p>second</p>"));
        QCOMPARE(script.unexpected(), 0);
    }

    // A link to a help file, in any letter case, goes to the help engine with its path beside
    // the page and is not followed; one that is not there is named in a message.
    void helpLinksGoToTheHelpEngine()
    {
        ModalScript script;
        QStringList opened;
        HelpEngine::setOpener([&opened](const QString &file) {
            opened << file;
            return true;
        });
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("Guide.HLP")), "help"));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("tips.hlp")), "help"));
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><p>help</p>");
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("Guide.HLP"));
        ed->Viewer->HotSpotClick(QStringLiteral("tips.hlp"));
        QCOMPARE(opened, (QStringList{path(QStringLiteral("Guide.HLP")), path(QStringLiteral("tips.hlp"))}));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Alpha"));   // the page stays
        QVERIFY(ed->Viewer->DocumentFile().isEmpty());
        QVERIFY(script.messages().isEmpty());
        ed->Viewer->HotSpotClick(QStringLiteral("Gone.HLP"));
        QCOMPARE(script.messages(), QStringList{QStringLiteral("Cannot find the help file ") + path(QStringLiteral("Gone.HLP"))});
        QCOMPARE(opened.size(), 2);
    }
};

VELORIN_QTEST_MAIN(PreviewLinksTest)
#include "previewlinks_qtest.moc"
