// The Table Expert window on a real main window: created at start, its grid and alignment row,
// the counts, the preview, and the table it puts into the page through the palette's row.
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "Selection.h"
#include "ModalScript.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/Maintags.h"
#include "markup/tables/Qxsgrid.h"
#include "markup/tables/Taexpnet.h"
#include "platform/THTMLViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Each test starts from a fresh main window made by init(), takes the table window through the
// global TablaExpNet, and works it with mouse and key events or by setting its fields.
// procesaTabla() then turns settings and cells into the lines of Memo1, which most checks compare;
// the last test goes through the command instead and checks the page text. Cells() takes the
// column first and counts the alignment row as row 0, so table rows start at 1. Because cleanup()
// ends the main window, no setting passes from one test to the next.
const QStringList eightLines = {"<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>",
                                "<TR>", "<TH WIDTH=33%></TH><TH WIDTH=33%></TH><TH WIDTH=33%></TH></TR>",
                                "<TR>", "<TD></TD><TD></TD><TD></TD></TR>",
                                "<TR>", "<TD></TD><TD></TD><TD></TD></TR>",
                                "</TABLE>"};

} // namespace

// The private slots are what Qt Test runs; the helpers above them are plain members, so they are
// not taken for tests.
class TableExpertTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    // Not owned. It copies the global TablaExpNet, so it is valid from init() until cleanup() ends
    // the main window.
    TTablaExpNet *te = nullptr;

    TqxStringGrid *grid() const { return te->Grid1; }
    QHeaderView *header() const { return te->Grid1->horizontalHeader(); }
    // Gives the middle of a header section in viewport coordinates, which is what the mouse events
    // take. A section at 161 that is 161 wide gives x = 161 + 80 = 241. The value comes from the
    // header's present geometry, so ask for it again after a column has been sized or moved.
    QPoint sectionPoint(int col, int dx = 0) const
    {
        QHeaderView *h = header();
        return QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2 + dx, h->height() / 2);
    }

    // Shows the window as the builder does, without blocking.
    void showWindow()
    {
        // Qt applies a change of modality to a hidden window, so this has to come before show().
        te->setModal(false);
        te->show();
        QVERIFY(QTest::qWaitForWindowExposed(te));
        // Key clicks and focus checks need the active window; being exposed is not enough for
        // that.
        te->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(te));
    }

    // Reads row 0 from left to right, one word for each column, so a comparison with a list also
    // checks the number of columns.
    QStringList alignments() const
    {
        QStringList out;
        for (int c = 0; c < grid()->ColCount(); ++c)
            out << grid()->Cells(c, 0);
        return out;
    }

    // Types into a spin edit as a user does: select it all, type, leave it with Tab.
    static void typeInto(QSpinBox *s, const QString &text)
    {
        s->setFocus();
        // With the old text selected, the typed text replaces it; otherwise 10 typed into a field
        // holding 3 would join the 3.
        s->selectAll();
        // An empty string would send no key at all, so the empty field is made by deleting the
        // selection.
        if (text.isEmpty())
            QTest::keyClick(s, Qt::Key_Delete);
        else
            QTest::keyClicks(s, text);
        // Leaving the field ends the edit, and a spin box then reads its text and corrects it if
        // needed.
        QTest::keyClick(s, Qt::Key_Tab);
    }

    Tedicion *openPage(const QString &text) { return MainWindowFixture::openPage(main, text); }

