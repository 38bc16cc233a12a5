/*
 * Runs the program's main window: it builds the menus, the button row, the status panel and the
 * area where the editing windows open, then reads the stored settings. Menu and button commands
 * end in methods here that look up the active editing window and act on it, or do nothing without
 * one. Pages arrive through OpenHTM or NewClick, which put a window in the area and then bring
 * menus and buttons into line with it. The settings live in module globals that the constructor
 * fills with start values before config.ini replaces some of them. On exit the open pages and the
 * publication are asked first, and nothing is closed until they have all agreed.
 */
#include "frame/Mainf.h"

#include "editor/CommandScope.h"
#include "editor/Edit.h"
#include "frame/Prefs.h"
#include "frame/Recent.h"
#include "platform/Icons.h"
#include "frame/Present.h"
#include "platform/Utiles.h"
#include "markup/CommandTable.h"
#include "markup/Maintags.h"
#include "markup/head/Dtd.h"
#include "markup/head/Headlink.h"
#include "markup/tables/Taexpnet.h"
#include "frame/Tags.h"
#include "platform/Application.h"
#include "platform/HelpEngine.h"
#include "platform/MenuItem.h"
#include "platform/Modal.h"
#include "platform/TextFiles.h"
#include "platform/THTMLViewer.h"
#include "frame/Compila.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// ---- Module globals ----------------------------------------------------------------------
QString programDir;
// Holds "quarvel" or "standard" once FormCreate has run. Code that only assigns it changes the
// mode without touching menus or buttons; setQuarvel and setStandard do both.
QString styleMode;
QString previewBrowser;
QString browserPathA, browserPathB, browserPathC;
bool ctrlShowsHtml3 = true;
// The text HTML3Enabled puts in the status panel. It is derived from ctrlShowsHtml3 by
// html3HintFor, so whoever changes that flag must set this again.
QString html3Hint;
// True until FormPaint has run. showEvent tests it before it reads the recent list and opens the
// page of the command line.
bool firstPaint = true;
QString editorFontName;
QColor editorFontColor;
int editorFontSize = 10;
FontStyleSet editorFontStyle;
QColor editorBackColor;
// Two lists searched together by commandCodeFor when a caption has to be turned into a command
// number; fill and clear them as a pair.
QStringList commandCodes, commandNames;
// Tells whether compilar may be followed: test this before using that pointer.
bool publicationOpen = false;
QString documentDir;
// Number of the last page opened or created; the window names "File_1", "File_2" come from it. It
// is not lowered when a page closes, so a number does not come back within a run.
int documentCounter = 0;
TMain *Main = nullptr;

// Covers only part of the globals. The program folder, the browser settings and ctrlShowsHtml3 are
// left as they are here, because constructing a TMain sets them through FormCreate.
void initMainGlobals()
{
    publicationOpen = false;
    firstPaint = true;
    editorFontName = QStringLiteral("Courier New");
    editorFontColor = Qt::black;
    editorFontSize = 10;
    editorFontStyle = {};
    // The background follows the palette of the application, while the text colour above is fixed
    // black.
    editorBackColor = QApplication::palette().color(QPalette::Base);
    documentDir.clear();
    documentCounter = 0;
    styleMode.clear();
    html3Hint.clear();
    commandCodes.clear();
    commandNames.clear();
}

namespace {

// Simple drawn pictures for the tool buttons.
QIcon drawnIcon(int kind)
{
    // The drawing surface is transparent and 20 by 20, the icon size toolButton asks for. A kind
    // without a case below falls through the switch and gives an empty picture.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(40, 40, 40));
    pen.setWidthF(1.4);
    p.setPen(pen);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    // Draws a short text centred on the whole square. The colour replaces the grey outline pen, so
    // shapes drawn after a label would take the label's colour.
    auto label = [&](const QString &t, const QColor &c) {
        p.setPen(c);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, t);
    };
    switch (kind) {
    case 0: // new page
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(12, 2), QPointF(16, 6), QPointF(16, 18), QPointF(4, 18)}));
        p.drawLine(QPointF(12, 2), QPointF(12, 6));
        p.drawLine(QPointF(12, 6), QPointF(16, 6));
        break;
    case 1: // open
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(2, 6, 16, 11));
        p.drawRect(QRectF(2, 4, 7, 2));
        break;
    case 2: // save
        p.setBrush(QColor(60, 90, 160));
        p.drawRect(QRectF(3, 3, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 8, 5));
        break;
    // These three kinds come from the shared icon set and return at once; the surface prepared
    // above is dropped.
    case 3: return Icons::edit("edit-copy");
    case 4: return Icons::edit("edit-paste");
    case 5: return Icons::edit("edit-cut");
    case 6: // preview in another window
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(QRectF(2, 3, 16, 13));
        p.drawLine(QPointF(2, 6), QPointF(18, 6));
        break;
    case 7: label(QStringLiteral("<>"), QColor(120, 30, 120)); break;
    case 8: label(QStringLiteral("A"), QColor(0, 0, 200)); break;
    case 9: // picture
        p.setBrush(QColor(150, 220, 150));
        p.drawRect(QRectF(2, 4, 16, 12));
        p.setBrush(QColor(250, 220, 60));
        p.drawEllipse(QPointF(7, 8), 2, 2);
        break;
    case 10: label(QStringLiteral("AVI"), QColor(160, 60, 0)); break;
    case 11: // back
        p.setBrush(QColor(60, 140, 60));
        p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(11, 3), QPointF(11, 17)}));
        break;
    case 12: // forward
        p.setBrush(QColor(60, 140, 60));
        p.drawPolygon(QPolygonF({QPointF(17, 10), QPointF(9, 3), QPointF(9, 17)}));
        break;
    case 13: label(QStringLiteral("T"), QColor(0, 100, 140)); break;
    case 14: label(QStringLiteral("&"), QColor(100, 60, 0)); break;
    }
    return QIcon(pm);
}

using Menus::item;

} // namespace

