// Every element dialog as its user meets it: opened by its command on a real editing window and
// answered through the modal seam. One table holds, for each dialog, the caption and the text of
// every control as the program shows them (labels, check box and radio button captions, group
// titles, hints), and the fills: each control filled with a value of its own (each choice of a
// radio group or a list on a row of its own) and the text the command then puts into the page,
// or the warning and the focused field of a refused OK. The same sweep holds that every control
// a person uses carries its designer name and a name a screen reader can say, and that the table
// lists every control the dialog shows.
#include "DialogFill.h"
#include "EditingWindowTest.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/blocks/Block.h"
#include "markup/head/Dtd.h"
#include "PrintQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the element dialogs on a real editing window from one table of cases. The functions that
// build the table give each case an opener, the controls it shows and the fills to try. The
// fixture takes an index into that table, prepares the page and hands itself to the opener. Since
// a modal dialog holds up the command that opened it, answers are queued in a ModalScript before
// the opener runs. One test compares names, captions and hints; the other fills the dialog,
// presses OK and compares the whole page, or the warning.
class DialogSweep;

// How the dialog is opened: a palette row (its caption and the modifiers of the click), an item
// of the editing window's markup menus, or a builder called directly. It may queue what the
// command asks before its dialog (a file, for the AVI link).
using Opener = std::function<void(DialogSweep &, ModalScript &)>;

// A control and what it shows: a label's text for a field (the label whose buddy it is), the
// caption of a check box, radio button or push button, a group's title, a picture button's hint.
// Without a name: a label or group of that text anywhere in the dialog. A null text: the control
// is there and shown, the program gives it no text of its own. `whole`: the control's own parts
// (the colour grid's sixteen buttons) count as that one control.
struct Control {
    // Matched against the widget's object name, so renaming a widget in its form breaks the row.
    const char *name;
    // Compared with shownText, ampersands and leading blanks included. With a null name this text
    // is the search key, so it must not be null then.
    const char *text;
    // Compared with the tool tip. Left null, the tool tip is not looked at, so an unexpected hint
    // goes unnoticed.
    const char *hint = nullptr;
    // Adds the control's child widgets to the listed ones, so that they need no rows of their own.
    bool whole = false;
};

// One fill of the dialog, then OK, and the page it leaves. A fill that OK refuses names the
// warning and the field that then has the focus (null when the focus does not move); the page
// stays as it was.
struct Fill {
    // Goes into the failure trace, since all the fills of a dialog run inside one test.
    QString what;
    // The order matters and a control may stand twice: a fill that ticks CMap and then NMap
    // expects the later choice to win.
    QList<DialogFill::Field> fields;
    // The complete text of the editor, compared character by character, line ends and double
    // blanks included.
    QString page;
    // Empty means that OK must be accepted. This is what EachFillWrites branches on.
    QString warning = {};
    // Null also skips the focus check, so it says nothing about where the focus went.
    const char *focus = nullptr;
    QList<QColor> colours = {};   // answers of the colour dialog, in order
    // Doubles as the expected page of a refused fill, which must leave the text as it found it.
    QString start = {};           // the page before the command, and its selection
    int selStart = 0;
    int selLength = 0;
};

// One row of the sweep. Both parameterised tests run for it, so a new row brings its control check
// and its fills without further code.
struct DialogCase {
    // Becomes the last part of the GoogleTest name, so it must be unique and hold only letters,
    // digits and underscores.
    const char *id;               // the test's name
    // Set before the page is loaded. The same builder can show fewer controls in one mode than in
    // the other, so a dialog may need a row for each.
    const char *mode;             // "standard" or "quarvel"
    // Runs the command and comes back only after the dialog has been answered.
    Opener open;
    const char *dialog;           // the dialog's object name (its form name)
    const char *caption;
    // Must be complete: a shown control that is missing here fails the caption test. Leaving one
    // out is therefore also the way to state that this variant does not show it.
    QList<Control> controls;
    QList<Fill> fills;
    // Last and defaulted, so only the rows that need it write the extra true.
    bool savedPage = false;       // the command wants a page with a folder
};

// Declared ahead because the fixture reads the table while the functions that build it come later.
const QList<DialogCase> &dialogs();

// The parameter is an index and not the case itself, so a failure prints a plain number beside the
// readable test name.
class DialogSweep : public EditingWindowTest, public ::testing::WithParamInterface<int> {
public:
    // Openers are lambdas outside the class, so they reach the window and the editor through these
    // two public functions.
    TMain *mainWindow() { return main; }
    Tedicion *editor() { return ed; }

    // Insert > AVI Link with a video of the page's folder chosen: the size dialog follows.
    void aviLink(ModalScript &script)
    {
        // The full path is answered, but the page is expected to carry only clip.avi, as the
        // AviSize fills show.
        const QString video = folder.filePath(QStringLiteral("clip.avi"));
        ASSERT_TRUE(TestFiles::writeBytes(video, "RIFF"));
        // Has to be queued before the trigger, which asks for the file while it runs.
        script.answerFile(video);
        ed->markupItem(QStringLiteral("AVILink1"))->trigger();
    }

protected:
    // GoogleTest builds a new fixture for each test, so each one gets a folder of its own, which
    // is removed with its contents afterwards.
    QTemporaryDir folder;
    const DialogCase &dialog() const { return dialogs().at(GetParam()); }

    // The page before the command, saved in a folder of its own when the dialog wants one.
    void prepare(const DialogCase &d, const QString &text, int start, int length)
    {
        // The fills of one dialog share a fixture, so this runs again before each of them and must
        // put mode, text and selection all back.
        mode(QString::fromLatin1(d.mode));
        load(text, start, length);
        if (d.savedPage) {
            // Only the name is set here, on the path field and on the window title alike; no
            // page.htm is written to the folder.
            const QString page = folder.filePath(QStringLiteral("page.htm"));
            ed->nombre->setText(page);
            ed->setWindowTitle(page);
        }
    }
};

// ---- Openers -----------------------------------------------------------------------------

Opener palette(const char *caption, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The openers are declared here and defined after the table, where the sweep's own code begins.
Opener menu(const char *item);
Opener call(std::function<void(TMain &)> f);

// ---- Building the fills ------------------------------------------------------------------

using Fields = QList<DialogFill::Field>;

// Builds an accepted fill. It leaves the warning empty, and that alone marks the fill as accepted;
// start and selection can be set on the result afterwards.
Fill ok(const QString &what, const Fields &fields, const QString &page)
{
    return Fill{what, fields, page};
}

// Builds a fill that OK must turn down, with the one message expected and the field to return to.
Fill refused(const QString &what, const Fields &fields, const QString &warning, const char *focus)
{
    // The page stays empty because a refused fill is compared with its start text instead.
    Fill f{what, fields, {}};
    f.warning = warning;
    f.focus = focus;
    return f;
}

// One fill for each entry of a list (or each button of a radio group): the fields, the entry
// picked, and the page with the entry's text in place of "%1".
QList<Fill> eachEntry(const char *control, const QStringList &entries, const QStringList &written,
                      const Fields &fields, const QString &page)
{
    QList<Fill> out;
    // The two lists run in step: the entry at a position is picked in the dialog, and the text at
    // the same position in written must reach the page. For Middle and middle, ALIGN=%1 becomes
    // ALIGN=middle. A shorter written list would be read past its end.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A copy, so that the entry added for one fill does not leak into the next. The entry goes
        // last, after the shared fields.
        Fields f = fields;
        f << DialogFill::Field{control, entries.at(i)};
        // Gives labels such as CRelO "Next", which name the control and the entry in a failure
        // trace.
        out << ok(QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(control), entries.at(i)), f,
                  page.arg(written.at(i)));
    }
    return out;
}

// The counterpart of eachEntry for radio buttons. Control and written text travel as pairs,
// because a button is picked by its object name and not by an entry's text.
QList<Fill> eachButton(const QList<std::pair<const char *, QString>> &buttons, const Fields &fields,
                       const QString &page)
{
    QList<Fill> out;
    for (const auto &[button, written] : buttons) {
        Fields f = fields;
        // True checks the button. Each fill opens the dialog anew, so no button is left checked
        // from the fill before.
        f << DialogFill::Field{button, true};
        out << ok(QString::fromLatin1(button), f, page.arg(written));
    }
    return out;
}

// The Clear Type group: each of its choices, with the text each puts in place of "%1".
QList<Fill> eachClearType(const Fields &fields, const QString &page)
{
    // The amount typed as 12 with blanks around it must come out trimmed and joined to its unit as
    // "12 en". It is quoted because it holds a blank. The last row picks no unit and expects
    // pixels, which makes pixels the unit the dialog starts with. The first row puts nothing in
    // place of the marker, so the attribute disappears.
    const struct { const char *what; Fields clear; const char *text; } choices[] = {
        {"no clear", {}, ""},
        {"RLeft", {{"RLeft", true}}, " CLEAR=left"},
        {"RRight", {{"RRight", true}}, " CLEAR=right"},
        {"RAll", {{"RAll", true}}, " CLEAR=all"},
        {"Rby en", {{"Rby", true}, {"Edit1", " 12 "}, {"Ren", true}}, " CLEAR=\"12 en\""},
        {"Rby pixels", {{"Rby", true}, {"Edit1", "7"}}, " CLEAR=\"7 pixels\""},
    };
    // Seven fills come out: the six choices and one refusal. A caller's page needs the %1 marker
    // exactly where CLEAR belongs among its attributes.
    QList<Fill> out;
    for (const auto &c : choices)
        out << ok(QString::fromLatin1(c.what), fields + c.clear, page.arg(QString::fromLatin1(c.text)));
    // "By" needs its amount.
    out << refused("Rby without an amount", fields + Fields{{"Rby", true}, {"Edit1", "  "}}, "You must enter a value", "Edit1");
    return out;
}

// The controls of the Clear Type group with the texts they show.
QList<Control> clearTypeControls()
{
    // Edit1 has a null text as it shows no caption of its own. Dialogs with this group must use
    // these object names, since eachClearType fills the controls by them.
    return {{"Gclear", "Clear Type"}, {"RLeft", "&Left"}, {"RRight", "&Right"}, {"RAll", "&All"},
            {"Rby", "&By"}, {"Edit1", nullptr}, {"Ren", "en", "1 en = 1/2 tipographical point"},
            {"Rpixels", "pixels"}};
}

// Passed to eachEntry both as entries and as written text, because the page keeps their capitals,
// unlike the alignments.
const QStringList relations = {"Banner", "Bookmark", "Copyright", "Glossary", "Help", "Home",
                               "Index", "Next", "Previous", "StyleSheet", "ToC", "Up"};

// Turns list entries into what the page should hold: Middle becomes middle, while bleedleft stays
// as it is. It is for lists whose attribute is written in small letters.
QStringList lower(const QStringList &l)
{
    QStringList out;
    for (const QString &s : l)
        out << s.toLower();
    return out;
}

// These three document types are shared by the DocumentType fills; the HTML 3.0 one also opens the
// page expected from PageRole.
const char *const dtd2 = "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">";
const char *const dtd3 = "<!DOCTYPE html PUBLIC \"-//W3O//DTD W3 HTML 3.0//EN\">";
const char *const dtdN = "<!DOCTYPE html PUBLIC \"-//Netscape Comm. Corp.//DTD HTML//EN\">";
// An empty head, used as the starting page for the head elements.
const char *const head = "<HEAD>\n</HEAD>";
// The page expected after an element went into that empty head: on a line of its own between the
// two tags.
QString inHead(const QString &line) { return "<HEAD>\n" + line + "\n</HEAD>"; }

// ---- The table -----------------------------------------------------------------------------

