// The whole compile on real temporary folders, answered through the modal script.
#include "publish/Pubcompile.h"

#include "FullDisk.h"
#include "ModalScript.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "PrintQt.h"

#include <gtest/gtest.h>


namespace {

// The real file system, counting copies and able to fail a scramble.
class RecordingOps : public DiskFileOps {
public:
    // Bare file names in the order asked for, noted before the copy runs, so a copy that fails is
    // counted too.
    QStringList copies;
    bool failScramble = false;
    // Makes copy() throw instead of returning false, for an error the compile does not expect from
    // it.
    bool throwOnCopy = false;
    bool copy(const QString &s, const QString &t, QString *error = nullptr) override
    {
        if (throwOnCopy)
            throw std::runtime_error("unexpected");
        copies << QFileInfo(s).fileName();
        return DiskFileOps::copy(s, t, error);
    }
    // An empty list means the page reads back unchanged; the entries tell where it would not. An
    // I/O failure comes as an exception, not as an entry.
    QList<ScrambleFault> scramble(const QString &s, const QString &t) override
    {
        if (failScramble)
            throw std::runtime_error("I/O error");
        return DiskFileOps::scramble(s, t);
    }
};

// Gives each test a publication folder and a program folder side by side under one temporary root,
// so a name such as "../outside.gif" leaves the publication yet stays inside the root. A test
// writes its pages, fills in the input, scripts the answers and runs copyfilespub(), then compares
// messages, progress and the files on disk.
class Compile : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString pub, prog;
    // Declared before the compiler that is built on it, so it exists first and is destroyed last.
    // Tests set its flags after construction and the compiler sees them.
    RecordingOps ops;
    PubCompiler compiler{ops};
    CompileInput in;
    QStringList progress;
    QList<bool> working;
    // The compile moves the process into the publication folder and leaves it there, so TearDown
    // needs the old folder to go back to.
    QString cwd = QDir::currentPath();

    void SetUp() override
    {
        // Both folders end in a slash because the tests build paths by plain joining, as in pub +
        // "a.htm".
        pub = root.filePath("pub") + "/";
        prog = root.filePath("prog") + "/";
        QDir().mkpath(pub);
        QDir().mkpath(prog);
        put(prog + "VLVIEWER.EXE", "viewer");
        put(prog + "Ilib31ht.dll", "imaging");
        in.publicationDir = pub;
        in.publicationFile = "book.pub";
        in.programDir = prog;
        // Stands in for the publication writer. It receives the page names as they are in the
        // distribution, so a scrambled compile passes "a.hte" where the article is "a.htm".
        in.publicationLines = [](const QStringList &pages) {
            return QStringList{"[NAME]", "Untitled", "[PAGES]"} + pages;
        };
        compiler.onProgress = [this](const QString &t) { progress << t; };
        compiler.onWorking = [this](bool on) { working << on; };
    }
    void TearDown() override { QDir::setCurrent(cwd); }

    // Creates missing parent folders, so page("img/sub.gif", ...) needs no separate step, and
    // replaces a file that is already there.
    static void put(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    void page(const QString &name, const QByteArray &data) { put(pub + name, data); }
    // A missing file yields a marker text, so it cannot be mistaken for an empty one.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString out(const QString &dir = "TEMP") const { return pub + dir + "/"; }
    QStringList outFiles(const QString &dir = "TEMP") const
    {
        QStringList l = QDir(out(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Sorts by character code, capitals before small letters, which is why "Ilib31ht.dll"
        // leads the expected lists. Subfolders are listed by name beside the files.
        l.sort();
        return l;
    }
    QStringList iniLines(const QString &dir = "TEMP") const
    {
        const QByteArray data = read(out(dir) + "setup.ini");
        // Every line, the last included, ends in CR LF. Splitting "a\r\nb\r\n" therefore gives
        // "a", "b" and an empty piece, and removeLast() drops that piece.
        EXPECT_TRUE(data.endsWith("\r\n"));
        QStringList l = QString::fromUtf8(data).split("\r\n");
        l.removeLast();
        return l;
    }
    QString success(const QString &dir = "TEMP") const { return "Your distribution files are in " + out(dir); }
};

} // namespace

TEST_F(Compile, PlainCompileOfLinkedFiles)
{
    // The link forms in one page: "next.htm#top" loses its fragment, "#top" names no file,
    // "10,20,320,240,clip.avi" yields clip.avi, and note.POP is neither copied nor asked about
    // although it does not exist.
    page("a.htm", "<IMG SRC='pic.gif'>\r\n<A HREF=\"next.htm#top\">n</A><A HREF=\"#top\">t</A>"
                  "<A HREF=\"10,20,320,240,clip.avi\">v</A><A HREF=\"note.POP\">p</A>");
    // The picture named here does not exist, yet no question comes: a page that is merely linked
    // is copied without being scanned.
    page("next.htm", "<IMG SRC=\"unscanned.gif\">");
    page("pic.gif", "GIF");
    page("clip.avi", "AVI");
    in.articles = {"a.htm"};
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);

    EXPECT_EQ(script.messages(), QStringList{success()});
    // shown() also holds the input box, which messages() leaves out, so the message at index 0 is
    // found here at index 1.
    EXPECT_EQ(script.shown().at(0).caption, QString("Input box"));
    EXPECT_EQ(script.shown().at(0).text, QString("Subdirectory name for the distribution files"));
    EXPECT_EQ(script.shown().at(1).kind, Modal::Kind::Information);
    EXPECT_EQ(outFiles(), (QStringList{"Ilib31ht.dll", "a.htm", "book.pub", "clip.avi", "next.htm",
                                       "pic.gif", "setup.exe", "setup.ini"}));
    EXPECT_EQ(read(out() + "setup.exe"), QByteArray("viewer"));
    EXPECT_EQ(read(out() + "a.htm"), read(pub + "a.htm"));
    EXPECT_EQ(read(out() + "book.pub"), QByteArray("[NAME]\r\nUntitled\r\n[PAGES]\r\na.htm\r\n"));
    // The size in setup.ini is the sum of the distributed files without setup.ini itself;
    // setup.exe counts here although the list of names leaves it out.
    qint64 total = 0;
    for (const char *f : {"setup.exe", "Ilib31ht.dll", "a.htm", "book.pub", "clip.avi", "next.htm", "pic.gif"})
        total += read(out() + f).size();
    // The order is fixed: the library, the publication file, then the copied files sorted by name,
    // and after them the sections with their default values.
    EXPECT_EQ(iniLines(), (QStringList{"Ilib31ht.dll", "book.pub", "a.htm", "clip.avi", "next.htm", "pic.gif",
                                       "[SIZE]", QString::number(total), "[GROUP]", "VLViewer Publication",
                                       "[ICON]", "NONE", "[EXE]", "VLViewer.exe", "[PATH]", "c:\\VLPub"}));
    // The article is announced once when scanned and once when copied; linked files are announced
    // only when copied, and the program files and book.pub not at all.
    EXPECT_EQ(progress, (QStringList{"Processing a.htm", "copying a.htm", "copying clip.avi",
                                     "copying next.htm", "copying pic.gif"}));
    EXPECT_EQ(working, (QList<bool>{true, false}));
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(pub).canonicalPath()); // the compile stays there
}

