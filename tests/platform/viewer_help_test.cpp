/*
 * Tests the page viewer widget and the help launcher through their public calls. The viewer tests
 * feed it lines, raw bytes and temporary files, then compare title, path, search folder and widget
 * flags, and one test deletes the viewer in the middle of a load. The help tests swap the engine's
 * opener for a recording function, so no outside program starts, and read the user's messages from
 * a ModalScript. Their fixture changes two process-wide things, the working folder and the static
 * opener, and TearDown puts back the folder and clears the opener.
 */
#include "TestFiles.h"
#include "ModalScript.h"
#include "platform/HelpEngine.h"
#include "platform/THTMLViewer.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE needs a function that returns void, and a failure leaves just this helper: the test
// is marked as failed but runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(TestFiles::writeBytes(path, bytes));
}

} // namespace

TEST(THTMLViewer, LinesAndBuffersHaveNoFile)
{
    THTMLViewer v;
    v.LoadDocumentLines({QStringLiteral("<html><head><title>Start</title></head>"),
                         QStringLiteral("<body><H3>Velorin HTML 1.4</H3></body></html>")});
    EXPECT_EQ(v.DocumentTitle(), QStringLiteral("Start"));
    EXPECT_TRUE(v.DocumentFile().isEmpty());
    EXPECT_EQ(v.toPlainText().trimmed(), QStringLiteral("Velorin HTML 1.4"));

    // C3 A9 is the UTF-8 pair for é, so these bytes must be read as UTF-8.
    v.LoadDocumentBuffer(QByteArray("<title>Caf\xc3\xa9</title><p>x</p>"));
    EXPECT_EQ(v.DocumentTitle(), QStringLiteral("Café"));
    // E9 followed by a space is no UTF-8 sequence, so the same call has to read this buffer byte
    // by byte.
    v.LoadDocumentBuffer(QByteArray("<title>Caf\xe9 \x80</title><p>x</p>")); // Windows-1252
    EXPECT_EQ(v.DocumentTitle(), QStringLiteral("Café €"));
    EXPECT_TRUE(v.DocumentFile().isEmpty());
}

TEST(THTMLViewer, FilesKeepTheirPathAndResolveRelativeNamesAgainstTheirFolder)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Page One.htm"));
    writeFile(page, "<title>One</title><p>one</p><img src=\"pic.png\">");
    THTMLViewer v;
    ASSERT_TRUE(v.LoadDocumentFile(page));
    EXPECT_EQ(v.DocumentFile(), page);
    EXPECT_EQ(v.DocumentTitle(), QStringLiteral("One"));
    // The search path is replaced by the page's folder, not extended: the list has exactly one
    // entry.
    EXPECT_EQ(v.searchPaths(), QStringList{dir.path()});

    // A file that cannot be read leaves the shown page as it was.
    EXPECT_FALSE(v.LoadDocumentFile(dir.filePath(QStringLiteral("missing.htm"))));
    EXPECT_EQ(v.DocumentFile(), page);
    EXPECT_EQ(v.DocumentTitle(), QStringLiteral("One"));

    // Loading lines must drop the path of the page before, or the viewer would report a file it no
    // longer shows.
    v.LoadDocumentLines({QStringLiteral("<p>lines</p>")});
    EXPECT_TRUE(v.DocumentFile().isEmpty());
}

