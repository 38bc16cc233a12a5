// The editing window's markup menus on a real main window: every item of the table runs what
// it names (a table over the items: what lands in the page or which dialog opens), the key
// commands typed in the editor, and the AVI size and pop-up dialogs.
#include "Selection.h"
#include "QtTestMain.h"
#include "DialogFill.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "editor/Edit.h"
#include "editor/Editmenus.h"
#include "frame/Mainf.h"
#include "editor/Avisform.h"
#include "editor/Popupu.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Drives a real main window holding one editor and checks what the markup commands do to the page
// text. QTest runs init and cleanup around each test function and each row of its _data function,
// so no test inherits text or a window from another. A typical test loads text with a selection,
// queues the answers for the coming dialogs in a ModalScript, triggers a menu item by its table
// name, then compares the whole page. The answers must be queued before the trigger, because the
// command runs its dialogs inside that call.
class EditMenusTest : public QObject {
    Q_OBJECT

private:
    // Valid only between init and cleanup. The window comes from MainWindowFixture and goes back
    // to it through finish.
    TMain *main = nullptr;
    // The editor under test, added to main in init. It is never deleted here; cleanup only drops
    // the pointer before the window is finished.
    Tedicion *ed = nullptr;

    // Replaces the whole page and then selects length characters from start. With the default
    // length of 0 there is no selection, only a caret at start: load("text", 4) puts it behind the
    // last letter.
    void load(const QString &text, int start = 0, int length = 0)
    {
        ed->Memo1->setPlainText(text);
        selectRange(ed->Memo1, start, length);
    }
    int caret() const { return ed->Memo1->textCursor().position(); }
    // Runs a menu item as a click on it would, found by the name it has in the markup table.
    // QVERIFY2 leaves only this helper when the name is unknown: the test is marked as failed, but
    // the calling function goes on with its next line.
    void trigger(const char *name)
    {
        QAction *a = ed->markupItem(QString::fromLatin1(name));
        QVERIFY2(a, name);
        a->trigger();
    }

private slots:
    // The window must be exposed before the editor is made, since later tests rely on real focus
    // and activation. The menus and buttons are updated last, once the editor has been added to
    // the main window.
    void init()
    {
        main = MainWindowFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        ed = new Tedicion(main);
        ed->setObjectName(QStringLiteral("File_1"));
        main->addEditor(ed);
        main->actualizaMenuesyBotones();
    }
    // Also puts styleMode back, because the link tests switch this shared setting to "standard",
    // and later tests expect links that hold only the file name.
    void cleanup()
    {
        ed = nullptr;
        MainWindowFixture::finish(main);
        styleMode = QStringLiteral("quarvel");
    }

    // Every item of the table is in its menu (what each runs is the table's own test).
    void everyItemIsInItsMenu()
    {
        // The table also has rows of other kinds; only the Item rows have an action to look up.
        // The row's name is the failure message, so a missing item can be told from the output.
        for (const MenuCommandRow &r : markupMenuTable()) {
            if (r.kind != MenuCommandRow::Item)
                continue;
            QAction *a = ed->markupItem(QString::fromLatin1(r.name));
            QVERIFY2(a, r.name);
            QVERIFY2(ed->markupMenu(QString::fromLatin1(r.menu))->actions().contains(a), r.name);
        }
    }

