// What the editing window reads from the link targets of its rendered page, and the page it
// builds from a submitted form: plain functions, no widget.
#pragma once

#include <QString>
#include <QStringList>

// A video link: "left, top, width, height, file name"; missing numbers take 100, 100, 320, 240.
struct AviTarget {
    int left = 100, top = 100, width = 320, height = 240;
    QString fileName;
};
// Throws ProgramError "'%s' is not a valid integer value" for a number that is no integer.
AviTarget parseAviTarget(const QString &target);

// How a clicked link is dispatched.
struct LinkKind {
    bool localFile = false;   // no scheme (first colon absent or at the first two characters) or "FILE:"
    QString path;             // local file: the target up to its first blank
    QString parameters;       // local file: from the first blank (included) to the end
    QString extension;        // from the last dot after the last folder separator or colon, upper case
    bool program = false;     // a local link whose program part (path) ends in ".exe", any case
    bool mentionsProgram = false; // a local link with ".EXE" anywhere (a program link, or one
                                  // that is refused as none when nothing else takes it)
    bool popup = false;       // ends in ".POP"
    bool print = false;       // "PRINTFORM"
};
LinkKind analyseLink(const QString &target);

// What a program link starts: only a regular, executable file whose real path lies inside the
// page's folder, named by the link's path (taken against that folder when relative), with the
// link's parameters as separate arguments; no shell, no search path. Otherwise nothing, and the
// message that tells the user why.
struct ProgramStart {
    QString program;          // the real path to start; empty when nothing starts
    QStringList arguments;
    QString refusal;          // why nothing starts
};
ProgramStart programStart(const QString &target, const LinkKind &link, const QString &pageFolder);

// The text a pop-up link shows: the target without its ".POP".
QString popupText(const QString &target);

// A sound link: the file name as written (case, folders and whole extension kept) and whether
// it loops (" LOOP=INFINITE" after the name).
struct SoundLink {
    QString fileName;
    bool loop = false;
};
SoundLink soundLink(const QString &target);

// The results page of a submitted form, line by line; the action and the entries are escaped.
QStringList composeFormResults(const QString &action, const QStringList &entries);
