// The editing window: one per page, a child window of the main window holding the page source
// in Memo1 and the rendered page in Viewer (one of the two visible at a time).
#pragma once

#include "platform/TextFiles.h"

#include <QHash>
#include <QMdiSubWindow>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QStackedWidget;
class QThread;
class QTimer;
class QToolButton;
class QVideoWidget;
class EditorHost;
class TFindDialog;
class THTMLViewer;
class TReplaceDialog;

// The status text after saving a single-byte page in which n characters were written as
// character references.
QString characterReferencesNote(int n);

class Tedicion : public QMdiSubWindow {
    Q_OBJECT
public:
    // The owner is the frame that makes the window; the window reaches its frame through
    // editorHost() (EditorHost.h) while the frame lives.
    explicit Tedicion(EditorHost *owner);
    ~Tedicion() override;

    QPlainTextEdit *Memo1 = nullptr;
    QLineEdit *nombre = nullptr;      // the document's path; "nombre" means untitled
    THTMLViewer *Viewer = nullptr;

    bool modified = false;
    bool restoring = false;           // an undo is being applied
    bool skipChange = true;           // the next change of Memo1 (the loading) is not tracked
    int caretPos = 0;                 // the caret right after the last tracked change

    // The window's menus: File (replaces the frame's File menu while active) and the group of
    // Edit, Style, Insert, Table and Form (between the frame's Publication and View menus).
    QMenu *Archivo1 = nullptr, *Edicin1 = nullptr, *Style1 = nullptr, *Insert1 = nullptr,
          *Table1 = nullptr, *Form1 = nullptr;
    QMenu *DocumentSetup1 = nullptr, *Editoroptions1 = nullptr, *Changecase1 = nullptr;
    QAction *Nuevo1 = nullptr, *Abrir1 = nullptr, *RecentFiles1 = nullptr, *Grabar1 = nullptr,
            *Grabarcomo1 = nullptr, *Encrypt1 = nullptr, *Closeall1 = nullptr, *Cerrar1 = nullptr,
            *Imprimir1 = nullptr, *Salir1 = nullptr;
    QAction *Deshacer1 = nullptr, *Pegar1 = nullptr, *Copiar1 = nullptr, *Cortar1 = nullptr,
            *Seleccionartodo1 = nullptr, *Buscar1 = nullptr, *Buscarsiguiente1 = nullptr,
            *Reemplazar1 = nullptr, *Deleteparagraphs1 = nullptr;
    QAction *Font1 = nullptr, *Colordefondo1 = nullptr, *ToUppercase1 = nullptr,
            *ToLowercase1 = nullptr;
    QList<QMenu *> groupMenus() const;

    // Whether the source (not the rendered page) is shown.
    bool showsSource() const;
    // Shows the source (true) or the rendered page (false).
    void setShowsSource(bool source);

    // Applies the editor appearance new windows start with (the frame's) to Memo1.
    void applyEditorAppearance();

    // ---- The page's text and file ----------------------------------------------------------
    // Memo1's text exactly as held (lines separated by "\n", nothing replaced).
    QString memoText() const;
    // Loads a page read from a file: its text becomes Memo1's text (the untracked first
    // change, which is also the first undo state) and its format is kept for saving; an
    // unedited page is written back with exactly the bytes it was read from (`fileName`, when
    // the file is still the same).
    void loadPage(const PageDocument &doc, const QByteArray &bytes, const QString &fileName = {});
    PageFormat pageFormat() const { return m_format; }
    // Takes another page's text in place of the window's, as one change Undo takes back; the
    // page's format and file are kept for saving.
    void takePage(const PageDocument &doc, const QByteArray &bytes, const QString &fileName);

    // A large page reaches the editor in parts, so that the program keeps answering. The
    // preparation (decoding, the stand-ins, the file's digest) touches no widget and may run
    // on another thread; the parts are then put in one after the other.
    struct PreparedPage {
        QString text;                                // the editor's text, stand-ins in place
        PageFormat format;
        QList<QPair<QChar, QChar>> standIns;         // the page's character, its stand-in
        qint64 size = 0;                             // the file's size and digest
        size_t digest = 0;
        bool longLines = false;                      // a line longer than longLine
    };
    static PreparedPage preparePage(const PageDocument &doc, const QByteArray &bytes);
    static PreparedPage preparePage(const QByteArray &bytes);
    void beginPage(PreparedPage &&page, const QString &fileName);
    // Puts in the next part of about `chars` characters; true once the whole page is in.
    bool putNextPart(int chars);
    // How much of the page is in, 0 to 100.
    int partsPercent() const;
    bool isLoading() const { return m_loading; }
    // Puts the rest of a page that is coming in into the editor now (a command needs it).
    void finishLoading();
    // The whole way for a large file's bytes: prepared on a thread of its own, then put in
    // part after part between the program's other events; `progress` hears how far it got,
    // `done` runs once the whole page is in. Nothing runs after the window is gone. Meanwhile
    // the editor takes no typing, and a command that needs the page puts the rest in first.
    void loadInParts(QByteArray bytes, const QString &fileName, std::function<void(int)> progress,
                     std::function<void()> done);