QList<DialogCase> documentAndHead()
{
    QList<DialogCase> out;
    // HTML 2.0 is what the dialog opens with, as the first fill proves. The R2 fill therefore
    // ticks R3 first, so that choosing R2 is a real change and not just the default again.
    out << DialogCase{"DocumentType", "standard", palette("Doc. Type Definition"), "FDTD", "Document Type Definition",
                      {{"R2", "HTML &2.0"}, {"R3", "HTML &3.0"}, {"RN", "&Netscape"}},
                      {ok("OK as it opens", {}, QString(dtd2) + "\n"),
                       ok("R2", {{"R3", true}, {"R2", true}}, QString(dtd2) + "\n"),
                       ok("R3", {{"R3", true}}, QString(dtd3) + "\n"),
                       ok("RN", {{"RN", true}}, QString(dtdN) + "\n")}};
    // The builder is called directly with version 3 and writes a whole page skeleton, so the
    // expected text runs from the document type to the closing tag. Both values are typed with
    // blanks around them and must come out without.
    out << DialogCase{"PageRole", "standard", call([](TMain &m) { writeHTML(m, "3"); }), "specs", "Role and Background",
                      {{"Erole", "Role:"}, {"EBImage", "Background image"}, {"Sbullet", nullptr, "Select image file"}},
                      {ok("role and image", {{"Erole", " TOC "}, {"EBImage", " back.gif "}},
                          QString(dtd3) + "\n<HTML ROLE=\"TOC\">\n<HEAD>\n<TITLE>Put your title here</TITLE>\n</HEAD>\n"
                                          "<BODY BACKGROUND=\"back.gif\">\n\n</BODY>\n</HTML>\n")}};
    // The picture button has a null text, so it must exist and be shown, but its hint is not
    // compared.
    const QList<Control> isindex = {{"EPrompt", "Prompt:"}, {"Edoc", "Document URL:"}, {"Simage", nullptr}};
    // The click with Control held asks for the HTML 3.0 variant, which has a document URL besides
    // the prompt. With both left empty the tag is still written, without attributes.
    out << DialogCase{"IsIndex3", "standard", palette("IsIndex", Qt::ControlModifier), "ISINDEX", "ISINDEX     [HTML 3.0]",
                      isindex,
                      {ok("prompt and document", {{"EPrompt", " Find "}, {"Edoc", " q.htm "}},
                          inHead("<ISINDEX PROMPT=\"Find\" HREF=\"q.htm\">")),
                       ok("nothing", {}, inHead("<ISINDEX>"))}};
    out.last().fills.first().start = head;
    out.last().fills.last().start = head;
    // The same form as the HTML 3.0 variant. The URL field and its button are not listed, so the
    // sweep fails if they are shown here.
    out << DialogCase{"IsIndexN", "standard", palette("IsIndex [N]"), "ISINDEX", "ISINDEX   [N]",
                      {{"EPrompt", "Prompt:"}},
                      {ok("prompt", {{"EPrompt", " Find "}}, inHead("<ISINDEX PROMPT=\"Find\">"))}};
    // The address is trimmed but otherwise reaches HREF as typed.
    out << DialogCase{"Base", "standard", palette("Base"), "Base", "BASE     [HTML 3.0]",
                      {{"Ebase", "Base URL:"}, {"Simage", nullptr}},
                      {ok("URL", {{"Ebase", " http://h/d/ "}}, inHead("<BASE HREF=\"http://h/d/\">"))}};
    // The page name and the seconds are joined into one refresh value: next.htm and 5 give
    // CONTENT="5; URL=next.htm". Without the content OK is refused.
    out << DialogCase{"Meta", "standard", palette("Meta"), "Meta", "META     [HTML 3.0]",
                      {{"EHTTP", "HTTP Equiv.:", "HTTP response header name (name of HTML file)"},
                       {"EContent", "Content:", "Associated information (time elapsed for open new htm tile: 0-65 s)"}},
                      {ok("both", {{"EHTTP", " next.htm "}, {"EContent", " 5 "}},
                          "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5; URL=next.htm\">\n" + QString(head)),
                       refused("no content", {{"EHTTP", "next.htm"}}, "You must enter a value", "EContent")}};
    // Shared by the head's link and by the hypertext links. The order matters: the shape must stay
    // last and the address with its button first, because later cases drop the last row or take
    // the first two.
    const QList<Control> link = {
        {"EHREF", "HREF:", "Gives the URI of the head anchor of a hyperlink"}, {"Simage", nullptr},
        {"EName", "Name:", "Gives the name of the anchor, and makes it available as a head of a hyperlink"},
        {"ETitle", "Title:", "Suggest a title for the destination resource"},
        {"CRelO", "Relationship:", "Gives the relationship(s) describe by the hyperlink"},
        {"CRelR", "Reverse Relationship:", "Same as the REL attribute, but in the reverse direction"},
        {"EShape", "Shape:", "Define a rectangular region: left,top,right,bottom"}};
    // The values common to the link fills, with blanks around them that must not reach the page.
    const Fields linkFields = {{"EHREF", " h.htm "}, {"EName", " n "}, {"ETitle", " t "}};
    {
        // The shape is typed as four numbers, and the word rect is put in front: 1,2,3,4 gives
        // SHAPE="rect 1,2,3,4".
        DialogCase d{"Link", "standard", palette("Link", Qt::ControlModifier), "Link", "Link     [HTML 3.0]", link,
                     {ok("every field", linkFields + Fields{{"CRelO", "Next"}, {"CRelR", "Previous"}, {"EShape", " 1,2,3,4 "}},
                         inHead("<LINK HREF=\"h.htm\" NAME=\"n\" TITLE=\"t\" REL=\"Next\" REV=\"Previous\" SHAPE=\"rect 1,2,3,4\">")),
                      refused("no HREF", {{"EName", "n"}}, "You must enter a value", "EHREF")}};
        // Only the required address is set beside the entry, so the page shows that one attribute
        // and nothing left over from another field.
        d.fills += eachEntry("CRelO", relations, relations, {{"EHREF", "h.htm"}}, inHead("<LINK HREF=\"h.htm\" REL=\"%1\">"));
        d.fills += eachEntry("CRelR", relations, relations, {{"EHREF", "h.htm"}}, inHead("<LINK HREF=\"h.htm\" REV=\"%1\">"));
        out << d;
    }
    // Both IDs are required and the class is not. Each refusal leaves out one ID and expects the
    // focus on exactly that field.
    out << DialogCase{"Range", "standard", palette("Range [3]"), "Range", "RANGE     [HTML 3.0]",
                      {{"EClass", "Class:", "For subclassing"}, {"EFROMID", "From ID:", "Start of marked range"},
                       {"ETOID", "To ID:", "End of marked range"}},
                      {ok("every field", {{"EClass", " c "}, {"EFROMID", " a "}, {"ETOID", " b "}},
                          inHead("<RANGE FROM=\"a\" TO=\"b\" CLASS=\"c\">")),
                       refused("no first ID", {{"ETOID", "b"}}, "You must enter a value", "EFROMID"),
                       refused("no second ID", {{"EFROMID", "a"}}, "You must enter a value", "ETOID")}};
    {
        // The notations are written exactly as listed, with their blanks and slashes, so the one
        // list serves as entries and as written text.
        const QStringList notations = {"IETF/RFC nnn/W3C Style Language//EN",
                                       "ISO/IEC 10179:1995//NOTATION DSSSL Style Language//EN"};
        // The null focus means the test does not say where the focus goes after this refusal.
        DialogCase d{"Style", "standard", palette("Style [3]"), "Styles", "STYLE     [HTML 3.0]", {{"CStyle", nullptr}},
                     {refused("no notation", {}, "You must enter a value", nullptr)}};
        d.fills += eachEntry("CStyle", notations, notations, {}, inHead("<STYLE NOTATION=\"%1\">"));
        out << d;
    }
    // Every head element goes into the page's head.
    for (DialogCase &d : out)
        if (QByteArray(d.id) != "DocumentType" && QByteArray(d.id) != "PageRole")
            for (Fill &f : d.fills)
                f.start = head;
    {
        // A copy, so that removing the shape leaves the full list for the HTML 3.0 case that
        // follows.
        QList<Control> plain = link;
        plain.removeLast();   // no shape without the HTML 3.0 variant
        DialogCase d{"HypertextLink", "standard", palette("Hypertext Link"), "Link", "Hypertext Link", plain,
                     {ok("every field", linkFields + Fields{{"CRelO", "Next"}, {"CRelR", "Previous"}},
                         "<A HREF=\"h.htm\" NAME=\"n\" TITLE=\"t\" REL=\"Next\" REV=\"Previous\"></A>"),
                      refused("no HREF", {{"ETitle", "t"}}, "You must enter a value", "EHREF")}};
        out << d;
        // The same fields as the head's link, but written as an A element with a closing tag and
        // into an empty page, since this case is added after the loop that sets the head.
        out << DialogCase{"HypertextLink3", "standard", palette("Hypertext Link", Qt::ControlModifier), "Link",
                          "Hypertext Link     [HTML 3.0]", link,
                          {ok("every field", linkFields + Fields{{"CRelR", "Up"}, {"EShape", " 0,0,9,9 "}},
                              "<A HREF=\"h.htm\" NAME=\"n\" TITLE=\"t\" REV=\"Up\" SHAPE=\"rect 0,0,9,9\"></A>")}};
        // In this mode only the address and its button are shown, and a path is cut to its file
        // name: /web/pages/next.htm gives next.htm.
        out << DialogCase{"HypertextLinkQuarvel", "quarvel", palette("Hypertext Link"), "Link", "Hypertext Link",
                          {link.at(0), link.at(1)},
                          {ok("a path", {{"EHREF", " /web/pages/next.htm "}}, "<A HREF=\"next.htm\"></A>")}};
    }
    return out;
}

