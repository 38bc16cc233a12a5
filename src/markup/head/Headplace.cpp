// Placing the head elements, and the head-element builders.
#include "markup/head/Headplace.h"

#include "markup/Compose.h"
#include "markup/EditTarget.h"
#include "markup/MarkupHost.h"
#include "markup/head/Headbase.h"
#include "markup/head/Headisin.h"
#include "markup/head/Headlink.h"
#include "markup/head/Headmeta.h"
#include "markup/head/Headrang.h"
#include "markup/head/Headstyl.h"
#include "markup/Maintags.h"
#include "platform/Modal.h"


// The comparison is case-sensitive and starts at the first character, so an indented or lower-case
// tag does not count.
bool startsWithTag(const QString &line, const QString &name)
{
    const QString key = QLatin1Char('<') + name;
    if (!line.startsWith(key))
        return false;
    // The tag ends with the line here, for instance when its attributes follow on the next one.
    // Returning now also keeps the at() below within the string.
    if (line.size() == key.size())
        return true;
    const QChar next = line.at(key.size());
    return next == QLatin1Char(' ') || next == QLatin1Char('\t') || next == QLatin1Char('>');
}

HeadPlace headPlace(const QStringList &lines, const QString &name)
{
    // The tag is tested before the end of the head, so an element sharing its line with "/HEAD" is
    // still found. On a page without "/HEAD" the search runs through every line.
    for (int i = 0; i < lines.size(); ++i) {
        if (startsWithTag(lines.at(i), name))
            return {HeadState::found, i, -1};
        if (lines.at(i).contains(QLatin1String("/HEAD")))
            break;
    }
    // Reached only when the element was not found. The index after the "<HEAD>" line makes the new
    // element the first in the head.
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QLatin1String("<HEAD>")))
            return {HeadState::notTag, i + 1, -1};
    // No head: a new pair goes in front of a plain "<BODY>" line, else at the top, and the
    // element's line inside it.
    int at = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QLatin1String("<BODY>"))) {
            at = i;
            break;
        }
    // With "<HTML>" at 0 and "<BODY>" at 1, the pair goes in at 1 and the element at 2, between
    // the two head lines. Without a matching body line the values are 0 and 1.
    return {HeadState::notHead, at + 1, at};
}

QString headStateName(HeadState state)
{
    switch (state) {
    case HeadState::found: return QStringLiteral("found");
    case HeadState::notTag: return QStringLiteral("notTag");
    case HeadState::notHead: break;
    }
    return QStringLiteral("notHead");
}

// Any unknown text counts as notHead, which leads to a new head pair. The spellings must match
// those of headStateName.
HeadState headStateFromName(const QString &name)
{
    if (name == QLatin1String("found"))
        return HeadState::found;
    if (name == QLatin1String("notTag"))
        return HeadState::notTag;
    return HeadState::notHead;
}

// Rebuilds what headPlace returned from the single number that tagHeader passes on: for notHead it
// is the line of the pair, otherwise the line of the element.
HeadPlace headPlaceAt(int position, HeadState state)
{
    if (state == HeadState::notHead)
        return {state, position + 1, position};
    return {state, position, -1};
}

int putHeadLine(EditTarget &t, const HeadPlace &place, const QString &line, bool atTop)
{
    // The pair must exist before the element's line goes in, because place.line already counts the
    // new "<HEAD>" line.
    if (place.state == HeadState::notHead) {
        t.insertLine(place.headAt, QStringLiteral("<HEAD>"));
        t.insertLine(place.headAt + 1, QStringLiteral("</HEAD>"));
    }
    t.insertLine(atTop ? 0 : place.line, line);
    // The caret stands after the inserted line and its break.
    return t.selStart() - int(line.size()) - 1;
}

// ---- The builders ------------------------------------------------------------------------

void tagHeader(MarkupHost &host, const QString &name, const ShiftState &shift)
{
    EditTarget *page = host.target();
    if (!page)
        return;
    const QString key = name.toUpper();
    const HeadPlace place = headPlace(page->lines(), key);
    // The position is worked out before the dialog opens and used after it closes, so the page's
    // lines must stay the same in between.
    tagHeaderSub(host, place.state == HeadState::notHead ? place.headAt : place.line, key,
                 headStateName(place.state), shift);
}