// Builds from the inside out: the child widgets, then the menus and buttons that act on them, and
// last FormCreate, which uses them all.
TMain::TMain(QWidget *parent) : QMainWindow(parent)
{
    // Set before any child exists, so that code run during construction already finds the frame
    // and the editor host.
    Main = this;
    setEditorHost(this);
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Velorin HTML 1.4"));
    // Closing the window does not delete the object; its lifetime stays with whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Every window of the program (editing windows, tool windows, dialogs) shows its icon.
    QApplication::setWindowIcon(Icons::program());

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Barra1 = new QFrame(central);
    Barra1->setObjectName(QStringLiteral("Barra1"));
    Barra1->setFixedHeight(26);
    Barra1->setFrameShape(QFrame::StyledPanel);
    QFont barFont(QStringLiteral("MS Sans Serif"));
    barFont.setPixelSize(11);
    barFont.setBold(true);
    Barra1->setFont(barFont);
    layout->addWidget(Barra1);

    Barra2 = new QFrame(central);
    Barra2->setObjectName(QStringLiteral("Barra2"));
    Barra2->setFixedHeight(26);
    Barra2->hide();
    layout->addWidget(Barra2);

    // The viewer with the start page shares its place in the layout with mdiArea. One is hidden
    // when the other is shown, so exactly one fills the space between the bars and the status
    // panel.
    Viewer = new THTMLViewer(central);
    Viewer->setObjectName(QStringLiteral("Viewer"));
    Viewer->setHistoryMaxCount(0);
    Viewer->setNoSelection(true);
    Viewer->setNoScrollBars(true);
    Viewer->setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Courier New"));
    Viewer->viewport()->setCursor(Qt::IBeamCursor);
    layout->addWidget(Viewer, 1);

    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->hide();
    layout->addWidget(mdiArea, 1);
    // The window handed over by the signal is ignored, since it can be null or no editing window;
    // activeEditor sorts that out. The menus are exchanged first, so that the page's activated()
    // runs with its own menus in the bar.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *) {
        mergeMenus();
        if (auto *ed = activeEditor())
            guarded([ed] { ed->activated(); });
    });

    status = new QLabel(central);
    status->setObjectName(QStringLiteral("status"));
    status->setFixedHeight(18);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setFrameShape(QFrame::StyledPanel);
    QFont statusFont(QStringLiteral("MS Sans Serif"));
    statusFont.setPixelSize(11);
    status->setFont(statusFont);
    QPalette sp = status->palette();
    sp.setColor(QPalette::WindowText, Qt::black);
    status->setPalette(sp);
    status->setAccessibleName(QStringLiteral("Status"));
    layout->addWidget(status);

    // A text store that the user does not see. It holds the start page until FormCreate loads that
    // into Viewer; llenarRel later replaces the text with the relation names.
    Memo1 = new QPlainTextEdit(central);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide(); // its font, "Courier New", is set once the window has been painted
    Memo1->setPlainText(QStringLiteral("<body>\n<h1></h1>\n<CENTER>\n<H3>Velorin HTML 1.4</H3>\n"
                                       "<br><br>\n</CENTER>\n</BODY>"));

    setCentralWidget(central);
    // Menus and buttons must exist before FormCreate: it enables the HTML Help item, and a stored
    // "standard" style makes it call setStandard, which shows or hides several of them.
    buildMenus();
    buildToolBar();
    wirePreviewCommands();
    FormCreate();
    // The windows created at start and kept until the end.
    TablaExpNet = new TTablaExpNet(this);
}

TMain::~TMain()
{
    // The windows destroyed with the frame must not call back into it.
    disconnect(mdiArea, nullptr, this, nullptr);
    // Cuts the destroyed signal connected in addEditor. The child windows are deleted only after
    // this body has ended, when the members mergeMenus needs are already gone.
    for (Tedicion *ed : editors())
        disconnect(ed, nullptr, this, nullptr);
    // FormDestroy
    commandCodes.clear();
    commandNames.clear();
    // Cleared only while it still names this window, so that destroying one frame does not unhook
    // another that has taken its place. The editor host below is treated the same way.
    if (Main == this)
        Main = nullptr;
    if (editorHost() == this)
        setEditorHost(nullptr);
}

