// Colours, inline images, body properties and background sound on a real main window with a
// real editing window, the dialogs answered through the modal seam.
#include "Selection.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/body/Bodytag.h"
#include "markup/ColorGroup.h"
#include "markup/body/Color.h"
#include "markup/body/Eimagn.h"
#include "markup/body/PicturePicker.h"
#include "frame/Tags.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// Runs the colour, image, body and sound commands on a live main window and compares what they
// leave on the page. A test opens a page, queues its answers on a ModalScript and only then runs
// the command, because the modal dialogs appear while the command is still running. The function
// given to answerDialog works on the open dialog's controls and returns true for OK or false for
// Cancel. What it sees is copied to locals and checked after the command ends, since QCOMPARE and
// QVERIFY leave their function with a plain return, which a function returning bool can't have.
class ColoursTest : public QObject {
    Q_OBJECT

private:
    // Both last for one test: init() sets them, and cleanup() hands the window back to the fixture
    // and deletes the folder.
    TMain *main = nullptr;
    QTemporaryDir *tmp = nullptr;
    // Both end in a slash, so a file name can be appended directly. site is the page's own folder,
    // pics a separate one that pictures come from.
    QString site, pics;

    // An editing window on a page stored at path ("nombre" for an untitled one).
    Tedicion *openPage(const QString &text, const QString &path = QStringLiteral("nombre"))
    {
        return MainWindowFixture::openPage(main, text, path);
    }

    // Runs a palette row by its caption, as a release on it does.
    void run(const QString &caption)
    {
        // The command lists are loaded before the row is run, and the caption is the only argument
        // that tells comandos which one is meant.
        MainWindowFixture::loadCommandLists();
        main->comandos(nullptr, caption, {});
    }

    // Looks for a control by object name and type together and returns null when either doesn't
    // match, after a warning that gives the name. Callers use the result straight away, so the
    // names and types they pass must be exactly those of the dialog.
    template <typename T>
    static T *child(QDialog &d, const char *name)
    {
        T *w = d.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    }

    // Writes a small red PNG under whatever name is given. The format is passed explicitly because
    // QImage would otherwise choose it from the extension, and Qt can't write GIF files.
    static void picture(const QString &path)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "PNG"));   // the reader goes by the contents, not the name
    }

