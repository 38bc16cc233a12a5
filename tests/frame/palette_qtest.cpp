// The tags palette on a real main window with a real editing window: building the outlines for
// each mode, clicks and releases on rows, headings and empty space, roll-up and width.
#include "Selection.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Tags.h"
#include "ModalScript.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QTest>

// Clicks real rows of the tags palette and follows each click to the main window's title, the page
// text, the modified flag and Undo. A row's caption is looked up in commandNames, and the entry at
// the same index of commandCodes selects what to run. Both lists are shared by all palettes and
// refilled when a palette is built, so the order in which modes are switched and palettes opened
// matters. Dialog answers are queued in a ModalScript before the click that opens the dialog.
class PaletteTest : public QObject {
    Q_OBJECT

private:
    TMain *main = nullptr;

    Tedicion *openPage(const QString &text) { return MainWindowFixture::openPage(main, text); }

    // Relies on children being listed in the order they were added, so the last match is the
    // palette opened last. Returns null when there is none.
    Testilos *newestPalette()
    {
        const QList<Testilos *> all = main->findChildren<Testilos *>();
        return all.isEmpty() ? nullptr : all.last();
    }

    // The match is on the whole caption at any depth, so the leading blanks of a row are part of
    // the text to pass. With several matches the first one wins, and no match gives null.
    static QTreeWidgetItem *find(QTreeWidget *tree, const QString &text)
    {
        const QList<QTreeWidgetItem *> hits = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return hits.isEmpty() ? nullptr : hits.first();
    }

    // Clicks a row (expanding its group so that it can be seen).
    static void click(QTreeWidget *tree, QTreeWidgetItem *item, Qt::KeyboardModifiers mods = {})
    {
        // A failed check here returns from this helper only; the calling test carries on with its
        // next line.
        QVERIFY(item);
        // A row inside a collapsed group has no rectangle on screen, so its centre would not be a
        // point to click.
        if (item->parent())
            item->parent()->setExpanded(true);
        // Must come before the rectangle is read, since scrolling moves the rows within the
        // viewport.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, mods, tree->visualItemRect(item).center());
    }

private slots:
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void cleanup() { MainWindowFixture::finish(main); }

    void styleTagsOpensAPaletteForTheMode()
    {
        main->StyleTags1->trigger();
        Testilos *p = newestPalette();
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Tags"));
        QVERIFY(p->windowFlags() & Qt::Tool);
        QCOMPARE(p->parentWidget(), main);
        QCOMPARE(p->Ou1->topLevelItemCount(), 8);      // quarvel: Head ... Blocks, Colors
        QCOMPARE(commandNames.size(), 42);
        QCOMPARE(p->width(), 200);
        QCOMPARE(p->height(), 303);
        // The palette sits flush with the main window's right edge: with the main window at x 100
        // and 900 wide, a palette 200 wide starts at x 800.
        QCOMPARE(p->x() + p->width(), main->geometry().x() + main->geometry().width());
        QVERIFY(p->Ou1->isVisible());
        QVERIFY(!p->Ou2->isVisible());
        p->TabSet1->setCurrentIndex(1);
        QVERIFY(!p->Ou1->isVisible());
        QVERIFY(p->Ou2->isVisible());
        QCOMPARE(p->Ou2->topLevelItemCount(), 6);

        // The mode is read when a palette is built, so it has to be switched before the button is
        // clicked.
        main->setStandard();
        main->muestraTags->click();
        QCOMPARE(main->findChildren<Testilos *>().size(), 2);
        Testilos *second = newestPalette();
        QCOMPARE(second->Ou1->topLevelItemCount(), 15);
        QCOMPARE(second->Ou2->topLevelItemCount(), 11);
        // 98 and not 140: the second palette replaces the 42 names of the first instead of adding
        // to them.
        QCOMPARE(commandNames.size(), 98);
        QCOMPARE(commandCodes.size(), 98);

        // Closing one palette frees it and leaves the other.
        QPointer<Testilos> gone = p;
        p->close();
        // The palette is deleted through a posted event, which no event loop is running here to
        // deliver, so it is sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QCOMPARE(main->findChildren<Testilos *>().size(), 1);
    }

