// The main window: the multiple-document frame that holds the editing windows, owns the menu
// bar, the tool bar, the status panel and the start page, and keeps the shared state.
#pragma once

#include "editor/EditorHost.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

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

class TMain : public QMainWindow, public EditorHost {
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
    QString programFolder() const override;
    QString editingMode() const override;
    EditorAppearance editorAppearance() const override;
    void setEditorFont(const QFont &font) override;
    void setEditorBackColor(const QColor &color) override;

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

    // ---- Tag builders and insertion routines (Maintags.cpp) -------------------------------
    // They act on the active editing window's source editor; each call is one step for Undo.
    void tagDoble(const QString &opening, const QString &closing);
    void tagA(const QString &name);
    void tagB(const QString &name);
    void tagt(const QString &text);
    void tagSimpleRet(const QString &name, bool withBreak);
    void tagSimples(const QString &name);
    // Whether to offer the HTML 3.0 variant of an element (shows the hint when not).
    bool HTML3Enabled(const ShiftState &shift);
    // Runs the palette row with the caption: title, undo snapshot, then its builder.
    void comandos(QObject *sender, const QString &caption, const ShiftState &shift);
    // Asks for the document type and puts its line at the top of the page: "cancel", or the
    // fourth character of the line written.
    QString tagDTD();
    // Puts the document-type line and the skeleton in front of the page's text.
    void tagStandard();
    // Appends the page skeleton, with the document-type line of a level "2", "3" or "N".
    void writeHTML(const QString &level);

    // The element builders the command tables run: declared here, each defined beside its
    // dialog (src/markup).
    // ---- Builders: Head elements and links -----------------------------------
    // Places one head element (TITLE, ISINDEX, ISINDEX[N], BASE, META, LINK, RANGE, STYLE).
    void tagHeader(const QString &name, const ShiftState &shift);
    // Asks for the element and inserts its line at the line position tagHeader found: state
    // "found" (beside its old tag), "notTag" (in the head) or "notHead" (a head pair made there).
    void tagHeaderSub(int position, const QString &name, const QString &state, const ShiftState &shift);
    // Wraps the selection in a hypertext link.
    void tagHLInk(const ShiftState &shift);
    // Fills the scratch list with the link relation names.
    void llenarRel();

    // ---- Builders: Block elements, rules and breaks --------------------------
    void tagHeaders(const QString &tag);            // "H1" to "H6", with an alignment
    void tagParr(const ShiftState &shift);
    void tagPre(const ShiftState &shift);
    void tagAD(const ShiftState &shift);
    void tagBQ(const ShiftState &shift);
    void tagLines(const QString &tag, const ShiftState &shift);   // "BR" or "HR"
    void lineBreak();
    void horizRule();

    // ---- Builders: Colours and inline images ---------------------------------
    // The Colors dialog (Color.cpp): a FONT COLOR pair around the selection, or a selected
    // "#RRGGBB" (the initial text) replaced in place and selected again.
    void Colors(const QString &initial);
    // The Inline Image dialog (Eimagn.cpp): the IMG tag at the start of the selection.
    void imagenNetscape(const ShiftState &shift, const QString &mode);

    // ---- Builders: Body properties and background sound ----------------------
    // Body Properties (Bodytag.cpp) in the variant "N" or "M": the page's BODY and BGSOUND
    // settings read, edited and written as new lines below the old ones.
    void tagBody(const QString &mode);
    // Reads the active page's BODY and BGSOUND settings into bodySettings.
    void actualizaCamposBody();
    // The text found in the active page (see the plain hallarModif, Bodytag.h).
    QString hallarModif(const QString &start, const QString &end, const QString &attribute,
                        const QString &attributeEnd);
    // Writes the BODY line of bodySettings, and the BGSOUND line when there is a sound.
    void actualizaBody();
    // A BGSOUND tag for a sound file chosen in the open-file prompt.
    void tagBSound();

    // ---- Builders: Lists -----------------------------------------------------
    // UL, OL, DIR, MENU or DL around the selected lines or with an empty line between; Shift
    // alone gives COMPACT, OL asks for a starting number.
    void tagList(const QString &kind, const ShiftState &shift);
    // The "Ordered List" dialog: the end of the opening tag (" START=n>" or ">"), or "cancel".
    QString ListOptions(const QString &kind);
    // UL or OL with TYPE, START and COMPACT.
    void listNet(const QString &kind);
    // One LI with TYPE and VALUE, in front of every selected line.
    void EllistNet(const QString &kind);

    // ---- Builders: Table dialogs ---------------------------------------------
    // TABLE of the extension set around the selection, or with the caret inside it.
    void tagTableNet();
    // HTML 3.0 table markup: kind 1 a TABLE around the selection; 2, 3 or 4 a TR, TH or TD
    // at the caret or in front of every selected line.
    void tagTable(int kind);
    // Extension row and cell tags: kind 2, 3 or 4 as for tagTable.
    void tagTableN(int kind);

    // ---- Builders: Table Expert ----------------------------------------------
    // Shows the Table Expert; unless cancelled, its table replaces the selection.
    void tagTableExpN();

    // ---- Builders: Form elements ---------------------------------------------
    void tagForm(const ShiftState &shift);     // FORM around the selection
    void tagInput(const ShiftState &shift);    // INPUT at the caret or before every selected line
    void tagsELECT(const ShiftState &shift);   // SELECT around the selection
    void tagForma(const ShiftState &shift);    // OPTION at the start of the selection
    void tagtexto(const ShiftState &shift);    // TEXTAREA around the selection

    // ---- Builders: Font dialogs ----------------------------------------------
    // BASEFONT ("1", "3") or a FONT that sets only the size ("2").
    void tagBaseFont(const QString &mode);

    // ---- Builders: Layout elements, anchors and comments ---------------------
    void tagFig();        // FIG with caption and credit, around the selection
    void tagOverlay();    // OVERLAY at the start of the selection
    void tagNote();       // NOTE around the selection
    void tagDivision();   // DIV around the selection
    void tagTab();        // one TAB stop
    void tagIDLG();       // ID, LANG and CLASS as bare text at the start of the selection
    // A named anchor ("A") around the selection, a spot ("S") in front of every selected
    // line, or a comment (any other kind) in place of the selection. The shift state is not
    // used.
    void tagAnchor(const QString &kind, const ShiftState &shift);

    // ---- Builders: Markup menus of the editing window ------------------------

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
};
