/*
 * Checks the publication file in both directions and the editing of its article list. A
 * Publication goes through writePub to bytes and through readPub back again, and the tests compare
 * exact bytes or fields on either side. The reader tests feed hand-made bytes or lines, to pin
 * down which lines count as headers, values or articles. The list tests work on an ArticleList in
 * memory, where the selection decides what an operation touches and has to follow the entries as
 * they move.
 */
#include "publish/Pubfile.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Ends each line with CR LF, the last one included, as the writer does.
QByteArray crlf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// Header and value alternate in the order written. [PAGES] comes last and has no value of its own:
// the articles follow it directly, so a test can append them to this list.
const QStringList defaultHead = {
    "[NAME]", "Untitled", "[INTERVAL]", "4", "[CACHE]", "5",
    "[GOTO]", "OFF", "[FIND]", "OFF", "[FONT]", "OFF", "[VGA]", "OFF", "[HSCROLL]", "OFF",
    "[PRINT]", "OFF", "[OPEN]", "OFF",
    "[GROUP]", "VLViewer Publication", "[ICON]", "", "[EXE]", "VLViewer.exe",
    "[PATH]", "c:\\VLPub", "[PAGES]"};

} // namespace

// Readable failures: the publication as the file would hold it.
void PrintTo(const Publication &p, std::ostream *os) { *os << writePub(p).toStdString(); }

TEST(PubWriter, NewPublicationIsWrittenExactly)
{
    Publication pub;   // as a new window starts: cache "5", the rest empty and unchecked
    pub.articles = QStringList{"a.htm", "b.htm"};
    // The name and interval are empty in memory; "Untitled" and "4" come in while writing.
    EXPECT_EQ(writePub(pub), crlf(defaultHead + QStringList{"a.htm", "b.htm"}));
}

TEST(PubWriter, TrimsValuesAndFallsBackToDefaults)
{
    Publication pub;
    pub.options.nombre = "  My Book ";
    // A blank cache is written as "0", not as the "5" a new publication starts with.
    pub.options.cache = "  ";
    pub.options.interval = " 12";
    pub.options.exe = " viewer ";
    pub.options._print = true;
    pub.options._vga = true;
    const QStringList lines = creaSet(pub);
    // Returns the line after the first one equal to the header. That works as long as no value
    // before it reads like the same header.
    auto valueOf = [&](const char *header) { return lines.at(lines.indexOf(header) + 1); };
    EXPECT_EQ(valueOf("[NAME]"), "My Book");
    EXPECT_EQ(valueOf("[ICON]"), "My Book");     // an empty icon takes the name
    EXPECT_EQ(valueOf("[CACHE]"), "0");
    EXPECT_EQ(valueOf("[INTERVAL]"), "12");
    EXPECT_EQ(valueOf("[EXE]"), "viewer");       // as typed, no extension added
    EXPECT_EQ(valueOf("[PRINT]"), "ON");
    EXPECT_EQ(valueOf("[VGA]"), "ON");
    EXPECT_EQ(valueOf("[FIND]"), "OFF");

    // The borrowed icon is now a real value in the file, so reading it back gives "My Book" where
    // the original field was empty.
    const Publication back = readPub(writePub(pub));
    EXPECT_EQ(back.options.icon, "My Book");
    EXPECT_EQ(back.options.nombre, "My Book");
}

TEST(PubFile, RoundTripIsByteIdentical)
{
    // Each text field is filled and has no outer blanks, so no default or trimming applies and the
    // publication read must equal the one written. The repeated "Intro.HTM" has to survive as a
    // second entry.
    Publication pub;
    pub.options.nombre = "Guía";
    pub.options.group = "Group";
    pub.options.icon = "Icon";
    pub.options.path = "/opt/pub";
    pub.options.interval = "10";
    pub.options.cache = "0";
    pub.options.exe = "viewer.exe";
    pub.options._goto = pub.options._hscroll = pub.options._open = true;
    pub.articles = QStringList{"Intro.HTM", "chapter one.htm", "b.html", "Intro.HTM"};
    const QByteArray first = writePub(pub);
    const Publication read = readPub(first);
    EXPECT_EQ(read, pub);
    EXPECT_EQ(writePub(read), first);
}

