// The publication window: the article list and the options of one publication, the owner of
// its file name and modified state. At most one exists; it is a tool window of the main window.
#pragma once

#include "publish/Pubfile.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;
class TMain;
class PubCompiler;
class FileOps;

class Tcompilar;

// The article list's entries as the list view shows them: one text holding every entry after
// the other and where each ends, so that the list's memory follows its text and not the number
// of entries (a publication may list millions).
class ArticleModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QString entry(int row) const;
    QStringList entries() const;
    void setEntries(const QStringList &entries);
    // Replaces the entries with those that `fill` hands, one by one, to the function it gets.
    void load(const std::function<void(const std::function<void(const QString &)> &add)> &fill);

private:
    QString m_text;
    QList<qsizetype> m_ends;
};

// ---- Publication state (module globals) --------------------------------------------------
extern Tcompilar *compilar;          // the publication window; valid while publicationOpen
extern bool publicationModified;     // changes not saved
extern bool confirmOverwrite;        // the next save asks before replacing an existing file
extern bool compileFailed;           // the current compile was stopped by the user
extern QString publicationDir;       // folder of the publication file, with a trailing '/'
                                     // (empty while the publication has no file)

// Resets the module's globals to their start values (tests between cases).
void initPublicationGlobals();

// The exit question of the main window: true when the program may end as far as the
// publication is concerned (no window, no changes, or the user answered No, or Yes and the
// save succeeded).
bool publicationMayExit();

class Tcompilar : public QWidget {
    Q_OBJECT
public:
    explicit Tcompilar(TMain *owner);
    ~Tcompilar() override;

    // ---- Controls (object names are the designer names) -----------------------------------
    QStackedWidget *Notebook1 = nullptr;   // pages "Articles" and "Options"
    QTabBar *TabSet1 = nullptr;
    QWidget *articlesPage = nullptr, *optionsPage = nullptr;
    QToolButton *insertar = nullptr, *UpBut = nullptr, *DownBut = nullptr, *eraseBt = nullptr,
                *CutBt = nullptr, *pasteBt = nullptr, *indexBt = nullptr, *editar = nullptr;
    QListView *DsTList = nullptr;          // the article list, several selected
    ArticleModel *articleModel = nullptr;  // what DsTList shows
    QCheckBox *_open = nullptr, *_goto = nullptr, *_find = nullptr, *_font = nullptr,
              *_print = nullptr, *_hscroll = nullptr, *_vga = nullptr;
    QLineEdit *nombre = nullptr, *interval = nullptr, *cache = nullptr, *group = nullptr,
              *icon = nullptr, *exe = nullptr, *path = nullptr;
    QListWidget *salida = nullptr;         // hidden, sorted: the compile's files to distribute
    QLabel *working = nullptr;             // hidden "Working..." panel over the whole window
    QMenu *PopupMenu1 = nullptr;
    QAction *Edit1 = nullptr, *Addfilestolist1 = nullptr, *Excludefilefromlist1 = nullptr,
            *MovefilesUp1 = nullptr, *Movefiledown1 = nullptr, *Cut1 = nullptr,
            *Paste1 = nullptr, *N1 = nullptr, *Save1 = nullptr, *Saveas1 = nullptr;

    // Entries cut from the list, waiting to be pasted (in the order they stood in the list).
    QStringList cutList;

    // The save chooser's file name: the publication's file, "none" while never saved. A name
    // without a folder stands for that file in publicationDir.
    QString saveFileName = QStringLiteral("none");
    QString saveInitialDir;                // the save chooser's initial folder
    PageFormat pubFormat;                  // the form of the file opened: saved that way
    // The folder the last Add took its pages from: where the entries of a publication that has
    // no file (and so no publicationDir) stand.
    QString addedFrom;

    // ---- The publication as values ---------------------------------------------------------
    PubOptions options() const;            // the option controls, as typed
    void setOptions(const PubOptions &o);  // runs the controls' change handlers
    QStringList articles() const;          // the list's entries in order
    Publication publication() const;
    ArticleList articleList() const;       // entries with the list's selection
    void setArticleList(const ArticleList &list);
    // The list's selection, rows ascending; and a new selection (nothing else selected).
    QList<int> selectedArticles() const;
    void selectArticles(const QList<int> &rows);
    // The file a save writes: saveFileName with the ".pub" extension, in publicationDir when
    // it holds no folder.
    QString publicationFile() const;

    // ---- Operations ------------------------------------------------------------------------
    void modifica();                       // the publication changed
    void modificar(QObject *sender);       // change handler of every option control
    void insertarClick();                  // Add
    void UpButClick();                     // Move up
    void DownButClick();                   // Move down
    void eraseBtClick();                   // Unlist
    void CutBtClick();                     // Cut
    void pasteBtClick();                   // Paste
    void editarClick();                    // Edit
    void indexBtMouseUp();                 // Create index
    void Save1Click();
    void Saveas1Click();
    void TabSet1Click();
    void PopupMenu1Popup();

    // ---- The publication file --------------------------------------------------------------
    // Saves the publication; true when the file was written. pageNames, when given, replaces
    // the article lines of the file (the compile's copy writes other page names).
    bool savePub(const std::optional<QStringList> &pageNames = std::nullopt);
    // Asks for a new file name and saves; true when the file was written.
    bool saveAsPub();
    // Asks for a *.PUB file and loads it; a cancelled chooser closes the window.
    void BtnOpenClick();
    // Loads a publication file into the window (the part of BtnOpenClick after the chooser).
    // False when the file cannot be read (a pipe or a device is named in a warning, any other
    // file beeps); the window is then left as it was.
    bool loadPub(const QString &fileName);

    // The close question: true when the window may close (no changes, No, or a saved Yes).
    bool mayClose();

    // ---- Compile ---------------------------------------------------------------------------
    // Declarations of the compile and the index page go here.
    // The whole compile (both Compile Pub items); scrambled when the sender is "CopFil1".
    void copyfilespub(QObject *sender);
    // Scans one page (relative to the publication folder) for the files it references.
    void addLinkedFiles(const QString &page);
    // Copies or scrambles every distinct name of salida into outDir (trailing '/').
    bool copySalidaFiles(const QString &outDir, bool scramble);
    // Copies the imaging library into outDir and writes "setup.ini" there.
    bool writeSetupIni(const QString &outDir);
    // The compile's state and the file operations it uses (a test may replace them).
    PubCompiler &compiler();
    void setCompileFileOps(FileOps *ops);

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool event(QEvent *e) override;

private:
    void buildArticlesPage();
    void buildOptionsPage();
    void buildPopupMenu();
    void setSaveEnabled(bool on);
    void setCompileEnabled(bool on);
    TMain *m_owner = nullptr;
    bool m_closing = false;
    bool m_building = true;
    std::shared_ptr<PubCompiler> m_compiler;   // the compile's state (Compilecopy.cpp)
};
