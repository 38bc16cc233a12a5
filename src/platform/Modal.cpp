/*
 * Puts questions to the user through one replaceable handler: the free functions forward to the
 * current one, which starts as the handler showing Qt's dialogs and is swapped by install. That Qt
 * handler blocks until the user answers and writes a text, colour or font back only on acceptance.
 * File filters arrive as text split by bars, become Qt name filters for the chooser, and come back
 * as a number counted from 1.
 */
#include "platform/Modal.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QFileSystemModel>
#include <QDir>
#include <QFileInfo>

namespace Modal {
namespace {

// Keeps directories and executable files only, for program choosers.
class ExecutableFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Folders stay in so the user can still walk to a program; under a source that is not a file
    // system model every row passes.
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        auto *fs = qobject_cast<QFileSystemModel *>(sourceModel());
        if (!fs)
            return true;
        const QFileInfo info = fs->fileInfo(fs->index(row, 0, parent));
        return info.isDir() || (info.isFile() && info.isExecutable());
    }
};

class RealHandler : public Handler {
public:
    Answer message(QWidget *parent, const QString &caption, const QString &text, Kind kind,
                   Buttons buttons) override
    {
        QMessageBox::Icon icon = QMessageBox::Warning;
        switch (kind) {
        case Kind::Warning: icon = QMessageBox::Warning; break;
        case Kind::Error: icon = QMessageBox::Critical; break;
        case Kind::Information: icon = QMessageBox::Information; break;
        case Kind::Confirmation: icon = QMessageBox::Question; break;
        }
        QMessageBox::StandardButtons set = QMessageBox::Ok;
        // Escape or closing the box gives this button's answer, so dismissing a YesNoCancel box
        // counts as Cancel, not as No.
        QMessageBox::StandardButton escape = QMessageBox::Ok;
        switch (buttons) {
        case Buttons::Ok: set = QMessageBox::Ok; escape = QMessageBox::Ok; break;
        case Buttons::YesCancel: set = QMessageBox::Yes | QMessageBox::Cancel; escape = QMessageBox::Cancel; break;
        case Buttons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; escape = QMessageBox::Cancel; break;
        case Buttons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; escape = QMessageBox::Cancel; break;
        }
        QMessageBox box(icon, caption, text, set, parent);
        box.setEscapeButton(escape);
        const int r = box.exec();
        switch (r) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        // A box with only Ok cannot be refused, so any other result still answers Ok.
        default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
        }
    }

    bool input(QWidget *parent, const QString &caption, const QString &prompt, QString &value) override
    {
        bool ok = false;
        const QString v = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = v;
        return ok;
    }

    FileAnswer file(QWidget *parent, const FileRequest &r) override
    {
        FileAnswer a;
        QFileDialog d(parent, r.caption, r.directory);
        // The proxy model for executables works only in Qt's own chooser, not in a native one.
        d.setOption(QFileDialog::DontUseNativeDialog, true);
        d.setOption(QFileDialog::HideNameFilterDetails, true);
        if (r.mode == FileRequest::ChooseDirectory) {
            d.setFileMode(QFileDialog::Directory);
            d.setOption(QFileDialog::ShowDirsOnly, true);
        } else if (r.mode == FileRequest::Save) {
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.setFileMode(QFileDialog::AnyFile);
            d.setOption(QFileDialog::DontConfirmOverwrite, true); // the program asks itself
        } else {
            d.setAcceptMode(QFileDialog::AcceptOpen);
            // AnyFile also accepts a typed name that does not exist, which openFilePrompt then
            // asks about; ExistingFiles does not.
            d.setFileMode(r.multiple ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
        }
        const QStringList filters = qtFilters(r.filter, r.mode != FileRequest::Save);
        if (!filters.isEmpty()) {
            d.setNameFilters(filters);
            // The index counts from 1 and is held within the list: with three filters, 0 selects
            // the first and 9 the third.
            const int i = qBound(1, r.filterIndex, int(filters.size())) - 1;
            d.selectNameFilter(filters.at(i));
        }
        if (!r.defaultSuffix.isEmpty())
            d.setDefaultSuffix(r.defaultSuffix);
        // The dialog is the proxy's parent and deletes it.
        if (r.executablesOnly)
            d.setProxyModel(new ExecutableFilter(&d));
        if (!r.fileName.isEmpty())
            d.selectFile(r.fileName);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return a;
        a.accepted = true;
        a.paths = d.selectedFiles();
        a.path = a.paths.constFirst();
        a.filterIndex = filterNumber(filters, d.selectedNameFilter());
        return a;
    }

    bool color(QWidget *parent, QColor &c) override
    {
        const QColor chosen = QColorDialog::getColor(c, parent);
        if (!chosen.isValid())
            return false;
        c = chosen;
        return true;
    }

    bool font(QWidget *parent, QFont &f) override
    {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, f, parent);
        if (ok)
            f = chosen;
        return ok;
    }

    bool print(QWidget *parent, QPrinter &printer) override
    {
        QPrintDialog d(&printer, parent);
        return d.exec() == QDialog::Accepted;
    }

    bool dialog(QDialog &dialog) override { return dialog.exec() == QDialog::Accepted; }
};

