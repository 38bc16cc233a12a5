// The pieces tag composers are made of.
#include "markup/Compose.h"
#include "markup/body/Eimagn.h"
#include "markup/lists/Ellisn.h"
#include "markup/layout/Figur.h"
#include "markup/forms/Forma2.h"
#include "markup/forms/Forma3.h"
#include "markup/forms/Forma5.h"
#include "markup/blocks/Hrule.h"
#include "markup/lists/Listnet.h"
#include "markup/lists/Listopt.h"
#include "markup/layout/Overlay.h"
#include "markup/blocks/Prefor.h"
#include "markup/tables/Tabla.h"
#include "markup/tables/Table2.h"
#include "markup/tables/Table2n.h"
#include "markup/tables/Tablenet.h"
#include "markup/layout/Tabus.h"
#include "markup/tables/Taexpnet.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks the text helpers that turn dialog values into tag text, first one by one and then through
// the composers that use them. The helpers are fed short tables of input and exact expected
// output. The last test then runs hostile and plain values through the composers' field structs
// and looks for the one attribute that should come out. It builds its expected text with
// attributeText, so it leans on the helper test above it. No window is opened and nothing is
// shared between the tests.
TEST(Compose, Attributes)
{
    // Each row holds the raw value, then what quotedAttribute and what plainAttribute must return
    // for it. An empty or all-blank value gives no attribute at all, not even its name. Both
    // results begin with a blank so that they can be appended straight after a tag name. In quotes
    // only the double quote is rewritten; signs such as < and = stay as typed.
    const struct { const char *value, *quoted, *plain; } table[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"50", " WIDTH=\"50\"", " WIDTH=50"},
        {"  50 ", " WIDTH=\"50\"", " WIDTH=50"},
        {"50%", " WIDTH=\"50%\"", " WIDTH=50%"},
        {"agree", " WIDTH=\"agree\"", " WIDTH=agree"},
        // What would end an unquoted value, or the tag, puts it in quotes.
        {"a b", " WIDTH=\"a b\"", " WIDTH=\"a b\""},
        {"say \"hi\"", " WIDTH=\"say &quot;hi&quot;\"", " WIDTH=\"say &quot;hi&quot;\""},
        {"a'b", " WIDTH=\"a'b\"", " WIDTH=\"a'b\""},
        {"x<y", " WIDTH=\"x<y\"", " WIDTH=\"x<y\""},
        {"x>y", " WIDTH=\"x>y\"", " WIDTH=\"x>y\""},
        {"a=b", " WIDTH=\"a=b\"", " WIDTH=\"a=b\""},
        {"a`b", " WIDTH=\"a`b\"", " WIDTH=\"a`b\""},
        // Only blanks are trimmed; a tab is part of the value.
        {"\t", " WIDTH=\"\t\"", " WIDTH=\"\t\""},
        {"tab\there", " WIDTH=\"tab\there\"", " WIDTH=\"tab\there\""},
    };
    // The rows have no name of their own, so the raw value is printed with a failure to tell them
    // apart.
    for (const auto &row : table) {
        EXPECT_EQ(quotedAttribute("WIDTH", QString::fromUtf8(row.value)), QString::fromUtf8(row.quoted)) << row.value;
        EXPECT_EQ(plainAttribute("WIDTH", QString::fromUtf8(row.value)), QString::fromUtf8(row.plain)) << row.value;
    }
    // No cut at the old string length.
    const QString longValue(1000, QLatin1Char('x'));
    // The 7 characters beyond the value are the leading blank, the three letters of ALT, the
    // equals sign and the two quotes.
    EXPECT_EQ(quotedAttribute("ALT", longValue).size(), 1000 + 7);
}

// The helpers that add fixed words, escape text or mark captions, each held to exact output,
// leading blanks included.
TEST(Compose, WordsEscapesAndMarks)
{
    // The word brings its own leading blank, and a false condition leaves nothing behind, so a
    // composer can append the result without a test of its own.
    EXPECT_EQ(wordIf(true, "COMPACT"), " COMPACT");
    EXPECT_EQ(wordIf(false, "COMPACT"), "");
    // escapeHtml is for page text: it rewrites the angle brackets, the ampersand and the quote,
    // and lets a non-ASCII letter through.
    EXPECT_EQ(escapeHtml("a<b> & \"c\" é"), "a&lt;b&gt; &amp; &quot;c&quot; é");
    // attributeText touches the double quote alone. The ampersand stays as typed, unlike in
    // escapeHtml, so the two are not interchangeable.
    EXPECT_EQ(attributeText("x\"y&z"), "x&quot;y&z");
    // The HTML 3.0 mark follows five blanks and the [N] and [M] marks three. Dialog captions are
    // compared as whole strings, so this spacing counts.
    EXPECT_EQ(captionMarkFor("3"), "     [HTML 3.0]");
    EXPECT_EQ(captionMarkFor("N"), "   [N]");
    EXPECT_EQ(captionMarkFor("M"), "   [M]");
    // A code without a mark adds nothing to the caption.
    EXPECT_EQ(captionMarkFor("q"), "");
    EXPECT_EQ(extensionCaptionMark, " [Netscape Extension]");
}