    void boldWrapsTheSelectionAsOneUndoStep()
    {
        Tedicion *ed = openPage(QStringLiteral("a word here"));
        QVERIFY(!ed->modified);
        main->ShowTags();
        Testilos *p = newestPalette();
        QTreeWidgetItem *group = find(p->Ou1, QStringLiteral("Typographic Elements"));
        QVERIFY(group);
        group->setExpanded(true);
        QCOMPARE(p->windowTitle(), QStringLiteral("Typographic Elements"));

        // The arguments are start and length: 2 and 4 cover "word" in "a word here".
        selectRange(ed->Memo1, 2, 4);
        click(p->Ou1, find(p->Ou1, QStringLiteral(" Bold (^B)")));
        QCOMPARE(ed->memoText(), QStringLiteral("a <B>word</B> here"));
        // The caret ends up behind the closing tag: 2 characters before it, 3 for <B>, 4 for the
        // word and 4 for </B> make 13.
        QCOMPARE(ed->Memo1->textCursor().position(), 13);
        QVERIFY(!ed->Memo1->textCursor().hasSelection());
        QCOMPARE(main->windowTitle(), QStringLiteral("Bold (^B)"));
        QVERIFY(ed->modified);

        // Two edits, one step back.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), QStringLiteral("a word here"));

        // Without a selection both tags go in with the caret between them.
        selectRange(ed->Memo1, 0, 0);
        click(p->Ou1, find(p->Ou1, QStringLiteral(" Italic (^I)")));
        QCOMPARE(ed->memoText(), QStringLiteral("<I></I>a word here"));
        QCOMPARE(ed->Memo1->textCursor().position(), 3);
    }

    void headingsAndRowsWithoutBuilder()
    {
        Tedicion *ed = openPage(QStringLiteral("text"));
        main->ShowTags();
        Testilos *p = newestPalette();
        // A marker title, so that the checks below can tell that a click has set a new one.
        main->setWindowTitle(QStringLiteral("before"));

        // A group heading: snapshot and modified, nothing inserted.
        click(p->Ou1, find(p->Ou1, QStringLiteral("Lists")));
        QCOMPARE(main->windowTitle(), QStringLiteral("Lists"));
        QCOMPARE(ed->memoText(), QStringLiteral("text"));
        QVERIFY(ed->modified);

        // A row whose dialog is cancelled: title, nothing inserted.
        {
            ModalScript script;
            script.answerDialog([](QDialog &) { return false; });
            click(p->Ou1, find(p->Ou1, QStringLiteral(" Paragraph (Ctrl+Enter)")));
            // Proves that the dialog did open. Without this, unchanged text could also mean that
            // the click had missed the row.
            QVERIFY(script.allUsed());
        }
        QCOMPARE(main->windowTitle(), QStringLiteral("Paragraph (Ctrl+Enter)"));
        QCOMPARE(ed->memoText(), QStringLiteral("text"));

        // A heading row of the headers group.
        selectRange(ed->Memo1, 0, 4);
        click(p->Ou1, find(p->Ou1, QStringLiteral(" H2 (^2)")));
        QCOMPARE(ed->memoText(), QStringLiteral("<H2>text</H2>"));
    }

    void undoSurvivesReleasesThatChangeNothing()
    {
        Tedicion *ed = openPage(QStringLiteral("text"));
        main->setStandard();
        main->ShowTags();
        Testilos *p = newestPalette();
        ed->Memo1->setFocus();
        // Typing gives Undo a step of its own, which the clicks below must not displace.
        QTest::keyClicks(ed->Memo1, QStringLiteral("x"));
        QCOMPARE(ed->memoText(), QStringLiteral("xtext"));
        // A group heading, its expand arrow, rows whose dialogs are cancelled: each takes the
        // snapshot, none changes the text.
        click(p->Ou1, find(p->Ou1, QStringLiteral("Lists")));
        QTreeWidgetItem *typo = find(p->Ou1, QStringLiteral("Typographic Elements"));
        const QRect row = p->Ou1->visualItemRect(typo);
        // The expand arrow lies in the indentation to the left of the row's rectangle. With a left
        // edge at 20 and an indentation of 20, the click goes to x 10.
        QTest::mouseClick(p->Ou1->viewport(), Qt::LeftButton, {}, QPoint(row.left() - p->Ou1->indentation() / 2, row.center().y()));
        QVERIFY(typo->isExpanded());
        {
            ModalScript script;
            // Two answers, used up in order, one for each of the two clicks below.
            script.answerDialog([](QDialog &) { return false; }).answerDialog([](QDialog &) { return false; });
            click(p->Ou1, find(p->Ou1, QStringLiteral(" Colors")));
            click(p->Ou1, find(p->Ou1, QStringLiteral(" Paragraph (Ctrl+Enter)")));
            QVERIFY(script.allUsed());
        }
        QCOMPARE(ed->memoText(), QStringLiteral("xtext"));
        QVERIFY(ed->modified);
        // Undo still takes the typing back, and a second Undo gives it back.
        ed->Deshacer1->trigger();
        QCOMPARE(ed->memoText(), QStringLiteral("text"));
        ed->Deshacer1->trigger();
        QCOMPARE(ed->memoText(), QStringLiteral("xtext"));
        // After a row that does insert, Undo takes back that row.
        selectRange(ed->Memo1, 0, 0);
        click(p->Ou1, find(p->Ou1, QStringLiteral(" Bold (^B)")));
        QCOMPARE(ed->memoText(), QStringLiteral("<B></B>xtext"));
        // This heading click takes a snapshot after the Bold row has run. The Undo that follows
        // must still remove <B></B> and not stop at a snapshot equal to the current text.
        click(p->Ou1, find(p->Ou1, QStringLiteral("Lists")));
        ed->Deshacer1->trigger();
        QCOMPARE(ed->memoText(), QStringLiteral("xtext"));
    }