QList<DialogCase> bodyAndColours()
{
    QList<DialogCase> out;
    // The doubled ampersand is how Qt writes a literal one in a button caption, and text() hands
    // it back doubled.
    const QList<Control> picture = {{"EForm", "Background Image:"}, {"Simage", nullptr},
                                    {"RCopy", "Copy && truncate"}, {"RNotCopy", "Not copy"}};
    const QList<Control> sound = {{"EBGS", "Background Sound:"}, {"Ssound", nullptr}, {"loop", "Loop infinite"}};
    // The blank before Fixed is part of the caption and is compared with it.
    const QList<Control> margins = {{"CFix", " Fixed"}, {"ELM", "Left Margin:"}, {"ETM", "Top Margin:"}};
    // Makes the four rows of one colour: the button that opens the colour dialog, with its caption
    // and hint, and the three channel fields, which carry no label of their own.
    const auto group = [](const char *button, const char *text, const char *hint, const char *r, const char *g,
                          const char *b) {
        return QList<Control>{{button, text, hint}, {r, nullptr}, {g, nullptr}, {b, nullptr}};
    };
    // The channel names are labels without an object name in this table, so they are looked for by
    // their text anywhere in the dialog.
    const QList<Control> colours = QList<Control>{{"Panel", "Set color of:"}, {nullptr, "red"}, {nullptr, "green"},
                                                  {nullptr, "blue"}, {"LText", "Text of document"},
                                                  {"LLink", "Links of document"}}
        + group("SText", "Text", "Text", "TR", "TG", "TB") + group("SBack", "Background", "Background document", "BR", "BG", "BB")
        + group("SLink", "Link", "Links", "lr", "lg", "lb");
    // Kept apart because the dialog in quarvel mode does not show these two colours.
    const QList<Control> visited = QList<Control>{{"LVLin", "Visited Links"}, {"LALin", "Active Link"}}
        + group("SVLin", "VLink", "Visited Links", "VR", "VG", "VB") + group("SALin", "ALink", "Active Link", "AR", "AG", "AB");
    // Each group its own colour, each channel its own value.
    const Fields spins = {{"TR", 3}, {"TG", 6}, {"TB", 9}, {"BR", 12}, {"BG", 15}, {"BB", 18},
                          {"lr", 21}, {"lg", 24}, {"lb", 27}};
    // Continues the series of the other three colours in steps of three, so that a swapped group
    // or channel changes the page.
    const Fields spinsVisited = {{"VR", 30}, {"VG", 33}, {"VB", 36}, {"AR", 39}, {"AG", 42}, {"AB", 45}};
    // The channels in two-digit hex: 12, 15, 18 give 0C0F12 for the background, 3, 6, 9 give
    // 030609 for the text, and 21, 24, 27 give 15181B for the links.
    const QString colourText = " BGCOLOR=#0C0F12 TEXT=#030609 LINK=#15181B";
    // The active link is written before the visited one: 39, 42, 45 give 272A2D, and 30, 33, 36
    // give 1E2124.
    const QString visitedText = " ALINK=#272A2D VLINK=#1E2124";
    // With RNotCopy chosen the page keeps the folder as typed, pics/bg.gif, and loses only the
    // outer blanks.
    const Fields pictureFields = {{"RNotCopy", true}, {"EForm", " pics/bg.gif "}};
    // A sound loses its folder on the way to the page, unlike the picture: /sounds/intro.wav is
    // written as intro.wav.
    const Fields soundFields = {{"EBGS", " /sounds/intro.wav "}, {"loop", true}};
    // The variant with all the groups. The second and third fills leave the colours alone and so
    // pin the ones the dialog opens with, such as white for the background. Ticking Fixed without
    // a picture writes nothing for it. The closing true asks for a page with a folder.
    out << DialogCase{"BodyM", "standard", palette("Body [M]"), "Body", "Body Properties   [M]",
                      picture + sound + margins + colours + visited,
                      {ok("every control", pictureFields + soundFields + Fields{{"CFix", true}, {"ELM", " 4 "}, {"ETM", " 5 "}} + spins + spinsVisited,
                          "<BODY BACKGROUND=\"pics/bg.gif\" BGPROPERTIES=FIXED LEFTMARGIN=\"4\" TOPMARGIN=\"5\"" + colourText + visitedText
                              + ">\n<BGSOUND SRC=\"intro.wav LOOP=INFINITE\">\n"),
                       ok("a sound without the loop, no picture", {{"EBGS", "c.mid"}},
                          "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066 ALINK=#FF0000 VLINK=#808080>\n<BGSOUND SRC=\"c.mid\">\n"),
                       ok("fixed without a picture", {{"CFix", true}},
                          "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066 ALINK=#FF0000 VLINK=#808080>\n")},
                      true};
    // Without sound and margin rows, so the sweep fails if either group is shown in this variant.
    out << DialogCase{"BodyN", "standard", palette("Body [N]"), "Body", "Body Properties   [N]",
                      picture + colours + visited,
                      {ok("every control shown", pictureFields + spins + spinsVisited,
                          "<BODY BACKGROUND=\"pics/bg.gif\"" + colourText + visitedText + ">\n")},
                      true};
    // Has the sound but neither the margins nor the two extra link colours, in the control list
    // and in the expected tag alike.
    out << DialogCase{"BodyQuarvel", "quarvel", palette("Body tags"), "Body", "Body Properties",
                      picture + sound + colours,
                      {ok("every control shown", pictureFields + soundFields + spins,
                          "<BODY BACKGROUND=\"pics/bg.gif\"" + colourText + ">\n<BGSOUND SRC=\"intro.wav LOOP=INFINITE\">\n")},
                      true};
    // Each channel becomes two hex digits: 255, 128, 0 give FF8000. The dialog opens on black, and
    // OK at once still writes the colour.
    out << DialogCase{"Colors", "standard", palette("Colors"), "FColor", "Colors",
                      {{"GroupBox1", "Set color"}, {"SText", "  Edit", "Text"}, {"TR", nullptr}, {"TG", nullptr},
                       {"TB", nullptr}, {nullptr, "red"}, {nullptr, "green"}, {nullptr, "blue"}},
                      {ok("as it opens", {}, "<FONT COLOR=#000000></FONT>"),
                       ok("each channel", {{"TR", 3}, {"TG", 6}, {"TB", 9}}, "<FONT COLOR=#030609></FONT>"),
                       ok("255 128 0", {{"TR", 255}, {"TG", 128}, {"TB", 0}}, "<FONT COLOR=#FF8000></FONT>")}};
    {
        // The page gets these in small letters, so the list is passed through lower for the
        // written text.
        const QStringList words = {"Bottom", "Left", "Middle", "Right", "Top"};
        // These fields alone give an IMG with its source and BORDER=0; the accepted fills add
        // theirs on top.
        const Fields picked = {{"Button2", true}, {"RNotCopy", true}, {"EImage", " a.gif "}};
        // The border is written whether ticked or not, as 1 or 0. The map buttons exclude each
        // other: CMap gives ISMAP, UMap gives USEMAP with the name typed, even an empty one, and
        // NMap takes an earlier choice back. A source of blanks counts as none and is refused.
        DialogCase d{"Image", "standard", palette("Image"), "imagenN", "Inline Image",
                     {{"EImage", "Image Src:"}, {"Simage", nullptr}, {"RCopy", "Copy && truncate"}, {"RNotCopy", "Not copy"},
                      {"EText", "Alt. Text:"}, {"Calignment", "Alignment:"}, {"EW", "Width:", "Width in pixels"},
                      {"EH", "Height:", "Height in pixels"}, {"_border", "Border"}, {"CMap", "Image Map"},
                      {"UMap", "Use Map"}, {"NMap", "None"}, {"EMap", nullptr},
                      {"TRANSP", "Transparent", "This tag is not standard. The lower left pixel of the image defines the transparent color"},
                      {"abrir", nullptr}, {"Viewer", nullptr}, {"FileListBox1", nullptr}, {"DirectoryListBox1", nullptr},
                      {"DriveComboBox1", nullptr}, {"Button2", "Open"}, {"Button1", "Cancel"}},
                     {ok("every field", picked + Fields{{"EText", " Home "}, {"Calignment", "Middle"}, {"EW", " 10 "}, {"EH", " 20 "},
                                                        {"_border", true}, {"CMap", true}, {"TRANSP", true}},
                         "<IMG SRC=\"a.gif\" ALIGN=middle ALT=\"Home\" WIDTH=10 HEIGHT=20 ISMAP BORDER=1 TRANSP>"),
                      ok("a picture alone", picked, "<IMG SRC=\"a.gif\" BORDER=0>"),
                      ok("use map", picked + Fields{{"UMap", true}, {"EMap", " m "}}, "<IMG SRC=\"a.gif\" USEMAP=\"m\" BORDER=0>"),
                      ok("use map without a name", picked + Fields{{"UMap", true}}, "<IMG SRC=\"a.gif\" USEMAP=\"\" BORDER=0>"),
                      ok("a map, then none", picked + Fields{{"CMap", true}, {"NMap", true}}, "<IMG SRC=\"a.gif\" BORDER=0>"),
                      refused("no picture", {{"Button2", true}, {"RNotCopy", true}, {"EImage", "  "}}, "You must enter a name", "EImage")}};
        // The border text follows the alignment in each expected page, because it is part of an
        // otherwise empty picture too.
        d.fills += eachEntry("Calignment", words, lower(words), picked, "<IMG SRC=\"a.gif\" ALIGN=%1 BORDER=0>");
        out << d;
    }
    return out;
}

QList<DialogCase> blocks()
{
    QList<DialogCase> out;
    // The ampersands mark the shortcut letters and are part of the text that is compared.
    const QList<Control> alignment = {{"GroupBox1", "Alignment"}, {"_left", "&Left"}, {"_center", "&Center"}, {"_right", "&Right"}};
    {
        // The dialog opens with no alignment chosen, so OK at once must give the bare tag.
        DialogCase d{"Paragraph", "standard", palette("Paragraph (Ctrl+Enter)"), "parrafo", "Paragraph", alignment,
                     {ok("no alignment", {}, "<P>")}};
        // Here the values are written in capitals, so they are given as text and not passed
        // through lower.
        d.fills += eachButton({{"_left", "LEFT"}, {"_center", "CENTER"}, {"_right", "RIGHT"}}, {}, "<P ALIGN=%1>");
        out << d;
        // Reuses the paragraph's form under another caption. The level comes from the menu item,
        // so H2 must appear in both the opening and the closing tag.
        DialogCase h{"Header", "standard", menu("H2"), "parrafo", "Header", alignment, {ok("no alignment", {}, "<H2></H2>")}};
        h.fills += eachButton({{"_left", "LEFT"}, {"_center", "CENTER"}, {"_right", "RIGHT"}}, {}, "<H2 ALIGN=%1></H2>");
        out << h;
    }
    const Control width = {"EWidth", "Width:", "Specifies the maximum number of characters for a line"};
    {
        // The fill list is left empty here, as eachClearType supplies it whole.
        DialogCase d{"Preformatted3", "standard", palette("Preformatted Text", Qt::ControlModifier), "preform",
                     "Preformatted text     [HTML 3.0]", QList<Control>{width} + clearTypeControls(), {}};
        // The marker stands directly after the 40, because the clear text brings its own blank:
        // with RLeft the tag becomes PRE WIDTH=40 CLEAR=left. A digit right after the marker would
        // be read as part of its number.
        d.fills += eachClearType({{"EWidth", " 40 "}}, "<PRE WIDTH=40%1></PRE>");
        out << d;
        // The plain variant shows the width alone; the group for clearing must be hidden.
        out << DialogCase{"Preformatted", "standard", palette("Preformatted Text"), "preform", "Preformatted text", {width},
                          {ok("width", {{"EWidth", " 40 "}}, "<PRE WIDTH=40></PRE>"), ok("nothing", {}, "<PRE></PRE>")}};
    }
    {
        DialogCase d{"Address3", "standard", palette("Address", Qt::ControlModifier), "blockf", "Address     [HTML 3.0]",
                     clearTypeControls() + QList<Control>{{"CNoWrap", "NoWrap"}}, {}};
        // NoWrap is set in each of these fills, which pins its place after the clear text.
        d.fills += eachClearType({{"CNoWrap", true}}, "<ADDRESS%1 NOWRAP></ADDRESS>");
        d.fills << ok("nothing", {}, "<ADDRESS></ADDRESS>");
        out << d;
        // The block quotation has no palette row: its builder is run as the menu item runs it.
        DialogCase bq{"Blockquote3", "standard", call([](TMain &m) { tagBQ(m, ShiftState::of(Qt::ControlModifier)); }),
                      "blockf", "Blockquote     [HTML 3.0]",
                      clearTypeControls() + QList<Control>{{"CNoWrap", "NoWrap"}, {"ECredit", "Credit:"}}, {}};
        // The credit gets a line of its own under the opening tag, followed by an empty line for
        // the quoted text.
        bq.fills += eachClearType({{"CNoWrap", true}, {"ECredit", " Anon "}},
                                  "<BQ%1 NOWRAP>\n<CREDIT>Anon</CREDIT>\n\n</BQ>");
        // With no credit typed its whole line is left out, but the empty line stays.
        bq.fills << ok("nothing", {}, "<BQ>\n\n</BQ>");
        out << bq;
    }
    {
        DialogCase br{"LineBreak3", "standard", palette("Line Break", Qt::ControlModifier), "lineas", "Line break     [HTML 3.0]",
                      clearTypeControls(), {}};
        // No shared fields are needed, so the choice without a clear gives a bare BR.
        br.fills += eachClearType({}, "<BR%1>");
        out << br;
        // The same form as the line break, with the image field and its button shown in addition.
        DialogCase hr{"HorizontalRule3", "standard", palette("Horizontal Rule", Qt::ControlModifier), "lineas",
                      "Horizontal Rule     [HTML 3.0]",
                      QList<Control>{{"EImage", "Image URL:"}, {"Simage", nullptr, "Select image file"}} + clearTypeControls(), {}};
        hr.fills += eachClearType({{"EImage", " rule.gif "}}, "<HR SRC=\"rule.gif\"%1>");
        out << hr;
    }
    {
        // This variant offers left and right only, so eachClearType does not fit and the two
        // buttons are filled directly.
        DialogCase d{"LineBreakN", "standard", palette("Line Break [N]"), "lbreak", "Line Break   [N]",
                     {{"Gclear", "Clear Type"}, {"RLeft", "&Left"}, {"RRight", "&Right"}}, {ok("no clear", {}, "<BR>")}};
        d.fills += eachButton({{"RLeft", "left"}, {"RRight", "right"}}, {}, "<BR CLEAR=%1>");
        out << d;
    }
    {
        const QStringList aligns = {"Center", "Left", "Right"};
        // The percent sign belongs to the width: 50 with the box ticked gives WIDTH=50%, without
        // it WIDTH=50. Ticking the box with no width writes no WIDTH at all.
        DialogCase d{"HorizontalRuleN", "standard", palette("Horizontal Rule [N]"), "horRule", "Horizontal Rule   [N]",
                     {{"EW", "Width:"}, {"Cpor", " in percentage"}, {"cal", "Align:"}, {"ET", "Thickness:"}, {"CS", " No Shade"}},
                     {ok("every field", {{"EW", " 50 "}, {"Cpor", true}, {"cal", "Center"}, {"ET", " 3 "}, {"CS", true}},
                         "<HR ALIGN=center WIDTH=50% SIZE=3 NOSHADE>"),
                      ok("width in pixels", {{"EW", "50"}}, "<HR WIDTH=50>"),
                      ok("percentage without a width", {{"Cpor", true}, {"ET", "2"}}, "<HR SIZE=2>")}};
        // Nothing else is set, so an alignment alone must be enough for the attribute.
        d.fills += eachEntry("cal", aligns, lower(aligns), {}, "<HR ALIGN=%1>");
        out << d;
    }
    return out;
}