    // Lines longer than this wrap anywhere instead of at word boundaries: word wrapping a long
    // run without blanks (a picture in base64, a minified script) costs time that grows with
    // the square of its length.
    static constexpr int longLine = 10000;

    // ---- Change tracking and undo ----------------------------------------------------------
    // Runs on every change of Memo1; callers may also run it directly (before a palette
    // insertion) so that the text before the insertion is the state Undo goes back to.
    void Memo1Change();
    // A command that makes several edits is undone in one step: every change between
    // beginCommand() and the matching endCommand() counts as one change.
    void beginCommand();
    void endCommand();
    void Deshacer1Click();

    // ---- Saving ----------------------------------------------------------------------------
    // Writes the text to the file; a failure says which file and why, leaves the old file as
    // it was and gives false.
    bool grabar(const QString &name);
    void Grabar1Click();
    void Grabarcomo1Click();
    bool MainGrabar();
    void Encrypt1Click();

    // ---- Window ----------------------------------------------------------------------------
    void ajustaVentana();
    void FormActivate();
    // Style > Preferences...: the main window's Preferences command.
    QAction *Preferences1 = nullptr;
    void Preferences1Click();

    // The window became the active one (makes the page's folder current).
    void activated();
    // The close question: true when the window may close.
    virtual bool mayClose();
    // Closes the window without asking (the program is ending).
    void closeWithoutAsking();
    // The frame updates when the window closes.
    void FormClose();

    // ---- Commands --------------------------------------------------------------------------
    void Archivo1Click();
    void Edicin1Click();
    void Copiar1Click();
    void Pegar1Click();
    void Cortar1Click();
    void Seleccionartodo1Click();
    void Memo1MouseUp();
    void Font();
    void Colordefondo1Click();
    void Imprimir1Click();
    // Prints the source as text: one empty line, then every line as the editor shows it
    // (wrapped at the window's width), each after five blanks.
    void printSource(QPrinter &printer);
    // The source's lines as printed, without the leading empty line and the blanks.
    QStringList shownLines() const;
    void Deleteparagraphs1Click();
    void changeCase(bool upper);

    // ---- Find and replace (Finddlg.cpp) ----------------------------------------------------
    // The window's own modeless dialogs, kept with their texts and options while it lives.
    TFindDialog *FindDialog1 = nullptr;
    TReplaceDialog *ReplaceDialog1 = nullptr;
    void Buscar1Click();               // Find...
    void FindNext1Click();             // Find Next: the find dialog's text and options
    void Buscaryreemplazar1Click();    // Replace...
    // One search with the dialog's text and options; nothing found says so.
    void Find(TFindDialog *sender);
    // The Replace button (all false) or Replace All (all true, one Undo step).
    void Replace(TReplaceDialog *sender, bool all);

    // ---- Markup menus (Editmenus.cpp) -------------------------------------------------------
    // Style, Insert, Table and Form and File > Document Setup, built from one table; their
    // items by designer name.
    void buildMarkupMenus();
    QMenu *markupMenu(const QString &name) const;
    QAction *markupItem(const QString &name) const;
    void ImageColorSound1Click();
    void Typespecs1Click();
    void N11Click(const QString &size);          // the font-size items: the size as data
    void Color1Click();
    void H1Click(const QString &level);          // the heading items: the level as data
    void Picture1Click();
    void Textfile1Click();
    void Linkwithsound1Click();
    void AVILink1Click();
    void Popup1Click();
    void SPminusClick();
    void SPPlusClick();
    void SPAmpClick();
    void SPQuotedClick();
    void Nonbreakspace1Click();
    // Ctrl+Enter and Ctrl+1 to Ctrl+6 released in the editor.
    bool Memo1KeyUp(int key, Qt::KeyboardModifiers modifiers);

    void Nuevo1Click();
    void Abrir1Click();
    void RecentFiles1Click();
    void Closeall1Click();
    void Cerrar1Click();
    void Salir1Click();
    // (the preferences command joins here)

