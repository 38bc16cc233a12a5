// New pages on a real main window: names and document paths, the skeleton with the caret in
// the body, the frame refresh, the screen preset, and the first Save.
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "ModalScript.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

// Creates pages through the main window's action, its tool button, a direct call and an editing
// window's own action, then checks the resulting editor. Each test works on a main window that
// init() starts and cleanup() hands back. The tests rely on page numbering starting afresh: the
// first page made in a test is expected to be File_1.
class NewPageTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;

    // The empty sixth entry is the body line where the caret must land. The empty last entry
    // stands for the line break after </HTML>, because splitting text that ends in a break yields
    // one more, empty, piece.
    static QStringList skeleton()
    {
        return {"<HTML>", "<HEAD>", "<TITLE>Put your title here</TITLE>", "</HEAD>", "<BODY>", "",
                "</BODY>", "</HTML>", ""};
    }

private slots:
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void cleanup() { MainWindowFixture::finish(main); }

    void newTwiceGivesNumberedSkeletons()
    {
        // Set before the pages are made, so that the palette check below can see the colour arrive
        // in each new editor.
        editorFontColor = Qt::darkBlue;
        ModalScript script;
        main->New->trigger();
        main->nuevoARt->click();
        QCOMPARE(documentCounter, 2);
        const QList<Tedicion *> eds = main->editors();
        QCOMPARE(eds.size(), 2);
        for (int i = 0; i < 2; ++i) {
            Tedicion *ed = eds.at(i);
            const QString name = QStringLiteral("File_%1").arg(i + 1);
            QCOMPARE(ed->objectName(), name);
            QCOMPARE(ed->nombre->text(), name);
            QCOMPARE(ed->windowTitle(), QString());
            QCOMPARE(ed->memoText().split('\n'), skeleton());
            const QTextCursor c = ed->Memo1->textCursor();
            // Block numbers count from 0, so 5 is the empty line between <BODY> and </BODY>.
            QCOMPARE(c.blockNumber(), 5);
            QCOMPARE(c.positionInBlock(), 0);
            QVERIFY(!c.hasSelection());
            QVERIFY(ed->modified);
            QCOMPARE(ed->Memo1->palette().color(QPalette::Text), QColor(Qt::darkBlue));
        }
        QCOMPARE(main->activeEditor(), eds.at(1));
        QVERIFY(main->Window1->menuAction()->isVisible());
        QVERIFY(script.shown().isEmpty());   // no document-type dialog
    }

    void editorsNewAndUndo()
    {
        main->NewClick();
        Tedicion *first = main->activeEditor();
        first->Nuevo1->trigger();
        QCOMPARE(main->editors().size(), 2);
        QCOMPARE(main->activeEditor()->objectName(), QStringLiteral("File_2"));
        // The skeleton is one change: Undo gives back the empty page.
        Tedicion *ed = main->activeEditor();
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), QString());
    }

    void saveProposesTheNewName()
    {
        main->NewClick();
        Tedicion *ed = main->activeEditor();
        ModalScript script;
        // The answer has to be queued before the save, which asks for a file name while
        // Grabar1Click() is still running.
        script.cancelFile();
        ed->Grabar1Click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).what, ModalScript::Shown::File);
        // Compares the last path component only, so the proposed folder does not matter.
        QCOMPARE(QFileInfo(script.shown().at(0).request.fileName).fileName(), QStringLiteral("File_1.htm"));
    }

    void newTakesTheTickedScreenPreset()
    {
        main->_640->setChecked(true);
        main->NewClick();
        Tedicion *ed = main->activeEditor();
        QCOMPARE(ed->widget()->size(), QSize(638, 412));
    }
};

VELORIN_QTEST_MAIN(NewPageTest)
#include "newpage_qtest.moc"