private slots:
    // Qt Test runs this before each test slot and cleanup() after it, so no test sees the pages or
    // files of another.
    void init()
    {
        main = MainWindowFixture::start();
        // Later tests ask isVisible() and send mouse events, which need a window that is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(main));
        tmp = new QTemporaryDir;
        QVERIFY(tmp->isValid());
        site = tmp->path() + QStringLiteral("/site/");
        pics = tmp->path() + QStringLiteral("/pics/");
        QVERIFY(QDir().mkpath(site));
        QVERIFY(QDir().mkpath(pics));
    }

    void cleanup()
    {
        // The window goes first, because its pages may have paths in the folder that is removed
        // from disk when tmp is deleted.
        MainWindowFixture::finish(main);
        delete tmp;
        // Should init() stop before it makes a new folder, a cleanup() that follows then deletes
        // nothing instead of the old pointer again.
        tmp = nullptr;
    }

    // ---- Colors ---------------------------------------------------------------------------

    void colorsReplacesASelectedColourInPlace()
    {
        Tedicion *ed = openPage(QStringLiteral("<FONT COLOR=#ff0000>x</FONT>"));
        // Selects exactly the colour: <FONT COLOR= takes 12 characters, and #ff0000 the next 7.
        selectRange(ed->Memo1, 12, 7);
        ModalScript script;
        QList<int> opened;
        script.answerDialog([&](QDialog &d) {
            // The dialog has to open on the selected colour, taken apart into its channels: ff,
            // 00, 00 give 255, 0, 0.
            opened = {child<QSpinBox>(d, "TR")->value(), child<QSpinBox>(d, "TG")->value(),
                      child<QSpinBox>(d, "TB")->value()};
            // Green is left at 0, so red 0 and blue 255 make 0000FF.
            child<QSpinBox>(d, "TR")->setValue(0);
            child<QSpinBox>(d, "TB")->setValue(255);
            return true;
        });
        Colors(*main, ed->Memo1->textCursor().selectedText());
        QCOMPARE(opened, (QList<int>{255, 0, 0}));
        QCOMPARE(ed->memoText(), QStringLiteral("<FONT COLOR=#0000FF>x</FONT>"));
        // The new colour is left selected at the same place, so the command could be run on it
        // again straight away.
        QCOMPARE(ed->Memo1->textCursor().selectedText(), QStringLiteral("#0000FF"));
        QCOMPARE(ed->Memo1->textCursor().selectionStart(), 12);
        QVERIFY(script.allUsed());
    }

    void colorsWrapsAWordAndOpensAtBlack()
    {
        Tedicion *ed = openPage(QStringLiteral("a red b"));
        selectRange(ed->Memo1, 2, 3);
        ModalScript script;
        QString shown;
        script.answerDialog([&](QDialog &d) {
            // Found by type alone, without a name. The text collected next holds the three spin
            // values followed by colorText(), which has no "#" in front.
            auto *g = d.findChild<ColorGroup *>();
            shown = QStringLiteral("%1 %2 %3 %4").arg(g->red->value()).arg(g->green->value())
                        .arg(g->blue->value()).arg(g->colorText());
            return true;
        });
        run(QStringLiteral("Colors"));
        QCOMPARE(shown, QStringLiteral("0 0 0 000000"));   // the spin edits show what goes in
        QCOMPARE(ed->memoText(), QStringLiteral("a <FONT COLOR=#000000>red</FONT> b"));
        // The caret ends up just behind </FONT>, at 32: 2 characters before the tag, 20 for the
        // tag, 3 for the word and 7 for the closing tag.
        QCOMPARE(ed->Memo1->textCursor().position(), int(QStringLiteral("a <FONT COLOR=#000000>red</FONT>").size()));

        // An eight-character selection starting with "#" is wrapped too; Cancel inserts nothing.
        ed->Memo1->setPlainText(QStringLiteral("#1234567"));
        selectRange(ed->Memo1, 0, 8);
        script.answerDialog([](QDialog &) { return false; });
        Colors(*main, QStringLiteral("#1234567"));
        QCOMPARE(ed->memoText(), QStringLiteral("#1234567"));
        QVERIFY(script.allUsed());
    }

    // ---- Inline Image ---------------------------------------------------------------------

    void imageCopiedFromAnotherFolderIsNamedBare()
    {
        // The picture lies outside the page's folder, so a copy is needed before the page can name
        // it without a path.
        picture(pics + QStringLiteral("Logo.GIF"));
        Tedicion *ed = openPage(QStringLiteral("<P>"), site + QStringLiteral("index.htm"));
        ModalScript script;
        bool pickerUp = false;
        script.answerDialog([&](QDialog &d) {
            // The picker is expected to be up as soon as the image dialog opens. The fields can be
            // filled all the same, since setText() works on a disabled edit.
            auto *picker = d.findChild<PicturePicker *>(QStringLiteral("abrir"));
            pickerUp = picker->isVisible();
            child<QLineEdit>(d, "EImage")->setText(pics + QStringLiteral("Logo.GIF"));
            child<QLineEdit>(d, "EText")->setText(QStringLiteral("Home"));
            child<QCheckBox>(d, "_border")->setChecked(true);
            return true;
        });
        run(QStringLiteral("Image"));
        QVERIFY(pickerUp);
        QCOMPARE(documentDir, site);
        // No copy option was touched, so copying is what the dialog does by itself: SRC holds only
        // the file name. The checked border box gives BORDER=1.
        QCOMPARE(ed->memoText(), QStringLiteral("<IMG SRC=\"Logo.GIF\" ALT=\"Home\" BORDER=1><P>"));
        QCOMPARE(TestFiles::readBytes(site + QStringLiteral("Logo.GIF")), TestFiles::readBytes(pics + QStringLiteral("Logo.GIF")));
        QVERIFY(script.messages().isEmpty());
    }

    void imageNotCopiedNamesTheFullPath()
    {
        picture(pics + QStringLiteral("a.gif"));
        Tedicion *ed = openPage(QString(), site + QStringLiteral("index.htm"));
        ModalScript script;
        QStringList alignments;
        script.answerDialog([&](QDialog &d) {
            // The blanks before and after the path must be gone from the SRC that is written.
            child<QLineEdit>(d, "EImage")->setText(QStringLiteral("  ") + pics + QStringLiteral("a.gif "));
            child<QRadioButton>(d, "RNotCopy")->setChecked(true);
            auto *align = child<QComboBox>(d, "Calignment");
            // The entries are collected in the order shown, so the comparison below checks their
            // sequence as well as their number.
            for (int i = 0; i < align->count(); ++i)
                alignments << align->itemText(i);
            align->setCurrentText(QStringLiteral("Middle"));
            child<QRadioButton>(d, "UMap")->setChecked(true);
            child<QLineEdit>(d, "EW")->setText(QStringLiteral("20"));
            return true;
        });
        imagenNetscape(*main, {}, QStringLiteral("V"));
        QCOMPARE(alignments, (QStringList{"Bottom", "Left", "Middle", "Right", "Top"}));
        // "Middle" is written in small letters. The map option is on but no map name was entered,
        // which still writes USEMAP with an empty value. The untouched border box gives BORDER=0,
        // and the height, left alone, isn't written at all.
        QCOMPARE(ed->memoText(),
                 QStringLiteral("<IMG SRC=\"%1a.gif\" ALIGN=middle WIDTH=20 USEMAP=\"\" BORDER=0>").arg(pics));
        // Naming the full path must go without a copy, so the page's folder stays without the
        // picture.
        QVERIFY(!QFile::exists(site + QStringLiteral("a.gif")));
    }

    void imageOnAnUntitledPageRefusesTheCopyAndStaysOpen()
    {
        picture(pics + QStringLiteral("a.gif"));
        Tedicion *ed = openPage(QStringLiteral("x"));
        ModalScript script;
        QString kept;
        int alignmentCount = 0;
        // One Ok for each of the two refusals, in the order their messages appear.
        script.answer(Modal::Answer::Ok).answer(Modal::Answer::Ok);
        // Three answers for a single command: a refused OK doesn't end it, so the dialog is
        // answered again until its fields are accepted.
        script.answerDialog([&](QDialog &d) {
                  child<QLineEdit>(d, "EImage")->setText(pics + QStringLiteral("a.gif"));
                  return true;   // refused: the page is untitled
              })
            .answerDialog([&](QDialog &d) {
                // Read before it is cleared, to show that the refusal left the user's entry in
                // place.
                kept = child<QLineEdit>(d, "EImage")->text();
                child<QLineEdit>(d, "EImage")->clear();
                // Without a copy the untitled page is no longer an obstacle, so the missing name
                // is the one reason left to refuse.
                child<QRadioButton>(d, "RNotCopy")->setChecked(true);
                return true;     // refused: no name
            })
            .answerDialog([&](QDialog &d) {
                // Still five entries on the third round, so the alignment list isn't filled again
                // each time the dialog comes back.
                alignmentCount = child<QComboBox>(d, "Calignment")->count();
                // The choice not to copy still holds from the round before, which is why the full
                // path is accepted here and written.
                child<QLineEdit>(d, "EImage")->setText(kept);
                return true;
            });
        run(QStringLiteral("Image"));
        QCOMPARE(script.messages(), (QStringList{"Save your page before insert and copy a image", "You must enter a name"}));
        QCOMPARE(kept, pics + QStringLiteral("a.gif"));
        QCOMPARE(alignmentCount, 5);
        QCOMPARE(ed->memoText(), QStringLiteral("<IMG SRC=\"%1a.gif\" BORDER=0>x").arg(pics));
        QVERIFY(script.allUsed());
    }

    void pickerListsPicturesWhateverTheCaseAndPreviewsThem()
    {
        // Three extensions in mixed case that the picker has to list, then a PNG and a text file
        // that it has to leave out.
        picture(pics + QStringLiteral("Upper.GIF"));
        picture(pics + QStringLiteral("lower.jpg"));
        picture(pics + QStringLiteral("Mixed.Bmp"));
        picture(pics + QStringLiteral("other.png"));
        TestFiles::writeBytes(pics + QStringLiteral("notes.txt"), "x");
        // Browsing folders in the picker must not change the working directory of the whole
        // process; this is compared at the end.
        const QString before = QDir::currentPath();
        openPage(QString(), site + QStringLiteral("index.htm"));
        ModalScript script;
        QStringList listed;
        QString field, unchosen;
        bool previewed = false, pickerHidden = false;
        script.answerDialog([&](QDialog &d) {
            auto *picker = d.findChild<PicturePicker *>(QStringLiteral("abrir"));
            picker->setFolder(pics);
            // The cast relies on the list showing a QFileSystemModel directly, with no proxy model
            // in between.
            auto *model = static_cast<QFileSystemModel *>(picker->FileListBox1->model());
            const QModelIndex root = picker->FileListBox1->rootIndex();
            // QFileSystemModel reads a folder in the background, so the rows arrive some time
            // after setFolder(). When three rows don't appear within five seconds the dialog is
            // cancelled, and the empty list then fails the comparison below.
            if (!QTest::qWaitFor([&] { return model->rowCount(root) == 3; }, 5000))
                return false;
            for (int i = 0; i < model->rowCount(root); ++i)
                listed << model->fileName(model->index(i, 0, root));
            // The list taking the focus makes a file current, which is no choice of the user's.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            // sendEvent() delivers the event before it returns, so its effect can be read on the
            // next line.
            QApplication::sendEvent(picker->FileListBox1, &focusIn);
            // The name field should still be empty although a file is now current. If focus made
            // no file current the check would prove nothing, so that case gets a text that fails
            // the comparison.
            unchosen = picker->FileListBox1->currentIndex().isValid() ? child<QLineEdit>(d, "EImage")->text()
                                                                     : QStringLiteral("no current file");
            const QModelIndex upper = model->index(pics + QStringLiteral("Upper.GIF"));
            // visualRect() is of use for a click only when the row lies in the visible part of the
            // list.
            picker->FileListBox1->scrollTo(upper);
            // Item views receive their mouse events on the viewport, so the click goes there and
            // not to the list itself. One click is to fill the field and load the preview.
            QTest::mouseClick(picker->FileListBox1->viewport(), Qt::LeftButton, {},
                              picker->FileListBox1->visualRect(upper).center());
            field = child<QLineEdit>(d, "EImage")->text();
            previewed = !picker->Viewer->pixmap().isNull();
            // A double click is to choose the file and also put the picker away.
            QTest::mouseDClick(picker->FileListBox1->viewport(), Qt::LeftButton, {},
                               picker->FileListBox1->visualRect(upper).center());
            pickerHidden = picker->isHidden();
            return false;
        });
        imagenNetscape(*main, {}, QString());
        // Sorted here so that the model's own order doesn't matter. The plain sort is
        // case-sensitive and puts capitals first, which is why "lower.jpg" comes last.
        listed.sort();
        QCOMPARE(listed, (QStringList{"Mixed.Bmp", "Upper.GIF", "lower.jpg"}));
        QCOMPARE(unchosen, QString());
        QCOMPARE(field, pics + QStringLiteral("Upper.GIF"));
        QVERIFY(previewed);
        QVERIFY(pickerHidden);
        QCOMPARE(QDir::currentPath(), before);
    }

    // The picker's "Open" uncovers the fields; its "Cancel" ends the whole dialog.
    void pickerOpenAndCancelButtons()
    {
        Tedicion *ed = openPage(QStringLiteral("x"));
        ModalScript script;
        bool coveredAtFirst = false, uncovered = false, coveredAgain = false, closed = false;
        script.answerDialog([&](QDialog &d) {
            auto *picker = d.findChild<PicturePicker *>(QStringLiteral("abrir"));
            // While the picker is up the field beneath it is disabled, so both states are checked
            // together.
            coveredAtFirst = picker->isVisible() && !child<QLineEdit>(d, "EImage")->isEnabled();
            child<QPushButton>(d, "Button2")->click();   // "Open"
            uncovered = picker->isHidden() && child<QLineEdit>(d, "EImage")->isEnabled()
                && child<QPushButton>(d, "OKBtn")->isEnabled();
            // This button brings the picker back, and OK must be disabled again along with it.
            child<QToolButton>(d, "Simage")->click();
            coveredAgain = picker->isVisible() && !child<QPushButton>(d, "OKBtn")->isEnabled();
            // Something to lose: the name must not reach the page once the dialog is cancelled.
            child<QLineEdit>(d, "EImage")->setText(QStringLiteral("a.gif"));
            child<QPushButton>(d, "Button1")->click();   // "Cancel"
            // Checked inside the function, so the button itself must have closed the dialog as
            // rejected, before the script gives its own answer of false.
            closed = !d.isVisible() && d.result() == QDialog::Rejected;
            return false;
        });
        imagenNetscape(*main, {}, QString());
        QVERIFY(coveredAtFirst);
        QVERIFY(uncovered);
        QVERIFY(coveredAgain);
        QVERIFY(closed);
        QCOMPARE(ed->memoText(), QStringLiteral("x"));
        QVERIFY(script.allUsed());
    }

    // ---- Body properties ------------------------------------------------------------------

    void bodyReadEditedAndWrittenBackTwice()
    {
        // Standard mode, because the lines expected below carry ALINK and VLINK.
        main->setStandard();
        Tedicion *ed = openPage(QStringLiteral("<HTML>\n<BODY BGCOLOR=#C0C0C0 TEXT=#000000 LINK=#0000FF>\n<P>x\n</BODY>\n"),
                                site + QStringLiteral("index.htm"));
        // A selection of length 0 just places the caret, here before <P>, the line above which
        // both new lines are expected.
        selectRange(ed->Memo1, int(ed->memoText().indexOf(QStringLiteral("<P>"))), 0);
        ModalScript script;
        QString linkRead, captionRead;
        script.answerDialog([&](QDialog &d) {
            captionRead = d.windowTitle();
            // The groups are taken in child order, and the third one holds the link colour, 0000FF
            // on this page.
            linkRead = d.findChildren<ColorGroup *>().at(2)->colorText();
            child<QSpinBox>(d, "TR")->setValue(255);
            // Typed with a folder, but only the file name is expected on the page.
            child<QLineEdit>(d, "EBGS")->setText(QStringLiteral("/snd/Intro.WAV"));
            child<QCheckBox>(d, "loop")->setChecked(true);
            child<QLineEdit>(d, "ELM")->setText(QStringLiteral("10"));
            return true;
        });
        // Meant for the message about the old tag, which this page brings up because it already
        // has a BODY line.
        script.answer(Modal::Answer::Ok);
        run(QStringLiteral("Body [M]"));
        QCOMPARE(captionRead, QStringLiteral("Body Properties   [M]"));
        QCOMPARE(linkRead, QStringLiteral("0000FF"));
        // BGCOLOR and LINK come from the page and TEXT from the spin edit. ALINK and VLINK appear
        // nowhere on the page, so they are the defaults. The margin is written even though there
        // is no background picture.
        const QString second = QStringLiteral("<BODY LEFTMARGIN=\"10\" BGCOLOR=#C0C0C0 TEXT=#FF0000 LINK=#0000FF ALINK=#FF0000 VLINK=#808080>");
        QCOMPARE(ed->memoText(), QStringLiteral("<HTML>\n<BODY BGCOLOR=#C0C0C0 TEXT=#000000 LINK=#0000FF>\n")
                                     + second + QStringLiteral("\n<BGSOUND SRC=\"Intro.WAV LOOP=INFINITE\">\n<P>x\n</BODY>\n"));
        QCOMPARE(script.messages(), QStringList{"You must erase manually the old tag."});

        // The second time reads what the first wrote.
        const QString beforeSecond = ed->memoText();
        QString sound, margin;
        bool looping = false;
        script.answerDialog([&](QDialog &d) {
            // The page holds "Intro.WAV LOOP=INFINITE" as one value; the dialog has to split it
            // into the name for the field and a checked loop box.
            sound = child<QLineEdit>(d, "EBGS")->text();
            looping = child<QCheckBox>(d, "loop")->isChecked();
            margin = child<QLineEdit>(d, "ELM")->text();
            // Red is still 255 from the first round, so green 3 gives FF0300, with the single
            // digit padded to 03.
            child<QSpinBox>(d, "TG")->setValue(3);
            return true;
        });
        script.answer(Modal::Answer::Ok);
        run(QStringLiteral("Body [M]"));
        QCOMPARE(sound, QStringLiteral("Intro.WAV"));
        QVERIFY(looping);
        QCOMPARE(margin, QStringLiteral("10"));
        const QStringList lines = ed->memoText().split(QLatin1Char('\n'));
        QCOMPARE(lines.at(3), QStringLiteral("<BODY LEFTMARGIN=\"10\" BGCOLOR=#C0C0C0 TEXT=#FF0300 LINK=#0000FF ALINK=#FF0000 VLINK=#808080>"));
        QCOMPARE(lines.at(5), QStringLiteral("<BGSOUND SRC=\"Intro.WAV LOOP=INFINITE\">"));
        QCOMPARE(readBodySettings(lines).textColor, QStringLiteral("FF0300"));
        QVERIFY(script.allUsed());
        // One Undo step takes back the whole second confirmation.
        ed->Deshacer1Click();
        QCOMPARE(ed->memoText(), beforeSecond);
    }

    void bodyVariantsAndAPictureReadFromThePage()
    {
        picture(pics + QStringLiteral("Back.gif"));
        // quarvel: "Body tags"; the page names a picture elsewhere, which a plain OK never copies.
        Tedicion *ed = openPage(QStringLiteral("<BODY BACKGROUND=\"../pics/Back.gif\" LEFTMARGIN=\"5\">\n"),
                                site + QStringLiteral("index.htm"));
        ModalScript script;
        bool marginHidden = false, soundShown = false, visitedHidden = false;
        script.answerDialog([&](QDialog &d) {
            // isHidden() looks at the widget's own state, while isVisible() also needs every
            // parent to be shown. The check on VR below therefore also holds when just the panel
            // around it is hidden.
            marginHidden = child<QLineEdit>(d, "ELM")->isHidden();
            soundShown = child<QLineEdit>(d, "EBGS")->isVisible();
            visitedHidden = !child<QSpinBox>(d, "VR")->isVisible();
            return true;
        });
        script.answer(Modal::Answer::Ok);
        run(QStringLiteral("Body tags"));
        QVERIFY(marginHidden);
        QVERIFY(soundShown);
        QVERIFY(visitedHidden);
        // The margin read from the page is written again although its field was hidden. The
        // picture also keeps its relative path, since nobody chose it in the dialog.
        QCOMPARE(ed->memoText().split(QLatin1Char('\n')).at(1),
                 QStringLiteral("<BODY BACKGROUND=\"../pics/Back.gif\" LEFTMARGIN=\"5\" BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066>"));
        QVERIFY(!QFile::exists(site + QStringLiteral("Back.gif")));

        // "N": margins and fixed background dropped; a picture typed here is copied.
        main->setStandard();
        int shorter = 0;
        bool microHidden = false;
        script.answerDialog([&](QDialog &d) {
            shorter = d.height();
            microHidden = child<QWidget>(d, "micro")->isHidden();
            // Typing the path counts as choosing a picture, unlike the name that was read from the
            // page, so a plain OK now copies the file.
            child<QLineEdit>(d, "EForm")->setText(pics + QStringLiteral("Back.gif"));
            return true;
        });
        script.answer(Modal::Answer::Ok);
        run(QStringLiteral("Body [N]"));
        QVERIFY(microHidden);
        QVERIFY(shorter < 386);
        // The lowest BODY, the one just written, is the one read, and its LEFTMARGIN="5" must be
        // missing here. Standard mode adds the last two colours.
        QCOMPARE(ed->memoText().split(QLatin1Char('\n')).at(2),
                 QStringLiteral("<BODY BACKGROUND=\"Back.gif\" BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066 ALINK=#FF0000 VLINK=#808080>"));
        QVERIFY(QFile::exists(site + QStringLiteral("Back.gif")));
        QVERIFY(script.allUsed());
    }

    void bodyPickerFillsTheBackgroundAndTheFreeAreaPicksTheActiveLink()
    {
        picture(pics + QStringLiteral("Tile.JPG"));
        Tedicion *ed = openPage(QString(), site + QStringLiteral("index.htm"));
        ModalScript script;
        bool hiddenAtFirst = false, shownBySimage = false, hiddenByClose = false;
        QString activeLink, background;
        // Used in the order the colour dialogs open: blue for the background swatch, then green
        // for the free area of the panel.
        script.answerColor(QColor(0, 0, 255)).answerColor(QColor(0, 255, 0));
        script.answerDialog([&](QDialog &d) {
            auto *picker = d.findChild<PicturePicker *>(QStringLiteral("abrir"));
            // Here the picker starts hidden, whereas the image dialog opens with it up.
            hiddenAtFirst = picker->isHidden();
            child<QToolButton>(d, "Simage")->click();
            shownBySimage = picker->isVisible();
            picker->setFolder(pics);
            auto *model = static_cast<QFileSystemModel *>(picker->FileListBox1->model());
            if (!QTest::qWaitFor([&] { return model->rowCount(picker->FileListBox1->rootIndex()) == 1; }, 5000))
                return false;
            // Making the file current from code, with no click, is enough to fill the background
            // field.
            picker->FileListBox1->setCurrentIndex(model->index(pics + QStringLiteral("Tile.JPG")));
            child<QPushButton>(d, "Button2")->click();   // "Close"
            hiddenByClose = picker->isHidden();
            // A release on a swatch opens that group's colour dialog and no other.
            auto *swatch = child<QWidget>(d, "SB");
            QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
            // Blue of the background group; the chosen colour 0, 0, 255 puts 255 here.
            background = child<QSpinBox>(d, "BB")->text();
            auto *panel = child<QWidget>(d, "Panel");
            // Three pixels in from the bottom right corner, a spot on the panel that belongs to no
            // label, where a click is for the active link.
            QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, panel->height() - 3));
            activeLink = child<QSpinBox>(d, "AG")->text();
            return true;
        });
        run(QStringLiteral("Body tags"));
        QVERIFY(hiddenAtFirst);
        QVERIFY(shownBySimage);
        QVERIFY(hiddenByClose);
        QCOMPARE(background, QStringLiteral("255"));
        QCOMPARE(activeLink, QStringLiteral("255"));
        // The page was empty, so there is no old tag to report and no Ok was queued; a message
        // coming up anyway would be counted here.
        QCOMPARE(script.unexpected(), 0);
        // ALINK isn't written outside standard mode, so the picked active link could only be
        // checked on its spin edit.
        QCOMPARE(ed->memoText(), QStringLiteral("<BODY BACKGROUND=\"Tile.JPG\" BGCOLOR=#0000FF TEXT=#000000 LINK=#000066>\n"));
        QVERIFY(QFile::exists(site + QStringLiteral("Tile.JPG")));
        QVERIFY(script.allUsed());
    }

    // The preview shows each group's colour as it changes: the panel the background's, each
    // label its own group's, from the spin edits or from the colour dialog.
    void bodyPreviewFollowsEachGroup()
    {
        main->setStandard();
        openPage(QString(), site + QStringLiteral("index.htm"));
        // Object names are matched by case, so "lr" and "BR" must be spelt as in the dialog. The
        // role says where the preview shows the colour: Window for the panel's own background,
        // WindowText for the text of a label.
        const struct { const char *red, *green, *blue, *shows; QPalette::ColorRole role; } groups[] = {
            {"TR", "TG", "TB", "LText", QPalette::WindowText},
            {"BR", "BG", "BB", "Background", QPalette::Window},
            {"lr", "lg", "lb", "LLink", QPalette::WindowText},
            {"VR", "VG", "VB", "LVLin", QPalette::WindowText},
            {"AR", "AG", "AB", "LALin", QPalette::WindowText},
        };
        ModalScript script;
        script.answerColor(QColor(90, 60, 30));
        QList<QColor> shown;
        QColor fromDialog;
        script.answerDialog([&](QDialog &d) {
            // The fifteen spins get 3, 6, 9 and so on up to 45, no value twice, so a swapped
            // channel or a colour shown on the wrong label can't pass.
            int value = 3;
            for (const auto &g : groups) {
                for (const char *spin : {g.red, g.green, g.blue}) {
                    child<QSpinBox>(d, spin)->setValue(value);
                    value += 3;
                }
                shown << child<QWidget>(d, g.shows)->palette().color(g.role);
            }
            // This opens the colour dialog of the visited links, which the queued answer sets to
            // 90, 60, 30. That group is the fourth, so it held 30, 33, 36 before.
            child<QToolButton>(d, "SVLin")->click();
            fromDialog = child<QWidget>(d, "LVLin")->palette().color(QPalette::WindowText);
            return false;
        });
        run(QStringLiteral("Body [M]"));
        QCOMPARE(shown, (QList<QColor>{QColor(3, 6, 9), QColor(12, 15, 18), QColor(21, 24, 27), QColor(30, 33, 36),
                                       QColor(39, 42, 45)}));
        QCOMPARE(fromDialog, QColor(90, 60, 30));
        // The colour dialog opened with the group's colour.
        QCOMPARE(script.colorPresets(), QList<QColor>{QColor(30, 33, 36)});
        QVERIFY(script.allUsed());
    }

    void bodyOnAnUntitledPageAndBackSound()
    {
        Tedicion *ed = openPage(QStringLiteral("x"));
        ModalScript script;
        // Just one Ok and no dialog answer, because the command is expected to stop at its
        // message.
        script.answer(Modal::Answer::Ok);
        run(QStringLiteral("Body tags"));
        QCOMPARE(script.messages(), QStringList{"Save your page before use this command."});
        QCOMPARE(ed->memoText(), QStringLiteral("x"));

        const QString wav = pics + QStringLiteral("A.wav");
        // The four bytes are no playable sound; what the test looks at is the path written to the
        // page.
        TestFiles::writeBytes(wav, "RIFF");
        // A file for the first run and a cancelled file dialog for the second.
        script.answerFile(wav).cancelFile();
        run(QStringLiteral("BackSound"));
        // This command accepts an untitled page and writes the full path, with the line placed
        // above the existing text.
        QCOMPARE(ed->memoText(), QStringLiteral("<BGSOUND SRC=\"%1\">\nx").arg(wav));
        run(QStringLiteral("BackSound"));
        // The cancelled dialog leaves the page exactly as the first run made it.
        QCOMPARE(ed->memoText(), QStringLiteral("<BGSOUND SRC=\"%1\">\nx").arg(wav));
        // Entry 0 is the message from the refused body command, so entry 1 is the first file
        // dialog.
        QCOMPARE(script.shown().at(1).request.filter, QStringLiteral("Sounds (*.wav;*.mid)|*.wav;*.mid"));
        QVERIFY(script.allUsed());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// below it.
VELORIN_QTEST_MAIN(ColoursTest)
#include "colours_qtest.moc"
