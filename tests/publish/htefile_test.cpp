#include "TestFiles.h"
#include "publish/Htefile.h"
#include "publish/Htesimd.h"

#include "ModalScript.h"
#include "editor/Edit.h"

#include <QDir>
#include <QFile>
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// Settings whose every draw (for millions of draws) is r: multiplier 1 walks the state by 1
// from a seed placed just inside r's band.
ScrambleSettings constantDraw(int r)
{
    const quint64 band = (quint64(r) << 32) / 9 + ((quint64(r) << 32) % 9 ? 1 : 0);
    return {quint32(band + 10), 1u};
}

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

void writeFile(const QString &path, const QByteArray &data)
{
    ASSERT_TRUE(TestFiles::writeBytes(path, data));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

} // namespace

TEST(ScrambleGenerator, DefaultSettingsGiveTheViewersDraws)
{
    // Pinned: the viewer reads files written with exactly these draws.
    ScrambleGenerator g(defaultScrambleSettings);
    QList<int> draws;
    for (int i = 0; i < 12; ++i)
        draws << g.draw(9);
    EXPECT_EQ(draws, (QList<int>{2, 7, 1, 8, 2, 7, 1, 1, 2, 3, 7, 3}));
    EXPECT_EQ(defaultScrambleSettings.multiplier, 134775813u);
    EXPECT_EQ(scrambleSettings(), defaultScrambleSettings);
}

TEST(ScrambleGenerator, DrawIsTakenFromTheNewStateAndStaysInRange)
{
    ScrambleGenerator g({0xFFFFFFFFu, 1u}); // next state wraps to 0
    EXPECT_EQ(g.draw(9), 0);
    EXPECT_EQ(g.state(), 0u);
    ScrambleGenerator top({0xFFFFFFFDu, 1u});
    EXPECT_EQ(top.draw(9), 8);
    for (int r = 0; r <= 8; ++r) {
        ScrambleGenerator c(constantDraw(r));
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(c.draw(9), r) << r;
    }
}

TEST(ScrambleGenerator, FillGivesTheSameDrawsAsOneByOne)
{
    for (const ScrambleSettings &s : {defaultScrambleSettings, ScrambleSettings{0u, 1u},
                                      ScrambleSettings{0xFFFFFFFFu, 0xDEADBEEFu}, ScrambleSettings{7u, 0u}}) {
        for (int count : {0, 1, 3, 4, 7, 8, 9, 13, 64, 1001}) {
            ScrambleGenerator one(s), many(s);
            QByteArray expected, got(count, Qt::Uninitialized);
            for (int i = 0; i < count; ++i)
                expected.append(char(one.draw(9)));
            many.fill(reinterpret_cast<unsigned char *>(got.data()), count);
            ASSERT_EQ(got, expected) << s.seed << " " << count;
            ASSERT_EQ(many.state(), one.state()) << s.seed << " " << count;
        }
    }
}

// Each vector path on its own (fill() takes the widest that fits, so on a processor with AVX2
// the 16-lane path would otherwise only see what the 32-lane one leaves).
TEST(ScrambleGenerator, EveryDrawPathGivesTheDrawsOfTheOneByOneCode)
{
    using Fill = qsizetype (*)(quint32 &, quint32, unsigned char *, qsizetype);
    struct Path { const char *name; Fill fill; int lanes; bool available; };
    const Path paths[] = {
        {"32 lanes", &HteSimd::fillDraws32, 32, HteSimd::haveAvx2()},
#if defined(__SSE2__)
        {"16 lanes", &HteSimd::fillDraws16, 16, true},
#endif
        {"4 lanes", &HteSimd::fillDraws4, 4, true},
    };
    for (const Path &p : paths) {
        if (!p.available) {
            std::printf("%s: not on this processor\n", p.name);
            continue;
        }
        for (const ScrambleSettings &s : {defaultScrambleSettings, ScrambleSettings{0xFFFFFFFFu, 0xDEADBEEFu},
                                          ScrambleSettings{7u, 0u}, ScrambleSettings{0u, 1u}}) {
            for (int count : {p.lanes - 1, p.lanes, 3 * p.lanes + 5, 1000}) {
                ScrambleGenerator one(s);
                QByteArray expected;
                const qsizetype whole = count - count % p.lanes;
                for (qsizetype i = 0; i < whole; ++i)
                    expected.append(char(one.draw(9)));
                quint32 state = s.seed;
                QByteArray got(count, '\xFF');
                const qsizetype made = p.fill(state, s.multiplier, reinterpret_cast<unsigned char *>(got.data()), count);
                ASSERT_EQ(made, whole) << p.name << " " << count;
                ASSERT_EQ(got.left(made), expected) << p.name << " " << s.seed << " " << count;
                ASSERT_EQ(got.mid(made), QByteArray(count - made, '\xFF')) << p.name; // nothing past them
                if (made > 0) {
                    ASSERT_EQ(state, one.state()) << p.name << " " << s.seed << " " << count;
                }
            }
        }
    }
}