QList<DialogCase> layout()
{
    QList<DialogCase> out;
    // Two of these labels are looked for by text alone, and the two picture buttons only have to
    // be present and shown.
    const QList<Control> urls = {{"GroupBox1", "URLs:"}, {nullptr, "Graphic:"}, {nullptr, "Image Map:"},
                                 {"Simage", nullptr}, {"SpeedButton1", nullptr}};
    // The units are radio buttons. A fill that picks neither expects no UNITS in the page.
    const QList<Control> sizes = {{nullptr, "Width:"}, {nullptr, "Height:"}, {nullptr, "Unit:"},
                                  {"Re", "en"}, {"Rp", "pixels"}};
    {
        // The figure can bleed to either side while its caption cannot, so the two lists are kept
        // apart.
        const QStringList aligns = {"bleedleft", "bleedright", "Center", "Justify", "Left", "Right"};
        const QStringList captionAligns = {"Center", "Justify", "Left", "Right"};
        const Fields graphic = {{"EIm", " f.gif "}};
        // The graphic is the one required field. The image map comes last among the attributes,
        // and caption and credit get lines of their own inside the element. A caption whose
        // alignment is not chosen is compared as <CAPTION >, blank included.
        DialogCase d{"Figure", "standard", palette("Figure"), "figura", "Figure     [HTML 3.0]",
                     urls + QList<Control>{{"EIm", "Graphic:"}, {"eimap", "Image Map:"}, {"Calignment", "Alignment:"},
                                           {"Ec", "Credits:"}, {"GroupBox2", "Caption:"}, {"Et", "Text:"}, {"Cal2", "Alignment:"},
                                           {"Ew", "Width:"}, {"EH", "Height:"}, {"CNF", "No Flow"}, {"Re", "en", "1 en = 1/2 tipographical point"}}
                         + sizes + clearTypeControls(),
                     {ok("every field",
                         graphic + Fields{{"eimap", " m.map "}, {"Calignment", "bleedright"}, {"Ec", " Bob "}, {"Et", " A cat "},
                                          {"Cal2", "Justify"}, {"Ew", " 10 "}, {"EH", " 20 "}, {"Re", true}, {"RAll", true},
                                          {"CNF", true}},
                         "<FIG SRC=\"f.gif\" ALIGN=bleedright WIDTH=10 HEIGHT=20 UNITS=en CLEAR=all NOFLOW IMAGEMAP=\"m.map\">\n"
                         "<CAPTION ALIGN=justify>A cat</CAPTION>\n<CREDIT>Bob</CREDIT>\n</FIG>"),
                      ok("pixels", graphic + Fields{{"Rp", true}}, "<FIG SRC=\"f.gif\" UNITS=pixels>\n</FIG>"),
                      ok("a caption without its alignment", graphic + Fields{{"Et", "Cap"}},
                         "<FIG SRC=\"f.gif\">\n<CAPTION >Cap</CAPTION>\n</FIG>"),
                      refused("no graphic", {{"eimap", "m.map"}, {"Et", "Cap"}}, "You must enter a name", "EIm")}};
        d.fills += eachEntry("Calignment", aligns, lower(aligns), graphic, "<FIG SRC=\"f.gif\" ALIGN=%1>\n</FIG>");
        // The caption's text has to be filled as well, so that there is a CAPTION tag to carry the
        // alignment.
        d.fills += eachEntry("Cal2", captionAligns, lower(captionAligns), graphic + Fields{{"Et", "Cap"}},
                             "<FIG SRC=\"f.gif\">\n<CAPTION ALIGN=%1>Cap</CAPTION>\n</FIG>");
        d.fills += eachClearType(graphic, "<FIG SRC=\"f.gif\"%1>\n</FIG>");
        out << d;
    }
    // Position, size and map are optional and the graphic is not. An offset alone is refused and
    // the focus goes to the graphic's field.
    out << DialogCase{"Overlay", "standard", palette("Overlay"), "Overla", "Figure Overlay     [HTML 3.0]",
                      urls + QList<Control>{{"Egr", "Graphic:"}, {"Eim", "Image Map:"}, {"GroupBox2", "Offset:"}, {"EX", "X:"},
                                            {"EY", "Y:"}, {"Ew", "Width:"}, {"EH", "Height:"}} + sizes,
                      {ok("every field", {{"Egr", " o.gif "}, {"Eim", " m.map "}, {"EX", " 1 "}, {"EY", " 2 "}, {"Ew", " 3 "},
                                          {"EH", " 4 "}, {"Re", true}},
                          "<OVERLAY SRC=\"o.gif\" X=1 Y=2 WIDTH=3 HEIGHT=4 UNITS=en IMAGEMAP=\"m.map\">"),
                       ok("pixels", {{"Egr", "o.gif"}, {"Rp", true}}, "<OVERLAY SRC=\"o.gif\" UNITS=pixels>"),
                       refused("no graphic", {{"EX", "1"}}, "You must enter a name", "Egr")}};
    {
        DialogCase d{"Note", "standard", palette("Note [3]"), "notas", "Notas     [HTML 3.0]",
                     clearTypeControls() + QList<Control>{{"EImage", "Image Src:"}, {"Simage", nullptr}}, {}};
        // The image is filled in each choice, which pins SRC after the clear text.
        d.fills += eachClearType({{"EImage", " n.gif "}}, "<NOTE%1 SRC=\"n.gif\"></NOTE>");
        out << d;
    }
    {
        const QStringList aligns = {"Center", "Justify", "Left", "Right"};
        DialogCase d{"Division", "standard", palette("Division [3]"), "division", "Division     [HTML 3.0]",
                     clearTypeControls() + QList<Control>{{"Calignment", "Alignment:"}, {"CNoWrap", "NoWrap"}}, {}};
        // Alignment and NoWrap are set throughout, so their order after CLEAR is checked with each
        // clear choice.
        d.fills += eachClearType({{"Calignment", "Left"}, {"CNoWrap", true}}, "<DIV%1 ALIGN=left NOWRAP>\n</DIV>");
        d.fills += eachEntry("Calignment", aligns, lower(aligns), {}, "<DIV ALIGN=%1>\n</DIV>");
        out << d;
    }
    {
        const QStringList aligns = {"Center", "Decimal", "Left", "Right"};
        // An indent, a previous tab or an alignment is enough for a tab, each on its own. A
        // decimal point alone is not and brings the warning, with no claim about the focus.
        DialogCase d{"Tab", "standard", palette("Tab [3]"), "Tabulado", "Tabulado     [HTML 3.0]",
                     {{"Enam", "Name", "Unique name in document"}, {"Eind", "Indent:", "En units to indent"},
                      {"EDec", "Decimal point character"}, {"Enap", "To previous tab:", "Name of previously defined tab stop"},
                      {"Calignment", "Alignment:"}},
                     {ok("every field", {{"Enam", " t1 "}, {"Eind", " 4 "}, {"EDec", " , "}, {"Enap", " t0 "}, {"Calignment", "Right"}},
                         "<TAB ID=t1 INDENT=4 TO=t0 ALIGN=right DP=\",\">"),
                      ok("an indent", {{"Eind", "2"}}, "<TAB INDENT=2>"),
                      ok("a previous tab", {{"Enap", "t0"}}, "<TAB TO=t0>"),
                      refused("the decimal point alone", {{"EDec", "."}}, "You must enter a value", nullptr)}};
        // The list holds Decimal, which the figure and division lists do not have.
        d.fills += eachEntry("Calignment", aligns, lower(aligns), {}, "<TAB ALIGN=%1>");
        out << d;
    }
    // Writes bare attributes without a tag around them, for use inside one that already stands in
    // the page. With nothing filled the page stays empty.
    out << DialogCase{"IdLangClass", "standard", palette("ID/Lang/Class [3]"), "IDLG", "ID/Lang/Class     [HTML 3.0]",
                      {{"EID", "ID:"}, {"ELANG", "Language", "e.g. \"en.uk\"  \"en.us\""}, {"eclass", "Class:"}},
                      {ok("every field", {{"EID", " i "}, {"ELANG", " en.uk "}, {"eclass", " c "}},
                          "ID=\"i\" LANG=\"en.uk\" CLASS=\"c\""),
                       ok("a class alone", {{"eclass", "c"}}, "CLASS=\"c\""), ok("nothing", {}, "")}};
    // Both rows expect the same words for different reasons: Lname is the label itself, while
    // EName is a field whose label is found through its buddy. A quote in the name is written as
    // &quot; so that it cannot end the attribute.
    out << DialogCase{"Anchor", "standard", palette("Hypertext Anchor"), "FName", "Hypertext Anchor",
                      {{"Lname", "Name:"}, {"EName", "Name:"}},
                      {ok("a name", {{"EName", " top "}}, "<A NAME=\"top\"></A>"),
                       ok("a quote in the name", {{"EName", "a\"b"}}, "<A NAME=\"a&quot;b\"></A>"),
                       refused("blanks", {{"EName", "   "}}, "You must enter a name", "EName")}};
    // The same form as the anchor with another caption and label. The text goes into ID, and there
    // is no closing tag.
    out << DialogCase{"Spot", "standard", palette("Spot [3]"), "FName", "SPOT     [HTML 3.0]",
                      {{"Lname", "Spot ID:"}, {"EName", "Spot ID:"}},
                      {ok("an ID", {{"EName", " s1 "}}, "<SPOT ID=\"s1\">"),
                       ok("a quote in the ID", {{"EName", "s\"1"}}, "<SPOT ID=\"s&quot;1\">"),
                       refused("blanks", {{"EName", " "}}, "You must enter a name", "EName")}};
    // A third use of that form. The blanks typed around the note are trimmed, and the single
    // blanks inside the comment marks are the element's own.
    out << DialogCase{"Comment", "standard", palette("Comment"), "FName", "Comment",
                      {{"Lname", "Comment:"}, {"EName", "Comment:"}},
                      {ok("a comment", {{"EName", " note "}}, "<!-- note -->"),
                       refused("nothing", {}, "You must enter a name", "EName")}};
    return out;
}

