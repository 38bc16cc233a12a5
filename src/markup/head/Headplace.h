// Where a head element goes on a page: plain functions over the page's lines; and the builders
// that place the head elements with their dialogs.
#pragma once

#include <QString>
#include <QStringList>

class EditTarget;
class MarkupHost;
struct ShiftState;

// Spelled "found", "notTag" and "notHead" where the state travels as text.
enum class HeadState {
    found,    // a line holding the element's tag stands before the end of the head
    notTag,   // the page has a "<HEAD>" line, the element is not in the head
    notHead,  // no "<HEAD>" line: the page gets a "<HEAD>" "</HEAD>" pair first
};

struct HeadPlace {
    HeadState state = HeadState::notHead;
    int line = 0;     // where the element's line goes (after the head pair is made)
    int headAt = -1;  // notHead: where the "<HEAD>" line of the new pair goes
};

// The element's tag at the start of the line: "<" + name, followed by a blank, ">" or the end
// of the line ("<BASEFONT" is no BASE).
bool startsWithTag(const QString &line, const QString &name);
// The element with the upper-case name: beside its existing tag before the end of the head,
// else right after the "<HEAD>" line, else inside a new head pair in front of the "<BODY>" line
// or at the top of the page.
HeadPlace headPlace(const QStringList &lines, const QString &name);
QString headStateName(HeadState state);
HeadState headStateFromName(const QString &name);
// The place of a state at a line position (notHead: the pair goes there, the element inside).
HeadPlace headPlaceAt(int position, HeadState state);
// Makes the head pair when the place asks for one, then inserts the line as a line of its own
// at the place (or at the top of the page when atTop). The offset where the inserted line starts.
int putHeadLine(EditTarget &t, const HeadPlace &place, const QString &line, bool atTop = false);

// ---- The builders ------------------------------------------------------------------------
// Places one head element (TITLE, ISINDEX, ISINDEX[N], BASE, META, LINK, RANGE, STYLE).
void tagHeader(MarkupHost &host, const QString &name, const ShiftState &shift);
// Asks for the element and inserts its line at the line position tagHeader found: state
// "found" (beside its old tag), "notTag" (in the head) or "notHead" (a head pair made there).
void tagHeaderSub(MarkupHost &host, int position, const QString &name, const QString &state,
                  const ShiftState &shift);
