// The character-set window with the real main window: showing and rolling it with View >
// Character set, the table reloaded from "tabla.txt" at every showing, inserting an entity by
// a click or Enter, the letter jump, and what must not insert.
#include "Selection.h"
#include "MainWindowFixture.h"
#include "QtTestMain.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/characters/CharsetTable.h"
#include "markup/characters/Metac.h"
#include "frame/Tags.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class MetacTest : public QObject {
    Q_OBJECT

private:
    TMain *main = nullptr;
    Tmetacaracteres *charset = nullptr;
    ModalScript *script = nullptr;
    QTemporaryDir *dir = nullptr;
    QString savedProgramDir;

    void writeTabla(const QByteArray &bytes)
    {
        QVERIFY(TestFiles::writeBytes(dir->filePath("tabla.txt"), bytes));
    }
    int rowNamed(const QString &name) const
    {
        for (int r = 1; r < charsetGridRows; ++r)
            if (charset->cell(r, 0) == name)
                return r;
        return -1;
    }
    QPoint centreOf(int gridRow, int column = 0) const
    {
        charset->tabla->scrollToItem(charset->tabla->item(gridRow - 1, column));
        return charset->tabla->visualRect(charset->tabla->model()->index(gridRow - 1, column)).center();
    }
    void click(int gridRow, Qt::MouseButton button = Qt::LeftButton, int column = 0)
    {
        QTest::mouseClick(charset->tabla->viewport(), button, {}, centreOf(gridRow, column));
    }
    // A page open in an editing window, with the text and the selection given.
    Tedicion *page(const QString &text, int start, int length)
    {
        main->NewClick();
        Tedicion *ed = main->activeEditor();
        ed->Memo1->setPlainText(text);
        selectRange(ed->Memo1, start, length);
        ed->modified = false;
        return ed;
    }
    static int selStart(Tedicion *ed) { return ed->Memo1->textCursor().selectionStart(); }
    static int selLength(Tedicion *ed)
    {
        const QTextCursor c = ed->Memo1->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }

