// The picture picker as a user works it: where it opens, folder names deep down that read whole,
// the keyboard moving through the folders, and Enter in the Body dialog's picker, which opens a
// folder or takes a picture and never confirms the dialog.
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtTestMain.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/body/Bodytag.h"
#include "markup/body/PicturePicker.h"

#include <QAction>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {

void picture(const QString &path)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(path, "PNG"));
}

QFileSystemModel *folders(PicturePicker *p) { return static_cast<QFileSystemModel *>(p->DirectoryListBox1->model()); }
QFileSystemModel *files(PicturePicker *p) { return static_cast<QFileSystemModel *>(p->FileListBox1->model()); }

// The names the file list shows once it has read its folder (the list may show a folder on the
// way before the model has looked at it): waits until they are the expected ones.
QStringList listed(PicturePicker *p, const QStringList &expected)
{
    QFileSystemModel *m = files(p);
    QStringList out;
    (void)QTest::qWaitFor([&] {
        const QModelIndex root = p->FileListBox1->rootIndex();
        out.clear();
        for (int i = 0; i < m->rowCount(root); ++i)
            out << m->fileName(m->index(i, 0, root));
        out.sort();
        return out == expected;
    }, 5000);
    return out;
}

} // namespace

class PickerTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

private slots:
    void init() { QVERIFY(MainWindowFixture::startProgram(main, dir, startDir)); }
    void cleanup() { MainWindowFixture::finishProgram(main, dir, startDir); }

    // First in this file: no picker has been shown yet in the run.
    void opensInThePagesFolderOrWhereItWasLeft()
    {
        const QString site = path(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(site));
        documentDir.clear();
        {
            PicturePicker p(nullptr, pickerStartFolder(documentDir, programDir));
            QCOMPARE(p.folder(), QDir::cleanPath(programDir));
        }
        documentDir = site + QLatin1Char('/');
        {
            PicturePicker p(nullptr, pickerStartFolder(documentDir, programDir));
            QCOMPARE(p.folder(), site);
        }
        // An untitled page's picker opens where the last one was left.
        documentDir.clear();
        PicturePicker p(nullptr, pickerStartFolder(documentDir, programDir));
        QCOMPARE(p.folder(), site);
    }

    // Six folders down from a temporary folder, each with a long name.
    QStringList folderChain()
    {
        QString folder = path(QStringLiteral("pictures"));
        QStringList chain;
        for (int level = 1; level <= 6; ++level) {
            folder += QStringLiteral("/Folder with a long name at level %1").arg(level);
            chain << folder;
        }
        if (!QDir().mkpath(folder))
            return {};
        picture(chain.at(4) + QStringLiteral("/Five.GIF"));
        picture(folder + QStringLiteral("/Six.jpg"));
        picture(folder + QStringLiteral("/Six too.bmp"));
        return chain;
    }

    void deepFolderNamesReadWhole()
    {
        const QStringList chain = folderChain();
        QCOMPARE(chain.size(), 6);
        PicturePicker p(nullptr, chain.last());
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QTreeView *tree = p.DirectoryListBox1;
        // The shown folder's row is in view, its name from the left edge on.
        QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()).topLeft() + QPoint(2, 2)));
        for (const QString &f : chain) {
            const QModelIndex i = folders(&p)->index(f);
            QTRY_VERIFY2(tree->visualRect(i).width() >= tree->sizeHintForIndex(i).width(),
                         qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(QFileInfo(f).fileName())
                                        .arg(tree->visualRect(i).width()).arg(tree->sizeHintForIndex(i).width())));
        }
    }

    void theKeyboardMovesThePictureList()
    {
        const QStringList chain = folderChain();
        QCOMPARE(chain.size(), 6);
        PicturePicker p(nullptr, chain.last());
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QStringList six{"Six too.bmp", "Six.jpg"};
        QCOMPARE(listed(&p, six), six);
        // Up and Down in the folders: the list follows each step, as a click does, and shows
        // the pictures only (not the folder it came from).
        QTreeView *tree = p.DirectoryListBox1;
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(p.folder(), chain.at(4));
        QCOMPARE(listed(&p, {"Five.GIF"}), QStringList{"Five.GIF"});
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(p.folder(), chain.last());
        QCOMPARE(listed(&p, six), six);
    }

    void enterInTheBodyPickerOpensAndTakesButNeverConfirms()
    {
        const QString site = path(QStringLiteral("site/"));
        const QString pics = path(QStringLiteral("pics"));
        QVERIFY(QDir().mkpath(site));
        QVERIFY(QDir().mkpath(pics));
        picture(pics + QStringLiteral("/Tile.JPG"));
        QFile page(site + QStringLiteral("index.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        main->OpenHTM(site + QStringLiteral("index.htm"));
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);

        ModalScript script;
        bool okDefaultWhilePicking = true, closedByEnter = false, pickerStayed = false;
        bool pickerHidByEnter = false, okDefaultAfter = false;
        QStringList shownAfterEnter;
        QString background;
        script.answerDialog([&](QDialog &d) {
            auto *body = static_cast<TBody *>(&d);
            body->Simage->click();
            okDefaultWhilePicking = body->OKBtn->isDefault();
            PicturePicker *p = body->abrir;
            QTreeView *tree = p->DirectoryListBox1;
            // A click on a folder, then Enter.
            // (The model reads folders on a thread of its own: the row comes when it comes.)
            if (!QTest::qWaitFor([&] { tree->scrollTo(folders(p)->index(pics)); return tree->visualRect(folders(p)->index(pics)).isValid(); }, 5000))
                return false;
            const QRect name = tree->visualRect(folders(p)->index(pics));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(name.left() + 4, name.center().y()));
            QTest::keyClick(tree, Qt::Key_Return);
            closedByEnter = !d.isVisible() || d.result() == QDialog::Accepted;
            pickerStayed = p->isVisible();
            shownAfterEnter = listed(p, {"Tile.JPG"});
            // Enter on a picture takes it and hides the picker.
            p->FileListBox1->setFocus();
            p->FileListBox1->setCurrentIndex(files(p)->index(pics + QStringLiteral("/Tile.JPG")));
            QTest::keyClick(p->FileListBox1, Qt::Key_Enter);
            closedByEnter = closedByEnter || !d.isVisible() || d.result() == QDialog::Accepted;
            pickerHidByEnter = p->isHidden();
            okDefaultAfter = body->OKBtn->isDefault();
            background = body->EForm->text();
            body->RNotCopy->setChecked(true);
            return true;
        });
        ed->markupItem(QStringLiteral("ImageColorSound1"))->trigger();
        QVERIFY(!closedByEnter);
        QVERIFY(!okDefaultWhilePicking);
        QVERIFY(pickerStayed);
        QCOMPARE(shownAfterEnter, QStringList{"Tile.JPG"});
        QVERIFY(pickerHidByEnter);
        QVERIFY(okDefaultAfter);
        QCOMPARE(background, pics + QStringLiteral("/Tile.JPG"));
        // One BODY line, naming the picture.
        QCOMPARE(ed->memoText().count(QStringLiteral("<BODY")), 1);
        QVERIFY(ed->memoText().contains(QStringLiteral("BACKGROUND=\"%1/Tile.JPG\"").arg(pics)));
        QCOMPARE(script.unexpected(), 0);
    }
};

VELORIN_QTEST_MAIN(PickerTest)
#include "picker_qtest.moc"