TEST_F(Compile, TagCasesOfThePageScan)
{
    // BODY with BGCOLOR first: not collected; IMG with ALIGN first: takes "left", asks nothing;
    // a background sound with the loop word: its file; a page past 32 KB is scanned whole.
    QByteArray big = "<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"back.gif\">"
                     "<IMG ALIGN=\"left\" SRC=\"later.gif\"><BGSOUND SRC=\"s.wav LOOP=INFINITE\">";
    // Puts the last picture more than 40000 bytes into the page, past the 32768 bytes of a 32 KB
    // block.
    big += QByteArray(40000, 'x') + "<IMG SRC=\"end.gif\">";
    page("a.htm", big);
    for (const char *f : {"back.gif", "later.gif", "s.wav", "end.gif"})
        page(f, "data");
    in.articles = {"a.htm"};
    ModalScript script;
    script.answerInput("OUT");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{success("OUT")});
    // back.gif and later.gif do exist in the publication, so their absence here shows that the
    // scan did not collect them, not that a copy failed.
    EXPECT_EQ(outFiles("OUT"), (QStringList{"Ilib31ht.dll", "a.htm", "book.pub", "end.gif", "s.wav",
                                            "setup.exe", "setup.ini"}));
}

TEST_F(Compile, MissingPageAskedTwiceAndOkGoesOn)
{
    page("a.htm", "<A HREF=\"gone.htm\">x</A><IMG SRC=\"here.gif\">");
    page("here.gif", "g");
    in.articles = {"a.htm"};
    ModalScript script;
    // One link to a missing page brings the same question twice, so two answers have to be queued.
    // Ok skips the file and does not count as a failure: the success message still follows.
    script.answerInput("TEMP").answer(Modal::Answer::Ok, "Missing file: gone.htm").answer(Modal::Answer::Ok, "Missing file: gone.htm");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), (QStringList{"Missing file: gone.htm in a.htm", "Missing file: gone.htm in a.htm",
                                              success()}));
    EXPECT_EQ(script.shown().at(1).buttons, Modal::Buttons::OkCancel);
    EXPECT_EQ(script.shown().at(1).kind, Modal::Kind::Error);
    EXPECT_TRUE(QFileInfo::exists(out() + "here.gif"));
    EXPECT_FALSE(QFileInfo::exists(out() + "gone.htm"));
}

TEST_F(Compile, CancelOnTheFirstQuestionStopsQuietly)
{
    page("a.htm", "<IMG SRC=\"gone.gif\"><IMG SRC=\"gone2.gif\">");
    page("b.htm", "<IMG SRC=\"never.gif\">");
    in.articles = {"a.htm", "b.htm"};
    ModalScript script;
    // A single answer is queued, since Cancel must end the scan at once: gone2.gif in the same
    // page and never.gif in the next are not asked about.
    script.answerInput("TEMP").answer(Modal::Answer::Cancel, "Missing file: gone.gif");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{"Missing file: gone.gif in a.htm"});
    EXPECT_TRUE(compiler.compileFailed);
    // The distribution folder already exists at this point and stays behind empty, so another
    // compile needs a different name or the folder removed.
    EXPECT_TRUE(QFileInfo(out()).isDir());
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_EQ(working, (QList<bool>{true, false}));
}

TEST_F(Compile, SharedAndCaseDifferingNames)
{
    // Names that differ in case are two files and both are copied, while logo.gif, used by two
    // pages, is copied once. The test needs a file system that tells case apart.
    page("a.htm", "<IMG SRC=\"logo.gif\"><IMG SRC=\"LOGO.GIF\">");
    page("b.htm", "<IMG SRC=\"logo.gif\">");
    page("logo.gif", "lower");
    page("LOGO.GIF", "upper");
    in.articles = {"a.htm", "b.htm"};
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{success()});
    EXPECT_EQ(ops.copies.count("logo.gif"), 1);
    EXPECT_EQ(ops.copies.count("LOGO.GIF"), 1);
    EXPECT_EQ(read(out() + "logo.gif"), QByteArray("lower"));
    EXPECT_EQ(read(out() + "LOGO.GIF"), QByteArray("upper"));
}

