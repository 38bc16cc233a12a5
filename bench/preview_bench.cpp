// Rendering a 1 MB page in the preview (the preparation pass, the browser, the form controls)
// side by side with a bare QTextBrowser::setHtml of the same page; the preparation pass alone on
// a 1 MB and a 10 MB page, to show that it grows with the page's size; pages nested far deeper
// than real ones (20,000 DIVs, 100,000 B, 50 tables) in the preview beside a bare
// QTextBrowser::setHtml of the text the pass prepared for it; and a page above the size that is
// built away from the window, beside the same two steps done while the window waits. One run
// prints every figure and the ratios.
//
//   preview_bench [rounds] [large page MB]
#include "platform/Pageprep.h"
#include "platform/THTMLViewer.h"

#include "BenchSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// A page of the 1990s kind: headings, fonts, colours, tables, links, pictures and a form.
QString makePage(qsizetype size)
{
    QString page = QStringLiteral("<HTML><HEAD><TITLE>Benchmark page</TITLE></HEAD>\n"
                                  "<BODY BGCOLOR=\"#FFFFE0\" TEXT=\"#800000\" LINK=\"#0000FF\">\n"
                                  "<BASEFONT SIZE=4>\n");
    int n = 0;
    while (page.size() < size - 400) {
        ++n;
        page += QStringLiteral("<H2><FONT COLOR=\"#008000\">Section %1</FONT></H2>\n"
                               "<P>Some <B>bold</B>, <I>italic</I> and <STRIKE>old</STRIKE> text with a "
                               "<A HREF=\"page%1.htm\">link</A> and <FONT SIZE=+1>bigger</FONT> words.\n"
                               "<TABLE BORDER=1 CELLPADDING=2><TR><TD>cell %1</TD><TD BGCOLOR=\"#E0E0FF\">"
                               "value</TD></TR></TABLE>\n")
                    .arg(n);
        if (n % 50 == 0)
            page += QStringLiteral("<FORM ACTION=\"/cgi/f%1\"><INPUT NAME=a%1 VALUE=x> "
                                   "<INPUT TYPE=CHECKBOX NAME=c%1> <INPUT TYPE=SUBMIT></FORM>\n").arg(n);
        if (n % 20 == 0)
            page += QStringLiteral("<IMG SRC=\"missing.gif\" BORDER=2 HSPACE=4 WIDTH=20 HEIGHT=20><BR CLEAR=ALL>\n");
    }
    page += QStringLiteral("</BODY></HTML>\n");
    return page;
}

QString nested(const QString &open, const QString &close, int times)
{
    QString s = QStringLiteral("<p>before</p>");
    for (int i = 0; i < times; ++i)
        s += open;
    s += QStringLiteral("deep");
    for (int i = 0; i < times; ++i)
        s += close;
    return s + QStringLiteral("<p>after</p>");
}

// A long page of plain paragraphs, the kind a large document is.
QString flatPage(qsizetype size)
{
    QString page = QStringLiteral("<html><head><title>Flat</title></head><body>\n");
    for (int n = 1; page.size() < size; ++n)
        page += QStringLiteral("<p>Paragraph %1 with <b>bold</b> and <a href=\"p%1.htm\">a link</a> in plain "
                               "running text of a page.</p>\n").arg(n);
    return page + QStringLiteral("</body></html>\n");
}

template <typename F>
double medianMs(int rounds, F &&run)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        times.append(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    const QString page1 = makePage(1 << 20);
    const QString page10 = makePage(10 << 20);

    THTMLViewer viewer;
    viewer.resize(800, 600);
    QTextBrowser bare;
    bare.resize(800, 600);
    // Both lay the whole page out, as showing it would.
    const double viewerMs = medianMs(rounds, [&] {
        viewer.LoadDocumentBuffer(page1);
        viewer.document()->documentLayout()->documentSize();
    });
    const double bareMs = medianMs(rounds, [&] {
        bare.setHtml(page1);
        bare.document()->documentLayout()->documentSize();
    });
    std::printf("render 1 MB page: preview %.1f ms, bare QTextBrowser::setHtml %.1f ms, ratio %.2f (goal <= 1.5)\n",
                viewerMs, bareMs, viewerMs / bareMs);
    std::printf("  controls laid over the page: %d\n", int(viewer.prepared().fields.size()));

    const double prep1 = medianMs(rounds, [&] { preparePage(page1); });
    const double prep10 = medianMs(qMax(1, rounds / 2), [&] { preparePage(page10); });
    std::printf("preparation pass: 1 MB %.1f ms, 10 MB %.1f ms, ratio %.2f (goal <= 12)\n",
                prep1, prep10, prep10 / prep1);

    // Nesting: the preview against the text browser given what the pass prepared (the text
    // browser given the page itself takes minutes on the tables and the B).
    const struct {
        const char *name;
        QString page;
    } deep[] = {
        {"20,000 nested DIVs", nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 20000)},
        {"100,000 nested B", nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 100000)},
        {"50 nested tables", nested(QStringLiteral("<table border=1><tr><td>cell<td>"), QStringLiteral("</table>"), 50)},
    };
    for (const auto &d : deep) {
        const QString prepared = preparePage(d.page).html;
        const double previewMs = medianMs(qMax(1, rounds / 2), [&] {
            viewer.LoadDocumentBuffer(d.page);
            viewer.document()->documentLayout()->documentSize();
        });
        const double setHtmlMs = medianMs(qMax(1, rounds / 2), [&] {
            bare.setHtml(prepared);
            bare.document()->documentLayout()->documentSize();
        });
        std::printf("%s (%lld KB): preview %.1f ms, bare QTextBrowser::setHtml of the prepared text %.1f ms, ratio %.2f\n",
                    d.name, (long long)(d.page.size() / 1024), previewMs, setHtmlMs, previewMs / setHtmlMs);
    }

    // A large page: built away from the window (which goes on answering) against the same pass
    // and setHtml while the window waits.
    const double largeMb = argc > 2 ? qMax(3.0, atof(argv[2])) : 22.0;
    const QString large = flatPage(qsizetype(largeMb * (1 << 20)));
    int ticks = 0, told = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    QObject::connect(&viewer, &THTMLViewer::OnLoadProgress, [&told](int) { ++told; });
    tick.start(50);
    QElapsedTimer t;
    t.start();
    viewer.LoadDocumentBuffer(large);
    const double builtAway = double(t.nsecsElapsed()) / 1e6;
    tick.stop();
    t.restart();
    bare.setHtml(preparePage(large).html);
    const double waited = double(t.nsecsElapsed()) / 1e6;
    std::printf("large page %.0f MB: preview %.0f ms (the window answered %d times, %d progress reports), "
                "preparation and setHtml while the window waits %.0f ms, ratio %.2f\n",
                largeMb, builtAway, ticks, told, waited, builtAway / waited);
    return 0;
}
