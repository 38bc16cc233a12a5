#include "platform/Pageprep.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <vector>
#include <initializer_list>
#include <gumbo.h>

namespace PrepTokens {
int number(const QString &token, const QString &scheme)
{
    const QString prefix = scheme + QLatin1Char(':');
    if (!token.startsWith(prefix))
        return -1;
    bool ok = false;
    const int n = token.mid(prefix.size()).toInt(&ok);
    return ok && n >= 0 ? n : -1;
}
} // namespace PrepTokens

QSize estimatedFieldSize(const FormFieldSpec &f)
{
    const int ch = 7, line = 22;
    switch (f.kind) {
    case FormFieldSpec::Text:
    case FormFieldSpec::Password:
        return {qBound(2, f.size > 0 ? f.size : 20, 200) * ch + 10, line};
    case FormFieldSpec::CheckBox:
    case FormFieldSpec::Radio:
        return {18, 18};
    case FormFieldSpec::Select: {
        int w = 40;
        for (const QString &t : f.optionTexts)
            w = qMax(w, int(t.size()) * ch + 40);
        const int rows = f.multiple || f.size > 1 ? qMax(f.size, 4) : 1;
        return {qMin(w, 600), rows > 1 ? rows * 18 + 6 : line};
    }
    case FormFieldSpec::TextArea:
        return {qBound(2, f.cols > 0 ? f.cols : 20, 200) * ch + 24,
                qBound(1, f.rows > 0 ? f.rows : 2, 100) * 16 + 10};
    case FormFieldSpec::Submit:
    case FormFieldSpec::Reset:
        return {qMax(60, int(f.value.size()) * ch + 24), line + 4};
    case FormFieldSpec::Image:
        return {32, 32};
    case FormFieldSpec::Hidden:
        return {0, 0};
    }
    return {0, 0};
}

namespace {

bool isVoid(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BASEFONT: case GUMBO_TAG_BR:
    case GUMBO_TAG_COL: case GUMBO_TAG_EMBED: case GUMBO_TAG_HR: case GUMBO_TAG_IMG:
    case GUMBO_TAG_INPUT: case GUMBO_TAG_LINK: case GUMBO_TAG_META: case GUMBO_TAG_PARAM:
    case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK: case GUMBO_TAG_WBR: case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_ISINDEX: case GUMBO_TAG_FRAME: case GUMBO_TAG_BGSOUND:
        return true;
    default:
        return false;
    }
}

void escapeText(QByteArray &out, const char *s, bool attribute)
{
    const char *specials = attribute ? "&<>\"" : "&<>";
    while (*s) {
        const size_t run = std::strcspn(s, specials);
        out.append(s, qsizetype(run));
        s += run;
        if (!*s)
            break;
        switch (*s) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += "&quot;"; break;
        }
        ++s;
    }
}

void escapeText(QByteArray &out, const QString &s, bool attribute)
{
    escapeText(out, s.toUtf8().constData(), attribute);
}

// An attribute of the prepared page, ` name="value"`, its value escaped.
void writeAttribute(QByteArray &out, const char *name, const char *value)
{
    out += ' ';
    out += name;
    out += "=\"";
    escapeText(out, value, true);
    out += '"';
}

// The attribute ` style="..."` of the prepared page, its text escaped.
QByteArray styleAttribute(const QByteArray &style)
{
    QByteArray out;
    writeAttribute(out, "style", style.constData());
    return out;
}

QString str(const char *s) { return QString::fromUtf8(s); }

const char *attr(const GumboElement &e, const char *name)
{
    const GumboAttribute *a = gumbo_get_attribute(&e.attributes, name);
    return a ? a->value : nullptr;
}

int intAttr(const GumboElement &e, const char *name, int fallback = 0)
{
    const char *v = attr(e, name);
    if (!v)
        return fallback;
    bool ok = false;
    const int n = QString::fromUtf8(v).trimmed().remove(QLatin1Char('%')).toInt(&ok);
    return ok ? n : fallback;
}

QByteArray tagName(const GumboNode *node)
{
    const GumboElement &e = node->v.element;
    if (e.tag != GUMBO_TAG_UNKNOWN)
        return QByteArray::fromRawData(gumbo_normalized_tagname(e.tag), qsizetype(std::strlen(gumbo_normalized_tagname(e.tag))));
    GumboStringPiece piece = e.original_tag;
    gumbo_tag_from_original_text(&piece);
    return QByteArray(piece.data, int(piece.length)).toLower();
}

// The text of a node and its descendants, in document order.
void collectText(const GumboNode *node, QByteArray &out)
{
    std::vector<std::pair<const GumboNode *, unsigned>> stack{{node, 0}};
    while (!stack.empty()) {
        auto &[n, next] = stack.back();
        if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA) {
            out += n->v.text.text;
            stack.pop_back();
            continue;
        }
        if (n->type != GUMBO_NODE_ELEMENT || next >= n->v.element.children.length) {
            stack.pop_back();
            continue;
        }
        const auto *child = static_cast<const GumboNode *>(n->v.element.children.data[next++]);
        stack.push_back({child, 0});
    }
}