TEST(Scrambler, BytesWithKnownDraws)
{
    struct Case { int byte, draw, written; bool fault; ScrambleFault::Reason reason; };
    const Case cases[] = {
        {255, 1, 1, true, ScrambleFault::Ambiguous},
        {0, 0, 0, false, {}},
        {0, 3, 3, false, {}},   // a raised 0 reads back as 0
        {0, 8, 8, false, {}},
        {255, 0, 255, false, {}},
        {250, 8, 3, false, {}},
        {9, 1, 10, true, ScrambleFault::LineEnd},
        {9, 4, 13, true, ScrambleFault::LineEnd},
        {18, 8, 26, true, ScrambleFault::ReaderEnd},
        {'A', 8, 'I', false, {}},
        {248, 8, 1, false, {}},
    };
    for (const Case &c : cases) {
        QList<ScrambleFault> faults;
        const QByteArray out = scramblePage(bytes({c.byte}), constantDraw(c.draw), &faults);
        EXPECT_EQ(out, bytes({c.written})) << c.byte << "+" << c.draw;
        if (c.fault)
            EXPECT_EQ(faults, (QList<ScrambleFault>{{1, c.reason}})) << c.byte << "+" << c.draw;
        else
            EXPECT_TRUE(faults.isEmpty()) << c.byte << "+" << c.draw;
    }
}

TEST(Scrambler, PageForms)
{
    QList<ScrambleFault> faults;
    EXPECT_TRUE(scramblePage({}, defaultScrambleSettings, &faults).isEmpty());
    EXPECT_TRUE(faults.isEmpty());

    const QByteArray ends("\r\n\r\n\n\r\r");
    EXPECT_EQ(scramblePage(ends, defaultScrambleSettings, &faults), ends);
    EXPECT_TRUE(faults.isEmpty());

    // Three lines: the letters take draws 1, 2 and 3 (2, 7, 1); the line ends take none.
    EXPECT_EQ(scramblePage("A\r\nB\r\nC", defaultScrambleSettings), QByteArray("C\r\nI\r\nD"));

    // A Ctrl-Z in the middle ends the written page just before it, and names its line.
    const QByteArray withEnd = QByteArray("ab\r\ncd") + char(26) + QByteArray("ef\r\ngh");
    const QByteArray out = scramblePage(withEnd, constantDraw(1), &faults);
    EXPECT_EQ(out, QByteArray("bc\r\nde"));
    EXPECT_EQ(faults, (QList<ScrambleFault>{{2, ScrambleFault::EndMark}}));
}

TEST(Scrambler, FaultLinesCountEveryLineEndStyleAndOneFaultPerLine)
{
    // Lines: "x" LF, TAB CR LF, TAB TAB CR, TAB, "ok", 255 -- with draw 4 a TAB becomes CR.
    const QByteArray page = QByteArray("x\n\t\r\n\t\t\r\t\nok\n") + char(255);
    QList<ScrambleFault> faults;
    scramblePage(page, constantDraw(4), &faults);
    EXPECT_EQ(faults, (QList<ScrambleFault>{{2, ScrambleFault::LineEnd},
                                             {3, ScrambleFault::LineEnd},
                                             {4, ScrambleFault::LineEnd},
                                             {6, ScrambleFault::Ambiguous}}));
}

TEST(Scrambler, PiecesOfAnySizeGiveTheWholePagesResult)
{
    QRandomGenerator rng(4711);
    for (int round = 0; round < 80; ++round) {
        QByteArray page;
        // Dense and sparse line ends (long runs without them go the vector way), any bytes.
        const int size = rng.bounded(1, 3000);
        const int spread = round % 2 ? 10 : 200;
        for (int i = 0; i < size; ++i) {
            const int pick = rng.bounded(spread);
            page.append(pick == 0 ? '\r' : pick == 1 ? '\n' : char(rng.bounded(256)));
        }
        QList<ScrambleFault> whole;
        const QByteArray expected = scramblePage(page, defaultScrambleSettings, &whole);

        Scrambler s(defaultScrambleSettings);
        QByteArray got;
        qsizetype at = 0;
        while (at < page.size()) {
            const qsizetype n = std::min<qsizetype>(rng.bounded(1, 17), page.size() - at);
            s.feed(page.constData() + at, n, got);
            at += n;
        }
        ASSERT_EQ(got, expected) << round;
        ASSERT_EQ(s.faults(), whole) << round;
        // What the check promises: a page without faults reads back exactly.
        if (whole.isEmpty()) {
            ASSERT_EQ(unscramblePage(got, defaultScrambleSettings), page) << round;
        }
    }
}

