#include "publish/Pubfile.h"

#include "frame/Utiles.h"

#include <QStringDecoder>
#include <algorithm>

QString chequea(bool checked) { return checked ? QStringLiteral("ON") : QStringLiteral("OFF"); }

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
    lines << QStringLiteral("[ICON]") << orDefault(o.icon, trimSpaces(o.nombre));
    lines << QStringLiteral("[EXE]") << orDefault(o.exe, QStringLiteral("VLViewer.exe"));
    lines << QStringLiteral("[PATH]") << orDefault(o.path, QStringLiteral("c:\\VLPub"));
    lines << QStringLiteral("[PAGES]");
    lines << pub.articles;
    return lines;
}

QByteArray pubFileBytes(const QStringList &lines, bool latin1)
{
    if (latin1) {
        for (const QString &l : lines)
            for (const QChar c : l)
                if (c.unicode() > 0xFF)
                    latin1 = false;
    }
    QByteArray out;
    for (const QString &l : lines) {
        out += latin1 ? l.toLatin1() : l.toUtf8();
        out += "\r\n";
    }
    if (latin1) {
        // Single bytes that happen to form valid UTF-8 would read back as other characters:
        // such a file is written as UTF-8, which reads back as written.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString asUtf8 = utf8(out);
        if (!utf8.hasError() && asUtf8.size() != out.size())
            return pubFileBytes(lines, false);
    }
    return out;
}

QByteArray writePub(const Publication &pub) { return pubFileBytes(creaSet(pub), pub.latin1); }

QStringList pubLines(const QByteArray &bytes, bool *latin1)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data);
    if (latin1)
        *latin1 = utf8.hasError();

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

bool isPubHeader(const QString &line)
{
    static const char *const all[] = {"[name]", "[group]", "[icon]", "[exe]", "[path]",
                                      "[interval]", "[cache]", "[goto]", "[find]", "[vga]",
                                      "[hscroll]", "[font]", "[print]", "[open]", "[pages]"};
    const QString lower = line.toLower();
    for (const char *h : all)
        if (lower == QLatin1String(h))
            return true;
    return false;
}

QString articleName(const QString &line)
{
    QString name = line;
    const qsizetype sep = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (sep >= 0)
        name = name.mid(sep + 1);
    // Drive forms without a separator: "c:page.htm".
    while (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter()
        && name.at(0).unicode() < 128)
        name = name.mid(2);
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0)) || isPubHeader(name))
        return {};
    return name;
}

Publication readPub(const QStringList &lines)
{
    Publication pub;
    PubOptions &o = pub.options;
    QString *const texts[] = {&o.nombre, &o.group, &o.icon, &o.exe, &o.path, &o.interval, &o.cache};
    static const char *const textHeaders[] = {"[name]", "[group]", "[icon]", "[exe]",
                                              "[path]", "[interval]", "[cache]"};
    bool *const switches[] = {&o._goto, &o._find, &o._vga, &o._hscroll, &o._font, &o._print, &o._open};
    static const char *const switchHeaders[] = {"[goto]", "[find]", "[vga]", "[hscroll]",
                                                "[font]", "[print]", "[open]"};

    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString lower = lines.at(i).toLower();
        bool header = false;
        for (int h = 0; h < 7 && !header; ++h) {
            if (lower == QLatin1String(textHeaders[h])) {
                header = true;
                if (i + 1 < n)
                    *texts[h] = lines.at(++i);
            } else if (lower == QLatin1String(switchHeaders[h])) {
                header = true;
                if (i + 1 < n)
                    *switches[h] = opcion(lines.at(++i));
            }
        }
        if (header || lower == QLatin1String("[pages]"))
            continue;
        const QString name = articleName(lines.at(i));
        if (!name.isEmpty())
            pub.articles << name;
    }
    return pub;
}

Publication readPub(const QByteArray &bytes)
{
    bool latin1 = false;
    Publication pub = readPub(pubLines(bytes, &latin1));
    pub.latin1 = latin1;
    return pub;
}

QString withPubExtension(const QString &fileName)
{
    const qsizetype sep = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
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
    insertAt(list, first < 0 ? int(list.entries.size()) : first + 1, names);
}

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
            cut.prepend(list.entries.takeAt(i));
            list.selected.removeAt(i);
        }
    }
    return cut;
}

bool pasteArticles(ArticleList &list, const QStringList &names)
{
    const int first = list.firstSelected();
    if (first < 0)
        return false;
    insertAt(list, first + 1, names);
    return true;
}

QStringList editOrder(const ArticleList &list)
{
    QStringList out;
    for (int i = int(list.entries.size()) - 1; i >= 0; --i)
        if (list.selected.at(i))
            out << list.entries.at(i);
    return out;
}
