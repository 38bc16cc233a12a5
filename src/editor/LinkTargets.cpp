/*
 * Takes link targets apart into small records and writes the results page of a form. The functions
 * share no state; the one chain is analyseLink, whose LinkKind programStart uses to decide whether
 * a program may start. programStart only fills in what to start and launches nothing itself. Bad
 * input is reported in two ways: parseAviTarget throws, while programStart returns a refusal text.
 */
#include "editor/LinkTargets.h"

#include "platform/Application.h"
#include "platform/Utiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

int aviNumber(const QString &text, int fallback)
{
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        throw ProgramError(notAnIntegerText(text));
    return n;
}

} // namespace

// "10,20,movie.avi" gives left 10 and top 20; no comma is left after that, so width and height
// take 320 and 240 and the rest is the file name. An empty piece between commas also takes its
// default. Once four numbers are read, further commas belong to the file name.
AviTarget parseAviTarget(const QString &target)
{
    AviTarget t;
    QString rest = target;
    // Paired by index with defaults, in the order the numbers have in the target.
    int *numbers[] = {&t.left, &t.top, &t.width, &t.height};
    const int defaults[] = {100, 100, 320, 240};
    for (int i = 0; i < 4; ++i) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        // Without a comma the number is missing and the text stays for the file name.
        const QString piece = comma >= 0 ? rest.left(comma).trimmed() : QString();
        if (comma >= 0)
            rest = rest.mid(comma + 1);
        *numbers[i] = aviNumber(piece, defaults[i]);
    }
    t.fileName = rest.trimmed();
    return t;
}

LinkKind analyseLink(const QString &target)
{
    LinkKind k;
    const QString upper = target.toUpper();
    // A colon at index 1 follows a drive letter, as in "C:\page.htm", and does not make a scheme;
    // in "http:" it is at index 4.
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    // Only a target that begins with "FILE:" is a local file by its scheme.
    k.localFile = colon < 0 || colon <= 1 || upper.startsWith(QLatin1String("FILE:"));
    if (k.localFile) {
        k.path = target;
        const qsizetype blank = k.path.indexOf(QLatin1Char(' '));
        if (blank >= 0) {
            // The parameters keep their leading blank: "tool.exe /a" splits into "tool.exe" and "
            // /a". programStart trims it.
            k.parameters = k.path.mid(blank);
            k.path = k.path.left(blank);
        }
    }
    // A dot in a folder name must not count: in "a.b/c" the dot is at 1 and the separator at 3, so
    // the extension stays empty.
    const qsizetype sep = qMax(qMax(target.lastIndexOf(QLatin1Char('\\')), target.lastIndexOf(QLatin1Char('/'))),
                               target.lastIndexOf(QLatin1Char(':')));
    const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
    if (dot > sep)
        k.extension = upper.mid(dot);
    // This looks at the whole target, program only at the path: "open.bat x.exe" sets the first
    // and not the second.
    k.mentionsProgram = k.localFile && upper.contains(QLatin1String(".EXE"));
    k.program = k.localFile && k.path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    k.popup = upper.endsWith(QLatin1String(".POP"));
    k.print = upper == QLatin1String("PRINTFORM");
    return k;
}

ProgramStart programStart(const QString &target, const LinkKind &link, const QString &pageFolder)
{
    ProgramStart start;
    // program is filled in only at the very end, so a refused start always has it empty.
    const auto refuse = [&](const QString &why) {
        start.refusal = QStringLiteral("The program of the link \"%1\" was not started: %2.").arg(target, why);
        return start;
    };
    if (!link.program)
        return refuse(QStringLiteral("only a program whose name, before its parameters, ends in .exe is started"));
    if (pageFolder.isEmpty())
        return refuse(QStringLiteral("the page has not been saved, so it has no folder to hold programs"));
    // The canonical path has links resolved and is empty for a missing folder. The real path below
    // is compared with it, so both must be in this form.
    const QString folder = QFileInfo(pageFolder).canonicalFilePath();
    if (folder.isEmpty())
        return refuse(QStringLiteral("the page's folder cannot be found"));
    // The link's path as a file name, as the viewer reads it but untrimmed (ExpandLinkPath
    // trims first): a tab before the name stays part of it.
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(linkFileName(link.path)));
    // The closing slash keeps a sibling out: "/pages2/x.exe" begins with "/pages" but not with
    // "/pages/". cleanPath has already resolved any "..", so the prefix is compared with the final
    // name.
    const QString inside = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // Judged on the name first, then on the real path (links followed).
    if (!path.startsWith(inside))
        return refuse(QStringLiteral("it does not lie in the page's folder"));
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(QStringLiteral("there is no such file in the page's folder"));
    // A link inside the folder may point outside it, which only the resolved path shows.
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(inside))
        return refuse(QStringLiteral("it does not lie in the page's folder"));
    if (!info.isFile() || !info.isExecutable())
        return refuse(QStringLiteral("it is not a program file that may be run"));
    start.program = real;
    // Splits at blanks but keeps quoted words together, so "a b" in double quotes is one argument.
    start.arguments = QProcess::splitCommand(link.parameters.trimmed());
    return start;
}

// Cuts four characters without checking what they are, so the caller must know the target is a
// pop-up link. A shorter target gives an empty text.
QString popupText(const QString &target) { return target.left(qMax<qsizetype>(0, target.size() - 4)); }

// Reads what follows the first equals sign: SRC="a.wav" LOOP=INFINITE gives a.wav with loop set.
SoundLink soundLink(const QString &target)
{
    SoundLink s;
    const qsizetype eq = target.indexOf(QLatin1Char('='));
    QString value = eq >= 0 ? target.mid(eq + 1) : target;
    const qsizetype loop = value.indexOf(QLatin1String("LOOP=INFINITE"), 0, Qt::CaseInsensitive);
    if (eq >= 0 && loop >= 0) {
        s.loop = true;
        value = value.left(loop);
    }
    // Cutting off the loop part leaves a blank after the closing quote, which would hide the quote
    // from the test below.
    value = value.trimmed();
    if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
        value.remove(0, 1);
    if (value.endsWith(QLatin1Char('"')) || value.endsWith(QLatin1Char('\'')))
        value.chop(1);
    s.fileName = value.trimmed();
    return s;
}

QStringList composeFormResults(const QString &action, const QStringList &entries)
{
    QStringList lines;
    lines << QStringLiteral("<center><h1>") + escapeHtml(action)
                 + QStringLiteral("</h1><TABLE BORDER=2 CELLSPACING=3>");
    for (const QString &e : entries)
        lines << QStringLiteral("<tr><td>") + escapeHtml(e) + QStringLiteral("</td></tr>");
    // When clicked, this target is recognised by analyseLink, which compares in upper case and
    // sets print.
    lines << QStringLiteral("<tr><td align=center colspan=2><h3><A HREF=\"PrintForm\">Print</A></h3></td></tr>");
    lines << QStringLiteral("</table></center>");
    return lines;
}
