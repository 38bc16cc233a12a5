#include "publish/Pubindex.h"

#include "platform/TextFiles.h"
#include "platform/Utiles.h"

#include <QFileInfo>

#include <gumbo.h>

#include <cstring>
#include <vector>

namespace {

struct FoundTitle {
    bool found = false;
    bool closedByEndTag = false;   // not closed by the end of the input
    bool inHead = false;
    QString text;
};

const GumboVector *childrenOf(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_DOCUMENT)
        return &node->v.document.children;
    // Template contents are not part of the document, so a title inside one does not count.
    if (node->type == GUMBO_NODE_ELEMENT)
        return &node->v.element.children;
    return nullptr;
}

// The first TITLE element of the HTML namespace in document order.
FoundTitle firstTitle(const QByteArray &utf8)
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;   // the errors are of no use here
    GumboOutput *output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    FoundTitle result;
    if (!output)
        return result;
    // Depth first without recursion: pages may nest elements very deeply.
    std::vector<const GumboNode *> pending{output->document};
    while (!pending.empty()) {
        const GumboNode *node = pending.back();
        pending.pop_back();
        if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_TITLE
            && node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML) {
            result.found = true;
            result.closedByEndTag = node->v.element.original_end_tag.length > 0;
            const GumboNode *parent = node->parent;
            result.inHead = parent && parent->type == GUMBO_NODE_ELEMENT
                            && parent->v.element.tag == GUMBO_TAG_HEAD;
            QByteArray text;
            const GumboVector &children = node->v.element.children;
            for (unsigned i = 0; i < children.length; ++i) {
                const auto *child = static_cast<const GumboNode *>(children.data[i]);
                if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE
                    || child->type == GUMBO_NODE_CDATA)
                    text += child->v.text.text;
            }
            result.text = collapseWhiteSpace(QString::fromUtf8(text));
            break;
        }
        if (const GumboVector *children = childrenOf(node))
            for (unsigned i = children->length; i > 0; --i)
                pending.push_back(static_cast<const GumboNode *>(children->data[i - 1]));
    }
    gumbo_destroy_output(&options, output);
    return result;
}

// The first place of an ASCII word in the bytes from `from` on, letters in either case.
qsizetype indexOfAscii(const QByteArray &bytes, const char *word, qsizetype from)
{
    const qsizetype n = qsizetype(std::strlen(word));
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = from;
    while (i + n <= size) {
        const void *hit = std::memchr(data + i, word[0], size_t(size - i));
        if (!hit)
            return -1;
        i = static_cast<const char *>(hit) - data;
        if (i + n > size)
            return -1;
        if (qstrnicmp(data + i, word, size_t(n)) == 0)
            return i;
        ++i;
    }
    return -1;
}

} // namespace

QString pageTitle(const QString &html)
{
    // Most pages name their title in the head, near the top: the parse of the text up to the
    // first end tag of a title gives the same title as the parse of the whole page when it
    // finds that title in the head, closed by that end tag. Anything else (a title in a
    // comment, a script or an SVG picture first, or none at all) takes the whole page.
    // A TITLE element comes only from a start tag in the text: without one there is none.
    const qsizetype startTag = html.indexOf(QLatin1String("<title"), 0, Qt::CaseInsensitive);
    if (startTag < 0)
        return QString();
    const qsizetype endTag = html.indexOf(QLatin1String("</title"), startTag, Qt::CaseInsensitive);
    if (endTag >= 0) {
        const qsizetype close = html.indexOf(QLatin1Char('>'), endTag + 7);
        if (close >= 0) {
            const FoundTitle head = firstTitle(html.left(close + 1).toUtf8());
            if (head.found && head.closedByEndTag && head.inHead)
                return head.text;
        }
    }
    return pageTitleOfWholePage(html);
}

QString pageTitleOfWholePage(const QString &html)
{
    return firstTitle(html.toUtf8()).text;
}

QString pageTitleOfBytes(const QByteArray &bytes)
{
    // ASCII bytes decode to themselves whatever the page's encoding, and the parser ends lines
    // as the editor does: while the page up to the end of its title is ASCII, the bytes can go
    // to the parser as they are, and the rest of the page need not be decoded. A page in UTF-16
    // is decoded first.
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (!utf16) {
        const qsizetype startTag = indexOfAscii(bytes, "<title", 0);
        if (startTag < 0)
            return QString();
        const qsizetype endTag = indexOfAscii(bytes, "</title", startTag);
        const qsizetype close = endTag < 0 ? -1 : bytes.indexOf('>', endTag + 7);
        if (close >= 0) {
            bool ascii = true;
            for (qsizetype i = 0; i <= close && ascii; ++i)
                ascii = static_cast<unsigned char>(bytes.at(i)) < 0x80;
            if (ascii) {
                const FoundTitle head = firstTitle(bytes.left(close + 1));
                if (head.found && head.closedByEndTag && head.inHead)
                    return head.text;
            }
        }
    }
    return pageTitle(decodePage(bytes).text);
}

QString articleTitle(const QString &path)
{
    // Only a regular file is read: a pipe or a device would block or never end.
    if (!QFileInfo(path).isFile())
        return QString();
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return QString();
    return pageTitleOfBytes(bytes);
}

QString indexLine(const QString &entry, const QString &title)
{
    // A double quote in a file name would end the HREF value early.
    return QLatin1String("<A HREF=\"") + attributeText(entry) + QLatin1String("\">") + escapeHtml(title)
           + QLatin1String("</A><P>");
}

QStringList indexHeadLines()
{
    return {QStringLiteral("<HTML>"), QStringLiteral("<HEAD><TITLE>Index</TITLE>"),
            QStringLiteral("</HEAD><BODY>")};
}

QStringList indexTailLines()
{
    return {QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
}

QStringList indexPageLines(const QStringList &entries, const QStringList &titles)
{
    QStringList lines = indexHeadLines();
    lines.reserve(lines.size() + entries.size() + 2);
    for (qsizetype i = 0; i < entries.size(); ++i)
        lines << indexLine(entries.at(i), i < titles.size() ? titles.at(i) : QString());
    lines << indexTailLines();
    return lines;
}

QString articleFolder(const QString &publicationDir, const QString &addedFrom,
                      const QString &workingDir)
{
    QString folder = !publicationDir.isEmpty() ? publicationDir
                     : !addedFrom.isEmpty()    ? addedFrom
                                               : workingDir;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