// The element's line as its dialog composes it; empty when nothing is to be inserted.
static QString headElementLine(MarkupHost &host, const QString &name, const ShiftState &shift)
{
    QWidget *owner = host.dialogOwner();
    if (name == QLatin1String("TITLE"))
        return QStringLiteral("<TITLE></TITLE>");
    if (name == QLatin1String("ISINDEX") || name == QLatin1String("ISINDEX[N]")) {
        const bool html3 = host.HTML3Enabled(shift);
        const bool extension = name == QLatin1String("ISINDEX[N]");
        // The plain form has nothing to ask for, so it is returned without a dialog.
        if (!html3 && !extension)
            return QStringLiteral("<ISINDEX>");
        // TagText holds the mode on the way in and the composed tag after OK; Cancel gives an
        // empty string, which tells the caller to insert nothing.
        TISINDEX dialog(owner);
        dialog.TagText = extension ? QStringLiteral("N") : QStringLiteral("3");
        return runModal(dialog) ? dialog.TagText : QString();
    }
    if (name == QLatin1String("BASE")) {
        TBase dialog(owner);
        // This dialog's tag is built here from its value and not read from TagText, as for META
        // and STYLE below.
        return runModal(dialog) ? composeBase(dialog.url()) : QString();
    }
    if (name == QLatin1String("META")) {
        TMeta dialog(owner);
        return runModal(dialog) ? composeMeta(dialog.fields()) : QString();
    }
    if (name == QLatin1String("LINK")) {
        TLink dialog(owner);
        // TLink::compose() reads this caption: as it does not start with H, the result is a LINK
        // and not an anchor.
        dialog.setWindowTitle(QStringLiteral("Link"));
        dialog.TagText = host.HTML3Enabled(shift) ? QStringLiteral("3") : QStringLiteral("2");
        dialog.takeFrom(host);
        return runModal(dialog) ? dialog.TagText : QString();
    }
    if (name == QLatin1String("RANGE")) {
        TRange dialog(owner);
        dialog.setWindowTitle(dialog.windowTitle() + html3CaptionMark);
        return runModal(dialog) ? dialog.TagText : QString();
    }
    if (name == QLatin1String("STYLE")) {
        TStyles dialog(owner);
        dialog.setWindowTitle(dialog.windowTitle() + html3CaptionMark);
        return runModal(dialog) ? composeStyle(dialog.notation()) : QString();
    }
    // An unknown name ends like a cancelled dialog: the page stays unchanged.
    return {};
}

void tagHeaderSub(MarkupHost &host, int position, const QString &name, const QString &state,
                  const ShiftState &shift)
{
    const HeadPlace place = headPlaceAt(position, headStateFromName(state));
    // The page changes only once the dialog is confirmed: Cancel leaves it as it was, without
    // a new head pair.
    const QString line = headElementLine(host, name, shift);
    // The target is asked for again because the dialog ran since tagHeader looked at it.
    if (line.isEmpty() || !host.target())
        return;
    host.edit([&](EditTarget &t) {
        // The viewer program looks for a refresh on the first line of the page.
        const bool meta = name == QLatin1String("META");
        // The returned offset is the start of the new line. If "<TITLE></TITLE>" (15 characters)
        // starts at 20, the caret ends at 36, and 36 - 15 - 1 gives 20; adding 7 below puts it
        // between the two tags.
        const int start = putHeadLine(t, place, line, meta);
        if (name == QLatin1String("TITLE"))
            t.setSelStart(start + int(QStringLiteral("<TITLE>").size()));
    });
    // The new line went in front of the old tag, which is still on the page. LINK and META bring
    // no reminder.
    if (place.state == HeadState::found && name != QLatin1String("LINK") && name != QLatin1String("META"))
        Modal::message(QString::fromLatin1(eraseOldTagReminder), Modal::Kind::Information,
                       Modal::Buttons::Ok, host.dialogOwner());
}
