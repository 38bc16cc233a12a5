// What an editing window asks of the frame that holds it, and nothing else: the status panel,
// the file commands its File menu passes on, the recent-files list, the one media player, the
// frame's buttons that follow the page, the room it may fill, the editor appearance that new
// windows start with and the numbers that name new windows. The main window implements it.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class MarkupHost;
class QMenu;
class TMediaPlayer;
class Tedicion;

// The source editor's look: the font, the text colour and the background colour.
struct EditorAppearance {
    QFont font;
    QColor textColor;
    QColor backColor;
};

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // ---- The status panel ------------------------------------------------------------------
    virtual void DisplayHint(const QString &hint) = 0;

    // ---- Commands of the File menu and of the Style menu passed on --------------------------
    virtual void NewClick() = 0;
    virtual void Open1Click() = 0;
    virtual void recent() = 0;
    virtual void Cerratodas1Click() = 0;
    virtual void salirClick() = 0;
    virtual void Preferences1Click() = 0;
    // Puts a page at the top of the recent-files list.
    virtual void agregaFIleOPen(const QString &path) = 0;

    // ---- The editing windows ---------------------------------------------------------------
    virtual Tedicion *activeEditor() const = 0;
    // Adds a new editing window to the frame and shows it (the creator names and fills it).
    virtual void addEditor(Tedicion *editor) = 0;
    // The frame's refresh once a document is open.
    virtual void actualizaMenuesyBotones() = 0;
    // Raises the count of documents by one and gives it: the number in a new window's name.
    virtual int nextDocumentNumber() = 0;
    // The frame's part when an editing window closes (the window is still among the frame's).
    virtual void editorClosing() = 0;
    // The size a window fills: the client area less the tool bars and the status panel shown.
    virtual QSize freeClientArea() const = 0;
    // The menus the menu bar shows now, so that the editor leaves their shortcuts to them.
    virtual QList<QMenu *> menuBarMenus() const = 0;

    // ---- The frame's buttons that follow the active page ------------------------------------
    virtual void setCopyCutEnabled(bool enabled) = 0;
    virtual void setHistoryButtons(bool back, bool forward) = 0;

    // ---- The one media player for every window's videos and sounds ---------------------------
    // Made when first used.
    virtual TMediaPlayer *mediaPlayer() = 0;
    // The player when it has been made, otherwise null (asking makes none).
    virtual TMediaPlayer *mediaPlayerMade() const = 0;

    // ---- Values the window reads -----------------------------------------------------------
    // The program's folder, where its help files lie.
    virtual QString programFolder() const = 0;
    // The editing mode: "standard" or "quarvel".
    virtual QString editingMode() const = 0;
    // The appearance new windows start with; a font or background chosen in a window becomes
    // the one for the windows created after it.
    virtual EditorAppearance editorAppearance() const = 0;
    virtual void setEditorFont(const QFont &font) = 0;
    virtual void setEditorBackColor(const QColor &color) = 0;

    // ---- The markup commands ---------------------------------------------------------------
    // The host the window's markup menus run their builders over (the frame's: the builders
    // act on the active window's page).
    virtual MarkupHost &markupHost() = 0;
};

// The frame the editing windows belong to while it lives; null without one. The frame sets
// itself when it is made and clears itself when it goes.
EditorHost *editorHost();
void setEditorHost(EditorHost *host);
