// What the rendered view shows, checked on its pixels: a background picture over the page's
// colour, list numbers the page gives, fallback content shown as the markup it is, and what a
// picture the viewer refuses to read looks like.
#include "QtTestMain.h"
#include "TestFiles.h"

#include "platform/THTMLViewer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QtTest>

namespace {

// A viewer as the editing window has it, shown.
struct ShownViewer {
    THTMLViewer v;
    ShownViewer()
    {
        v.setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Courier New"));
        v.resize(320, 320);
        v.show();
    }
    QImage shot() { return v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The first line of the block holding the text, in the viewport: its rectangle up to where the
// text starts (what stands there is the item's marker).
QRect markerArea(THTMLViewer &v, const QString &text, int occurrence)
{
    QTextDocument *doc = v.document();
    doc->documentLayout()->documentSize();
    QTextCursor c;
    for (int i = 0; i <= occurrence; ++i)
        c = doc->find(text, c);
    if (c.isNull())
        return {};
    const QTextBlock b = c.block();
    const QTextLayout *l = b.layout();
    const QTextLine line = l->lineAt(0);
    const int x = qRound(l->position().x() + line.cursorToX(c.selectionStart() - b.position()));
    const int y = qRound(l->position().y() + line.y());
    return QRect(0, y, x, qRound(line.height()));
}

} // namespace

class RenderingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // A picture whose left half is red and whose right half is see-through.
        QImage tile(16, 16, QImage::Format_ARGB32);
        tile.fill(Qt::transparent);
        QPainter(&tile).fillRect(0, 0, 8, 16, Qt::red);
        QVERIFY(tile.save(path(QStringLiteral("tile.png"))));
    }

