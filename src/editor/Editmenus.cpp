/*
 * Fills the window's markup menus from one static table and carries out what the user picks there.
 * Each item row holds either a builder, which runs over the frame's MarkupHost, or a method of
 * Tedicion reached through a small adapter; buildMarkupMenus() turns the rows into menus and
 * actions and connects them. The keys Ctrl+Enter and Ctrl+1 to Ctrl+6 take another way: an event
 * filter on Memo1 hands their release to Memo1KeyUp(). Builder commands do nothing while there is
 * no frame, whereas the pop-up, text file, type specs and special character commands edit Memo1
 * directly through a MemoTarget. The menus made elsewhere and Memo1 must exist before
 * buildMarkupMenus() runs.
 */
#include "editor/Editmenus.h"

#include "editor/Edit.h"
#include "editor/EditorHost.h"
#include "platform/TextFiles.h"
#include "platform/Utiles.h"
#include "editor/CommandScope.h"
#include "editor/Avisform.h"
#include "markup/BuilderCall.h"
#include "markup/EditTarget.h"
#include "markup/MarkupHost.h"
#include "markup/blocks/Block.h"
#include "markup/blocks/Linbreak.h"
#include "markup/blocks/Lines.h"
#include "markup/blocks/Paragh.h"
#include "markup/blocks/Prefor.h"
#include "markup/body/Bodytag.h"
#include "markup/body/Color.h"
#include "markup/body/Eimagn.h"
#include "markup/fonts/Basef.h"
#include "markup/fonts/Fontenum.h"
#include "markup/forms/Forma2.h"
#include "markup/forms/Forma3.h"
#include "markup/forms/Forma4.h"
#include "markup/forms/Forma5.h"
#include "markup/head/Headlink.h"
#include "markup/head/Headplace.h"
#include "markup/layout/Forname.h"
#include "markup/lists/Listopt.h"
#include "markup/tables/Table2n.h"
#include "markup/tables/Tablenet.h"
#include "markup/tables/Taexpnet.h"
#include "markup/Compose.h"
#include "editor/Popupu.h"
#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/Modal.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

// The empty shift state given to builders from here, so a modifier held at that moment, such as
// the Ctrl of Ctrl+Enter, is not passed on to them.
const ShiftState menuShift{};

namespace {

// The host the markup menus' builders run over; null while no frame is there.
MarkupHost *builderHost()
{
    // Asked anew for each command and not kept, because the window reaches its frame only while
    // the frame lives.
    EditorHost *host = editorHost();
    return host ? &host->markupHost() : nullptr;
}

} // namespace

namespace {

// Gives methods with and without a text parameter one common function shape, so that a table row
// can hold either as a plain pointer. The method is a template argument, which makes a separate
// adapter for each one.
template <auto Fn>
void callEditor(Tedicion &e, const QString &arg)
{
    using F = decltype(Fn);
    // The choice has to be made at compile time: the branch not taken is never instantiated, and a
    // call with the wrong number of arguments would not compile. N11Click receives its row's "3",
    // for instance, while Color1Click is called without the row's empty argument.
    if constexpr (std::is_invocable_v<F, Tedicion &, const QString &>)
        (e.*Fn)(arg);
    else
        (e.*Fn)();
}

} // namespace

// Takes the bare method name, qualifies it with Tedicion and also keeps it as text:
// EDITOR(H1Click) yields the adapter for &Tedicion::H1Click and the string "H1Click".
#define EDITOR(fn) (EditorCommandRef{&callEditor<&Tedicion::fn>, #fn})
// The null function is what the click handler tests to go on to the row's builder.
#define NO_COMMAND (EditorCommandRef{nullptr, ""})

using K = MenuCommandRow;