// Creates the frame's menus and connects their items. The menus are children of the window but do
// not stand in the bar yet; mergeMenus at the end puts them there.
void TMain::buildMenus()
{
    File1 = new QMenu(QStringLiteral("&File"), this);
    File1->setObjectName(QStringLiteral("File1"));
    New = item(File1, "New", QStringLiteral("&New"), QStringLiteral("Create a new blank page"), QKeySequence(QStringLiteral("Ctrl+N")));
    Open1 = item(File1, "Open1", QStringLiteral("Open..."), QStringLiteral("Open an HTM or TXT document"), QKeySequence(QStringLiteral("Ctrl+O")));
    RecentFiles1 = item(File1, "RecentFiles1", QStringLiteral("Recent Files..."), QStringLiteral("Open recent files list"));
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    salir = item(File1, "salir", QStringLiteral("E&xit"), QStringLiteral("Close the application"));
    connect(New, &QAction::triggered, this, [this] { guarded([this] { NewClick(); }); });
    connect(Open1, &QAction::triggered, this, [this] { guarded([this] { Open1Click(); }); });
    connect(RecentFiles1, &QAction::triggered, this, [this] { guarded([this] { recent(); }); });
    connect(salir, &QAction::triggered, this, [this] { salirClick(); });

    Publication1 = new QMenu(QStringLiteral("Publication"), this);
    Publication1->setObjectName(QStringLiteral("Publication1"));
    NewPub1 = item(Publication1, "NewPub1", QStringLiteral("New"), QStringLiteral("Create a new multipage publication (*.PUB)"));
    Openpub1 = item(Publication1, "Openpub1", QStringLiteral("Open..."), QStringLiteral("Open a multipage publication (*.PUB)"));
    SavePub1 = item(Publication1, "SavePub1", QStringLiteral("Save"), QStringLiteral("Save the current publication"));
    // Starts disabled, as do Save as and the two compile items below: they have nothing to act on
    // before a publication is open.
    SavePub1->setEnabled(false);
    SaveasPub1 = item(Publication1, "SaveasPub1", QStringLiteral("Save as..."), QStringLiteral("Make a copy of current publication"));
    SaveasPub1->setEnabled(false);
    Publication1->addSeparator()->setObjectName(QStringLiteral("N3"));
    CompilePub1 = Publication1->addMenu(QStringLiteral("Compile Pub"));
    CompilePub1->setObjectName(QStringLiteral("CompilePub1"));
    CompilePub1->menuAction()->setObjectName(QStringLiteral("CompilePub1"));
    // The object name is part of the behaviour: Tcompilar::copyfilespub compares the sender's name
    // with "CopFil1" and scrambles the pages only on a match. Renaming this item would turn it
    // into a plain copy.
    CopFil1 = item(CompilePub1, "CopFil1", QStringLiteral("Copy && Encrypt (hte)"),
                   QStringLiteral("Encrypt and copy the publication files to a temporary output directory"));
    CopFil1->setEnabled(false);
    CopFil2 = item(CompilePub1, "CopFil2", QStringLiteral("Copy (htm)"),
                   QStringLiteral("Copy the publication files to a temporary output directory"));
    CopFil2->setEnabled(false);
    wirePublicationMenu();
    // The item itself is passed along as the sender, because its name selects the kind of compile.
    connect(CopFil1, &QAction::triggered, this, [this] { guarded([this] { CopyFilesPub(CopFil1); }); });
    connect(CopFil2, &QAction::triggered, this, [this] { guarded([this] { CopyFilesPub(CopFil2); }); });

    View1 = new QMenu(QStringLiteral("View"), this);
    View1->setObjectName(QStringLiteral("View1"));
    Preview1 = item(View1, "Preview1", QStringLiteral("Render/unrender"), QStringLiteral("Preview the selected text"), QKeySequence(QStringLiteral("Ctrl+R")));
    Preview1->setEnabled(false);
    Characterset1 = item(View1, "Characterset1", QStringLiteral("Character set"), QString());
    StyleTags1 = item(View1, "StyleTags1", QStringLiteral("Style Tags"), QStringLiteral("Open the tags palette"), QKeySequence(QStringLiteral("Ctrl+Y")));
    View1->addSeparator()->setObjectName(QStringLiteral("N4"));
    SResolutionMenu = View1->addMenu(QStringLiteral("Adjust screen resolution"));
    SResolutionMenu->setObjectName(QStringLiteral("SResolution"));
    SResolution = SResolutionMenu->menuAction();
    SResolution->setObjectName(QStringLiteral("SResolution"));
    // Needs a page to resize, so it stays disabled until setDocumentButtons switches it on.
    SResolution->setEnabled(false);
    _800 = item(SResolutionMenu, "_800", QStringLiteral("800x600"), QString());
    _800->setCheckable(true);
    _640 = item(SResolutionMenu, "_640", QStringLiteral("640x480"), QString());
    _640->setCheckable(true);
    connect(Characterset1, &QAction::triggered, this, [this] { guarded([this] { Charset(); }); });
    connect(StyleTags1, &QAction::triggered, this, [this] { guarded([this] { ShowTags(); }); });
    // The tick is the program's own: undo Qt's automatic toggle before resolution() inverts it.
    connect(_800, &QAction::triggered, this, [this] { _800->setChecked(!_800->isChecked()); guarded([this] { resolution(_800); }); });
    // Traced for an unticked item: Qt ticks it on the click, this line takes the tick off again,
    // and resolution() finds it unticked and ticks it. Without the line the two changes would
    // cancel out and the item could not be ticked.
    connect(_640, &QAction::triggered, this, [this] { _640->setChecked(!_640->isChecked()); guarded([this] { resolution(_640); }); });
    buildPreferencesItem();

    Window1 = new QMenu(QStringLiteral("Window"), this);
    Window1->setObjectName(QStringLiteral("Window1"));
    Cascade1 = item(Window1, "Cascade1", QStringLiteral("Cascade"), QStringLiteral("Arrange windows in cascade"));
    Tile1 = item(Window1, "Tile1", QStringLiteral("Tile horizontal"), QStringLiteral("Arrange windows as horizontal tiles"));
    Tilevertical1 = item(Window1, "Tilevertical1", QStringLiteral("Tile vertical"), QString());
    Arrangeicons1 = item(Window1, "Arrangeicons1", QStringLiteral("Arrange icons"), QStringLiteral("Arrange icons of minimized windows"));
    Cycle1 = item(Window1, "Cycle1", QStringLiteral("Cycle"), QStringLiteral("Cycle windows"), QKeySequence(QStringLiteral("Shift+F6")));
    Closeall1 = item(Window1, "Closeall1", QStringLiteral("Close all"), QStringLiteral("Close all the windows"));
    connect(Cascade1, &QAction::triggered, this, [this] { Cascada1Click(); });
    connect(Tile1, &QAction::triggered, this, [this] { Mosaico1Click(); });
    connect(Tilevertical1, &QAction::triggered, this, [this] { Tilevertical1Click(); });
    connect(Arrangeicons1, &QAction::triggered, this, [this] { Ordenarconos1Click(); });
    connect(Cycle1, &QAction::triggered, this, [this] { guarded([this] { Cycle1Click(); }); });
    connect(Closeall1, &QAction::triggered, this, [this] { guarded([this] { Cerratodas1Click(); }); });
    // The list of pages is made anew whenever the menu opens, so titles changed since the last
    // time are shown correctly.
    connect(Window1, &QMenu::aboutToShow, this, [this] { rebuildWindowMenu(); });

    About1 = new QMenu(QStringLiteral("Help"), this);
    About1->setObjectName(QStringLiteral("About1"));
    Indice1 = item(About1, "Indice1", QStringLiteral("Contents..."), QStringLiteral("Table of contents"));
    HTMLHelp1 = item(About1, "HTMLHelp1", QStringLiteral("HTML Help..."), QStringLiteral("HTML Reference Library"));
    About1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Acercade1 = item(About1, "Acercade1", QStringLiteral("About..."), QStringLiteral("Display program information"));
    connect(Indice1, &QAction::triggered, this, [this] { Indice1Click(); });
    connect(HTMLHelp1, &QAction::triggered, this, [this] { HTMLHelp1Click(); });
    connect(Acercade1, &QAction::triggered, this, [this] { Acercade1Click(); });

    // Every menu's own action carries the menu's designer name, for tests and screen readers.
    for (QMenu *m : {File1, Publication1, View1, Window1, About1})
        m->menuAction()->setObjectName(m->objectName());
    // No item is added to the window itself: while an editing window is active its File menu,
    // with the same shortcuts, stands in place of the frame's, and two actions with one
    // shortcut would make it ambiguous.
    mergeMenus();
    // With no page open the Window menu is hidden. actualizaMenuesyBotones shows it again and
    // lastEditorClosed hides it.
    Window1->menuAction()->setVisible(false);
}

// Makes one 25 by 25 button at a fixed position in Barra1. No layout manages the row, so x decides
// where the button stands and a new button needs a free place found by hand.
QToolButton *TMain::toolButton(const char *name, int x, const QString &hint, int pictureKind)
{
    auto *b = new QToolButton(Barra1);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 0, 25, 25);
    b->setIcon(drawnIcon(pictureKind));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setToolTip(hint);
    // Under the pointer this text travels up as a status tip event, which TMain::event shows in
    // the status panel.
    b->setStatusTip(hint);
    b->setAccessibleName(hint);
    return b;
}

void TMain::buildToolBar()
{
    // Neighbours in a group overlap by a pixel or touch, and groups are set apart by a small gap.
    // Save, for example, starts at 49 and ends before 74, and Copy opens the next group at 76.
    nuevoARt = toolButton("nuevoARt", 1, QStringLiteral("New"), 0);
    OpenBtn = toolButton("OpenBtn", 25, QStringLiteral("Open"), 1);
    SaveBtn = toolButton("SaveBtn", 49, QStringLiteral("Save"), 2);
    CopyBtn = toolButton("CopyBtn", 76, QStringLiteral("Copy"), 3);
    PasteBtn = toolButton("PasteBtn", 100, QStringLiteral("Paste"), 4);
    CutBtn = toolButton("CutBtn", 124, QStringLiteral("Cut"), 5);
    display = toolButton("display", 151, QStringLiteral("Preview in another window"), 6);
    display2 = toolButton("display2", 176, QStringLiteral("Render/unrender selected text"), 7);
    linkHTML = toolButton("linkHTML", 203, QStringLiteral("Define a link with another HTML file or bookmark"), 8);
    linkPicture = toolButton("linkPicture", 228, QStringLiteral("Insert BMP, GIF or JPG picture"), 9);
    linkAVI = toolButton("linkAVI", 253, QStringLiteral("Insert AVI video"), 10);
    backButton = toolButton("backButton", 280, QStringLiteral("Return to previous file"), 11);
    fwdButton = toolButton("fwdButton", 305, QStringLiteral("Go to next file"), 12);
    muestraTags = toolButton("muestraTags", 398, QStringLiteral("Show tags palette"), 13);
    Schar = toolButton("Schar", 432, QStringLiteral("Show Character Set"), 14);

    // These need an open page, a selection or a history. New and Open are left out because they
    // work on an empty frame.
    for (QToolButton *b : {SaveBtn, CopyBtn, PasteBtn, CutBtn, display, display2, linkHTML,
                           linkPicture, linkAVI, backButton, fwdButton})
        b->setEnabled(false);
    // Hidden to match the "quarvel" mode the program starts in; setStandard shows both.
    muestraTags->hide();
    Schar->hide();

    connect(nuevoARt, &QToolButton::clicked, this, [this] { guarded([this] { NewClick(); }); });
    connect(OpenBtn, &QToolButton::clicked, this, [this] { guarded([this] { Open1Click(); }); });
    connect(SaveBtn, &QToolButton::clicked, this, [this] { guarded([this] { SaveBtnClick(); }); });
    connect(CopyBtn, &QToolButton::clicked, this, [this] { CopyBtnClick(); });
    connect(PasteBtn, &QToolButton::clicked, this, [this] { PasteBtnClick(); });
    connect(CutBtn, &QToolButton::clicked, this, [this] { CutBtnClick(); });
    // The three insert buttons share one handler, which tells them apart by the button passed in.
    connect(linkHTML, &QToolButton::clicked, this, [this] { guarded([this] { insertEd(linkHTML); }); });
    connect(linkPicture, &QToolButton::clicked, this, [this] { guarded([this] { insertEd(linkPicture); }); });
    connect(linkAVI, &QToolButton::clicked, this, [this] { guarded([this] { insertEd(linkAVI); }); });
    connect(muestraTags, &QToolButton::clicked, this, [this] { guarded([this] { ShowTags(); }); });
    connect(Schar, &QToolButton::clicked, this, [this] { guarded([this] { Charset(); }); });
}