TEST_F(Compile, ScrambledCompileNamesHteOnlyForScrambledPages)
{
    page("a.htm", "A page\r\n");
    page("b.html", "B page\r\n");
    // No article names help.htm or logo.bmp: the compile adds them because they lie in the
    // publication folder. It also scans help.htm, which is how h.gif gets into the distribution.
    page("help.htm", "<IMG SRC=\"h.gif\">");
    page("h.gif", "h");
    page("logo.bmp", "bmp");
    in.articles = {"a.htm", "b.html"};
    in.scramble = true;
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{success()});
    // Only the .htm pages are renamed and scrambled; b.html keeps both its name and its bytes.
    EXPECT_EQ(outFiles(), (QStringList{"Ilib31ht.dll", "a.hte", "b.html", "book.pub", "h.gif", "help.hte",
                                       "logo.bmp", "setup.exe", "setup.ini"}));
    EXPECT_EQ(read(out() + "a.hte"), scramblePage("A page\r\n", defaultScrambleSettings));
    EXPECT_EQ(read(out() + "b.html"), QByteArray("B page\r\n"));
    // The publication file must list the new names, or the viewer would look for an a.htm that was
    // not distributed.
    EXPECT_EQ(read(out() + "book.pub"), QByteArray("[NAME]\r\nUntitled\r\n[PAGES]\r\na.hte\r\nb.html\r\n"));
    EXPECT_EQ(progress.mid(0, 2), (QStringList{"Processing a.hte", "Processing b.html"}));
    // The caller's article list keeps its own names; the renaming does not reach back into the
    // input.
    EXPECT_EQ(in.articles, (QStringList{"a.htm", "b.html"}));
}

// The viewer's side, written out plainly from the format: the state starts at the seed for
// every file; each byte other than CR and LF takes the next draw floor(X * 9 / 2^32) of
// X := X * M + 1 and is lowered by it, a result below 0 taken back up by 255; Ctrl-Z ends.
QByteArray viewerReads(const QByteArray &hte)
{
    // Starting afresh for each file matters: a scrambler that carried its state from one page to
    // the next would fail here on the second page.
    quint32 x = defaultScrambleSeed;
    QByteArray page;
    for (const char c : hte) {
        // Without the cast a byte above 127 would be negative where char is signed, and the
        // subtraction would go wrong.
        const int w = (unsigned char)c;
        if (w == 26)
            break;
        // Line ends pass unchanged and use up no draw, so the generator moves on only for the
        // other bytes.
        if (w == 13 || w == 10) {
            page += c;
            continue;
        }
        // Unsigned 32-bit arithmetic wraps, which gives the reduction modulo 2^32 without a
        // separate step.
        x = x * defaultScrambleMultiplier + 1u;
        // Widened to 64 bits because x * 9 can pass 32 bits. The draw lies between 0 and 8: x =
        // 2^31 gives 4.5, cut to 4.
        const int r = int((quint64(x) * 9u) >> 32);
        // A byte of 3 with a draw of 5 gives -2 and becomes 253. A lifted result is at most 254,
        // so 255 comes back only from a byte of 255 with a draw of 0.
        page += char(w - r < 0 ? w - r + 255 : w - r);
    }
    return page;
}

TEST_F(Compile, EveryScrambledPageReadsBackWithTheViewersGenerator)
{
    // Pages long enough for the scrambler's runs, with every line-end style, quotes and
    // bytes above 127, but none that cannot read back.
    QByteArray big;
    for (int i = 0; i < 5000; ++i) {
        big += "<P CLASS=\"x\">L\xE9ne " + QByteArray::number(i) + " caf\xC3\xA9 ~!@#$%^&*()";
        // Successive lines end in CR LF, LF and CR in turn, so all three styles occur among the
        // 5000 lines.
        big += (i % 3 == 0) ? "\r\n" : (i % 3 == 1) ? "\n" : "\r";
    }
    page("a.htm", big);
    page("b.htm", "<HTML><BODY>\r\n<IMG SRC='p.gif'>\r\n</BODY></HTML>\r\n");
    page("p.gif", "GIF");
    in.articles = {"a.htm", "b.htm"};
    in.scramble = true;
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{success()});
    for (const char *name : {"a", "b"}) {
        const QByteArray original = read(pub + name + ".htm");
        const QByteArray hte = read(out() + name + ".hte");
        // Scrambling works byte for byte, so the length must not change.
        EXPECT_EQ(hte.size(), original.size()) << name;
        EXPECT_NE(hte, original) << name;
        // Compared inside EXPECT_TRUE, so a failure prints the page's name and not the whole of
        // two large arrays.
        EXPECT_TRUE(viewerReads(hte) == original) << name;
    }
    EXPECT_EQ(read(out() + "p.gif"), QByteArray("GIF"));
}

TEST_F(Compile, ScrambledCompileGathersTheReadBackWarnings)
{
    // Character 26 ends the viewer's reading; here it stands in the second line.
    page("a.htm", QByteArray("fine\r\nends") + char(26) + "\r\n");
    page("b.htm", "ok\r\n");
    // A byte of 255 reads back only where the draw is 0. Four in a row, all in the third line,
    // leave at least one that does not.
    page("c.htm", QByteArray("x\r\ny\r\n") + char(255) + char(255) + char(255) + char(255));
    in.articles = {"a.htm", "b.htm", "c.htm"};
    in.scramble = true;
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    // The faults of all pages are gathered into one warning, which does not stop the compile: the
    // success message comes second.
    ASSERT_EQ(script.messages().size(), 2);
    const QString w = script.messages().at(0);
    EXPECT_EQ(script.shown().at(1).kind, Modal::Kind::Warning);
    EXPECT_TRUE(w.contains("a.htm") && w.contains("line 2")) << w.toStdString();
    EXPECT_TRUE(w.contains("c.htm") && w.contains("line 3")) << w.toStdString();
    EXPECT_FALSE(w.contains("b.htm")) << w.toStdString();
    EXPECT_EQ(script.messages().at(1), success());
}