TEST(THTMLViewer, StartPageOptions)
{
    THTMLViewer v;
    v.setHistoryMaxCount(0);
    v.setNoSelection(true);
    v.setNoScrollBars(true);
    v.setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Courier New"));
    EXPECT_EQ(v.HistoryMaxCount(), 0);
    EXPECT_FALSE(v.textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(v.textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(v.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(v.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(v.document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(v.document()->defaultStyleSheet().contains(QStringLiteral("Courier New")));
    // A negative maximum must not come back from the getter; it still reads 0.
    v.setHistoryMaxCount(-3);
    EXPECT_EQ(v.HistoryMaxCount(), 0);
    v.setNoSelection(false);
    EXPECT_TRUE(v.textInteractionFlags() & Qt::TextSelectableByMouse);
}

// A viewer that goes away while a large page is being built for it (its window closed meanwhile)
// is left alone by whichever load was building: nothing of it is touched afterwards.
TEST(THTMLViewer, AViewerGoneWhileALargePageIsBuiltIsLeftAlone)
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.htm"));
    const QString large = dir.filePath(QStringLiteral("large.htm"));
    writeFile(small, "<title>Small</title><p>small</p>");
    // One repeated line is 31 bytes, so dividing by 28 and adding 1000 passes largePageChars
    // whatever its value: a limit of 280000 would give 11000 lines, or 341000 bytes.
    writeFile(large, "<title>Large</title>" + QByteArray("<p>a paragraph of the page</p>\n").repeated(int(largePageChars / 28) + 1000));

    const struct {
        const char *load;
        // May be empty, for a case that needs no preparation; the loop tests it before calling.
        std::function<void(THTMLViewer &)> before;
        std::function<bool(THTMLViewer &)> run;
    } cases[] = {
        {"a page file", {}, [&](THTMLViewer &v) { return v.LoadDocumentFile(large); }},
        {"a page of the history",
         [&](THTMLViewer &v) {
             v.setHistoryMaxCount(9);
             // The large page goes in first and the small one after it, so stepping to index 1 has
             // to build the large page again.
             ASSERT_TRUE(v.LoadDocumentFile(large));
             ASSERT_TRUE(v.LoadDocumentFile(small));
             ASSERT_EQ(v.HistoryFiles().size(), 2);
         },
         [](THTMLViewer &v) { v.setHistoryItemIndex(1); return false; }},
        {"the page the history started from", {}, [&](THTMLViewer &v) { return v.LoadHistoryStart(large); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load);
        // On the heap, because the progress handler deletes it while the load is still running.
        auto *v = new THTMLViewer;
        if (c.before)
            c.before(*v);
        // Turns null when the viewer is destroyed, so the test can ask about it without touching
        // freed memory.
        QPointer<THTMLViewer> alive(v);
        // The delete waits for the event loop instead of running inside the viewer's own signal.
        // With the viewer as the timer's context, timers still pending from further progress
        // signals die with it, so it is deleted once.
        const auto gone = QObject::connect(v, &THTMLViewer::OnLoadProgress, [v](int) {
            QTimer::singleShot(0, v, [v] { delete v; });
        });
        EXPECT_FALSE(c.run(*v));   // under the sanitizers a touch of the deleted viewer fails here
        EXPECT_TRUE(alive.isNull());
        QObject::disconnect(gone);
        // Deletes nothing after a passing run, where the pointer is null; if the viewer survived,
        // it is freed here.
        delete alive.data();
    }
}

class HelpEngineTest : public ::testing::Test {
protected:
    QTemporaryDir programFolder, workFolder;
    // Read while the fixture is constructed, before SetUp moves the process elsewhere.
    QString previous = QDir::currentPath();
    QStringList opened;
    void SetUp() override
    {
        QDir::setCurrent(workFolder.path());
        HelpEngine::setOpener([this](const QString &path) {
            opened << path;
            // True tells the engine that the file was shown, so no message is due.
            return true;
        });
    }
    void TearDown() override
    {
        HelpEngine::setOpener(nullptr);
        QDir::setCurrent(previous);
    }
};

// The working folder follows the open page: a help file lying beside a page is not the
// program's help and is never opened in its place.
TEST_F(HelpEngineTest, FindsAFileByNameInTheProgramFolderOnly)
{
    writeFile(programFolder.filePath(QStringLiteral("HTML1.HLP")), "help");
    writeFile(programFolder.filePath(QStringLiteral("HELP.HLP")), "help");
    // HELP.HLP lies in both folders, so the recorded path shows which one was taken; OTHER.HLP
    // lies only in the working folder and must count as not found.
    writeFile(workFolder.filePath(QStringLiteral("HELP.HLP")), "page help");
    writeFile(workFolder.filePath(QStringLiteral("OTHER.HLP")), "page help");
    ModalScript script;
    EXPECT_TRUE(HelpEngine::showContents(QStringLiteral("HTML1.HLP"), programFolder.path()));
    EXPECT_TRUE(HelpEngine::showContents(QStringLiteral("HELP.HLP"), programFolder.path()));
    EXPECT_FALSE(HelpEngine::showContents(QStringLiteral("OTHER.HLP"), programFolder.path()));
    EXPECT_EQ(opened, (QStringList{programFolder.filePath(QStringLiteral("HTML1.HLP")),
                                   programFolder.filePath(QStringLiteral("HELP.HLP"))}));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().at(0).contains(QStringLiteral("OTHER.HLP")));
}

TEST_F(HelpEngineTest, AFileNoProgramCanShowIsNamedInAMessage)
{
    writeFile(programFolder.filePath(QStringLiteral("HTML1.HLP")), "help");
    // Replaces the fixture's recorder with an opener that refuses, which separates a file found
    // but not shown from one not found.
    HelpEngine::setOpener([](const QString &) { return false; });
    ModalScript script;
    EXPECT_FALSE(HelpEngine::showContents(QStringLiteral("HTML1.HLP"), programFolder.path()));
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("No program on this system can show the help file ")
                                             + programFolder.filePath(QStringLiteral("HTML1.HLP"))});
}

TEST_F(HelpEngineTest, AFileItCannotFindIsNamedInAMessage)
{
    // Differs from the requested name in case only and must not be taken for it; this needs a file
    // system that tells case apart.
    writeFile(programFolder.filePath(QStringLiteral("html1.hlp")), "other case");
    ModalScript script;
    EXPECT_FALSE(HelpEngine::showContents(QStringLiteral("HTML1.HLP"), programFolder.path()));
    EXPECT_FALSE(HelpEngine::showContents(QStringLiteral("/no/such/Guide.hlp"), programFolder.path()));
    // An empty name also fails with a message of its own, which makes the third one counted below.
    EXPECT_FALSE(HelpEngine::showContents(QString(), programFolder.path()));
    ASSERT_EQ(script.messages().size(), 3);
    EXPECT_TRUE(script.messages().at(0).contains(QStringLiteral("HTML1.HLP")));
    EXPECT_TRUE(script.messages().at(1).contains(QStringLiteral("/no/such/Guide.hlp")));
    EXPECT_TRUE(opened.isEmpty());
}