    void releaseOnEmptySpaceRunsNothing()
    {
        Tedicion *ed = openPage(QString());
        main->ShowTags();
        Testilos *p = newestPalette();
        ModalScript script;
        script.answerDialog([](QDialog &) { return false; });
        click(p->Ou1, find(p->Ou1, QStringLiteral(" Colors")));   // a top-level row, its dialog cancelled
        QVERIFY(script.allUsed());
        // Leaves Underline as the selected row, the one that a stray release could run a second
        // time.
        click(p->Ou1, find(p->Ou1, QStringLiteral(" Underline")));
        QCOMPARE(ed->memoText(), QStringLiteral("<U></U>"));
        main->setWindowTitle(QStringLiteral("before"));
        // Below the last row: the selected row must not run again.
        const QPoint empty(10, p->Ou1->viewport()->height() - 2);
        // Guards the test itself: if rows reached down to this point, the click would hit one of
        // them.
        QVERIFY(!p->Ou1->itemAt(empty));
        QTest::mouseClick(p->Ou1->viewport(), Qt::LeftButton, {}, empty);
        QCOMPARE(ed->memoText(), QStringLiteral("<U></U>"));
        QCOMPARE(main->windowTitle(), QStringLiteral("before"));
    }

    void ctrlClickKeepsTheRowAndPassesCtrl()
    {
        Tedicion *ed = openPage(QString());
        main->ShowTags();
        Testilos *p = newestPalette();
        QSignalSpy spy(p->Ou1, &PaletteOutline::released);
        QTreeWidgetItem *bold = find(p->Ou1, QStringLiteral(" Bold (^B)"));
        click(p->Ou1, bold, Qt::ControlModifier);
        click(p->Ou1, bold, Qt::ControlModifier);
        // The first click leaves the caret between its two tags, at position 3, so the second pair
        // goes in there and nests.
        QCOMPARE(ed->memoText(), QStringLiteral("<B><B></B></B>"));
        // Ctrl+click on a selected row would normally deselect it in a Qt item view; the palette
        // has to keep it selected.
        QVERIFY(bold->isSelected());
        QCOMPARE(p->Ou1->currentItem(), bold);
        QCOMPARE(spy.size(), 2);
        // Takes the second release; its arguments 1 and 2 carry the keyboard modifiers and mouse
        // buttons.
        const ShiftState shift = ShiftState::of(spy.at(1).at(1).value<Qt::KeyboardModifiers>(),
                                                spy.at(1).at(2).value<Qt::MouseButtons>());
        QVERIFY(shift.exactlyCtrl());
    }

    // With no page open the click stops before the title is set, unlike a caption that merely has
    // no entry in the lists.
    void nothingRunsWithoutAnEditingWindow()
    {
        main->ShowTags();
        Testilos *p = newestPalette();
        main->setWindowTitle(QStringLiteral("before"));
        click(p->Ou1, find(p->Ou1, QStringLiteral(" Bold (^B)")));
        QCOMPARE(main->windowTitle(), QStringLiteral("before"));
    }

    void olderPaletteOfTheOtherModeFindsNoEntry()
    {
        Tedicion *ed = openPage(QStringLiteral("x"));
        main->setStandard();
        main->ShowTags();
        Testilos *older = newestPalette();
        main->setQuarvel();
        main->ShowTags();
        // The newer palette has refilled the shared lists for its own mode, while the older one
        // still shows the rows of the other mode.
        QCOMPARE(commandNames.size(), 42);
        selectRange(ed->Memo1, 0, 1);
        click(older->Ou1, find(older->Ou1, QStringLiteral(" Strike through [3]")));
        // The title is set even though the lookup finds nothing, so only the text shows that no
        // command ran.
        QCOMPARE(main->windowTitle(), QStringLiteral("Strike through [3]"));
        QCOMPARE(ed->memoText(), QStringLiteral("x"));
        // A row both modes share still works from the older palette.
        click(older->Ou1, find(older->Ou1, QStringLiteral(" Teletype")));
        QCOMPARE(ed->memoText(), QStringLiteral("<TT>x</TT>"));
    }