// A colour attribute as "#RRGGBB" (names and "#" forms kept as the page writes them).
QString colourText(const char *v)
{
    QString s = str(v).trimmed();
    if (s.size() == 6 && !s.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        s.toUInt(&ok, 16);
        if (ok)
            s.prepend(QLatin1Char('#'));
    }
    return s;
}

// An integer as HTML reads one: blanks first, a sign, digits; what follows the digits does not
// count. False when there are no digits.
bool leadingInteger(const char *v, qint64 &out)
{
    if (!v)
        return false;
    const char *s = v;
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f')
        ++s;
    bool negative = false;
    if (*s == '-' || *s == '+')
        negative = *s++ == '-';
    if (*s < '0' || *s > '9')
        return false;
    qint64 n = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        n = qMin<qint64>(n * 10 + (*s - '0'), std::numeric_limits<int>::max());
    out = negative ? -n : n;
    return true;
}

// The marker styles of lists, as the TYPE attribute names them.
enum class Marker { Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman, Disc, Circle, Square };

// The style a TYPE value names; false for none. Numbering styles compare exactly ("a" and "A"
// differ), bullets without regard to case.
bool markerStyle(const char *v, Marker &out)
{
    if (!v)
        return false;
    const QByteArray t = QByteArray(v).trimmed();
    if (t == "1") out = Marker::Decimal;
    else if (t == "a") out = Marker::LowerAlpha;
    else if (t == "A") out = Marker::UpperAlpha;
    else if (t == "i") out = Marker::LowerRoman;
    else if (t == "I") out = Marker::UpperRoman;
    else if (t.compare("disc", Qt::CaseInsensitive) == 0) out = Marker::Disc;
    else if (t.compare("circle", Qt::CaseInsensitive) == 0) out = Marker::Circle;
    else if (t.compare("square", Qt::CaseInsensitive) == 0) out = Marker::Square;
    else return false;
    return true;
}

QString romanNumeral(qint64 n, bool upper)
{
    static const struct { int value; const char *digits; } table[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
        {50, "l"}, {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
    QString out;
    for (const auto &[value, digits] : table)
        for (; n >= value; n -= value)
            out += QLatin1String(digits);
    return upper ? out.toUpper() : out;
}

// The marker a browser draws for item number n: letters from 1 on, roman numerals from 1 to
// 3999, decimal numbers otherwise.
QString markerText(Marker style, qint64 n)
{
    switch (style) {
    case Marker::Disc: return QString(QChar(0x2022));
    case Marker::Circle: return QString(QChar(0x25E6));
    case Marker::Square: return QString(QChar(0x25AA));
    case Marker::LowerAlpha:
    case Marker::UpperAlpha:
        if (n >= 1) {
            QString s;
            const char base = style == Marker::UpperAlpha ? 'A' : 'a';
            for (qint64 c = n; c > 0; c = (c - 1) / 26)
                s.prepend(QLatin1Char(char(base + (c - 1) % 26)));
            return s + QLatin1Char('.');
        }
        break;
    case Marker::LowerRoman:
    case Marker::UpperRoman:
        if (n >= 1 && n <= 3999)
            return romanNumeral(n, style == Marker::UpperRoman) + QLatin1Char('.');
        break;
    case Marker::Decimal:
        break;
    }
    return QString::number(n) + QLatin1Char('.');
}

// Elements that stand as blocks of their own.
bool isBlock(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_ADDRESS: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_CENTER: case GUMBO_TAG_DIR:
    case GUMBO_TAG_DIV: case GUMBO_TAG_DL: case GUMBO_TAG_DD: case GUMBO_TAG_DT: case GUMBO_TAG_FIELDSET:
    case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5:
    case GUMBO_TAG_H6: case GUMBO_TAG_HR: case GUMBO_TAG_LI: case GUMBO_TAG_LISTING: case GUMBO_TAG_MENU:
    case GUMBO_TAG_OL: case GUMBO_TAG_P: case GUMBO_TAG_PLAINTEXT: case GUMBO_TAG_PRE: case GUMBO_TAG_TABLE:
    case GUMBO_TAG_UL: case GUMBO_TAG_XMP: case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_FORM:
        return true;
    default:
        return false;
    }
}

bool isTablePart(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_TBODY: case GUMBO_TAG_THEAD: case GUMBO_TAG_TFOOT: case GUMBO_TAG_TR:
    case GUMBO_TAG_TD: case GUMBO_TAG_TH: case GUMBO_TAG_CAPTION: case GUMBO_TAG_COLGROUP:
    case GUMBO_TAG_COL:
        return true;
    default:
        return false;
    }
}

class Writer {
public:
    Writer(PreparedPage &page, const std::function<QSize(const FormFieldSpec &)> &sizeOf,
           GumboOptions options, size_t pageBytes, std::atomic<int> *progress)
        : m_page(page), m_sizeOf(sizeOf), m_options(options), m_pageBytes(qMax<size_t>(1, pageBytes)),
          m_reparseBudget(pageBytes), m_progress(progress) {}

