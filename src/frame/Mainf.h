// The main window: the multiple-document frame that holds the editing windows, owns the menu
// bar, the tool bar, the status panel and the start page, and keeps the shared state.
#pragma once

#include "editor/EditorHost.h"
#include "markup/EditTarget.h"
#include "markup/MarkupHost.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class THTMLViewer;
class TMediaPlayer;
class Tedicion;
struct ShiftState;

// ---- Globals of the main window's module -------------------------------------------------
extern QString programDir;        // the executable's folder, with a trailing separator
extern QString styleMode;         // "standard" or "quarvel"
extern QString previewBrowser;    // "I" internal viewer, "A", "B", "C" external browser
extern QString browserPathA, browserPathB, browserPathC;
extern bool ctrlShowsHtml3;
extern QString html3Hint;
extern bool firstPaint;
extern QString editorFontName;
extern QColor editorFontColor;
extern int editorFontSize;
struct FontStyleSet {
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool operator==(const FontStyleSet &) const = default;
};
extern FontStyleSet editorFontStyle;
extern QColor editorBackColor;
extern QStringList commandCodes, commandNames;
extern bool publicationOpen;
extern QString documentDir;
extern int documentCounter;

class TMain;
extern TMain *Main;

// One Character set command: whether the window is to be shown, and its new client height.
struct CharsetStep {
    bool show;
    int clientHeight;
};
CharsetStep charsetStep(bool visible, int clientHeight);

// Resets the module's globals to their start values (program start; tests between cases).
void initMainGlobals();

class TMain : public QMainWindow, public MarkupHost, public EditorHost {
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // ---- Members other windows use --------------------------------------------------------
    QFrame *Barra1 = nullptr;
    QFrame *Barra2 = nullptr;
    QLabel *status = nullptr;
    THTMLViewer *Viewer = nullptr;     // the start page
    QPlainTextEdit *Memo1 = nullptr;   // hidden; start page text and scratch list of lines
    QMdiArea *mdiArea = nullptr;

    // Menus and items (object names are the designer names).
    QMenu *File1 = nullptr, *Publication1 = nullptr, *View1 = nullptr, *Window1 = nullptr,
          *About1 = nullptr, *CompilePub1 = nullptr, *SResolutionMenu = nullptr;
    QAction *New = nullptr, *Open1 = nullptr, *RecentFiles1 = nullptr, *salir = nullptr;
    QAction *NewPub1 = nullptr, *Openpub1 = nullptr, *SavePub1 = nullptr, *SaveasPub1 = nullptr,
            *CopFil1 = nullptr, *CopFil2 = nullptr;
    QAction *Preview1 = nullptr, *Characterset1 = nullptr, *StyleTags1 = nullptr,
            *SResolution = nullptr, *_800 = nullptr, *_640 = nullptr;
    QAction *Cascade1 = nullptr, *Tile1 = nullptr, *Tilevertical1 = nullptr,
            *Arrangeicons1 = nullptr, *Cycle1 = nullptr, *Closeall1 = nullptr;
    QAction *Indice1 = nullptr, *HTMLHelp1 = nullptr, *Acercade1 = nullptr;

    // Tool bar buttons.
    QToolButton *nuevoARt = nullptr, *OpenBtn = nullptr, *SaveBtn = nullptr, *CopyBtn = nullptr,
                *PasteBtn = nullptr, *CutBtn = nullptr, *display = nullptr, *display2 = nullptr,
                *linkHTML = nullptr, *linkPicture = nullptr, *linkAVI = nullptr,
                *backButton = nullptr, *fwdButton = nullptr, *muestraTags = nullptr,
                *Schar = nullptr;

    // The character-set window created at start (null until that window exists).
    QPointer<QWidget> metacaracteres;

    // ---- The active editing window --------------------------------------------------------
    Tedicion *activeEditor() const override;
    QList<Tedicion *> editors() const;   // in window-list order
    // Adds a new editing window to the frame and shows it (the creator names and fills it).
    void addEditor(Tedicion *editor) override;

    // ---- The rest of what the editing windows ask of the frame (EditorHost.h) -------------
    int nextDocumentNumber() override;
    // Closing the last editing window turns off what needs a document (lastEditorClosed) and
    // the history buttons; closing another one leaves the document's buttons on.
    void editorClosing() override;
    QSize freeClientArea() const override;
    QList<QMenu *> menuBarMenus() const override;
    void setCopyCutEnabled(bool enabled) override;
    void setHistoryButtons(bool back, bool forward) override;
    TMediaPlayer *mediaPlayerMade() const override;
    EditorAppearance editorAppearance() const override;
    void setEditorFont(const QFont &font) override;
    void setEditorBackColor(const QColor &color) override;
    MarkupHost &markupHost() override { return *this; }