TEST(Scrambler, TextPagesReadBack)
{
    QRandomGenerator rng(99);
    QByteArray page;
    for (int i = 0; i < 20000; ++i)
        page.append(i % 70 == 69 ? '\n' : char(rng.bounded(32, 247)));
    QList<ScrambleFault> faults;
    const QByteArray out = scramblePage(page, defaultScrambleSettings, &faults);
    EXPECT_TRUE(faults.isEmpty());
    EXPECT_EQ(out.size(), page.size());
    EXPECT_NE(out, page);
    EXPECT_EQ(unscramblePage(out, defaultScrambleSettings), page);
    // Another seed reads it back wrongly.
    EXPECT_NE(unscramblePage(out, {12345u, defaultScrambleMultiplier}), page);
}

TEST(Scrambler, NulBytesReadBackAndAreNotWarnedAbout)
{
    // A run of NULs long enough for the vector path too.
    const QByteArray page = QByteArray("a\0b\r\n", 5) + QByteArray(64, '\0');
    QList<ScrambleFault> faults;
    const QByteArray out = scramblePage(page, defaultScrambleSettings, &faults);
    EXPECT_TRUE(faults.isEmpty());
    EXPECT_EQ(unscramblePage(out, defaultScrambleSettings), page);
}

TEST(Scrambler, WarningNamesTheLines)
{
    EXPECT_TRUE(scrambleWarning("a.htm", {}).isEmpty());
    const QString w = scrambleWarning("a.htm", {{3, ScrambleFault::LineEnd}, {7, ScrambleFault::EndMark}});
    EXPECT_TRUE(w.contains("a.htm")) << w.toStdString();
    EXPECT_TRUE(w.contains("line 3")) << w.toStdString();
    EXPECT_TRUE(w.contains("line 7")) << w.toStdString();
    QList<ScrambleFault> many;
    for (int i = 1; i <= 25; ++i)
        many.append({i, ScrambleFault::Ambiguous});
    const QString m = scrambleWarning("b.htm", many);
    EXPECT_TRUE(m.contains("line 10 ")) << m.toStdString();
    EXPECT_FALSE(m.contains("line 11 ")) << m.toStdString();
    EXPECT_TRUE(m.contains("15 more")) << m.toStdString();
}

