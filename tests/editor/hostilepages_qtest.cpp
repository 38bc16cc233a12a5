// Pages that would stop the preview, rendered through the real editing window: pipes and
// devices named as pictures, backgrounds and style sheets, nesting far deeper than any real
// page, tables nested too deep for the text browser's layout, and a page large enough to be
// built away from the window. Each step runs under a watchdog, so that a regression fails
// instead of hanging.
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "TestFiles.h"
#include "Watchdog.h"

#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "platform/THTMLViewer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <sys/resource.h>

namespace {

// The address space the process holds now (what the sanitizers reserve included).
rlim_t addressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    return 0;
}

// While it lives, the process may take little more address space than it holds: reading
// without end fails at once instead of taking the machine's memory.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t margin)
    {
        m_ok = getrlimit(RLIMIT_AS, &m_old) == 0;
        const rlim_t inUse = addressSpaceInUse();
        if (!m_ok || inUse == 0)
            return;
        rlimit lower = m_old;
        lower.rlim_cur = inUse + margin;
        if (m_old.rlim_max != RLIM_INFINITY && lower.rlim_cur > m_old.rlim_max)
            lower.rlim_cur = m_old.rlim_max;
        m_ok = setrlimit(RLIMIT_AS, &lower) == 0;
    }
    ~AddressSpaceLimit()
    {
        if (m_ok)
            setrlimit(RLIMIT_AS, &m_old);
    }
    bool active() const { return m_ok; }

private:
    rlimit m_old{};
    bool m_ok = false;
};

} // namespace

class HostilePagesTest : public QObject {
    Q_OBJECT

    TMain *main = nullptr;
    QTemporaryDir *dir = nullptr;
    QString startDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // Opens the page, renders it, checks what shows, and unrenders it: the source stays as it was.
    void renderAndBack(const QString &body, std::chrono::seconds limit)
    {
        ModalScript script;   // the 32 K note of a large page is answered
        const QByteArray page = ("<html><head><title>Hostile</title></head><body><p>before</p>\r\n" + body
                                 + "\r\n<p>after</p></body></html>\r\n").toUtf8();
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("page.htm")), page));
        main->OpenHTM(path(QStringLiteral("page.htm")));
        Tedicion *ed = main->activeEditor();
        QVERIFY(ed);
        const QString source = ed->memoText();
        QElapsedTimer t;
        t.start();
        {
            Watchdog watch(QTest::currentDataTag(), limit);
            main->display2->click();
        }
        qInfo("rendered in %lld ms", t.elapsed());
        QVERIFY(!ed->showsSource());
        QCOMPARE(ed->windowTitle(), QStringLiteral("Hostile"));
        const QString shown = ed->Viewer->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("before")));
        QVERIFY(shown.contains(QStringLiteral("after")));
        if (body.contains(QStringLiteral("deep")))
            QVERIFY(shown.contains(QStringLiteral("deep")));
        {
            Watchdog watch("unrender", std::chrono::seconds(30));
            main->display2->click();
        }
        QVERIFY(ed->showsSource());
        QCOMPARE(ed->memoText(), source);
        QVERIFY(!ed->modified);
    }