    // ---- The rendered page: links, pop-ups, form results, video and sound (Editpreview.cpp)
    QFrame *popUp = nullptr;          // the pop-up text panel
    QLabel *PopText = nullptr;
    QFrame *avis = nullptr;           // the video panel and its parts
    QLabel *captionAvis = nullptr;
    QToolButton *closeAvis = nullptr, *PlayVideo = nullptr, *stopVideo = nullptr, *control = nullptr;
    QFrame *pantalla = nullptr, *slider = nullptr;
    QLabel *Image1 = nullptr;
    QVideoWidget *videoDisplay = nullptr;   // the player's output, never shown; made by videoWidget()
    QVideoWidget *videoWidget();
    QWidget *videoPicture = nullptr;        // draws the video's frames inside pantalla
    QTimer *ANIMA = nullptr;          // the video progress timer
    // This window's playback (the shared player plays for one window at a time).
    bool mediaPlaying = false;
    bool videoShown = false;
    qint64 mediaPosition = 0;
    qint64 mediaLength = 0;
    int thumbDownX = 0;
    bool thumbDragging = false;
    // A preview window's first Save goes through Save as, so that it never writes over the
    // previewed page without asking.
    bool saveAsFirst = false;

    void buildPreviewParts();
    void ViewerHotSpotCovered(const QString &target);
    void ViewerHotSpotClick(const QString &target, bool *handled);
    void ViewerFormSubmit(const QString &action, const QString &method, const QStringList &results);
    void ViewerHistoryChange();
    // The main window's history buttons for this window, when it is the active one: each is
    // enabled exactly when it has a page to go to, and both are off in the source view.
    void historyButtons();
    // The file Back returns to past the first visited page: the page's own file as last saved;
    // empty for a page that has none.
    QString historyStartFile() const;
    void openPopUp(const QString &target);
    void memoPopDblClick();
    void FormKeyUp();
    void PlayAVI(const QString &target);
    void PlayBSound(const QString &target);
    void PlayVideoClick();
    void stopVideoClick();
    void closeAvisClick();
    void cierraAvis();
    void controlMultimedia();
    void ANIMATimer();
    void avisResize();
    void controlMouseDown(int x);
    void controlMouseMove(int x);
    void controlMouseUp();
    // Whether the shared player plays for this window.
    bool ownsPlayer() const;
    // Another window took the player: this window's playback ends without touching it.
    void playerTaken();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QHash<QString, QMenu *> m_markupMenus;
    QHash<QString, QAction *> m_markupItems;
    void insertAtSelectionStart(const QString &text);
    // Tells in the status panel how many characters of a single-byte page went to the file as
    // character references.
    void reportCharacterReferences(const QString &written);
    void buildMenus();
    void claimPlayer();
    QString m_videoName;   // the video's file name as the link gives it
    void createFindDialogs();
    void showFindDialog(TFindDialog *dialog);
    QStackedWidget *m_stack = nullptr;
    bool m_closeWithoutAsking = false;
    int m_commandDepth = 0;
    bool m_commandChanged = false;
    int m_commandFrom = 0;

    // The one-level undo keeps the last change, not copies of the text: the editor's own undo
    // record holds each tracked change as one step, closed by a mark, and Undo walks that
    // record back to where the change began or forward to where it ended.
    void noteChange(int from);
    void closeStep();
    int undoPosition() const;
    int m_position = 0;        // the record's position at the last tracked state
    int m_undoFrom = -1;       // where the last change began; -1: nothing to undo
    int m_undoTo = -1;         // where it ended
    bool m_undone = false;     // Undo has taken the last change back
    // Each tracked state has a number, so that a save can tell the text it last wrote.
    quint64 m_state = 0, m_otherState = 0, m_stateCount = 0;

    // The file the text was last read from or written to: its name, size and digest. An
    // unedited page is written back with that file's bytes when they are still the same.
    PageFormat m_format;
    QString m_fileName;
    qint64 m_fileSize = -1;
    size_t m_fileDigest = 0;
    quint64 m_savedState = 0;
    bool m_hasFile = false;
    static size_t digestOf(const QByteArray &bytes);

    // Loading in parts.
    QThread *m_preparing = nullptr;
    std::shared_ptr<PreparedPage> m_prepared;
    QString m_loadingFile;
    std::function<void(int)> m_progress;
    std::function<void()> m_done;
    bool m_inPart = false;     // a part of the page is going in
    void takePrepared();
    void putFirstPart(const QString &part);
    void nextTurn();
    QString wholeText() const;
    bool m_loading = false;
    QString m_pending;         // the text still to put in
    qsizetype m_pendingAt = 0;
    void endLoading();
    void updateWrapMode(int from, int added);

    // The editor takes U+2029, U+FDD0 and U+FDD1 as line breaks: a page that holds them shows
    // stand-ins in their place (lone low surrogates, which no page text and no typed or pasted
    // text holds, and which the page does not contain), mapped back in memoText().
    QList<QPair<QChar, QChar>> m_standIns;   // the page's character, its stand-in
};