// ---- Start -------------------------------------------------------------------------------

void TMain::FormCreate()
{
    // Tool windows are Qt::Tool windows of the main window: above it, not above other programs,
    // so the application's activation events need no handling here.
    programDir = QCoreApplication::applicationDirPath();
    // The folder always ends in a slash after this, so file names can be appended directly, as in
    // programDir + "recent.ini". The test avoids a double slash when the program lies in the root
    // folder.
    if (!programDir.endsWith(QLatin1Char('/')))
        programDir += QLatin1Char('/');
    // The item follows what is found at start: without a readable help file it is greyed out
    // instead of failing when clicked.
    HTMLHelp1->setEnabled(fileReadable(programDir + QStringLiteral("HTML1.HLP")));
    // The defaults must be in place before loadConfigIni below, which overwrites only the settings
    // the file really holds.
    inicializa();
    Viewer->LoadDocumentLines(Memo1->toPlainText().split(QLatin1Char('\n')));
    // Without a window manager (a bare X server) maximising does nothing: take the screen's
    // available area as well.
    if (QScreen *sc = screen())
        setGeometry(sc->availableGeometry());
    // The flag is added to the current state, so other state bits survive. It comes after
    // setGeometry, which gives the size for the case where maximising has no effect.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The mode that stays in force when config.ini names no style.
    styleMode = QStringLiteral("quarvel");
    loadConfigIni();
}

// Gives the browser settings and the HTML 3.0 switch their start values; no file is read here.
void TMain::cargarSetupIni()
{
    previewBrowser = QStringLiteral("I");
    browserPathA.clear();
    browserPathB.clear();
    browserPathC.clear();
    ctrlShowsHtml3 = true;
}

// Puts settings and command table back to the start state. With both lists empty, comandos has no
// caption to find until they are filled.
void TMain::inicializa()
{
    cargarSetupIni();
    commandCodes.clear();
    commandNames.clear();
}

void TMain::DisplayHint(const QString &hint) { status->setText(hint); }

// Status tips from menu items and buttons rise to the window and are shown in its own panel, as
// there is no QStatusBar. Returning true ends their handling. The empty tip sent when the pointer
// leaves clears the panel, whatever text stood there.
bool TMain::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TMain::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // A window gets further show events, for instance after being hidden, so the start work is
    // tied to the first one.
    if (m_firstShow) {
        m_firstShow = false;
        // A zero timer puts the rest off until the event loop runs again. FormPaint may open a
        // page and raise message boxes, which should not happen inside the show event.
        QTimer::singleShot(0, this, [this] {
            // Memo1 is never shown: loading a font for it need not delay the first paint. It
            // has the editing windows' size too, and its font is loaded now (a hidden editor
            // loads it only when measured), so that opening the first page finds it loaded.
            Memo1->setFont(QFont(QStringLiteral("Courier New"), editorFontSize));
            Memo1->fontMetrics().height();
            if (firstPaint)
                guarded([this] { FormPaint(); });
        });
    }
}

// ---- The editing windows -----------------------------------------------------------------

Tedicion *TMain::activeEditor() const
{
    // currentSubWindow() stays set while a tool window has the focus.
    return qobject_cast<Tedicion *>(mdiArea->currentSubWindow());
}

// The pages in the order they were created, which the Window menu numbers and the exit questions
// follow. Sub-windows of other types are skipped.
QList<Tedicion *> TMain::editors() const
{
    QList<Tedicion *> out;
    for (QMdiSubWindow *w : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto *ed = qobject_cast<Tedicion *>(w))
            out << ed;
    return out;
}

// Swaps the start page for the editing area and hands the window to it. The area becomes the
// parent and thereby the owner. Callers such as NewClick rely on the new page being the active one
// on return.
void TMain::addEditor(Tedicion *editor)
{
    Viewer->hide();
    mdiArea->show();
    mdiArea->addSubWindow(editor);
    // The signal is sent from within the window's destructor, so the menus are merged one turn of
    // the event loop later, when the area no longer lists it. Both steps are bound to the frame
    // and lapse if that goes first.
    connect(editor, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] { mergeMenus(); });
    });
    editor->show();
    mdiArea->setActiveSubWindow(editor);
    mergeMenus();
}

// ---- What the editing windows ask of the frame -------------------------------------------

int TMain::nextDocumentNumber() { return ++documentCounter; }

// Brings the buttons into line when a page is about to close.
void TMain::editorClosing()
{
    // The closing window is still in the list, so a count of 1 means that none will remain. With
    // two pages open the count is 2 and the commands stay available for the other one.
    if (editors().size() <= 1) {
        lastEditorClosed();
        // No window is left to go back or forward in.
        backButton->setEnabled(false);
        fwdButton->setEnabled(false);
        return;
    }
    for (QToolButton *b : {display, display2, PasteBtn, SaveBtn, linkAVI, linkHTML, linkPicture})
        b->setEnabled(true);
    Preview1->setEnabled(true);
    SResolution->setEnabled(true);
}

// The room between the bars, in pixels. With a central widget 600 high, Barra1 at 26, Barra2
// hidden and the status panel at 18, the height is 556. Before the frame is shown no bar counts as
// visible and nothing is subtracted.
QSize TMain::freeClientArea() const
{
    const QWidget *client = centralWidget();
    int h = client->height();
    for (const QWidget *w : {static_cast<const QWidget *>(Barra1), static_cast<const QWidget *>(Barra2),
                             static_cast<const QWidget *>(status)})
        if (w && w->isVisible())
            h -= w->height();
    return QSize(client->width(), h);
}

// Lists the menus as the user sees them: a menu whose action is hidden, such as Window without a
// page, is left out.
QList<QMenu *> TMain::menuBarMenus() const
{
    QList<QMenu *> menus;
    for (QAction *a : menuBar()->actions())
        if (a->menu() && a->isVisible())
            menus << a->menu();
    return menus;
}

void TMain::setCopyCutEnabled(bool enabled)
{
    CopyBtn->setEnabled(enabled);
    CutBtn->setEnabled(enabled);
}

