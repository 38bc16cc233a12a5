// The pure parts of the compile: the page scan, collecting, names, the copy plan, setup.ini.
#include "publish/Pubcompile.h"

#include <QSet>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {
using T = ScanTest;
}

// Each case pairs a page with its expected hits, in page order. A tag word matches in upper or
// lower case but blank for blank: "<A HREF" counts, two blanks or a tab before HREF do not. The
// value is the text between the next two quote characters, which may differ: the value opened by a
// double quote before mixed.gif ends at the single quote.
TEST(ScanPage, TagTestsAndValues)
{
    struct Case { QByteArray page; QList<ScanHit> hits; };
    // BACKGROUND has to be the first attribute of BODY, so a bgcolor in front of it means no hit.
    // A page that ends inside a tag word or before the second quote gives nothing, while an empty
    // quoted value is still a hit.
    const Case cases[] = {
        {"<IMG SRC='pic.gif'>", {{T::Image, "pic.gif"}}},
        {"<a href=\"next.htm#top\">x</a>", {{T::Link, "next.htm#top"}}},
        {"<BODY BACKGROUND=\"b.gif\">", {{T::BodyBackground, "b.gif"}}},
        {"<body bgcolor=\"#FFFFFF\" background=\"b.gif\">", {}},
        {"<IMG ALIGN=\"left\" SRC=\"x.gif\">", {{T::Image, "left"}}},
        {"<BGSOUND SRC=\"s.wav LOOP=INFINITE\">", {{T::Sound, "s.wav LOOP=INFINITE"}}},
        {"<A  HREF=\"two-blanks\"><A\tHREF=\"tab\">", {}},
        {"<iMg sRc=\"mixed.gif'>", {{T::Image, "mixed.gif"}}},
        // A tag with no quoted value takes the next quoted text of the page.
        {"<IMG SRC=a.gif><P ALIGN=\"center\">", {{T::Image, "center"}}},
        // Only the first quoted value of a tag; the same quote can serve two tags.
        {"<IMG SRC=x <IMG SRC=\"y.gif\" ALT=\"z\">", {{T::Image, "y.gif"}, {T::Image, "y.gif"}}},
        {"<BODY BACKGROUND=\"", {}},
        {"<IMG SRC=\"never closed", {}},
        {"<IM", {}},
        {"<BODY BA", {}},
        {"<A HRE", {}},
        {"<", {}},
        {"", {}},
        {"<A HREF=\"\">", {{T::Link, ""}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scanPage(c.page), c.hits) << c.page.toStdString();
}

TEST(ScanPage, ValuesAreBoundedAndDecoded)
{
    const QByteArray longName(1000, 'n');
    // An overlong value is shortened to 255 characters; its hit is kept, not dropped.
    const auto hits = scanPage("<IMG SRC=\"" + longName + "\">");
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits.at(0).value, QString(255, 'n'));

    const QString utf8Name = QString::fromUtf8("caf\xc3\xa9.gif");
    // value(0) gives an empty hit when the list is empty, so a scan that finds nothing fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(scanPage("<IMG SRC=\"caf\xc3\xa9.gif\">").value(0).value, utf8Name);
    // Not valid UTF-8: each byte is one character.
    EXPECT_EQ(scanPage("<IMG SRC=\"caf\xe9.gif\">").value(0).value, utf8Name);
    // 255 characters of four bytes each are kept whole.
    QByteArray wide;
    // The 300 characters make 1200 bytes and 600 UTF-16 units. A cut at 255 units would fall in
    // the middle of the 128th pair, so the value ends one unit earlier.
    for (int i = 0; i < 300; ++i)
        wide += "\xf0\x9f\x98\x80";
    const auto w = scanPage("<IMG SRC=\"" + wide + "\">");
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w.at(0).value.size(), 254); // 127 whole pairs: a pair is never cut in half
    // A NUL inside a value is kept as a character.
    EXPECT_EQ(scanPage(QByteArray("<IMG SRC=\"a\0b\">", 15)).value(0).value, QString::fromLatin1("a\0b", 3));
}

