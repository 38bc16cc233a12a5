// The insertion routines, over an editing target and over a host.
#include "markup/Maintags.h"

#include "markup/EditTarget.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"

// ---- Plain routines ----------------------------------------------------------------------

ShiftState ShiftState::of(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    // Only the modifiers a command looks at: keypad and group-switch flags are not keys held.
    return ShiftState{m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), b};
}

// The mask is applied again here because the struct's fields can be filled without going through
// of(). Shift together with Ctrl fails the comparison, and so does Shift with a mouse button held.
bool ShiftState::exactlyShift() const
{
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier
        && buttons == Qt::NoButton;
}

bool ShiftState::exactlyCtrl() const
{
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier
        && buttons == Qt::NoButton;
}

// Start and length are read before the first edit, since inserting the opening shifts everything
// after it. With a selection at 5 of length 3 and the opening "<B>", the closing goes in at 5 + 3
// + 3 = 11, just behind the selected text.
void tagDoble(EditTarget &t, const QString &opening, const QString &closing)
{
    const int s = t.selStart();
    const int l = t.selLength();
    if (l == 0) {
        t.replaceSelection(opening + closing);
        t.setSelStart(s + int(opening.size()));
        return;
    }
    // Setting the start to where it already is looks idle, but it drops the selection; otherwise
    // the next call would overwrite the selected text instead of inserting before it.
    t.setSelStart(s);
    t.replaceSelection(opening);
    t.setSelStart(s + l + int(opening.size()));
    t.replaceSelection(closing);
}

void tagA(EditTarget &t, const QString &name)
{
    tagDoble(t, QLatin1Char('<') + name + QLatin1Char('>'), QStringLiteral("</") + name + QLatin1Char('>'));
}

void insertAtSelectionStart(EditTarget &t, const QString &text)
{
    if (text.isEmpty())
        return;
    t.setSelStart(t.selStart());
    t.replaceSelection(text);
}

void tagB(EditTarget &t, const QString &name)
{
    if (t.selLength() != 0)
        t.setSelStart(t.selStart());
    t.replaceSelection(QLatin1Char('<') + name + QLatin1Char('>'));
}

void tagt(EditTarget &t, const QString &text)
{
    // The ">" is added only when there is a selection: "<A HREF=x " over "abc" becomes "<A
    // HREF=x>abc". Without a selection the caller's text must already be complete.
    if (t.selLength() != 0)
        t.replaceSelection(trimSpaces(text) + QLatin1Char('>') + t.selText());
    else
        t.replaceSelection(text);
}

void tagSimpleRet(EditTarget &t, const QString &name, bool withBreak)
{
    QString s = QLatin1Char('<') + name + QLatin1Char('>');
    if (withBreak)
        s += QLatin1Char('\n');
    if (t.selLength() != 0)
        s += t.selText();
    t.replaceSelection(s);
}

QString prefixLines(const QString &selected, const QString &name, int *lineCount)
{
    // For "a\nb\n" and the name LI, the split yields "a", "b" and an empty piece. Dropping that
    // piece gives a count of 2 and the result "<LI>a\n<LI>b\n". Blank lines inside the selection
    // still get the tag and are counted.
    const QString tag = QLatin1Char('<') + name + QLatin1Char('>');
    const bool finalBreak = selected.endsWith(QLatin1Char('\n'));
    QStringList lines = selected.split(QLatin1Char('\n'));
    if (finalBreak)
        lines.removeLast();
    for (QString &line : lines)
        line.prepend(tag);
    if (lineCount)
        *lineCount = int(lines.size());
    QString out = lines.join(QLatin1Char('\n'));
    if (finalBreak)
        out += QLatin1Char('\n');
    return out;
}

bool tagSimples(EditTarget &t, const QString &name)
{
    if (t.selLength() == 0) {
        t.replaceSelection(QLatin1Char('<') + name + QLatin1Char('>'));
        return false;
    }
    int count = 0;
    const QString replaced = prefixLines(t.selText(), name, &count);
    t.replaceSelection(replaced);
    return count < 2;
}

// In "standard" mode exactly one of the two flags is set. With ctrlShows false, a plain command
// enables the variant and Ctrl alone brings the hint; with ctrlShows true it is the reverse. Any
// other mode sets neither, whatever keys are held.
Html3Decision html3Decision(const ShiftState &shift, bool ctrlShows, const QString &mode)
{
    const bool answer = shift.exactlyCtrl() ? ctrlShows : !ctrlShows;
    if (mode != QLatin1String("standard"))
        return {false, false};
    return {answer, !answer};
}

// ---- On the host's page -----------------------------------------------------------------

void tagDoble(MarkupHost &host, const QString &opening, const QString &closing)
{
    // The lambda holds references to the arguments, so host.edit() has to run it before returning
    // and must not keep it for later.
    host.edit([&](EditTarget &t) { tagDoble(t, opening, closing); });
}

void tagA(MarkupHost &host, const QString &name)
{
    host.edit([&](EditTarget &t) { tagA(t, name); });
}

void tagB(MarkupHost &host, const QString &name)
{
    host.edit([&](EditTarget &t) { tagB(t, name); });
}

void tagt(MarkupHost &host, const QString &text)
{
    host.edit([&](EditTarget &t) { tagt(t, text); });
}

void tagSimpleRet(MarkupHost &host, const QString &name, bool withBreak)
{
    host.edit([&](EditTarget &t) { tagSimpleRet(t, name, withBreak); });
}

void tagSimples(MarkupHost &host, const QString &name)
{
    // The inner call picks the EditTarget overload, so this does not recurse. The hint is set
    // within the edit, so it cannot appear when no page is open.
    host.edit([&](EditTarget &t) {
        if (tagSimples(t, name))
            host.setStatusText(QString::fromLatin1(selectListItemsHint));
    });
}
