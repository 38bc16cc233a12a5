// The program's pictures on its real windows: its own icon on the main, editing and tool
// windows, and edit pictures on the tool buttons in place of drawn letters.
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Tags.h"
#include "platform/Icons.h"
#include "frame/Compila.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

namespace {
// Icons cannot be compared directly, so each is drawn at one size and in one pixel format, and the
// images are compared pixel by pixel.
QImage picture(const QIcon &icon)
{
    return icon.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class IconsTest : public QObject {
    Q_OBJECT
    TMain *main = nullptr;

private slots:
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    void cleanup() { MainWindowFixture::finish(main); }

    void bundledPicturesExist()
    {
        for (const char *name : {"velorin", "edit-copy", "edit-paste", "edit-cut"})
            QVERIFY2(!Icons::bundled(name).pixmap(QSize(16, 16)).isNull(), name);
    }

    void windowsShowTheProgramsIcon()
    {
        const QImage own = picture(Icons::program());
        QCOMPARE(picture(main->windowIcon()), own);
        auto *ed = new Tedicion(main);
        main->addEditor(ed);
        // value(0) gives null on an empty list, which the next check reports instead of the test
        // crashing.
        QMdiSubWindow *sub = main->mdiArea->subWindowList().value(0);
        QVERIFY(sub);
        QCOMPARE(picture(sub->windowIcon()), own);
        main->ShowTags();
        const QList<Testilos *> palettes = main->findChildren<Testilos *>();
        QVERIFY(!palettes.isEmpty());
        QCOMPARE(picture(palettes.last()->windowIcon()), own);
        // Deleted while the main window still exists, so the fixture finishes with no page open.
        delete ed;
    }

    void editButtonsShowPictures()
    {
        // Pairs each button with the name of the picture it must show.
        const struct { QToolButton *button; const char *name; } table[] = {
            {main->CopyBtn, "edit-copy"}, {main->PasteBtn, "edit-paste"}, {main->CutBtn, "edit-cut"},
        };
        for (const auto &row : table)
            QCOMPARE(picture(row.button->icon()), picture(Icons::edit(row.name)));
        // The loop would also pass if all three names gave the same picture, so the pictures must
        // differ from each other as well.
        QVERIFY(picture(main->CopyBtn->icon()) != picture(main->PasteBtn->icon()));
        QVERIFY(picture(main->PasteBtn->icon()) != picture(main->CutBtn->icon()));
    }

    void publicationCutAndPasteDifferFromUnlist()
    {
        // Built on the stack with main as parent. It is destroyed at the end of this test, before
        // cleanup() deletes main, so main does not delete it a second time.
        Tcompilar window(main);
        auto *cut = window.findChild<QToolButton *>(QStringLiteral("CutBt"));
        auto *paste = window.findChild<QToolButton *>(QStringLiteral("pasteBt"));
        auto *unlist = window.findChild<QToolButton *>(QStringLiteral("eraseBt"));
        // Checked first, because the comparisons below use all three pointers.
        QVERIFY(cut && paste && unlist);
        QVERIFY(picture(cut->icon()) != picture(unlist->icon()));
        QVERIFY(picture(paste->icon()) != picture(unlist->icon()));
        QVERIFY(picture(cut->icon()) != picture(paste->icon()));
    }
};

VELORIN_QTEST_MAIN(IconsTest)

#include "icons_qtest.moc"