    void listElementWarnsOnASingleLine()
    {
        Tedicion *ed = openPage(QStringLiteral("one\ntwo\n"));
        main->setStandard();
        main->ShowTags();
        Testilos *p = newestPalette();
        // Eight characters take in both lines with their breaks. The empty line after the last
        // break gets no tag.
        selectRange(ed->Memo1, 0, 8);
        QTreeWidgetItem *li = find(p->Ou1, QStringLiteral("     List Element (^L)"));
        click(p->Ou1, li);
        QCOMPARE(ed->memoText(), QStringLiteral("<LI>one\n<LI>two\n"));
        QCOMPARE(main->status->text(), QString());
        // Now position 4 is just behind the first <LI>, and 3 characters select "one". A selection
        // within one line still inserts the tag, but also puts the hint in the status line.
        selectRange(ed->Memo1, 4, 3);
        click(p->Ou1, li);
        QCOMPARE(ed->memoText(), QStringLiteral("<LI><LI>one\n<LI>two\n"));
        QCOMPARE(main->status->text(), QStringLiteral("You can select a full range of list items"));
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), QStringLiteral("<LI>one\n<LI>two\n"));
    }

    void rollUpAndWidth()
    {
        main->ShowTags();
        Testilos *p = newestPalette();
        // The size and position checks below need the palette to be really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(p));
        p->toggleRollUp();
        QVERIFY(p->rolledUp());
        QCOMPARE(p->clientHeight(), 0);
        QCOMPARE(p->y(), 0);
        p->toggleRollUp();
        QVERIFY(!p->rolledUp());
        QCOMPARE(p->height(), 303);
        QCOMPARE(p->width(), 200);

        // The minimise button rolls up instead of minimising.
        p->setWindowState(Qt::WindowMinimized);
        QVERIFY(p->rolledUp());
        QVERIFY(!(p->windowState() & Qt::WindowMinimized));
        // The same request on a rolled-up palette unrolls it, back to its full height of 303.
        p->setWindowState(Qt::WindowMinimized);
        QVERIFY(!p->rolledUp());
        QCOMPARE(p->height(), 303);

        // A request for 150 is not honoured: the width stays at 200.
        p->resize(150, 303);
        QCOMPARE(p->width(), 200);
    }

    void dispatchByTheListsOfTheNewestPalette()
    {
        Tedicion *ed = openPage(QStringLiteral("t"));
        // Hand-made lists, paired by index. "Far" and "Zero" are found, but their codes 150 and 0
        // change no text; "Unknown" has no entry at all.
        commandNames = QStringList{"Far", "Third", "Zero"};
        commandCodes = QStringList{"150", "3", "0"};
        for (const char *caption : {"Far", "  Zero ", "Unknown"}) {
            // Cleared on each pass, so that the flag checked below can only come from this call.
            ed->modified = false;
            main->comandos(nullptr, QString::fromLatin1(caption), {});
            QCOMPARE(main->windowTitle(), QString::fromLatin1(caption).trimmed());
            QVERIFY(ed->modified);   // the snapshot is taken for every caption
            QCOMPARE(ed->memoText(), QStringLiteral("t"));
        }
        selectRange(ed->Memo1, 0, 1);
        // The blank is trimmed before the lookup: "Third" is at index 1, whose code 3 wraps the
        // selection in <H3>.
        main->comandos(nullptr, QStringLiteral(" Third"), {});
        QCOMPARE(ed->memoText(), QStringLiteral("<H3>t</H3>"));
    }

    void html3SwitchShowsTheHint()
    {
        html3Hint = QStringLiteral("Press control for show HTML 3 options");
        // A marker text that shows whether a call has touched the status line.
        main->status->setText(QStringLiteral("kept"));
        QVERIFY(!main->HTML3Enabled(ShiftState::of(Qt::ControlModifier)));   // quarvel
        QCOMPARE(main->status->text(), QStringLiteral("kept"));
        main->setStandard();
        QVERIFY(main->HTML3Enabled(ShiftState::of(Qt::ControlModifier)));
        QCOMPARE(main->status->text(), QStringLiteral("kept"));
        // Ctrl has to be held alone. Adding Shift makes the answer false, and in this mode a
        // refusal also shows the hint, whereas the refusal in the first mode left the status line
        // as it was.
        QVERIFY(!main->HTML3Enabled(ShiftState::of(Qt::ControlModifier | Qt::ShiftModifier)));
        QCOMPARE(main->status->text(), html3Hint);
    }
};

VELORIN_QTEST_MAIN(PaletteTest)
#include "palette_qtest.moc"
