// What the editing window reads from the link targets of its rendered page, and the page of a
// submitted form.
#include "editor/LinkTargets.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

// Feeds literal link targets to the parsers and compares the returned fields one by one, with no
// window and no file involved. The rows stream their target into the expectations, so a failure
// names the input that broke. Video targets, link classification and sound links are tested as
// tables; the form page is checked line by line, down to the PrintForm link that the
// classification test expects back as a print request.
TEST(AviTarget, NumbersAndFileName)
{
    // An empty number takes the default of its own position: "5,,,7,a.avi" keeps 5 and 7 and fills
    // in top 100 and width 320. Blanks around a field are dropped, but those inside a file name
    // stay.
    struct Case {
        const char *target;
        int left, top, width, height;
        const char *file;
    } cases[] = {
        {",,,,clip.avi", 100, 100, 320, 240, "clip.avi"},
        {"10,20,160,120,clip.avi", 10, 20, 160, 120, "clip.avi"},
        {" 10 , 20 ,160, 120 ,  Movies/My Clip.AVI ", 10, 20, 160, 120, "Movies/My Clip.AVI"},
        {"clip.avi", 100, 100, 320, 240, "clip.avi"},
        {"5,,,7,a.avi", 5, 100, 320, 7, "a.avi"},
        {"-3,+4,63,1,a.avi", -3, 4, 63, 1, "a.avi"},
    };
    for (const Case &c : cases) {
        const AviTarget t = parseAviTarget(QString::fromUtf8(c.target));
        EXPECT_EQ(t.left, c.left) << c.target;
        EXPECT_EQ(t.top, c.top) << c.target;
        EXPECT_EQ(t.width, c.width) << c.target;
        EXPECT_EQ(t.height, c.height) << c.target;
        EXPECT_EQ(t.fileName, QString::fromUtf8(c.file)) << c.target;
    }
    // A field that is no integer raises ProgramError instead of falling back to the default, and
    // the message quotes that field alone. ADD_FAILURE catches the case where nothing is thrown.
    try {
        parseAviTarget(QStringLiteral("10,2x,1,1,a.avi"));
        ADD_FAILURE() << "no error";
    } catch (const ProgramError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'2x' is not a valid integer value"));
    }
}

TEST(LinkKind, DispatchTests)
{
    // A local target is cut at its first blank, and the blank stays with the parameters: "tool.exe
    // -s /x" gives "tool.exe" and " -s /x". The extension is taken from the whole target in upper
    // case, so "#top" stays attached as ".HTM#TOP". Targets that are not local leave path and
    // parameters empty.
    struct Case {
        const char *target;
        bool local, program, popup, print;
        const char *ext, *path, *params;
    } cases[] = {
        {"tool.exe -s /x", true, true, false, false, "", "tool.exe", " -s /x"},   // a dot before a folder separator is no extension
        {"http://host/setup.exe", false, false, false, false, ".EXE", "", ""},
        {"file:/opt/x.EXE", true, true, false, false, ".EXE", "file:/opt/x.EXE", ""},
        {"see FILE:x.exe", false, false, false, false, ".EXE", "", ""},   // "FILE:" only at the start
        {"http://a/FILE:x.exe", false, false, false, false, ".EXE", "", ""},        // "FILE:" only at the start
        {"Page.Htm", true, false, false, false, ".HTM", "Page.Htm", ""},
        {"page.html", true, false, false, false, ".HTML", "page.html", ""},
        {"page.htm#top", true, false, false, false, ".HTM#TOP", "page.htm#top", ""},
        {"sub.dir/readme", true, false, false, false, "", "sub.dir/readme", ""},
        {"Look at this.pop", true, false, true, false, ".POP", "Look", " at this.pop"},
        {"PrintForm", true, false, false, true, "", "PrintForm", ""},
        {"c:\\win\\help.hlp", true, false, false, false, ".HLP", "c:\\win\\help.hlp", ""},
    };
    for (const Case &c : cases) {
        const LinkKind k = analyseLink(QString::fromUtf8(c.target));
        EXPECT_EQ(k.localFile, c.local) << c.target;
        EXPECT_EQ(k.program, c.program) << c.target;
        EXPECT_EQ(k.popup, c.popup) << c.target;
        EXPECT_EQ(k.print, c.print) << c.target;
        EXPECT_EQ(k.extension, QString::fromUtf8(c.ext)) << c.target;
        EXPECT_EQ(k.path, QString::fromUtf8(c.path)) << c.target;
        EXPECT_EQ(k.parameters, QString::fromUtf8(c.params)) << c.target;
    }
    // The suffix is recognised in upper case too, and the blank inside the text survives.
    EXPECT_EQ(popupText(QStringLiteral("Hello there.POP")), QStringLiteral("Hello there"));
}

TEST(SoundLink, NameKeepsCaseFoldersAndExtension)
{
    // LOOP=INFINITE counts both inside the quotes and after them, and in either case.
    struct Case {
        const char *target, *file;
        bool loop;
    } cases[] = {
        {"Sounds/Bell.Wav", "Sounds/Bell.Wav", false},
        {"tune.midi.mid", "tune.midi.mid", false},
        {"SRC=\"Loop Me.wav LOOP=INFINITE\"", "Loop Me.wav", true},
        {"src='a.wav' loop=infinite", "a.wav", true},
    };
    for (const Case &c : cases) {
        const SoundLink s = soundLink(QString::fromUtf8(c.target));
        EXPECT_EQ(s.fileName, QString::fromUtf8(c.file)) << c.target;
        EXPECT_EQ(s.loop, c.loop) << c.target;
    }
}

TEST(FormResults, FiveLinesForTwoFieldsAndEscaped)
{
    const QStringList lines = composeFormResults(QStringLiteral("/cgi/a?b=1&c=<2>"),
                                                 {QStringLiteral("name=Ann"), QStringLiteral("note=<b>\"hi\"</b>")});
    // Stops the test here on a wrong count, because the lines below index the list up to 4.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("<center><h1>/cgi/a?b=1&amp;c=&lt;2&gt;</h1><TABLE BORDER=2 CELLSPACING=3>"));
    EXPECT_EQ(lines[1], QStringLiteral("<tr><td>name=Ann</td></tr>"));
    EXPECT_EQ(lines[2], QStringLiteral("<tr><td>note=&lt;b&gt;&quot;hi&quot;&lt;/b&gt;</td></tr>"));
    EXPECT_EQ(lines[3], QStringLiteral("<tr><td align=center colspan=2><h3><A HREF=\"PrintForm\">Print</A></h3></td></tr>"));
    EXPECT_EQ(lines[4], QStringLiteral("</table></center>"));
}
