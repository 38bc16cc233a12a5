/*
 * Converts a publication to the lines of its file and back, and edits the list of articles with
 * its row selection. Writing goes from creaSet, which lays out header and value pairs followed by
 * the articles, to joinTextLines. Reading feeds lines one at a time to PubReader, whose pending
 * header decides what the next line means; articleName reduces or rejects each remaining line. The
 * list functions work on ArticleList, whose entries and selected flags run in parallel and must
 * stay the same length.
 */
#include "publish/Pubfile.h"

#include "platform/Utiles.h"

#include <algorithm>
#include <cstring>

QString chequea(bool checked) { return checked ? QStringLiteral("ON") : QStringLiteral("OFF"); }

// Only "off", in any case, turns a switch off; an empty line or "off" with a space beside it reads
// as on.
bool opcion(const QString &value) { return value.toLower() != QLatin1String("off"); }

namespace {

QString orDefault(const QString &field, const QString &fallback)
{
    const QString t = trimSpaces(field);
    return t.isEmpty() ? fallback : t;
}

} // namespace

QStringList creaSet(const Publication &pub)
{
    const PubOptions &o = pub.options;
    QStringList lines;
    lines << QStringLiteral("[NAME]") << orDefault(o.nombre, QStringLiteral("Untitled"));
    lines << QStringLiteral("[INTERVAL]") << orDefault(o.interval, QStringLiteral("4"));
    lines << QStringLiteral("[CACHE]") << orDefault(o.cache, QStringLiteral("0"));
    lines << QStringLiteral("[GOTO]") << chequea(o._goto);
    lines << QStringLiteral("[FIND]") << chequea(o._find);
    lines << QStringLiteral("[FONT]") << chequea(o._font);
    lines << QStringLiteral("[VGA]") << chequea(o._vga);
    lines << QStringLiteral("[HSCROLL]") << chequea(o._hscroll);
    lines << QStringLiteral("[PRINT]") << chequea(o._print);
    lines << QStringLiteral("[OPEN]") << chequea(o._open);
    lines << QStringLiteral("[GROUP]") << orDefault(o.group, QStringLiteral("VLViewer Publication"));
    // Without an icon the publication's own name is used, not "Untitled", so the value line is
    // empty when both are blank. The line must still be written, since the reader takes whatever
    // follows a header as its value.
    lines << QStringLiteral("[ICON]") << orDefault(o.icon, trimSpaces(o.nombre));
    lines << QStringLiteral("[EXE]") << orDefault(o.exe, QStringLiteral("VLViewer.exe"));
    lines << QStringLiteral("[PATH]") << orDefault(o.path, QStringLiteral("c:\\VLPub"));
    // The articles come last and have no count: on reading, each line that is neither a header nor
    // a header's value is tried as an article.
    lines << QStringLiteral("[PAGES]");
    lines << pub.articles;
    return lines;
}

QByteArray pubFileBytes(const QStringList &lines, const PageFormat &format)
{
    return joinTextLines(lines, format);
}

QByteArray writePub(const Publication &pub) { return pubFileBytes(creaSet(pub), pub.format); }

namespace {

// The line in lower case equals the header (written in lower-case ASCII).
bool isHeaderLine(QStringView line, const char *header)
{
    // The whole line must match, so a header with a trailing space is not recognised.
    const qsizetype n = qsizetype(std::strlen(header));
    if (line.size() != n)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = line.at(i).unicode();
        // Folds ASCII letters only, whatever the locale: "N" (78) becomes "n" (110).
        const char16_t lower = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        if (lower != char16_t(header[i]))
            return false;
    }
    return true;
}

// Position ties each header to its field: entry h here belongs to entry h of m_texts, and likewise
// switchHeaders to m_switches. Reordering one array alone would store values in the wrong fields.
const char *const textHeaders[] = {"[name]", "[group]", "[icon]", "[exe]", "[path]", "[interval]", "[cache]"};
const char *const switchHeaders[] = {"[goto]", "[find]", "[vga]", "[hscroll]", "[font]", "[print]", "[open]"};