void TMain::setHistoryButtons(bool back, bool forward)
{
    fwdButton->setEnabled(forward);
    backButton->setEnabled(back);
}

// Builds the font from the globals at the time of the call. A window that already took its
// appearance keeps it until it asks again.
EditorAppearance TMain::editorAppearance() const
{
    QFont f(editorFontName);
    f.setPointSize(editorFontSize);
    f.setBold(editorFontStyle.bold);
    f.setItalic(editorFontStyle.italic);
    f.setUnderline(editorFontStyle.underline);
    f.setStrikeOut(editorFontStyle.strikeOut);
    return {f, editorFontColor, editorBackColor};
}

// Takes the font apart into the globals that editorAppearance puts together again; open windows
// are not touched here.
void TMain::setEditorFont(const QFont &f)
{
    editorFontName = f.family();
    // pointSize() is -1 for a font whose size was given in pixels. The previous size is kept then,
    // because a font cannot be set to -1 points.
    if (f.pointSize() > 0)
        editorFontSize = f.pointSize();
    editorFontStyle.bold = f.bold();
    editorFontStyle.italic = f.italic();
    editorFontStyle.underline = f.underline();
    editorFontStyle.strikeOut = f.strikeOut();
}

void TMain::setEditorBackColor(const QColor &color) { editorBackColor = color; }

// Rebuilds the menu bar from nothing for the active page. With a page the order is its file menu,
// Publication, its group menus, View, Window, Help; without one the frame's own File menu leads
// and the group menus are missing.
void TMain::mergeMenus()
{
    QMenuBar *bar = menuBar();
    // actions() returns a copy, so removing while walking through it does no harm. Removing takes
    // an action off the bar without deleting it; the menus stay with their windows.
    for (QAction *a : bar->actions())
        bar->removeAction(a);
    Tedicion *ed = activeEditor();
    bar->addAction(ed ? ed->Archivo1->menuAction() : File1->menuAction());
    bar->addAction(Publication1->menuAction());
    if (ed)
        for (QMenu *m : ed->groupMenus())
            bar->addAction(m->menuAction());
    bar->addAction(View1->menuAction());
    bar->addAction(Window1->menuAction());
    bar->addAction(About1->menuAction());
}

// Replaces the page entries below the fixed items of the Window menu. Only actions remembered in
// m_windowListActions are deleted, so whatever is added here must also be recorded there.
void TMain::rebuildWindowMenu()
{
    for (QAction *a : m_windowListActions) {
        Window1->removeAction(a);
        delete a;
    }
    m_windowListActions.clear();
    const QList<Tedicion *> list = editors();
    // Without pages the separator is left out too, so the menu does not end in a bare line.
    if (list.isEmpty())
        return;
    auto *sep = new QAction(Window1);
    sep->setSeparator(true);
    Window1->addAction(sep);
    m_windowListActions << sep;
    Tedicion *active = activeEditor();
    int n = 1;
    for (Tedicion *ed : list) {
        // An ampersand of the name is shown, not taken as an access key.
        const QString title = QString(ed->windowTitle()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number after the ampersand is the access key. Only its first digit counts, so the
        // tenth entry, "&10", answers to 1 like the first. The title is filled in last, so a "%1"
        // within a file name is not taken for a place marker.
        auto *a = new QAction(QStringLiteral("&%1 %2").arg(n++).arg(title), Window1);
        // Only the active window's entry carries a tick.
        a->setCheckable(ed == active);
        a->setChecked(ed == active);
        // The entry holds a guarded pointer: if the page is gone by the time the entry is chosen,
        // the pointer is null and nothing happens.
        connect(a, &QAction::triggered, this, [this, ed = QPointer<Tedicion>(ed)] {
            if (ed)
                mdiArea->setActiveSubWindow(ed);
        });
        Window1->addAction(a);
        m_windowListActions << a;
    }
}

static bool clipboardHasText()
{
    // mimeData() can be null, which counts as no text.
    const QMimeData *d = QApplication::clipboard()->mimeData();
    return d && d->hasText();
}

// Switches what depends only on a page being open. Paste, Copy and Cut are left to the callers,
// since they also depend on the clipboard and the selection.
void TMain::setDocumentButtons(bool on)
{
    for (QToolButton *b : {display, display2, SaveBtn, linkAVI, linkHTML, linkPicture})
        b->setEnabled(on);
    // Can switch the item on but not off: with on false it keeps the state it had.
    StyleTags1->setEnabled(on || StyleTags1->isEnabled());
    Preview1->setEnabled(on);
    SResolution->setEnabled(on);
}

// Full update after a page was opened, created or left over by Close all. It also brings the
// editing area and the Window menu into view, which actualizaMenuesyBotones2 does not.
void TMain::actualizaMenuesyBotones()
{
    Viewer->hide();
    mdiArea->show();
    Window1->menuAction()->setVisible(true);
    setDocumentButtons(true);
    StyleTags1->setEnabled(true);
    if (!editors().isEmpty()) {
        PasteBtn->setEnabled(clipboardHasText());
        Tedicion *ed = activeEditor();
        // Copy and Cut need a selection in the active page; with no active page both are off.
        const bool sel = ed && ed->Memo1->textCursor().hasSelection();
        CopyBtn->setEnabled(sel);
        CutBtn->setEnabled(sel);
    } else {
        PasteBtn->setEnabled(false);
        CopyBtn->setEnabled(false);
        CutBtn->setEnabled(false);
    }
}

// Update for a change of the active page alone. Unlike the full update it asks whether the page
// shows its source, because the insert and clipboard commands work on the source text.
void TMain::actualizaMenuesyBotones2()
{
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    display->setEnabled(true);
    display2->setEnabled(true);
    const bool source = ed->showsSource();
    linkAVI->setEnabled(source);
    linkHTML->setEnabled(source);
    linkPicture->setEnabled(source);
    // In the rendered view the clipboard buttons are off, even with text on the clipboard or a
    // selection in the hidden source.
    if (!source) {
        PasteBtn->setEnabled(false);
        CopyBtn->setEnabled(false);
        CutBtn->setEnabled(false);
    } else {
        PasteBtn->setEnabled(clipboardHasText());
        const bool sel = ed->Memo1->textCursor().hasSelection();
        CopyBtn->setEnabled(sel);
        CutBtn->setEnabled(sel);
    }
}

// The frame without pages. Both editorClosing and Cerratodas1Click end here, and setting the same
// state twice changes nothing.
void TMain::lastEditorClosed()
{
    Window1->menuAction()->setVisible(false);
    for (QToolButton *b : {display, display2, PasteBtn, SaveBtn, linkAVI, linkHTML, linkPicture})
        b->setEnabled(false);
    Preview1->setEnabled(false);
    SResolution->setEnabled(false);
}

// ---- Mode --------------------------------------------------------------------------------

void TMain::setQuarvel()
{
    // Besides recording the mode this hides the palette and character set buttons and the Style
    // Tags item, and offers the Publication menu. The character set item of the View menu is left
    // as it is.
    styleMode = QStringLiteral("quarvel");
    muestraTags->hide();
    Schar->hide();
    StyleTags1->setVisible(false);
    Publication1->menuAction()->setVisible(true);
}

// The counterpart of setQuarvel: tags and characters are offered and the Publication menu
// disappears. Visibility belongs to the menu's action, so it outlasts the rebuilding of the bar in
// mergeMenus.
void TMain::setStandard()
{
    styleMode = QStringLiteral("standard");
    muestraTags->show();
    Schar->show();
    StyleTags1->setVisible(true);
    Characterset1->setVisible(true);
    Publication1->menuAction()->setVisible(false);
}

// ---- Window commands ---------------------------------------------------------------------

void TMain::Cascada1Click() { mdiArea->cascadeSubWindows(); }

// Horizontal tiles are full-width strips one above the other; vertical tiles are full-height
// columns side by side; in window-list order, minimised windows left out.
static void tileWindows(QMdiArea *area, bool vertical)
{
    // Works from the list of all sub-windows and filters it, so minimised ones take no share of
    // the area.
    const QList<QMdiSubWindow *> list = area->subWindowList(QMdiArea::CreationOrder);
    QList<QMdiSubWindow *> shown;
    for (QMdiSubWindow *w : list)
        if (!w->isMinimized())
            shown << w;
    if (shown.isEmpty())
        return;
    // Edges are computed as size * i / n and a window reaches from its edge to the next, so
    // rounding leaves neither gap nor overlap. For 100 pixels and three windows the edges are 0,
    // 33, 66 and 100, giving widths of 33, 33 and 34.
    const QRect r = area->viewport()->rect();
    const int n = int(shown.size());
    for (int i = 0; i < n; ++i) {
        // A maximised window is first brought back to its normal state; otherwise the geometry
        // would not make it a tile.
        shown[i]->showNormal();
        if (vertical)
            shown[i]->setGeometry(r.width() * i / n, 0, r.width() * (i + 1) / n - r.width() * i / n, r.height());
        else
            shown[i]->setGeometry(0, r.height() * i / n, r.width(), r.height() * (i + 1) / n - r.height() * i / n);
    }
}

void TMain::Mosaico1Click() { tileWindows(mdiArea, false); }
void TMain::Tilevertical1Click() { tileWindows(mdiArea, true); }

void TMain::Ordenarconos1Click()
{
    // Minimised windows line up along the bottom edge of the client area.
    const QRect r = mdiArea->viewport()->rect();
    // The left edge of the next window, moved on by the width of the one just placed. The row does
    // not wrap, so many minimised windows run past the right border.
    int x = 0;
    for (QMdiSubWindow *w : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized())
            continue;
        const QSize s = w->size();
        w->move(x, r.height() - s.height());
        x += s.width();
    }
}

