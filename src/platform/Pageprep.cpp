#include "platform/Pageprep.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>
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

// The text of a node and its descendants.
void collectText(const GumboNode *node, QByteArray &out)
{
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE
        || node->type == GUMBO_NODE_CDATA) {
        out += node->v.text.text;
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboVector &c = node->v.element.children;
    for (unsigned i = 0; i < c.length; ++i)
        collectText(static_cast<const GumboNode *>(c.data[i]), out);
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

class Writer {
public:
    Writer(PreparedPage &page, const std::function<QSize(const FormFieldSpec &)> &sizeOf)
        : m_page(page), m_sizeOf(sizeOf) {}

    void document(const GumboNode *root)
    {
        m_out.reserve(1 << 16);
        node(root);
    }
    QByteArray &out() { return m_out; }

private:
    PreparedPage &m_page;
    const std::function<QSize(const FormFieldSpec &)> &m_sizeOf;
    QByteArray m_out;
    int m_baseFont = 3;
    int m_form = -1;
    int m_linkDepth = 0;
    QString m_textColour = QStringLiteral("#000000");
    QString m_linkColour = QStringLiteral("#0000FF");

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
            if (skipped)
                continue;
            m_out += ' ';
            m_out += a->name;
            m_out += "=\"";
            escapeText(m_out, a->value, true);
            m_out += '"';
        }
    }

    void children(const GumboNode *n)
    {
        const GumboVector &c = n->v.element.children;
        int wrapped = 0;   // BASEFONT: the rest of this element takes its size
        const int savedBase = m_baseFont;
        for (unsigned i = 0; i < c.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(c.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BASEFONT) {
                const int size = baseFontSize(child->v.element);
                if (size > 0) {
                    m_baseFont = size;
                    // In the head it takes effect where the body starts.
                    if (n->v.element.tag != GUMBO_TAG_HEAD) {
                        m_out += "<font size=\"" + QByteArray::number(size) + "\">";
                        ++wrapped;
                    }
                }
                continue;
            }
            node(child);
        }
        while (wrapped-- > 0)
            m_out += "</font>";
        // A BASEFONT ends with its element; one in the head holds for the body.
        if (n->v.element.tag != GUMBO_TAG_HEAD)
            m_baseFont = savedBase;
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

    void element(const GumboNode *n)
    {
        const GumboElement &e = n->v.element;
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
        case GUMBO_TAG_BODY: {
            QByteArray extra;
            if (const char *t = attr(e, "text")) {
                m_textColour = colourText(t);
                QByteArray style = "color:" + m_textColour.toUtf8() + ';';
                if (const char *s = attr(e, "style"))
                    style += s;
                extra = " style=\"";
                escapeText(extra, QString::fromUtf8(style), true);
                extra += '"';
            }
            if (const char *l = attr(e, "link"))
                m_linkColour = colourText(l);
            if (extra.isEmpty())
                open(n, name);
            else
                open(n, name, {"text", "style"}, extra);
            const bool base = m_baseFont != 3;
            if (base)
                m_out += "<font size=\"" + QByteArray::number(m_baseFont) + "\">";
            children(n);
            if (base)
                m_out += "</font>";
            m_out += "</body>";
            return;
        }
        case GUMBO_TAG_STRIKE:
            m_out += "<s>";
            children(n);
            m_out += "</s>";
            return;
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
                open(n, name);
            else
                open(n, name, {"size"}, extra);
            children(n);
            m_out += "</font>";
            return;
        }
        case GUMBO_TAG_A: {
            if (const char *h = attr(e, "href")) {
                m_page.links.append(str(h));
                open(n, name, {"href"}, " href=\"vl:" + QByteArray::number(int(m_page.links.size()) - 1) + '"');
            } else {
                open(n, name);
            }
            ++m_linkDepth;
            children(n);
            --m_linkDepth;
            m_out += "</a>";
            return;
        }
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
            const int saved = m_form;
            m_form = int(m_page.forms.size()) - 1;
            children(n);
            m_form = saved;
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
        open(n, name);
        if (isVoid(e.tag))
            return;
        children(n);
        m_out += "</";
        m_out += name;
        m_out += '>';
    }

    void options(const GumboNode *n, FormFieldSpec &f)
    {
        const GumboVector &c = n->v.element.children;
        for (unsigned i = 0; i < c.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(c.data[i]);
            if (child->type != GUMBO_NODE_ELEMENT)
                continue;
            if (child->v.element.tag == GUMBO_TAG_OPTGROUP) {
                options(child, f);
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
        case GUMBO_NODE_DOCUMENT: {
            const GumboVector &c = n->v.document.children;
            for (unsigned i = 0; i < c.length; ++i)
                node(static_cast<const GumboNode *>(c.data[i]));
            return;
        }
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

PreparedPage preparePage(const QString &html, const std::function<QSize(const FormFieldSpec &)> &fieldSize)
{
    PreparedPage page;
    const QByteArray utf8 = html.toUtf8();
    Arena arena(size_t(utf8.size()));
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Arena::gumboAllocate;
    options.deallocator = &Arena::gumboFree;
    options.userdata = &arena;
    GumboOutput *output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    if (!output)
        return page;
    Writer w(page, fieldSize);
    w.document(output->document);
    // The arena frees the whole tree at once.
    page.html = QString::fromUtf8(w.out());
    return page;
}