QList<DialogCase> lists()
{
    QList<DialogCase> out;
    // The empty line between the tags is there with and without a starting number.
    out << DialogCase{"OrderedList", "standard", palette("Ordered"), "listas", "Ordered List", {{"Estart", "Starting Number:"}},
                      {ok("a start", {{"Estart", " 5 "}}, "<OL START=5>\n\n</OL>"), ok("no start", {}, "<OL>\n\n</OL>")}};
    // Written with their capitals, so the list is used as it stands for both sides.
    const QStringList bullets = {"Circle", "Disc", "Square"};
    const QStringList numbers = {"A", "a", "I", "i", "1"};
    {
        // Shares its form with the ordered list, so the start number's label and field are left
        // out here and must be hidden.
        DialogCase d{"UnorderedListN", "standard", palette("Unordered [N]"), "ListaNet", "Unordered List [N]",
                     {{"CCom", " Compact"}, {"Label1", "Bullet Type"}, {"Copt", "Bullet Type"}},
                     {ok("nothing", {}, "<UL>\n\n</UL>")}};
        // Compact is ticked in each fill, which pins its place after TYPE.
        d.fills += eachEntry("Copt", bullets, bullets, {{"CCom", true}}, "<UL TYPE=%1 COMPACT>\n\n</UL>");
        out << d;
    }
    {
        // The label beside Copt changes with the kind of list, here to Number Type.
        DialogCase d{"OrderedListN", "standard", palette("Ordered [N]"), "ListaNet", "Ordered List [N]",
                     {{"CCom", " Compact"}, {"Label1", "Number Type"}, {"Copt", "Number Type"}, {"Label2", "Start Number:"},
                      {"Enum", "Start Number:"}},
                     {ok("a start and compact", {{"Enum", " 3 "}, {"CCom", true}}, "<OL START=3 COMPACT>\n\n</OL>")}};
        // The start is kept in each fill to show that TYPE comes before START.
        d.fills += eachEntry("Copt", numbers, numbers, {{"Enum", "3"}}, "<OL TYPE=%1 START=3>\n\n</OL>");
        out << d;
    }
    {
        // The group named OL is listed as a control, so its title is checked and it must be the
        // one on show. With both fields empty a bare LI is still written.
        DialogCase d{"OrderedListElementN", "standard", palette("Ord.List El.[N]"), "EleLiNet", "List Element [N]",
                     {{"OL", " Ordered List Element "}, {"Cnum", "Number Type:"}, {"EVal", "Value:"}},
                     {ok("a value", {{"EVal", " 10 "}}, "<LI VALUE=10>"), ok("nothing", {}, "<LI>")}};
        d.fills += eachEntry("Cnum", numbers, numbers, {{"EVal", "10"}}, "<LI TYPE=%1 VALUE=10>");
        out << d;
    }
    {
        // The form of the ordered element with its other group shown. There is no value field
        // among the controls listed.
        DialogCase d{"UnorderedListElementN", "standard", palette("Unord.List El.[N]"), "EleLiNet", "List Element [N]",
                     {{"UL", " Unordered List Element "}, {"Cbul", "Bullet Type:"}}, {}};
        d.fills += eachEntry("Cbul", bullets, bullets, {}, "<LI TYPE=%1>");
        out << d;
    }
    return out;
}

QList<DialogCase> tables()
{
    QList<DialogCase> out;
    // The alignment label has no name here and is looked for by text, so that any label or group
    // reading Alignment: satisfies the row.
    const QList<Control> caption = {{"GroupBox1", "Caption"}, {"ECT", "Text:"}, {nullptr, "Alignment:"}};
    {
        // The caption's alignment is left open on purpose; the fills that need one add it.
        const Fields all = {{"ETW", " 50 "}, {"CB", true}, {"EBW", " 1 "}, {"ECS", " 2 "}, {"ECP", " 3 "}, {"ECT", " Sales "}};
        // An alignment picked without a caption text is ignored, since there is no CAPTION tag to
        // carry it. Without the percentage box the width is written as a plain number.
        DialogCase d{"TableN", "standard", palette("Table [N]"), "TablaNet", "Table [Netscape Extension]",
                     caption + QList<Control>{{"ETW", "Width:"}, {"CB", " &Percentage"}, {"EBW", "Border Width:", "in pixels"},
                                              {"ECS", "Cell spacing:", "in pixels"}, {"ECP", "Cell padding:", "in pixels"},
                                              {"RBottom", " &Bottom"}, {"RTop", " &Top"}},
                     {ok("a caption without its alignment", all,
                         "<TABLE WIDTH=50% BORDER=1 CELLSPACING=2 CELLPADDING=3>\n<CAPTION>Sales</CAPTION>\n\n</TABLE>"),
                      ok("width in pixels, an alignment without a caption", {{"ETW", "400"}, {"RTop", true}},
                         "<TABLE WIDTH=400>\n\n</TABLE>")}};
        // The marker is the only place replaced: in WIDTH=50% BORDER the percent sign is not
        // followed by a digit, so arg leaves it alone.
        d.fills += eachButton({{"RTop", "top"}, {"RBottom", "bottom"}}, all,
                              "<TABLE WIDTH=50% BORDER=1 CELLSPACING=2 CELLPADDING=3>\n<CAPTION ALIGN=%1>Sales</CAPTION>\n\n</TABLE>");
        out << d;
        // The Table menu reaches the same dialog in either mode; in the other mode the caption has no mark.
        out << DialogCase{"TableMenuQuarvel", "quarvel", menu("Table2"), "TablaNet", "Table",
                          caption + QList<Control>{{"ETW", "Width:"}, {"CB", " &Percentage"}, {"EBW", "Border Width:"},
                                                   {"ECS", "Cell spacing:"}, {"ECP", "Cell padding:"}, {"RBottom", " &Bottom"},
                                                   {"RTop", " &Top"}},
                          {ok("every field", all + Fields{{"RBottom", true}},
                              "<TABLE WIDTH=50% BORDER=1 CELLSPACING=2 CELLPADDING=3>\n<CAPTION ALIGN=bottom>Sales</CAPTION>\n\n</TABLE>")}};
    }
    {
        const QStringList aligns = {"bleedleft", "bleedright", "Center", "Justify", "Left", "Right"};
        // Unlike the figure's two radio buttons, the table's unit is picked from a list, and it is
        // written in small letters.
        const QStringList units = {"Relative", "Pixels", "En"};
        const QStringList captionAligns = {"Top", "Left", "Right", "Bottom"};
        // The long fill fixes the order of the attributes. CNW is left out of it and has a fill of
        // its own, as has CNF. The column widths L20 C30 are written as typed, minus the outer
        // blanks.
        DialogCase d{"Table3", "standard", palette("Table [3]"), "tabla1", "Table     [HTML 3.0]",
                     caption + QList<Control>{{"Calignment", "Alignment:"}, {"CNW", " No &Wrap"}, {"CNF", " No &Flow"},
                                              {"ETW", "Width:"}, {"CWi", "in:"}, {"CB", " &Border"},
                                              {"ECS", "Column widths and alignments:"}, {"EDP", "Decimal point:"}, {"Cal2", "Alignment:"}}
                         + clearTypeControls(),
                     {ok("every field",
                         {{"Calignment", "Center"}, {"ETW", " 80 "}, {"CWi", "En"}, {"RLeft", true}, {"CNF", true},
                          {"CB", true}, {"EDP", " , "}, {"ECS", " L20 C30 "}, {"ECT", " Q "}, {"Cal2", "Bottom"}},
                         "<TABLE ALIGN=center WIDTH=80 UNITS=en CLEAR=left NOFLOW BORDER DP=\",\" COLSPEC=\"L20 C30\">\n"
                         "<CAPTION ALIGN=bottom>Q</CAPTION>\n\n</TABLE>"),
                      ok("no wrap", {{"CNW", true}}, "<TABLE NOWRAP>\n\n</TABLE>"),
                      ok("no flow", {{"CNF", true}}, "<TABLE NOFLOW>\n\n</TABLE>"),
                      ok("a caption without its alignment", {{"ECT", "Cap"}}, "<TABLE>\n<CAPTION >Cap</CAPTION>\n\n</TABLE>")}};
        d.fills += eachEntry("Calignment", aligns, lower(aligns), {}, "<TABLE ALIGN=%1>\n\n</TABLE>");
        // The unit is written even with no width typed, as these fills set nothing else.
        d.fills += eachEntry("CWi", units, lower(units), {}, "<TABLE UNITS=%1>\n\n</TABLE>");
        // A caption text is needed here too, or the alignment would have no tag to go on.
        d.fills += eachEntry("Cal2", captionAligns, lower(captionAligns), {{"ECT", "Q"}},
                             "<TABLE>\n<CAPTION ALIGN=%1>Q</CAPTION>\n\n</TABLE>");
        // Uses the border as its fixed neighbour, so that CLEAR is shown to stand before BORDER.
        d.fills += eachClearType({{"CB", true}}, "<TABLE%1 BORDER>\n\n</TABLE>");
        out << d;
    }
    // Shared by both families of cell dialogs; their further fields differ and are added for each.
    const QList<Control> alignment = {{"GroupBox1", "Alignment:"}, {"CalH", "Horizontal:"}, {"CalV", "Vertical:"}};
    // Cells show these fields and rows do not, so they stay out of the lists used for table rows.
    const QList<Control> spans = {{"ERS", "# rows spanned:"}, {"ECS", "# cols. spanned:"}};
    {
        const QStringList horizontal = {"Center", "Decimal", "Justify", "Left", "Right"};
        const QStringList vertical = {"Baseline", "Bottom", "Middle", "Top"};
        // What a table row shows. The cell list is built on top of it, so a change here reaches
        // the data, header and row cases.
        const QList<Control> row = alignment + QList<Control>{{"EDP", "Decimal point:"}, {"CNW", " No &Wrap"}};
        const QList<Control> cell = row + spans + QList<Control>{{"EAxiN", "Axis name:"}, {"Eaxen", "Axes names:"}};
        // Fills the whole cell dialog. The numbers and names carry blanks that must be gone in the
        // text that follows.
        const Fields cellFields = {{"CalH", "Justify"}, {"CalV", "Top"}, {"EDP", " . "}, {"CNW", true}, {"ERS", " 2 "},
                                   {"ECS", " 3 "}, {"EAxiN", " a "}, {"Eaxen", " a,b "}};
        // Starts after the tag's name, so that data and header cells can share it behind <TD and
        // <TH.
        const QString cellText = " ALIGN=justify VALIGN=top DP=\".\" NOWRAP ROWSPAN=2 COLSPAN=3 AXIS=\"a\" AXES=\"a,b\">";
        DialogCase td{"TableData3", "standard", palette("Table Data [3]"), "Tabla2", "Table Data     [HTML 3.0]", cell,
                      {ok("every field", cellFields, "<TD" + cellText), ok("nothing", {}, "<TD>")}};
        // Each entry is tried on the data cell only; the header and row cases have one full fill
        // each.
        td.fills += eachEntry("CalH", horizontal, lower(horizontal), {}, "<TD ALIGN=%1>");
        td.fills += eachEntry("CalV", vertical, lower(vertical), {}, "<TD VALIGN=%1>");
        out << td;
        out << DialogCase{"TableHeader3", "standard", palette("Table Header [3]"), "Tabla2", "Table Header     [HTML 3.0]", cell,
                          {ok("every field", cellFields, "<TH" + cellText)}};
        // A row takes no spans and no axes, so its list stops at NoWrap and the sweep fails if the
        // cell fields are shown.
        out << DialogCase{"TableRow3", "standard", palette("Table Row [3]"), "Tabla2", "Table Row     [HTML 3.0]", row,
                          {ok("every field", {{"CalH", "Decimal"}, {"CalV", "Baseline"}, {"EDP", " , "}, {"CNW", true}},
                              "<TR ALIGN=decimal VALIGN=baseline DP=\",\" NOWRAP>")}};
    }
    {
        // This family offers fewer horizontal choices than the HTML 3.0 one, while the vertical
        // list is the same.
        const QStringList horizontal = {"Center", "Left", "Right"};
        const QStringList vertical = {"Baseline", "Bottom", "Middle", "Top"};
        const QList<Control> cell = alignment + spans
            + QList<Control>{{"ECW", "Cell Width:"}, {"CPerc", " in percentage"}, {"CNW", " No &Wrap"},
                             {"color", "Color", "Background color"}};
        // Setting color to true presses the button, which opens the colour dialog. A fill that
        // does so needs a colour queued for it.
        const Fields cellFields = {{"ECW", "50"}, {"CPerc", true}, {"CalH", "Right"}, {"CalV", "Baseline"}, {"CNW", true},
                                   {"ERS", " 2 "}, {"ECS", " 3 "}, {"color", true}};
        // Ends with FF0000, the red that is queued as the colour dialog's answer for this fill.
        const QString cellText = " WIDTH=50% ALIGN=right VALIGN=baseline NOWRAP ROWSPAN=2 COLSPAN=3 BGCOLOR=#FF0000>";
        DialogCase td{"TableDataN", "standard", palette("Table Data [N]"), "Tabla2N", "Table Data   [N]", cell,
                      {ok("every field", cellFields, "<TD" + cellText), ok("width in pixels", {{"ECW", "50"}}, "<TD WIDTH=50>"),
                       ok("nothing", {}, "<TD>")}};
        // Only the first fill presses the colour button. An answer queued for one that does not
        // would stay unused and fail the test.
        td.fills.first().colours = {QColor(Qt::red)};
        td.fills += eachEntry("CalH", horizontal, lower(horizontal), {}, "<TD ALIGN=%1>");
        td.fills += eachEntry("CalV", vertical, lower(vertical), {}, "<TD VALIGN=%1>");
        out << td;
        DialogCase th{"TableHeaderN", "standard", palette("Table Header [N]"), "Tabla2N", "Table Header   [N]", cell,
                      {ok("every field", cellFields, "<TH" + cellText)}};
        // The header case is a row of its own, so it needs its own queued colour.
        th.fills.first().colours = {QColor(Qt::red)};
        out << th;
        // Only the two alignments are shown for a row; width, spans, NoWrap and colour must all be
        // hidden.
        out << DialogCase{"TableRowN", "standard", palette("Table Row [N]"), "Tabla2N", "Table Row   [N]", alignment,
                          {ok("both alignments", {{"CalH", "Center"}, {"CalV", "Middle"}}, "<TR ALIGN=center VALIGN=middle>")}};
        // In quarvel mode the caption has no mark and NoWrap is not shown. The colour button is
        // shown but left unpressed, so no BGCOLOR is expected.
        out << DialogCase{"TableHeaderMenuQuarvel", "quarvel", menu("Header1"), "Tabla2N", "Table Header",
                          alignment + spans + QList<Control>{{"ECW", "Cell Width:"}, {"CPerc", " in percentage"}, {"color", "Color"}},
                          {ok("every field", {{"CalH", "Left"}, {"CalV", "Bottom"}, {"ERS", "2"}, {"ECS", "3"}},
                              "<TH ALIGN=left VALIGN=bottom ROWSPAN=2 COLSPAN=3>")}};
    }
    {
        // The Expert keeps its settings from one use to the next: each fill sets every one.
        const Fields settings = {{"ETW", " 90 "}, {"CB", true}, {"EBW", " 2 "}, {"ECS", " 4 "}, {"ECP", " 6 "}, {"ECT", "Sales"},
                                 {"SCol", 2}, {"Srow", 2}, {"SHCol", 0}, {"Shrow", 1}};
        // Two columns and two rows with one heading row give a line of TH cells and a line of TD
        // cells. With percentages on, the heading cells share the width: 100 over 2 columns is
        // WIDTH=50% each.
        const QString body = "<TR>\n<TH WIDTH=50%></TH><TH WIDTH=50%></TH></TR>\n<TR>\n<TD></TD><TD></TD></TR>\n</TABLE>\n";
        // The second fill lists CB twice, and the later false has to win. It writes the box's
        // state out, as leaving it alone would keep what the fill before had set. Without
        // percentages the heading cells lose their widths as well.
        DialogCase d{"TableExpert", "standard", palette("Table Expert"), "TablaExpNet", "Table Expert",
                     caption + QList<Control>{{"ECS", "Cell spacing:", "Space between each cell (in pixels)"},
                                              {"ECP", "Cell padding:", "Space between the border of the cell and the contents (in pixels)"},
                                              {"EBW", "Border Width:", "in pixels"}, {"ETW", "Width:"}, {"CB", " &Percentage"},
                                              {"RBottom", " &Bottom"}, {"RTop", " &Top"},
                                              {"SCol", "# col.", "Number of columns of the table"},
                                              {"Srow", "# rows", "Number of rows of the table"},
                                              {"SHCol", "# h.col.", "Number of heading columns"},
                                              {"Shrow", "# h.rows", "Number of heading rows"},
                                              {"display2", nullptr, "Render/unrender table"}, {"clearGrid", nullptr, "Clear table"},
                                              {"Grid1", nullptr}},
                     {ok("a caption without its alignment", settings,
                         "<TABLE WIDTH=90% BORDER=2 CELLSPACING=4 CELLPADDING=6>\n<CAPTION>Sales</CAPTION>\n" + body),
                      ok("no percentage", settings + Fields{{"CB", false}},
                         "<TABLE WIDTH=90 BORDER=2 CELLSPACING=4 CELLPADDING=6>\n<CAPTION>Sales</CAPTION>\n<TR>\n"
                         "<TH></TH><TH></TH></TR>\n<TR>\n<TD></TD><TD></TD></TR>\n</TABLE>\n")}};
        // The alignment is added last to the full settings. The marker is in the caption, and the
        // percent signs in the body are followed by a closing bracket, so arg does not touch them.
        d.fills += eachButton({{"RTop", "top"}, {"RBottom", "bottom"}}, settings,
                              "<TABLE WIDTH=90% BORDER=2 CELLSPACING=4 CELLPADDING=6>\n<CAPTION ALIGN=%1>Sales</CAPTION>\n" + body);
        out << d;
    }
    return out;
}