TEST(CollectSteps, FilesAndLinks)
{
    const QSet<QString> present{"pic.gif", "next.htm", "clip.avi", "s.wav", "spaced.gif", "b.gif"};
    // A set of names takes the place of the disk, so the cases need no files. The lookup is exact,
    // letter case included.
    const auto readable = [&](const QString &v) { return present.contains(v); };
    using S = CollectStep;
    struct Case { ScanHit hit; QList<CollectStep> steps; };
    // A readable name gives one Add and an unreadable one an Ask. A link loses its "#" part and
    // whatever stands before its last comma, and is then trimmed: "1,2, spaced.gif " becomes
    // "spaced.gif". The LOOP text is cut from a sound but stays in an image's name. An unreadable
    // link ending in .htm, in either case, is asked for twice, one ending in .html once.
    const Case cases[] = {
        {{T::Image, "pic.gif"}, {{S::Add, "pic.gif"}}},
        {{T::Image, "left"}, {}},                         // no extension: nothing asked
        {{T::Image, "#x.gif"}, {}},
        {{T::Image, "gone.gif"}, {{S::Ask, "gone.gif"}}},
        {{T::BodyBackground, "b.gif"}, {{S::Add, "b.gif"}}},
        {{T::Sound, "s.wav LOOP=INFINITE"}, {{S::Add, "s.wav"}}},
        {{T::Image, "s.wav LOOP=INFINITE"}, {{S::Ask, "s.wav LOOP=INFINITE"}}},
        {{T::Link, "next.htm#top"}, {{S::Add, "next.htm"}}},
        {{T::Link, "#top"}, {}},
        {{T::Link, "10,20,320,240,clip.avi"}, {{S::Add, "clip.avi"}}},
        {{T::Link, "1,2, spaced.gif "}, {{S::Add, "spaced.gif"}}},
        {{T::Link, "note.POP"}, {}},
        {{T::Link, "note.pop"}, {}},
        {{T::Link, "gone.htm"}, {{S::Ask, "gone.htm"}, {S::Ask, "gone.htm"}}},
        {{T::Link, "gone.HTM#x"}, {{S::Ask, "gone.HTM"}, {S::Ask, "gone.HTM"}}},
        {{T::Link, "gone.html"}, {{S::Ask, "gone.html"}}},
        {{T::Link, "10,20,#spot"}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(collectSteps(c.hit, readable), c.steps) << c.hit.value.toStdString();
}

TEST(Names, SafeRelativeNames)
{
    // A name is refused for an empty, "." or ".." part, a colon, a backslash, or a leading "/" or
    // "~". Two dots inside a longer part are harmless, so "a..b.gif" passes.
    const std::pair<const char *, bool> cases[] = {
        {"pic.gif", true},       {"img/pic.gif", true},   {"a/b/c.gif", true},
        {"", false},             {"/etc/passwd", false},  {"../up.gif", false},
        {"img/../../x", false},  {"..", false},           {"c:pic.gif", false},
        {"C:\\x\\y.gif", false}, {"http://host/a.gif", false}, {"\\\\server\\s", false},
        {"a//b", false},         {"img/", false},         {"..\\x.gif", false},
        {"~/x.gif", false},      {"./x.gif", false},      {"a..b.gif", true},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(isSafeRelativeName(name), safe) << name;

    // "." parts name nothing: left out, the rest of the name is judged as it stands.
    const std::pair<const char *, const char *> dots[] = {
        {"./b.htm", "b.htm"},     {"img/./a.gif", "img/a.gif"}, {"././a.gif", "a.gif"},
        {"pics/.", "pics"},       {"./", ""},                   {".", ""},
        {"../b.htm", "../b.htm"}, {"a..b.gif", "a..b.gif"},     {".hidden/x.gif", ".hidden/x.gif"},
        {"pics/", "pics/"},       {".\\x.gif", ".\\x.gif"},
    };
    // "./x.gif" is refused above as it stands, yet here "./b.htm" turns into "b.htm", so the dot
    // parts have to go before a name is judged. ".." parts and backslashes stay in the result, and
    // the check can still refuse them.
    for (const auto &[name, plain] : dots)
        EXPECT_EQ(withoutDotParts(name), QString(plain)) << name;

    // A folder name is a single part: no separators, not empty, and neither "." nor "..". "..x" is
    // an ordinary name.
    const std::pair<const char *, bool> folders[] = {
        {"TEMP", true}, {"dist 1", true}, {"..x", true}, {"", false}, {".", false},
        {"..", false},  {"a/b", false},   {"a\\b", false}, {"/abs", false},
    };
    for (const auto &[name, ok] : folders)
        EXPECT_EQ(isPlainFolderName(name), ok) << name;
}

TEST(CopyPlan, DistinctNamesTargetsAndRefusals)
{
    // Exact repeats collapse, but names that differ in case stay apart. The order ignores case,
    // and capitals come first between equals: "B" precedes "b" although "b" was given first.
    EXPECT_EQ(distinctNames({"b", "a", "B", "a", "logo.gif", "LOGO.GIF", "a"}),
              (QStringList{"a", "B", "b", "LOGO.GIF", "logo.gif"}));
    EXPECT_TRUE(distinctNames({}).isEmpty());

    using C = CopyItem;
    // Eleven names give ten items, since "a.htm" comes twice. With scrambling on, .htm in either
    // case becomes .hte, while .html and .hte files are copied as they are. The publication's own
    // file is refused although the case of its extension differs, as are the setup files and the
    // unsafe path.
    const QList<CopyItem> plan = copyPlan({"b.html", "a.htm", "../x.gif", "setup.exe", "SETUP.INI",
                                           "ilib31ht.DLL", "pub.pub", "img/a.gif", "a.htm", "c.HTM", "p.hte"},
                                          true, "pub.PUB");
    EXPECT_EQ(plan, (QList<CopyItem>{
                        {C::Refuse, "../x.gif", "../x.gif"},
                        {C::Scramble, "a.htm", "a.hte"},
                        {C::Copy, "b.html", "b.html"},
                        {C::Scramble, "c.HTM", "c.hte"},
                        {C::Refuse, "ilib31ht.DLL", "ilib31ht.DLL"},
                        {C::Copy, "img/a.gif", "img/a.gif"},
                        {C::Copy, "p.hte", "p.hte"},
                        {C::Refuse, "pub.pub", "pub.pub"},
                        {C::Refuse, "setup.exe", "setup.exe"},
                        {C::Refuse, "SETUP.INI", "SETUP.INI"},
                    }));
    EXPECT_EQ(copyPlan({"a.htm"}, false, "x.pub"), (QList<CopyItem>{{C::Copy, "a.htm", "a.htm"}}));

    // The page list follows the renaming of the copy plan but keeps its own order.
    EXPECT_EQ(publicationCopyPages({"a.htm", "b.html", "c", "D.HTM"}, true),
              (QStringList{"a.hte", "b.html", "c", "D.hte"}));
    EXPECT_EQ(publicationCopyPages({"a.htm", "b.html"}, false), (QStringList{"a.htm", "b.html"}));
}

TEST(SetupIni, Lines)
{
    const QList<DirEntry> entries{{"pub.pub", 10}, {"setup.exe", 100}, {"a.htm", 5},
                                  {"img", 7}, {"Ilib31ht.dll", 1000}, {"INSTALAR.EXE", 3}};
    // setup.exe and INSTALAR.EXE are not listed, yet their bytes count: 10 + 100 + 5 + 7 + 1000 +
    // 3 = 1125. The DLL moves to the front and the rest keep their order.
    EXPECT_EQ(setupIniLines(true, entries, {}),
              (QStringList{"Ilib31ht.dll", "pub.pub", "a.htm", "img", "[SIZE]", "1125", "[GROUP]",
                           "VLViewer Publication", "[ICON]", "NONE", "[EXE]", "VLViewer.exe",
                           "[PATH]", "c:\\VLPub"}));

    struct Case { SetupFields f; QString group, icon, exe, path; };
    // Fields are trimmed before use. An empty icon takes the publication's name, or NONE when that
    // is empty too. The program always ends in .exe: "viewer" gains it and "v.com" has its
    // extension replaced.
    const Case cases[] = {
        {{"", "", "", "viewer", ""}, "VLViewer Publication", "NONE", "viewer.exe", "c:\\VLPub"},
        {{" My Pub ", " G ", "", " v.com ", " d:\\p "}, "G", "My Pub", "v.exe", "d:\\p"},
        {{"Pub", "", "Ico", "  ", ""}, "VLViewer Publication", "Ico", "VLViewer.exe", "c:\\VLPub"},
    };
    for (const Case &c : cases) {
        const QStringList l = setupIniLines(false, {}, c.f);
        EXPECT_EQ(l, (QStringList{"[SIZE]", "0", "[GROUP]", c.group, "[ICON]", c.icon, "[EXE]", c.exe,
                                  "[PATH]", c.path}));
    }
    // Sizes past 32 bits add up.
    const QStringList big = setupIniLines(false, {{"a", 3'000'000'000}, {"b", 3'000'000'000}}, {});
    // A 32-bit sum would wrap to 1705032704.
    EXPECT_EQ(big.at(big.indexOf("[SIZE]") + 1), QString("6000000000"));
}

TEST(SetupIni, EntriesInTheOrderWritten)
{
    const QList<DirEntry> disk{{"z.gif", 1}, {"setup.exe", 2}, {"pub.pub", 3}, {"stray", 4}, {"a.htm", 5}, {"other", 6}};
    // Names in the written list come first, in that order, with their sizes taken from the disk
    // entries. What the list does not mention follows sorted by name, so "other" comes before
    // "stray".
    EXPECT_EQ(orderEntries(disk, {"pub.pub", "setup.exe", "a.htm", "z.gif"}),
              (QList<DirEntry>{{"pub.pub", 3}, {"setup.exe", 2}, {"a.htm", 5}, {"z.gif", 1},
                               {"other", 6}, {"stray", 4}}));
}
