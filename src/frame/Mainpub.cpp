// The main window's Publication menu.
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "editor/CommandScope.h"
#include "platform/Application.h"
#include "frame/Compila.h"
#include "publish/Pubindex.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

void TMain::wirePublicationMenu()
{
    connect(NewPub1, &QAction::triggered, this, [this] { guarded([this] { NewPub1Click(); }); });
    connect(Openpub1, &QAction::triggered, this, [this] { guarded([this] { Openpub1Click(); }); });
    connect(SavePub1, &QAction::triggered, this, [this] { guarded([this] { SavePub1Click(); }); });
    connect(SaveasPub1, &QAction::triggered, this, [this] { guarded([this] { SaveasPub1Click(); }); });
}

void TMain::NewPub1Click()
{
    // At most one publication window: the open one is closed as the user would close it.
    if (publicationOpen && compilar) {
        if (!compilar->close())
            return;
    }
    compilar = new Tcompilar(this);
    compilar->show();
    compilar->raise();
    compilar->activateWindow();
}

void TMain::Openpub1Click()
{
    const Tcompilar *before = compilar;
    NewPub1Click();
    if (compilar && compilar != before)
        compilar->BtnOpenClick();
}

void TMain::SavePub1Click()
{
    if (!compilar)
        return;
    confirmOverwrite = false;
    compilar->savePub();
}

void TMain::SaveasPub1Click()
{
    if (compilar)
        compilar->saveAsPub();
}

// ---- Index page --------------------------------------------------------------------------

void TMain::indexPub(const QStringList &entries)
{
    const QString folder = articleFolder(publicationDir, compilar ? compilar->addedFrom : QString(),
                                         QDir::currentPath());
    QPointer<QLabel> panel = compilar ? compilar->working : nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor and the panel come back also when an error passes through.
    struct Restore {
        QPointer<QLabel> &panel;
        bool done = false;
        void operator()()
        {
            if (done)
                return;
            done = true;
            QApplication::restoreOverrideCursor();
            if (panel) {
                panel->hide();
                panel->setText(QStringLiteral("Working..."));
            }
        }
        ~Restore() { (*this)(); }
    } restore{panel};
    if (panel) {
        panel->show();
        panel->raise();
        panel->repaint();
    }

    auto *ed = new Tedicion(this);
    ++documentCounter;
    const QString name = QStringLiteral("Index%1").arg(documentCounter);
    ed->setObjectName(name);
    // No file yet: the first Save asks for a name.
    ed->nombre->setText(name);
    ed->applyEditorAppearance();
    addEditor(ed);
    actualizaMenuesyBotones();

    QStringList titles;
    titles.reserve(entries.size());
    QElapsedTimer sinceShown;
    sinceShown.start();
    for (const QString &entry : entries) {
        titles << articleTitle(folder + entry);
        // The progress is drawn a few times a second, not for every article.
        if (panel && sinceShown.elapsed() >= 40) {
            panel->setText(entry);
            panel->repaint();
            sinceShown.restart();
        }
    }
    restore();

    // The empty page is what Undo goes back to; the index is one change, so the page is
    // modified and closing it asks whether to save it.
    ed->Memo1Change();
    CommandScope scope(ed);
    MemoTarget target(ed->Memo1);
    target.replaceRange(int(target.text().size()), 0,
                        indexPageLines(entries, titles).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    target.setSelStart(0);
}