// Every attribute a dialog writes unquoted, fed what would break out of it: it stands in
// double quotes (a quote inside as &quot;), and a plain number stays bare, as it always was.
TEST(Compose, NoTypedValueBreaksOutOfItsAttribute)
{
    using Compose = std::function<QString(const QString &)>;
    // Each row names a composer, the attribute to look for, the text the composer puts after the
    // value, and a lambda that sets the value in fresh fields. Some rows set a second field too,
    // such as type Range for MIN and MAX or kind OL for START. The Table Expert width row expects
    // a percent sign without asking for it, so it rests on the default of TablaExpNetFields.
    const struct { const char *composer, *attribute, *suffix; Compose compose; } table[] = {
        {"TABLE [N] width", "WIDTH", "%", [](const QString &v) { TablaNetFields f; f.width = v; f.percentage = true; return composeTablaNet(f); }},
        {"TABLE [N] border", "BORDER", "", [](const QString &v) { TablaNetFields f; f.border = v; return composeTablaNet(f); }},
        {"TABLE [N] cell spacing", "CELLSPACING", "", [](const QString &v) { TablaNetFields f; f.cellSpacing = v; return composeTablaNet(f); }},
        {"TABLE [N] cell padding", "CELLPADDING", "", [](const QString &v) { TablaNetFields f; f.cellPadding = v; return composeTablaNet(f); }},
        {"Table Expert width", "WIDTH", "%", [](const QString &v) { TablaExpNetFields f; f.width = v; return composeTableOpening(f).join('\n'); }},
        {"Table Expert border", "BORDER", "", [](const QString &v) { TablaExpNetFields f; f.border = v; return composeTableOpening(f).join('\n'); }},
        {"Table Expert cell spacing", "CELLSPACING", "", [](const QString &v) { TablaExpNetFields f; f.cellSpacing = v; return composeTableOpening(f).join('\n'); }},
        {"Table Expert cell padding", "CELLPADDING", "", [](const QString &v) { TablaExpNetFields f; f.cellPadding = v; return composeTableOpening(f).join('\n'); }},
        {"HTML 3.0 table width", "WIDTH", "", [](const QString &v) { Tabla1Fields f; f.width = v; return composeTabla1(f); }},
        {"HTML 3.0 table units", "UNITS", "", [](const QString &v) { Tabla1Fields f; f.units = v; return composeTabla1(f); }},
        {"HTML 3.0 cell rows", "ROWSPAN", "", [](const QString &v) { Tabla2Fields f; f.spans.rows = v; return composeTabla2(f); }},
        {"HTML 3.0 cell columns", "COLSPAN", "", [](const QString &v) { Tabla2Fields f; f.spans.cols = v; return composeTabla2(f); }},
        {"cell [N] width", "WIDTH", "%", [](const QString &v) { Tabla2NFields f; f.cellWidth = v; f.percentage = true; return composeTabla2N(f); }},
        {"cell [N] rows", "ROWSPAN", "", [](const QString &v) { Tabla2NFields f; f.spans.rows = v; return composeTabla2N(f); }},
        {"cell [N] columns", "COLSPAN", "", [](const QString &v) { Tabla2NFields f; f.spans.cols = v; return composeTabla2N(f); }},
        {"image width", "WIDTH", "", [](const QString &v) { ImagenNFields f; f.source = "a.gif"; f.width = v; return composeImagenN(f); }},
        {"image height", "HEIGHT", "", [](const QString &v) { ImagenNFields f; f.source = "a.gif"; f.height = v; return composeImagenN(f); }},
        {"figure width", "WIDTH", "", [](const QString &v) { FiguraFields f; f.width = v; return composeFigura(f); }},
        {"figure height", "HEIGHT", "", [](const QString &v) { FiguraFields f; f.height = v; return composeFigura(f); }},
        {"rule width", "WIDTH", "%", [](const QString &v) { HorRuleFields f; f.width = v; f.percentage = true; return composeHorRule(f); }},
        {"rule thickness", "SIZE", "", [](const QString &v) { HorRuleFields f; f.thickness = v; return composeHorRule(f); }},
        {"INPUT name", "NAME", "", [](const QString &v) { InputFields f; f.type = "Text"; f.name = v; return composeInput(f); }},
        {"INPUT value", "VALUE", "", [](const QString &v) { InputFields f; f.type = "Text"; f.value = v; return composeInput(f); }},
        {"INPUT size", "SIZE", "", [](const QString &v) { InputFields f; f.type = "Text"; f.size = v; return composeInput(f); }},
        {"INPUT maxlength", "MAXLENGTH", "", [](const QString &v) { InputFields f; f.type = "Text"; f.maxLength = v; return composeInput(f); }},
        {"INPUT min", "MIN", "", [](const QString &v) { InputFields f; f.type = "Range"; f.minValue = v; return composeInput(f); }},
        {"INPUT max", "MAX", "", [](const QString &v) { InputFields f; f.type = "Range"; f.maxValue = v; return composeInput(f); }},
        {"SELECT number", "SIZE", "", [](const QString &v) { SelectFields f; f.number = v; return composeSelect(f); }},
        {"SELECT width", "WIDTH", "", [](const QString &v) { SelectFields f; f.html3 = true; f.width = v; return composeSelect(f); }},
        {"SELECT height", "HEIGHT", "", [](const QString &v) { SelectFields f; f.html3 = true; f.height = v; return composeSelect(f); }},
        {"TEXTAREA rows", "ROWS", "", [](const QString &v) { TextAreaFields f; f.rows = v; return composeTextArea(f); }},
        {"TEXTAREA cols", "COLS", "", [](const QString &v) { TextAreaFields f; f.cols = v; return composeTextArea(f); }},
        {"overlay x", "X", "", [](const QString &v) { OverlaFields f; f.x = v; return composeOverla(f); }},
        {"overlay y", "Y", "", [](const QString &v) { OverlaFields f; f.y = v; return composeOverla(f); }},
        {"overlay width", "WIDTH", "", [](const QString &v) { OverlaFields f; f.width = v; return composeOverla(f); }},
        {"overlay height", "HEIGHT", "", [](const QString &v) { OverlaFields f; f.height = v; return composeOverla(f); }},
        {"TAB id", "ID", "", [](const QString &v) { TabuladoFields f; f.name = v; return composeTabulado(f); }},
        {"TAB indent", "INDENT", "", [](const QString &v) { TabuladoFields f; f.indent = v; return composeTabulado(f); }},
        {"TAB to", "TO", "", [](const QString &v) { TabuladoFields f; f.previous = v; return composeTabulado(f); }},
        {"TAB align", "ALIGN", "", [](const QString &v) { TabuladoFields f; f.alignment = v; return composeTabulado(f); }},
        {"PRE width", "WIDTH", "", [](const QString &v) { PreformFields f; f.width = v; return composePreform(f); }},
        {"list [N] start", "START", "", [](const QString &v) { ListaNetFields f; f.kind = "OL"; f.start = v; return composeListaNet(f); }},
        {"list item value", "VALUE", "", [](const QString &v) { EleLiNetFields f; f.value = v; return composeEleLiNet(f); }},
        {"ordered list start", "START", "", [](const QString &v) { return listOptionsAnswer(true, v); }},
    };
    // The flag says whether the value may stand without quotes. The others hold a blank and an
    // equals sign, a double quote, and the sign that closes a tag.
    const struct { const char *typed; bool bare; } values[] = {
        {"50", true}, {"1 x=y", false}, {"a\"b", false}, {"x><b>", false},
    };
    // Each composer meets each value, so a row added to either table is crossed with the whole of
    // the other.
    for (const auto &row : table) {
        for (const auto &value : values) {
            const QString v = QString::fromUtf8(value.typed);
            // The suffix belongs inside the quotes: 1 x=y in a percentage width must come out as
            // WIDTH="1 x=y%", not with the percent sign after the closing quote.
            const QString written = v + QString::fromUtf8(row.suffix);
            // The leading blank keeps a short name from matching the end of a longer one, as X
            // would in MAX. For NAME and a"b the text sought is NAME="a&quot;b" after that blank;
            // for a width of 50 with its suffix it is WIDTH=50%.
            const QString attribute = QLatin1Char(' ') + QString::fromUtf8(row.attribute) + QLatin1Char('=')
                + (value.bare ? written : QLatin1Char('"') + attributeText(written) + QLatin1Char('"'));
            const QString composed = row.compose(v);
            // A search is enough, because composers write other attributes and lines around this
            // one. The message carries the composer, the typed value and the whole result, as one
            // test covers the full cross of both tables.
            EXPECT_TRUE(composed.contains(attribute))
                << row.composer << " fed " << value.typed << ": " << composed.toStdString();
        }
    }
}

} // namespace