    void document(const GumboNode *root)
    {
        m_out.reserve(qMin<qsizetype>(qsizetype(m_pageBytes) + (1 << 16), qsizetype(1) << 28));
        Frame f;
        f.kids = &root->v.document.children;
        f.document = true;
        m_stack.push_back(std::move(f));
        while (!m_stack.empty())
            step();
        if (m_progress)
            m_progress->store(1000, std::memory_order_relaxed);
    }
    QByteArray &out() { return m_out; }

private:
    // An element whose children are being written, or the document.
    struct Frame {
        const GumboNode *node = nullptr;   // null for the document
        const GumboVector *kids = nullptr;
        unsigned next = 0;
        QByteArray close;                  // written after the children
        int savedBase = 3;
        int wrapped = 0;                   // FONT tags a BASEFONT among the children opened
        int savedForm = -2;                // the form to go back to, -2 for none
        bool document = false;
        bool head = false;
        bool transparent = false;          // written without tags: BASEFONT adds none either
        bool counted = false;              // counts toward the nesting
        int tables = 0;                    // tables it opened, its frame included
        bool link = false, flatTable = false, list = false;
        bool quote = false;
        // The text browser puts what follows a DIV or an ADDRESS into that block: such a run is
        // written in a block of its own, as a browser shows it.
        bool afterLooseBlock = false, runOpen = false;
        const GumboNode *skip = nullptr;   // a child written elsewhere (a table's caption)
        // Written after close: a table's caption that stands below it, then its end.
        const GumboNode *then = nullptr;
        QByteArray thenClose;
    };
    struct ListState {
        bool custom = false;
        Marker style = Marker::Decimal;
        qint64 next = 1;
    };

    PreparedPage &m_page;
    const std::function<QSize(const FormFieldSpec &)> &m_sizeOf;
    GumboOptions m_options;
    size_t m_pageBytes;
    qint64 m_reparseBudget;     // bytes of fallback content that may still be parsed again
    std::atomic<int> *m_progress;
    unsigned m_steps = 0;
    QByteArray m_out;
    std::vector<Frame> m_stack;
    std::vector<ListState> m_lists;
    std::deque<QByteArray> m_fragments;   // the texts parsed again: gumbo's nodes point into them
    int m_baseFont = 3;
    int m_form = -1;
    int m_linkDepth = 0;
    int m_depth = 0;            // open elements written with their tags
    int m_tables = 0;           // open tables written as tables
    int m_flatTables = 0;       // open tables written as their contents
    int m_quotes = 0;           // open Q elements
    QString m_textColour = QStringLiteral("#000000");
    QString m_linkColour = QStringLiteral("#0000FF");
    bool m_linkColourGiven = false;

