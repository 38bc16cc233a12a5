// The one seam for everything modal: message boxes, the one-line input box, file choosers,
// colour, font and print dialogs, and element dialogs. The program shows the real windows;
// a test installs a ModalScript (tests/support) that answers them without blocking.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace Modal {

enum class Kind { Warning, Error, Information, Confirmation };
enum class Buttons { Ok, YesCancel, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct FileRequest {
    enum Mode { Open, Save, ChooseDirectory } mode = Open;
    QString caption;
    QString directory;
    QString fileName;        // proposed name (save) or initial selection
    QString filter;          // "Description|pattern;pattern|Description|pattern" as the program writes it
    int filterIndex = 1;     // 1-based, as the program counts filters
    QString defaultSuffix;   // added to a typed name without extension (open and save)
    bool executablesOnly = false; // list only executable files (program choosers)
    bool multiple = false;   // open: several existing files may be chosen
};

struct FileAnswer {
    bool accepted = false;
    QString path;            // full path as chosen, case kept
    QStringList paths;       // every chosen file in the chooser's order (path is the first)
    int filterIndex = 1;     // the filter chosen, 1-based
};

// What actually shows the windows; replaced by a test script.
class Handler {
public:
    virtual ~Handler() = default;
    virtual Answer message(QWidget *parent, const QString &caption, const QString &text,
                           Kind kind, Buttons buttons) = 0;
    virtual bool input(QWidget *parent, const QString &caption, const QString &prompt,
                       QString &value) = 0;
    virtual FileAnswer file(QWidget *parent, const FileRequest &request) = 0;
    virtual bool color(QWidget *parent, QColor &color) = 0;
    virtual bool font(QWidget *parent, QFont &font) = 0;
    virtual bool print(QWidget *parent, QPrinter &printer) = 0;
    virtual bool dialog(QDialog &dialog) = 0; // true when the dialog ended Accepted
};

// The handler in effect; the real one unless a test installed another.
Handler &handler();
// Installs a handler (nullptr restores the real one). Returns the previous handler.
Handler *install(Handler *h);

// Conveniences over the handler. The caption of a message box is the application title.
Answer message(const QString &text, Kind kind, Buttons buttons, QWidget *parent = nullptr);
bool input(const QString &caption, const QString &prompt, QString &value, QWidget *parent = nullptr);
FileAnswer file(const FileRequest &request, QWidget *parent = nullptr);
bool color(QColor &color, QWidget *parent = nullptr);
bool font(QFont &font, QWidget *parent = nullptr);
bool print(QPrinter &printer, QWidget *parent = nullptr);

// The open-file prompt of the program and of the dialogs' file fields: a chooser in the working
// folder; a name that is not a readable file asks "File not exists. Continue?". The chosen path
// (case kept), or "cancel".
QString openFilePrompt(const QString &filter, QWidget *parent = nullptr);

// Converts a filter in the program's "Description|patterns|..." form into Qt's ";;" form.
// With anyCase the patterns match names whatever their case; a save chooser takes the plain
// patterns, since it puts the chosen type's extension into the proposed name.
QStringList qtFilters(const QString &filter, bool anyCase = true);
// The 1-based number of the filter a chooser reports as selected (its full text, or its
// description alone when the details are hidden); 1 when none matches.
int filterNumber(const QStringList &filters, const QString &selected);

// The system beep for background failures that need no answer.
void beep();

} // namespace Modal

// Shows an element dialog modally; true when the user confirmed it.
bool runModal(QDialog &dialog);