TEST_F(Compile, SetupIniTailFollowsTheFields)
{
    page("a.htm", "x");
    in.articles = {"a.htm"};
    // The name is given without an extension and ".exe" is added in setup.ini; the other field
    // takes the place of "NONE" under [ICON].
    in.setup.exe = "viewer";
    in.setup.nombre = "My book";
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(iniLines().mid(iniLines().indexOf("[GROUP]")),
              (QStringList{"[GROUP]", "VLViewer Publication", "[ICON]", "My book", "[EXE]", "viewer.exe",
                           "[PATH]", "c:\\VLPub"}));
}

TEST_F(Compile, BadSubdirectoryNamesCreateNothing)
{
    page("a.htm", "x");
    in.articles = {"a.htm"};
    // Covers empty and blank names, the folder itself and its parent, both kinds of slash, and
    // line breaks inside a name.
    for (const char *name : {"", ".", "..", "a/b", "../up", "a\\b", "   ", "a\nb", "a\rb"}) {
        // A new script for each name starts with no messages, so the count below belongs to this
        // name alone.
        ModalScript script;
        script.answerInput(name);
        compiler.copyfilespub(in);
        ASSERT_EQ(script.messages().size(), 1) << name;
        EXPECT_TRUE(script.messages().at(0).startsWith("Invalid subdirectory name")) << name;
        EXPECT_EQ(QDir(pub).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a.htm"}) << name;
        // The root is checked as well, because "../up" would have made its folder beside the
        // publication and not in it.
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"prog", "pub"})) << name;
    }
}

TEST_F(Compile, StopsBeforeCreatingAnything)
{
    page("a.htm", "x");
    // A plain file can occupy the name as well as a folder, and it gets the same message.
    page("FILE", "a file");
    QDir().mkpath(pub + "OLD");
    in.articles = {"a.htm"};
    {
        ModalScript script;
        script.answerInput("OLD");
        compiler.copyfilespub(in);
        script.answerInput("FILE");
        compiler.copyfilespub(in);
        EXPECT_EQ(script.messages(), (QStringList{"The directory exists! Try with other name or erase it.",
                                                  "The directory exists! Try with other name or erase it."}));
        EXPECT_EQ(script.shown().at(1).kind, Modal::Kind::Error);
    }
    {
        ModalScript script;
        // Cancelling the input box is no error and shows nothing, but the working folder has
        // already moved to the publication by then.
        script.cancelInput();
        compiler.copyfilespub(in);
        EXPECT_TRUE(script.messages().isEmpty());
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(pub).canonicalPath());
    }
    // One input lacks articles, the other a publication folder. Both are turned away before the
    // input box, so the first thing shown is the message itself.
    CompileInput noArticles = in, noFile = in;
    noArticles.articles.clear();
    noFile.publicationDir.clear();
    for (const CompileInput &bad : {noArticles, noFile}) {
        ModalScript script;
        compiler.copyfilespub(bad);
        EXPECT_EQ(script.messages(), QStringList{"Open or create and save a publication before click this button!"});
        EXPECT_EQ(script.shown().at(0).kind, Modal::Kind::Information);
    }
    EXPECT_EQ(QDir(pub).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"OLD"});
}

// A name that leaves the publication is no file of it: asked about as a missing one, never
// put on the copy list. A name the compile writes itself is never replaced.
TEST_F(Compile, NamesThatLeaveTheFoldersAreRefused)
{
    // The file really exists one level above the publication, so it is refused for where it lies
    // and not because it is absent.
    put(root.filePath("outside.gif"), "secret");
    // The compile writes the viewer under this same name in the distribution folder, so the linked
    // file finds its target taken.
    page("setup.exe", "a linked setup.exe");
    page("img/sub.gif", "sub");
    const QString abs = root.filePath("outside.gif");
    page("a.htm", "<IMG SRC=\"../outside.gif\"><IMG SRC=\"" + abs.toUtf8()
                      + "\"><IMG SRC=\"img/sub.gif\"><A HREF=\"setup.exe\">s</A>");
    in.articles = {"a.htm"};
    ModalScript script;
    script.answerInput("TEMP")
        .answer(Modal::Answer::Ok, "Missing file: ../outside.gif")
        .answer(Modal::Answer::Ok, "Missing file: " + abs);
    compiler.copyfilespub(in);
    // One failed copy is enough to replace the success message with "Copy files failure" and to
    // leave setup.ini unwritten, although img/sub.gif is still copied.
    EXPECT_EQ(script.messages(), (QStringList{"Missing file: ../outside.gif in a.htm", "Missing file: " + abs + " in a.htm",
                                              "File setup.execopy error", "Copy files failure"}));
    EXPECT_FALSE(compiler.salida.contains("../outside.gif") || compiler.salida.contains(abs));
    EXPECT_EQ(read(out() + "setup.exe"), QByteArray("viewer"));
    EXPECT_EQ(read(out() + "img/sub.gif"), QByteArray("sub"));
    EXPECT_FALSE(QFileInfo::exists(out() + "setup.ini"));
    EXPECT_FALSE(QFileInfo::exists(out() + "outside.gif"));
    EXPECT_FALSE(QFileInfo::exists(pub + "outside.gif"));
}

