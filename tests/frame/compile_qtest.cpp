// The compile from the main window's Compile Pub items, through the publication window.
#include "QtTestMain.h"
#include "ModalScript.h"
#include "frame/Mainf.h"
#include "frame/Compila.h"
#include "publish/Pubcompile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records what the working panel shows while files are copied.
class PanelOps : public DiskFileOps {
public:
    // Null switches the recording off. init() points it at the new window's label, since each test
    // builds its own window.
    QLabel *panel = nullptr;
    // One entry is added per copy or scramble call, with the text shown as that call begins. A
    // text that appears twice means a further file was handled before the panel changed.
    QStringList seen;
    // The text is noted before the real copy runs, so the files still arrive on disk and the tests
    // can read them.
    bool copy(const QString &s, const QString &t, QString *error = nullptr) override
    {
        if (panel)
            seen << (panel->isVisible() ? panel->text() : QStringLiteral("<hidden>"));
        return DiskFileOps::copy(s, t, error);
    }
    // Encrypted pages come through here and not through copy(). Both write to the same list, which
    // keeps the order between the two kinds of call.
    QList<ScrambleFault> scramble(const QString &s, const QString &t) override
    {
        if (panel)
            seen << (panel->isVisible() ? panel->text() : QStringLiteral("<hidden>"));
        return DiskFileOps::scramble(s, t);
    }
};

