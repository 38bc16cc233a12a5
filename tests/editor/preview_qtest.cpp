// The rendered page of an editing window: render and unrender, preview in another window, the
// history buttons, link dispatch, pop-ups and the page of a submitted form.
#include "ModalScript.h"
#include "QtTestMain.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "platform/Utiles.h"
#include "platform/THTMLViewer.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QToolButton>
#include <QtTest>

// Each case gets a program and a folder of its own from init() and gives them back in cleanup(),
// so no window or file passes from one case to the next. A case sets its ModalScript answers
// before the click that opens the dialog, and most cases end by checking that no dialog came up
// unasked. Where the viewer alone is under test, the case makes a THTMLViewer without an editing
// window.
class PreviewTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    // Set by startProgram() and given back to finishProgram(), so path() and the helpers built on
    // it work only between the two.
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // A failing QVERIFY returns from this helper alone. The failure is recorded, but the calling
    // case goes on to its next line.
    void write(const QString &name, const QByteArray &bytes) { QVERIFY(TestFiles::writeBytes(path(name), bytes)); }

    Tedicion *open(const QString &name, const QByteArray &bytes) { return MainWindowFixture::openFile(main, path(name), bytes); }

    // The text as the viewer lays it out, without tags, in contrast to memoText(), which gives the
    // source.
    static QString shown(Tedicion *ed) { return ed->Viewer->toPlainText(); }

    // One step of browsing a rendered page: a link clicked (its target), Back ("<") or Forward
    // (">"), then the caption and whether Back and Forward are enabled.
    struct Step {
        // An empty action clicks nothing, so that a first step can check the state in which the
        // page was opened.
        QString action;
        QString caption;
        bool back = false, forward = false;
    };

    // The Back and Forward buttons belong to the main window and serve its active editor, so ed
    // must be the active window here. A click on a disabled button does nothing, and the caption
    // check then fails at that step.
    void walk(Tedicion *ed, const QList<Step> &steps)
    {
        for (int i = 0; i < steps.size(); ++i) {
            const Step &s = steps.at(i);
            if (s.action == QLatin1String("<"))
                main->backButton->click();
            else if (s.action == QLatin1String(">"))
                main->fwdButton->click();
            else if (!s.action.isEmpty())
                ed->Viewer->HotSpotClick(s.action);
            // Put together after the action and before the checks, so the message shows the state
            // that the step has led to. The button states print as 1 or 0.
            const QString where = QStringLiteral("step %1 (%2): caption %3, back %4, forward %5")
                                      .arg(i).arg(s.action, ed->windowTitle())
                                      .arg(main->backButton->isEnabled()).arg(main->fwdButton->isEnabled());
            // These checks leave walk() but not the case that called it; a caller that goes on
            // afterwards has to ask QTest::currentTestFailed().
            QVERIFY2(ed->windowTitle() == s.caption, qPrintable(where));
            QVERIFY2(main->backButton->isEnabled() == s.back, qPrintable(where));
            QVERIFY2(main->fwdButton->isEnabled() == s.forward, qPrintable(where));
        }
    }