TEST(PubFile, SingleByteFileIsWrittenBackInItsOwnBytes)
{
    // A file of the older single-byte pages: what is read is written back byte for byte, so
    // the viewer still reads its names as before.
    const QByteArray legacy = "[NAME]\r\nGu\xED" "a\r\n[INTERVAL]\r\n4\r\n[CACHE]\r\n5\r\n[GOTO]\r\nOFF\r\n"
                              "[FIND]\r\nOFF\r\n[FONT]\r\nOFF\r\n[VGA]\r\nOFF\r\n[HSCROLL]\r\nOFF\r\n"
                              "[PRINT]\r\nOFF\r\n[OPEN]\r\nOFF\r\n[GROUP]\r\nCaf\xE9\r\n[ICON]\r\nGu\xED" "a\r\n"
                              "[EXE]\r\nVLViewer.exe\r\n[PATH]\r\nc:\\VLPub\r\n[PAGES]\r\np\xE1gina.htm\r\n";
    Publication read = readPub(legacy);
    // The literal is split after \xED because a hex escape takes in every hex digit that follows,
    // and "a" is one. In the file, 0xED would open a longer UTF-8 sequence that "a" cannot
    // continue, so the bytes are not valid UTF-8 and each is read as one character.
    EXPECT_EQ(read.options.nombre, QString::fromLatin1("Gu\xED" "a"));
    EXPECT_EQ(writePub(read), legacy);
    EXPECT_EQ(readPub(writePub(read)), read);

    // A name typed that the single bytes cannot hold: the whole file is written as UTF-8 and
    // reads back the same.
    read.options.nombre = QString::fromUtf8("Gu\xC3\xAD" "a \xCE\xA9");
    const QByteArray widened = writePub(read);
    EXPECT_TRUE(widened.contains("Gu\xC3\xAD" "a \xCE\xA9\r\n"));
    // The article name was not edited, but it changes too: its single byte E1 becomes C3 A1,
    // because one file is never written in two encodings.
    EXPECT_TRUE(widened.contains("p\xC3\xA1gina.htm\r\n"));
    const Publication again = readPub(widened);
    EXPECT_EQ(again.options, read.options);
    EXPECT_EQ(again.articles, read.articles);

    // The single bytes are Windows-1252, as pages are: 0x80 is the euro sign, and it goes back
    // as the same byte.
    const QByteArray euro = "[NAME]\r\nCaf\xE9 \x80\r\n[PAGES]\r\n\x93q\x94.htm\r\n";
    const Publication withEuro = readPub(euro);
    EXPECT_EQ(withEuro.options.nombre, QStringLiteral("Caf\u00E9 \u20AC"));
    // Bytes 0x93 and 0x94 are curly quotes in Windows-1252. Read as Latin-1 they would be control
    // characters.
    EXPECT_EQ(withEuro.articles, QStringList{QStringLiteral("\u201Cq\u201D.htm")});
    EXPECT_TRUE(writePub(withEuro).contains("[NAME]\r\nCaf\xE9 \x80\r\n"));
    EXPECT_TRUE(writePub(withEuro).endsWith("[PAGES]\r\n\x93q\x94.htm\r\n"));

    // A UTF-8 file stays UTF-8.
    const QByteArray utf8 = "[NAME]\r\nGu\xC3\xAD" "a\r\n[PAGES]\r\n";
    EXPECT_TRUE(writePub(readPub(utf8)).startsWith("[NAME]\r\nGu\xC3\xAD" "a\r\n"));
}