    // ---- Start, refresh, mode -------------------------------------------------------------
    void FormCreate();
    void inicializa();
    void cargarSetupIni();
    void actualizaMenuesyBotones() override;
    void actualizaMenuesyBotones2();
    void setQuarvel();
    void setStandard();
    void DisplayHint(const QString &hint) override;
    // The menu bar for the active editing window (its File menu replaces the frame's, its
    // other menus stand between Publication and View).
    void mergeMenus();
    // The frame after its last editing window closed.
    void lastEditorClosed();

    // ---- Commands -------------------------------------------------------------------------
    void salirClick() override;
    void Cascada1Click();
    void Mosaico1Click();
    void Tilevertical1Click();
    void Ordenarconos1Click();
    void Cycle1Click();
    void Cerratodas1Click() override;
    void Charset();
    void ShowTags();
    void resolution(QObject *sender);
    void insertEd(QObject *sender);
    void SaveBtnClick();
    void CopyBtnClick();
    void PasteBtnClick();
    void CutBtnClick();
    void Indice1Click();
    void HTMLHelp1Click();
    void Acercade1Click();

    // ---- Page opening and recent files ----------------------------------------------------
    // The open-file prompt: the chosen path (case kept) or "cancel".
    QString OPENDia(const QString &filter);
    void Open1Click() override;
    // Opens a page file in a new editing window ("cancel" does nothing).
    void OpenHTM(const QString &path);
    // The page opening's steps once the page is in its window: caption and name, the window
    // among the others, menus and buttons, the recent list, the page's folder, the preset size.
    void pageOpened(Tedicion *ed, const QString &path);
    // Puts a page at the top of the recent-files list (not a name holding a line break).
    void agregaFIleOPen(const QString &path) override;
    void recent() override;
    void FormPaint();
    void FormCloseQuery();
    // The program's arguments after its own name (the first one is a page to open).
    QStringList commandLine;

    // ---- Preview (Preview.cpp) ------------------------------------------------------------
    // The one media player for every editing window's videos and sounds (made when first used).
    TMediaPlayer *MediaPlayer1 = nullptr;
    TMediaPlayer *mediaPlayer() override;
    void displayClick();
    void display2Click();
    void backForButtonClick(QObject *sender);
    void wirePreviewCommands();

    // ---- Preferences ----------------------------------------------------------------------
    QAction *Preferences1 = nullptr;   // View > Preferences...
    void Preferences1Click() override;
    // Applies what "config.ini" in programDir holds (at start); a missing file changes nothing.
    void loadConfigIni();
    void buildPreferencesItem();

    // ---- New page -------------------------------------------------------------------------
    void NewClick() override;

    // ---- The host of the builders and the markup windows -----------------------------------
    // The active editing window's source editor is the host's page; the main window owns the
    // dialogs; the folders, the mode, the HTML 3.0 switch and the status panel are the frame's.
    // The program folder and the editing mode answer the editing window as well.
    EditTarget *target() override;
    void edit(const std::function<void(EditTarget &)> &edits) override;
    QString editingMode() const override;
    // Exactly Ctrl gives ctrlShowsHtml3, anything else its negation, only in "standard" mode;
    // when the answer is no, the status panel shows html3Hint.
    bool HTML3Enabled(const ShiftState &shift) override;
    QWidget *dialogOwner() override;
    QString pageFolder() const override;
    void setDocumentDir(const QString &folder) override;
    QString programFolder() const override;
    QString statusText() const override;
    void setStatusText(const QString &text) override;

    // ---- Dispatch -------------------------------------------------------------------------
    // Runs the palette row with the caption: title, undo snapshot, then its builder.
    void comandos(QObject *sender, const QString &caption, const ShiftState &shift);

    // ---- Scratch list ---------------------------------------------------------------------
    // Fills the scratch list (Memo1) with the link relation names.
    void llenarRel();

    // ---- Publication commands (Mainpub.cpp) -----------------------------------------------
    void NewPub1Click();
    void Openpub1Click();
    void SavePub1Click();
    void SaveasPub1Click();
    void wirePublicationMenu();
    // Builds the index page of the publication's articles in a new editing window.
    void indexPub(const QStringList &entries);
    // Both Compile Pub items: the publication window's compile (Compilecopy.cpp).
    void CopyFilesPub(QObject *sender);

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void buildMenus();
    void buildToolBar();
    void rebuildWindowMenu();
    QToolButton *toolButton(const char *name, int x, const QString &hint, int pictureKind);
    void setDocumentButtons(bool on);
    bool m_firstShow = true;
    QList<QAction *> m_windowListActions;
    std::optional<MemoTarget> m_target;   // what target() gives: the active window's editor
};