// After the switch the buttons are set for the page that has become active, which may show source
// or rendered text.
void TMain::Cycle1Click()
{
    if (editors().isEmpty())
        return;
    mdiArea->activateNextSubWindow();
    actualizaMenuesyBotones2();
}

// Closes from the newest page to the oldest. A page that refuses stays open and the loop goes on
// with the rest, whereas leaving the program stops at the first refusal.
void TMain::Cerratodas1Click()
{
    QList<Tedicion *> list = editors();
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        QPointer<Tedicion> ed = list.at(i);
        if (ed)
            ed->close();
    }
    // Closed windows may still wait for their deletion. Carrying it out now makes editors() below
    // count only the pages that really stayed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!editors().isEmpty())
        actualizaMenuesyBotones();
    else
        lastEditorClosed();
    mergeMenus();
}

// Decides the next state of the character window. Hidden: show it at 303. Visible at 303: roll it
// up to 0. Visible at 0: roll it down to 303 again. It touches no window, so the rule can be
// checked by itself.
CharsetStep charsetStep(bool visible, int clientHeight)
{
    if (!visible)
        return {true, 303};
    return {false, clientHeight == 0 ? 303 : 0};
}

void TMain::Charset()
{
    QWidget *w = metacaracteres;
    if (!w)
        return;
    // A window cannot always be 0 high (an X server makes it at least 1, a layout keeps its
    // minimum): at its smallest height it counts as rolled up.
    const int h = w->height();
    // Turns "as small as it gets" into 0 for charsetStep. With no minimum height, a window 1 pixel
    // high passes 0 and unrolls to 303, while one at 303 is passed unchanged and rolls up.
    const CharsetStep step = charsetStep(w->isVisible(), h <= qMax(1, w->minimumHeight()) ? 0 : h);
    w->resize(w->width(), step.clientHeight);
    if (step.show)
        w->show();
    w->raise();
}

void TMain::ShowTags()
{
    // Every call opens a further palette; each one frees itself when closed.
    auto *palette = new Testilos(this);
    palette->cargarOut();
    palette->show();
    // Gives the activation back to the main window, which the new palette may have taken.
    activateWindow();
}

// Applies the ticked window size to the active page. Only the two size items change the ticks;
// NewClick and pageOpened pass the frame itself, so a new page simply takes the size already
// chosen.
void TMain::resolution(QObject *sender)
{
    // At most one item stays ticked. Choosing the ticked one removes its tick, and the method then
    // returns further down without resizing anything.
    if (sender == _800) {
        _800->setChecked(!_800->isChecked());
        _640->setChecked(false);
    } else if (sender == _640) {
        _800->setChecked(false);
        _640->setChecked(!_640->isChecked());
    }
    QSize target;
    if (_800->isChecked())
        target = QSize(798, 548);
    else if (_640->isChecked())
        target = QSize(638, 412);
    else
        return;
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    // Sizes and frame are measured in the normal state, since a maximised or minimised window
    // would give other values.
    ed->showNormal();
    // Client size: the window's frame is what the sub-window adds around its widget.
    const QSize frame = ed->size() - ed->widget()->size();
    // With a frame of 8 by 34 around the widget, the 640x480 choice makes the window 646 by 446,
    // so the widget itself gets 638 by 412.
    ed->resize(target + frame);
    const int H = centralWidget()->height();
    const int W = centralWidget()->width();
    const int S = status->height();
    // Centres the window in the height left above the status panel. With H 700, S 18 and a window
    // 446 high this is (682 - 446) / 2 = 118. Dividing by 2.0 keeps the half pixel for nearestInt
    // to round.
    const int top = nearestInt((H - S - ed->height()) / 2.0);
    const int left = nearestInt((W - ed->width()) / 2.0);
    ed->move(left, top);
}

void TMain::insertEd(QObject *sender)
{
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    // The HTML Link, Picture and AVI Link commands of the window's Insert menu.
    const char *item = sender == linkHTML ? "HL1" : sender == linkPicture ? "Picture1" : sender == linkAVI ? "AVILink1" : nullptr;
    // The button sets off the page's own menu item, so both ways run the same code. An unknown
    // sender or a missing item leaves the action null and nothing happens.
    if (QAction *a = item ? ed->markupItem(QString::fromLatin1(item)) : nullptr)
        a->trigger();
}

void TMain::SaveBtnClick()
{
    if (Tedicion *ed = activeEditor())
        ed->Grabar1Click();
}

void TMain::CopyBtnClick()
{
    if (Tedicion *ed = activeEditor())
        ed->Memo1->copy();
}

void TMain::PasteBtnClick()
{
    if (Tedicion *ed = activeEditor())
        ed->Memo1->paste();
}

void TMain::CutBtnClick()
{
    if (Tedicion *ed = activeEditor())
        ed->Memo1->cut();
}