private slots:
    void init()
    {
        // The start comes first because it creates the table window that the global is read from
        // below.
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        te = TablaExpNet;
        QVERIFY(te);
    }

    void cleanup()
    {
        MainWindowFixture::finish(main);
        QVERIFY(!TablaExpNet);   // freed with the main window
        te = nullptr;
    }

    // Works on the window without showing it, so what it finds comes from creation alone and not
    // from the steps taken at showing.
    void createdAtStartWithItsSettings()
    {
        QCOMPARE(te->parentWidget(), main);
        QVERIFY(te->windowFlags() & Qt::Tool);
        QVERIFY(!(te->windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(te->isHidden());
        QCOMPARE(te->objectName(), QStringLiteral("TablaExpNet"));
        QCOMPARE(te->windowTitle(), QStringLiteral("Table Expert"));
        QCOMPARE(te->size(), QSize(522, 413));
        QCOMPARE(te->ETW->text(), QStringLiteral("100"));
        QCOMPARE(te->EBW->text(), QStringLiteral("1"));
        QCOMPARE(te->ECP->text(), QStringLiteral("2"));
        QVERIFY(te->ECS->text().isEmpty());
        QVERIFY(te->CB->isChecked());
        QVERIFY(!te->RTop->isChecked() && !te->RBottom->isChecked());
        QCOMPARE(te->SCol->value(), 3);
        QCOMPARE(te->Srow->value(), 3);
        QCOMPARE(te->SHCol->value(), 0);
        QCOMPARE(te->Shrow->value(), 1);
        QCOMPARE(grid()->ColCount(), 3);
        // The alignment row is counted too: three table rows and row 0 make 4.
        QCOMPARE(grid()->RowCount(), 4);
        QVERIFY(!grid()->AutoSave && !grid()->AutoBackup && grid()->FileName().isEmpty());
        QCOMPARE(alignments(), (QStringList{"Left", "Left", "Left"}));
        // Equal widths give equal shares, hence the 33% in the three heading cells of eightLines.
        QCOMPARE(grid()->ColWidth(0), grid()->ColWidth(2));
        QCOMPARE(te->display2->toolTip(), QStringLiteral("Render/unrender table"));
        te->procesaTabla();
        // Memo1 receives the whole table, one list entry a line, while TagText receives the
        // opening tag with its newline and none of the rows.
        QCOMPARE(te->Memo1, eightLines);
        QCOMPARE(te->TagText, QStringLiteral("<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>\n"));
    }

    // No fixed column: no row numbers, and the three first columns fill the grid from its left
    // edge (its width less 10, in three).
    void theGridHasNoFixedColumn()
    {
        showWindow();
        QVERIFY(grid()->verticalHeader()->isHidden());
        QCOMPARE(grid()->columnViewportPosition(0), 0);
        const int filled = grid()->ColWidth(0) + grid()->ColWidth(1) + grid()->ColWidth(2);
        // The room for columns lies inside the frame, so the frame is taken off on both sides.
        const int width = grid()->width() - 2 * grid()->frameWidth();
        // Whole pixel widths may miss the target a little: a room of 500 less 10 is 490, and three
        // columns of 163 fill 489.
        QVERIFY2(qAbs(filled - (width - 10)) <= 2, qPrintable(QStringLiteral("%1 of %2").arg(filled).arg(width)));
    }

    void downAppendsRowsThatJoinTheTable()
    {
        showWindow();
        grid()->setFocus();
        // setCurrentCell() takes the row first and does not count the alignment row, unlike
        // Cells(). Row 2 here is therefore row 3 there.
        grid()->setCurrentCell(2, 1);   // the last row
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(grid()->RowCount(), 5);
        QCOMPARE(te->Srow->value(), 3);   // the spin edit does not count it
        // The appended row is row 4 for Cells(), after the alignment row and the three rows of the
        // start.
        grid()->SetCells(1, 4, QStringLiteral("new"));
        te->procesaTabla();
        // A table row takes two lines, <TR> and its cells. Four rows with the opening and closing
        // lines make 2 + 4 * 2 = 10, and the cells of the last row stand at index 8.
        QCOMPARE(te->Memo1.size(), 10);
        QCOMPARE(te->Memo1.at(8), QStringLiteral("<TD></TD><TD>new</TD><TD></TD></TR>"));
        // The next change of the row count takes it from the spin edit again.
        te->Srow->setValue(4);
        // Four rows and the alignment row make 5: the appended row is counted among the four, not
        // added to them.
        QCOMPARE(grid()->RowCount(), 5);
        te->Srow->setValue(2);
        QCOMPARE(grid()->RowCount(), 3);
    }

    void clicksOnTheAlignmentRowCycleItsWord()
    {
        showWindow();
        // The current cell is placed in column 0 so that a click on column 1 would be noticed if
        // it moved the selection.
        grid()->setCurrentCell(0, 0);
        QStringList seen;
        // Three clicks take the word once round, from Left through Center and Right to Left, so
        // the column ends as it began.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier, sectionPoint(1));
            seen << grid()->Cells(1, 0);
        }
        QCOMPARE(seen, (QStringList{"Center", "Right", "Left"}));
        // The click selects nothing: the current cell stays.
        QCOMPARE(grid()->currentColumn(), 0);
        // A right click leaves the word as it is.
        QTest::mouseClick(header()->viewport(), Qt::RightButton, Qt::NoModifier, sectionPoint(2));
        QCOMPARE(alignments(), (QStringList{"Left", "Left", "Left"}));

        QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier, sectionPoint(1));
        // One heading column and one heading row leave column 1 with a heading cell in row 1 and a
        // plain cell in row 2. Center may show in the second alone, because heading cells carry no
        // ALIGN.
        te->SHCol->setValue(1);
        grid()->SetCells(1, 1, QStringLiteral("head"));
        grid()->SetCells(1, 2, QStringLiteral("body"));
        te->procesaTabla();
        // Without a caption, the cells of table row n stand at index 2 * n: index 2 is row 1,
        // index 4 is row 2.
        QCOMPARE(te->Memo1.at(2), QStringLiteral("<TH WIDTH=33%></TH><TH WIDTH=33%>head</TH><TH WIDTH=33%></TH></TR>"));
        QCOMPARE(te->Memo1.at(4), QStringLiteral("<TH></TH><TD ALIGN=Center>body</TD><TD></TD></TR>"));
    }

    void draggingTheHeaderSizesAndMovesWithoutCycling()
    {
        showWindow();
        QHeaderView *h = header();
        QWidget *vp = h->viewport();
        const int y = h->height() / 2;
        // The three columns start equal, so this one width is enough to work out the percentages
        // expected further down.
        const int before = grid()->ColWidth(0);
        // Drag the boundary between columns 0 and 1 to the left.
        const QPoint edge(h->sectionViewportPosition(1) - 1, y);
        // Press, moves and release are sent one by one. The place of the press, on a boundary or
        // inside a section, decides whether the header sizes or moves.
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, edge);
        for (int dx = 5; dx <= 60; dx += 5) {
            const QPoint p = edge - QPoint(dx, 0);
            // The event is built by hand so that it carries the left button as held down. A header
            // that gets a move with no button held gives up its drag.
            QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, edge - QPoint(60, 0));
        QCOMPARE(grid()->ColWidth(0), before - 60);
        QCOMPARE(alignments(), (QStringList{"Left", "Left", "Left"}));
        te->procesaTabla();
        // The widths are now b - 60, b and b, with the sum 3b - 60. For b = 160 the first share is
        // 100 of 420, or 23.8, written as 24%.
        QVERIFY(te->Memo1.at(2).startsWith(QStringLiteral("<TH WIDTH=%1%>").arg(qRound(100.0 * (before - 60) / (3 * before - 60)))));

        // Move column 2 to the front: its word and cells come along, nothing cycles.
        te->alignmentClicked(2);   // Center
        grid()->SetCells(2, 2, QStringLiteral("moved"));
        const QPoint from = sectionPoint(2);
        const QPoint to(h->sectionViewportPosition(0) + 3, y);
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
        // Ten steps lead along the straight line from press to target, and the last one, i = 10,
        // falls exactly on the point of the release.
        for (int i = 1; i <= 10; ++i) {
            const QPoint p = from + (to - from) * i / 10;
            QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
        // Cells() numbers the columns as they are seen, so the column that was 2 now answers as 0,
        // with its Center.
        QCOMPARE(alignments(), (QStringList{"Center", "Left", "Left"}));
        te->procesaTabla();
        // The order is now old column 2, old 0, old 1. The narrowed column stands in the middle,
        // and both outer ones keep the width b and share the value of %1.
        QCOMPARE(te->Memo1.at(2), QStringLiteral("<TH WIDTH=%1%></TH><TH WIDTH=%2%></TH><TH WIDTH=%1%></TH></TR>")
                                      .arg(qRound(100.0 * before / (3 * before - 60)))
                                      .arg(qRound(100.0 * (before - 60) / (3 * before - 60))));
        QCOMPARE(te->Memo1.at(4), QStringLiteral("<TD ALIGN=Center>moved</TD><TD></TD><TD></TD></TR>"));
        // The alignment belongs to the column, so an empty cell carries it as well.
        QCOMPARE(te->Memo1.at(6), QStringLiteral("<TD ALIGN=Center></TD><TD></TD><TD></TD></TR>"));
    }

    void countsFollowWhatIsTyped()
    {
        showWindow();
        // A cell and a word are marked so that the change of size shows whether both are kept.
        grid()->SetCells(2, 1, QStringLiteral("third column"));
        grid()->SetCells(1, 0, QStringLiteral("Right"));
        // "10" typed at once: ten columns, never one on the way.
        typeInto(te->SCol, QStringLiteral("10"));
        QCOMPARE(te->SCol->value(), 10);
        QCOMPARE(grid()->ColCount(), 10);
        QCOMPARE(grid()->Cells(2, 1), QStringLiteral("third column"));
        // Columns that are added start as Left; the word set above stays at index 1.
        QStringList expected(10, QStringLiteral("Left"));
        expected[1] = QStringLiteral("Right");
        QCOMPARE(alignments(), expected);

        // Text that is not a number reads as the minimum, a number below it as the minimum.
        typeInto(te->Srow, QString());
        QCOMPARE(te->Srow->value(), 1);
        // The minimum of one table row still has the alignment row above it, which makes 2.
        QCOMPARE(grid()->RowCount(), 2);
        typeInto(te->SCol, QStringLiteral("0"));
        QCOMPARE(te->SCol->value(), 1);
        QCOMPARE(grid()->ColCount(), 1);
        typeInto(te->SCol, QStringLiteral("10"));
        // Typed but not yet left: OK still reads it.
        te->SCol->setFocus();
        // There is no Tab here, unlike in typeInto(), so the 2 is still pending when
        // procesaTabla() runs.
        te->SCol->selectAll();
        QTest::keyClicks(te->SCol, QStringLiteral("2"));
        te->procesaTabla();
        QCOMPARE(grid()->ColCount(), 2);
        // The row count is still 1 from the emptied field above: the opening, <TR>, the cells and
        // the closing make four lines.
        QCOMPARE(te->Memo1.size(), 4);

        // A heading count above its count is set back.
        te->SHCol->setValue(7);
        // There are two columns and one row at this point, so 7 comes back to 2 and 5 to 1.
        QCOMPARE(te->SHCol->value(), 2);
        te->Shrow->setValue(5);
        QCOMPARE(te->Shrow->value(), 1);
        // Lowering the count later leaves the heading value as it is.
        te->SCol->setValue(1);
        // Two heading columns over a table of one are accepted by the composer, which then makes
        // every cell a heading.
        QCOMPARE(te->SHCol->value(), 2);
    }

    void lineBreakItemClearTableAndEnter()
    {
        showWindow();
        grid()->setFocus();
        // Row 1 and column 2 without the alignment row are the cell that Cells(2, 2) reads.
        grid()->setCurrentCell(1, 2);
        grid()->SetCells(2, 2, QStringLiteral("one"));
        QCOMPARE(te->BR1->text(), QStringLiteral("Line Break"));
        QVERIFY(te->Popm->actions().contains(te->BR1));
        te->BR1->trigger();
        QCOMPARE(grid()->Cells(2, 2), QStringLiteral("one<BR>"));
        // Typed into the cell editor, then the item: both stay.
        QTest::keyClick(grid(), Qt::Key_F2);
        // The open editor has the focus, so the keys go to whatever widget holds it. End drops the
        // selection and puts the caret behind the old text; typing straight away could replace
        // "one<BR>".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("two"));
        te->BR1->trigger();
        QCOMPARE(grid()->Cells(2, 2), QStringLiteral("one<BR>two<BR>"));

        // Enter in the grid edits the cell; it does not press OK.
        grid()->setFocus();
        // The first Return goes to the grid, the second to the editor that it opened. A dialog
        // passes a Return that nobody uses to its default button, so the window is checked after
        // both.
        QTest::keyClick(grid(), Qt::Key_Return);
        QVERIFY(te->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(te->isVisible());

        te->clearGrid->click();
        // The loop starts at 1 because row 0 holds the alignment words, which must not come out
        // empty and are checked apart.
        for (int r = 1; r < grid()->RowCount(); ++r)
            for (int c = 0; c < grid()->ColCount(); ++c)
                QVERIFY(grid()->Cells(c, r).isEmpty());
        QCOMPARE(alignments(), (QStringList{"Left", "Left", "Left"}));
    }

    void ctrlRAndTheButtonToggleThePreview()
    {
        showWindow();
        grid()->SetCells(0, 1, QStringLiteral("Heading"));
        te->ETW->setFocus();
        // The key is sent to the width field and not to the grid, so the toggle has to work from
        // another control too.
        QTest::keyClick(te->ETW, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(te->Viewer->isVisible());
        QVERIFY(!grid()->isVisible());
        QVERIFY(te->Viewer->toPlainText().contains(QStringLiteral("Heading")));
        te->display2->click();
        QVERIFY(grid()->isVisible());
        QVERIFY(!te->Viewer->isVisible());
        // Ctrl with Shift is not the toggle.
        QTest::keyClick(te->ETW, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(grid()->isVisible());
        // Each showing starts with the grid and the width field, wherever the focus was.
        te->display2->click();
        te->ECT->setFocus();
        // Makes sure that the focus really was elsewhere; otherwise the last check would pass
        // without showing that anything moved it.
        QCOMPARE(te->focusWidget(), te->ECT);
        te->hide();
        te->show();
        QVERIFY(grid()->isVisible());
        QVERIFY(!te->Viewer->isVisible());
        QCOMPARE(te->focusWidget(), te->ETW);
    }

    void theTableReplacesTheSelectionAndCancelKeepsTheSettings()
    {
        Tedicion *ed = openPage(QStringLiteral("before SELECTED after"));
        // The numbers are a start and a length: 7 characters for "before " and 8 for the word to
        // be replaced.
        selectRange(ed->Memo1, 7, 8);
        main->ShowTags();   // fills the palette's command lists

        {
            // The answers are queued before the command runs, because the command does not return
            // until its dialog is closed. The block ends this script before the next one is made.
            ModalScript script;
            script.answerDialog([](QDialog &d) {
                auto &w = static_cast<TTablaExpNet &>(d);
                w.CB->setChecked(false);
                w.ECT->setText(QStringLiteral("Cap"));
                w.RTop->setChecked(true);
                w.SCol->setValue(2);
                w.Srow->setValue(1);
                w.Grid1->SetCells(0, 1, QStringLiteral("a"));
                w.Grid1->SetCells(1, 1, QStringLiteral("\"b\""));
                // True stands for OK, false for Cancel.
                return true;
            });
            main->comandos(nullptr, QStringLiteral(" Table Expert"), {});
            QVERIFY(script.allUsed());
            // One entry means that the command showed its dialog and no box besides.
            QCOMPARE(script.shown().size(), 1);
        }
        // Without percentages the cells have no WIDTH either. The last line ends with a newline as
        // well, so " after" starts a new line with its blank kept.
        const QString table = QStringLiteral("<TABLE WIDTH=100 BORDER=1 CELLPADDING=2>\n<CAPTION ALIGN=top>Cap</CAPTION>\n"
                                             "<TR>\n<TH>a</TH><TH>\"b\"</TH></TR>\n</TABLE>\n");
        QCOMPARE(ed->memoText(), QStringLiteral("before ") + table + QStringLiteral(" after"));
        // The caret ends right behind the inserted table: the 7 characters before it plus the
        // length of the table.
        QCOMPARE(ed->Memo1->textCursor().position(), 7 + int(table.size()));
        QVERIFY(!ed->Memo1->textCursor().hasSelection());
        QVERIFY(te->isHidden());
        // One undo takes back both the table and the loss of the selected text, since they form a
        // single step.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), QStringLiteral("before SELECTED after"));

        // Cancel inserts nothing and keeps what was set for the next use.
        {
            ModalScript script;
            script.answerDialog([](QDialog &d) {
                auto &w = static_cast<TTablaExpNet &>(d);
                w.ETW->setText(QStringLiteral("80"));
                w.Grid1->SetCells(1, 1, QStringLiteral("kept"));
                return false;
            });
            main->comandos(nullptr, QStringLiteral(" Table Expert"), {});
        }
        QCOMPARE(ed->memoText(), QStringLiteral("before SELECTED after"));
        QVERIFY(te->isHidden());
        // The 80 and "kept" come from the cancelled dialog, the caption, its place and the two
        // columns from the accepted one before it.
        QCOMPARE(te->ETW->text(), QStringLiteral("80"));
        QCOMPARE(te->ECT->text(), QStringLiteral("Cap"));
        QVERIFY(te->RTop->isChecked());
        QCOMPARE(grid()->Cells(1, 1), QStringLiteral("kept"));
        QCOMPARE(grid()->ColCount(), 2);
        QCOMPARE(TablaExpNet, te);   // the same window, never freed

        // Without a selection the table goes in at the caret.
        selectRange(ed->Memo1, 0, 0);
        {
            ModalScript script;
            script.answerDialog([](QDialog &) { return true; });
            // Calls the tag function directly, without the command name, and must reach the same
            // dialog.
            tagTableExpN(*main);
        }
        // The width of 80 set in the cancelled dialog is used now, so kept settings do reach the
        // next table.
        QVERIFY(ed->memoText().startsWith(QStringLiteral("<TABLE WIDTH=80 BORDER=1")));
        QVERIFY(ed->memoText().endsWith(QStringLiteral("</TABLE>\nbefore SELECTED after")));
    }
};

VELORIN_QTEST_MAIN(TableExpertTest)
#include "taexpnet_qtest.moc"
