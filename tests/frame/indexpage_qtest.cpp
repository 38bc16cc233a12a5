// The publication window's Create index button: the index page in a new editing window, the
// articles looked up in the publication's folder, missing and untitled articles, the shared
// window counter, and the window and cursor left as they were.
#include "MainWindowFixture.h"
#include "QtTestMain.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Compila.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class IndexPageTest : public QObject {
    Q_OBJECT

private:
    TMain *main = nullptr;
    ModalScript *script = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString tmp(const QString &name) const { return dir->filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QVERIFY(TestFiles::writeBytes(tmp(name), bytes));
    }
    Tcompilar *publicationWith(const QStringList &entries)
    {
        main->NewPub1->trigger();
        compilar->setArticleList(ArticleList(entries));
        return compilar;
    }
    static QStringList lines(Tedicion *ed) { return ed->memoText().split(QLatin1Char('\n')); }

private slots:
    void init()
    {
        initPublicationGlobals();
        startDir = QDir::currentPath();
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        script = new ModalScript;
        dir = new QTemporaryDir;
        write("intro.htm", "<HTML>\r\n<HEAD>\r\n<TITLE>Intro</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n");
        write("ch1.htm", "<html><head><title>Chapter 1</title></head><body>text</body></html>");
        write("plain.htm", "<HTML><BODY>No title here</BODY></HTML>");
    }

    void cleanup()
    {
        MainWindowFixture::finish(main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(script->unexpected(), 0);
        delete script;
        QDir::setCurrent(startDir);
        delete dir;
    }

    void indexOfThePublication()
    {
        // A new publication window has no folder yet: the publication's file is set after it.
        Tcompilar *w = publicationWith({"intro.htm", "ch1.htm", "plain.htm"});
        publicationDir = dir->path() + QLatin1Char('/');
        QTest::mouseClick(w->indexBt, Qt::LeftButton);

        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        QCOMPARE(main->editors().size(), 1);
        QCOMPARE(ed->objectName(), QStringLiteral("Index1"));
        QCOMPARE(lines(ed), (QStringList{"<HTML>", "<HEAD><TITLE>Index</TITLE>", "</HEAD><BODY>",
                                         "<A HREF=\"intro.htm\">Intro</A><P>",
                                         "<A HREF=\"ch1.htm\">Chapter 1</A><P>",
                                         "<A HREF=\"plain.htm\"></A><P>", "</BODY>", "</HTML>", ""}));
        // An unsaved page: modified, no file name, and the frame shows a document.
        QVERIFY(ed->modified);
        QVERIFY(!QFileInfo(ed->nombre->text()).isAbsolute());
        QVERIFY(QFileInfo(ed->nombre->text()).suffix().isEmpty());
        QVERIFY(main->Window1->menuAction()->isVisible());
        QVERIFY(main->SaveBtn->isEnabled());
        // The progress panel is gone and the cursor is normal again.
        QVERIFY(w->working->isHidden());
        QCOMPARE(w->working->text(), QStringLiteral("Working..."));
        QVERIFY(!QApplication::overrideCursor());
        // One Undo brings back the empty page.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), QString());
    }

    void articlesAreLookedUpInThePublicationFolder()
    {
        // The working folder lies elsewhere and holds a page of the same name.
        QTemporaryDir elsewhere;
        QVERIFY(TestFiles::writeBytes(elsewhere.filePath("intro.htm"), "<TITLE>Wrong one</TITLE>"));
        QDir::setCurrent(elsewhere.path());
        publicationDir = dir->path() + QLatin1Char('/');
        main->indexPub({"intro.htm"});
        QCOMPARE(lines(main->activeEditor()).at(3), QStringLiteral("<A HREF=\"intro.htm\">Intro</A><P>"));

        // Without a publication file the pages stand where they were added from.
        publicationDir.clear();
        Tcompilar *w = publicationWith({"ch1.htm"});
        w->addedFrom = dir->path() + QLatin1Char('/');
        main->indexPub(w->articles());
        QCOMPARE(lines(main->activeEditor()).at(3), QStringLiteral("<A HREF=\"ch1.htm\">Chapter 1</A><P>"));
    }

    void missingArticlesKeepNoOtherTitle()
    {
        // A missing page, a folder and a page with a double quote in its name, after a titled
        // page: none of them takes the title of the page before it.
        write("say \"hi\".htm", "<TITLE>Quoted</TITLE>");
        QVERIFY(QDir(dir->path()).mkdir("folder.htm"));
        publicationDir = dir->path() + QLatin1Char('/');
        main->indexPub({"intro.htm", "gone.htm", "folder.htm", "say \"hi\".htm"});
        const QStringList l = lines(main->activeEditor());
        QCOMPARE(l.at(4), QStringLiteral("<A HREF=\"gone.htm\"></A><P>"));
        QCOMPARE(l.at(5), QStringLiteral("<A HREF=\"folder.htm\"></A><P>"));
        QCOMPARE(l.at(6), QStringLiteral("<A HREF=\"say &quot;hi&quot;.htm\">Quoted</A><P>"));
    }

    void everyUseMakesAFurtherWindow()
    {
        main->NewClick();   // File_1
        Tcompilar *w = publicationWith({"intro.htm"});
        publicationDir = dir->path() + QLatin1Char('/');
        QTest::mouseClick(w->indexBt, Qt::LeftButton);
        QCOMPARE(main->activeEditor()->objectName(), QStringLiteral("Index2"));
        // Any mouse button released over the button creates the index; it opens no menu.
        QTest::mouseClick(w->indexBt, Qt::RightButton);
        QCOMPARE(main->activeEditor()->objectName(), QStringLiteral("Index3"));
        QCOMPARE(main->editors().size(), 3);
        // A release away from the button does nothing.
        QTest::mousePress(w->indexBt, Qt::RightButton);
        QTest::mouseRelease(w->indexBt, Qt::RightButton, {}, QPoint(-5, -5));
        QCOMPARE(main->editors().size(), 3);
        // An empty list makes no index.
        w->setArticleList(ArticleList());
        QTest::mouseClick(w->indexBt, Qt::LeftButton);
        QCOMPARE(main->editors().size(), 3);
    }
};

VELORIN_QTEST_MAIN(IndexPageTest)
#include "indexpage_qtest.moc"