RealHandler realHandler;
Handler *current = &realHandler;

} // namespace

Handler &handler() { return *current; }

// Returns what the caller must pass back to restore the former state, with null standing for the
// Qt handler: install(&a) at the start returns null, and install(nullptr) then undoes it and
// returns &a. The handler is not owned, so it must live as long as it is installed.
Handler *install(Handler *h)
{
    Handler *previous = current;
    current = h ? h : &realHandler;
    return previous == &realHandler ? nullptr : previous;
}

Answer message(const QString &text, Kind kind, Buttons buttons, QWidget *parent)
{
    // Without a display name set, Qt gives the application name here, so that becomes the box's
    // caption.
    return current->message(parent, QApplication::applicationDisplayName(), text, kind, buttons);
}

bool input(const QString &caption, const QString &prompt, QString &value, QWidget *parent)
{
    return current->input(parent, caption, prompt, value);
}

FileAnswer file(const FileRequest &request, QWidget *parent) { return current->file(parent, request); }
bool color(QColor &c, QWidget *parent) { return current->color(parent, c); }
bool font(QFont &f, QWidget *parent) { return current->font(parent, f); }
bool print(QPrinter &printer, QWidget *parent) { return current->print(parent, printer); }

// Takes pairs of description and patterns: "Pages|*.htm;*.txt" gives "Pages (*.[hH][tT][mM]
// *.[tT][xX][tT])", or "Pages (*.htm *.txt)" when anyCase is false, as for saving. A last part
// without a partner is dropped, so an empty filter gives an empty list and the chooser sets no
// filters.
QStringList qtFilters(const QString &filter, bool anyCase)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Patterns match whatever the case of the name: "*.htm" also finds "PAGE.HTM".
        QStringList globs;
        for (const QString &p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString glob;
            for (const QChar c : p.trimmed()) {
                if (anyCase && c.isLetter() && c.toLower() != c.toUpper())
                    glob += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
                else
                    glob += c;
            }
            if (!glob.isEmpty())
                globs << glob;
        }
        out << parts.at(i).trimmed() + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

// The added " (" keeps "Page" from matching "Pages (*.htm)". Of two filters with the same
// description the first wins, and no match gives 1.
int filterNumber(const QStringList &filters, const QString &selected)
{
    // With the details hidden the chooser names a filter by its description alone.
    for (int i = 0; i < filters.size(); ++i)
        if (filters.at(i) == selected || filters.at(i).startsWith(selected + QStringLiteral(" (")))
            return i + 1;
    return 1;
}

void beep() { QApplication::beep(); }

// Returns an absolute path or the word "cancel"; the two cannot be confused, since an absolute
// path is never that bare word. After a Yes to the question the path comes back even if no
// readable file is there, so callers must be ready for that.
QString openFilePrompt(const QString &filter, QWidget *parent)
{
    FileRequest r;
    r.mode = FileRequest::Open;
    r.caption = QStringLiteral("Open");
    r.directory = QDir::currentPath();
    r.filter = filter;
    r.filterIndex = 1;
    r.defaultSuffix = QStringLiteral("htm");
    const FileAnswer a = file(r, parent);
    if (!a.accepted || a.path.isEmpty())
        return QStringLiteral("cancel");
    // Resolved against the folder noted before the chooser ran; a path that is already absolute
    // stays as it is.
    const QString path = QDir(r.directory).absoluteFilePath(a.path);
    const QFileInfo info(path);
    // Judged without opening it: a pipe or a device is not a file to read.
    if (!(info.isFile() && info.isReadable())
        && message(QStringLiteral("File not exists. Continue?"), Kind::Warning, Buttons::YesCancel,
                   parent) != Answer::Yes)
        return QStringLiteral("cancel");
    return path;
}

} // namespace Modal

// Goes through the handler as well, so an installed one can answer for a whole dialog without
// showing it.
bool runModal(QDialog &dialog) { return Modal::handler().dialog(dialog); }