    // The background picture is tiled from the page's corner over the page's colour, which
    // shows through the picture's clear parts, below the text as well; without its picture the
    // page keeps its colour.
    void backgroundPictureOverTheColour_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QColor>("solid");   // where the picture is red
        QTest::addColumn<QColor>("clear");   // where it is see-through
        QTest::newRow("picture and colour") << QStringLiteral("<body background=\"tile.png\" bgcolor=\"#00FF00\">")
                                            << QColor(Qt::red) << QColor(Qt::green);
        QTest::newRow("picture alone") << QStringLiteral("<BODY BACKGROUND=\"tile.png\">") << QColor(Qt::red)
                                       << QColor(Qt::white);
        QTest::newRow("missing picture") << QStringLiteral("<body background=\"none.png\" bgcolor=\"#00FF00\">")
                                         << QColor(Qt::green) << QColor(Qt::green);
        QTest::newRow("picture that is a device") << QStringLiteral("<body background=\"/dev/zero\" bgcolor=\"#00FF00\">")
                                                  << QColor(Qt::green) << QColor(Qt::green);
    }

    void backgroundPictureOverTheColour()
    {
        QFETCH(QString, body);
        QFETCH(QColor, solid);
        QFETCH(QColor, clear);
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("bg.htm")), (body + QStringLiteral("<p>text</p></body>")).toUtf8()));
        ShownViewer s;
        s.v.viewport()->setAutoFillBackground(true);
        QPalette p = s.v.viewport()->palette();
        p.setColor(QPalette::Base, Qt::white);
        s.v.viewport()->setPalette(p);
        QVERIFY(s.v.LoadDocumentFile(path(QStringLiteral("bg.htm"))));
        const QImage shot = s.shot();
        // Right of the text, and far below it.
        for (const int y : {4, 250}) {
            QCOMPARE(shot.pixelColor(16 * 15 + 3, y), solid);
            QCOMPARE(shot.pixelColor(16 * 15 + 12, y), clear);
        }
        // Tiled from the page's corner, as a browser tiles it.
        QCOMPARE(shot.pixelColor(0, 100), solid);
        QCOMPARE(shot.pixelColor(7, 100), solid);
        QCOMPARE(shot.pixelColor(8, 100), clear);
        // A part below the text repainted alone keeps the tiling.
        const QImage part = s.v.viewport()->grab(QRect(16 * 10, 200, 40, 40)).toImage();
        QCOMPARE(part.pixelColor(3, 10), solid);
        QCOMPARE(part.pixelColor(12, 10), clear);
    }

    // The first item of <OL START=3> shows the very marker the text browser draws for the third
    // item of a list from 1, where it draws it; so do a roman START and an item's own VALUE.
    void listNumbersThePageGives_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("counted");   // the same item counted up to by the text browser
        QTest::newRow("START=3") << QStringLiteral("<OL START=3><LI>x</OL>")
                                 << QStringLiteral("<OL><LI>a<LI>b<LI>x</OL>");
        QTest::newRow("TYPE=i START=3") << QStringLiteral("<OL TYPE=i START=3><LI>x</OL>")
                                        << QStringLiteral("<OL TYPE=i><LI>a<LI>b<LI>x</OL>");
        QTest::newRow("VALUE=4") << QStringLiteral("<OL><LI>a<LI VALUE=4>x</OL>")
                                 << QStringLiteral("<OL><LI>a<LI>b<LI>c<LI>x</OL>");
    }

    void listNumbersThePageGives()
    {
        QFETCH(QString, given);
        QFETCH(QString, counted);
        ShownViewer a, b;
        a.v.LoadDocumentBuffer(QStringLiteral("<p>list</p>") + given);
        b.v.LoadDocumentBuffer(QStringLiteral("<p>list</p>") + counted);
        const QRect ra = markerArea(a.v, QStringLiteral("x"), 0);
        const QRect rb = markerArea(b.v, QStringLiteral("x"), 0);
        QVERIFY(ra.isValid() && rb.isValid());
        // The item's text starts where the text browser's own item's does.
        QCOMPARE(ra.width(), rb.width());
        QCOMPARE(ra.height(), rb.height());
        const QImage ma = a.shot().copy(ra);
        const QImage mb = b.shot().copy(rb);
        bool inked = false;
        for (int y = 0; y < ma.height() && !inked; ++y)
            for (int x = 0; x < ma.width() && !inked; ++x)
                inked = qGray(ma.pixel(x, y)) < 128;
        QVERIFY2(inked, "no marker");
        if (ma != mb) {
            ma.save(QDir::temp().filePath(QStringLiteral("marker-given.png")));
            mb.save(QDir::temp().filePath(QStringLiteral("marker-counted.png")));
        }
        QCOMPARE(ma, mb);
    }

    // The fallback of IFRAME, NOFRAMES and NOEMBED is shown as the markup it is, as in a text
    // browser of its own.
    void fallbackContentShowsAsMarkup()
    {
        ShownViewer s;
        s.v.LoadDocumentBuffer(QStringLiteral(
            "<p>top</p><iframe src=\"pic.svg\"><p><b>This browser is not able to show SVG</b>: "
            "<a href=\"pic.png\">see the picture</a></p></iframe>"
            "<noframes><p>No <i>frames</i> here</p></noframes>"
            "<noembed><font color=red>No embedded player</font></noembed><p>end</p>"));
        const QString shown = s.v.toPlainText();
        QVERIFY2(!shown.contains(QLatin1Char('<')), qPrintable(shown));
        for (const char *text : {"This browser is not able to show SVG: see the picture", "No frames here", "No embedded player", "end"})
            QVERIFY2(shown.contains(QLatin1String(text)), text);
        QVERIFY(s.v.document()->find(QStringLiteral("This browser")).charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(s.v.document()->find(QStringLiteral("see the picture")).charFormat().isAnchor());
    }

    // What the viewer refuses to read shows as the text browser's missing picture.
    void refusedPicturesShowAsMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("read");   // a file the viewer reads, which holds no picture
        QTest::newRow("device") << QStringLiteral("/dev/zero") << false;
        QTest::newRow("link to a device") << QStringLiteral("zero.png") << false;
        QTest::newRow("folder") << QStringLiteral("folder.png") << false;
        QTest::newRow("above the size limit") << QStringLiteral("huge.png") << false;
        QTest::newRow("web address") << QStringLiteral("http://example.com/a.png") << false;
        QTest::newRow("not a picture") << QStringLiteral("text.png") << true;
    }

    void refusedPicturesShowAsMissing()
    {
        QFETCH(QString, name);
        QFETCH(bool, read);
        QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.png")));
        QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
        {
            // A real picture's start, then nothing for more than the limit (a sparse file).
            QFile huge(path(QStringLiteral("huge.png")));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QFile tile(path(QStringLiteral("tile.png")));
            QVERIFY(tile.open(QIODevice::ReadOnly));
            huge.write(tile.readAll());
            QVERIFY(huge.resize(maxResourceBytes + 1));
        }
        TestFiles::writeBytes(path(QStringLiteral("text.png")), "not a picture");
        ShownViewer s;
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("p.htm")), "<p>x</p>"));
        QVERIFY(s.v.LoadDocumentFile(path(QStringLiteral("p.htm"))));
        const QImage missing = s.v.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("none.png"))).value<QImage>();
        QVERIFY(!missing.isNull());
        QCOMPARE(s.v.loadResource(QTextDocument::ImageResource, QUrl(name)).value<QImage>(), missing);
        // As style sheets, what is refused is an empty text.
        QCOMPARE(s.v.loadResource(QTextDocument::StyleSheetResource, QUrl(name)).toByteArray().isEmpty(), !read);
        // A picture the viewer may read is that picture.
        QCOMPARE(s.v.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tile.png"))).value<QImage>().size(),
                 QSize(16, 16));
    }
};

VELORIN_QTEST_MAIN(RenderingTest)
#include "rendering_qtest.moc"