QList<DialogCase> forms()
{
    QList<DialogCase> out;
    // Not used for the quarvel form, which shows neither the encoding nor the file button and
    // lists its four controls itself.
    const QList<Control> form = {{"EForm", "Action:"}, {"Simage", nullptr}, {"Cencode", "Encode Type:"},
                                 {"CMet", "Method:"}, {"RPost", "&Post"}, {"RGet", "&Get"}};
    // Used both as the list entry to pick and, turned into a QString, as part of the expected tag.
    const char *encoding = "application/x-www-form-urlencoded";
    // The two blanks after FORM are expected with and without a method. Only the action is
    // required; an encoding can be picked or typed, and a typed one is trimmed.
    out << DialogCase{"Form3", "standard", palette("Form", Qt::ControlModifier), "Formas1", "Form     [HTML 3.0]",
                      form + QList<Control>{{"Escript", "Script URL:"}, {"SpeedButton1", nullptr}},
                      {ok("post", {{"EForm", " reply.htm "}, {"RPost", true}, {"Cencode", encoding}, {"Escript", " s.cgi "}},
                          "<FORM  METHOD=POST ACTION=\"reply.htm\" ENCTYPE=\"" + QString(encoding) + "\" SCRIPT=\"s.cgi\">\n</FORM>"),
                       ok("get", {{"EForm", "a.htm"}, {"RGet", true}}, "<FORM  METHOD=GET ACTION=\"a.htm\">\n</FORM>"),
                       ok("no method", {{"EForm", "a.htm"}}, "<FORM  ACTION=\"a.htm\">\n</FORM>"),
                       ok("an encoding typed", {{"EForm", "a.htm"}, {"Cencode", " text/plain "}},
                          "<FORM  ACTION=\"a.htm\" ENCTYPE=\"text/plain\">\n</FORM>"),
                       refused("no action", {{"RGet", true}}, "You must enter a name", "EForm")}};
    // Script, encoding and the picture buttons must be hidden here, as none of them is listed.
    out << DialogCase{"FormQuarvel", "quarvel", palette("Form"), "Formas1", "Form",
                      {{"EForm", "Action:"}, {"CMet", "Method:"}, {"RPost", "&Post"}, {"RGet", "&Get"}},
                      {ok("get", {{"EForm", " a.htm "}, {"RGet", true}}, "<FORM  METHOD=GET ACTION=\"a.htm\">\n</FORM>")}};
    {
        // The order of the first five matters: the quarvel case takes them by position as its
        // whole control list.
        const QList<Control> input = {
            {"Cin", "Input Type:"}, {"EName", "Name:"}, {"EValue", "Value:"}, {"ESize", "Size:"}, {"EMax", "MaxLength:"},
            {"CAl", "Image Alignment:"}, {"CC", " Checked"}, {"EImage", "Image SRC:"}, {"Simage", nullptr},
            {"EMin", "Min Value:"}, {"EMv", "Max Value:"}, {"Cdis", " Disabled"},
            {"Emime", "MIME contect types allowed:"}, {"Eerror", "Error Message:"}};
        // A name is required whatever the type, so it is part of each accepted fill.
        const Fields name = {{"EName", " n "}};
        const QStringList aligns = {"Top", "Middle", "Bottom", "Left", "Right"};
        // The type comes first in the fills, because choosing one decides what the rest may hold.
        // The fill that goes from Text to Image shows why: value, size and length typed before the
        // change must not reach the tag. Without a type the warning asks for it before the missing
        // name is mentioned.
        DialogCase d{"Input3", "standard", palette("Input", Qt::ControlModifier), "Formas2", "Form Input     [HTML 3.0]", input,
                     {ok("text", Fields{{"Cin", "Text"}} + name + Fields{{"EValue", " v "}, {"ESize", " 5 "}, {"EMax", " 9 "}},
                         "<INPUT TYPE=text NAME=n VALUE=v SIZE=5 MAXLENGTH=9>"),
                      ok("password", Fields{{"Cin", "Password"}} + name + Fields{{"ESize", "5"}, {"EMax", "9"}, {"Cdis", true}, {"Eerror", " e "}},
                         "<INPUT TYPE=password NAME=n SIZE=5 MAXLENGTH=9 DISABLED ERROR=\"e\">"),
                      ok("checkbox", Fields{{"Cin", "Checkbox"}} + name + Fields{{"EValue", "v"}, {"CC", true}},
                         "<INPUT TYPE=checkbox NAME=n VALUE=v CHECKED>"),
                      ok("radio", Fields{{"Cin", "Radio"}} + name + Fields{{"EValue", "v"}, {"CC", true}},
                         "<INPUT TYPE=radio NAME=n VALUE=v CHECKED>"),
                      ok("file", Fields{{"Cin", "File"}} + name + Fields{{"Emime", "text/*"}}, "<INPUT TYPE=file NAME=n ACCEPT=\"text/*\">"),
                      ok("image", Fields{{"Cin", "Image"}} + name + Fields{{"EImage", " i.gif "}, {"CAl", "Middle"}},
                         "<INPUT TYPE=image NAME=n SRC=\"i.gif\" ALIGN=middle>"),
                      ok("submit", Fields{{"Cin", "Submit"}} + name + Fields{{"EValue", "Go"}, {"EImage", "i.gif"}, {"CAl", "Left"}},
                         "<INPUT TYPE=submit NAME=n VALUE=Go SRC=\"i.gif\" ALIGN=left>"),
                      ok("reset", Fields{{"Cin", "Reset"}} + name + Fields{{"EValue", "Undo"}}, "<INPUT TYPE=reset NAME=n VALUE=Undo>"),
                      ok("scribble", Fields{{"Cin", "Scribble"}} + name + Fields{{"EImage", "s.gif"}, {"CAl", "Right"}},
                         "<INPUT TYPE=scribble NAME=n SRC=\"s.gif\" ALIGN=right>"),
                      ok("hidden", Fields{{"Cin", "Hidden"}} + name + Fields{{"EValue", "v"}}, "<INPUT TYPE=hidden NAME=n VALUE=v>"),
                      ok("range", Fields{{"Cin", "Range"}} + name + Fields{{"EValue", "5"}, {"EMin", "1"}, {"EMv", "9"}},
                         "<INPUT TYPE=range NAME=n VALUE=5 MIN=1 MAX=9>"),
                      ok("text, then image: value and size emptied",
                         Fields{{"Cin", "Text"}, {"EValue", "v"}, {"ESize", "5"}, {"EMax", "9"}, {"Cin", "Image"}} + name,
                         "<INPUT TYPE=image NAME=n>"),
                      refused("no type", {}, "You must select a type first", nullptr),
                      refused("no name", {{"Cin", "Submit"}, {"EValue", "Go"}}, "You must enter a name", "EName")}};
        // The alignment is tried on the image type, which writes it even with no source typed.
        d.fills += eachEntry("CAl", aligns, lower(aligns), Fields{{"Cin", "Image"}} + name, "<INPUT TYPE=image NAME=n ALIGN=%1>");
        out << d;
        // Takes only the first five controls; the image, range and error fields must not be shown.
        // A checkbox without a value leaves out VALUE.
        out << DialogCase{"InputQuarvel", "quarvel", palette("Input"), "Formas2", "Form Input",
                          {input.at(0), input.at(1), input.at(2), input.at(3), input.at(4)},
                          {ok("text", Fields{{"Cin", "Text"}} + name + Fields{{"EValue", "v"}, {"ESize", "5"}, {"EMax", "9"}},
                              "<INPUT TYPE=text NAME=n VALUE=v SIZE=5 MAXLENGTH=9>"),
                           ok("checkbox", Fields{{"Cin", "Checkbox"}} + name, "<INPUT TYPE=checkbox NAME=n>")}};
    }
    {
        // The part both variants show. The HTML 3.0 case adds its own controls behind it.
        const QList<Control> select = {{"EName", "Name:"}, {"Enum", "Number Shown:"}, {"EM", " Multiple allowed"}};
        const QStringList aligns = {"Bottom", "Left", "Middle", "Right", "Top"};
        // The closing tag is expected in small letters, although the opening one is in capitals.
        // The name is quoted here, while the numbers stay bare.
        DialogCase d{"Select3", "standard", palette("Select", Qt::ControlModifier), "Formas3", "Form Select     [HTML 3.0]",
                     select + QList<Control>{{"EImage", "Image SRC:"}, {"Simage", nullptr}, {"EW", "Width:"}, {"EH", "Height:"},
                                             {"CAl", "Alignment:"}, {"Units", "Units:"}, {"Ren", " en"}, {"Rpi", " pixels"},
                                             {"Eerror", "Error Message:"}},
                     {ok("every field",
                         {{"EName", " s "}, {"Enum", " 3 "}, {"EM", true}, {"EImage", " i.gif "}, {"CAl", "Top"}, {"EW", " 100 "},
                          {"EH", " 50 "}, {"Ren", true}, {"Eerror", " bad "}},
                         "<SELECT NAME=\"s\" MULTIPLE SIZE=3 SRC=\"i.gif\" ALIGN=top WIDTH=100 HEIGHT=50 UNITS=en ERROR=\"bad\"></select>"),
                      ok("pixels", {{"EName", "s"}, {"EW", "100"}, {"Rpi", true}}, "<SELECT NAME=\"s\" WIDTH=100 UNITS=pixels></select>"),
                      refused("no name", {{"Enum", "3"}, {"EM", true}}, "You must enter a name", "EName")}};
        // The name is the one required field, so it comes along with each alignment.
        d.fills += eachEntry("CAl", aligns, lower(aligns), {{"EName", "s"}}, "<SELECT NAME=\"s\" ALIGN=%1></select>");
        out << d;
        // The HTML 3.0 controls are left out of the list and must therefore be hidden without the
        // Control key.
        out << DialogCase{"Select", "standard", palette("Select"), "Formas3", "Form Select", select,
                          {ok("every field", {{"EName", " colour "}, {"Enum", " 3 "}, {"EM", true}},
                              "<SELECT NAME=\"colour\" MULTIPLE SIZE=3></select>"),
                           ok("a name alone", {{"EName", "colour"}}, "<SELECT NAME=\"colour\"></select>")}};
    }
    {
        const QList<Control> option = {{"EV", "Value:"}, {"Csel", " &Selected"}};
        // A shape gets the word rect in front, as in the link dialogs. None of the fields is
        // required, so OK at once gives a bare OPTION.
        out << DialogCase{"Option3", "standard", palette("Option", Qt::ControlModifier), "Formas4", "Select Option Element     [HTML 3.0]",
                          option + QList<Control>{{"Ee", "Error Message:"}, {"Es", "Shape:", "Define a rectangular region: left,top,right,bottom"},
                                                  {"Cdis", " &Disabled"}},
                          {ok("every field", {{"EV", " red "}, {"Csel", true}, {"Ee", " e "}, {"Es", " 1,2,3,4 "}, {"Cdis", true}},
                              "<OPTION VALUE=\"red\" SELECTED ERROR=\"e\" SHAPE=\"rect 1,2,3,4\" DISABLED>"),
                           ok("nothing", {}, "<OPTION>")}};
        // Selected can stand without a value, which leaves out VALUE altogether.
        out << DialogCase{"Option", "standard", palette("Option"), "Formas4", "Select Option Element", option,
                          {ok("every field", {{"EV", " red "}, {"Csel", true}}, "<OPTION VALUE=\"red\" SELECTED>"),
                           ok("selected alone", {{"Csel", true}}, "<OPTION SELECTED>")}};
    }
    {
        const QList<Control> area = {{"EN", "Name:"}, {"Erows", "# rows:"}, {"Ecols", "# cols:"}};
        // All three must be given before OK is accepted, so the HTML 3.0 fills start from them
        // too.
        const Fields required = {{"EN", " note "}, {"Erows", " 4 "}, {"Ecols", " 40 "}};
        const QStringList aligns = {"Bottom", "Left", "Middle", "Right", "Top"};
        // Alignment, error and disabled follow the three required attributes in this order.
        DialogCase d{"TextArea3", "standard", palette("Text area", Qt::ControlModifier), "Formas5", "Form Text Area     [HTML 3.0]",
                     area + QList<Control>{{"Cal", "Alignment:"}, {"Eer", "Error Message:"}, {"Cdis", " &Disabled"}},
                     {ok("every field", required + Fields{{"Cal", "Middle"}, {"Eer", " e "}, {"Cdis", true}},
                         "<TEXTAREA NAME=\"note\" ROWS=4 COLS=40 ALIGN=middle ERROR=\"e\" DISABLED></TEXTAREA>")}};
        d.fills += eachEntry("Cal", aligns, lower(aligns), required, "<TEXTAREA NAME=\"note\" ROWS=4 COLS=40 ALIGN=%1></TEXTAREA>");
        out << d;
        // Each refusal leaves out exactly one field and expects the focus there. A missing name
        // has its own message; rows and columns share another.
        out << DialogCase{"TextArea", "standard", palette("Text area"), "Formas5", "Form Text Area", area,
                          {ok("every field", required, "<TEXTAREA NAME=\"note\" ROWS=4 COLS=40></TEXTAREA>"),
                           refused("no name", {{"Erows", "4"}, {"Ecols", "40"}}, "You must enter a name", "EN"),
                           refused("no rows", {{"EN", "note"}, {"Ecols", "40"}}, "You must enter a value", "Erows"),
                           refused("no columns", {{"EN", "note"}, {"Erows", "4"}}, "You must enter a value", "Ecols")}};
    }
    return out;
}