void TMain::Indice1Click() { HelpEngine::showContents(QStringLiteral("HELP.HLP"), programDir); }
void TMain::HTMLHelp1Click() { HelpEngine::showContents(QStringLiteral("HTML1.HLP"), programDir); }

void TMain::Acercade1Click()
{
    Tpresenta box(this);
    // The global points at a box on the stack, so it is valid only while runModal runs and is
    // reset right after.
    presenta = &box;
    runModal(box);
    presenta = nullptr;
}

// ---- Exit --------------------------------------------------------------------------------

void TMain::salirClick() { close(); }

// Asking and closing are two separate passes. A refusal at the third page thus leaves the first
// two open, although they had already agreed.
void TMain::closeEvent(QCloseEvent *e)
{
    // Every editing window is asked first, in window order; the first that refuses stops the exit.
    for (Tedicion *ed : editors()) {
        if (!ed->mayClose()) {
            e->ignore();
            return;
        }
    }
    // The publication is asked after the pages and can still stop the exit; so far no window has
    // been closed.
    if (!publicationMayExit()) {
        e->ignore();
        return;
    }
    // Asks nothing despite its place here: it writes the recent list, now that the exit is
    // certain.
    FormCloseQuery();
    // Then every window is destroyed without further questions.
    for (Tedicion *ed : editors())
        ed->closeWithoutAsking();
    e->accept();
    // Ends the event loop outright, as other windows of the program may still be open and would
    // keep it running.
    QCoreApplication::quit();
}

// ---- Page opening and recent files -------------------------------------------------------

namespace {

// Pairs of a description and its patterns, separated by bars; patterns within a pair are separated
// by semicolons.
const QString openFilter = QStringLiteral("HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*|All files (*.*)|*.*");

} // namespace

// The answer goes straight to OpenHTM, which takes the text "cancel" to mean that no file was
// chosen.
QString TMain::OPENDia(const QString &filter)
{
    return Modal::openFilePrompt(filter, this);
}

void TMain::Open1Click() { OpenHTM(OPENDia(openFilter)); }

namespace {

// Pages above this size reach the editor in parts, so that the program keeps answering.
constexpr qint64 largePage = 2 * 1024 * 1024;

} // namespace

// Opens a page from the file dialog or the command line. The file is read completely before a
// window is made or a number used up, so a failed read leaves the frame as it was.
void TMain::OpenHTM(const QString &path)
{
    if (path == QLatin1String("cancel"))
        return;
    QByteArray bytes;
    if (!readWholeFile(path, bytes)) {
        Modal::message(notExistsText(path), Modal::Kind::Warning, Modal::Buttons::Ok, this);
        return;
    }
    Viewer->hide();
    const qint64 size = bytes.size();
    // The message only informs: the page is opened afterwards whatever its size.
    if (size > 32700)
        Modal::message(QStringLiteral("Maximum allowable file lenght is 32 K.\r\nThe size of this file is %1 bytes.").arg(size),
                       Modal::Kind::Information, Modal::Buttons::Ok, this);
    auto *ed = new Tedicion(this);
    ++documentCounter;
    ed->setObjectName(QStringLiteral("File_%1").arg(documentCounter));
    ed->applyEditorAppearance();
    // The absolute path is taken now because pageOpened changes the current folder, after which a
    // relative path would point elsewhere.
    const QString file = QFileInfo(path).absoluteFilePath();
    // A page of exactly 2 MiB (2097152 bytes) still goes in whole; one byte more and it is loaded
    // in parts.
    if (size <= largePage) {
        ed->beginPage(Tedicion::preparePage(bytes), file);
        // Lets go of the raw bytes before the text is put into the editor, so both need not be in
        // memory together.
        bytes = QByteArray();
        ed->putNextPart(INT_MAX);
        pageOpened(ed, path);
        return;
    }
    // A large page: its window opens at once and the text comes in in parts, the status panel
    // telling how far it got, while the program goes on answering.
    const QString name = QFileInfo(path).fileName();
    // Loading goes on after this method has returned, so the callback holds a guarded pointer and
    // skips the report if the label no longer exists.
    QPointer<QLabel> panel = status;
    ed->loadInParts(std::move(bytes), file,
                    [panel, name](int percent) {
                        if (panel)
                            panel->setText(percent < 100 ? QStringLiteral("Loading %1: %2%").arg(name).arg(percent) : QString());
                    },
                    [] {});
    // Runs at once, while the text may still be coming in; nothing in pageOpened may count on the
    // complete page.
    pageOpened(ed, path);
}

// The steps shared by both ways of loading: name the window, show it, set the buttons, record the
// file and move to its folder.
void TMain::pageOpened(Tedicion *ed, const QString &path)
{
    ed->setWindowTitle(path);
    // This field is where pageFolder() later reads the page's location from, so it must hold the
    // path and not just a title.
    ed->nombre->setText(path);
    addEditor(ed);
    actualizaMenuesyBotones();
    // Must come before the change of folder, since the entry is resolved against the current one.
    // Started in /work, "docs/a.htm" is recorded as /work/docs/a.htm; afterwards it would become
    // /work/docs/docs/a.htm.
    agregaFIleOPen(path);
    const QString folder = QFileInfo(path).absolutePath();
    // By this point the page is open and recorded. The exception leaves both in place and skips
    // only the resizing.
    if (!QDir::setCurrent(folder))
        throw ProgramError(QStringLiteral("I/O error 3"));
    resolution(this);
}

