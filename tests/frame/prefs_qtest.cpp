// The Preferences dialog on the real main window, answered through the modal seam.
#include "QtTestMain.h"
#include "TestFiles.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Tags.h"
#include "frame/Prefs.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {

// Opens the Preferences dialog from menu actions of a real main window and checks what an answer
// does to config.ini, to global settings such as styleMode and previewBrowser, and to the window's
// widgets and menu entries. The dialog is modal, so its answers are queued in a ModalScript before
// the action is triggered, and the queued callback works the controls while trigger() is still
// running. The settings are globals shared by all test functions; newMain() therefore resets them
// before it builds a window and then points programDir at a fresh temporary folder. A restart is
// imitated by building a second window over the same folder, and once for real by running a copy
// of the test program beside a saved config.ini.
Tpreferencias &prefs(QDialog &d)
{
    // The script hands over whichever dialog was opened. A wrong type ends the whole run here,
    // because a reference cannot report failure and every caller uses the controls at once.
    auto *p = qobject_cast<Tpreferencias *>(&d);
    if (!p)
        qFatal("the dialog shown is not the Preferences dialog");
    return *p;
}

// A file that cannot be opened gives an empty array, the same as an empty file. Tests that must
// tell the two apart ask QFileInfo::exists instead.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
// goes on to the next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(TestFiles::writeBytes(path, bytes));
}

// Clicks on the button's mark (the middle of a stretched radio button may be empty space).
void clickRadio(QRadioButton *r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

// Asks the menu's action, since a QMenu itself is visible only while it is popped up. The action's
// flag tells whether the entry is offered at all, even when the main window was never shown.
bool publicationShown(TMain *m) { return m->Publication1->menuAction()->isVisible(); }

} // namespace

// Each test function gets its own window and folder from init() and loses them in cleanup(), so no
// config.ini reaches the next one.
class PrefsTest : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture. A test that imitates a restart deletes it and calls newMain(), which
    // overwrites the pointer without deleting the old window.
    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;

    // Joins without a separator, so it relies on the slash that newMain() puts at the end of
    // programDir.
    QString configPath() const { return programDir + QStringLiteral("config.ini"); }

    // Opens the Preferences from the View menu; fill sets the controls and says OK or Cancel.
    void runPreferences(std::function<bool(Tpreferencias &)> fill)
    {
        // The script must exist with its answer queued before trigger(), which returns only after
        // the dialog is closed. The two checks afterwards then prove that exactly the expected
        // dialog came up: nothing unplanned was shown, and the queued answer was used.
        ModalScript script;
        script.answerDialog([fill](QDialog &d) { return fill(prefs(d)); });
        main->Preferences1->trigger();
        QCOMPARE(script.unexpected(), 0);
        QVERIFY(script.allUsed());
    }

    // A copy of this test program started from a folder that holds a config.ini.
    static bool childRun() { return qEnvironmentVariableIsSet("PREFS_QTEST_CHILD"); }

    // The order matters. The globals are reset first so that the window starts from the start
    // values, and programDir is set last, so a config.ini already in the temporary folder is not
    // read by the constructor. Tests that want it read call loadConfigIni() themselves.
    void newMain()
    {
        initMainGlobals();
        main = new TMain;
        programDir = dir->path() + QLatin1Char('/');
    }