    void menusInTheirOrder()
    {
        // Separators become "-", so the expected lists fix the grouping of the items as well as
        // their order and captions.
        auto captions = [](QMenu *m) {
            QStringList out;
            for (QAction *a : m->actions())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return out;
        };
        // This menu is compared in two slices: its first eight entries here and the next four
        // below. Entries from the thirteenth on are not compared.
        QCOMPARE(captions(ed->Style1).mid(0, 8),
                 (QStringList{"Editor options", "-", "Type specs...", "   Style", "   Size", "   Color...", "Change case", "-"}));
        QCOMPARE(captions(ed->Style1).mid(8, 4), (QStringList{"Headers", "List", "Format", "Idiomatic Elements"}));
        QCOMPARE(captions(ed->Insert1),
                 (QStringList{"Picture", "-", "Bookmark", "HTML Link", "Sound Link", "AVI Link", "-", "Pop up...",
                              "Comment", "Special characters", "-", "Text file"}));
        QCOMPARE(captions(ed->Table1),
                 (QStringList{"Expert", "Table", "-", "Header", "Row", "Data", "-", "Hor. Align.", "Ver. Align."}));
        QCOMPARE(captions(ed->Form1), (QStringList{"Form", "Input", "Select", "   Option", "Text area"}));
        // The doubled ampersand is how Qt writes a literal one in a caption. text() returns the
        // caption as it was set, so the expected string must hold both characters.
        QCOMPARE(captions(ed->DocumentSetup1),
                 (QStringList{"Meta [refresh]", "Image, Color && Sound...", "Title", "BaseFont Size..."}));
        QCOMPARE(captions(ed->markupMenu("Specialcharacters1")),
                 (QStringList{"<", ">", "&&", "\"", "No breaking space"}));
        QCOMPARE(captions(ed->markupMenu("List1")),
                 (QStringList{"Unordered", "Ordered", "   List element", "-", "Definition", "   Term", "   Definition"}));
        // The hint of a submenu is kept on the action that opens it, so it is read through
        // menuAction().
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
        // The results take three forms. Paired tags go around the selection, single tags and
        // entities go in front of it and keep the word, and the list items put their tags on lines
        // of their own. The selection covers offsets 2 to 5 of "a word here", so Bold1 gives "a "
        // + "<B>word</B>" + " here".
        const struct { const char *item, *result; } rows[] = {
            {"Bold1", "a <B>word</B> here"},
            {"Italic1", "a <I>word</I> here"},
            {"Teletype1", "a <TT>word</TT> here"},
            {"Underline1", "a <U>word</U> here"},
            {"Superscript1", "a <SUP>word</SUP> here"},
            {"Subscript1", "a <SUB>word</SUB> here"},
            {"Big1", "a <BIG>word</BIG> here"},
            {"Small1", "a <SMALL>word</SMALL> here"},
            {"N11", "a <FONT SIZE=1>word</FONT> here"},
            {"N21", "a <FONT SIZE=2>word</FONT> here"},
            {"N31", "a <FONT SIZE=3>word</FONT> here"},
            {"N41", "a <FONT SIZE=4>word</FONT> here"},
            {"N51", "a <FONT SIZE=5>word</FONT> here"},
            {"N61", "a <FONT SIZE=6>word</FONT> here"},
            {"N71", "a <FONT SIZE=7>word</FONT> here"},
            {"Listelement1", "a <LI>word here"},
            {"Term1", "a <DT>word here"},
            {"Definition2", "a <DD>word here"},
            {"Center1", "a <CENTER>word</CENTER> here"},
            {"Citation1", "a <CITE>word</CITE> here"},
            {"Code1", "a <CODE>word</CODE> here"},
            {"Emphasis1", "a <EM>word</EM> here"},
            {"Keyboard1", "a <KBD>word</KBD> here"},
            {"Sample1", "a <SAMP>word</SAMP> here"},
            {"Strong1", "a <STRONG>word</STRONG> here"},
            {"Variable1", "a <VAR>word</VAR> here"},
            {"HCenter1", "a ALIGN=CENTER>word here"},
            {"HLeft1", "a ALIGN=LEFT>word here"},
            {"HRight1", "a ALIGN=RIGHT>word here"},
            {"VTop1", "a VALIGN=TOP>word here"},
            {"VMiddle1", "a VALIGN=MIDDLE>word here"},
            {"VBottom1", "a VALIGN=BOTTOM>word here"},
            {"SPminus", "a &lt;word here"},
            {"SPPlus", "a &gt;word here"},
            {"SPAmp", "a &amp;word here"},
            {"SPQuoted", "a &quot;word here"},
            {"Nonbreakspace1", "a &nbsp;word here"},
            {"Unordered1", "a <UL>\nword\n</UL> here"},   // a menu passes no Shift: no COMPACT
            {"Definition1", "a <DL>\nword\n</DL> here"},
        };
        // The item's name is also the row's name, so one item can be run alone from the command
        // line.
        for (const auto &r : rows)
            QTest::newRow(r.item) << QString::fromLatin1(r.item) << QString::fromLatin1(r.result);
    }