    void step()
    {
        Frame &f = m_stack.back();
        if (f.next >= f.kids->length) {
            finish();
            return;
        }
        const auto *child = static_cast<const GumboNode *>(f.kids->data[f.next++]);
        if (child == f.skip)
            return;
        if (!f.document && !f.transparent) {
            if (child->type == GUMBO_NODE_ELEMENT && isBlock(child->v.element.tag)) {
                if (f.runOpen)
                    m_out += "</div>";
                f.runOpen = false;
                f.afterLooseBlock = child->v.element.tag == GUMBO_TAG_DIV || child->v.element.tag == GUMBO_TAG_ADDRESS;
            } else if (f.afterLooseBlock && !f.runOpen
                       && (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_ELEMENT)) {
                m_out += "<div>";
                f.runOpen = true;
            }
        }
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BASEFONT && !f.document) {
            const int size = baseFontSize(child->v.element);
            if (size > 0) {
                m_baseFont = size;
                // In the head it takes effect where the body starts.
                if (!f.head && !f.transparent) {
                    m_out += "<font size=\"" + QByteArray::number(size) + "\">";
                    ++f.wrapped;
                }
            }
            return;
        }
        if (m_progress && (++m_steps & 4095) == 0)
            reportProgress(child);
        node(child);   // may push a frame: f is not used after this
    }

    void reportProgress(const GumboNode *n)
    {
        size_t at = 0;
        if (n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE)
            at = n->v.element.start_pos.offset;
        else if (n->type != GUMBO_NODE_DOCUMENT)
            at = n->v.text.start_pos.offset;
        // Fallback content parsed again has offsets of its own: progress never goes back.
        const int now = int(qMin<size_t>(999, at * 1000 / m_pageBytes));
        if (now > m_progress->load(std::memory_order_relaxed))
            m_progress->store(now, std::memory_order_relaxed);
    }

    void finish()
    {
        Frame f = std::move(m_stack.back());
        m_stack.pop_back();
        if (f.runOpen)
            m_out += "</div>";
        while (f.wrapped-- > 0)
            m_out += "</font>";
        // A BASEFONT ends with its element; one in the head holds for the body.
        if (!f.document && !f.head)
            m_baseFont = f.savedBase;
        m_out += f.close;
        if (f.savedForm != -2)
            m_form = f.savedForm;
        m_linkDepth -= f.link;
        m_depth -= f.counted;
        m_tables -= f.tables;
        m_flatTables -= f.flatTable;
        m_quotes -= f.quote;
        if (f.list)
            m_lists.pop_back();
        if (f.then) {
            // The caption below its table.
            Frame &c = descend(f.then, std::move(f.thenClose), false);
            c.transparent = false;
        }
    }

    // Starts writing an element's children; close is written after them.
    Frame &descend(const GumboNode *n, QByteArray close, bool counted)
    {
        Frame f;
        f.node = n;
        f.kids = &n->v.element.children;
        f.close = std::move(close);
        f.savedBase = m_baseFont;
        f.head = n->v.element.tag == GUMBO_TAG_HEAD;
        f.counted = counted;
        f.transparent = !counted;
        m_depth += counted;
        m_stack.push_back(std::move(f));
        return m_stack.back();
    }

    void placeholder(const QString &src, QSize size)
    {
        m_out += "<img src=\"";
        escapeText(m_out, src, true);
        m_out += "\" width=\"" + QByteArray::number(qMax(0, size.width())) + "\" height=\""
                 + QByteArray::number(qMax(0, size.height())) + "\">";
    }

    void addField(FormFieldSpec f)
    {
        f.form = m_form;
        m_page.fields.append(f);
        const int n = int(m_page.fields.size()) - 1;
        if (f.kind == FormFieldSpec::Hidden)
            return;
        placeholder(PrepTokens::field(n), m_sizeOf ? m_sizeOf(f) : estimatedFieldSize(f));
    }

    void writeAttributes(const GumboElement &e, std::initializer_list<const char *> skip = {})
    {
        for (unsigned i = 0; i < e.attributes.length; ++i) {
            const auto *a = static_cast<const GumboAttribute *>(e.attributes.data[i]);
            bool skipped = false;
            for (const char *k : skip)
                skipped = skipped || std::strcmp(a->name, k) == 0;
            if (!skipped)
                writeAttribute(m_out, a->name, a->value);
        }
    }

    int baseFontSize(const GumboElement &e) const
    {
        const char *v = attr(e, "size");
        if (!v)
            return 0;
        const QString s = str(v).trimmed();
        bool ok = false;
        int n = s.toInt(&ok);
        if (!ok)
            return 0;
        if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-')))
            n += m_baseFont;
        return qBound(1, n, 7);
    }

    void open(const GumboNode *n, const QByteArray &name, std::initializer_list<const char *> skip = {},
              const QByteArray &extra = {})
    {
        m_out += '<';
        m_out += name;
        writeAttributes(n->v.element, skip);
        m_out += extra;
        m_out += '>';
    }

    // An element with its tags and its children.
    void container(const GumboNode *n, const QByteArray &name, std::initializer_list<const char *> skip = {},
                   const QByteArray &extra = {})
    {
        open(n, name, skip, extra);
        descend(n, "</" + name + '>', true);
    }

    // IFRAME, NOFRAMES and NOEMBED hold their content as raw text: it is parsed again as the
    // markup it is, as long as what is parsed again stays within the page's own size (a
    // fallback inside a fallback is parsed once more, never without end).
    void fallback(const GumboNode *n, const QByteArray &name)
    {
        QByteArray text;
        collectText(n, text);
        open(n, name);
        Frame &f = descend(n, "</" + name + '>', true);
        if (text.isEmpty() || qint64(text.size()) > m_reparseBudget)
            return;   // the raw text is written as text
        m_reparseBudget -= text.size();
        m_fragments.push_back(std::move(text));
        const QByteArray &kept = m_fragments.back();
        GumboOptions options = m_options;
        options.fragment_context = GUMBO_TAG_DIV;
        options.fragment_namespace = GUMBO_NAMESPACE_HTML;
        GumboOutput *parsed = gumbo_parse_with_options(&options, kept.constData(), size_t(kept.size()));
        if (parsed && parsed->root && parsed->root->type == GUMBO_NODE_ELEMENT)
            f.kids = &parsed->root->v.element.children;
    }

    // Elements nested deeper than the text browser can afford keep their content only; so do
    // the parts of a table shown as its contents.
    bool writtenWithoutTags(const GumboNode *n)
    {
        const GumboTag tag = n->v.element.tag;
        if (m_flatTables > 0 && (isTablePart(tag) || tag == GUMBO_TAG_TABLE)) {
            switch (tag) {
            case GUMBO_TAG_COL:
                break;
            case GUMBO_TAG_TABLE:
            case GUMBO_TAG_CAPTION:
                m_page.flattenedTables += tag == GUMBO_TAG_TABLE;
                if (m_depth < maxNesting) {
                    m_out += "<div>";
                    Frame &f = descend(n, "</div>", true);
                    f.flatTable = tag == GUMBO_TAG_TABLE;
                    m_flatTables += f.flatTable;
                    return true;
                }
                descend(n, {}, false).flatTable = tag == GUMBO_TAG_TABLE;
                m_flatTables += tag == GUMBO_TAG_TABLE;
                break;
            case GUMBO_TAG_TR:
                descend(n, "<br>", false);
                break;
            case GUMBO_TAG_TD:
            case GUMBO_TAG_TH:
                descend(n, " ", false);
                break;
            default:
                descend(n, {}, false);
                break;
            }
            return true;
        }
        if (m_depth < maxNesting || isVoid(tag))
            return false;
        switch (tag) {
        case GUMBO_TAG_SCRIPT: case GUMBO_TAG_TEMPLATE: case GUMBO_TAG_STYLE: case GUMBO_TAG_TITLE:
        case GUMBO_TAG_SELECT: case GUMBO_TAG_TEXTAREA: case GUMBO_TAG_FORM:
            return false;   // written as they always are
        default:
            break;
        }
        ++m_page.flattenedElements;
        descend(n, {}, false);
        return true;
    }

    // A table: a BORDER without a number is a border of 1, and a caption stands centred above
    // the table (or below it), as wide as the table: the text browser puts it at the left
    // above, so the two are written in a table of their own.
    void table(const GumboNode *n, const QByteArray &name)
    {
        const GumboElement &e = n->v.element;
        QByteArray border;
        qint64 number;
        if (attr(e, "border") && !leadingInteger(attr(e, "border"), number))
            border = " border=\"1\"";
        const GumboNode *caption = nullptr;
        for (unsigned i = 0; i < e.children.length && !caption; ++i) {
            const auto *c = static_cast<const GumboNode *>(e.children.data[i]);
            if (c->type == GUMBO_NODE_ELEMENT && c->v.element.tag == GUMBO_TAG_CAPTION)
                caption = c;
        }
        if (!caption || m_tables + 1 >= maxTableNesting) {
            if (border.isEmpty())
                container(n, name);
            else
                container(n, name, {"border"}, border);
            m_stack.back().tables = 1;
            ++m_tables;
            return;
        }
        const GumboElement &ce = caption->v.element;
        const QByteArray side = attr(ce, "align") ? QByteArray(attr(ce, "align")).trimmed().toLower() : QByteArray();
        const bool below = side == "bottom";
        const QByteArray align = side == "left" || side == "right" ? side : QByteArrayLiteral("center");
        // The frame: the table's width and place, no border of its own.
        m_out += "<table";
        if (const char *w = attr(e, "width"))
            writeAttribute(m_out, "width", w);
        if (const char *a = attr(e, "align"))
            writeAttribute(m_out, "align", a);
        m_out += " border=\"0\" cellspacing=\"0\" cellpadding=\"0\">";
        const QByteArray captionCell = "<tr><td align=\"" + align + "\">";
        // The table itself, as wide as its frame.
        QByteArray inner = "<tr><td>";
        {
            QByteArray saved;
            std::swap(saved, m_out);
            QByteArray extra = border;
            if (attr(e, "width"))
                extra += " width=\"100%\"";
            if (border.isEmpty())
                open(n, name, {"width", "align"}, extra);
            else
                open(n, name, {"border", "width", "align"}, extra);
            std::swap(saved, m_out);
            inner += saved;
        }
        // The frame counts as a table of its own.
        m_tables += 2;
        if (below) {
            m_out += inner;
            // Once the table is written, the caption's cell, then the caption.
            Frame &t = descend(n, "</" + name + "></td></tr>" + captionCell, true);
            t.tables = 2;
            t.skip = caption;
            t.then = caption;
            t.thenClose = "</td></tr></table>";
        } else {
            m_out += captionCell;
            Frame &t = descend(n, "</" + name + "></td></tr></table>", true);
            t.tables = 2;
            t.skip = caption;
            // The caption comes first: its frame closes its cell and opens the table's.
            descend(caption, "</td></tr>" + inner, false).transparent = false;
        }
    }

    void list(const GumboNode *n)
    {
        const GumboElement &e = n->v.element;
        const bool ordered = e.tag == GUMBO_TAG_OL;
        ListState state;
        state.style = ordered ? Marker::Decimal : Marker::Disc;
        Marker given;
        if (markerStyle(attr(e, "type"), given))
            state.style = given;
        qint64 start = 1;
        const bool hasStart = ordered && leadingInteger(attr(e, "start"), start);
        state.next = start;
        // The text browser draws its own markers unless a START, a VALUE or an item's own TYPE
        // asks for what it cannot draw.
        state.custom = hasStart && start != 1;
        for (unsigned i = 0; i < e.children.length && !state.custom; ++i) {
            const auto *c = static_cast<const GumboNode *>(e.children.data[i]);
            if (c->type != GUMBO_NODE_ELEMENT || c->v.element.tag != GUMBO_TAG_LI)
                continue;
            qint64 v;
            state.custom = (ordered && leadingInteger(attr(c->v.element, "value"), v))
                           || markerStyle(attr(c->v.element, "type"), given);
        }
        // DIR and MENU are lists of the bulleted kind.
        const QByteArray name = ordered ? QByteArrayLiteral("ol") : QByteArrayLiteral("ul");
        if (state.custom) {
            QByteArray style = "list-style-type:none";
            if (const char *s = attr(e, "style"))
                style = s + QByteArrayLiteral(";") + style;
            open(n, name, {"type", "start", "style"}, styleAttribute(style));
        } else {
            open(n, name);
        }
        descend(n, "</" + name + '>', true).list = true;
        m_lists.push_back(state);
    }

    void listItem(const GumboNode *n)
    {
        const GumboElement &e = n->v.element;
        if (m_lists.empty() || !m_lists.back().custom) {
            container(n, "li");
            return;
        }
        ListState &state = m_lists.back();
        qint64 value;
        if (state.style <= Marker::UpperRoman && leadingInteger(attr(e, "value"), value))
            state.next = value;
        Marker style = state.style;
        markerStyle(attr(e, "type"), style);
        const QString text = markerText(style, state.next);
        if (state.next < std::numeric_limits<int>::max())
            ++state.next;
        open(n, "li", {"type", "value"});
        m_page.listMarks.append({text});
        placeholder(PrepTokens::mark(int(m_page.listMarks.size()) - 1), QSize(0, 0));
        escapeText(m_out, text, false);
        m_out += ' ';
        descend(n, "</li>", true);
    }

    void body(const GumboNode *n, const QByteArray &name)
    {
        const GumboElement &e = n->v.element;
        QByteArray extra;
        if (const char *t = attr(e, "text")) {
            m_textColour = colourText(t);
            QByteArray style = "color:" + m_textColour.toUtf8() + ';';
            if (const char *s = attr(e, "style"))
                style += s;
            extra = styleAttribute(style);
        }
        if (const char *l = attr(e, "link")) {
            m_linkColour = colourText(l);
            m_linkColourGiven = true;
        }
        qint64 margin;
        if (leadingInteger(attr(e, "leftmargin"), margin) || leadingInteger(attr(e, "marginwidth"), margin))
            m_page.leftMargin = int(qBound(qint64(0), margin, qint64(10000)));
        if (leadingInteger(attr(e, "topmargin"), margin) || leadingInteger(attr(e, "marginheight"), margin))
            m_page.topMargin = int(qBound(qint64(0), margin, qint64(10000)));
        // A background picture shows over the page's colour, tiled from the page's corner: the
        // text browser takes one or the other and tiles from its margin, so the viewer paints
        // the two itself.
        const char *picture = attr(e, "background");
        const bool background = picture && !str(picture).trimmed().isEmpty();
        if (background) {
            m_page.background = str(picture).trimmed();
            if (const char *c = attr(e, "bgcolor"))
                m_page.backgroundColour = colourText(c);
            open(n, name, {"text", "style", "background", "bgcolor"}, extra);
        } else if (extra.isEmpty()) {
            open(n, name);
        } else {
            open(n, name, {"text", "style"}, extra);
        }
        const bool base = m_baseFont != 3;
        if (base)
            m_out += "<font size=\"" + QByteArray::number(m_baseFont) + "\">";
        descend(n, base ? QByteArrayLiteral("</font></body>") : QByteArrayLiteral("</body>"), true);
    }

    void element(const GumboNode *n)
    {
        const GumboElement &e = n->v.element;
        if (writtenWithoutTags(n))
            return;
        const QByteArray name = tagName(n);
        switch (e.tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_TEMPLATE:
            return;
        case GUMBO_TAG_STYLE: {
            m_out += "<style>";
            QByteArray css;
            collectText(n, css);
            css.replace("</", "<\\/");
            m_out += css;
            m_out += "</style>";
            return;
        }
        case GUMBO_TAG_TITLE: {
            m_out += "<title>";
            QByteArray t;
            collectText(n, t);
            escapeText(m_out, t.constData(), false);
            m_out += "</title>";
            return;
        }
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOFRAMES:
        case GUMBO_TAG_NOEMBED:
            fallback(n, name);
            return;
        case GUMBO_TAG_BODY:
            body(n, name);
            return;
        case GUMBO_TAG_H6:
            // The text browser writes the smallest heading as plain text: bold and smallest.
            open(n, name);
            m_out += "<b><font size=\"1\">";
            descend(n, "</font></b></" + name + '>', true);
            return;
        case GUMBO_TAG_ADDRESS:
            // The text browser writes an address as italic text within the line.
            m_out += "<div style=\"font-style:italic\">";
            descend(n, "</div>", true);
            return;
        case GUMBO_TAG_STRIKE:
        case GUMBO_TAG_DEL:
            m_out += "<s>";
            descend(n, "</s>", true);
            return;
        case GUMBO_TAG_INS:
            m_out += "<u>";
            descend(n, "</u>", true);
            return;
        case GUMBO_TAG_Q: {
            // Quotation marks around a short quote, single ones inside double ones.
            const bool inner = m_quotes % 2 == 1;
            m_out += inner ? "\u2018" : "\u201C";
            descend(n, inner ? "\u2019" : "\u201D", false).quote = true;
            m_stack.back().transparent = false;
            ++m_quotes;
            return;
        }
        case GUMBO_TAG_FONT: {
            QByteArray extra;
            if (const char *v = attr(e, "size")) {
                const QString s = str(v).trimmed();
                bool ok = false;
                int k = s.toInt(&ok);
                if (ok) {
                    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-')))
                        k += m_baseFont;
                    extra = " size=\"" + QByteArray::number(qBound(1, k, 7)) + '"';
                }
            }
            if (extra.isEmpty())
                container(n, name);
            else
                container(n, name, {"size"}, extra);
            return;
        }
        case GUMBO_TAG_A: {
            if (const char *h = attr(e, "href")) {
                m_page.links.append(str(h));
                QByteArray extra = " href=\"vl:" + QByteArray::number(int(m_page.links.size()) - 1) + '"';
                if (m_linkColourGiven) {
                    // The body's LINK colour: the text browser keeps its own.
                    QByteArray style = "color:" + m_linkColour.toUtf8();
                    if (const char *st = attr(e, "style"))
                        style += QByteArrayLiteral(";") + st;
                    extra += styleAttribute(style);
                    container(n, name, {"href", "style"}, extra);
                } else {
                    container(n, name, {"href"}, extra);
                }
            } else {
                container(n, name);
            }
            ++m_linkDepth;
            m_stack.back().link = true;
            return;
        }
        case GUMBO_TAG_TABLE:
            if (m_tables >= maxTableNesting) {
                ++m_page.flattenedTables;
                m_out += "<div>";
                descend(n, "</div>", true).flatTable = true;
                ++m_flatTables;
                return;
            }
            table(n, name);
            return;
        case GUMBO_TAG_OL:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_DIR:
        case GUMBO_TAG_MENU:
            list(n);
            return;
        case GUMBO_TAG_LI:
            listItem(n);
            return;
        case GUMBO_TAG_IMG: {
            const int border = intAttr(e, "border"), hspace = intAttr(e, "hspace"),
                      vspace = intAttr(e, "vspace");
            const char *src = attr(e, "src");
            if (!src || (border <= 0 && hspace <= 0 && vspace <= 0)) {
                open(n, name);
                return;
            }
            ImageSpec im;
            im.src = str(src);
            im.width = intAttr(e, "width", -1);
            im.height = intAttr(e, "height", -1);
            im.border = qMax(0, border);
            im.hspace = qMax(0, hspace);
            im.vspace = qMax(0, vspace);
            im.color = m_linkDepth > 0 ? m_linkColour : m_textColour;
            m_page.images.append(im);
            QByteArray extra = " src=\"" + PrepTokens::image(int(m_page.images.size()) - 1).toUtf8() + '"';
            if (im.width > 0 && im.height > 0)
                extra += " width=\"" + QByteArray::number(im.width + 2 * (im.border + im.hspace))
                         + "\" height=\"" + QByteArray::number(im.height + 2 * (im.border + im.vspace)) + '"';
            open(n, name, {"src", "width", "height", "border", "hspace", "vspace"}, extra);
            return;
        }
        case GUMBO_TAG_BR: {
            const char *c = attr(e, "clear");
            const QString kind = c ? str(c).trimmed().toLower() : QString();
            open(n, name, {"clear"});
            if (kind == QLatin1String("left") || kind == QLatin1String("right") || kind == QLatin1String("all")) {
                // The mark stands on a line of its own, which the viewer makes no taller than
                // the mark grows.
                m_page.clearKinds << kind;
                placeholder(PrepTokens::clear(m_page.clearMarks++), QSize(0, 0));
                m_out += "<br>";
            }
            return;
        }
        case GUMBO_TAG_FORM: {
            FormSpec f;
            if (const char *a = attr(e, "action"))
                f.action = str(a);
            if (const char *m = attr(e, "method"))
                f.method = str(m);
            m_page.forms.append(f);
            // The form writes no tag of its own.
            descend(n, {}, false).savedForm = m_form;
            m_stack.back().transparent = false;
            m_form = int(m_page.forms.size()) - 1;
            return;
        }
        case GUMBO_TAG_INPUT: {
            FormFieldSpec f;
            const QString type = attr(e, "type") ? str(attr(e, "type")).trimmed().toLower() : QString();
            if (type == QLatin1String("password")) f.kind = FormFieldSpec::Password;
            else if (type == QLatin1String("checkbox")) f.kind = FormFieldSpec::CheckBox;
            else if (type == QLatin1String("radio")) f.kind = FormFieldSpec::Radio;
            else if (type == QLatin1String("submit")) f.kind = FormFieldSpec::Submit;
            else if (type == QLatin1String("reset")) f.kind = FormFieldSpec::Reset;
            else if (type == QLatin1String("image")) f.kind = FormFieldSpec::Image;
            else if (type == QLatin1String("hidden")) f.kind = FormFieldSpec::Hidden;
            else f.kind = FormFieldSpec::Text;
            if (const char *v = attr(e, "name")) f.name = str(v);
            if (const char *v = attr(e, "value")) f.value = str(v);
            else if (f.kind == FormFieldSpec::CheckBox || f.kind == FormFieldSpec::Radio) f.value = QStringLiteral("on");
            else if (f.kind == FormFieldSpec::Submit) f.value = QStringLiteral("Submit");
            else if (f.kind == FormFieldSpec::Reset) f.value = QStringLiteral("Reset");
            f.checked = attr(e, "checked") != nullptr;
            f.disabled = attr(e, "disabled") != nullptr;
            f.size = intAttr(e, "size");
            f.maxLength = intAttr(e, "maxlength");
            if (const char *v = attr(e, "src")) f.src = str(v);
            addField(f);
            return;
        }
        case GUMBO_TAG_SELECT: {
            FormFieldSpec f;
            f.kind = FormFieldSpec::Select;
            if (const char *v = attr(e, "name")) f.name = str(v);
            f.size = intAttr(e, "size");
            f.multiple = attr(e, "multiple") != nullptr;
            f.disabled = attr(e, "disabled") != nullptr;
            options(n, f);
            addField(f);
            return;
        }
        case GUMBO_TAG_TEXTAREA: {
            FormFieldSpec f;
            f.kind = FormFieldSpec::TextArea;
            if (const char *v = attr(e, "name")) f.name = str(v);
            f.rows = intAttr(e, "rows");
            f.cols = intAttr(e, "cols");
            f.disabled = attr(e, "disabled") != nullptr;
            QByteArray t;
            collectText(n, t);
            f.value = QString::fromUtf8(t);
            addField(f);
            return;
        }
        default:
            break;
        }
        if (isVoid(e.tag)) {
            open(n, name);
            // The text browser takes a LINK for a container and hides what follows it.
            if (e.tag == GUMBO_TAG_LINK)
                m_out += "</link>";
            return;
        }
        container(n, name);
    }

    // The options of a select, those in option groups included, in page order.
    void options(const GumboNode *n, FormFieldSpec &f)
    {
        std::vector<std::pair<const GumboNode *, unsigned>> stack{{n, 0}};
        while (!stack.empty()) {
            auto &[parent, next] = stack.back();
            const GumboVector &c = parent->v.element.children;
            if (next >= c.length) {
                stack.pop_back();
                continue;
            }
            const auto *child = static_cast<const GumboNode *>(c.data[next++]);
            if (child->type != GUMBO_NODE_ELEMENT)
                continue;
            if (child->v.element.tag == GUMBO_TAG_OPTGROUP) {
                stack.push_back({child, 0});
                continue;
            }
            if (child->v.element.tag != GUMBO_TAG_OPTION)
                continue;
            QByteArray t;
            collectText(child, t);
            const QString text = QString::fromUtf8(t).simplified();
            const char *v = attr(child->v.element, "value");
            f.optionTexts << text;
            f.optionValues << (v ? str(v) : text);
            f.optionSelected << (attr(child->v.element, "selected") != nullptr);
        }
    }

    void node(const GumboNode *n)
    {
        switch (n->type) {
        case GUMBO_NODE_DOCUMENT:
            return;   // only ever the root
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            element(n);
            return;
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            escapeText(m_out, n->v.text.text, false);
            return;
        case GUMBO_NODE_COMMENT:
            return;
        }
    }
};