// Links inside the publication folder that lead out of it: a picture, a folder, an article,
// "help.htm" and "logo.bmp". Nothing outside is read or copied, in either kind of compile.
TEST_F(Compile, LinksOutOfThePublicationAreRefused)
{
    put(root.filePath("outside.gif"), "secret");
    put(root.filePath("away/in.gif"), "secret too");
    put(root.filePath("story.htm"), "<IMG SRC=\"inner.gif\">");
    put(root.filePath("help.htm"), "<IMG SRC=\"inner.gif\">");
    put(root.filePath("logo.bmp"), "secret logo");
    // Lies inside the publication, but only story.htm and help.htm name it. Finding it in the
    // output would mean that one of those linked pages had been read.
    page("inner.gif", "inner");
    ASSERT_TRUE(QFile::link(root.filePath("outside.gif"), pub + "symout.gif"));
    ASSERT_TRUE(QFile::link(root.filePath("away"), pub + "linked"));
    ASSERT_TRUE(QFile::link(root.filePath("story.htm"), pub + "story.htm"));
    ASSERT_TRUE(QFile::link(root.filePath("help.htm"), pub + "help.htm"));
    ASSERT_TRUE(QFile::link(root.filePath("logo.bmp"), pub + "logo.bmp"));
    ASSERT_TRUE(QFile::link(pub + "inner.gif", pub + "alias.gif")); // a link that stays inside
    page("a.htm", "<IMG SRC=\"symout.gif\"><IMG SRC=\"linked/in.gif\"><IMG SRC=\"alias.gif\">");
    in.articles = {"a.htm", "story.htm"};
    for (bool scramble : {false, true}) {
        SCOPED_TRACE(scramble ? "scrambled" : "plain");
        in.scramble = scramble;
        // Each round needs its own folder, since a compile refuses one that already exists.
        const QString dir = scramble ? "HTE" : "HTM";
        ModalScript script;
        script.answerInput(dir)
            .answer(Modal::Answer::Ok, "Missing file: symout.gif")
            .answer(Modal::Answer::Ok, "Missing file: linked/in.gif");
        compiler.copyfilespub(in);
        // What a page names is asked about; the articles, "help.htm" and "logo.bmp" are on the
        // list whatever they are, and copying them fails.
        EXPECT_EQ(script.messages(), (QStringList{"Missing file: symout.gif in a.htm", "Missing file: linked/in.gif in a.htm",
                                                  "File help.htmcopy error", "File logo.bmpcopy error",
                                                  "File story.htmcopy error", "Copy files failure"}));
        // The alias resolves to a file inside the publication, so it is accepted and its contents
        // arrive under the link's name.
        EXPECT_EQ(read(out(dir) + "alias.gif"), QByteArray("inner"));
        for (const char *name : {"symout.gif", "linked", "story.htm", "story.hte", "help.htm", "help.hte",
                                 "logo.bmp", "inner.gif"})
            EXPECT_FALSE(QFileInfo::exists(out(dir) + name)) << name;
    }
}

// What a page names is judged before anything opens it, or even asks whether it is readable.
TEST_F(Compile, NamesAreJudgedBeforeAnythingProbesThem)
{
    // Notes each path before passing it on, so even a probe that fails or finds nothing leaves a
    // trace.
    struct ProbeOps : RecordingOps {
        QStringList probed;
        bool readable(const QString &p) override { probed << p; return RecordingOps::readable(p); }
        Read readAll(const QString &p, QByteArray &d) override { probed << p; return RecordingOps::readAll(p, d); }
    } probe;
    PubCompiler c{probe};
    put(root.filePath("outside.gif"), "secret");
    // Four names that lead elsewhere. "/dev/zero" brings no question, having no extension; the web
    // link ends in .htm and is asked about twice, like any missing page.
    page("a.htm", "<IMG SRC=\"../outside.gif\"><IMG SRC=\"" + root.filePath("outside.gif").toUtf8()
                      + "\"><IMG SRC=\"/dev/zero\"><A HREF=\"http://example.com/x.htm\">x</A>");
    // As an article the outside name is on the copy list without a question, and it shows up as a
    // copy error at the end.
    in.articles = {"a.htm", "../outside.gif"};
    ModalScript script;
    script.answerInput("TEMP")
        .answer(Modal::Answer::Ok, "Missing file: ../outside.gif")
        .answer(Modal::Answer::Ok, "Missing file: /")
        .answer(Modal::Answer::Ok, "Missing file: http")
        .answer(Modal::Answer::Ok, "Missing file: http");
    c.copyfilespub(in);
    // Proves that the four questions were really put, so the path checks below do not pass merely
    // because the scan ended early.
    EXPECT_TRUE(script.allUsed());
    // Only the publication and the program folder are looked at.
    for (const QString &p : probe.probed)
        EXPECT_TRUE(QDir::cleanPath(p).startsWith(pub) || QDir::cleanPath(p).startsWith(prog)) << p.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out() + "outside.gif"));
    // The first four messages are the questions answered above.
    EXPECT_EQ(script.messages().mid(4), (QStringList{"File ../outside.gifcopy error", "Copy files failure"}));
}

// Pipes and devices in a publication: never opened, each reported, and the compile ends.
TEST_F(Compile, PipesAndDevicesAreNotOpened)
{
    // Opening a pipe for reading normally waits for a writer, so a compile that opened one could
    // hang. finish() below reports whether the pipes stayed unopened.
    TestFiles::GuardedFifo pipePage(pub + "pipe.htm"), pipePicture(pub + "pipe.gif");
    ASSERT_TRUE(pipePage.made() && pipePicture.made());
    // A device that delivers zeros without end: reading it whole would not finish.
    ASSERT_TRUE(QFile::link("/dev/zero", pub + "zero.htm"));
    page("a.htm", "<IMG SRC=\"pipe.gif\">");
    in.articles = {"a.htm", "pipe.htm", "zero.htm"};
    ModalScript script;
    script.answerInput("TEMP").answer(Modal::Answer::Ok, "Missing file: pipe.gif");
    compiler.copyfilespub(in);
    EXPECT_TRUE(pipePage.finish() && pipePicture.finish()) << "a pipe was opened";
    // The pipe named by a picture tag is a question about a.htm. As an article, pipe.htm is
    // reported without a page name, and zero.htm, a link out of the folder, appears only as a copy
    // error.
    EXPECT_EQ(script.messages(), (QStringList{"Missing file: pipe.gif in a.htm", "Missing file: pipe.htm",
                                              "File pipe.htmcopy error", "File zero.htmcopy error",
                                              "Copy files failure"}));
}