private slots:
    // QtTest calls this before each case. If it fails, the case itself is not run.
    void init()
    {
        QVERIFY(MainWindowFixture::startProgram(main, dir, startDir));
    }

    // QtTest calls this after a failed case too, so the program is ended even when a check
    // returned early.
    void cleanup()
    {
        MainWindowFixture::finishProgram(main, dir, startDir);
    }

    void whatTheBrowserIgnoresShows()
    {
        // The picture is ten times as high as the page asks for, so the sizes checked below can
        // come only from the tag's attributes and not from the file.
        QImage pic(10, 100, QImage::Format_RGB32);
        pic.fill(Qt::green);
        QVERIFY(pic.save(path(QStringLiteral("pic.png"))));
        write(QStringLiteral("look.htm"),
              "<body text=\"#FF0000\"><p>red <strike>struck</strike></p>"
              "<img src=\"pic.png\" width=10 height=10 border=3 hspace=2>"
              "<p><img src=\"pic.png\" align=left>beside<br clear=all>after</p></body>");
        THTMLViewer v;
        v.resize(400, 300);
        v.show();
        QVERIFY(v.LoadDocumentFile(path(QStringLiteral("look.htm"))));
        QTextDocument *doc = v.document();
        const QTextCursor red = doc->find(QStringLiteral("red"));
        QCOMPARE(red.charFormat().foreground().color(), QColor(Qt::red));
        // An empty cursor would also fail here, since its format has no strike-out: the check
        // covers the text being there as well.
        QVERIFY(doc->find(QStringLiteral("struck")).charFormat().fontStrikeOut());
        // The bordered picture: 10 by 10, a 3-pixel border in the text colour, 2 pixels aside.
        const QImage framed = v.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("vlimg:0"))).value<QImage>();
        // Across: 2 + 3 + 10 + 3 + 2 = 20. Down: 3 + 10 + 3 = 16, as hspace adds nothing above or
        // below.
        QCOMPARE(framed.size(), QSize(20, 16));
        // At half height, column 0 lies in the transparent margin, column 2 is the first of the
        // border and column 10 is inside the picture.
        QCOMPARE(framed.pixelColor(0, 8).alpha(), 0);
        QCOMPARE(framed.pixelColor(2, 8), QColor(Qt::red));
        QCOMPARE(framed.pixelColor(10, 8), QColor(Qt::green));
        // What follows BR CLEAR starts below the floating picture.
        doc->documentLayout()->documentSize();
        const QTextCursor after = doc->find(QStringLiteral("after"));
        const QTextBlock b = after.block();
        // The cursor counts from the start of the document, the block's layout from the start of
        // the block, so the block's position is taken off first.
        const QTextLine line = b.layout()->lineForTextPosition(after.selectionStart() - b.position());
        // The line's y is relative to its block; adding the block's own y gives a document
        // coordinate that can be compared with the frame's rectangle.
        const qreal top = b.layout()->position().y() + line.y();
        QTextFrame *floating = nullptr;
        for (QTextFrame *f : doc->rootFrame()->childFrames())
            if (f->frameFormat().position() == QTextFrameFormat::FloatLeft)
                floating = f;
        // Needed before the next check, which passes the frame on to the layout.
        QVERIFY(floating);
        // One unit of slack allows for rounding where the line starts right at the picture's lower
        // edge.
        QVERIFY2(top >= doc->documentLayout()->frameBoundingRect(floating).bottom() - 1,
                 qPrintable(QString::number(top)));
    }

    void pageColourFillsTheViewBelowTheText()
    {
        THTMLViewer v;
        v.resize(300, 300);
        v.show();
        v.LoadDocumentBuffer(QStringLiteral("<body bgcolor=\"#FFFFCC\"><p>short</p></body>"));
        // A part of the view below the text repainted alone, as when a pop-up over it closes.
        const QImage part = v.viewport()->grab(QRect(50, 200, 100, 40)).toImage();
        // The strip starts 200 pixels down, well below one short line, and its pixel (10, 10) is
        // (60, 210) of the view. The colour must therefore come from filling the view, not from
        // the text's own background.
        QCOMPARE(part.pixelColor(10, 10), QColor(0xFF, 0xFF, 0xCC));
        // A page without a colour of its own gives the view back its usual one.
        v.LoadDocumentBuffer(QStringLiteral("<p>plain</p>"));
        // The second page is loaded into the same viewer, so a colour left over from the first
        // would show here.
        QCOMPARE(v.viewport()->grab(QRect(50, 200, 100, 40)).toImage().pixelColor(10, 10),
                 v.palette().color(QPalette::Base));
    }

    void renderWithAndWithoutSelectionAndBack()
    {
        ModalScript script;
        const QByteArray page = "<html><head><title>Alpha</title></head>\r\n<body><h1>Head</h1>\r\n<p>Body text</p></body></html>\r\n";
        Tedicion *ed = open(QStringLiteral("a.htm"), page);
        // Taken from the editor and not from the bytes, so the later comparisons do not depend on
        // how the editor keeps the line ends.
        const QString source = ed->memoText();
        // The same button renders the page and takes it back to its source; which of the two it
        // does depends on what the window shows.
        main->display2->click();
        QVERIFY(!ed->showsSource());
        QCOMPARE(ed->windowTitle(), QStringLiteral("Alpha"));
        QVERIFY(shown(ed).contains(QStringLiteral("Head")));
        QVERIFY(shown(ed).contains(QStringLiteral("Body text")));
        // Commands that work on the source are off while the page is rendered, and have to come
        // back with it.
        QVERIFY(!main->linkHTML->isEnabled());
        QVERIFY(!main->CopyBtn->isEnabled());

        main->Preview1->trigger();   // Ctrl+R's item
        QVERIFY(ed->showsSource());
        // Rendered, the window is captioned by the page's title; showing its source, by the path.
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("a.htm")));
        QCOMPARE(ed->memoText(), source);
        // Rendering and going back must not count as an edit, or closing the window would ask
        // about changes that nobody made.
        QVERIFY(!ed->modified);
        QVERIFY(main->linkHTML->isEnabled());

        // With a selection only the selected text is shown; unrendering gives the whole source.
        const int at = int(source.indexOf(QStringLiteral("<p>")));
        QTextCursor c = ed->Memo1->textCursor();
        // The first call moves the anchor along with the caret; the second keeps the anchor, which
        // makes the selection from the paragraph's tag up to the closing body tag.
        c.setPosition(at);
        c.setPosition(int(source.indexOf(QStringLiteral("</body>"))), QTextCursor::KeepAnchor);
        ed->Memo1->setTextCursor(c);
        main->display2->click();
        QCOMPARE(shown(ed).trimmed(), QStringLiteral("Body text"));
        // A selected part is not the page's file, so the viewer names none.
        QVERIFY(ed->Viewer->DocumentFile().isEmpty());
        main->display2->click();
        QCOMPARE(ed->memoText(), source);
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("a.htm")));
        QCOMPARE(script.unexpected(), 0);
    }

    void followLinkThenUnrender()
    {
        ModalScript script;
        write(QStringLiteral("b.htm"), "<title>Beta</title><p>second page</p>\n");
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><a href=\"b.htm\">to b</a>\r\n");
        main->display2->click();
        // The first page rendered has nothing before or after it.
        QVERIFY(!main->backButton->isEnabled());
        QVERIFY(!main->fwdButton->isEnabled());
        ed->Viewer->HotSpotClick(QStringLiteral("b.htm"));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Beta"));
        QCOMPARE(ed->Viewer->DocumentFile(), path(QStringLiteral("b.htm")));
        QVERIFY(main->backButton->isEnabled());
        QVERIFY(!main->fwdButton->isEnabled());
        // Following a link changes what the viewer shows, not which file the window edits; that
        // changes on the way back to the source, below.
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("a.htm")));

        main->display2->click();
        QVERIFY(ed->showsSource());
        // The window now edits the page that was on show, so text, caption and file name must all
        // have moved to b.htm together.
        QCOMPARE(ed->memoText(), QStringLiteral("<title>Beta</title><p>second page</p>\n"));
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("b.htm")));
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("b.htm")));
        // Neither the link nor the change of file may leave the program in another folder.
        QCOMPARE(QDir::currentPath(), dir->path());
        QCOMPARE(script.unexpected(), 0);
    }

    void unrenderOntoALinkedPageAsksAboutChanges()
    {
        ModalScript script;
        write(QStringLiteral("b.htm"), "<title>Beta</title><p>second</p>");
        Tedicion *ed = open(QStringLiteral("a.htm"), "<a href=\"b.htm\">to b</a>");
        ed->Memo1->moveCursor(QTextCursor::End);
        // Typed through the editor widget, so that the window notices the change and sets
        // modified.
        ed->Memo1->insertPlainText(QStringLiteral("<p>unsaved</p>"));
        QVERIFY(ed->modified);
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("b.htm"));
        // Cancel keeps the rendered page and the unsaved text.
        script.answer(Modal::Answer::Cancel);
        main->display2->click();
        // The question names the edited page, not the linked one on show, and gives the name
        // without its folder.
        QCOMPARE(script.messages().value(0), QStringLiteral("Save the changes to a.htm?"));
        QVERIFY(!ed->showsSource());
        // The unsaved text stays in the editor behind the rendered page, so cancelling must leave
        // both as they were.
        QVERIFY(ed->memoText().contains(QStringLiteral("unsaved")));
        // Yes saves the edited page first, then the window edits the linked one.
        script.answer(Modal::Answer::Yes);
        main->display2->click();
        QVERIFY(ed->showsSource());
        // The file holds the added paragraph, which shows that saving came before the editor's
        // text was replaced by the linked page's.
        QCOMPARE(TestFiles::readBytes(path(QStringLiteral("a.htm"))), QByteArray("<a href=\"b.htm\">to b</a><p>unsaved</p>"));
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("b.htm")));
        QCOMPARE(ed->memoText(), QStringLiteral("<title>Beta</title><p>second</p>"));
        QCOMPARE(script.unexpected(), 0);
    }

    void backAndForwardWalkTheHistoryInOrder()
    {
        ModalScript script;
        write(QStringLiteral("b.htm"), "<title>Beta</title><a href=\"c.htm\">to c</a>");
        write(QStringLiteral("c.htm"), "<title>Gamma</title><p>c</p>");
        const QByteArray a = "<title>Alpha</title><a href=\"b.htm\">to b</a>";
        // The first step checks the page as opened. After two steps back to Alpha, Forward could
        // still reach Beta and Gamma; following c.htm from there drops both and adds Gamma anew.
        // Back therefore leads straight to Alpha, and Forward from Alpha to Gamma without passing
        // Beta.
        const QList<Step> steps = {
            {QString(), QStringLiteral("Alpha"), false, false},
            {QStringLiteral("b.htm"), QStringLiteral("Beta"), true, false},
            {QStringLiteral("c.htm"), QStringLiteral("Gamma"), true, false},
            {QStringLiteral("<"), QStringLiteral("Beta"), true, true},
            {QStringLiteral("<"), QStringLiteral("Alpha"), false, true},
            {QStringLiteral(">"), QStringLiteral("Beta"), true, true},
            {QStringLiteral(">"), QStringLiteral("Gamma"), true, false},
            {QStringLiteral("<"), QStringLiteral("Beta"), true, true},
            {QStringLiteral("<"), QStringLiteral("Alpha"), false, true},
            // A link followed from the first page leaves the pages after it behind.
            {QStringLiteral("c.htm"), QStringLiteral("Gamma"), true, false},
            {QStringLiteral("<"), QStringLiteral("Alpha"), false, true},
            {QStringLiteral(">"), QStringLiteral("Gamma"), true, false},
        };
        // The page rendered in its own window.
        Tedicion *ed = open(QStringLiteral("a.htm"), a);
        main->display2->click();
        // The same steps serve both windows, so rendering in place and previewing in another
        // window have to behave alike.
        walk(ed, steps);
        if (QTest::currentTestFailed())
            return;
        // The page previewed in another window.
        open(QStringLiteral("a.htm"), a);
        main->display->click();
        // The preview becomes the active window, as walk() needs for its buttons.
        Tedicion *preview = main->activeEditor();
        QVERIFY(!preview->showsSource());
        walk(preview, steps);
        QCOMPARE(script.unexpected(), 0);
    }

    void backPastTheFirstPage()
    {
        ModalScript script;
        write(QStringLiteral("b.htm"), "<title>Beta</title><p>b</p>");
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><a href=\"b.htm\">to b</a>");
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("b.htm"));
        // The edited page comes back from its file, and stays out of the history.
        main->backButton->click();
        // The edited page was rendered from the editor, yet Back shows it under its file name.
        QCOMPARE(ed->Viewer->DocumentFile(), path(QStringLiteral("a.htm")));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Alpha"));
        // The list holds the linked page alone. An index of 1 lies outside a list of one entry,
        // which is how the viewer stands on the edited page without listing it.
        QCOMPARE(ed->Viewer->HistoryFiles(), QStringList{path(QStringLiteral("b.htm"))});
        QCOMPARE(ed->Viewer->HistoryItemIndex(), 1);
        // Unrendering now edits the page as last saved.
        main->display2->click();
        // No question comes up on the way back to the source, as nothing was changed in the
        // editor.
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("a.htm")));
        QCOMPARE(ed->memoText(), QStringLiteral("<title>Alpha</title><a href=\"b.htm\">to b</a>"));
        QCOMPARE(script.unexpected(), 0);
    }

    void historyButtonsActOnlyOnTheRenderedPage()
    {
        ModalScript script;
        write(QStringLiteral("b.htm"), "<title>Beta</title><p>b</p>");
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><a href=\"b.htm\">to b</a>");
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("b.htm"));
        QVERIFY(main->backButton->isEnabled());
        // Another window showing its source has nothing to walk; back in this one, Back returns.
        Tedicion *other = open(QStringLiteral("o.htm"), "<p>o</p>");
        // The buttons follow the active window, so its source view switches them off although the
        // first window still has a page to go back to.
        QVERIFY(!main->backButton->isEnabled());
        QVERIFY(!main->fwdButton->isEnabled());
        // Coming back to the first window must restore the buttons from that window's own history.
        main->mdiArea->setActiveSubWindow(ed);
        QVERIFY(main->backButton->isEnabled());

        // Unrendered, the window edits b.htm: the buttons are off and the commands do nothing.
        main->display2->click();
        QVERIFY(ed->showsSource());
        QVERIFY(!main->backButton->isEnabled());
        QVERIFY(!main->fwdButton->isEnabled());
        // Called directly, because click() on a disabled button would not reach the handler. The
        // handler itself has to ignore a window that shows its source.
        main->backForButtonClick(main->backButton);
        main->backForButtonClick(main->fwdButton);
        QVERIFY(ed->showsSource());
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("b.htm")));
        // Rendered again, the window still knows its file; browsing starts from it.
        main->display2->click();
        // Rendering again starts a new history: the way from a.htm to b.htm, walked before, is
        // gone.
        QCOMPARE(ed->windowTitle(), QStringLiteral("Beta"));
        QCOMPARE(ed->nombre->text(), path(QStringLiteral("b.htm")));
        QVERIFY(!main->backButton->isEnabled());
        QVERIFY(!main->fwdButton->isEnabled());

        // With the last window closed there is nowhere to go.
        ed->Viewer->HotSpotClick(QStringLiteral("b.htm"));
        // A link from a page to itself counts as a step, so there is something to go back to.
        QVERIFY(main->backButton->isEnabled());
        other->close();
        // A closed window is deleted by a posted event. No event loop runs here to deliver it, so
        // it is sent by hand before the next checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With the other window gone this one is active again, and its history still counts.
        QVERIFY(main->backButton->isEnabled());
        ed->closeWithoutAsking();   // the page taken from the viewer counts as a change
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main->editors().isEmpty());
        QVERIFY(!main->backButton->isEnabled());
        QVERIFY(!main->fwdButton->isEnabled());
        QCOMPARE(script.unexpected(), 0);
    }

    void aNewPageKeepsItsEmptyCaption()
    {
        ModalScript script;
        // A new page starts from a template text with a title, which shows as the caption once the
        // page is rendered.
        main->NewClick();
        Tedicion *ed = main->activeEditor();
        QCOMPARE(ed->windowTitle(), QString());
        main->display2->click();
        QCOMPARE(ed->windowTitle(), QStringLiteral("Put your title here"));
        main->display2->click();
        QCOMPARE(ed->windowTitle(), QString());
        // Without a file the window carries its object name in nombre, also after rendering and
        // going back; the caption stays empty.
        QCOMPARE(ed->nombre->text(), ed->objectName());
        // Saved under a name, it is captioned by its path, rendered and unrendered.
        script.answerFile(path(QStringLiteral("named.htm")));
        // Saving a page without a file asks for a name, which the script answers with the path
        // given above.
        ed->Grabar1->trigger();
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("named.htm")));
        main->display2->click();
        main->display2->click();
        QCOMPARE(ed->windowTitle(), path(QStringLiteral("named.htm")));
        QCOMPARE(script.unexpected(), 0);
    }

    void theEditorAppearanceGoesToOpenedPagesNotToPreviews()
    {
        ModalScript script;
        // These are variables of the whole program, not of a window. They are set before the page
        // is opened, since the new window's editor is to take its look from them.
        editorFontName = QStringLiteral("DejaVu Sans");
        editorFontSize = 14;
        editorFontStyle.italic = true;
        editorFontColor = Qt::darkBlue;
        editorBackColor = QColor(250, 240, 200);
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><p>a</p>");
        QCOMPARE(ed->Memo1->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(ed->Memo1->font().pointSize(), 14);
        QVERIFY(ed->Memo1->font().italic());
        QCOMPARE(ed->Memo1->palette().color(QPalette::Text), QColor(Qt::darkBlue));
        QCOMPARE(ed->Memo1->palette().color(QPalette::Base), QColor(250, 240, 200));
        // A preview window's editor keeps the window's own black Courier New of 10 points.
        main->display->click();
        Tedicion *preview = main->activeEditor();
        QVERIFY(preview != ed);
        // The preview comes up rendered, so its source has to be shown before its editor's look
        // matters to a user.
        main->display2->click();
        QVERIFY(preview->showsSource());
        const QFont f = preview->Memo1->font();
        QCOMPARE(f.family(), QStringLiteral("Courier New"));
        QCOMPARE(f.pointSize(), 10);
        QVERIFY(!f.italic());
        QCOMPARE(preview->Memo1->palette().color(QPalette::Text), QColor(Qt::black));
        // The background is compared with the application's palette and not with white, as the
        // desktop's theme may choose another colour.
        QCOMPARE(preview->Memo1->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QCOMPARE(script.unexpected(), 0);
    }

    void backOnAnUntitledPageLoadsNothing()
    {
        ModalScript script;
        write(QStringLiteral("b.htm"), "<title>Beta</title><p>b</p>");
        // An untitled page has no folder of its own, so its link is looked up in the current one,
        // which is set to the folder of b.htm first.
        QDir::setCurrent(dir->path());
        main->NewClick();
        Tedicion *ed = main->activeEditor();
        ed->Memo1->setPlainText(QStringLiteral("<a href=\"b.htm\">to b</a>"));
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("b.htm"));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Beta"));
        main->backButton->click();
        // There is no file from which the first page could come back, so the viewer stays on the
        // linked page, with its caption unchanged and without a message.
        QCOMPARE(ed->Viewer->DocumentFile(), path(QStringLiteral("b.htm")));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Beta"));
        QVERIFY(script.messages().isEmpty());
    }

    void previewOfAnUntitledPage()
    {
        ModalScript script;
        main->NewClick();
        Tedicion *ed = main->activeEditor();
        ed->Memo1->setPlainText(QStringLiteral("<title>Untitled</title><p>n</p>"));
        // Moved away from the case's folder first, so that a preview that changes the current
        // folder shows in the comparison below.
        QDir::setCurrent(QDir::tempPath());
        const QString before = QDir::currentPath();
        main->display->click();
        // New windows are added at the end of the list, so the last one is the preview.
        Tedicion *p = main->editors().constLast();
        QVERIFY(p != ed);
        QVERIFY(!p->showsSource());
        // An untitled page has no path to hand on, so the preview's file name is empty.
        QVERIFY(p->nombre->text().isEmpty());
        QCOMPARE(p->windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(script.unexpected(), 0);
    }

    void pageLinksByExtension()
    {
        ModalScript script;
        write(QStringLiteral("Beta.HTM"), "<title>Beta</title><p>b</p>");
        write(QStringLiteral("gamma.html"), "<title>Gamma</title><p>g</p>");
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><p>a</p>");
        main->display2->click();
        // ".htm" in any case: the window loads it and takes its title.
        ed->Viewer->HotSpotClick(QStringLiteral("Beta.HTM"));
        // The name keeps its capitals: on a file system that tells case apart, b.htm written in
        // any other way would not be found.
        QCOMPARE(ed->Viewer->DocumentFile(), path(QStringLiteral("Beta.HTM")));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Beta"));
        // ".html" is the viewer's own to follow.
        ed->Viewer->HotSpotClick(QStringLiteral("gamma.html"));
        QCOMPARE(ed->Viewer->DocumentFile(), path(QStringLiteral("gamma.html")));
        QCOMPARE(script.unexpected(), 0);
    }

    void previewTwice()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("a.htm"), "<title>Alpha</title><p>first</p>");
        // Read after the page was opened, so the two previews are numbered before + 1 and before +
        // 2.
        const int before = documentCounter;
        main->display->click();
        // The first preview is now the active window. Without this step the second click would
        // preview the preview, not the page.
        main->mdiArea->setActiveSubWindow(ed);
        main->display->click();
        const QList<Tedicion *> list = main->editors();
        // The page's own window comes first, followed by the previews in the order in which they
        // were opened.
        QCOMPARE(list.size(), 3);
        for (int i = 1; i <= 2; ++i) {
            Tedicion *p = list.at(i);
            QCOMPARE(p->objectName(), QStringLiteral("File_%1").arg(before + i));
            QVERIFY(!p->showsSource());
            QCOMPARE(p->windowTitle(), QStringLiteral("Alpha"));
            QCOMPARE(p->nombre->text(), path(QStringLiteral("a.htm")));
            // A preview holds the source as well as the rendered page, so it can be turned back to
            // source and edited on its own.
            QCOMPARE(p->memoText(), QStringLiteral("<title>Alpha</title><p>first</p>"));
            QVERIFY(!p->modified);
        }
        QCOMPARE(documentCounter, before + 2);
        // The preview window's Save asks for a name instead of writing over the page.
        Tedicion *p = list.at(2);
        p->Memo1->setPlainText(QStringLiteral("changed"));
        // Set before the trigger, because the file dialog opens and ends within that call.
        script.cancelFile();
        p->Grabar1->trigger();
        QCOMPARE(script.shown().value(0).what, ModalScript::Shown::File);
        // The page's own path is what the dialog proposes; writing there takes the user's consent.
        QCOMPARE(script.shown().value(0).request.fileName, path(QStringLiteral("a.htm")));
        // After the cancelled dialog the file still holds its first text, not the preview's
        // changed one.
        QCOMPARE(TestFiles::readBytes(path(QStringLiteral("a.htm"))), QByteArray("<title>Alpha</title><p>first</p>"));
        QCOMPARE(script.unexpected(), 0);
    }

    void externalBrowserGetsThePathAsOneArgument()
    {
        ModalScript script;
        const QString out = path(QStringLiteral("args.txt"));
        write(QStringLiteral("browser"), "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"" + out.toUtf8() + "\"\n");
        // A file just written cannot be run; the owner needs the execute permission as well.
        QFile::setPermissions(path(QStringLiteral("browser")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The blank and the semicolon in the name are characters a shell would act on.
        Tedicion *ed = open(QStringLiteral("my page;x.htm"), "<p>x</p>");
        previewBrowser = QStringLiteral("B");
        browserPathB = path(QStringLiteral("browser"));
        main->display->click();
        // The browser runs as a separate process, so its output has to be waited for.
        QTRY_VERIFY(QFile::exists(out));
        // Waited for as well, since the shell creates the output file before it has written the
        // argument.
        QTRY_COMPARE(TestFiles::readBytes(out), "[" + path(QStringLiteral("my page;x.htm")).toUtf8() + "]\n");
        // The outside browser takes the place of the preview window, so the page's window stays
        // the only one.
        QCOMPARE(main->editors().size(), 1);
        // A browser that cannot start is reported.
        browserPathB = path(QStringLiteral("no-such-browser"));
        main->display->click();
        QCOMPARE(script.messages().value(0), QStringLiteral("Could not start the browser \"%1\".").arg(browserPathB));
        Q_UNUSED(ed);
        // A new page whose Save as is cancelled has no file to show: the browser is not started.
        browserPathB = path(QStringLiteral("browser"));
        // The output of the first run has to go, or the check that nothing started would find it.
        QFile::remove(out);
        main->NewClick();
        script.cancelFile();
        main->display->click();
        // That nothing happens can be seen only after some time, so a browser started by mistake
        // is given 300 ms to write its file.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(out));
        QCOMPARE(script.messages().size(), 1);
    }

    void popUpShownAndHiddenByAKey()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("a.htm"), "<a href=\"Hello there, reader.POP\">pop</a>");
        main->display2->click();
        // The page writes the extension in capitals and the click in small letters; both mean a
        // pop-up, and the extension is left out of the text shown.
        ed->Viewer->HotSpotClick(QStringLiteral("Hello there, reader.pop"));
        QVERIFY(ed->popUp->isVisible());
        QCOMPARE(ed->PopText->text(), QStringLiteral("Hello there, reader"));
        QCOMPARE(ed->popUp->width(), 218);
        // The width is fixed and the height follows the text, so a longer text makes a higher
        // pop-up with the same 9 pixels added.
        QCOMPARE(ed->popUp->height(), ed->PopText->height() + 9);
        const QSize client = ed->widget()->size();
        // Centred in the window's inner area: with a width of 600 the pop-up stands at (600 - 218)
        // / 2 = 191. An odd difference gives a half, which nearestInt() rounds as the window does.
        QCOMPARE(ed->popUp->x(), nearestInt((client.width() - 218) / 2.0));
        QCOMPARE(ed->popUp->y(), nearestInt((client.height() - ed->popUp->height()) / 2.0));
        // The release alone is sent, so it is the release and not the press that hides the pop-up.
        QTest::keyRelease(ed->Viewer, Qt::Key_A);
        QVERIFY(!ed->popUp->isVisible());
        // A click on the text hides it too.
        ed->openPopUp(QStringLiteral("Again.POP"));
        QVERIFY(ed->popUp->isVisible());
        QTest::mouseClick(ed->PopText, Qt::LeftButton);
        QVERIFY(!ed->popUp->isVisible());
        QCOMPARE(script.unexpected(), 0);
    }

    void aKeyReleasedInAFormFieldHidesThePopUp()
    {
        ModalScript script;
        // One field of each kind that takes the keyboard: a text line, a text area, a list and a
        // button. A field with the focus gets the key before the viewer does.
        Tedicion *ed = open(QStringLiteral("a.htm"),
                            "<a href=\"Hi.POP\">pop</a><form><input name=t><textarea name=n></textarea>"
                            "<select name=s><option>x</select><input type=submit value=Send></form>");
        main->display2->click();
        QList<QWidget *> targets = ed->Viewer->fieldWidgets();
        QCOMPARE(targets.size(), 4);
        // A button outside the page but in the same window must behave like the page's fields.
        targets << ed->PlayVideo;
        for (QWidget *w : std::as_const(targets)) {
            // Opened again for each widget, as the key sent to the one before has hidden it.
            ed->openPopUp(QStringLiteral("Hi.POP"));
            QVERIFY(ed->popUp->isVisible());
            w->setFocus();
            QTest::keyRelease(w, Qt::Key_A);
            // The class name in the message tells which kind of widget kept the pop-up open.
            QVERIFY2(!ed->popUp->isVisible(), w->metaObject()->className());
        }
        // A key released in another window leaves this window's pop-up.
        ed->openPopUp(QStringLiteral("Hi.POP"));
        Tedicion *other = open(QStringLiteral("o.htm"), "<p>o</p>");
        QTest::keyRelease(other->Memo1, Qt::Key_A);
        QVERIFY(ed->popUp->isVisible());
        QCOMPARE(script.unexpected(), 0);
    }

    void coveredLinkShowsItsTarget()
    {
        Tedicion *ed = open(QStringLiteral("a.htm"), "<a href=\"10, 20,x.avi\">v</a>");
        main->display2->click();
        // The signal is emitted by hand, which leaves out finding the link under the mouse and
        // tests what the window does with the target.
        emit ed->Viewer->OnHotSpotCovered(QStringLiteral("10, 20,x.avi"));
        // The target is shown as written, with the blank after the comma.
        QCOMPARE(main->status->text(), QStringLiteral("10, 20,x.avi"));
    }

    void formResultsAndPrint()
    {
        ModalScript script;
        // The action holds an entity, a query and angle brackets. It has to arrive decoded once
        // and must not be read as markup when the results page prints it.
        Tedicion *ed = open(QStringLiteral("form.htm"),
                            "<title>Order</title><form action=\"/cgi/order?a=1&amp;b=<2>\" method=post>"
                            "Name <input name=who value=Ann><br>Note <textarea name=note></textarea>"
                            "<input type=submit value=Send></form>");
        main->display2->click();
        const QList<QWidget *> fields = ed->Viewer->fieldWidgets();
        QCOMPARE(fields.size(), 3);
        // The fields come in the order of the page. The casts give null for another kind of
        // widget, so all three are checked before use.
        auto *who = qobject_cast<QLineEdit *>(fields.at(0));
        auto *note = qobject_cast<QPlainTextEdit *>(fields.at(1));
        auto *send = qobject_cast<QPushButton *>(fields.at(2));
        QVERIFY(who && note && send);
        QTRY_VERIFY(who->isVisible());
        // The fields are real widgets laid over the text, so their place within the view is
        // checked and not only that they exist.
        QVERIFY(ed->Viewer->viewport()->rect().contains(who->geometry()));
        // The text field stands after the word before it, the area below the line break.
        QVERIFY(who->x() > 10);
        QVERIFY(note->y() > who->y());
        // Markup typed by the user has to come out as plain characters on the results page, as
        // checked below.
        note->setPlainText(QStringLiteral("<b>hi</b>"));
        QTest::mouseClick(send, Qt::LeftButton);

        // The results open in a window of their own, which becomes the active one.
        Tedicion *results = main->activeEditor();
        QVERIFY(results != ed);
        // The name carries the counter's value as it stands after the new window was counted.
        QCOMPARE(results->objectName(), QStringLiteral("FormSubmit%1").arg(documentCounter));
        QCOMPARE(results->windowTitle(), QStringLiteral("/cgi/order?a=1&b=<2>"));
        QVERIFY(!results->showsSource());
        // The results exist in the viewer alone: the editor behind them is empty, and nombre keeps
        // the text it had from the start.
        QVERIFY(results->memoText().isEmpty());
        QCOMPARE(results->nombre->text(), QStringLiteral("nombre"));
        const QString text = shown(results);
        QVERIFY(text.contains(QStringLiteral("/cgi/order?a=1&b=<2>")));
        QVERIFY(text.contains(QStringLiteral("who=Ann")));
        QVERIFY(text.contains(QStringLiteral("note=<b>hi</b>")));
        QVERIFY(text.contains(QStringLiteral("Print")));
        // The heading, then one row for each of the two fields and the print row.
        QTextTable *table = nullptr;
        for (QTextFrame *f : results->Viewer->document()->rootFrame()->childFrames())
            if (!table)
                table = qobject_cast<QTextTable *>(f);
        // Guards the two lines after it, which use the table.
        QVERIFY(table);
        // Two fields and the Print row make three; the submit button without a name adds no row,
        // and the heading stands outside the table.
        QCOMPARE(table->rows(), 3);
        QCOMPARE(table->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("Print"));

        // Its Print link prints the page and is not followed.
        const QString pdf = path(QStringLiteral("results.pdf"));
        // The script sets up the printer as the dialog would, sending the output to a PDF file, so
        // no real printer is needed.
        script.answerPrint([pdf](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        });
        results->Viewer->HotSpotClick(QStringLiteral("PrintForm"));
        QVERIFY(TestFiles::readBytes(pdf).startsWith("%PDF"));
        // The text is the same as before the click, so the link was not loaded as a page.
        QCOMPARE(shown(results), text);

        // Closing the window that submitted leaves the results open, without a question.
        ed->close();
        // Delivers the deletion of the window that was closed, so the results are checked when
        // their sender is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main->editors().contains(results));
        // close() returns true only if the window accepted it; a question about unsaved changes
        // would also count as unexpected below.
        QVERIFY(results->close());
        QCOMPARE(script.unexpected(), 0);
    }

    void formFieldsFollowScrolling()
    {
        QByteArray page = "<p>top</p>";
        // Enough paragraphs to push the form well below the window's lower edge, so that there is
        // something to scroll.
        for (int i = 0; i < 80; ++i)
            page += "<p>line " + QByteArray::number(i) + "</p>";
        page += "<form><input name=late value=x></form>";
        Tedicion *ed = open(QStringLiteral("long.htm"), page);
        main->display2->click();
        QWidget *late = ed->Viewer->fieldWidgets().value(0);
        QVERIFY(late);
        // Taken before scrolling, while the field lies below the visible part.
        const int y = late->y();
        QScrollBar *bar = ed->Viewer->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // The field has to move up by as much as the text does: scrolled by 500, a field at 900
        // stands at 400.
        QCOMPARE(late->y(), y - bar->maximum());
        // A narrower view breaks the lines anew, so the field's place has to be worked out again
        // and the field shown there.
        ed->Viewer->resize(ed->Viewer->width() - 100, ed->Viewer->height());
        QTRY_VERIFY(late->isVisible());
        // Neither scrolling nor the new layout may lose what the field holds.
        QCOMPARE(ed->Viewer->formEntries(0), QStringList{QStringLiteral("late=x")});
    }

    void formEntriesInFormOrderAndReset()
    {
        THTMLViewer v;
        v.resize(600, 400);
        v.show();
        QList<QStringList> sent;
        // Each submission is kept as one list: the action, the method, then the entries as
        // name=value.
        connect(&v, &THTMLViewer::OnFormSubmit, this,
                [&sent](const QString &a, const QString &m, const QStringList &r) { sent << (QStringList{a, m} + r); });
        v.LoadDocumentBuffer(QStringLiteral(
            "<form action=first><input name=skip></form>"
            "<form action=\"/cgi/x\" method=get><input name=t value=one><input type=password name=p value=pw>"
            "<input type=checkbox name=c value=yes><input type=checkbox name=d checked>"
            "<input type=radio name=r value=a checked><input type=radio name=r value=b>"
            "<input type=hidden name=h value=\"a&amp;b\"><input name=off value=z disabled>"
            "<select name=s><option>One<option value=2>Two</select>"
            "<select name=m multiple size=3><option selected>A<option>B<option selected>C</select>"
            "<textarea name=ta>text</textarea><input type=submit name=go value=Go><input type=reset></form>"));
        const QList<QWidget *> w = v.fieldWidgets();
        // The first form's field has index 0. The hidden field holds a place too, at 7, which puts
        // the disabled one at 8, the lists at 9 and 10, the area at 11, and the two buttons at 12
        // and 13. Indexes used below break if the page's fields change.
        QCOMPARE(w.size(), 14);
        qobject_cast<QAbstractButton *>(w.at(3))->setChecked(true);   // c
        qobject_cast<QAbstractButton *>(w.at(6))->setChecked(true);   // r = b
        // Both radio buttons are named r, so checking the second one unchecks the first.
        QVERIFY(!qobject_cast<QAbstractButton *>(w.at(5))->isChecked());
        // Chooses the second option, which sends its value 2 and not its caption Two.
        qobject_cast<QComboBox *>(w.at(9))->setCurrentIndex(1);
        QTest::mouseClick(w.at(12), Qt::LeftButton);
        QCOMPARE(sent.size(), 1);
        // The entries keep the form's order. A checked box without a value sends "on", an option
        // without one sends its text, and the multiple list sends an entry for each selected
        // option. The disabled field and the first form's field are left out, and the button
        // clicked adds its own entry.
        QCOMPARE(sent.at(0), (QStringList{QStringLiteral("/cgi/x"), QStringLiteral("get"),
                                          QStringLiteral("t=one"), QStringLiteral("p=pw"), QStringLiteral("c=yes"),
                                          QStringLiteral("d=on"), QStringLiteral("r=b"), QStringLiteral("h=a&b"),
                                          QStringLiteral("s=2"), QStringLiteral("m=A"), QStringLiteral("m=C"),
                                          QStringLiteral("ta=text"), QStringLiteral("go=Go")}));
        // Reset brings back what the page gave.
        qobject_cast<QLineEdit *>(w.at(1))->setText(QStringLiteral("changed"));
        QTest::mouseClick(w.at(13), Qt::LeftButton);
        // The checkbox c, ticked by hand, is off again and so sends nothing, which moves d up to
        // the third place; the radio choice is back at a.
        QCOMPARE(v.formEntries(1).mid(0, 5), (QStringList{QStringLiteral("t=one"), QStringLiteral("p=pw"),
                                                          QStringLiteral("d=on"), QStringLiteral("r=a"),
                                                          QStringLiteral("h=a&b")}));
        // Enter in a text field sends its own form.
        QTest::keyClick(w.at(0), Qt::Key_Return);
        QCOMPARE(sent.size(), 2);
        // The first form gives no method, so that part is empty. An empty text field still sends
        // its name, followed by the equals sign.
        QCOMPARE(sent.at(1), (QStringList{QStringLiteral("first"), QString(), QStringLiteral("skip=")}));
    }

    void programLinkRunsWithoutAShell()
    {
        ModalScript script;
        const QString out = path(QStringLiteral("out.txt"));
        // Prints its arguments one to a line, which shows where the link's text was divided.
        write(QStringLiteral("tool.exe"), "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"" + out.toUtf8() + "\"\n");
        QFile::setPermissions(path(QStringLiteral("tool.exe")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The semicolon would end a command in a shell and make "touch pwned" a second one.
        Tedicion *ed = open(QStringLiteral("a.htm"), "<a href=\"tool.exe -a b;touch pwned\">run</a>");
        main->display2->click();
        // The working folder is elsewhere: the program is the one beside the page.
        QDir::setCurrent(QDir::tempPath());
        ed->Viewer->HotSpotClick(QStringLiteral("tool.exe -a b;touch pwned"));
        QTRY_VERIFY(QFile::exists(out));
        // Divided at blanks only, the semicolon stays within the second argument. The comparison
        // is retried, since the file exists before the program has filled it.
        QTRY_COMPARE(TestFiles::readBytes(out), QByteArray("[-a]\n[b;touch]\n[pwned]\n"));
        QVERIFY(!QFile::exists(path(QStringLiteral("pwned"))));
        QCOMPARE(script.unexpected(), 0);
    }

    // Only a program file of the page's folder starts, named by the path before the link's
    // parameters: a shell or a program elsewhere named with ".exe" among the parameters, one
    // outside the folder (by its name or through a link), one that is no program file: none
    // starts, the user reads why, and the link is not followed.
    void programLinksStartOnlyProgramsOfThePagesFolder()
    {
        // Refusals are shown as messages, which the script collects for the comparison below.
        ModalScript script;
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("site/tools")));
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("outside")));
        // The refused links would create this file if they started anything, so its absence at the
        // end covers all of them.
        const QString marker = path(QStringLiteral("started"));
        // Makes a runnable script that writes its arguments to the given file. The file is created
        // even without arguments, so a bare start leaves a trace.
        const auto program = [&](const QString &name, const QString &out) {
            write(name, "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"" + out.toUtf8() + "\"\n");
            QFile::setPermissions(path(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        };
        program(QStringLiteral("site/tools/Run.EXE"), path(QStringLiteral("args.txt")));
        program(QStringLiteral("outside/run.exe"), marker);
        // Named like a program but written without the execute permission, which is what its
        // refusal rests on.
        write(QStringLiteral("site/plain.exe"), "not a program");
        // The link lies in the page's folder while the file it leads to does not, so comparing the
        // name's folder alone would let it through.
        QVERIFY(QFile::link(path(QStringLiteral("outside/run.exe")), path(QStringLiteral("site/link.exe"))));
        Tedicion *ed = open(QStringLiteral("site/a.htm"), "<p>links</p>");
        main->display2->click();

        const QString notStarted = QStringLiteral("The program of the link \"%1\" was not started: ");
        // The targets come with the start of the reason expected. In the first two, ".exe" stands
        // only after the parameters, so the program named is a shell or a tool with another kind
        // of name.
        const struct { QString target, why; } refused[] = {
            {QStringLiteral("/bin/sh -c \"touch ") + marker + QStringLiteral("\" .exe"), QStringLiteral("only a program whose name")},
            {QStringLiteral("/usr/bin/touch ") + marker + QStringLiteral(" .exe"), QStringLiteral("only a program whose name")},
            {QStringLiteral("../outside/run.exe x"), QStringLiteral("it does not lie in the page's folder")},
            {path(QStringLiteral("outside/run.exe")), QStringLiteral("it does not lie in the page's folder")},
            {QStringLiteral("link.exe"), QStringLiteral("it does not lie in the page's folder")},
            {QStringLiteral("plain.exe"), QStringLiteral("it is not a program file that may be run")},
            {QStringLiteral("none.exe"), QStringLiteral("there is no such file in the page's folder")},
        };
        for (const auto &r : refused) {
            // The message comes up within the click, so the last one collected belongs to this
            // target.
            ed->Viewer->HotSpotClick(r.target);
            QVERIFY2(script.messages().value(script.messages().size() - 1).startsWith(notStarted.arg(r.target) + r.why),
                     qPrintable(r.target + QStringLiteral(" -> ") + script.messages().value(script.messages().size() - 1)));
        }
        // One message for each refused link, and none besides.
        QCOMPARE(script.messages().size(), int(std::size(refused)));
        QCOMPARE(ed->Viewer->toPlainText(), QStringLiteral("links"));   // no link was followed

        // A program of a subfolder, ".exe" in any case: its parameters arrive one by one, the
        // shell's characters as they stand.
        ed->Viewer->HotSpotClick(QStringLiteral("tools/Run.EXE a \"b c\" $(id) >out;x"));
        // The quotation marks join "b c" into one argument and are dropped. The dollar sign, the
        // brackets, the redirection and the semicolon reach the program as plain characters.
        QTRY_COMPARE(TestFiles::readBytes(path(QStringLiteral("args.txt"))), QByteArray("[a]\n[b c]\n[$(id)]\n[>out;x]\n"));
        // Gives a program wrongly started by one of the refused links time to leave its marker.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marker));
        // The count has not grown, so the program that was allowed to start brought up no message.
        QCOMPARE(script.messages().size(), int(std::size(refused)));
        QCOMPARE(script.unexpected(), 0);
    }

    void missingMediaIsReported()
    {
        ModalScript script;
        Tedicion *ed = open(QStringLiteral("a.htm"), "<a href=\"Sounds/Missing.Wav\">s</a>");
        main->display2->click();
        ed->Viewer->HotSpotClick(QStringLiteral("Sounds/Missing.Wav"));
        // A video link puts four numbers before the file name. The message is to name the file
        // alone, without the numbers.
        ed->Viewer->HotSpotClick(QStringLiteral("10,20,160,120,Gone.AVI"));
        QCOMPARE(script.messages(), (QStringList{QStringLiteral("File not found: Sounds/Missing.Wav"),
                                                  QStringLiteral("File not found: Gone.AVI")}));
        // A missing file must leave the window as it was: no panel shown and nothing marked as
        // playing.
        QVERIFY(!ed->avis->isVisible());
        QVERIFY(!ed->mediaPlaying);
        // A number that is no integer is the conversion error, and nothing plays.
        ed->Viewer->HotSpotClick(QStringLiteral("1x,2,3,4,a.avi"));
        // The third message, after the two about missing files. It concerns the number although
        // a.avi does not exist either, so the numbers are read before the file is looked for.
        QCOMPARE(script.messages().value(2), QStringLiteral("'1x' is not a valid integer value."));
        QVERIFY(!ed->avis->isVisible());
    }
};

VELORIN_QTEST_MAIN(PreviewTest)
#include "preview_qtest.moc"