    void itemsThatInsertWithoutADialog()
    {
        QFETCH(QString, item);
        QFETCH(QString, result);
        // Offset 2 and length 4 select "word", the selection that the expected results are written
        // for.
        load(QStringLiteral("a word here"), 2, 4);
        trigger(item.toLatin1().constData());
        // Compares the whole page, so a change outside the selection fails too.
        QCOMPARE(ed->memoText(), result);
        // One Undo gives the page back.
        ed->Deshacer1Click();
        // Wrapping adds text on both sides of the word, yet it must count as a single undo step.
        // If the opening and closing tags were separate steps, one of them would still be here.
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
        // The handler runs while the dialog is open: it notes the object name and returns false to
        // cancel. If no dialog opens, opened stays empty and the comparison below fails.
        script.answerDialog([&](QDialog &d) {
            opened = d.objectName();
            return false;
        });
        trigger(item.toLatin1().constData());
        // A row with an empty dialog name would skip only this check; the page would still be
        // compared.
        if (!dialog.isEmpty())
            QCOMPARE(opened, dialog);
        QCOMPARE(ed->memoText(), QStringLiteral("a word here"));
    }

    // Every Headers item runs the heading builder with its own level.
    void headingItems()
    {
        for (int level = 1; level <= 6; ++level) {
            const QString tag = QStringLiteral("H") + QString::number(level);
            // The caption carries its key as plain text, for example "H2    Ctrl+2". Four spaces
            // stand between the two parts.
            QCOMPARE(ed->markupItem(tag)->text(), tag + QStringLiteral("    Ctrl+") + QString::number(level));
            load(QStringLiteral("a word here"), 2, 4);
            ModalScript script;
            // The returned value accepts or cancels the dialog, so the title check decides the
            // result: under another title the dialog is cancelled, the page stays unchanged and
            // the comparison below fails.
            script.answerDialog([](QDialog &d) { return d.windowTitle() == QLatin1String("Header"); });
            trigger(tag.toLatin1().constData());
            QCOMPARE(ed->memoText(), QStringLiteral("a <") + tag + QStringLiteral(">word</") + tag + QStringLiteral("> here"));
        }
    }

    void keyCommandsInTheEditor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("level");   // the heading around the selected "title"; 0 for none
        const int ctrl = Qt::ControlModifier;
        // The digit keys have consecutive codes in Qt, so Key_0 + 3 is Key_3 and the level can be
        // added directly.
        for (int level = 1; level <= 6; ++level)
            QTest::addRow("Ctrl+%d", level) << int(Qt::Key_0 + level) << ctrl << level;
        // From here on the rows are near misses: digits outside 1 to 6, then Ctrl+3 with one more
        // modifier.
        QTest::newRow("Ctrl+7") << int(Qt::Key_7) << ctrl << 0;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 0;
        QTest::newRow("Ctrl+Shift+3") << int(Qt::Key_3) << int(ctrl | Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Alt+3") << int(Qt::Key_3) << int(ctrl | Qt::AltModifier) << 0;
        // Qt reports a keypad digit with the same key code as the main one. Only KeypadModifier
        // tells them apart, so the editor has to look at the modifiers too.
        QTest::newRow("Ctrl+3 of the keypad") << int(Qt::Key_3) << int(ctrl | Qt::KeypadModifier) << 0;
    }

