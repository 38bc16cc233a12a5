// The file choosers whose file the page links to, on a saved page in a real main window: a
// file chosen inside the page's folder is written relative to it, so that the site works
// wherever it is copied; one outside is written as chosen; BASE keeps what is chosen; a page
// for the publication viewer names the file alone.
#include "DialogFill.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "TestFiles.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/Maintags.h"
#include "markup/head/Headplace.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

// Runs each link command on a saved page and compares the tag it writes with a data row. Before
// every row, init starts the program and lays out a small site with other files beside it. The
// test then opens the site's index page, empties it, queues the answers for the dialogs and starts
// the command. Main window and folder are shared through the members, and cleanup hands them back
// after every row.
class ChoosersTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    // Null until startProgram sets it for the row, so path() must not be called earlier.
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

private slots:
    void init()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
        // Several files share a folder; mkpath also succeeds when the folder is already there. One
        // byte of content is enough, as only the paths are compared.
        for (const char *name : {"site/index.htm", "site/Sub/Deep/Page2.htm", "site/Sub/Beep.WAV",
                                 "site/Sub/Clip.AVI", "site/Near.htm", "other/Far.htm", "other/Far.wav"}) {
            QVERIFY(QDir().mkpath(QFileInfo(path(QString::fromLatin1(name))).absolutePath()));
            QVERIFY(TestFiles::writeBytes(path(QString::fromLatin1(name)), "x"));
        }
    }
    void cleanup() { MainWindowFixture::finishProgram(main, dir, startDir); }

    void chosenFilesAreNamedForThePage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("chosen");     // below the temporary folder
        QTest::addColumn<QString>("written");    // what the page gets; "@" stands for the folder
        QTest::newRow("HTML Link, a subfolder") << "HL1" << "standard" << "site/Sub/Deep/Page2.htm"
                                                << "<A HREF=\"Sub/Deep/Page2.htm\"></A>";
        QTest::newRow("HTML Link, the page's folder") << "HL1" << "standard" << "site/Near.htm"
                                                      << "<A HREF=\"Near.htm\"></A>";
        // A file outside the site comes out with its whole path, here the temporary folder
        // followed by /other/Far.htm.
        QTest::newRow("HTML Link, outside") << "HL1" << "standard" << "other/Far.htm"
                                            << "<A HREF=\"@/other/Far.htm\"></A>";
        QTest::newRow("HTML Link, publication viewer") << "HL1" << "quarvel" << "site/Sub/Deep/Page2.htm"
                                                       << "<A HREF=\"Page2.htm\"></A>";
        QTest::newRow("Sound Link, a subfolder") << "Linkwithsound1" << "standard" << "site/Sub/Beep.WAV"
                                                 << "<A HREF=\"Sub/Beep.WAV\"></A>";
        QTest::newRow("Sound Link, outside") << "Linkwithsound1" << "standard" << "other/Far.wav"
                                             << "<A HREF=\"@/other/Far.wav\"></A>";
        QTest::newRow("Sound Link, publication viewer") << "Linkwithsound1" << "quarvel" << "site/Sub/Beep.WAV"
                                                        << "<A HREF=\"Beep.WAV\"></A>";
        // The four numbers typed into the dialog (left, top, width, height) go in front of the
        // file name, inside the same HREF value.
        QTest::newRow("AVI Link, a subfolder") << "AVILink1" << "standard" << "site/Sub/Clip.AVI"
                                               << "<A HREF=\"1,2,3,4,Sub/Clip.AVI\"></A>";
        QTest::newRow("LINK, a subfolder") << "LINK" << "standard" << "site/Sub/Deep/Page2.htm"
                                           << "<LINK HREF=\"Sub/Deep/Page2.htm\">";
        QTest::newRow("BASE keeps what is chosen") << "BASE" << "standard" << "site/Sub/Deep/Page2.htm"
                                                   << "<BASE HREF=\"@/site/Sub/Deep/Page2.htm\">";
    }

    void chosenFilesAreNamedForThePage()
    {
        QFETCH(QString, command);
        QFETCH(QString, mode);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // The quarvel rows switch nothing: they run in the mode the program starts in.
        if (mode == QLatin1String("standard"))
            main->setStandard();
        // Opened from disk so that the page has a folder, site/, for names to be relative to.
        main->OpenHTM(path(QStringLiteral("site/index.htm")));
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        // An empty page leaves no text for the command to wrap, hence nothing between <A> and </A>
        // in the expected tags.
        ed->Memo1->selectAll();
        ed->Memo1->textCursor().removeSelectedText();

        // The answers must be queued before the command starts, because its dialogs open and close
        // within that one call.
        ModalScript script;
        const QString file = path(chosen);
        // Stays null for the sound and AVI commands, which skips the field check at the end.
        QString field;
        if (command == QLatin1String("Linkwithsound1") || command == QLatin1String("AVILink1")) {
            script.answerFile(file);
            if (command == QLatin1String("AVILink1"))
                script.answerDialog([](QDialog &d) {
                    return DialogFill::fill(d, {{"_left", QStringLiteral("1")}, {"_top", QStringLiteral("2")},
                                                {"_width", QStringLiteral("3")}, {"_height", QStringLiteral("4")}});
                });
        } else {
            // The dialog's own "..." button asks for the file.
            script.answerFile(file);
            // Runs while the dialog is open: the click on Simage uses up the file answer queued
            // above, and the field has to be read before the dialog closes.
            script.answerDialog([&](QDialog &d) {
                d.findChild<QToolButton *>(QStringLiteral("Simage"))->click();
                const char *name = command == QLatin1String("BASE") ? "Ebase" : "EHREF";
                field = d.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
                return true;
            });
        }
        // LINK and BASE are started through tagHeader, the other commands through the editing
        // window's own menu item.
        if (command == QLatin1String("LINK") || command == QLatin1String("BASE"))
            tagHeader(*main, command, {});
        else
            ed->markupItem(command)->trigger();

        // The temporary folder's path is known only at run time, so it is put in here.
        written.replace(QLatin1Char('@'), dir->path());
        QVERIFY2(ed->memoText().contains(written), qPrintable(ed->memoText()));
        QCOMPARE(script.unexpected(), 0);
        QVERIFY(script.allUsed());
        // The field shows what the chooser wrote (the publication viewer's rule comes at OK).
        if (!field.isNull() && mode == QLatin1String("standard"))
            QVERIFY2(written.contains(QLatin1Char('"') + field + QLatin1Char('"')), qPrintable(field));
    }
};

VELORIN_QTEST_MAIN(ChoosersTest)
#include "choosers_qtest.moc"