TEST(PubReader, Switches)
{
    struct Case { const char *value; bool on; };
    // A switch is off for the word "off" alone, in whatever case. The value is not trimmed, so "
    // off" turns it on, as do an empty line, "no" and "0".
    const Case cases[] = {{"OFF", false}, {"off", false}, {"oFf", false}, {"ON", true},
                          {"", true},     {" off", true}, {"no", true},   {"0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(opcion(c.value), c.on);
        // The two headers differ in case on purpose: "[Open]" has to be recognised like "[FIND]".
        const Publication p = readPub(crlf({"[FIND]", c.value, "[Open]", c.value}));
        EXPECT_EQ(p.options._find, c.on);
        EXPECT_EQ(p.options._open, c.on);
        EXPECT_FALSE(p.options._goto);   // missing headers keep the new window's values
        EXPECT_TRUE(p.articles.isEmpty());
    }
    EXPECT_EQ(chequea(true), "ON");
    EXPECT_EQ(chequea(false), "OFF");
}

TEST(PubReader, HeadersAndArticles)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString nombre, cache;
        QStringList articles;
    };
    // A header takes the next line as its value, whatever that line holds: in
    // "[NAME]\n[CACHE]\n[CACHE]\n7" the name becomes "[CACHE]" and the second [CACHE] gets 7. A
    // break at the end of the file starts no further line, so a header just before it has no value
    // and changes nothing. A cache of "5" therefore shows that the default was left alone, while
    // "" shows that an empty value line replaced it.
    const Case cases[] = {
        {"pages only keeps defaults", "[PAGES]\r\none.htm\r\nsub\\two.htm\r\n", "", "5", {"one.htm", "two.htm"}},
        {"header on the last line sets nothing", "[NAME]", "", "5", {}},
        {"header on the last line before a break", "x.htm\r\n[NAME]\r\n", "", "5", {"x.htm"}},
        {"headers whatever their case", "[name]\n Title \n[CaChE]\n99\n", " Title ", "99", {}},
        {"blank around a header is an article", " [NAME]\nTitle\n", "", "5", {" [NAME]", "Title"}},
        {"value line is never a header", "[NAME]\n[CACHE]\n[CACHE]\n7\n", "[CACHE]", "7", {}},
        {"repeated header: the last counts", "[NAME]\nA\n[NAME]\nB\n", "B", "5", {}},
        {"articles before the page list", "a.htm\n[PAGES]\nb.htm\n[other]\n", "", "5", {"a.htm", "b.htm", "[other]"}},
        {"LF line ends", "[NAME]\nN\n[PAGES]\na.htm\nb.htm", "N", "5", {"a.htm", "b.htm"}},
        {"CR line ends", "[NAME]\rN\r[PAGES]\ra.htm\rb.htm\r", "N", "5", {"a.htm", "b.htm"}},
        {"mixed line ends", "[NAME]\r\nN\n[PAGES]\ra.htm\r\n\r\nb.htm", "N", "5", {"a.htm", "b.htm"}},
        {"byte-order mark", "\xEF\xBB\xBF[NAME]\r\nN\r\n", "N", "5", {}},
        {"empty value line", "[NAME]\r\n\r\n[CACHE]\r\n\r\n", "", "", {}},
        {"Latin-1 bytes kept", "[PAGES]\r\np\xE1gina.htm\r\n", "", "5", {QString::fromLatin1("p\xE1gina.htm")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Publication p = readPub(c.bytes);
        EXPECT_EQ(p.options.nombre, c.nombre);
        EXPECT_EQ(p.options.cache, c.cache);
        EXPECT_EQ(p.articles, c.articles);
    }
}

TEST(PubReader, ArticleLineKeepsOnlyAUsableFileName)
{
    struct Case { QString line, name; };
    // Folders and drive letters are stripped first, repeated ones too: "a:B:x.htm" leaves "x.htm".
    // The rest is dropped if it is blank, "." or "..", or holds a NUL. "dir/[pages]" is dropped as
    // well, because "[pages]" on a line of its own would be read back as a header. Leading blanks
    // belong to the name and stay.
    const Case cases[] = {
        {"page.htm", "page.htm"},
        {"Page One.HTM", "Page One.HTM"},
        {"dir/page.htm", "page.htm"},
        {"c:\\pubs\\page.htm", "page.htm"},
        {"..\\..\\etc/passwd", "passwd"},
        {"/etc/passwd", "passwd"},
        {"c:page.htm", "page.htm"},
        {"C:", ""},
        {"c:c:", ""},
        {"a:B:x.htm", "x.htm"},
        {"", ""},
        {"   ", ""},
        {".", ""},
        {"..", ""},
        {"dir/..", ""},
        {"dir\\", ""},
        {"a:\\..", ""},
        {QString("bad") + QChar(0) + "name", ""},
        {" page.htm", " page.htm"},
        {"dir/[pages]", ""},
        {"c:[Name]", ""},
        {"dir/[pages].htm", "[pages].htm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(articleName(c.line), c.name);
        // The same line also goes through the reader, where an unusable name must add no entry at
        // all, not an empty one.
        const Publication p = readPub(QStringList{"[PAGES]", c.line});
        EXPECT_EQ(p.articles, c.name.isEmpty() ? QStringList{} : QStringList{c.name});
    }
}

TEST(PubFileName, PubExtension)
{
    struct Case { const char *in, *out; };
    // Just the last extension is replaced, and a .pub in any case is left as typed. The dot in
    // "/p.d/book" belongs to the folder, so the name gains an extension and the folder stays
    // whole.
    const Case cases[] = {
        {"/p/book", "/p/book.pub"},         {"/p/book.txt", "/p/book.pub"},
        {"/p/book.pub", "/p/book.pub"},     {"/p/Book.PUB", "/p/Book.PUB"},
        {"/p/my.book.txt", "/p/my.book.pub"}, {"/p.d/book", "/p.d/book.pub"},
        {"book", "book.pub"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(withPubExtension(c.in), c.out) << c.in;
}

// ---- The article list --------------------------------------------------------------------

namespace {
const QStringList six = {"1", "2", "3", "4", "5", "6"};
}

TEST(ArticleListOps, Add)
{
    struct Case { const char *name; QStringList entries; QList<int> selected; QStringList expected; };
    // New entries go in after the first selected row, or at the end when nothing is selected. With
    // rows 1 and 3 selected they land in rows 2 to 4, and "4" moves from row 3 to row 6.
    const Case cases[] = {
        {"nothing selected appends", six, {}, {"1", "2", "3", "4", "5", "6", "a", "b", "c"}},
        {"after the first selected", six, {1, 3}, {"1", "2", "a", "b", "c", "3", "4", "5", "6"}},
        {"empty list", {}, {}, {"a", "b", "c"}},
        {"after the last", {"1", "2"}, {1}, {"1", "2", "a", "b", "c"}},
        {"duplicates allowed", {"a"}, {0}, {"a", "a", "b", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ArticleList l(c.entries, c.selected);
        addArticles(l, {"a", "b", "c"});
        EXPECT_EQ(l.entries, c.expected);
        // There is one selection flag for each entry, so an insertion has to lengthen both lists
        // equally.
        EXPECT_EQ(l.selected.size(), l.entries.size());
        // The entries that were selected stay selected; the new ones are not.
        QStringList sel;
        // Names are compared instead of row numbers, since inserting shifts the rows below.
        for (int r : l.selectedRows())
            sel << l.entries.at(r);
        QStringList before;
        for (int r : c.selected)
            before << c.entries.at(r);
        EXPECT_EQ(sel, before);
    }
}

TEST(ArticleListOps, Moves)
{
    struct Case {
        const char *name;
        bool up;
        QList<int> selected;
        QStringList expected;
        QList<int> selectedAfter;
        bool moved;
    };
    // One call moves a single entry by one row, and its selection goes with it. Up with rows 2 and
    // 5 swaps "6" with "5" and leaves rows 2 and 4 selected. Down takes the highest selected row
    // that can still move: with rows 1 and 5 selected, row 5 is already last, so "2" moves
    // instead. If nothing can move, the result is false and the list is unchanged.
    const Case cases[] = {
        {"up moves the highest selected", true, {2, 5}, {"1", "2", "3", "4", "6", "5"}, {2, 4}, true},
        {"up with only the first selected", true, {0}, six, {0}, false},
        {"up with nothing selected", true, {}, six, {}, false},
        {"up next to another selected", true, {2, 3}, {"1", "2", "4", "3", "5", "6"}, {2, 3}, true},
        {"down passes over the last", false, {1, 5}, {"1", "3", "2", "4", "5", "6"}, {2, 5}, true},
        {"down with only the last selected", false, {5}, six, {5}, false},
        {"down moves the highest selected", false, {0, 3}, {"1", "2", "3", "5", "4", "6"}, {0, 4}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ArticleList l(six, c.selected);
        EXPECT_EQ(c.up ? moveArticleUp(l) : moveArticleDown(l), c.moved);
        EXPECT_EQ(l.entries, c.expected);
        EXPECT_EQ(l.selectedRows(), c.selectedAfter);
    }
}

TEST(ArticleListOps, UnlistCutPasteEdit)
{
    ArticleList l(six, {1, 3});
    const QStringList cut = cutArticles(l);
    EXPECT_EQ(cut, (QStringList{"2", "4"}));   // in list order, although taken bottom-up
    EXPECT_EQ(l.entries, (QStringList{"1", "3", "5", "6"}));
    // The selection goes with the entries cut, which is why the paste that follows has no place to
    // insert.
    EXPECT_EQ(l.selectedRows(), QList<int>{});

    EXPECT_FALSE(pasteArticles(l, cut));       // nothing selected: nothing happens
    EXPECT_EQ(l.entries.size(), 4);

    l.selected[0] = true;
    EXPECT_TRUE(pasteArticles(l, cut));
    EXPECT_EQ(l.entries, (QStringList{"1", "2", "4", "3", "5", "6"}));
    // No row is selected again before this, so a paste must leave a selection behind it.
    EXPECT_TRUE(pasteArticles(l, cut));        // the same entries again
    EXPECT_EQ(l.entries, (QStringList{"1", "2", "4", "2", "4", "3", "5", "6"}));
    EXPECT_TRUE(pasteArticles(l, {}));         // an empty paste still counts as a paste

    ArticleList u(six, {0, 2, 5});
    // Selected entries are opened from the bottom of the list up: rows 5, 2 and 0.
    EXPECT_EQ(editOrder(u), (QStringList{"6", "3", "1"}));
    EXPECT_EQ(unlistArticles(u), 3);
    EXPECT_EQ(u.entries, (QStringList{"2", "4", "5"}));
    // The first call removed the selected entries along with their flags, so a second one finds
    // nothing to remove.
    EXPECT_EQ(unlistArticles(u), 0);
    EXPECT_TRUE(editOrder(u).isEmpty());
}
