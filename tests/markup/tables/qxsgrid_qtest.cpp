// The string grid component on screen: its row keys, moving columns and rows by their headers,
// and its file with the backup rule.
#include "QtTestMain.h"
#include "FullDisk.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "UnwritableFile.h"

#include "markup/tables/Qxsgrid.h"
#include "platform/Application.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <cerrno>

// Drives a string grid in a shown window with synthetic key and mouse events, then compares its
// cells, sizes and saved bytes. QtTest runs init before and cleanup after each test function and
// data row, so a test starts from a new window, grid and temporary folder, held in the three
// pointers. Body rows are counted in two ways: setCurrentCell takes them from zero, while Cells
// and CurrentRow give row 0 to the fixed header row. Tests of failing saves keep a script alive
// during the save, so that the message can be compared afterwards.
class GridTest : public QObject {
    Q_OBJECT

    QWidget *window = nullptr;
    // Owned by the window as its Qt child. A test may delete it early, because a deleted child
    // leaves its parent's list and is not freed again with the window.
    TqxStringGrid *grid = nullptr;
    // Deleting this object removes the folder with the files a test wrote into it.
    QTemporaryDir *dir = nullptr;

    // Builds a name only and creates nothing. It reads dir, so it may be called only between init
    // and cleanup.
    QString path(const QString &name) const { return dir->filePath(name); }

    // Fills every body cell with "c,r".
    void fill()
    {
        // Starts at row 1 so that the header texts in row 0 stay as they are. The column comes
        // first in the text: cell (2, 3) reads "2,3".
        for (int r = 1; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c)
                grid->SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    }