    // Ctrl and a digit of the main keyboard wraps the selection in that heading, without a dialog;
    // any other key or modifier puts in no heading (what the editor itself does with it stays).
    void keyCommandsInTheEditor()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, level);
        // A widget gets keyboard focus only in the active window, so the window is activated, and
        // waited for, before setFocus.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        load(QStringLiteral("title"), 0, 5);
        ed->Memo1->setFocus();
        ModalScript script;
        // The script has no answers queued. It is there to record prompts, and the last check uses
        // it to show that the heading went in without one.
        QTest::keyClick(ed->Memo1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // arg() fills both places of %1, so level 3 expects "<H3>title</H3>". For level 0 only the
        // absence of "<H" is checked.
        if (level)
            QCOMPARE(ed->memoText(), QStringLiteral("<H%1>title</H%1>").arg(level));
        else
            QVERIFY2(!ed->memoText().contains(QStringLiteral("<H")), qPrintable(ed->memoText()));
        QVERIFY(script.shown().isEmpty());
    }

    // Ctrl+Enter opens the paragraph dialog and leaves no line break behind.
    void ctrlEnterInTheEditor()
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // The caret stands behind the last letter with nothing selected, so the tag has to come
        // out at the end of the text.
        load(QStringLiteral("text"), 4);
        ed->Memo1->setFocus();
        ModalScript script;
        script.answerDialog([](QDialog &d) { return d.windowTitle() == QLatin1String("Paragraph"); });
        QTest::keyClick(ed->Memo1, Qt::Key_Return, Qt::ControlModifier);
        // An exact comparison: if the editor also handled the key as Return, a line break would
        // show up in the page.
        QCOMPARE(ed->memoText(), QStringLiteral("text<P>"));
        QVERIFY(script.allUsed());
    }

    // Runs the command three times: a refused and then corrected size dialog, the "standard" link
    // style, and a cancel after a refusal. Each run asks for the file first and then for the
    // sizes.
    void aviLink()
    {
        QTemporaryDir dir;
        const QString video = QDir(dir.path()).filePath(QStringLiteral("Clip.AVI"));
        QFile f(video);
        // An empty file is enough, as the link uses only its name or path. The mixed case of
        // "Clip.AVI" shows that the name is taken over unchanged.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        ModalScript script;
        // A field left empty is refused, then the four numbers give the target's prefix.
        QString focused;
        // The queue follows the order of the prompts: the file, the sizes without a height, the
        // refusal, then the sizes again. The second answer fills only the height, so the expected
        // 10, 20 and 320 also show that a refused OK keeps what was typed.
        script.answerFile(video)
            .answerDialog([&](QDialog &d) {
                focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
                return DialogFill::fill(d, {{"_left", "10"}, {"_top", "20"}, {"_width", "320"}});
            })
            .answer(Modal::Answer::Ok, QStringLiteral("You must fill all the fields."))
            .answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"_height", " 240 "}}); });
        load(QStringLiteral("clip"), 0, 4);
        trigger("AVILink1");
        QCOMPARE(focused, QStringLiteral("_left"));
        // The spaces typed around 240 are gone, and each number is followed by a comma, the last
        // one too, so the file name can be put straight behind the prefix.
        QCOMPARE(aviLinkPrefix, QStringLiteral("10,20,320,240,"));
        // The file prompt is the first entry recorded. value(0) gives a default entry if nothing
        // was shown, so the comparison fails instead of reading past the end of the list.
        QCOMPARE(script.shown().value(0).request.filter, QStringLiteral("Video AVI (*.avi)|*.avi"));
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"10,20,320,240,Clip.AVI\">clip</A>"));   // quarvel: the name
        // In this mode the link holds the full path where it held the bare name before.
        styleMode = QStringLiteral("standard");
        script.answerFile(video).answerDialog([](QDialog &d) {
            return DialogFill::fill(d, {{"_left", "1"}, {"_top", "2"}, {"_width", "3"}, {"_height", "4"}});
        });
        // With an empty page there is no text to wrap, and the link is expected with nothing
        // between its tags.
        load(QString());
        trigger("AVILink1");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"1,2,3,4,") + video + QStringLiteral("\"></A>"));
        // A refused OK leaves the prefix of what was filled; Cancel then inserts nothing.
        script.answerFile(video)
            .answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"_left", " 7 "}, {"_width", "8"}}); })
            .answer(Modal::Answer::Ok, QStringLiteral("You must fill all the fields."))
            .answerDialog([](QDialog &) { return false; });
        load(QStringLiteral("keep"));
        trigger("AVILink1");
        // Fields left empty keep their commas: 7, nothing, 8, nothing gives "7,,8,,". Cancel does
        // not restore the earlier "1,2,3,4,".
        QCOMPARE(aviLinkPrefix, QStringLiteral("7,,8,,"));
        QCOMPARE(ed->memoText(), QStringLiteral("keep"));
        // Fails if a queued answer was left over, that is, if a command showed fewer prompts than
        // expected.
        QVERIFY(script.allUsed());
    }

    // The same two link styles as for the video, but the file is the only thing asked: the link
    // goes in as soon as it is chosen.
    void soundLink()
    {
        QTemporaryDir dir;
        const QString sound = QDir(dir.path()).filePath(QStringLiteral("Bell.WAV"));
        QFile f(sound);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        ModalScript script;
        script.answerFile(sound);
        load(QStringLiteral("ring"), 0, 4);
        trigger("Linkwithsound1");
        QCOMPARE(script.shown().value(0).request.filter, QStringLiteral("Sounds (*.wav;*.mid)|*.wav;*.mid"));
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"Bell.WAV\">ring</A>"));   // quarvel: the name
        styleMode = QStringLiteral("standard");
        script.answerFile(sound);
        load(QString());
        trigger("Linkwithsound1");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"") + sound + QStringLiteral("\"></A>"));
        // Cancelling the file prompt ends the command, and the page keeps its text.
        script.cancelFile();
        load(QStringLiteral("keep"));
        trigger("Linkwithsound1");
        QCOMPARE(ed->memoText(), QStringLiteral("keep"));
        QVERIFY(script.allUsed());
    }

    void popUp()
    {
        ModalScript script;
        QString focused;   // typing goes into the memo from the start
        // The focus is read before the memo is filled, so it is the one the dialog opened with.
        script.answerDialog([&](QDialog &d) {
            focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
            return DialogFill::fill(d, {{"Memo1", "Hello"}});
        });
        load(QString());
        trigger("Popup1");
        QCOMPARE(focused, QStringLiteral("Memo1"));
        // The text typed in the dialog, with ".POP" behind it, becomes the link's target.
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"Hello.POP\"></A>"));
        // With nothing selected the caret waits between the tags, 20 characters in, so the user
        // can type the link's text at once.
        QCOMPARE(caret(), int(QStringLiteral("<A HREF=\"Hello.POP\">").size()));
        // A selection becomes the link's text; a double quote in the text is escaped.
        script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Memo1", "say \"hi\""}}); });
        load(QStringLiteral("Click"), 0, 5);
        trigger("Popup1");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"say &quot;hi&quot;.POP\">Click</A>"));
        // The closing tag has four characters, so the caret stands right behind "Click" and in
        // front of "</A>".
        QCOMPARE(caret(), int(ed->memoText().size()) - 4);
        // A long selection is kept whole.
        const QString longText(300, QLatin1Char('w'));
        script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"Memo1", "Hi"}}); });
        load(longText, 0, 300);
        trigger("Popup1");
        QCOMPARE(ed->memoText(), QStringLiteral("<A HREF=\"Hi.POP\">") + longText + QStringLiteral("</A>"));
        // The memo holds one line of at most 250 characters.
        TpopUpF d(nullptr);
        // This dialog is built directly and never shown, so the limit must also hold for text set
        // by code. Of the 305 characters put in, 250 stay.
        d.Memo1->setPlainText(QString(300, QLatin1Char('x')) + QStringLiteral("\nmore"));
        QCOMPARE(d.Memo1->toPlainText().size(), 250);
        QVERIFY(!d.Memo1->toPlainText().contains(QLatin1Char('\n')));
    }

    void textFile()
    {
        QTemporaryDir dir;
        const QString small = QDir(dir.path()).filePath(QStringLiteral("small.txt"));
        const QString big = QDir(dir.path()).filePath(QStringLiteral("big.txt"));
        // The two sizes are chosen for a page of 31000 characters: with 1000 more it reaches 32000
        // and is accepted, with 1500 more it would reach 32500 and is refused.
        for (const auto &[path, size] : {std::pair{small, 1000}, std::pair{big, 1500}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(size, 'y'));
        }
        ModalScript script;
        load(QString(31000, QLatin1Char('x')));
        script.answerFile(big).answer(Modal::Answer::Ok, QStringLiteral("Maximum allowable file lenght is 32 K."));
        trigger("Textfile1");
        // After the refusal the page has its old length, so no part of the big file went in.
        QCOMPARE(ed->memoText().size(), 31000);
        script.answerFile(small);
        trigger("Textfile1");
        QCOMPARE(ed->memoText().size(), 32000);
        // A file that is not there: the user went on past the prompt's question; a message, no error box.
        load(QString());
        script.answerFile(QDir(dir.path()).filePath(QStringLiteral("gone.txt")))
            .answer(Modal::Answer::Yes, QStringLiteral("File not exists. Continue?"));
        trigger("Textfile1");
        // Only the fixed first 21 characters are compared; what follows them is left open.
        QCOMPARE(script.messages().last().left(21), QStringLiteral("Cannot read the file "));
        QCOMPARE(ed->memoText(), QString());
        // The file goes in at the start of a selection; the selected text stays after it.
        const QString lines = QDir(dir.path()).filePath(QStringLiteral("lines.txt"));
        // Written as bytes so that the "\r\n" reaches the disk unchanged. In the page it must come
        // out as a single "\n".
        QVERIFY(TestFiles::writeBytes(lines, "one\r\ntwo"));
        // Offset 2 and length 5 select "[sel]", brackets included.
        load(QStringLiteral("ab[sel]cd"), 2, 5);
        script.answerFile(lines);
        trigger("Textfile1");
        QCOMPARE(ed->memoText(), QStringLiteral("abone\ntwo[sel]cd"));
        // The caret ends behind the inserted text: 2 characters of "ab" plus the 7 of "one\ntwo"
        // make 9.
        QCOMPARE(caret(), 9);
        QVERIFY(!ed->Memo1->textCursor().hasSelection());
        QCOMPARE(script.shown().constLast().request.filter, QStringLiteral("Text documents (*.htm;*.txt)|*.htm;*.txt"));
    }

    // The toolbar buttons of the main window must reach the same commands as the menu items,
    // acting on the editor that init added.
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
        // The video command asks for its file before anything else, so cancelling that prompt is
        // enough to see which command the button ran.
        script.cancelFile();
        main->linkAVI->click();
        QCOMPARE(script.shown().value(0).request.filter, QStringLiteral("Video AVI (*.avi)|*.avi"));
    }

    // The editor made in init was given no path, so the command answers with a message. No dialog
    // answer is queued, as none is expected to open.
    void imageColorSoundNeedsASavedPage()
    {
        ModalScript script;
        script.answer(Modal::Answer::Ok, QStringLiteral("Save your page before use this command."));
        trigger("ImageColorSound1");
        QVERIFY(script.allUsed());
    }

    // Picture and Image, Color & Sound take the page's folder from its stored path.
    void pictureAndBodyTakeThePageFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // Only the stored path is set and no file is written: the folder is worked out from the
        // text alone.
        ed->nombre->setText(folder + QStringLiteral("index.htm"));
        const struct { const char *item; const char *dialog; } table[] = {
            {"Picture1", "imagenN"}, {"ImageColorSound1", "Body"},
        };
        for (const auto &row : table) {
            // Cleared for each row, so the value checked below was set by this command and not
            // left by the row before.
            documentDir.clear();
            ModalScript script;
            QString opened;
            script.answerDialog([&](QDialog &d) {
                opened = d.objectName();
                return false;
            });
            trigger(row.item);
            // The folder keeps its closing slash: a page at "/x/index.htm" gives "/x/".
            QCOMPARE(documentDir, folder);
            QCOMPARE(opened, QString::fromLatin1(row.dialog));
            // With a path stored, the message that asks to save the page first must not appear.
            QVERIFY(script.messages().isEmpty());
        }
    }
};

// The class has Q_OBJECT inside a source file, so its moc output is included below, where the
// class is already defined. Without that include the meta-object that lists the test slots would
// be missing.
VELORIN_QTEST_MAIN(EditMenusTest)

#include "editmenus_qtest.moc"