private slots:
    void init() { QVERIFY(MainWindowFixture::startProgram(main, dir, startDir)); }
    void cleanup() { MainWindowFixture::finishProgram(main, dir, startDir); }

    // The text browser's own loader would open these and wait for a writer: every resource the
    // page names is judged from its entry first. The guarded pipe fails the test if anything
    // opens it.
    void pipesAreNeverOpened_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("IMG SRC") << QStringLiteral("<img src=\"p.gif\">");
        QTest::newRow("IMG SRC with BORDER") << QStringLiteral("<img src=\"p.gif\" border=2 width=10 height=10>");
        QTest::newRow("BODY BACKGROUND") << QStringLiteral("</body><body background=\"p.gif\" bgcolor=\"#FFFFCC\">");
        QTest::newRow("LINK HREF") << QStringLiteral("<link rel=stylesheet href=\"p.gif\">");
        QTest::newRow("image field") << QStringLiteral("<form><input type=image src=\"p.gif\" name=go></form>");
        QTest::newRow("absolute name") << QStringLiteral("<img src=\"%1\">");
    }

    void pipesAreNeverOpened()
    {
        QFETCH(QString, body);
        TestFiles::GuardedFifo fifo(path(QStringLiteral("p.gif")), std::chrono::seconds(20));
        QVERIFY(fifo.made());
        if (body.contains(QStringLiteral("%1")))
            body = body.arg(path(QStringLiteral("p.gif")));
        renderAndBack(body, std::chrono::seconds(60));
        QVERIFY2(fifo.finish(), "the pipe was opened");
    }

    // A device reads without end: under an address-space limit a regression fails at once.
    void devicesAreNeverRead_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("/dev/zero as IMG SRC") << QStringLiteral("<img src=\"/dev/zero\">");
        QTest::newRow("link to /dev/zero") << QStringLiteral("<img src=\"zero.gif\" width=20 height=20>");
        QTest::newRow("file: address") << QStringLiteral("<link rel=stylesheet href=\"file:///dev/zero\">");
    }

    void devicesAreNeverRead()
    {
        QFETCH(QString, body);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.gif"))));
        AddressSpaceLimit limit(rlim_t(1) << 30);
        QVERIFY(limit.active());
        renderAndBack(body, std::chrono::seconds(60));
    }

    // Far deeper than any real page, and tables deeper than the text browser's layout can
    // afford: each renders in a few seconds, under the sanitizers too.
    void deepPagesRenderInTime_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("20,000 nested DIVs")
            << QStringLiteral("<div>").repeated(20000) + QStringLiteral("deep") + QStringLiteral("</div>").repeated(20000);
        QTest::newRow("100,000 nested B")
            << QStringLiteral("<b>").repeated(100000) + QStringLiteral("deep") + QStringLiteral("</b>").repeated(100000);
        QTest::newRow("50 nested tables")
            << QStringLiteral("<table border=1><tr><td>cell<td>").repeated(50) + QStringLiteral("deep")
                   + QStringLiteral("</table>").repeated(50);
        QTest::newRow("20,000 nested lists")
            << QStringLiteral("<ul><li>").repeated(20000) + QStringLiteral("deep");
    }

    void deepPagesRenderInTime()
    {
        QFETCH(QString, body);
        renderAndBack(body, std::chrono::seconds(60));
    }

    // A page too large to build while the window waits: the window goes on painting, the status
    // panel tells the progress, and the whole page shows once it is built.
    void aLargePageRendersWhileTheWindowPaints()
    {
        ModalScript script;
        QString body;
        for (int i = 0; body.size() < largePageChars + 100000; ++i)
            body += QStringLiteral("<p>Paragraph %1 with <b>bold</b> and <a href=\"p%1.htm\">a link</a>.</p>\n").arg(i);
        body += QStringLiteral("<form action=\"/cgi/end\"><input name=last value=end></form>");
        QVERIFY(TestFiles::writeBytes(path(QStringLiteral("large.htm")),
                                      ("<title>Large</title><body bgcolor=\"#FFFFCC\"><p>first</p>" + body + "<p>last</p>").toUtf8()));
        main->OpenHTM(path(QStringLiteral("large.htm")));
        Tedicion *ed = main->activeEditor();
        const QString source = ed->memoText();   // the whole page is in
        QStringList told;
        int painted = 0;
        struct PaintCount : QObject {
            int *count;
            explicit PaintCount(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter(&painted);
        main->status->installEventFilter(&counter);
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            if (!main->status->text().isEmpty() && told.value(told.size() - 1) != main->status->text())
                told << main->status->text();
            main->status->update();
        });
        tick.start(50);
        {
            Watchdog watch("large page", std::chrono::seconds(120));
            main->display2->click();
        }
        tick.stop();
        main->status->removeEventFilter(&counter);
        QVERIFY2(!told.isEmpty(), "no progress was told");
        QVERIFY2(told.first().startsWith(QStringLiteral("Rendering large.htm: ")), qPrintable(told.first()));
        QVERIFY2(painted > 0, "the window did not paint while the page was built");
        QVERIFY(main->status->text().isEmpty());
        QCOMPARE(ed->windowTitle(), QStringLiteral("Large"));
        const QString shown = ed->Viewer->toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("first")));
        QVERIFY(shown.trimmed().endsWith(QStringLiteral("last")));
        // The form at its end has its control, laid where its placeholder stands.
        const QList<QWidget *> fields = ed->Viewer->fieldWidgets();
        QCOMPARE(fields.size(), 1);
        QCOMPARE(qobject_cast<QLineEdit *>(fields.value(0))->text(), QStringLiteral("end"));
        QCOMPARE(ed->Viewer->formEntries(0), QStringList{QStringLiteral("last=end")});
        main->display2->click();
        QCOMPARE(ed->memoText(), source);
        QVERIFY(!ed->modified);
    }
};

VELORIN_QTEST_MAIN(HostilePagesTest)
#include "hostilepages_qtest.moc"
