// The page's BODY and BGSOUND lines: the page-wide settings they hold, read from the page's
// lines and written back as new lines below the old ones.
#pragma once

#include <QString>
#include <QStringList>

class EditTarget;
class MarkupHost;

struct TBodySettings {
    QString background;       // BODY BACKGROUND, as the page wrote it
    QString sound;            // BGSOUND SRC, a looping sound followed by " LOOP=INFINITE"
    QString bgColor, textColor, linkColor, aLinkColor, vLinkColor;   // colour texts RRGGBB
    QString topMargin, leftMargin;   // as written, at most 6 characters
    bool fixedBackground = false;    // BGPROPERTIES=FIXED
    bool operator==(const TBodySettings &) const = default;
};

// The settings of the last page read or the last dialog confirmed.
extern TBodySettings bodySettings;

inline constexpr const char *loopWord = " LOOP=INFINITE";

// Finds a tag in the lines, the lowest one first: the lowest line holding the start text that
// is followed by the end text (in that line or a later one); the tag runs to the first end text
// after the start text, its lines joined by a blank. Letter case is disregarded. Without an
// attribute text the text between start and end comes back; with one, the value after the
// first attribute text not preceded by a letter, up to the attribute end text (a blank as
// attribute end also stops at the tag's ">"). Values keep their letters as written. Empty when
// nothing is found.
QString hallarModif(const QStringList &lines, const QString &start, const QString &end,
                    const QString &attribute, const QString &attributeEnd);
// The settings the lines hold (the lowest BODY and BGSOUND tags), defaults for what is missing.
TBodySettings readBodySettings(const QStringList &lines);
// "<BODY" with the attributes in their fixed order, then ">"; ALINK and VLINK only in
// "standard" mode.
QString composeBodyLine(const TBodySettings &s, const QString &styleMode);
// "<BGSOUND SRC=\"...\">".
QString composeBgSoundLine(const QString &sound);
// Writes the BODY line, and the BGSOUND line when there is a sound: each below the lowest old
// tag of its kind (below the line where that tag ends), or at the selection when there is none.
// True when an old tag was there.
bool writeBodyLines(EditTarget &t, const TBodySettings &s, const QString &styleMode);

// ---- On the host's page ------------------------------------------------------------------
// The text hallarModif finds in the active page; empty while no page is open.
QString hallarModif(MarkupHost &host, const QString &start, const QString &end, const QString &attribute,
                    const QString &attributeEnd);
// Reads the active page's BODY and BGSOUND settings into bodySettings.
void actualizaCamposBody(MarkupHost &host);
// Writes the BODY line of bodySettings, and the BGSOUND line when there is a sound, as one step
// for Undo; when an old tag was there the user is told to erase it.
void actualizaBody(MarkupHost &host);