// Gumbo's many small allocations come from large blocks that are freed together once the
// tree has been written out; pieces it frees while parsing (grown strings and lists) are kept
// by size and handed out again. Parsing is then mostly free of allocator work and the tree stays
// compact.
class Arena {
public:
    explicit Arena(size_t pageBytes) : m_blockSize(qBound<size_t>(size_t(1) << 20, pageBytes, size_t(32) << 20)) {}
    ~Arena()
    {
        for (char *b : m_blocks)
            std::free(b);
    }
    void *allocate(size_t size)
    {
        const size_t units = (size + 7) / 8;             // 8-byte units, without the header
        if (units < smallUnits && m_free[units]) {
            void *p = m_free[units];
            m_free[units] = *static_cast<void **>(p);
            return p;
        }
        const size_t need = (units + 1) * 8;             // with the header holding the size
        char *b = nullptr;
        if (need > m_blockSize / 8) {
            b = static_cast<char *>(std::malloc(need));
            if (!b)
                return nullptr;
            m_blocks.push_back(b);
        } else {
            if (need > m_left) {
                char *block = static_cast<char *>(std::malloc(m_blockSize));
                if (!block)
                    return nullptr;
                m_blocks.push_back(block);
                m_next = block;
                m_left = m_blockSize;
            }
            b = m_next;
            m_next += need;
            m_left -= need;
        }
        *reinterpret_cast<size_t *>(b) = units;
        return b + 8;
    }
    void release(void *p)
    {
        if (!p)
            return;
        const size_t units = *reinterpret_cast<size_t *>(static_cast<char *>(p) - 8);
        if (units >= smallUnits || units == 0)
            return;   // stays in its block until the end
        *static_cast<void **>(p) = m_free[units];
        m_free[units] = p;
    }
    static void *gumboAllocate(void *arena, size_t size) { return static_cast<Arena *>(arena)->allocate(size); }
    static void gumboFree(void *arena, void *p) { static_cast<Arena *>(arena)->release(p); }

private:
    static constexpr size_t smallUnits = 512;   // pieces up to 4 KB are reused
    size_t m_blockSize;
    std::vector<char *> m_blocks;
    void *m_free[smallUnits] = {};
    char *m_next = nullptr;
    size_t m_left = 0;
};

} // namespace

PreparedPage preparePage(const QString &html, const std::function<QSize(const FormFieldSpec &)> &fieldSize,
                         std::atomic<int> *progress)
{
    PreparedPage page;
    const QByteArray utf8 = html.toUtf8();
    Arena arena(size_t(utf8.size()));
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Arena::gumboAllocate;
    options.deallocator = &Arena::gumboFree;
    options.userdata = &arena;
    options.max_errors = 0;   // the parse errors are not read: none is kept
    GumboOutput *output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    if (!output)
        return page;
    Writer w(page, fieldSize, options, size_t(utf8.size()), progress);
    w.document(output->document);
    // The arena frees the whole tree at once.
    page.html = QString::fromUtf8(w.out());
    return page;
}