TEST(ChangeFileExt, Forms)
{
    const std::pair<const char *, const char *> cases[] = {
        {"page.htm", "page.hte"},     {"page", "page.hte"},        {"a.b.html", "a.b.hte"},
        {"dir.x/page", "dir.x/page.hte"}, {"/p/q.HTM", "/p/q.hte"}, {"", ".hte"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(changeFileExt(in, ".hte"), QString(out)) << in;
}

class EncArchiFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(EncArchiFiles, CopiesOfAPageScrambleAlike)
{
    QByteArray page;
    for (int i = 0; i < 200000; ++i) // more than one read block
        page.append(i % 50 == 49 ? '\n' : char('a' + i % 26));
    writeFile(path("one.htm"), page);
    writeFile(path("two.htm"), page);
    EXPECT_TRUE(encArchi(path("one.htm"), path("one.hte")).isEmpty());
    EXPECT_TRUE(encArchi(path("two.htm"), path("two.hte")).isEmpty());
    EXPECT_TRUE(encArchi(path("one.htm"), path("again.hte")).isEmpty());
    const QByteArray a = readFile(path("one.hte"));
    EXPECT_EQ(a, scramblePage(page, defaultScrambleSettings));
    EXPECT_EQ(readFile(path("two.hte")), a);
    EXPECT_EQ(readFile(path("again.hte")), a);
}

TEST_F(EncArchiFiles, ReturnsTheFaultsAndUsesTheSettingsGiven)
{
    writeFile(path("p.htm"), QByteArray("ok\r\n\t\r\n"));
    const auto faults = encArchi(path("p.htm"), path("p.hte"), constantDraw(4));
    EXPECT_EQ(faults, (QList<ScrambleFault>{{2, ScrambleFault::LineEnd}}));
    EXPECT_EQ(readFile(path("p.hte")), QByteArray("so\r\n\r\r\n"));
}

TEST_F(EncArchiFiles, ErrorsThrowAndLeaveAnExistingTarget)
{
    writeFile(path("old.hte"), "old");
    EXPECT_THROW(encArchi(path("missing.htm"), path("old.hte")), std::exception);
    EXPECT_EQ(readFile(path("old.hte")), QByteArray("old"));
    writeFile(path("p.htm"), "page");
    EXPECT_THROW(encArchi(path("p.htm"), path("no/such/folder/p.hte")), std::exception);
    EXPECT_THROW(encArchi(dir.path(), path("x.hte")), std::exception); // a folder is no page
    // Never onto itself: the page stays whole.
    EXPECT_THROW(encArchi(path("p.htm"), path("p.htm")), std::exception);
    EXPECT_EQ(readFile(path("p.htm")), QByteArray("page"));
    // An existing target is replaced.
    encArchi(path("p.htm"), path("old.hte"));
    EXPECT_EQ(readFile(path("old.hte")), scramblePage("page", defaultScrambleSettings));
}

// The editing window's command: the page is saved first (its real Save), then scrambled.
class SaveAsEncrypted : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Tedicion *ed = nullptr;
    QString pagePath;
    void SetUp() override
    {
        ed = new Tedicion(nullptr);
        pagePath = dir.filePath("page.htm");
        ed->nombre->setText(pagePath);
        ed->Memo1->setPlainText("Hello");
    }
    void TearDown() override { delete ed; }
    QByteArray scrambledPage() const { return scramblePage(readFile(pagePath), defaultScrambleSettings); }
};

TEST_F(SaveAsEncrypted, SavesThePageAndAddsTheExtension)
{
    ModalScript script;
    script.answerFile(dir.filePath("out"));
    ed->Encrypt1Click();
    ASSERT_EQ(script.shown().size(), 1);
    const auto &req = script.shown().at(0).request;
    EXPECT_EQ(req.fileName, QString("page.hte"));
    EXPECT_EQ(req.filter, QString("Encrypted html files|*.hte"));
    EXPECT_EQ(req.mode, Modal::FileRequest::Save);
    EXPECT_TRUE(readFile(pagePath).startsWith("Hello"));
    EXPECT_EQ(readFile(dir.filePath("out.hte")), scrambledPage());
    EXPECT_EQ(ed->nombre->text(), pagePath);
    EXPECT_FALSE(ed->modified);
}

TEST_F(SaveAsEncrypted, ExistingTargetAsksAndCancelKeepsIt)
{
    writeFile(dir.filePath("page.hte"), "keep");
    {
        ModalScript script;
        script.answerFile(dir.filePath("page.hte")).answer(Modal::Answer::Cancel, "File exists. Overwrite?");
        ed->Encrypt1Click();
        EXPECT_EQ(script.messages(), QStringList{"File exists. Overwrite?"});
        EXPECT_EQ(script.shown().at(1).buttons, Modal::Buttons::YesCancel);
        EXPECT_EQ(script.shown().at(1).kind, Modal::Kind::Warning);
        EXPECT_EQ(readFile(dir.filePath("page.hte")), QByteArray("keep"));
    }
    ModalScript script;
    script.answerFile(dir.filePath("page.hte")).answer(Modal::Answer::Yes, "File exists. Overwrite?");
    ed->Encrypt1Click();
    EXPECT_EQ(readFile(dir.filePath("page.hte")), scrambledPage());
}

TEST_F(SaveAsEncrypted, StopsWhenThePageWasNotSaved)
{
    {   // Untitled: the Save asks for a name; cancelled, nothing more is asked or written.
        ModalScript script;
        script.cancelFile();
        ed->nombre->setText("nombre");
        ed->Encrypt1Click();
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
    {   // A save that fails (the folder is gone): its own message, then nothing.
        ModalScript script;
        ed->nombre->setText(dir.filePath("gone/page.htm"));
        ed->Encrypt1Click();
        EXPECT_TRUE(ed->modified);
        for (const auto &shown : script.shown())
            EXPECT_NE(shown.what, ModalScript::Shown::File);
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

TEST_F(SaveAsEncrypted, NeverScramblesOntoItsOwnSource)
{
    // A page that is itself named .hte: the chosen target is its own file.
    const QString self = dir.filePath("self.hte");
    ed->nombre->setText(self);
    ModalScript script;
    script.answerFile(self).answer(Modal::Answer::Yes, "File exists. Overwrite?");
    ed->Encrypt1Click();
    EXPECT_TRUE(readFile(self).startsWith("Hello"));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().at(0).contains("onto itself"));
}

TEST_F(SaveAsEncrypted, WarnsAboutLinesThatWillNotReadBack)
{
    ed->Memo1->setPlainText(QString("one\ntwo") + QChar(26) + "three");
    ModalScript script;
    script.answerFile(dir.filePath("page.hte"));
    ed->Encrypt1Click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().at(0).contains("line 2")) << script.messages().at(0).toStdString();
    EXPECT_EQ(script.shown().at(1).kind, Modal::Kind::Warning);
    EXPECT_EQ(readFile(dir.filePath("page.hte")).size(), 8); // "one" CR LF "two"
}

TEST_F(SaveAsEncrypted, TheMenuItemRunsTheCommand)
{
    ModalScript script;
    script.answerFile(dir.filePath("menu.hte"));
    ed->Encrypt1->trigger();
    EXPECT_EQ(readFile(dir.filePath("menu.hte")), scrambledPage());
}
