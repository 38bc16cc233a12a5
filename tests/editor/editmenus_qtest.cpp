// The editing window's markup menus on a real main window: every item of the table runs what
// it names (a table over the items: what lands in the page or which dialog opens), the key
// commands typed in the editor, and the AVI size and pop-up dialogs.
#include "QtTestMain.h"
#include "DialogFill.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "editor/Editmenus.h"
#include "frame/Mainf.h"
#include "markup/Avisform.h"
#include "markup/Popupu.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class EditMenusTest : public QObject {
    Q_OBJECT

private:
    TMain *main = nullptr;
    Tedicion *ed = nullptr;

    void load(const QString &text, int start = 0, int length = 0)
    {
        ed->Memo1->setPlainText(text);
        QTextCursor c = ed->Memo1->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        ed->Memo1->setTextCursor(c);
    }
    int caret() const { return ed->Memo1->textCursor().position(); }
    void trigger(const char *name)
    {
        QAction *a = ed->markupItem(QString::fromLatin1(name));
        QVERIFY2(a, name);
        a->trigger();
    }

private slots:
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        ed = new Tedicion(main);
        ed->setObjectName(QStringLiteral("File_1"));
        main->addEditor(ed);
        main->actualizaMenuesyBotones();
    }
    void cleanup()
    {
        ed = nullptr;
        MainWindowFixture::finish(main);
        styleMode = QStringLiteral("quarvel");
    }

    // Every item names a command or builder that runs, or one still to be written; the list of
    // those only shrinks.
    void everyItemRunsSomethingOrIsStillToCome()
    {
        const QStringList &pending = menuCommandsNotYetWritten();
        QSet<QString> written;
        for (const MenuCommandRow &r : markupMenuTable()) {
            if (r.kind != MenuCommandRow::Item)
                continue;
            QVERIFY2(ed->markupItem(QString::fromLatin1(r.name)), r.name);
            if (r.command.run || r.builder.run) {
                written << QString::fromLatin1(r.command.run ? r.command.name : r.builder.name);
                continue;
            }
            const QString name = QString::fromLatin1(*r.command.name ? r.command.name : r.builder.name);
            QVERIFY2(pending.contains(name), r.name);
        }
        for (const QString &name : pending)
            QVERIFY2(!written.contains(name), qPrintable(name + QStringLiteral(" is written: take it off the list")));
    }

    void menusInTheirOrder()
    {
        auto captions = [](QMenu *m) {
            QStringList out;
            for (QAction *a : m->actions())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return out;
        };
        QCOMPARE(captions(ed->Style1).mid(0, 8),
                 (QStringList{"Editor options", "-", "Type specs...", "   Style", "   Size", "   Color...", "Change case", "-"}));
        QCOMPARE(captions(ed->Style1).mid(8, 4), (QStringList{"Headers", "List", "Format", "Idiomatic Elements"}));
        QCOMPARE(captions(ed->Insert1),
                 (QStringList{"Picture", "-", "Bookmark", "HTML Link", "Sound Link", "AVI Link", "-", "Pop up...",
                              "Comment", "Special characters", "-", "Text file"}));
        QCOMPARE(captions(ed->Table1),
                 (QStringList{"Expert", "Table", "-", "Header", "Row", "Data", "-", "Hor. Align.", "Ver. Align."}));
        QCOMPARE(captions(ed->Form1), (QStringList{"Form", "Input", "Select", "   Option", "Text area"}));
        QCOMPARE(captions(ed->DocumentSetup1),
                 (QStringList{"Meta [refresh]", "Image, Color && Sound...", "Title", "BaseFont Size..."}));
        QCOMPARE(captions(ed->markupMenu("Specialcharacters1")),
                 (QStringList{"<", ">", "&&", "\"", "No breaking space"}));
        QCOMPARE(captions(ed->markupMenu("List1")),
                 (QStringList{"Unordered", "Ordered", "   List element", "-", "Definition", "   Term", "   Definition"}));
        QCOMPARE(ed->markupMenu("Headers1")->menuAction()->statusTip(), QStringLiteral("Titles"));
        QCOMPARE(ed->markupItem("Bold1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
        QCOMPARE(ed->markupItem("Listelement1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(ed->markupItem("Typespecs1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        // The shortcut text inside a caption is only text.
        QVERIFY(ed->markupItem("H2")->shortcut().isEmpty());
        QCOMPARE(ed->markupItem("Picture1")->statusTip(), QStringLiteral("Insert BMP, GIF or JPG picture"));
    }

    void itemsThatInsertWithoutADialog_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("result");    // with "word" selected in "a word here"
        QTest::newRow("Bold") << "Bold1" << "a <B>word</B> here";
        QTest::newRow("Small") << "Small1" << "a <SMALL>word</SMALL> here";
        QTest::newRow("size 2") << "N21" << "a <FONT SIZE=2>word</FONT> here";
        QTest::newRow("size 7") << "N71" << "a <FONT SIZE=7>word</FONT> here";
        QTest::newRow("list element") << "Listelement1" << "a <LI>word here";
        QTest::newRow("term") << "Term1" << "a <DT>word here";
        QTest::newRow("definition") << "Definition2" << "a <DD>word here";
        QTest::newRow("center") << "Center1" << "a <CENTER>word</CENTER> here";
        QTest::newRow("variable") << "Variable1" << "a <VAR>word</VAR> here";
        QTest::newRow("align") << "HCenter1" << "a ALIGN=CENTER>word here";
        QTest::newRow("valign") << "VBottom1" << "a VALIGN=BOTTOM>word here";
        QTest::newRow("lt") << "SPminus" << "a &lt;word here";
        QTest::newRow("amp") << "SPAmp" << "a &amp;word here";
        QTest::newRow("quot") << "SPQuoted" << "a &quot;word here";
        QTest::newRow("nbsp") << "Nonbreakspace1" << "a &nbsp;word here";
        QTest::newRow("unordered, no shift from a menu") << "Unordered1" << "a <UL>\nword\n</UL> here";
    }

    void itemsThatInsertWithoutADialog()
    {
        QFETCH(QString, item);
        QFETCH(QString, result);
        load(QStringLiteral("a word here"), 2, 4);
        trigger(item.toLatin1().constData());
        QCOMPARE(ed->memoText(), result);
        // One Undo gives the page back.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), QStringLiteral("a word here"));
    }

    void itemsThatOpenTheirDialog_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");    // the object name of the dialog that opens
        QTest::newRow("meta") << "Metarefresh1" << "Meta";
        QTest::newRow("ordered asks its start") << "Ordered1" << "listas";
        QTest::newRow("heading") << "H3" << "parrafo";
        QTest::newRow("paragraph") << "Paragraph1" << "parrafo";
        QTest::newRow("line break") << "LineBreak1" << "lbreak";
        QTest::newRow("colour") << "Color1" << "FColor";
        QTest::newRow("link") << "HL1" << "Link";
        QTest::newRow("pop-up") << "Popup1" << "popUpF";
        QTest::newRow("expert") << "Expert1" << "TablaExpNet";
        QTest::newRow("base font") << "BaseFontSize1" << "BaseFont";
        QTest::newRow("type specs") << "Typespecs1" << "FontsOvi";
        QTest::newRow("form") << "Form2" << "Formas1";
        QTest::newRow("input") << "Input1" << "Formas2";
        QTest::newRow("select") << "Select1" << "Formas3";
        QTest::newRow("option") << "Option1" << "Formas4";
        QTest::newRow("text area") << "Textarea1" << "Formas5";
    }

    // Cancelled, each leaves the page as it was.
    void itemsThatOpenTheirDialog()
    {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        load(QStringLiteral("a word here"), 2, 4);
        ModalScript script;
        QString opened;
        script.answerDialog([&](QDialog &d) {
            opened = d.objectName();
            return false;
        });
        trigger(item.toLatin1().constData());
        if (!dialog.isEmpty())
            QCOMPARE(opened, dialog);
        QCOMPARE(ed->memoText(), QStringLiteral("a word here"));
    }

    void keyCommandsInTheEditor()
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        load(QStringLiteral("title"), 0, 5);
        ed->Memo1->setFocus();
        QTest::keyClick(ed->Memo1, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(ed->memoText(), QStringLiteral("<H3>title</H3>"));
        load(QStringLiteral("title"), 0, 5);
        QTest::keyClick(ed->Memo1, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ed->memoText(), QStringLiteral("title"));
        // Ctrl+Enter opens the paragraph dialog and leaves no line break behind.
        load(QStringLiteral("text"), 4);
        ModalScript script;
        script.answerDialog([](QDialog &) { return false; });
        QTest::keyClick(ed->Memo1, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(ed->memoText(), QStringLiteral("text"));
        QVERIFY(script.allUsed());
    }

    void aviLink()
    {
        QTemporaryDir dir;
        const QString video = QDir(dir.path()).filePath(QStringLiteral("Clip.AVI"));
        QFile f(video);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        ModalScript script;
        // A field left empty is refused, then the four numbers give the target's prefix.
        script.answerFile(video)
            .answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"_left", "10"}, {"_top", "20"}, {"_width", "320"}}); })
            .answer(Modal::Answer::Ok, QStringLiteral("You must fill all the fields."))
            .answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"_height", " 240 "}}); });
        load(QStringLiteral("clip"), 0, 4);
        trigger("AVILink1");
        QCOMPARE(aviLinkPrefix, QStringLiteral("10,20,320,240,"));
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"10,20,320,240,Clip.AVI\">clip</A>"));   // quarvel: the name
        styleMode = QStringLiteral("standard");
        script.answerFile(video).answerDialog([](QDialog &d) {
            return DialogFill::fill(d, {{"_left", "1"}, {"_top", "2"}, {"_width", "3"}, {"_height", "4"}});
        });
        load(QString());
        trigger("AVILink1");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"1,2,3,4,") + video + QStringLiteral("\"></A>"));
        QVERIFY(script.allUsed());
    }

    void popUp()
    {
        ModalScript script;
        script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Memo1", "Hello"}}); });
        load(QString());
        trigger("Popup1");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"Hello.POP\"></A>"));
        QCOMPARE(caret(), int(QStringLiteral("<A HREF=\"Hello.POP\">").size()));
        // A selection becomes the link's text; a double quote in the text is escaped.
        script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Memo1", "say \"hi\""}}); });
        load(QStringLiteral("Click"), 0, 5);
        trigger("Popup1");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"say &quot;hi&quot;.POP\">Click</A>"));
        QCOMPARE(caret(), int(ed->memoText().size()) - 4);
        // The memo holds one line of at most 250 characters.
        TpopUpF d(nullptr);
        d.Memo1->setPlainText(QString(300, QLatin1Char('x')) + QStringLiteral("\nmore"));
        QCOMPARE(d.Memo1->toPlainText().size(), 250);
        QVERIFY(!d.Memo1->toPlainText().contains(QLatin1Char('\n')));
    }

    void textFile()
    {
        QTemporaryDir dir;
        const QString small = QDir(dir.path()).filePath(QStringLiteral("small.txt"));
        const QString big = QDir(dir.path()).filePath(QStringLiteral("big.txt"));
        for (const auto &[path, size] : {std::pair{small, 1000}, std::pair{big, 1500}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(size, 'y'));
        }
        ModalScript script;
        load(QString(31000, QLatin1Char('x')));
        script.answerFile(big).answer(Modal::Answer::Ok, QStringLiteral("Maximum allowable file lenght is 32 K."));
        trigger("Textfile1");
        QCOMPARE(ed->memoText().size(), 31000);
        script.answerFile(small);
        trigger("Textfile1");
        QCOMPARE(ed->memoText().size(), 32000);
        // A file that is not there: the user went on past the prompt's question; a message, no error box.
        load(QString());
        script.answerFile(QDir(dir.path()).filePath(QStringLiteral("gone.txt")))
            .answer(Modal::Answer::Yes, QStringLiteral("File not exists. Continue?"));
        trigger("Textfile1");
        QCOMPARE(script.messages().last().left(21), QStringLiteral("Cannot read the file "));
        QCOMPARE(ed->memoText(), QString());
    }

    void toolButtonsRunTheInsertCommands()
    {
        const struct { QToolButton *button; const char *dialog; } table[] = {
            {main->linkHTML, "Link"}, {main->linkPicture, "imagenN"},
        };
        for (const auto &row : table) {
            ModalScript script;
            QString opened;
            script.answerDialog([&](QDialog &d) {
                opened = d.objectName();
                return false;
            });
            row.button->click();
            QCOMPARE(opened, QString::fromLatin1(row.dialog));
        }
        ModalScript script;
        script.cancelFile();
        main->linkAVI->click();
        QCOMPARE(script.shown().value(0).request.filter, QStringLiteral("Video AVI (*.avi)|*.avi"));
    }

    void imageColorSoundNeedsASavedPage()
    {
        ModalScript script;
        script.answer(Modal::Answer::Ok, QStringLiteral("Save your page before use this command."));
        trigger("ImageColorSound1");
        QVERIFY(script.allUsed());
    }
};

VELORIN_QTEST_MAIN(EditMenusTest)

#include "editmenus_qtest.moc"