QList<DialogCase> fontsAndMenus()
{
    QList<DialogCase> out;
    // The size is a number and is set as one. The dialog opens on 1, as OK at once shows.
    out << DialogCase{"BaseFontSize", "standard", palette("Base Font Size [N]"), "BaseFont", "Base Font Size [N]",
                      {{"Fuente", "Size:"}},
                      {ok("size 4", {{"Fuente", 4}}, "<BASEFONT SIZE=4>"), ok("as it opens", {}, "<BASEFONT SIZE=1>")}};
    {
        // The same form as the base size, with the list of kinds shown as well. With no kind
        // picked the size is written as an absolute one.
        DialogCase d{"FontSize", "standard", palette("Font Size [N]"), "BaseFont", "Base Font Size [N]",
                     {{"Fuente", "Size:"}, {"Cti", "Type:"}}, {ok("no kind", {{"Fuente", 5}}, "<FONT SIZE=5>")}};
        // A relative size needs its sign and is quoted: 5 with Relative + gives SIZE="+5". The
        // absolute one stays bare.
        d.fills += eachEntry("Cti", {"Absolute", "Relative +", "Relative -"}, {"5", "\"+5\"", "\"-5\""}, {{"Fuente", 5}},
                             "<FONT SIZE=%1>");
        out << d;
    }
    // Reached by another palette row, with another caption over the same form.
    out << DialogCase{"TypeSpecsRow", "standard", palette("Type specs..."), "BaseFont", "BaseFont Size", {{"Fuente", "Size:"}},
                      {ok("size 7", {{"Fuente", 7}}, "<BASEFONT SIZE=7>")}};
    // The menu item leads to the form in quarvel mode, where the list of kinds must not be shown.
    out << DialogCase{"BaseFontMenu", "quarvel", menu("BaseFontSize1"), "BaseFont", "BaseFont Size", {{"Fuente", "Size:"}},
                      {ok("size 2", {{"Fuente", 2}}, "<BASEFONT SIZE=2>")}};
    {
        // The colour grid is marked as whole, so its buttons count as listed through their parent
        // and need no rows here.
        const QList<Control> chooser = {
            {"GroupName", " Name"}, {"LstFamilies", nullptr}, {"GroupStyle", " Style "}, {"CNormal", " Normal"},
            {"CBold", " Bold"}, {"CItalic", " Italic"}, {"CUnderline", "Underline"}, {"GroupSize", " Size "},
            {"LSize", nullptr, "1=Small ... 7=Bigger"}, {"plus", " +", "Relative size to BASEFONT SIZE value"},
            {"minus", " -", "Relative size to BASEFONT SIZE value"}, {"FontColorGrid", nullptr, nullptr, true},
            {"Button1", "Color", "Edit personalized colors"}, {"Fuente", nullptr}};
        // Picked by name from the list of families, so the machine running the tests must have
        // this font.
        const char *family = "DejaVu Sans";
        // The styles nest in a fixed order, underline outside, then italic, then bold, with FONT
        // innermost. Normal takes an earlier bold back, and plus takes the place of minus. FONT is
        // written even when nothing is chosen.
        DialogCase d{"FontChooser", "standard", menu("Typespecs1"), "FontsOvi", "Font", chooser,
                     {ok("every style, a selection",
                         {{"LSize", "2"}, {"minus", true}, {"LstFamilies", family}, {"FontColorGridRed", true},
                          {"CBold", true}, {"CItalic", true}, {"CUnderline", true}},
                         "<U><I><B><FONT SIZE=-2 FACE=\"DejaVu Sans\" COLOR=#FF0000>word</FONT></B></I></U>"),
                      ok("italic alone", {{"CItalic", true}}, "<I><FONT></FONT></I>"),
                      ok("bold alone", {{"CBold", true}}, "<B><FONT></FONT></B>"),
                      ok("underline alone", {{"CUnderline", true}}, "<U><FONT></FONT></U>"),
                      ok("normal after bold", {{"CBold", true}, {"CNormal", true}}, "<FONT></FONT>"),
                      ok("a larger size", {{"LSize", "5"}, {"minus", true}, {"plus", true}}, "<FONT SIZE=+5></FONT>"),
                      ok("a size", {{"LSize", "3"}}, "<FONT SIZE=3></FONT>"),
                      ok("a family", {{"LstFamilies", family}}, "<FONT FACE=\"DejaVu Sans\"></FONT>"),
                      ok("the colour dialog", {{"Button1", true}}, "<FONT COLOR=#102030></FONT>"),
                      ok("nothing, a selection", {}, "<FONT>word</FONT>")}};
        // The first and the last fill work on a selected word, to show that the tags go around it
        // and do not replace it.
        d.fills[0].start = d.fills.last().start = "word";
        d.fills[0].selLength = d.fills.last().selLength = 4;
        // The index must point at the fill that presses Button1. A fill put in before it would
        // shift the position, and the queued colour would then go to the wrong one.
        d.fills[8].colours = {QColor(0x10, 0x20, 0x30)};
        out << d;
    }
    // The text itself becomes the target's name with .POP behind it: blanks at the ends go, the
    // one inside stays.
    out << DialogCase{"PopUp", "standard", menu("Popup1"), "popUpF", "Pop-up text (<250 char.)", {{"Memo1", nullptr}},
                      {ok("a text with blanks around it", {{"Memo1", "  Hello there  "}}, "<A HREF=\"Hello there.POP\"></A>"),
                       ok("over a selection", {{"Memo1", "Hi"}}, "<A HREF=\"Hi.POP\">Click</A>")}};
    // The second fill needs a selection: its five letters end up between the tags.
    out.last().fills.last().start = "Click";
    out.last().fills.last().selLength = 5;
    {
        // All four numbers are required. A link lists them in the order left, top, width, height,
        // before the file's name.
        const Fields all = {{"_left", " 10 "}, {"_top", " 20 "}, {"_width", " 320 "}, {"_height", " 240 "}};
        // The opener queues the answer for the video itself, as that question comes before this
        // dialog. The four refusals share one message for any missing number and leave the focus
        // unchecked.
        out << DialogCase{"AviSize", "quarvel",
                          [](DialogSweep &s, ModalScript &script) { s.aviLink(script); }, "aviFORM", "AVI Size & Position",
                          {{"_left", "Left:", "Set in pixels"}, {"_top", "Top:", "Set in pixels"},
                           {"_width", "Width:", "Set in pixels"}, {"_height", "Height:", "Set in pixels"}},
                          {ok("every field", all, "<A HREF=\"10,20,320,240,clip.avi\"></A>"),
                           refused("no left", {{"_top", "20"}, {"_width", "320"}, {"_height", "240"}}, "You must fill all the fields.", nullptr),
                           refused("no top", {{"_left", "10"}, {"_width", "320"}, {"_height", "240"}}, "You must fill all the fields.", nullptr),
                           refused("no width", {{"_left", "10"}, {"_top", "20"}, {"_height", "240"}}, "You must fill all the fields.", nullptr),
                           refused("no height", {{"_left", "10"}, {"_top", "20"}, {"_width", "320"}}, "You must fill all the fields.", nullptr)}};
    }
    return out;
}