private slots:
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        charset = new Tmetacaracteres(main, main);
        main->metacaracteres = charset;
        script = new ModalScript;
        dir = new QTemporaryDir;
        savedProgramDir = programDir;
        programDir = dir->path() + QLatin1Char('/');
    }

    void cleanup()
    {
        programDir = savedProgramDir;
        MainWindowFixture::finish(main);
        charset = nullptr;
        QCOMPARE(script->unexpected(), 0);
        delete script;
        delete dir;
    }

    void createdHidden()
    {
        QVERIFY(charset->isHidden());
        QCOMPARE(charset->parentWidget(), main);
        QVERIFY(charset->windowFlags().testFlag(Qt::Tool));
        QVERIFY(charset->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!charset->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(charset->windowTitle(), QStringLiteral("Character set"));
        QCOMPARE(charset->objectName(), QStringLiteral("metacaracteres"));
        QCOMPARE(charset->tabla->objectName(), QStringLiteral("tabla"));
        QVERIFY(!charset->tabla->accessibleName().isEmpty());
        QCOMPARE(charset->size(), QSize(200, 303));
        QCOMPARE(charsetHeight, 303);
        QCOMPARE(charset->tabla->rowCount() + 1, charsetGridRows);
        QCOMPARE(charset->tabla->columnCount(), 4);
        QCOMPARE(charset->tabla->columnWidth(2), 50);
        QCOMPARE(charset->tabla->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void viewCommandShowsAndRolls()
    {
        // Shown 303 high, rolled up, shown 303 high again.
        main->Characterset1->trigger();
        QVERIFY(charset->isVisible());
        QCOMPARE(charset->clientHeight(), 303);
        QCOMPARE(charset->cell(0, 1), QStringLiteral("Syntax"));
        QCOMPARE(charset->cell(rowNamed("eacute"), 1), QStringLiteral("&eacute;"));
        main->Characterset1->trigger();
        QVERIFY(charset->isVisible());
        QCOMPARE(charset->clientHeight(), 0);
        main->Characterset1->trigger();
        QCOMPARE(charset->clientHeight(), 303);
        // Closed by the user, the next command shows it 303 high.
        charset->resize(200, 250);
        charset->close();
        QVERIFY(charset->isHidden());
        main->Characterset1->trigger();
        QVERIFY(charset->isVisible());
        QCOMPARE(charset->clientHeight(), 303);
        // In "standard" mode the tool button does the same.
        main->setStandard();
        QVERIFY(main->Schar->isVisible());
        QTest::mouseClick(main->Schar, Qt::LeftButton);
        QCOMPARE(charset->clientHeight(), 0);
    }

    void minimiseRollsUp()
    {
        main->Charset();
        charset->resize(200, 250);
        charset->setWindowState(Qt::WindowMinimized);
        QVERIFY(!(charset->windowState() & Qt::WindowMinimized));
        QCOMPARE(charset->clientHeight(), 0);
        QCOMPARE(charset->y(), 30);
        charset->setWindowState(Qt::WindowMinimized);
        QCOMPARE(charset->clientHeight(), 250);
        // The View command after a roll-up gives 303.
        charset->setWindowState(Qt::WindowMinimized);
        main->Charset();
        QCOMPARE(charset->clientHeight(), 303);
        // Not narrower than 200; the description column takes the rest of a wider window.
        charset->resize(120, 303);
        QCOMPARE(charset->width(), 200);
        charset->resize(600, 303);
        QCOMPARE(charset->tabla->columnWidth(2), 450);
    }

    // At the window's stated size every text shows whole in its column (the grid scrolls
    // sideways), for the built-in table and for a "tabla.txt" with longer texts.
    void everyCellReadsWhole_data()
    {
        QTest::addColumn<QByteArray>("tabla");
        QTest::newRow("built in") << QByteArray();
        QTest::newRow("tabla.txt") << QByteArray("Name of the entity\tHow to write it\tWhat it is\tIt\r\n"
                                                 "nbsp\t&nbsp;\ta space where no line may break\t \r\n"
                                                 "longest\t&thisisalongentity;\tshort\t\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\r\n");
    }

    void everyCellReadsWhole()
    {
        QFETCH(QByteArray, tabla);
        if (!tabla.isEmpty())
            writeTabla(tabla);
        main->Charset();
        QVERIFY(QTest::qWaitForWindowExposed(charset));
        QCOMPARE(charset->width(), 200);
        const QFontMetrics fm = charset->tabla->fontMetrics();
        const QFontMetrics header = charset->tabla->horizontalHeader()->fontMetrics();
        int widest = 0;
        for (int r = 0; r < charsetTableLines; ++r) {
            for (int c = 0; c < 4; ++c) {
                const QString text = charset->cell(r, c);
                const int needed = (r == 0 ? header : fm).horizontalAdvance(text);
                widest = std::max(widest, needed);
                QVERIFY2(needed < charset->tabla->columnWidth(c),
                         qPrintable(QStringLiteral("row %1, column %2: \"%3\" needs %4 of %5 pixels")
                                        .arg(r).arg(c).arg(text).arg(needed).arg(charset->tabla->columnWidth(c))));
            }
        }
        QVERIFY(widest > 0);
    }

    // The palette and the character-set window open at the same place: the one shown second
    // goes beside the first, whichever comes first.
    void paletteAndCharacterSetOpenBesideEachOther()
    {
        auto palettes = [this] { return main->findChildren<Testilos *>(); };
        for (const bool paletteFirst : {true, false}) {
            if (paletteFirst) {
                main->ShowTags();
                main->Charset();
            } else {
                main->Charset();
                main->ShowTags();
            }
            QCOMPARE(palettes().size(), 1);
            Testilos *palette = palettes().constFirst();
            QVERIFY(QTest::qWaitForWindowExposed(palette));
            QVERIFY(QTest::qWaitForWindowExposed(charset));
            QVERIFY2(!palette->frameGeometry().intersects(charset->frameGeometry()),
                     qPrintable(QStringLiteral("palette %1,%2 %3x%4, character set %5,%6 %7x%8")
                                    .arg(palette->frameGeometry().x()).arg(palette->frameGeometry().y())
                                    .arg(palette->frameGeometry().width()).arg(palette->frameGeometry().height())
                                    .arg(charset->frameGeometry().x()).arg(charset->frameGeometry().y())
                                    .arg(charset->frameGeometry().width()).arg(charset->frameGeometry().height())));
            // Beside, not far away: the second one's right edge meets the first one's left.
            const QWidget *second = paletteFirst ? static_cast<QWidget *>(charset) : palette;
            const QWidget *first = paletteFirst ? static_cast<QWidget *>(palette) : charset;
            QCOMPARE(second->frameGeometry().right() + 1, first->frameGeometry().left());
            palette->close();
            QTRY_VERIFY(palettes().isEmpty());
            // A window made afresh, at the place the program's start gives it.
            delete charset;
            charset = new Tmetacaracteres(main, main);
            main->metacaracteres = charset;
        }
    }

    void tablaTxtReplacesTheTableAtEveryShowing()
    {
        writeTabla("Nombre\tSintaxis\tDescripcion\tCar\r\nx\t&x;\r\nplain\r\n");
        main->Charset();
        QCOMPARE(charset->cell(0, 0), QStringLiteral("Nombre"));
        QCOMPARE(charset->cell(0, 3), QStringLiteral("Car"));
        for (int c = 1; c < 4; ++c)
            QCOMPARE(charset->cell(1, c), QStringLiteral("&x;"));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(charset->cell(2, c), QStringLiteral("plain"));
        QCOMPARE(charset->cell(3, 0), QString());
        QCOMPARE(charset->cell(65, 1), QString());
        // Hidden and shown again: read afresh.
        charset->hide();
        writeTabla("H\r\ny\t&y;\r\n");
        main->Charset();
        QCOMPARE(charset->cell(1, 1), QStringLiteral("&y;"));
        QCOMPARE(charset->cell(2, 0), QString());
        // Lines after the 66th are not shown.
        QByteArray many = "H\r\n";
        for (int i = 1; i <= 70; ++i)
            many += "n" + QByteArray::number(i) + "\t&n" + QByteArray::number(i) + ";\r\n";
        charset->hide();
        writeTabla(many);
        main->Charset();
        QCOMPARE(charset->cell(65, 0), QStringLiteral("n65"));
        QCOMPARE(charset->cell(66, 0), QString());
        // Without the file, the built-in table.
        charset->hide();
        QVERIFY(QFile::remove(dir->filePath("tabla.txt")));
        main->Charset();
        QCOMPARE(charset->cell(1, 0), QStringLiteral("aacute"));
    }

    void clickInsertsTheSyntax()
    {
        main->Charset();
        Tedicion *ed = page(QStringLiteral("caf and more"), 3, 0);
        click(rowNamed("eacute"));
        QCOMPARE(ed->memoText(), QStringLiteral("caf&eacute; and more"));
        QCOMPARE(selStart(ed), 11);
        QVERIFY(ed->modified);
        // One Undo takes it back.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), QStringLiteral("caf and more"));
        // With a selection the entity goes in front of it, and nothing stays selected.
        Tedicion *ed2 = page(QStringLiteral("a word"), 2, 4);
        click(rowNamed("copy"), Qt::LeftButton, 2);
        QCOMPARE(ed2->memoText(), QStringLiteral("a &copy;word"));
        QCOMPARE(selStart(ed2), 8);
        QCOMPARE(selLength(ed2), 0);
        // The Syntax column is inserted wherever the user dragged it.
        charset->tabla->horizontalHeader()->moveSection(1, 3);
        click(rowNamed("reg"));
        QCOMPARE(ed2->memoText(), QStringLiteral("a &copy;&reg;word"));
    }

    void whatDoesNotInsert()
    {
        writeTabla("Name\tSyntax\r\nx\t&x;\r\n");
        main->Charset();
        // No editing window: nothing happens.
        click(1);
        Tedicion *ed = page(QStringLiteral("a word"), 2, 4);
        // A right click, a release on the header, an empty row.
        click(1, Qt::RightButton);
        QHeaderView *header = charset->tabla->horizontalHeader();
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + header->sectionSize(1) - 1, 5));
        QTest::mouseMove(header->viewport(), QPoint(header->sectionPosition(1) + header->sectionSize(1) + 20, 5));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + header->sectionSize(1) + 20, 5));
        click(5);
        QCOMPARE(ed->memoText(), QStringLiteral("a word"));
        QCOMPARE(selStart(ed), 2);
        QCOMPARE(selLength(ed), 4);
        QVERIFY(!ed->modified);
        // Enter on an empty row likewise.
        charset->tabla->setFocus();
        QTest::keyClick(charset->tabla, Qt::Key_Return);
        QCOMPARE(selLength(ed), 4);
        // The first row still inserts.
        click(1);
        QCOMPARE(ed->memoText(), QStringLiteral("a &x;word"));
    }

    void lettersJumpAndEnterInserts()
    {
        main->Charset();
        QVERIFY(QTest::qWaitForWindowExposed(charset));
        Tedicion *ed = page(QStringLiteral("x"), 0, 0);
        charset->tabla->setFocus();
        QTest::keyClick(charset->tabla, Qt::Key_A);
        QCOMPARE(charset->currentGridRow(), 2);   // Aacute, not aacute
        QTest::keyClick(charset->tabla, Qt::Key_S, Qt::ShiftModifier);
        QCOMPARE(charset->cell(charset->currentGridRow(), 0), QStringLiteral("Szlig"));
        // No name begins with a capital R.
        QTest::keyClick(charset->tabla, Qt::Key_R);
        QCOMPARE(charset->cell(charset->currentGridRow(), 0), QStringLiteral("Szlig"));
        // Keypad 1 has the code of a small a.
        QTest::keyClick(charset->tabla, Qt::Key_1, Qt::KeypadModifier);
        QCOMPARE(charset->currentGridRow(), 1);
        QTest::keyClick(charset->tabla, Qt::Key_Return);
        QCOMPARE(ed->memoText(), QStringLiteral("&aacute;x"));
        QTest::keyClick(charset->tabla, Qt::Key_Y);
        QTest::keyClick(charset->tabla, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(ed->memoText(), QStringLiteral("&aacute;&Yacute;x"));
    }
};

VELORIN_QTEST_MAIN(MetacTest)
#include "metac_qtest.moc"