// A page that is not UTF-8 names its files in Windows-1252, as it is shown: 0xE9 is "é" and
// 0x80 the euro sign.
TEST_F(Compile, SingleBytePageNamesItsFilesInWindows1252)
{
    // E9 opens a three-byte UTF-8 sequence and 80 could continue it, but the full stop after them
    // cannot, so the page is not valid UTF-8.
    page("a.htm", "<IMG SRC=\"caf\xE9\x80.gif\">");
    put(pub + QStringLiteral("caf\u00E9\u20AC.gif"), "picture");
    in.articles = {"a.htm"};
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{success()});
    EXPECT_EQ(read(out() + QStringLiteral("caf\u00E9\u20AC.gif")), QByteArray("picture"));
}

TEST_F(Compile, SubfolderIsListedInSetupIni)
{
    page("img/sub.gif", "12345");
    page("a.htm", "<IMG SRC=\"img/sub.gif\">");
    in.articles = {"a.htm"};
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{success()});
    // The list holds the top-level entry "img" and not "img/sub.gif".
    EXPECT_EQ(iniLines().mid(0, 4), (QStringList{"Ilib31ht.dll", "book.pub", "a.htm", "img"}));
}

TEST_F(Compile, MissingProgramFiles)
{
    page("a.htm", "x");
    in.articles = {"a.htm"};
    // The library may be absent: the compile reports it and finishes, and setup.ini names it all
    // the same.
    QFile::remove(prog + "Ilib31ht.dll");
    {
        ModalScript script;
        script.answerInput("ONE");
        compiler.copyfilespub(in);
        EXPECT_EQ(script.messages(), (QStringList{"Ilib31ht.dll not found", success("ONE")}));
        EXPECT_EQ(iniLines("ONE").at(0), QString("Ilib31ht.dll"));
    }
    // Without the viewer the compile cannot run: it says so before it asks for a folder, and
    // the publication folder stays as it was.
    QFile::remove(prog + "VLVIEWER.EXE");
    const QStringList before = QDir(pub).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ModalScript script;
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), QStringList{"The file \"VLViewer.EXE\" is missing"});
    // One thing shown means that the input box did not appear; no answer is scripted for it
    // either.
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(QDir(pub).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(Compile, UnreadableArticleAndFailedCopies)
{
    page("a.htm", "x");
    // The missing article is reported during the scan as a warning that needs no scripted answer,
    // and again when its copy fails. The article after it is still handled.
    in.articles = {"gone.htm", "a.htm"};
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), (QStringList{"Missing file: gone.htm", "File gone.htmcopy error",
                                              "Copy files failure"}));
    EXPECT_EQ(script.shown().at(1).kind, Modal::Kind::Warning);
    EXPECT_TRUE(QFileInfo::exists(out() + "a.htm")); // the copying went on
    EXPECT_FALSE(QFileInfo::exists(out() + "setup.ini"));
}

TEST_F(Compile, ScrambleErrorNamesThePageAndTheCopyingGoesOn)
{
    page("a.htm", "x");
    page("b.gif", "y");
    page("c.htm", "<IMG SRC=\"b.gif\">");
    in.articles = {"a.htm", "c.htm"};
    in.scramble = true;
    // Each scrambled page now fails with an exception, which the compile turns into a copy error
    // for that page. b.gif takes the ordinary copy path and still arrives.
    ops.failScramble = true;
    ModalScript script;
    script.answerInput("TEMP");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), (QStringList{"File a.htmcopy error", "File c.htmcopy error", "Copy files failure"}));
    EXPECT_TRUE(QFileInfo::exists(out() + "b.gif"));
    EXPECT_FALSE(QFileInfo::exists(out() + "setup.ini"));
}

TEST_F(Compile, FileOperationsWriteOnlyNewFiles)
{
    DiskFileOps disk;
    QByteArray big;
    for (int i = 0; i < 700000; ++i) // past one copy block
        big.append(char('a' + i % 26));
    page("big.bin", big);
    page("old.txt", "old");
    EXPECT_TRUE(disk.copy(pub + "big.bin", pub + "copy.bin"));
    EXPECT_EQ(read(pub + "copy.bin"), big);
    // Never over an existing entry, never from a folder or a missing file; nothing is left.
    EXPECT_FALSE(disk.copy(pub + "big.bin", pub + "old.txt"));
    EXPECT_EQ(read(pub + "old.txt"), QByteArray("old"));
    // Source and target are the same file: opening the target for writing first would empty it
    // before a byte was read.
    EXPECT_FALSE(disk.copy(pub + "big.bin", pub + "big.bin"));
    EXPECT_EQ(read(pub + "big.bin"), big);
    EXPECT_FALSE(disk.copy(pub, pub + "dir.copy"));
    EXPECT_FALSE(disk.copy(pub + "missing", pub + "m.copy"));
    EXPECT_FALSE(QFileInfo::exists(pub + "dir.copy") || QFileInfo::exists(pub + "m.copy"));

    page("p.htm", "page\r\n");
    // Where copy() returns false, scramble() throws, because its return value is taken by the list
    // of read-back faults. An existing target is refused by both.
    EXPECT_THROW(disk.scramble(pub + "p.htm", pub + "old.txt"), std::exception);
    EXPECT_EQ(read(pub + "old.txt"), QByteArray("old"));
    EXPECT_THROW(disk.scramble(pub + "missing.htm", pub + "m.hte"), std::exception);
    EXPECT_FALSE(QFileInfo::exists(pub + "m.hte"));
    EXPECT_TRUE(disk.scramble(pub + "p.htm", pub + "p.hte").isEmpty());
    EXPECT_EQ(read(pub + "p.hte"), scramblePage("page\r\n", defaultScrambleSettings));
}