// Reads a publication line by line: a header takes the line after it as its value.
class PubReader {
public:
    // The pointers lead into this object's own pub, which is declared before them and so already
    // constructed. A copied reader would still write into the first one.
    PubReader()
        : m_texts{&o().nombre, &o().group, &o().icon, &o().exe, &o().path, &o().interval, &o().cache},
          m_switches{&o()._goto, &o()._find, &o()._vga, &o()._hscroll, &o()._font, &o()._print, &o()._open}
    {
    }
    void line(QStringView l)
    {
        // A pending header is served before anything is compared, so a value that itself looks
        // like a header, such as a name "[EXE]", is stored as text. A header on the last line
        // leaves its field as it was; a repeated header overwrites the earlier value.
        if (m_text) {
            *m_text = l.toString();
            m_text = nullptr;
            return;
        }
        if (m_switch) {
            *m_switch = opcion(l.toString());
            m_switch = nullptr;
            return;
        }
        for (int h = 0; h < 7; ++h) {
            if (isHeaderLine(l, textHeaders[h])) {
                m_text = m_texts[h];
                return;
            }
            if (isHeaderLine(l, switchHeaders[h])) {
                m_switch = m_switches[h];
                return;
            }
        }
        // Skipped without changing state: articles are accepted before this line as well as after
        // it.
        if (isHeaderLine(l, "[pages]"))
            return;
        const QString name = articleName(l.toString());
        if (name.isEmpty())
            return;
        // With a receiver set, pub.articles stays empty.
        if (article)
            article(name);
        else
            pub.articles << name;
    }
    Publication pub;
    std::function<void(const QString &)> article;   // takes the articles when set

private:
    PubOptions &o() { return pub.options; }
    QString *m_texts[7];
    bool *m_switches[7];
    QString *m_text = nullptr;   // the header just read takes the next line
    bool *m_switch = nullptr;
};

} // namespace

bool isPubHeader(const QString &line)
{
    for (int h = 0; h < 7; ++h)
        if (isHeaderLine(line, textHeaders[h]) || isHeaderLine(line, switchHeaders[h]))
            return true;
    return isHeaderLine(line, "[pages]");
}

// Returns the bare name, or an empty string for a line that cannot be an entry. Header names are
// rejected because, written back, "[name]" would swallow the following article as its value.
QString articleName(const QString &line)
{
    QString name = line;
    // The later of the two separators wins, so mixed paths work: "c:\pubs/a.htm" gives "a.htm".
    const qsizetype sep = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (sep >= 0)
        name = name.mid(sep + 1);
    // Drive forms without a separator: "c:page.htm".
    while (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter()
        && name.at(0).unicode() < 128)
        name = name.mid(2);
    // A line break would split the entry into two lines of the file.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0)) || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))
        || isPubHeader(name))
        return {};
    return name;
}

Publication readPub(const QStringList &lines)
{
    PubReader reader;
    for (const QString &l : lines)
        reader.line(l);
    return reader.pub;
}

Publication readPub(const QByteArray &bytes) { return readPub(bytes, {}); }

Publication readPub(const QByteArray &bytes, const std::function<void(const QString &)> &article)
{
    PubReader reader;
    reader.article = article;
    {
        PageDocument doc = decodePage(bytes);
        // Kept so that writePub writes the file back in the form it was read in.
        reader.pub.format = doc.format;
        forEachLine(doc.text, [&](QStringView l) { reader.line(l); });
    }
    // A member is not moved implicitly on return; without std::move the article list would be
    // copied.
    return std::move(reader.pub);
}

