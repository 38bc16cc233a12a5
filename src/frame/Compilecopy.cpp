// The publication window's compile: binds the window's article list, options and working
// panel to the compile of Pubcompile, and the main window's two Compile Pub items to it.
#include "frame/Compila.h"
#include "publish/Pubcompile.h"

#include "frame/Mainf.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

namespace {

DiskFileOps &diskFileOps()
{
    static DiskFileOps ops;
    return ops;
}

} // namespace

PubCompiler &Tcompilar::compiler()
{
    if (!m_compiler)
        m_compiler = std::make_shared<PubCompiler>(diskFileOps());
    return *m_compiler;
}

void Tcompilar::setCompileFileOps(FileOps *ops)
{
    m_compiler = std::make_shared<PubCompiler>(ops ? *ops : static_cast<FileOps &>(diskFileOps()));
}

static CompileInput compileInput(const Tcompilar &w, bool scramble)
{
    CompileInput in;
    in.articles = w.articles();
    in.publicationDir = publicationDir;
    in.publicationFile = publicationDir.isEmpty() ? QString() : QFileInfo(w.publicationFile()).fileName();
    in.programDir = programDir;
    const PubOptions o = w.options();
    in.setup = {o.nombre, o.group, o.icon, o.exe, o.path};
    in.scramble = scramble;
    in.publicationLines = [o](const QStringList &pages) { return creaSet(Publication{o, pages, {}}); };
    in.publicationFormat = w.pubFormat;
    return in;
}

// Shows the compile's state in the window: the hidden salida list and the module flag.
static void showState(Tcompilar &w)
{
    // The list holds every name as often as the pages name it (tens of thousands in a
    // publication of many links): given in its own order at once, it is not searched and
    // signalled for every single entry.
    QStringList names = w.compiler().salida;
    std::sort(names.begin(), names.end());
    w.salida->setSortingEnabled(false);
    w.salida->clear();
    w.salida->addItems(names);
    w.salida->setSortingEnabled(true);
    compileFailed = w.compiler().compileFailed;
}

void Tcompilar::copyfilespub(QObject *sender)
{
    const bool scramble = sender && sender->objectName() == QLatin1String("CopFil1");
    PubCompiler &c = compiler();
    auto busy = std::make_shared<bool>(false);
    c.dialogParent = this;
    c.onProgress = [this](const QString &text) {
        working->setText(text);
        working->repaint();
    };
    c.onBusyCursor = [busy](bool on) {
        if (on == *busy)
            return;
        *busy = on;
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    c.onWorking = [this](bool on) {
        if (on) {
            working->setGeometry(rect());
            working->raise();
            working->show();
        } else {
            working->hide();
            working->setText(QStringLiteral("Working..."));
        }
        working->repaint();
    };
    const QString remembered = publicationDir;
    c.copyfilespub(compileInput(*this, scramble));
    c.onBusyCursor(false);
    publicationDir = remembered;
    showState(*this);
}

void Tcompilar::addLinkedFiles(const QString &page)
{
    PubCompiler &c = compiler();
    c.dialogParent = this;
    c.setInput(compileInput(*this, false));
    c.addLinkedFiles(page);
    showState(*this);
}

bool Tcompilar::copySalidaFiles(const QString &outDir, bool scramble)
{
    PubCompiler &c = compiler();
    c.dialogParent = this;
    c.setInput(compileInput(*this, scramble));
    const bool ok = c.copySalidaFiles(outDir, scramble);
    showState(*this);
    return ok;
}

bool Tcompilar::writeSetupIni(const QString &outDir)
{
    PubCompiler &c = compiler();
    c.dialogParent = this;
    c.setInput(compileInput(*this, false));
    return c.writeSetupIni(outDir);
}

void TMain::CopyFilesPub(QObject *sender)
{
    if (publicationOpen && compilar)
        compilar->copyfilespub(sender);
}