    // Sends the key to the grid itself, not to the widget with the focus. While a cell editor is
    // open, its keys must go to QApplication::focusWidget() instead.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(grid, Qt::Key(k), mods);
    }

    // Drags a header from one point to another with the left button held.
    static void drag(QHeaderView *h, QPoint from, QPoint to)
    {
        // A header is a scroll area and gets its mouse events through its viewport, so both points
        // are in viewport coordinates.
        QWidget *vp = h->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
        const int steps = 8;
        // Moves in small steps, as a hand does. Multiplying before dividing makes the last step
        // land exactly on the target: from x 20 to 180 the steps are 40, 60 and so on up to 180.
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = from + (to - from) * i / steps;
            // A move event names no button as its cause, but the left one must be among the held
            // buttons, or the header would see hovering instead of a drag.
            QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        window = new QWidget;
        window->resize(500, 300);
        auto *l = new QVBoxLayout(window);
        grid = new TqxStringGrid(window);
        // Off by default here, so that hiding or closing the window writes no file. The auto-save
        // test turns it on itself.
        grid->AutoSave = false;
        l->addWidget(grid);
        window->show();
        // The drag test reads section positions from the screen layout, so the window must be up
        // before a test begins.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        // Keyboard focus exists only in the active window. Without this wait focusWidget() could
        // be null when the editor test asks for it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        grid->setFocus();
    }

    void cleanup()
    {
        // The window goes first and takes the grid with it, while the folder that a grid's file
        // name may point into still exists.
        delete window;
        window = nullptr;
        grid = nullptr;
        delete dir;
        dir = nullptr;
    }

    void startsAsTheComponentSetsItUp()
    {
        QCOMPARE(grid->RowCount(), 5);
        QCOMPARE(grid->ColCount(), 5);
        QCOMPARE(grid->DefaultRowHeight(), 16);
        QCOMPARE(grid->RowHeight(0), 16);
        QCOMPARE(grid->ColWidth(0), 16);
        QCOMPARE(grid->CellDelimiter, QLatin1Char('|'));
        QVERIFY(grid->AutoBackup);
        QCOMPARE(grid->Caption2Placement, TCaption2Placement::cpTop);
        // The fixed row shows its texts, not column numbers.
        QCOMPARE(grid->horizontalHeader()->model()->headerData(2, Qt::Horizontal).toString(), QString());
        // Row 0 of the cells is the header itself: text set at (2, 0) comes back as the title of
        // section 2.
        grid->SetCells(2, 0, QStringLiteral("Left"));
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Left"));
    }

    void downAtTheLastRowAppendsARow()
    {
        // The count includes the fixed row, so three rows mean body rows 1 and 2. The current cell
        // set next, body row 0, is grid row 1.
        grid->SetRowCount(3);
        grid->setCurrentCell(0, 1);
        key(Qt::Key_Down);
        QCOMPARE(grid->RowCount(), 3);        // not the last row: only moves
        QCOMPARE(grid->CurrentRow(), 2);
        key(Qt::Key_Down);
        QCOMPARE(grid->RowCount(), 4);
        QCOMPARE(grid->CurrentRow(), 3);     // into the new row
        // A row that was just appended is itself the last one, so the next Down appends again. The
        // column stays the same throughout.
        key(Qt::Key_Down);
        QCOMPARE(grid->RowCount(), 5);
        QCOMPARE(grid->CurrentRow(), 4);
        QCOMPARE(grid->currentColumn(), 1);

        // Also from the cell editor.
        key(Qt::Key_F2);
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        // Down inside the editor does two things: it stores the typed text in row 4, then appends
        // row 5 and moves there. Losing the first step would drop what the user typed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(grid->RowCount(), 6);
        QCOMPARE(grid->Cells(1, 4), QStringLiteral("typed"));
        QCOMPARE(grid->CurrentRow(), 5);
    }

    void insertAndCtrlDeleteRows()
    {
        fill();
        grid->setCurrentCell(1, 0);   // grid row 2
        // The new empty row takes the current position, and the rows from there on shift down by
        // one: the texts of row 2 are now in row 3, and those of row 4 in row 5.
        key(Qt::Key_Insert);
        QCOMPARE(grid->RowCount(), 6);
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("0,1"));
        QCOMPARE(grid->Cells(0, 2), QString());
        QCOMPARE(grid->Cells(0, 3), QStringLiteral("0,2"));
        QCOMPARE(grid->Cells(4, 5), QStringLiteral("4,4"));

        {
            ModalScript script;
            // The answer must be queued before the key is sent, because the question is asked and
            // answered inside the key click.
            script.answer(Modal::Answer::Cancel);
            grid->setCurrentCell(2, 0);   // grid row 3, "x,2"
            key(Qt::Key_Delete, Qt::ControlModifier);
            QCOMPARE(script.messages(), QStringList{"Are you sure you want to delete this row?"});
            QCOMPARE(script.shown().at(0).buttons, Modal::Buttons::OkCancel);
            QCOMPARE(grid->RowCount(), 6);

            // The cancelled question left row 3 current, so this second try deletes that row. The
            // texts "x,3" move up from row 4, and the blank row 2 above stays. Shift held along
            // with Ctrl makes no difference.
            script.answer(Modal::Answer::Ok);
            key(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(grid->RowCount(), 5);
            QCOMPARE(grid->Cells(0, 3), QStringLiteral("0,3"));
            QCOMPARE(grid->Cells(0, 2), QString());

            // Delete alone asks nothing.
            key(Qt::Key_Delete);
            // Two questions came from the two Ctrl+Delete presses, so a count still at two shows
            // that Delete alone added none.
            QCOMPARE(script.shown().size(), 2);
            QVERIFY(script.allUsed());
        }
        {
            // A grid of two rows keeps them without a question.
            ModalScript script;
            // Two rows are the header and a single body row, the least that row deletion leaves.
            grid->SetRowCount(2);
            grid->setCurrentCell(0, 0);
            key(Qt::Key_Delete, Qt::ControlModifier);
            QCOMPARE(grid->RowCount(), 2);
            QVERIFY(script.shown().isEmpty());
        }
    }

    void movingAColumnOrRowMovesItsTexts()
    {
        fill();
        for (int c = 0; c < grid->ColCount(); ++c) {
            grid->SetCells(c, 0, QStringLiteral("H%1").arg(c));
            // Widths of 60, 70, 80, 90 and 100 differ, so a width tells which column it came from
            // after the move.
            grid->SetColWidth(c, 60 + 10 * c);
        }
        QHeaderView *h = grid->horizontalHeader();
        const int y = h->height() / 2;
        // Column 0 dragged past column 2.
        drag(h, QPoint(h->sectionViewportPosition(0) + 20, y),
             QPoint(h->sectionViewportPosition(2) + h->sectionSize(2) - 5, y));
        QCOMPARE(h->visualIndex(0), 0);   // the header keeps its order...
        const QStringList words = {grid->Cells(0, 0), grid->Cells(1, 0), grid->Cells(2, 0), grid->Cells(3, 0)};
        QCOMPARE(words, (QStringList{"H1", "H2", "H0", "H3"}));   // ...and the texts moved
        QCOMPARE(grid->Cells(2, 1), QStringLiteral("0,1"));
        QCOMPARE(grid->Cells(0, 4), QStringLiteral("1,4"));
        // The width travels with its texts: 60 belonged to column 0, and 70 to column 1, which has
        // moved into first place.
        QCOMPARE(grid->ColWidth(2), 60);
        QCOMPARE(grid->ColWidth(0), 70);

        QHeaderView *v = grid->verticalHeader();
        const int x = v->width() / 2;
        // Sections of this header count body rows from zero, so section 3 is grid row 4 and
        // section 0 is grid row 1.
        drag(v, QPoint(x, v->sectionViewportPosition(3) + 5), QPoint(x, v->sectionViewportPosition(0) + 2));
        QCOMPARE(v->visualIndex(2), 2);
        // Row 4 went to the top: the others moved down.
        QCOMPARE(grid->Cells(2, 1), QStringLiteral("0,4"));
        QCOMPARE(grid->Cells(2, 2), QStringLiteral("0,1"));
        QCOMPARE(grid->Cells(2, 4), QStringLiteral("0,3"));
        // Moving body rows leaves the header texts in row 0 alone.
        QCOMPARE(grid->Cells(2, 0), QStringLiteral("H0"));
    }

    void savesAndLoadsTheSameGrid()
    {
        // The other grid below starts with '|', so it can read this file only by taking the
        // delimiter from the file's first line.
        grid->CellDelimiter = QLatin1Char(';');
        grid->Caption1 = QStringLiteral("First");
        grid->Caption2 = QStringLiteral("Second");
        grid->Caption2Placement = TCaption2Placement::cpBottom;
        grid->SetRowCount(4);
        grid->SetColCount(3);
        grid->SetCells(0, 0, QStringLiteral("corner"));
        grid->SetCells(0, 1, QStringLiteral("column 0 is kept"));
        // The text contains the delimiter. It is written unescaped as "1;2;a;b", which works
        // because the column and row are read first and the rest of the line is the text.
        grid->SetCells(1, 2, QStringLiteral("a;b"));
        grid->SetCells(2, 3, QString(400, QLatin1Char('z')));
        grid->SetRowHeight(2, 30);
        grid->SetColWidth(1, 90);
        const QString name = path(QStringLiteral("grid.txt"));
        QVERIFY(grid->SaveToFile(name));
        const QByteArray bytes = TestFiles::readBytes(name);
        // The second line gives rows before columns, 4 and 3, while a cell line gives the column
        // before the row.
        QVERIFY(bytes.startsWith(";\r\n4;3\r\n16\r\nFirst\r\nSecond\r\nBottom\r\n"));
        QVERIFY(bytes.contains("\r\n1;2;a;b\r\n"));
        QVERIFY(bytes.endsWith("\r\n\r\n"));
        QVERIFY(!QFile::exists(name + QStringLiteral("BAK")));   // nothing there to keep

        TqxStringGrid other;
        other.AutoSave = false;
        // Setting the name also loads the file if there is one, so no separate load call is
        // needed.
        other.SetFileName(name);
        QCOMPARE(other.fileData(), grid->fileData());
        QCOMPARE(other.Cells(0, 1), QStringLiteral("column 0 is kept"));
        QCOMPARE(other.Cells(2, 3).size(), 400);
    }

    void backupKeepsThePreviousFile()
    {
        const QString name = path(QStringLiteral("grid"));
        const QString backup = path(QStringLiteral("gridBAK"));
        grid->SetCells(1, 1, QStringLiteral("one"));
        QVERIFY(grid->SaveToFile(name));
        const QByteArray first = TestFiles::readBytes(name);
        grid->SetCells(1, 1, QStringLiteral("two"));
        QVERIFY(grid->SaveToFile(name));
        QCOMPARE(TestFiles::readBytes(backup), first);
        const QByteArray second = TestFiles::readBytes(name);
        QVERIFY(second.contains("1|1|two"));
        // An older backup gives way: the backup is always the file before this save.
        grid->SetCells(1, 1, QStringLiteral("three"));
        QVERIFY(grid->SaveToFile(name));
        QCOMPARE(TestFiles::readBytes(backup), second);

        // Without AutoBackup the backup is left alone.
        grid->AutoBackup = false;
        // The backup must still hold "two". A backup made by this save would hold "three", the
        // file's contents just before it.
        grid->SetCells(1, 1, QStringLiteral("four"));
        QVERIFY(grid->SaveToFile(name));
        QCOMPARE(TestFiles::readBytes(backup), second);
    }

    void aBackupThatCannotBeMadeStopsTheSave()
    {
        const QString name = path(QStringLiteral("grid.txt"));
        QVERIFY(TestFiles::writeBytes(name, "old contents"));
        // A folder cannot be replaced by a file of the same name, so making the backup fails while
        // the grid file itself could still be written.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("grid.txtBAK")));   // in the backup's way
        ModalScript script;
        QVERIFY(!grid->SaveToFile(name));
        QCOMPARE(TestFiles::readBytes(name), QByteArray("old contents"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).kind, Modal::Kind::Error);
        QVERIFY(script.messages().at(0).contains(name + QStringLiteral("BAK")));
    }

    void aFileThatCannotBeCreatedIsReported()
    {
        ModalScript script;
        // The folder "missing" does not exist and a save does not create it, so opening the file
        // fails.
        const QString name = path(QStringLiteral("missing/grid.txt"));
        QVERIFY(!grid->SaveToFile(name));
        QCOMPARE(script.messages().size(), 1);
        QVERIFY(script.messages().at(0).startsWith(name + QStringLiteral(" could not be written: ")));
        QVERIFY(!QFile::exists(name));
    }

    // A disk that fills during the save: with no room the backup cannot be made and both files
    // stay as they were; with room for the backup but not the new file, the old version is in
    // the file and in the backup. Either way the user reads which file and why.
    void aFullDiskKeepsTheOldVersion_data()
    {
        QTest::addColumn<bool>("backupFits");
        QTest::newRow("no room") << false;
        QTest::newRow("room for the backup") << true;
    }
    void aFullDiskKeepsTheOldVersion()
    {
        QFETCH(bool, backupFits);
        const QString name = path(QStringLiteral("grid.txt"));
        const QString backup = name + QStringLiteral("BAK");
        // A complete grid file of 32 bytes with one cell. Its size serves below as the limit,
        // which is just enough for a copy of it.
        const QByteArray old = "|\r\n2|2\r\n16\r\n\r\n\r\nTop\r\n1|1|old\r\n\r\n";
        QVERIFY(TestFiles::writeBytes(name, old));
        QVERIFY(TestFiles::writeBytes(backup, "the backup before"));
        // The new contents exceed 20000 bytes, far over the 32-byte limit, so the backup can fit
        // while the new file cannot.
        grid->SetCells(1, 1, QString(20000, QLatin1Char('n')));
        ModalScript script;
        {
            // The block limits the shortage to the save; the files are read back after it has
            // ended.
            TestFiles::FullDisk full{backupFits ? rlim_t(old.size()) : rlim_t(0)};
            QVERIFY(full.made());
            QVERIFY(!grid->SaveToFile(name));
        }
        const QString reason = TestFiles::FullDisk::reason();
        // One message in either case, naming the file that failed. If that is the backup, a second
        // line adds that the grid file was not saved.
        QCOMPARE(script.messages(),
                 QStringList{backupFits ? name + QStringLiteral(" could not be written: ") + reason
                                        : QStringLiteral("The backup ") + backup + QStringLiteral(" could not be written: ")
                                              + reason + QStringLiteral("\n") + name + QStringLiteral(" was not saved.")});
        QCOMPARE(TestFiles::readBytes(name), old);
        QCOMPARE(TestFiles::readBytes(backup), backupFits ? old : QByteArray("the backup before"));
    }

    // The grid file cannot be written (read-only, or immutable for the superuser): the user
    // reads the system's reason.
    void anUnwritableFileGivesTheSystemsReason()
    {
        const QString name = path(QStringLiteral("grid.txt"));
        QVERIFY(TestFiles::writeBytes(name, "kept"));
        // With the backup off, the failure comes from writing the grid file itself and not from
        // the step before it.
        grid->AutoBackup = false;
        TestFiles::UnwritableFile unwritable(name);
        if (!unwritable.made())
            QSKIP("this file system keeps no immutable flag");
        ModalScript script;
        QVERIFY(!grid->SaveToFile(name));
        QCOMPARE(script.messages(), QStringList{name + QStringLiteral(" could not be written: ")
                                                + unwritable.reason()});
        QCOMPARE(TestFiles::readBytes(name), QByteArray("kept"));
    }

    // A backup name that is a link to a file elsewhere: the link gives way to the backup, the
    // file it pointed to is not written.
    void theBackupReplacesALinkOfItsName()
    {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("grids")));
        const QString name = path(QStringLiteral("grids/grid"));
        const QString victim = path(QStringLiteral("victim.txt"));
        QVERIFY(TestFiles::writeBytes(name, "old grid"));
        QVERIFY(TestFiles::writeBytes(victim, "outside"));
        // A relative link target counts from the folder of the link, so "../victim.txt" leads from
        // grids to the file beside that folder.
        QVERIFY(QFile::link(QStringLiteral("../victim.txt"), name + QStringLiteral("BAK")));
        QVERIFY(grid->SaveToFile(name));
        QVERIFY(!QFileInfo(name + QStringLiteral("BAK")).isSymLink());
        QCOMPARE(TestFiles::readBytes(name + QStringLiteral("BAK")), QByteArray("old grid"));
        QCOMPARE(TestFiles::readBytes(victim), QByteArray("outside"));
    }

    void loadingMissingEmptyAndBrokenFiles()
    {
        fill();
        // A missing, an empty and an unreadable name are each ignored without an exception, so
        // this one snapshot serves for the three loads.
        const GridFileData before = grid->fileData();
        grid->LoadFromFile(path(QStringLiteral("none")));
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("empty")), {}));
        grid->LoadFromFile(path(QStringLiteral("empty")));
        grid->LoadFromFile(dir->path());   // a folder is no grid file
        QCOMPARE(grid->fileData(), before);

        // What comes before the bad number is read; the error then ends the load.
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("bad")),
                                      "|\r\n3|2\r\n20\r\nc1\r\nc2\r\nTop\r\n1|1|kept\r\n1|x|lost\r\n0|2|lost\r\n"));
        QString error;
        try {
            grid->LoadFromFile(path(QStringLiteral("bad")));
        } catch (const ProgramError &e) {
            error = e.message();
        }
        QCOMPARE(error, QStringLiteral("'x' is not a valid integer value"));
        QCOMPARE(grid->RowCount(), 3);
        QCOMPARE(grid->ColCount(), 2);
        QCOMPARE(grid->DefaultRowHeight(), 20);
        QCOMPARE(grid->Caption2, QStringLiteral("c2"));
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("kept"));
        // The text from fill() is still there. Shrinking the grid to 3 rows and 2 columns kept the
        // cells that fit, and the line after the error, meant for this cell, was not read.
        QCOMPARE(grid->Cells(0, 2), QStringLiteral("0,2"));

        // A grid too large to hold is refused before anything is allocated.
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("huge")), "|\r\n2000000000|2000000000\r\n16\r\n"));
        QVERIFY_THROWS_EXCEPTION(ProgramError, grid->LoadFromFile(path(QStringLiteral("huge"))));
        // The size is still the one from the load before, so the refusal came before the grid was
        // resized.
        QCOMPARE(grid->RowCount(), 3);
        QCOMPARE(grid->ColCount(), 2);
    }

    void autoSaveOnHidingTheWindowNeverFromTheDestructor()
    {
        const QString name = path(QStringLiteral("auto.txt"));
        grid->AutoBackup = false;
        grid->AutoSave = true;
        grid->SetFileName(name);   // no file yet: nothing loaded
        grid->SetCells(1, 1, QStringLiteral("saved on hide"));
        // The save happens inside hide(), so the file can be read at once without waiting for
        // events.
        window->hide();
        QVERIFY(TestFiles::readBytes(name).contains("1|1|saved on hide"));

        window->show();
        grid->SetCells(1, 1, QStringLiteral("not from the destructor"));
        // AutoSave is still on and the file name still set, so a save from the destructor would
        // put the new text into the file.
        delete grid;
        grid = nullptr;
        QVERIFY(!TestFiles::readBytes(name).contains("destructor"));
    }
};

VELORIN_QTEST_MAIN(GridTest)
#include "qxsgrid_qtest.moc"