TEST_F(Compile, AnEscapingErrorStillResetsThePanel)
{
    page("a.htm", "x");
    in.articles = {"a.htm"};
    // Unlike a scramble error, this one is not turned into a message but leaves copyfilespub(). On
    // the way out the working state must still be switched off.
    ops.throwOnCopy = true;
    QList<bool> cursor;
    compiler.onBusyCursor = [&](bool on) { cursor << on; };
    ModalScript script;
    script.answerInput("TEMP");
    EXPECT_THROW(compiler.copyfilespub(in), std::runtime_error);
    EXPECT_EQ(working, (QList<bool>{true, false}));
    ASSERT_FALSE(cursor.isEmpty());
    // Only the final state counts here; how often the cursor changes in between is left open.
    EXPECT_FALSE(cursor.back());
}

// "./b.htm" is b.htm: copied once, beside a link that names it plainly. A folder is no file:
// the picture tests pass over a name without an extension, the link test asks about it.
TEST_F(Compile, DotPartsAndFolders)
{
    page("b.htm", "B");
    page("pics/p.gif", "P");
    // The folder exists but holds nothing. A picture tag naming it is passed over, so no "images"
    // folder may appear in the output.
    QDir().mkpath(pub + "images/foreignlogos");
    page("a.htm", "<A HREF=\"./b.htm\">b</A><A HREF=\"b.htm#top\">b</A><IMG SRC=\"./pics/./p.gif\">"
                  "<A HREF=\"pics/\">folder</A><A HREF=\"pics\">folder</A><IMG SRC=\"images/foreignlogos/\">");
    in.articles = {"a.htm"};
    ModalScript script;
    // The word "in" after the name tells the two questions apart, since "pics/" and "pics" share
    // their beginning. Unlike a missing .htm page, a folder is asked about once per link.
    script.answerInput("TEMP")
        .answer(Modal::Answer::Ok, "Missing file: pics/ in")
        .answer(Modal::Answer::Ok, "Missing file: pics in");
    compiler.copyfilespub(in);
    EXPECT_EQ(script.messages(), (QStringList{"Missing file: pics/ in a.htm", "Missing file: pics in a.htm", success()}));
    EXPECT_EQ(ops.copies.count("b.htm"), 1);
    EXPECT_EQ(read(out() + "b.htm"), QByteArray("B"));
    EXPECT_EQ(read(out() + "pics/p.gif"), QByteArray("P"));
    EXPECT_FALSE(QFileInfo::exists(out() + "images"));
    EXPECT_TRUE(iniLines().contains("b.htm"));
}