void TMain::agregaFIleOPen(const QString &path)
{
    // recent.ini holds one entry a line: a name with a line break would come back as two.
    if (!recFiles || path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        return;
    // cleanPath removes "." and ".." parts, so "docs/../a.htm" and "a.htm" are handed on as the
    // same entry.
    recFiles->addEntry(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

// A missing list window and an empty list are answered alike, with a message.
void TMain::recent()
{
    if (!recFiles || recFiles->entries().isEmpty()) {
        Modal::message(QStringLiteral("Empty List"), Modal::Kind::Information, Modal::Buttons::Ok, this);
        return;
    }
    recFiles->show();
    recFiles->raise();
    recFiles->activateWindow();
}

// The start work that waits until the window is up: load the recent list, then open the page named
// on the command line.
void TMain::FormPaint()
{
    firstPaint = false;
    const QString ini = programDir + QStringLiteral("recent.ini");
    QByteArray bytes;
    // An unreadable or absent recent.ini is passed over silently and the list stays as it is. This
    // has to happen before OpenHTM adds the page, because setEntries replaces the entries.
    if (recFiles && fileReadable(ini) && readWholeFile(ini, bytes))
        recFiles->setEntries(splitTextLines(bytes));
    if (commandLine.isEmpty())
        return;
    // A relative argument is taken against the folder the program was started in.
    const QString page = QFileInfo(commandLine.constFirst()).absoluteFilePath();
    // The result is not checked: if the folder does not exist, OpenHTM cannot read the page either
    // and reports it.
    QDir::setCurrent(QFileInfo(page).absolutePath());
    OpenHTM(page);
}

// Stores the recent list. A failed write gives only a beep, and the exit goes on.
void TMain::FormCloseQuery()
{
    if (!recFiles)
        return;
    if (!writeFileAtomically(programDir + QStringLiteral("recent.ini"), joinTextLines(recFiles->entries())))
        Modal::beep();
}

// ---- Preferences -------------------------------------------------------------------------

void TMain::buildPreferencesItem()
{
    View1->addSeparator()->setObjectName(QStringLiteral("N5"));
    Preferences1 = item(View1, "Preferences1", QStringLiteral("Preferences..."),
                        QStringLiteral("Choose the preview browser, the HTML 3.0 options and the style"));
    connect(Preferences1, &QAction::triggered, this, [this] { guarded([this] { Preferences1Click(); }); });
}

// Runs the dialog with the current settings and takes them over after OK; after a cancel no
// setting has changed.
void TMain::Preferences1Click()
{
    PrefSettings s;
    bool ok = false;
    {
        // The inner block destroys the dialog before the settings take effect and before a
        // possible error message appears. The fields are therefore copied into s while it still
        // exists.
        Tpreferencias dialog(this);
        preferencias = &dialog;
        // Declared after the dialog, so it is destroyed first: the global is cleared before the
        // dialog goes, also when an exception leaves the block.
        struct Release {
            ~Release() { preferencias = nullptr; }
        } release;
        dialog.setFields({previewBrowser, browserPathA, browserPathB, browserPathC,
                          ctrlShowsHtml3, styleMode});
        ok = runModal(dialog);
        if (ok)
            s = dialog.fields();
    }
    if (!ok)
        return;
    browserPathA = s.browserPathA;
    browserPathB = s.browserPathB;
    browserPathC = s.browserPathC;
    previewBrowser = s.previewBrowser;
    ctrlShowsHtml3 = s.ctrlShowsHtml3;
    // The hint has to follow the switch, otherwise the status panel would describe the former
    // setting.
    html3Hint = html3HintFor(ctrlShowsHtml3);
    if (s.styleMode == QLatin1String("quarvel"))
        setQuarvel();
    else
        setStandard();
    // The settings are in effect even when the file cannot be written.
    QString error;
    if (!writeConfigIni(programDir + QStringLiteral("config.ini"), s, &error))
        Modal::message(error, Modal::Kind::Error, Modal::Buttons::Ok, this);
}

// The values are optional: one missing from the file leaves the default set by cargarSetupIni or
// FormCreate untouched.
void TMain::loadConfigIni()
{
    const ConfigIniValues v = readConfigIni(programDir + QStringLiteral("config.ini"));
    if (v.previewBrowser)
        previewBrowser = *v.previewBrowser;
    if (v.browserPathA)
        browserPathA = *v.browserPathA;
    if (v.browserPathB)
        browserPathB = *v.browserPathB;
    if (v.browserPathC)
        browserPathC = *v.browserPathC;
    // The hint is derived only when the file holds the switch; without it html3Hint keeps its
    // previous text.
    if (v.ctrlShowsHtml3) {
        ctrlShowsHtml3 = *v.ctrlShowsHtml3;
        html3Hint = html3HintFor(ctrlShowsHtml3);
    }
    if (v.styleMode) {
        // A saved "quarvel" is the start state of that mode: the menus keep their stored state
        // (View > Style Tags still opens the palette). Only an OK in the Preferences dialog
        // hides what that mode hides.
        if (*v.styleMode == QLatin1String("quarvel"))
            styleMode = QStringLiteral("quarvel");
        else
            setStandard();
    }
}

// ---- New page ----------------------------------------------------------------------------

void TMain::NewClick()
{
    auto *ed = new Tedicion(this);
    // The name uses the next number while the counter is raised only after writeHTML. With the
    // counter at 2 the page is called "File_3", and an exception in between leaves the counter at
    // 2.
    const QString name = QStringLiteral("File_%1").arg(documentCounter + 1);
    ed->setObjectName(name);
    ed->nombre->setText(name);
    // Has to come before writeHTML, which receives only the frame: target() and edit() lead to the
    // active editing window, and that must be the new page.
    addEditor(ed);
    // New pages get no document-type line.
    writeHTML(*this, QString());
    ++documentCounter;
    actualizaMenuesyBotones();
    ed->applyEditorAppearance();
    // Passing the frame changes no tick; it only gives the new page the size chosen in the View
    // menu, if there is one.
    resolution(this);
}

// ---- The host of the builders and the markup windows ---------------------------------------

EditTarget *TMain::target()
{
    Tedicion *ed = activeEditor();
    if (!ed)
        return nullptr;
    // The adapter is kept in the frame and replaced at the next call, so a returned pointer is
    // good only until target() is called again. Callers must be ready for null when no page is
    // open.
    m_target.emplace(ed->Memo1);
    return &*m_target;
}

// The edits go to the active editing window's source editor as one step for Undo; nothing
// happens while no editing window is open.
void TMain::edit(const std::function<void(EditTarget &)> &edits)
{
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    // Declared before the target, so the scope is closed last and encloses all the edits.
    CommandScope scope(ed);
    MemoTarget target(ed->Memo1);
    edits(target);
}

QString TMain::editingMode() const { return styleMode; }

// Showing the hint and answering are independent: the decision can ask for the hint whichever way
// the answer goes.
bool TMain::HTML3Enabled(const ShiftState &shift)
{
    const Html3Decision d = html3Decision(shift, ctrlShowsHtml3, styleMode);
    if (d.showHint)
        status->setText(html3Hint);
    return d.enabled;
}

QWidget *TMain::dialogOwner() { return this; }

QString TMain::pageFolder() const
{
    // Without a page the folder is empty, and callers have to cope with that.
    Tedicion *ed = activeEditor();
    return ed ? pageFolderOf(ed->nombre->text()) : QString();
}

void TMain::setDocumentDir(const QString &folder) { documentDir = folder; }

QString TMain::programFolder() const { return programDir; }

QString TMain::statusText() const { return status->text(); }

void TMain::setStatusText(const QString &text) { DisplayHint(text); }

// ---- Dispatch ----------------------------------------------------------------------------

void TMain::comandos(QObject *sender, const QString &caption, const ShiftState &shift)
{
    // Runs the command that belongs to a caption. The sender plays no part: the trimmed caption
    // alone selects the command, so it must match an entry of commandNames.
    Q_UNUSED(sender);
    activateWindow();
    const QString name = trimSpaces(caption);
    // The title changes even when no page is open or the caption turns out to have no command.
    setWindowTitle(name);
    const int code = commandCodeFor(commandNames, commandCodes, name);
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    // The snapshot comes first, for every caption: Undo goes back to the text before the row.
    ed->Memo1Change();
    // Only 1 to 99 are command numbers; anything else, such as an unknown caption may give, ends
    // here with the snapshot taken but the text unchanged.
    if (code < 1 || code > 99)
        return;
    const CommandRow *row = commandRow(code);
    // A number may have no row, and a row may have no builder; in both cases there is nothing to
    // run.
    if (!row || !row->builder.run)
        return;
    // Groups the builder's edits on this page, as edit() does. It is opened only once a builder is
    // certain to run.
    CommandScope scope(ed);
    runBuilderRef(*this, row->builder, row->argument, shift);
}

// Overwrites the start page text in the hidden memo with one relation name a line. Viewer has its
// own loaded copy of that page by then, since the constructor fills it.
void TMain::llenarRel()
{
    Memo1->setPlainText(relationNames().join(QLatin1Char('\n')));
}
