// Window titles on the screen: under the program's own application object, every window shows
// exactly its caption (the main window "Velorin HTML 1.4", a tool window "Character set", a
// dialog "Table"), while message boxes keep the application title as their caption.
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtTestMain.h"

#include "editor/Edit.h"
#include "editor/Finddlg.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "markup/characters/Metac.h"
#include "markup/tables/Tablenet.h"
#include "markup/tables/Taexpnet.h"
#include "frame/Tags.h"
#include "platform/Application.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

namespace {

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The title the X server holds for the window (what a window manager shows), or a null text
// when it cannot be read.
QString xTitle(QWidget *w)
{
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (xprop.isEmpty())
        return {};
    QProcess p;
    p.start(xprop, {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_NET_WM_NAME")});
    if (!p.waitForFinished(5000))
        return {};
    static const QRegularExpression value(QStringLiteral("= \"(.*)\"\\s*$"));
    const QRegularExpressionMatch m = value.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Qt puts the display name after every title when one is set; left unset, it follows the
// application name. Whether it follows shows whether anything set it.
bool displayNameIsSet()
{
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const bool set = QGuiApplication::applicationDisplayName() != QLatin1String("probe");
    QCoreApplication::setApplicationName(name);
    return set;
}

} // namespace

class WindowTitlesTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    void shown(QWidget *w, const QString &caption)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->windowHandle());
        QCOMPARE(w->windowHandle()->title(), caption);
        if (onX())
            QTRY_COMPARE(xTitle(w), caption);
    }

private slots:
    void init() { QVERIFY(MainWindowFixture::startProgram(main, dir, startDir)); }
    void cleanup() { MainWindowFixture::finishProgram(main, dir, startDir); }

    void everyWindowShowsExactlyItsCaption()
    {
        shown(main, QStringLiteral("Velorin HTML 1.4"));
        shown(TablaExpNet, QStringLiteral("Table Expert"));
        shown(recFiles, QStringLiteral("Recent Files"));
        auto *charset = new Tmetacaracteres(main, main);
        shown(charset, QStringLiteral("Character set"));
        auto *palette = new Testilos(main);
        shown(palette, QStringLiteral("Tags"));
        TTablaNet table(main, styleMode);
        shown(&table, QStringLiteral("Table"));
        TFindDialog find(main);
        shown(&find, QStringLiteral("Find"));
        TablaExpNet->hide();
        // Where the title on the screen cannot be read (no X server), the cause shows.
        QVERIFY(!displayNameIsSet());
    }

    void messageBoxesKeepTheApplicationTitle()
    {
        ModalScript script;
        Modal::message(QStringLiteral("x"), Modal::Kind::Information, Modal::Buttons::Ok);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().caption, QStringLiteral("Velorin HTML 1.4"));
    }
};

// The program's own application object, as its start makes it.
VELORIN_QTEST_MAIN_APP(Application, WindowTitlesTest)

#include "windowtitles_qtest.moc"