// A name the pages use again and again is judged and probed once in a compile. What is asked
// stays as it was: every hit of a missing name asks, in every page.
TEST_F(Compile, EachNameIsProbedOnceAndEveryMissingHitAsks)
{
    struct CountingOps : RecordingOps {
        // The key joins the kind of probe and the path, so testing and resolving the same file are
        // counted separately and each may happen once.
        QHash<QString, int> probes;
        bool readable(const QString &p) override { ++probes["readable " + p]; return RecordingOps::readable(p); }
        QString realPath(const QString &p) override { ++probes["real path " + p]; return RecordingOps::realPath(p); }
        QString realPathBelow(const QString &folder, const QString &name) override
        {
            // Forms the key as folder, slash and name, so the count is kept for a name within its
            // folder.
            ++probes["real path " + folder + "/" + name];
            return RecordingOps::realPathBelow(folder, name);
        }
    } counting;
    PubCompiler c{counting};
    QByteArray a, b;
    // Names c.htm 100 times, in two spellings, and pic.gif 50 times, so a probe for each hit would
    // show up at once in the counts.
    for (int i = 0; i < 50; ++i)
        a += "<A HREF=\"c.htm\">c</A><IMG SRC=\"pic.gif\"><A HREF=\"./c.htm#p\">c</A>";
    // Two hits here and one more in c.htm make the three questions scripted below: an answer about
    // a missing name is not remembered.
    a += "<IMG SRC=\"gone.gif\"><IMG SRC=\"gone.gif\">";
    for (int i = 0; i < 20; ++i)
        b += "<IMG SRC=\"pic.gif\">";
    b += "<IMG SRC=\"gone.gif\">";
    page("a.htm", a);
    page("c.htm", b);
    page("pic.gif", "P");
    // c.htm is an article as well as a linked page, so it too is scanned, and its own missing
    // picture is asked about.
    in.articles = {"a.htm", "c.htm"};
    ModalScript script;
    script.answerInput("TEMP")
        .answer(Modal::Answer::Ok, "Missing file: gone.gif in a.htm")
        .answer(Modal::Answer::Ok, "Missing file: gone.gif in a.htm")
        .answer(Modal::Answer::Ok, "Missing file: gone.gif in c.htm");
    c.copyfilespub(in);
    EXPECT_EQ(script.messages(), (QStringList{"Missing file: gone.gif in a.htm", "Missing file: gone.gif in a.htm",
                                              "Missing file: gone.gif in c.htm", success()}));
    for (auto it = counting.probes.cbegin(); it != counting.probes.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    EXPECT_EQ(read(out() + "c.htm"), b);
}

// A full disk while the compile writes: the message names the file that could not be written
// and the system's reason; the compile says nothing of success, and no part of that file stays.
TEST_F(Compile, AFullDiskNamesTheFileThatFailed)
{
    // The big content of 200 KB passes this limit, while the small files of each case stay far
    // below it, so just the intended file fails.
    constexpr rlim_t limit = 64 * 1024;
    const QByteArray big(200 * 1024, 'x');
    page("a.htm", "<IMG SRC=\"pic.gif\">");
    in.articles = {"a.htm"};
    // "starts" holds how each message must begin, as the system's reason after it is not fixed;
    // "gone" is the file of which nothing may remain.
    struct Case { const char *what; QByteArray viewer, picture; bool bigPublication; QStringList starts; QString gone; };
    const QString writeFailed = " could not be written: ";
    // A failure on the publication copy or the viewer ends the compile with that one message. A
    // failed picture is an ordinary copy error, closed by "Copy files failure".
    const Case cases[] = {
        {"publication copy", "viewer", "P", true, {"The file " + out("PUB") + "book.pub" + writeFailed}, "book.pub"},
        {"viewer", big, "P", false, {"The file " + out("EXE") + "setup.exe" + writeFailed}, "setup.exe"},
        {"picture", "viewer", big, false, {"File pic.gifcopy error", "Copy files failure"}, "pic.gif"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        put(prog + "VLVIEWER.EXE", c.viewer);
        page("pic.gif", c.picture);
        // A copy for each case, so the oversized publication of the first does not carry over into
        // the others.
        CompileInput input = in;
        if (c.bigPublication)
            input.publicationLines = [&big](const QStringList &pages) { return QStringList{QString::fromLatin1(big)} + pages; };
        // A folder per case, since an existing one is refused. Comparing with a QString compares
        // the text, not the pointers.
        const QString dir = c.what == QString("publication copy") ? "PUB" : c.what == QString("viewer") ? "EXE" : "PIC";
        ModalScript script;
        script.answerInput(dir);
        {
            // Held in a scope of its own, so the limit is lifted before the checks run.
            TestFiles::FullDisk full(limit);
            ASSERT_TRUE(full.made());
            compiler.copyfilespub(input);
        }
        ASSERT_EQ(script.messages().size(), c.starts.size()) << script.messages().join(" | ").toStdString();
        for (qsizetype i = 0; i < c.starts.size(); ++i) {
            EXPECT_TRUE(script.messages().at(i).startsWith(c.starts.at(i))) << script.messages().at(i).toStdString();
            if (c.starts.at(i).endsWith(writeFailed)) {
                // Longer than the fixed beginning means that some reason follows it.
                EXPECT_GT(script.messages().at(i).size(), c.starts.at(i).size()) << "no reason given";
            }
        }
        EXPECT_FALSE(QFileInfo::exists(out(dir) + c.gone));
        EXPECT_FALSE(QFileInfo::exists(out(dir) + "setup.ini"));
    }
}

// Entries that turn up in the new distribution folder before the compile writes there (another
// program racing it) are never written through: a link is refused as a target, a linked
// subfolder is not written into, and what they point to stays as it was.
TEST_F(Compile, NeverWritesThroughALinkInTheDistributionFolder)
{
    // Plants its links directly after a folder is made and before the compile can write into it,
    // which reproduces the race without a second process.
    struct PlantingOps : RecordingOps {
        QList<std::pair<QString, QString>> links;   // name in the new folder, what it points to
        bool makeDir(const QString &path) override
        {
            if (!RecordingOps::makeDir(path))
                return false;
            for (const auto &[name, target] : links)
                QFile::link(target, path + "/" + name);
            return true;
        }
    } planting;
    PubCompiler c{planting};
    const QString victim = root.filePath("victim.txt"), away = root.filePath("away");
    // The victim's text and the empty "away" folder are the evidence: writing through a link would
    // change the one or fill the other.
    put(victim, "victim");
    QDir().mkpath(away);
    page("a.htm", "<IMG SRC=\"pic.gif\"><IMG SRC=\"img/sub.gif\">");
    page("pic.gif", "P");
    page("img/sub.gif", "S");
    in.articles = {"a.htm"};
    const QString writeFailed = " could not be written: ";
    struct Case { QString dir; QStringList links; bool scramble; QStringList starts; };
    // Each case blocks a different write. PUB and EXE stop at the first failure, COPY goes on to
    // the next file, and INI reports the library and still tries setup.ini, which fails in its
    // turn.
    const QList<Case> cases = {
        {"PUB", {"book.pub"}, false, {"The file " + out("PUB") + "book.pub" + writeFailed}},
        {"EXE", {"setup.exe"}, false, {"The file " + out("EXE") + "setup.exe" + writeFailed}},
        {"COPY", {"pic.gif", "img"}, false, {"File img/sub.gifcopy error", "File pic.gifcopy error", "Copy files failure"}},
        {"HTE", {"a.hte"}, true, {"File a.htmcopy error", "Copy files failure"}},
        {"INI", {"Ilib31ht.dll", "setup.ini"}, false,
         {"The file " + out("INI") + "Ilib31ht.dll" + writeFailed, "The file " + out("INI") + "setup.ini" + writeFailed}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.dir.toStdString());
        // The links belong to one case; left over, they would be planted in the next case's folder
        // and block other files.
        planting.links.clear();
        for (const QString &name : k.links)
            planting.links.append({name, name == "img" ? away : victim});
        CompileInput input = in;
        input.scramble = k.scramble;
        ModalScript script;
        script.answerInput(k.dir);
        c.copyfilespub(input);
        ASSERT_EQ(script.messages().size(), k.starts.size()) << script.messages().join(" | ").toStdString();
        for (qsizetype i = 0; i < k.starts.size(); ++i)
            EXPECT_TRUE(script.messages().at(i).startsWith(k.starts.at(i))) << script.messages().at(i).toStdString();
        EXPECT_EQ(read(victim), QByteArray("victim"));
        EXPECT_TRUE(QDir(away).isEmpty());
        // Still links afterwards: the compile neither removed them nor put a file in their place.
        for (const QString &name : k.links)
            EXPECT_TRUE(QFileInfo(out(k.dir) + name).isSymLink()) << name.toStdString();
    }
}