// Row order is menu order. A Submenu row must stand before the rows that name it as their menu,
// because the parent is looked up while the rows are being worked through. Item names must differ
// from each other, and so must submenu names, since both serve as keys and a repeated key would
// replace the earlier entry.
const QList<MenuCommandRow> &markupMenuTable()
{
    // Built on the first call and kept until the program ends; the menu actions hold pointers to
    // these rows, so the list must stay static and unchanged. The columns are kind, parent menu,
    // name, caption, shortcut, hint, builder, command and argument. A doubled ampersand in a
    // caption shows as a single one. The keys of the headings and of Paragraph stand inside the
    // caption and not in the shortcut column, because the key filter on Memo1 handles them.
    static const QList<MenuCommandRow> rows = {
    // File > Document Setup
    {K::Item, "DocumentSetup1", "Metarefresh1", "Meta [refresh]", "", "Insert <META HTTP-EQUIV=\"Refresh\"...", BUILDER(tagHeader), NO_COMMAND, "META"},
    {K::Item, "DocumentSetup1", "ImageColorSound1", "Image, Color && Sound...", "", "Body properties", NO_BUILDER, EDITOR(ImageColorSound1Click), ""},
    {K::Item, "DocumentSetup1", "Title1", "Title", "", "Title tag", BUILDER(tagHeader), NO_COMMAND, "TITLE"},
    {K::Item, "DocumentSetup1", "BaseFontSize1", "BaseFont Size...", "", "Set BaseFont size (1-7)", BUILDER(tagBaseFont), NO_COMMAND, "3"},
    // Style, after "Editor options"
    {K::Separator, "Style1", "N7", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Style1", "Typespecs1", "Type specs...", "Ctrl+T", "", NO_BUILDER, EDITOR(Typespecs1Click), ""},
    {K::Submenu, "Style1", "Style2", "   Style", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Style2", "Bold1", "Bold", "Ctrl+B", "", BUILDER(tagA), NO_COMMAND, "B"},
    {K::Item, "Style2", "Italic1", "Italic", "Ctrl+I", "", BUILDER(tagA), NO_COMMAND, "I"},
    {K::Item, "Style2", "Teletype1", "Teletype", "", "", BUILDER(tagA), NO_COMMAND, "TT"},
    {K::Item, "Style2", "Underline1", "Underline", "Ctrl+U", "", BUILDER(tagA), NO_COMMAND, "U"},
    {K::Item, "Style2", "Superscript1", "Superscript", "", "", BUILDER(tagA), NO_COMMAND, "SUP"},
    {K::Item, "Style2", "Subscript1", "Subscript", "", "", BUILDER(tagA), NO_COMMAND, "SUB"},
    {K::Item, "Style2", "Big1", "Big", "", "", BUILDER(tagA), NO_COMMAND, "BIG"},
    {K::Item, "Style2", "Small1", "Small", "", "", BUILDER(tagA), NO_COMMAND, "SMALL"},
    {K::Submenu, "Style1", "Size1", "   Size", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Size1", "N11", "1 (small)", "", "", NO_BUILDER, EDITOR(N11Click), "1"},
    {K::Item, "Size1", "N21", "2", "", "", NO_BUILDER, EDITOR(N11Click), "2"},
    {K::Item, "Size1", "N31", "3", "", "", NO_BUILDER, EDITOR(N11Click), "3"},
    {K::Item, "Size1", "N41", "4", "", "", NO_BUILDER, EDITOR(N11Click), "4"},
    {K::Item, "Size1", "N51", "5", "", "", NO_BUILDER, EDITOR(N11Click), "5"},
    {K::Item, "Size1", "N61", "6", "", "", NO_BUILDER, EDITOR(N11Click), "6"},
    {K::Item, "Size1", "N71", "7 (bigger)", "", "", NO_BUILDER, EDITOR(N11Click), "7"},
    {K::Item, "Style1", "Color1", "   Color...", "", "", NO_BUILDER, EDITOR(Color1Click), ""},
    // ("Change case" stands here)
    {K::Separator, "Style1", "N8", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Submenu, "Style1", "Headers1", "Headers", "", "Titles", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Headers1", "H1", "H1    Ctrl+1", "", "", NO_BUILDER, EDITOR(H1Click), "1"},
    {K::Item, "Headers1", "H2", "H2    Ctrl+2", "", "", NO_BUILDER, EDITOR(H1Click), "2"},
    {K::Item, "Headers1", "H3", "H3    Ctrl+3", "", "", NO_BUILDER, EDITOR(H1Click), "3"},
    {K::Item, "Headers1", "H4", "H4    Ctrl+4", "", "", NO_BUILDER, EDITOR(H1Click), "4"},
    {K::Item, "Headers1", "H5", "H5    Ctrl+5", "", "", NO_BUILDER, EDITOR(H1Click), "5"},
    {K::Item, "Headers1", "H6", "H6    Ctrl+6", "", "", NO_BUILDER, EDITOR(H1Click), "6"},
    {K::Submenu, "Style1", "List1", "List", "", "Bulleted list", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "List1", "Unordered1", "Unordered", "", "", BUILDER(tagList), NO_COMMAND, "UL"},
    {K::Item, "List1", "Ordered1", "Ordered", "", "", BUILDER(tagList), NO_COMMAND, "OL"},
    {K::Item, "List1", "Listelement1", "   List element", "Ctrl+L", "", BUILDER(tagSimples), NO_COMMAND, "LI"},
    {K::Separator, "List1", "N9", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "List1", "Definition1", "Definition", "", "", BUILDER(tagList), NO_COMMAND, "DL"},
    {K::Item, "List1", "Term1", "   Term", "", "", BUILDER(tagB), NO_COMMAND, "DT"},
    {K::Item, "List1", "Definition2", "   Definition", "", "", BUILDER(tagB), NO_COMMAND, "DD"},
    {K::Submenu, "Style1", "Format1", "Format", "", "Format paragraphs", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Format1", "Paragraph1", "Paragraph    Ctrl+Enter", "", "", BUILDER(tagParr), NO_COMMAND, ""},
    {K::Item, "Format1", "Center1", "Center", "Ctrl+E", "", BUILDER(tagA), NO_COMMAND, "CENTER"},
    {K::Item, "Format1", "LineBreak1", "Line Break", "", "", BUILDER(lineBreak), NO_COMMAND, ""},
    {K::Item, "Format1", "Horizontalline1", "Horizontal line", "", "", BUILDER(tagLines), NO_COMMAND, "HR"},
    {K::Item, "Format1", "PreformattedText1", "Preformatted Text", "", "", BUILDER(tagPre), NO_COMMAND, ""},
    {K::Item, "Format1", "Blockquote1", "Blockquote", "", "", BUILDER(tagBQ), NO_COMMAND, ""},
    {K::Submenu, "Style1", "IdiomaticElements1", "Idiomatic Elements", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "IdiomaticElements1", "Citation1", "Citation", "", "", BUILDER(tagA), NO_COMMAND, "CITE"},
    {K::Item, "IdiomaticElements1", "Code1", "Code", "", "", BUILDER(tagA), NO_COMMAND, "CODE"},
    {K::Item, "IdiomaticElements1", "Emphasis1", "Emphasis", "", "", BUILDER(tagA), NO_COMMAND, "EM"},
    {K::Item, "IdiomaticElements1", "Keyboard1", "Keyboard", "", "", BUILDER(tagA), NO_COMMAND, "KBD"},
    {K::Item, "IdiomaticElements1", "Sample1", "Sample", "", "", BUILDER(tagA), NO_COMMAND, "SAMP"},
    {K::Item, "IdiomaticElements1", "Strong1", "Strong", "", "", BUILDER(tagA), NO_COMMAND, "STRONG"},
    {K::Item, "IdiomaticElements1", "Variable1", "Variable", "", "", BUILDER(tagA), NO_COMMAND, "VAR"},
    // Insert
    {K::Item, "Insert1", "Picture1", "Picture", "", "Insert BMP, GIF or JPG picture", NO_BUILDER, EDITOR(Picture1Click), ""},
    {K::Separator, "Insert1", "N10", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Insert1", "Bookmark1", "Bookmark", "", "Define an Hypertext Anchor", BUILDER(tagAnchor), NO_COMMAND, "A"},
    {K::Item, "Insert1", "HL1", "HTML Link", "", "Define a link with another HTML file or bookmark", BUILDER(tagHLInk), NO_COMMAND, ""},
    {K::Item, "Insert1", "Linkwithsound1", "Sound Link", "", "Insert a WAV or MID sound", NO_BUILDER, EDITOR(Linkwithsound1Click), ""},
    {K::Item, "Insert1", "AVILink1", "AVI Link", "", "Insert AVI video", NO_BUILDER, EDITOR(AVILink1Click), ""},
    {K::Separator, "Insert1", "N12", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Insert1", "Popup1", "Pop up...", "", "Insert a pop-up comment", NO_BUILDER, EDITOR(Popup1Click), ""},
    {K::Item, "Insert1", "Comment1", "Comment", "", "Insert an invisible comment", BUILDER(tagAnchor), NO_COMMAND, "C"},
    {K::Submenu, "Insert1", "Specialcharacters1", "Special characters", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Specialcharacters1", "SPminus", "<", "", "", NO_BUILDER, EDITOR(SPminusClick), ""},
    {K::Item, "Specialcharacters1", "SPPlus", ">", "", "", NO_BUILDER, EDITOR(SPPlusClick), ""},
    {K::Item, "Specialcharacters1", "SPAmp", "&&", "", "", NO_BUILDER, EDITOR(SPAmpClick), ""},
    {K::Item, "Specialcharacters1", "SPQuoted", "\"", "", "", NO_BUILDER, EDITOR(SPQuotedClick), ""},
    {K::Item, "Specialcharacters1", "Nonbreakspace1", "No breaking space", "", "", NO_BUILDER, EDITOR(Nonbreakspace1Click), ""},
    {K::Separator, "Insert1", "N13", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Insert1", "Textfile1", "Text file", "", "Insert ASCII text (< 32 Kb)", NO_BUILDER, EDITOR(Textfile1Click), ""},
    // Table
    {K::Item, "Table1", "Expert1", "Expert", "", "Open the Expert Table Generator", BUILDER(tagTableExpN), NO_COMMAND, ""},
    {K::Item, "Table1", "Table2", "Table", "", "Insert a Table", BUILDER(tagTableNet), NO_COMMAND, ""},
    {K::Separator, "Table1", "N14", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "Table1", "Header1", "Header", "", "Insert Table Header", BUILDER(tagTableN), NO_COMMAND, "3"},
    {K::Item, "Table1", "Row1", "Row", "", "Insert Table Row", BUILDER(tagTableN), NO_COMMAND, "2"},
    {K::Item, "Table1", "Data1", "Data", "", "Insert Table Data", BUILDER(tagTableN), NO_COMMAND, "4"},
    {K::Separator, "Table1", "N15", "", "", "", NO_BUILDER, NO_COMMAND, ""},
    {K::Submenu, "Table1", "HorAlign1", "Hor. Align.", "", "Horizontal alignment", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "HorAlign1", "HCenter1", "Center", "", "", BUILDER(tagt), NO_COMMAND, "ALIGN=CENTER"},
    {K::Item, "HorAlign1", "HLeft1", "Left", "", "", BUILDER(tagt), NO_COMMAND, "ALIGN=LEFT"},
    {K::Item, "HorAlign1", "HRight1", "Right", "", "", BUILDER(tagt), NO_COMMAND, "ALIGN=RIGHT"},
    {K::Submenu, "Table1", "VerAlign1", "Ver. Align.", "", "Vertical alignment", NO_BUILDER, NO_COMMAND, ""},
    {K::Item, "VerAlign1", "VTop1", "Top", "", "", BUILDER(tagt), NO_COMMAND, "VALIGN=TOP"},
    {K::Item, "VerAlign1", "VMiddle1", "Middle", "", "", BUILDER(tagt), NO_COMMAND, "VALIGN=MIDDLE"},
    {K::Item, "VerAlign1", "VBottom1", "Bottom", "", "", BUILDER(tagt), NO_COMMAND, "VALIGN=BOTTOM"},
    // Form
    {K::Item, "Form1", "Form2", "Form", "", "Insert a Form", BUILDER(tagForm), NO_COMMAND, ""},
    {K::Item, "Form1", "Input1", "Input", "", "Input field or button", BUILDER(tagInput), NO_COMMAND, ""},
    {K::Item, "Form1", "Select1", "Select", "", "Listbox with options", BUILDER(tagsELECT), NO_COMMAND, ""},
    {K::Item, "Form1", "Option1", "   Option", "", "Insert option in listbox", BUILDER(tagForma), NO_COMMAND, ""},
    {K::Item, "Form1", "Textarea1", "Text area", "", "Text memo area", BUILDER(tagtexto), NO_COMMAND, ""},
    };
    return rows;
}

// ---- Building the menus ------------------------------------------------------------------

namespace {

// Key releases of the editor reach the window's key commands; the presses of those keys are
// taken here, so that Ctrl+Enter leaves no line break behind.
class MarkupKeys : public QObject {
public:
    // The window is the filter's parent and deletes it, so m_ed needs no check for null.
    explicit MarkupKeys(Tedicion *ed) : QObject(ed), m_ed(ed) {}

protected:
    // Returning true keeps the event from the editor, false lets it through. Events other than key
    // presses and releases pass untouched.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // The modifiers are those of this very event, so Ctrl must still be down when the key
        // comes up for the command to run.
        if (!isCommandKey(k))
            return false;
        // A key held down sends a run of repeated releases; only the real one at the end counts,
        // so one long press gives one heading and not a row of them.
        if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat())
            guarded([&] { m_ed->Memo1KeyUp(k->key(), k->modifiers()); });
        Q_UNUSED(watched);
        // Reached by presses, repeats and the final release alike: the editor sees none of them,
        // whatever Memo1KeyUp() answered.
        return true;
    }

private:
    static bool isCommandKey(const QKeyEvent *k)
    {
        // The keypad flag is left out of this mask on purpose of the comparison below: Ctrl with
        // the keypad's Enter carries that flag and still has to count as Ctrl alone. Ctrl+Shift+1
        // fails the test.
        const Qt::KeyboardModifiers held = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (held != Qt::ControlModifier)
            return false;
        // Qt reports the main keyboard's key as Key_Return and the keypad's as Key_Enter.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return true;
        // The digits of the main keyboard only.
        return k->key() >= Qt::Key_1 && k->key() <= Qt::Key_6 && !(k->modifiers() & Qt::KeypadModifier);
    }
    Tedicion *m_ed;
};

} // namespace

// Meant to run once per window, after the six top menus and Memo1 are made; a second run would add
// every entry again. Style1 must already hold at least its first entry, because that one is taken
// off the list unconditionally.
void Tedicion::buildMarkupMenus()
{
    // Starts the lookup with the menus that already exist; each submenu joins it when its row is
    // reached.
    m_markupMenus = {{QStringLiteral("Archivo1"), Archivo1}, {QStringLiteral("DocumentSetup1"), DocumentSetup1},
                     {QStringLiteral("Style1"), Style1}, {QStringLiteral("Insert1"), Insert1},
                     {QStringLiteral("Table1"), Table1}, {QStringLiteral("Form1"), Form1}};
    // What the Style menu already holds after "Editor options" moves behind the new entries.
    QList<QAction *> styleTail = Style1->actions();
    // The list is a copy, so this only spares the first entry from the removal below; the menu
    // itself keeps it in place.
    styleTail.removeFirst();   // Editor options
    // Removing an action from a menu does not delete it, so the same actions can be added again
    // further down.
    for (QAction *a : styleTail)
        Style1->removeAction(a);

    for (const MenuCommandRow &row : markupMenuTable()) {
        // An unknown menu name gives null, which the assertion reports in debug builds only; a new
        // row must therefore name one of the seeded menus or a submenu from an earlier row.
        QMenu *menu = m_markupMenus.value(QString::fromLatin1(row.menu));
        Q_ASSERT(menu);
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
        case MenuCommandRow::Separator:
            menu->addSeparator()->setObjectName(name);
            break;
        case MenuCommandRow::Submenu: {
            QMenu *sub = menu->addMenu(QString::fromUtf8(row.caption));
            sub->setObjectName(name);
            // The name goes on both the menu and the action that stands for it in its parent, so
            // either can be found by it. The hint belongs on the action, as that is what gets
            // highlighted in the parent menu.
            sub->menuAction()->setObjectName(name);
            sub->menuAction()->setStatusTip(QString::fromUtf8(row.hint));
            // From here on later rows can name this submenu as their parent: the Style2 row makes
            // the menu that the Bold1 row then goes into.
            m_markupMenus.insert(name, sub);
            break;
        }
        case MenuCommandRow::Item: {
            QAction *a = Menus::item(menu, row.name, QString::fromUtf8(row.caption), QString::fromUtf8(row.hint),
                                     QKeySequence(QString::fromLatin1(row.shortcut)));
            m_markupItems.insert(name, a);
            // Points into the static table, so it stays valid for as long as the action can be
            // triggered.
            const MenuCommandRow *r = &row;
            // With the window as context object, Qt drops the connection when the window is
            // destroyed.
            connect(a, &QAction::triggered, this, [this, r] {
                guarded([this, r] {
                    const QString argument = QString::fromLatin1(r->argument);
                    // Opened before the choice between command and builder, so both run inside it.
                    // Typespecs1Click() opens one of its own, so on that path the scopes nest.
                    CommandScope scope(this);
                    // The editor method comes first and the builder is the fallback. Bold1 has no
                    // method, so tagA runs with "B"; N31 has one, so N11Click("3") runs. A builder
                    // row without a frame ends here silently.
                    if (r->command.run)
                        r->command.run(*this, argument);
                    else if (MarkupHost *host = builderHost(); r->builder.run && host)
                        r->builder.run(*host, argument, menuShift);
                });
            });
            break;
        }
        }
        // "Change case" follows "Color...".
        if (row.kind == MenuCommandRow::Item && name == QLatin1String("Color1"))
            Style1->addActions(styleTail.mid(0, 1));
    }
    // The rest of what the Style menu held (the preferences) stays at its end.
    Style1->addActions(styleTail.mid(1));
    // Qt asks the filter installed last first, so moving this call before or after another filter
    // on Memo1 changes which of them sees a key first.
    Memo1->installEventFilter(new MarkupKeys(this));
}

// Finds the six top menus as well as the submenus; null for an unknown name, and for every name
// before the menus are built.
QMenu *Tedicion::markupMenu(const QString &name) const { return m_markupMenus.value(name); }
// Holds item rows only: a submenu is found through markupMenu(), and separators are in neither
// lookup.
QAction *Tedicion::markupItem(const QString &name) const { return m_markupItems.value(name); }

// ---- The menus' own commands -------------------------------------------------------------

void Tedicion::N11Click(const QString &size)
{
    // A size of "3" gives the pair <FONT SIZE=3> and </FONT>.
    if (MarkupHost *host = builderHost())
        tagDoble(*host, QStringLiteral("<FONT SIZE=") + size + QLatin1Char('>'), QStringLiteral("</FONT>"));
}

void Tedicion::H1Click(const QString &level)
{
    // Level "2" becomes "H2". The menu goes through tagHeaders while the keys in Memo1KeyUp() go
    // through tagA, so a change to one does not reach the other.
    if (MarkupHost *host = builderHost())
        tagHeaders(*host, QStringLiteral("H") + level);
}

// True when the key was one of its own and its builder was run; false when the modifiers or the
// key do not fit or there is no frame.
bool Tedicion::Memo1KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    MarkupHost *host = builderHost();
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier || !host)
        return false;
    // The keys do not come through the menu actions' handler, so the scope that handler opens has
    // to be opened here too.
    CommandScope scope(this);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        tagParr(*host, menuShift);
        return true;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_6) {
        // Qt numbers the digit keys in sequence, so the distance from Key_0 is the digit: Key_4
        // gives 4, then the character '4', then "H4".
        tagA(*host, QStringLiteral("H") + QChar(u'0' + (key - Qt::Key_0)));
        return true;
    }
    return false;
}

// The leading :: in the call below selects the free function; without it the name would find this
// one-parameter member and the call would not compile.
void Tedicion::insertAtSelectionStart(const QString &text)
{
    MemoTarget t(Memo1);
    ::insertAtSelectionStart(t, text);   // the selected text stays, after the insertion
}

// These commands write character references because the bare characters have a meaning of their
// own in markup: a plain < in the source would begin a tag.
void Tedicion::SPminusClick() { insertAtSelectionStart(QStringLiteral("&lt;")); }
void Tedicion::SPPlusClick() { insertAtSelectionStart(QStringLiteral("&gt;")); }
void Tedicion::SPAmpClick() { insertAtSelectionStart(QStringLiteral("&amp;")); }
void Tedicion::SPQuotedClick() { insertAtSelectionStart(QStringLiteral("&quot;")); }
void Tedicion::Nonbreakspace1Click() { insertAtSelectionStart(QStringLiteral("&nbsp;")); }

// A chosen file's name as a link writes it: in "quarvel" mode only its file name; otherwise
// relative to the page's folder when it lies inside it, as every chooser of a linked file names it.
static QString linkPath(const QString &path, const Tedicion &page)
{
    // Without a frame the editing mode cannot be asked, and the name is written in the relative
    // form.
    const EditorHost *host = editorHost();
    if (host && host->editingMode() == QLatin1String("quarvel"))
        return QFileInfo(path).fileName();
    return pageRelativeName(path, pageFolderOf(page.nombre->text()));
}

void Tedicion::Linkwithsound1Click()
{
    // The prompt reports a cancelled choice as the text "cancel", not as an empty path.
    const QString path = Modal::openFilePrompt(QStringLiteral("Sounds (*.wav;*.mid)|*.wav;*.mid"), this);
    MarkupHost *host = builderHost();
    if (path == QLatin1String("cancel") || !host)
        return;
    // The path passes through attributeText because it is placed between the double quotes of
    // HREF; the name ding.wav gives <A HREF="ding.wav"> as the opening.
    tagDoble(*host, QStringLiteral("<A HREF=\"") + attributeText(linkPath(path, *this)) + QStringLiteral("\">"),
             QStringLiteral("</A>"));
}

void Tedicion::AVILink1Click()
{
    const QString path = Modal::openFilePrompt(QStringLiteral("Video AVI (*.avi)|*.avi"), this);
    MarkupHost *host = builderHost();
    if (path == QLatin1String("cancel") || !host)
        return;
    // The file is chosen first and the dialog follows; leaving either one returns before the page
    // is touched.
    TaviFORM dialog(this);
    if (!runModal(dialog))
        return;
    tagDoble(*host, aviLinkOpening(aviLinkPrefix, linkPath(path, *this)), QStringLiteral("</A>"));
}

// Works on Memo1 directly, so it needs no frame, unlike the link commands above.
void Tedicion::Popup1Click()
{
    TpopUpF dialog(this);
    if (!runModal(dialog))
        return;
    MemoTarget t(Memo1);
    const QString selected = t.selText();   // whole, however long
    const QString opening = popUpOpening(dialog.text());
    const QString closing = QString::fromLatin1(popUpClosing);
    // Opening, old selection and closing go in as a single replacement. With nothing selected, the
    // closing follows the opening at once.
    t.replaceSelection(opening + selected + closing);
    // Counts on the caret standing at the end of the new text and steps back over the closing, so
    // that it rests just before it. If the new text ends at position 129 and the closing has 4
    // characters, the caret goes to 125.
    t.setSelStart(t.selStart() - int(closing.size()));
}

void Tedicion::Textfile1Click()
{
    const QString path = Modal::openFilePrompt(QStringLiteral("Text documents (*.htm;*.txt)|*.htm;*.txt"), this);
    if (path == QLatin1String("cancel"))
        return;
    const qint64 size = fileSizeOf(path);
    // The document counts one more character than its text has, hence the minus one: an empty page
    // counts as 0. The limit is on the page and the file together, the page in characters and the
    // file in bytes: 30000 and 2000 pass, 30000 and 2001 are refused. Testing the size first
    // avoids reading a file that would be turned away.
    if (Memo1->document()->characterCount() - 1 + size > 32000) {
        Modal::message(QStringLiteral("Maximum allowable file lenght is 32 K."), Modal::Kind::Information,
                       Modal::Buttons::Ok, this);
        return;
    }
    QByteArray bytes;
    QString why;
    // A folder or a missing file fails the first test, so nothing is read, the reason stays empty
    // and the message ends after the path.
    if (!QFileInfo(path).isFile() || !readWholeFile(path, bytes, &why)) {
        Modal::message(QStringLiteral("Cannot read the file ") + path + (why.isEmpty() ? QString() : QStringLiteral(": ") + why),
                       Modal::Kind::Error, Modal::Buttons::Ok, this);
        return;
    }
    // The decoded text goes in without turning any character into a reference, so the tags of an
    // .htm file arrive as tags.
    insertAtSelectionStart(decodePage(bytes).text);
}

void Tedicion::Typespecs1Click()
{
    // Opened here as well as in the menu handler, so a direct call to this method is covered too.
    CommandScope scope(this);
    MemoTarget target(Memo1);
    runTypeSpecs(this, target);
}

void Tedicion::Color1Click()
{
    // The selected text is read from Memo1 and handed over as an argument, while the builder does
    // its work through the host.
    if (MarkupHost *host = builderHost())
        Colors(*host, MemoTarget(Memo1).selText());
}

// Passes the empty shift state like the table's builder rows do, so keys held while choosing the
// entry make no difference to the builder.
void Tedicion::Picture1Click()
{
    // The image builder sets documentDir from this page's stored path itself.
    if (MarkupHost *host = builderHost())
        imagenNetscape(*host, menuShift, QStringLiteral("V"));
}

// The table names this method and not the builder, so the argument is fixed here and the row's own
// is not used.
void Tedicion::ImageColorSound1Click()
{
    // The body builder sets documentDir from this page's stored path and refuses a page that
    // was never saved.
    if (MarkupHost *host = builderHost())
        tagBody(*host, QStringLiteral("M"));
}
