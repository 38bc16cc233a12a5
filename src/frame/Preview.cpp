// The main window's preview commands: preview in another window or an external browser,
// render/unrender, and the history buttons.
#include "frame/Mainf.h"

#include "editor/Edit.h"
#include "platform/TextFiles.h"
#include "platform/Utiles.h"
#include "platform/Application.h"
#include "platform/Modal.h"
#include "platform/THTMLViewer.h"
#include "platform/TMediaPlayer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Makes the folder part of a path current; a path without one changes nothing.
void changeToFolderOf(const QString &path)
{
    const qsizetype sep = path.lastIndexOf(QLatin1Char('/'));
    if (sep < 0)
        return;
    if (!QDir::setCurrent(sep == 0 ? QStringLiteral("/") : path.left(sep)))
        throw ProgramError(QStringLiteral("I/O error 3"));
}

QString selectedText(const QPlainTextEdit *memo)
{
    QString s = memo->textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

} // namespace

TMediaPlayer *TMain::mediaPlayer()
{
    if (!MediaPlayer1)
        MediaPlayer1 = new TMediaPlayer(this);
    return MediaPlayer1;
}

TMediaPlayer *TMain::mediaPlayerMade() const { return MediaPlayer1; }

void TMain::wirePreviewCommands()
{
    connect(display, &QToolButton::clicked, this, [this] { guarded([this] { displayClick(); }); });
    connect(display2, &QToolButton::clicked, this, [this] { guarded([this] { display2Click(); }); });
    connect(Preview1, &QAction::triggered, this, [this] { guarded([this] { display2Click(); }); });
    connect(backButton, &QToolButton::clicked, this, [this] { guarded([this] { backForButtonClick(backButton); }); });
    connect(fwdButton, &QToolButton::clicked, this, [this] { guarded([this] { backForButtonClick(fwdButton); }); });
}

void TMain::displayClick()
{
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    if (previewBrowser == QLatin1String("A") || previewBrowser == QLatin1String("B")
        || previewBrowser == QLatin1String("C")) {
        const QString browser = previewBrowser == QLatin1String("A") ? browserPathA
                              : previewBrowser == QLatin1String("B") ? browserPathB : browserPathC;
        if (!ed->MainGrabar())
            return;
        // The page's path is one argument: no shell reads it.
        if (browser.isEmpty() || !QProcess::startDetached(browser, QStringList{ed->nombre->text()}))
            Modal::message(QStringLiteral("Could not start the browser \"%1\".").arg(browser),
                           Modal::Kind::Error, Modal::Buttons::Ok, this);
        return;
    }
    auto *nw = new Tedicion(this);
    nw->setObjectName(QStringLiteral("File_%1").arg(documentCounter + 1));
    ++documentCounter;
    nw->nombre->setText(ed->windowTitle());
    // Its first Save asks for a name (proposing the previewed page's) instead of writing over it.
    nw->saveAsFirst = true;
    changeToFolderOf(nw->nombre->text());
    const QString text = ed->Memo1->textCursor().hasSelection() ? selectedText(ed->Memo1) : ed->memoText();
    nw->Memo1->setPlainText(text);
    nw->Viewer->LoadDocumentBuffer(text);
    addEditor(nw);
    nw->setShowsSource(false);
    nw->historyButtons();
    nw->setWindowTitle(nw->Viewer->DocumentTitle());
    nw->Viewer->viewport()->update();
    nw->Viewer->setFocus();
    actualizaMenuesyBotones2();
}

void TMain::display2Click()
{
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    if (ed->showsSource()) {
        // A page made by New has no caption yet: its name stays.
        if (!ed->windowTitle().isEmpty())
            ed->nombre->setText(ed->windowTitle());
        changeToFolderOf(ed->nombre->text());
        ed->setShowsSource(false);
        // Browsing starts afresh from the page rendered now.
        ed->Viewer->ClearHistory();
        ed->historyButtons();
        if (!ed->Memo1->textCursor().hasSelection())
            ed->Viewer->LoadDocumentLines(ed->memoText().split(QLatin1Char('\n')));
        else
            ed->Viewer->LoadDocumentBuffer(selectedText(ed->Memo1));
        ed->Viewer->setFocus();
        ed->setWindowTitle(ed->Viewer->DocumentTitle());
        ed->Viewer->viewport()->update();
        actualizaMenuesyBotones2();
        return;
    }
    const QString file = ed->Viewer->DocumentFile();
    // The window is about to edit the page the user browsed to: unsaved changes of the page
    // it edits now are asked about first (Cancel keeps the rendered view).
    if (!file.isEmpty() && !ed->mayClose())
        return;
    // A page not yet saved under a name (its path is still the window's own name) keeps its
    // empty caption.
    ed->setWindowTitle(ed->nombre->text() == ed->objectName() ? QString() : ed->nombre->text());
    ed->controlMultimedia();
    ed->Viewer->LoadDocumentBuffer(QStringLiteral("-"));
    if (!file.isEmpty()) {
        QByteArray bytes;
        if (!QFileInfo(file).isFile() || !readWholeFile(file, bytes))
            throw ProgramError(QStringLiteral("Cannot read ") + QDir::toNativeSeparators(file));
        // The page taken from the viewer counts as a change of the window's text.
        ed->takePage(decodePage(bytes), bytes, file);
        ed->setWindowTitle(file);
        ed->nombre->setText(file);
    }
    ed->setShowsSource(true);
    ed->historyButtons();
    ed->Memo1->setFocus();
    changeToFolderOf(ed->nombre->text());
    actualizaMenuesyBotones2();
}

void TMain::backForButtonClick(QObject *sender)
{
    Tedicion *ed = activeEditor();
    // The history is the rendered page's: the source view has none.
    if (!ed || ed->showsSource())
        return;
    THTMLViewer *v = ed->Viewer;
    const int index = v->HistoryItemIndex();
    const int count = int(v->HistoryFiles().size());
    if (sender == backButton) {
        if (index + 1 < count) {
            v->setHistoryItemIndex(index + 1);
        } else if (index + 1 == count) {
            // Stepping back past the first visited page returns to the edited page as last
            // saved, as the page the history started from: Forward leads to the first visited
            // page again. An untitled page has no file to return to.
            const QString own = ed->historyStartFile();
            if (!own.isEmpty())
                v->LoadHistoryStart(own);
        }
    } else {
        v->setHistoryItemIndex(index - 1);
    }
    ed->setWindowTitle(v->DocumentTitle());
}