const QList<DialogCase> &dialogs()
{
    // Built at the first call and then kept, so the references handed out stay valid. The parts
    // are joined in a fixed order, which gives each case the index that the tests and their names
    // both rely on.
    static const QList<DialogCase> all = documentAndHead() + bodyAndColours() + blocks() + layout() + lists() + tables()
        + forms() + fontsAndMenus();
    return all;
}

// ---- The sweep ---------------------------------------------------------------------------

Opener palette(const char *caption, Qt::KeyboardModifiers modifiers)
{
    // Keeps the bare pointer to the caption, so it has to be a string literal or something that
    // lives as long as the table.
    return [caption, modifiers](DialogSweep &s, ModalScript &) {
        // A missing row ends only the opener. The test goes on without a dialog and then also
        // reports it as not shown, or the queued answers as unused.
        ASSERT_TRUE(commandNames.contains(QString::fromLatin1(caption))) << caption << " in " << styleMode.toStdString();
        // The command is given the caption with a blank in front, while the lookup above uses it
        // without. The modifiers choose between variants of one row, such as Control for HTML 3.0.
        s.mainWindow()->comandos(nullptr, QLatin1Char(' ') + QString::fromLatin1(caption), ShiftState::of(modifiers));
    };
}

Opener menu(const char *item)
{
    return [item](DialogSweep &s, ModalScript &) {
        // Looked up by the item's object name in the editor, not by the caption a user reads.
        QAction *a = s.editor()->markupItem(QString::fromLatin1(item));
        // Stops before the trigger below would go through a null pointer.
        ASSERT_TRUE(a) << item;
        a->trigger();
    };
}

Opener call(std::function<void(TMain &)> f)
{
    // Holds its own copy of the function, so the table can keep the opener after the argument is
    // gone. The queue of answers is not needed here.
    return [f](DialogSweep &s, ModalScript &) { f(*s.mainWindow()); };
}

// What a control shows the user as its own text.
QString shownText(QWidget *w)
{
    // A picture button has no caption, or just three dots, so its hint counts as what it shows.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text().isEmpty() || b->text() == QLatin1String("...") ? b->toolTip() : b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    // Fields have no text of their own, so the whole window is searched for the label that points
    // at this one as its buddy. The first match counts.
    for (QLabel *l : w->window()->findChildren<QLabel *>())
        if (l->buddy() == w)
            return l->text();
    // A null string stands for a control without any text. It differs from each non-empty text in
    // the table.
    return {};
}

// The widgets a person uses: buttons, fields, lists, spin boxes, text areas, views; not the
// parts Qt builds inside a list or a spin box.
bool isControl(QWidget *w)
{
    // Two of these are private Qt classes, so they can only be recognised by their class name.
    if (qobject_cast<QHeaderView *>(w) || w->inherits("QComboBoxListView") || w->inherits("QTableCornerButton"))
        return false;
    // An editable list and a spin box each hold a line edit of their own, which must not be
    // counted as a separate field.
    if (w->parentWidget() && (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget())))
        return false;
    // Labels and groups are not among these, so one that is shown but missing from the table does
    // not fail the sweep.
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
        || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QAbstractItemView *>(w);
}

// Works in two directions: first each listed control is looked up in the dialog, then the controls
// found in the dialog are looked up in the list. The first pass collects what the second one
// compares against.
void checkTexts(const DialogCase &d, QDialog &dialog)
{
    EXPECT_EQ(dialog.objectName(), QString::fromLatin1(d.dialog));
    EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(d.caption));
    // Checked only where the dialog has such a button; the image dialog, for one, is answered with
    // Button2 and Button1.
    if (auto *okButton = dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))) {
        EXPECT_EQ(okButton->text(), "OK");
    }
    if (auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("CancelBtn"))) {
        EXPECT_EQ(cancel->text(), "Cancel");
    }
    // Holds the widgets themselves and not their names, so the parts of a whole control can be
    // included even though no row names them.
    QList<QWidget *> listed;
    for (const Control &c : d.controls) {
        if (!c.name) {
            // A row without a name passes when at least one visible label or group has the text.
            // It does not tell which one.
            bool found = false;
            for (QWidget *w : dialog.findChildren<QWidget *>())
                if ((qobject_cast<QLabel *>(w) || qobject_cast<QGroupBox *>(w)) && w->isVisibleTo(&dialog)
                    && shownText(w) == QString::fromLatin1(c.text))
                    found = true;
            EXPECT_TRUE(found) << "no label \"" << c.text << '"';
            continue;
        }
        QWidget *w = dialog.findChild<QWidget *>(QString::fromLatin1(c.name));
        // Reported and skipped, so the remaining rows are still checked and the null pointer is
        // never used.
        if (!w) {
            ADD_FAILURE() << "no control " << c.name;
            continue;
        }
        listed << w;
        if (c.whole)
            listed << w->findChildren<QWidget *>();
        // Asks whether the control would show once the dialog does, so a hidden parent counts as
        // hidden too.
        EXPECT_TRUE(w->isVisibleTo(&dialog)) << c.name << " is hidden";
        // A null text in the table means that nothing is claimed about the caption, not that the
        // caption must be empty.
        if (c.text) {
            EXPECT_EQ(shownText(w), QString::fromLatin1(c.text)) << c.name;
        }
        if (c.hint) {
            EXPECT_EQ(w->toolTip(), QString::fromLatin1(c.hint)) << c.name;
        }
    }
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        // The parts Qt builds by itself are passed over here, as nobody gives them names.
        if (!isControl(w))
            continue;
        const QString name = w->objectName();
        // Every control a person uses carries its designer name and a name a screen reader says.
        EXPECT_FALSE(name.isEmpty()) << "a " << w->metaObject()->className() << " without a name";
        // Asked of hidden controls as well, so a variant that hides a field cannot hide a missing
        // name.
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name.toStdString() << " has no accessible name";
        // The table knows every control the dialog shows.
        if (w->isVisibleTo(&dialog) && name != QLatin1String("OKBtn") && name != QLatin1String("CancelBtn")) {
            // OK and Cancel are exempt, since they have their own checks above and no rows in the
            // table.
            EXPECT_TRUE(listed.contains(w)) << name.toStdString() << " is shown but not in the table";
        }
    }
}

// Opens each dialog once on an empty page, compares its texts and leaves it without OK.
TEST_P(DialogSweep, CaptionAndControlTexts)
{
    const DialogCase &d = dialog();
    prepare(d, {}, 0, 0);
    ModalScript script;
    // Set inside the answer. Without it, a command that opened no dialog would pass, as none of
    // the checks would have run.
    bool shown = false;
    // Only queued at this point; it runs while the opener is waiting on the dialog. Returning
    // false closes the dialog without accepting it.
    script.answerDialog([&](QDialog &dialog) {
        shown = true;
        checkTexts(d, dialog);
        return false;
    });
    d.open(*this, script);
    EXPECT_TRUE(shown);
}

// Runs the fills of one dialog in turn within a single test. The checks are EXPECT ones, so a
// failed fill does not stop those after it.
TEST_P(DialogSweep, EachFillWrites)
{
    const DialogCase &d = dialog();
    for (const Fill &f : d.fills) {
        SCOPED_TRACE(f.what.toStdString());
        // Puts the page back for each fill, as the one before has usually written to it.
        prepare(d, f.start, f.selStart, f.selLength);
        // A new script for each fill, so an answer left over from one cannot reach the next and
        // the counts at the end belong to this fill alone.
        ModalScript script;
        for (const QColor &c : f.colours)
            script.answerColor(c);
        // A value no widget is expected to carry. If it comes back, the second answer below never
        // ran, which means the dialog was not asked again after OK.
        QString focused = QStringLiteral("(not asked)");
        script.answerDialog([&](QDialog &dialog) {
            DialogFill::fill(dialog, f.fields);
            return true;
        });
        // A refused OK leaves the dialog waiting, so a second answer has to be ready for it. This
        // one notes the focus and then closes the dialog without OK.
        if (!f.warning.isEmpty())
            script.answerDialog([&](QDialog &dialog) {
                EXPECT_TRUE(dialog.isVisible());   // refused: still open
                // With no focus at all the name is empty, which still differs from the initial
                // marker.
                focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
                return false;
            });
        // The answers must all be queued by now, since this returns only when the dialog is
        // closed.
        d.open(*this, script);
        if (f.warning.isEmpty()) {
            EXPECT_EQ(ed->memoText(), f.page);
            // An accepted fill must not bring up a message either, even when the page is right.
            EXPECT_EQ(script.messages(), QStringList());
        } else {
            // Exactly this one message; a second warning for the same OK would fail too.
            EXPECT_EQ(script.messages(), QStringList{f.warning});
            if (f.focus) {
                EXPECT_EQ(focused, QString::fromLatin1(f.focus));
            }
            // Being refused and then cancelled must leave the text that was there before.
            EXPECT_EQ(ed->memoText(), f.start);
        }
        // Catches a question nobody had queued an answer for, while the next check catches an
        // answer nobody asked for.
        EXPECT_EQ(script.unexpected(), 0);
        EXPECT_TRUE(script.allUsed());
    }
}

// The range stops before the table's size, so the indices are exactly the valid ones. The names
// come from the case ids, which lets one dialog be run by itself with a test filter.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogSweep, ::testing::Range(0, int(dialogs().size())),
                         [](const ::testing::TestParamInfo<int> &info) { return std::string(dialogs().at(info.param).id); });

} // namespace