// The file is opened without text translation, so "\r\n" reaches the disk unchanged, and a second
// put() to the same path replaces the content. A failed QVERIFY returns from this helper, not from
// the test that called it.
void put(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The marker text keeps a file that does not exist apart from one that is empty.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class CompileWindowTest : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so "prog" stays between tests while cleanup() removes
    // "pub".
    QTemporaryDir root;
    QString pub, cwd;
    TMain *main = nullptr;
    Tcompilar *window = nullptr;
    // A member, so it outlives each window that holds a pointer to it.
    PanelOps ops;

private slots:
    void init()
    {
        cwd = QDir::currentPath();
        initMainGlobals();
        initPublicationGlobals();
        main = new TMain;
        window = new Tcompilar(main);
        compilar = window;
        // A label counts as visible only while its window is shown; without this the recorder
        // would note "<hidden>" at every step.
        window->show();
        pub = root.filePath("pub") + "/";
        QDir().mkpath(pub);
        programDir = root.filePath("prog") + "/";
        QDir().mkpath(programDir);
        put(programDir + "VLVIEWER.EXE", "viewer");
        put(programDir + "Ilib31ht.dll", "lib");
        // The page links to pic.gif, which is not in the article list, so the picture can reach
        // the output only by way of the link.
        put(pub + "a.htm", "<IMG SRC=\"pic.gif\">\r\n");
        put(pub + "b.html", "B\r\n");
        put(pub + "pic.gif", "GIF");
        window->setArticleList(ArticleList({"a.htm", "b.html"}, {1}));
        // Only the name is set. No such file exists in the folder, which lets a test check that
        // the compile writes book.pub to the output folder alone.
        window->saveFileName = "book.pub";
        publicationDir = pub;
        ops.panel = window->working;
        // The recorder is shared by the tests, so entries of the test before must go.
        ops.seen.clear();
        window->setCompileFileOps(&ops);
        // Both items start disabled in a new main window.
        main->CopFil1->setEnabled(true);
        main->CopFil2->setEnabled(true);
    }
    void cleanup()
    {
        delete main; // owns the window
        main = nullptr;
        window = nullptr;
        compilar = nullptr;
        // Done before the removal, so that the folder being deleted is not the working folder.
        QDir::setCurrent(cwd);
        QDir(pub).removeRecursively();
    }

    void scrambledCompileFromTheMenu()
    {
        ModalScript script;
        // Queued before the trigger, because the modal question is answered while trigger() is
        // still running.
        script.answerInput("TEMP");
        // Set to true here and to false in the plain compile, so that together the two tests show
        // the flag is kept and not merely forced to one value.
        publicationModified = true;
        main->CopFil1->trigger();
        const QString out = pub + "TEMP/";
        QCOMPARE(script.messages(), QStringList{"Your distribution files are in " + out});
        QCOMPARE(read(out + "a.hte"), scramblePage("<IMG SRC=\"pic.gif\">\r\n", defaultScrambleSettings));
        QCOMPARE(read(out + "b.html"), QByteArray("B\r\n"));
        const QString copy = QString::fromUtf8(read(out + "book.pub"));
        // The copied publication must list the names in the output folder: a.htm has become a.hte,
        // while b.html keeps its name.
        QVERIFY2(copy.endsWith("[PAGES]\r\na.hte\r\nb.html\r\n"), qPrintable(copy));
        QVERIFY(copy.startsWith("[NAME]\r\nUntitled\r\n"));
        // The panel showed each step; afterwards it is hidden and reset.
        QCOMPARE(ops.seen, (QStringList{"Processing b.html", "copying a.htm", "copying b.html", "copying pic.gif",
                                        "copying pic.gif"}));
        QVERIFY(!window->working->isVisible());
        QCOMPARE(window->working->text(), QString("Working..."));
        // The publication is left as it was: list, selection, modified state, folder, file.
        QCOMPARE(window->articleList(), ArticleList({"a.htm", "b.html"}, {1}));
        QVERIFY(publicationModified);
        QCOMPARE(publicationDir, pub);
        QCOMPARE(window->saveFileName, QString("book.pub"));
        QVERIFY(!QFile::exists(pub + "book.pub"));
        QCOMPARE(window->salida->count(), 3);
        QVERIFY(!compileFailed);
        // A null cursor means every override set during the compile was taken back.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void plainCompileKeepsAnUnmodifiedPublication()
    {
        ModalScript script;
        script.answerInput("PLAIN");
        publicationModified = false;
        main->CopFil2->trigger();
        const QString out = pub + "PLAIN/";
        QCOMPARE(script.messages(), QStringList{"Your distribution files are in " + out});
        // Without encryption the page is the same byte for byte, and the page list below keeps the
        // .htm name.
        QCOMPARE(read(out + "a.htm"), read(pub + "a.htm"));
        QVERIFY(!QFile::exists(out + "a.hte"));
        QVERIFY(read(out + "book.pub").endsWith("[PAGES]\r\na.htm\r\nb.html\r\n"));
        QVERIFY(!publicationModified);
    }

    void cancelledQuestionSetsTheFlag()
    {
        put(pub + "a.htm", "<IMG SRC=\"gone.gif\">");
        ModalScript script;
        // The answers are used in order: first the folder name, then Cancel for the missing
        // picture.
        script.answerInput("TEMP").answer(Modal::Answer::Cancel, "Missing file: gone.gif");
        main->CopFil2->trigger();
        // The closing message about the distribution files is absent, so the compile ended at the
        // question.
        QCOMPARE(script.messages(), QStringList{"Missing file: gone.gif in a.htm"});
        QVERIFY(compileFailed);
        QVERIFY(!window->working->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Without the viewer program nothing can be distributed: the user is told at once, and
    // the publication folder stays as it was, so the same folder name works next time.
    void withoutTheViewerNothingIsCreated()
    {
        QVERIFY(QFile::remove(programDir + "VLVIEWER.EXE"));
        // Hidden entries are listed too, so that no leftover escapes the comparison.
        const QStringList before = QDir(pub).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        ModalScript script;
        main->CopFil2->trigger();
        QCOMPARE(script.messages(), QStringList{"The file \"VLViewer.EXE\" is missing"});
        // One dialog in all: the folder name was not even asked for.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(QDir(pub).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QVERIFY(!window->working->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        put(programDir + "VLVIEWER.EXE", "viewer");
        script.answerInput("TEMP");
        main->CopFil2->trigger();
        // The script still holds the message of the first run, so the newest one is taken.
        QCOMPARE(script.messages().last(), "Your distribution files are in " + pub + "TEMP/");
    }

    // A link written "./b.htm" names b.htm; one to a folder is asked about, and the compile
    // goes on to the end.
    void dotPartsAndFolderLinksCompile()
    {
        put(pub + "a.htm", "<A HREF=\"./b.htm\">next</A> <A HREF=\"pics/\">pictures</A>\r\n");
        put(pub + "b.htm", "B page\r\n");
        QDir().mkpath(pub + "pics");
        // b.htm is left out of the list and can be copied only because a.htm links to it.
        window->setArticleList(ArticleList({"a.htm"}, {}));
        ModalScript script;
        // Ok lets the compile go on, where Cancel in the test above ends it.
        script.answerInput("TEMP").answer(Modal::Answer::Ok, "Missing file: pics/");
        main->CopFil2->trigger();
        const QString out = pub + "TEMP/";
        QCOMPARE(script.messages(), (QStringList{"Missing file: pics/ in a.htm", "Your distribution files are in " + out}));
        QCOMPARE(read(out + "b.htm"), QByteArray("B page\r\n"));
        QVERIFY(QFile::exists(out + "setup.ini"));
        QVERIFY(!QFile::exists(out + "pics"));
    }

    void unsavedPublicationIsRefused()
    {
        // An empty folder marks a publication that has not been saved.
        publicationDir.clear();
        ModalScript script;
        main->CopFil1->trigger();
        QCOMPARE(script.messages(), QStringList{"Open or create and save a publication before click this button!"});
    }
};

VELORIN_QTEST_MAIN(CompileWindowTest)
#include "compile_qtest.moc"