QString withPubExtension(const QString &fileName)
{
    const qsizetype sep = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot before the last separator belongs to a folder: "my.dir/file" has its dot at 2 and
    // separator at 6, and becomes "my.dir/file.pub", while "a.txt" becomes "a.pub".
    if (dot > sep) {
        if (fileName.mid(dot).compare(QLatin1String(".pub"), Qt::CaseInsensitive) == 0)
            return fileName;
        return fileName.left(dot) + QStringLiteral(".pub");
    }
    return fileName + QStringLiteral(".pub");
}

// ---- The article list ----------------------------------------------------------------------

ArticleList::ArticleList(const QStringList &e, const QList<int> &selectedRows)
    : entries(e), selected(e.size(), false)
{
    // Row numbers outside the list are ignored.
    for (int r : selectedRows)
        if (r >= 0 && r < selected.size())
            selected[r] = true;
}

int ArticleList::firstSelected() const
{
    const qsizetype i = selected.indexOf(true);
    return i < 0 ? -1 : int(i);
}

QList<int> ArticleList::selectedRows() const
{
    QList<int> rows;
    for (int i = 0; i < selected.size(); ++i)
        if (selected.at(i))
            rows << i;
    return rows;
}

namespace {

// New rows arrive unselected, and existing flags shift along with their entries. Advancing the
// position keeps the names in their given order.
void insertAt(ArticleList &list, int at, const QStringList &names)
{
    for (const QString &n : names) {
        list.entries.insert(at, n);
        list.selected.insert(at, false);
        ++at;
    }
}

void swapRows(ArticleList &list, int a, int b)
{
    list.entries.swapItemsAt(a, b);
    list.selected.swapItemsAt(a, b);
}

} // namespace

void addArticles(ArticleList &list, const QStringList &names)
{
    const int first = list.firstSelected();
    // Goes below the first selected row, or at the end when nothing is selected.
    insertAt(list, first < 0 ? int(list.entries.size()) : first + 1, names);
}

// Moves one row per call: the lowest selected one that is not already at the top. With rows 1 and
// 3 selected, only 3 moves, to 2, and stays selected.
bool moveArticleUp(ArticleList &list)
{
    for (int i = int(list.entries.size()) - 1; i >= 1; --i) {
        if (list.selected.at(i)) {
            swapRows(list, i, i - 1);
            return true;
        }
    }
    return false;
}

bool moveArticleDown(ArticleList &list)
{
    // Starts at the last row but one, as the bottom row has nowhere to go.
    for (int i = int(list.entries.size()) - 2; i >= 0; --i) {
        if (list.selected.at(i)) {
            swapRows(list, i, i + 1);
            return true;
        }
    }
    return false;
}

int unlistArticles(ArticleList &list)
{
    int removed = 0;
    // Runs from the end so that a removal does not shift rows still to be visited.
    for (int i = int(list.entries.size()) - 1; i >= 0; --i) {
        if (list.selected.at(i)) {
            list.entries.removeAt(i);
            list.selected.removeAt(i);
            ++removed;
        }
    }
    return removed;
}

QStringList cutArticles(ArticleList &list)
{
    QStringList cut;
    for (int i = int(list.entries.size()) - 1; i >= 0; --i) {
        if (list.selected.at(i)) {
            // Prepending undoes the backward walk, so the cut names keep their list order.
            cut.prepend(list.entries.takeAt(i));
            list.selected.removeAt(i);
        }
    }
    return cut;
}

bool pasteArticles(ArticleList &list, const QStringList &names)
{
    const int first = list.firstSelected();
    // Unlike addArticles, needs a selected row; without one the list is left unchanged.
    if (first < 0)
        return false;
    insertAt(list, first + 1, names);
    return true;
}

// Bottom row first: with rows 0 and 2 selected, entry 2 comes before entry 0.
QStringList editOrder(const ArticleList &list)
{
    QStringList out;
    for (int i = int(list.entries.size()) - 1; i >= 0; --i)
        if (list.selected.at(i))
            out << list.entries.at(i);
    return out;
}