private slots:
    void initTestCase()
    {
        // The restarted copy has a config.ini beside it on purpose, so the check below would
        // wrongly fail there.
        if (childRun())
            return;
        // The start reads config.ini beside the executable; the tests need the start values.
        QVERIFY2(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini")),
                 "a config.ini beside the test program would change the start values");
    }

    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        newMain();
    }

    void cleanup()
    {
        // The window goes before the folder it may still refer to through programDir. The pointers
        // are cleared so that a later delete cannot hit a freed object.
        delete main;
        main = nullptr;
        delete dir;
        dir = nullptr;
    }

    void offeredInTheViewMenu()
    {
        QVERIFY(main->View1->actions().contains(main->Preferences1));
        QCOMPARE(main->Preferences1->text(), QStringLiteral("Preferences..."));
        // A menu item's hint comes through the menu bar that opened its menu.
        main->Preferences1->showStatusText(main->menuBar());
        QCOMPARE(main->status->text(), QStringLiteral("Choose the preview browser, the HTML 3.0 options and the style"));
    }

    void opensWithTheStartValues()
    {
        bool seen = false;
        // QVERIFY and QCOMPARE leave the enclosing function with a plain return, which does not
        // compile in a callback that returns bool. The checks therefore sit in an inner void
        // lambda that is called on the spot; when one fails, the outer callback still returns its
        // answer and the dialog closes.
        runPreferences([&](Tpreferencias &d) {
            seen = true;
            [&] {
                QCOMPARE(preferencias, &d);
                QCOMPARE(d.objectName(), QStringLiteral("preferencias"));
                QCOMPARE(d.windowTitle(), QStringLiteral("Preferences"));
                QCOMPARE(d.size(), QSize(401, 348));
                QVERIFY(d.RInt->isChecked());
                QVERIFY(d.quarvel->isChecked());
                QVERIFY(d.RS3->isChecked());
                // In the quarvel style the HTML 3 pair keeps its choice but cannot be changed: RS3
                // is checked and disabled at once.
                QVERIFY(!d.RS3->isEnabled());
                QVERIFY(!d.RH3->isEnabled());
                QVERIFY(d.browserA->text().isEmpty());
                QVERIFY(d.browserB->text().isEmpty());
                QVERIFY(d.browserC->text().isEmpty());
            }();
            return false;
        });
        // Without this flag, a callback that never ran would pass unnoticed here. The global
        // pointer must be null again once the dialog is gone, as other code could otherwise reach
        // a dead dialog.
        QVERIFY(seen);
        QCOMPARE(preferencias, nullptr);
    }

    void styleButtonsEnableTheHtml3Choice()
    {
        runPreferences([](Tpreferencias &d) {
            [&] {
                // Real mouse clicks are used rather than setChecked, so the enabling is tested
                // along the path a user takes. Clicking back to quarvel shows that it works in
                // both directions.
                clickRadio(d.standard);
                QVERIFY(d.standard->isChecked());
                QVERIFY(d.RS3->isEnabled());
                QVERIFY(d.RH3->isEnabled());
                clickRadio(d.quarvel);
                QVERIFY(!d.RS3->isEnabled());
                QVERIFY(!d.RH3->isEnabled());
            }();
            return false;
        });
    }

    void disabledButtonsLookDisabled()
    {
        // The black captions must not hide the disabled state: a disabled button draws its
        // text in the disabled colour, not in the black of an enabled one.
        Tpreferencias d;
        // Both buttons are disabled because a new dialog starts in the quarvel style. Palette
        // colours can be read without showing the dialog, so no script is needed.
        for (QRadioButton *r : {d.RS3, d.RH3}) {
            QVERIFY(!r->isEnabled());
            QCOMPARE(r->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
            QVERIFY(r->palette().color(QPalette::Disabled, QPalette::WindowText) != QColor(Qt::black));
        }
        for (QLineEdit *e : {d.browserA, d.browserB, d.browserC})
            QVERIFY(e->palette().color(QPalette::Disabled, QPalette::Text) != QColor(Qt::black));
    }

    void okWritesTheSixLines()
    {
        // The path goes out as typed, blanks included.
        const QString path = QStringLiteral(" /opt/My Browser/run ");
        runPreferences([&](Tpreferencias &d) {
            d.RExb->setChecked(true);
            d.browserB->setText(path);
            return true;
        });
        QCOMPARE(fileBytes(configPath()), "B\r\n\r\n" + path.toUtf8() + "\r\n\r\nS3\r\nquarvel\r\n");
        QCOMPARE(previewBrowser, QStringLiteral("B"));
        QCOMPARE(browserPathB, path);
        QVERIFY(ctrlShowsHtml3);
        // The hint is empty at the start and gets its text only once settings are applied, even
        // when, as here, the HTML 3 choice itself did not change.
        QCOMPARE(html3Hint, QStringLiteral("Press control for show HTML 3 options"));
        QCOMPARE(styleMode, QStringLiteral("quarvel"));
    }

    void pastedLineBreaksStayOutOfThePaths()
    {
        // A path is one line of config.ini: a pasted line break would shift the lines after
        // it, and the next start would read the wrong settings.
        runPreferences([&](Tpreferencias &d) {
            // Three ways into a line edit are tried, as each could let a break through: paste,
            // insert and setText. The breaks are removed, not turned into blanks, so "/opt/a\r\nb"
            // becomes "/opt/ab" and "c\rd" becomes "cd".
            d.standard->setChecked(true);
            d.RH3->setChecked(true);
            QGuiApplication::clipboard()->setText(QStringLiteral("/usr/bin/web\n"));
            d.browserA->setFocus();
            d.browserA->paste();
            d.browserB->insert(QStringLiteral("/opt/a\r\nb"));
            d.browserC->setText(QStringLiteral("c\rd"));
            return true;
        });
        QCOMPARE(fileBytes(configPath()), QByteArray("I\r\n/usr/bin/web\r\n/opt/ab\r\ncd\r\nH3\r\nstandard\r\n"));
        QCOMPARE(browserPathA, QStringLiteral("/usr/bin/web"));
        // The style is on the last line, so reading it back correctly shows that no path pushed
        // the lines below it down.
        QCOMPARE(readConfigIni(configPath()).styleMode, std::optional<QString>(QStringLiteral("standard")));
    }

    void okSwitchesTheMode()
    {
        runPreferences([](Tpreferencias &d) {
            d.standard->setChecked(true);
            d.RH3->setChecked(true);
            return true;
        });
        QCOMPARE(fileBytes(configPath()), QByteArray("I\r\n\r\n\r\n\r\nH3\r\nstandard\r\n"));
        QCOMPARE(styleMode, QStringLiteral("standard"));
        QVERIFY(!ctrlShowsHtml3);
        QCOMPARE(html3Hint, QStringLiteral("Press control for hide HTML 3 options"));
        // The window is never shown here, so isVisible() would be false for any child widget.
        // isHidden() tells whether the widget itself was hidden; the menu entries carry their own
        // visible flag.
        QVERIFY(!main->muestraTags->isHidden());
        QVERIFY(!main->Schar->isHidden());
        QVERIFY(main->StyleTags1->isVisible());
        QVERIFY(main->Characterset1->isVisible());
        QVERIFY(!publicationShown(main));

        // The dialog opens on the settings in effect; back to Quarvel.
        runPreferences([](Tpreferencias &d) {
            [&] {
                QVERIFY(d.standard->isChecked());
                QVERIFY(d.RH3->isChecked());
                QVERIFY(d.RH3->isEnabled());
            }();
            d.quarvel->setChecked(true);
            return true;
        });
        // H3 survives the return to quarvel although its button is disabled in that style: the
        // HTML 3 choice is saved whatever the style is.
        QCOMPARE(fileBytes(configPath()), QByteArray("I\r\n\r\n\r\n\r\nH3\r\nquarvel\r\n"));
        QCOMPARE(styleMode, QStringLiteral("quarvel"));
        QVERIFY(main->muestraTags->isHidden());
        QVERIFY(main->Schar->isHidden());
        QVERIFY(!main->StyleTags1->isVisible());
        // Unlike the style tags entry, the character set entry stays in both styles.
        QVERIFY(main->Characterset1->isVisible());
        QVERIFY(publicationShown(main));
    }

    void cancelChangesAndWritesNothing()
    {
        runPreferences([](Tpreferencias &d) {
            d.RExa->setChecked(true);
            d.browserA->setText(QStringLiteral("/usr/bin/x"));
            d.standard->setChecked(true);
            d.RH3->setChecked(true);
            return false;
        });
        // Checked by existence, since fileBytes() could not tell a missing file from an empty one.
        QVERIFY(!QFileInfo::exists(configPath()));
        QCOMPARE(previewBrowser, QStringLiteral("I"));
        QVERIFY(browserPathA.isEmpty());
        QVERIFY(ctrlShowsHtml3);
        QVERIFY(html3Hint.isEmpty());
        QCOMPARE(styleMode, QStringLiteral("quarvel"));
        QVERIFY(main->muestraTags->isHidden());
        // The start state of quarvel shows this entry, while choosing quarvel in the dialog hides
        // it, as okSwitchesTheMode checks. Finding it visible therefore also shows that Cancel did
        // not apply the current style again.
        QVERIFY(main->StyleTags1->isVisible());
        QVERIFY(publicationShown(main));
    }

    void browseButtonsListPrograms()
    {
        // The script is built by hand because runPreferences() queues one dialog answer only, and
        // here the file choosers opened from inside the dialog need answers too.
        ModalScript script;
        script.answerDialog([](QDialog &dlg) {
            Tpreferencias &d = prefs(dlg);
            QTest::mouseClick(d.A, Qt::LeftButton);
            QTest::mouseClick(d.C, Qt::LeftButton);
            QTest::mouseClick(d.B, Qt::LeftButton);   // cancelled
            return true;
        });
        // File answers are used in the order they are queued, which must match the clicks A, C, B
        // above: A gets "Some Browser", C gets "Navigator" and B is cancelled.
        script.answerFile(QStringLiteral("/usr/bin/Some Browser"))
            .answerFile(QStringLiteral("/opt/NAV/Navigator"))
            .cancelFile();
        main->Preferences1->trigger();
        QCOMPARE(script.unexpected(), 0);

        // The script's record also holds the Preferences dialog itself, so the file requests are
        // picked out first. Their count is checked before the fixed indexes 0 to 2 are used.
        QList<Modal::FileRequest> requests;
        for (const ModalScript::Shown &s : script.shown())
            if (s.what == ModalScript::Shown::File)
                requests << s.request;
        QCOMPARE(requests.size(), 3);
        for (const Modal::FileRequest &r : requests) {
            QCOMPARE(r.mode, Modal::FileRequest::Open);
            QVERIFY(r.executablesOnly);
            QCOMPARE(Modal::qtFilters(r.filter), QStringList{QStringLiteral("Programas (*)")});
        }
        // The chooser keeps the last name picked from one browse to the next.
        QVERIFY(requests[0].fileName.isEmpty());
        QCOMPARE(requests[1].fileName, QStringLiteral("/usr/bin/Some Browser"));
        QCOMPARE(requests[2].fileName, QStringLiteral("/opt/NAV/Navigator"));

        // OK stores the picked names. The cancelled chooser had the Navigator path as its
        // proposal, yet path B stays empty, so a proposal alone never reaches the field.
        QCOMPARE(browserPathA, QStringLiteral("/usr/bin/Some Browser"));
        QVERIFY(browserPathB.isEmpty());
        QCOMPARE(browserPathC, QStringLiteral("/opt/NAV/Navigator"));
    }

    void unwritableFileIsReportedAndTheSettingsHold()
    {
        // A folder in the place of the file cannot be replaced, whoever runs the program.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("config.ini")));
        ModalScript script;
        script.answerDialog([](QDialog &dlg) {
            Tpreferencias &d = prefs(dlg);
            d.standard->setChecked(true);
            d.RExc->setChecked(true);
            return true;
        });
        // Answers the error message that follows the dialog's OK. The message must quote the full
        // path so that the user can tell which file failed.
        script.answer(Modal::Answer::Ok);
        main->Preferences1->trigger();
        QCOMPARE(script.unexpected(), 0);
        const QStringList messages = script.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QLatin1Char('"') + configPath() + QLatin1Char('"')),
                 qPrintable(messages[0]));
        for (const ModalScript::Shown &s : script.shown())
            if (s.what == ModalScript::Shown::Message)
                QCOMPARE(s.kind, Modal::Kind::Error);
        // A failed save does not undo the choice: the new style and browser are in effect for this
        // session, and the window has switched as well.
        QCOMPARE(styleMode, QStringLiteral("standard"));
        QCOMPARE(previewBrowser, QStringLiteral("C"));
        QVERIFY(!main->muestraTags->isHidden());
        QVERIFY(!publicationShown(main));
    }

    void restartStartsWithTheSavedSettings()
    {
        // The paths cover a blank inside and a letter outside ASCII, which must survive the way
        // through UTF-8 and back.
        runPreferences([](Tpreferencias &d) {
            d.RExc->setChecked(true);
            d.browserA->setText(QStringLiteral("/a"));
            d.browserB->setText(QStringLiteral("/b b"));
            d.browserC->setText(QStringLiteral("/opt/\u00fcber/c"));
            d.standard->setChecked(true);
            d.RH3->setChecked(true);
            return true;
        });
        // Only the window is replaced. The folder stays, and with it the config.ini just saved.
        delete main;
        newMain();
        // The globals are back at the start values although the file says standard, so what is
        // checked after loadConfigIni() can only come from the file.
        QCOMPARE(styleMode, QStringLiteral("quarvel"));
        main->loadConfigIni();   // as the start does with the program folder's file

        QCOMPARE(previewBrowser, QStringLiteral("C"));
        QCOMPARE(browserPathA, QStringLiteral("/a"));
        QCOMPARE(browserPathB, QStringLiteral("/b b"));
        QCOMPARE(browserPathC, QStringLiteral("/opt/\u00fcber/c"));
        QVERIFY(!ctrlShowsHtml3);
        QCOMPARE(html3Hint, QStringLiteral("Press control for hide HTML 3 options"));
        QCOMPARE(styleMode, QStringLiteral("standard"));
        QVERIFY(!main->muestraTags->isHidden());
        QVERIFY(!main->Schar->isHidden());
        QVERIFY(!publicationShown(main));
        runPreferences([](Tpreferencias &d) {
            [&] {
                QVERIFY(d.RExc->isChecked());
                QVERIFY(d.standard->isChecked());
                QVERIFY(d.RH3->isChecked());
                QCOMPARE(d.browserC->text(), QStringLiteral("/opt/\u00fcber/c"));
            }();
            return false;
        });
    }

    // A path read from config.ini is shown whole, however long.
    void longPathsAreHeldWhole()
    {
        // 40005 characters, more than the 32767 a QLineEdit accepts by default. With that limit
        // the field would show a cut path, and OK would store the cut text; hence the second check
        // after the dialog.
        const QString longPath = QStringLiteral("/opt/") + QString(40000, QLatin1Char('p'));
        writeFile(configPath(), "A\r\n" + longPath.toUtf8() + "\r\n\r\n\r\nS3\r\nquarvel\r\n");
        main->loadConfigIni();
        QCOMPARE(browserPathA, longPath);
        runPreferences([&](Tpreferencias &d) {
            [&] { QCOMPARE(d.browserA->text(), longPath); }();
            return true;
        });
        QCOMPARE(browserPathA, longPath);
    }

    // A real restart: the program folder's file is read while the main window is created.
    void restartReadsTheProgramFolder()
    {
        runPreferences([](Tpreferencias &d) {
            d.RExa->setChecked(true);
            d.browserA->setText(QStringLiteral("/usr/bin/env"));
            d.standard->setChecked(true);
            d.RH3->setChecked(true);
            return true;
        });
        // The copy lands in the folder that holds the config.ini saved above, which makes that
        // folder the application folder of the new process.
        const QString copy = dir->filePath(QStringLiteral("prefs_qtest"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        // Adds the owner's execute right to those the copy already has, as the process could not
        // be started without it.
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is passed on unchanged. The variable makes the copy skip the
        // check in initTestCase() and run the function that is skipped otherwise.
        env.insert(QStringLiteral("PREFS_QTEST_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // Both output channels are joined so that readAll() below can put the copy's complete
        // report into the failure message.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The argument is a test function's name, so Qt Test runs that one alone, still with
        // init() and cleanup() around it.
        child.start(copy, {QStringLiteral("startedFromTheSavedFile")});
        QVERIFY(child.waitForFinished(120000));
        // Both parts are needed: a crash is not a normal exit, and failed checks in the copy show
        // up as a non-zero exit code.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAll().constData());
    }

    // Runs only in the copy started by restartReadsTheProgramFolder.
    void startedFromTheSavedFile()
    {
        // Checks no more than what init() left behind: the window was built beside the saved file,
        // and loadConfigIni() is not called here.
        if (!childRun())
            QSKIP("runs in the restarted copy only");
        QCOMPARE(previewBrowser, QStringLiteral("A"));
        QCOMPARE(browserPathA, QStringLiteral("/usr/bin/env"));
        QVERIFY(!ctrlShowsHtml3);
        QCOMPARE(html3Hint, QStringLiteral("Press control for hide HTML 3 options"));
        QCOMPARE(styleMode, QStringLiteral("standard"));
        QVERIFY(!main->muestraTags->isHidden());
        QVERIFY(!main->Schar->isHidden());
        QVERIFY(!publicationShown(main));
    }

    void startWithAShortOrDamagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("pathA");
        QTest::addColumn<QString>("pathC");
        QTest::addColumn<bool>("s3");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("styleTagsShown");   // stored state unless a mode line applied
        const QString show = QStringLiteral("Press control for show HTML 3 options");
        const QString hide = QStringLiteral("Press control for hide HTML 3 options");
        // QByteArray() is null and means that no file is written, while QByteArray("") is empty
        // but not null and gives a file of zero bytes. Both must leave the start values, including
        // the empty hint.
        QTest::newRow("no file") << QByteArray() << "I" << "" << "" << true << "" << "quarvel" << true;
        QTest::newRow("empty") << QByteArray("") << "I" << "" << "" << true << "" << "quarvel" << true;
        QTest::newRow("two lines") << QByteArray("A\n/x") << "A" << "/x" << "" << true << "" << "quarvel" << true;
        QTest::newRow("bad codes") << QByteArray("Q\r\n/x\r\n\r\n/c\r\nH3\r\nfancy\r\n")
                                   << "I" << "/x" << "/c" << false << hide << "quarvel" << true;
        // A saved "quarvel" gives the start state of that mode, as a first start does.
        QTest::newRow("quarvel saved") << QByteArray("B\r\r\r\rS3\rquarvel\r")
                                       << "B" << "" << "" << true << show << "quarvel" << true;
        QTest::newRow("standard, odd line 5") << QByteArray("I\n\n\n\nxx\nstandard\n")
                                              << "I" << "" << "" << true << show << "standard" << true;
    }

    void startWithAShortOrDamagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, browser);
        QFETCH(QString, pathA);
        QFETCH(QString, pathC);
        QFETCH(bool, s3);
        QFETCH(QString, hint);
        QFETCH(QString, mode);
        QFETCH(bool, styleTagsShown);
        // Tests for null, not for empty, to keep the "no file" and "empty" rows apart.
        if (!bytes.isNull())
            writeFile(configPath(), bytes);
        main->loadConfigIni();
        QCOMPARE(previewBrowser, browser);
        QCOMPARE(browserPathA, pathA);
        QVERIFY(browserPathB.isEmpty());
        QCOMPARE(browserPathC, pathC);
        QCOMPARE(ctrlShowsHtml3, s3);
        QCOMPARE(html3Hint, hint);
        QCOMPARE(styleMode, mode);
        QCOMPARE(main->StyleTags1->isVisible(), styleTagsShown);
        QCOMPARE(publicationShown(main), mode == QLatin1String("quarvel"));
        QCOMPARE(main->muestraTags->isHidden(), mode == QLatin1String("quarvel"));
        // Ctrl+Y still opens the palette.
        const int palettes = main->findChildren<Testilos *>().size();
        main->show();
        main->activateWindow();
        // A shortcut fires only in the active window, so the key press has to wait for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(main->findChildren<Testilos *>().size(), palettes + 1);
    }

    void offeredInTheEditingWindow()
    {
        auto *ed = new Tedicion(main);
        main->addEditor(ed);
        QVERIFY(ed->groupMenus().contains(ed->Style1));
        QVERIFY(ed->Style1->actions().contains(ed->Preferences1));
        QCOMPARE(ed->Preferences1->text(), QStringLiteral("Preferences..."));
        // Adding the editor must also bring its Style menu into the main window's menu bar.
        QVERIFY(main->menuBar()->actions().contains(ed->Style1->menuAction()));
        ed->Preferences1->showStatusText(main->menuBar());
        QCOMPARE(main->status->text(), QStringLiteral("Choose the preview browser, the HTML 3.0 options and the style"));

        ModalScript script;
        script.answerDialog([](QDialog &dlg) {
            prefs(dlg).standard->setChecked(true);
            return true;
        });
        // The editing window has its own action, but it must lead to the same dialog, the same
        // globals and the same config.ini. Only the style was changed, so the HTML 3 line still
        // says S3.
        ed->Preferences1->trigger();
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(styleMode, QStringLiteral("standard"));
        QCOMPARE(fileBytes(configPath()), QByteArray("I\r\n\r\n\r\n\r\nS3\r\nstandard\r\n"));
        ed->closeWithoutAsking();
    }
};

VELORIN_QTEST_MAIN(PrefsTest)
#include "prefs_qtest.moc"
