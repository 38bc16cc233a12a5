// The insertion routines, the dispatcher and the builders of the main window.
#include "markup/Maintags.h"

#include "editor/Edit.h"
#include "markup/ActiveEditor.h"
#include "frame/Mainf.h"
#include "platform/Utiles.h"
#include "markup/head/Dtd.h"
#include "markup/EditTarget.h"
#include "markup/head/Pagerole.h"
#include "platform/Modal.h"
#include "markup/CommandTable.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

// ---- Plain routines ----------------------------------------------------------------------

ShiftState ShiftState::of(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    // Only the modifiers a command looks at: keypad and group-switch flags are not keys held.
    return ShiftState{m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), b};
}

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

void tagDoble(EditTarget &t, const QString &opening, const QString &closing)
{
    const int s = t.selStart();
    const int l = t.selLength();
    if (l == 0) {
        t.replaceSelection(opening + closing);
        t.setSelStart(s + int(opening.size()));
        return;
    }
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

Html3Decision html3Decision(const ShiftState &shift, bool ctrlShows, const QString &mode)
{
    const bool answer = shift.exactlyCtrl() ? ctrlShows : !ctrlShows;
    if (mode != QLatin1String("standard"))
        return {false, false};
    return {answer, !answer};
}

// ---- The main window's routines ----------------------------------------------------------

void TMain::tagDoble(const QString &opening, const QString &closing)
{
    onActiveEditor(this, [&](EditTarget &t) { ::tagDoble(t, opening, closing); });
}

void TMain::tagA(const QString &name)
{
    onActiveEditor(this, [&](EditTarget &t) { ::tagA(t, name); });
}

void TMain::tagB(const QString &name)
{
    onActiveEditor(this, [&](EditTarget &t) { ::tagB(t, name); });
}

void TMain::tagt(const QString &text)
{
    onActiveEditor(this, [&](EditTarget &t) { ::tagt(t, text); });
}

void TMain::tagSimpleRet(const QString &name, bool withBreak)
{
    onActiveEditor(this, [&](EditTarget &t) { ::tagSimpleRet(t, name, withBreak); });
}

void TMain::tagSimples(const QString &name)
{
    onActiveEditor(this, [&](EditTarget &t) {
        if (::tagSimples(t, name))
            status->setText(QString::fromLatin1(selectListItemsHint));
    });
}

bool TMain::HTML3Enabled(const ShiftState &shift)
{
    const Html3Decision d = html3Decision(shift, ctrlShowsHtml3, styleMode);
    if (d.showHint)
        status->setText(html3Hint);
    return d.enabled;
}

// ---- Dispatch ----------------------------------------------------------------------------

void TMain::comandos(QObject *sender, const QString &caption, const ShiftState &shift)
{
    Q_UNUSED(sender);
    activateWindow();
    const QString name = trimSpaces(caption);
    setWindowTitle(name);
    const int code = commandCodeFor(commandNames, commandCodes, name);
    Tedicion *ed = activeEditor();
    if (!ed)
        return;
    // The snapshot comes first, for every caption: Undo goes back to the text before the row.
    ed->Memo1Change();
    if (code < 1 || code > 99)
        return;
    const CommandRow *row = commandRow(code);
    if (!row || !row->builder.run)
        return;
    CommandScope scope(ed);
    runBuilderRef(*this, row->builder, row->argument, shift);
}

// ---- Document skeleton -------------------------------------------------------------------

// The document-type line the user picks; empty when the dialog was not confirmed.
static QString askDocumentType(TMain *main)
{
    TFDTD dialog(main);
    if (!runModal(dialog))
        return {};
    return documentTypeLine(dialog.level());
}

QString TMain::tagDTD()
{
    if (!activeEditor())
        return QStringLiteral("cancel");
    const QString line = askDocumentType(this);
    if (line.isEmpty())
        return QStringLiteral("cancel");
    onActiveEditor(this, [&](EditTarget &t) { putDocumentType(t, line); });
    return line.mid(3, 1);
}

void TMain::tagStandard()
{
    if (!activeEditor())
        return;
    // The page is rebuilt only once the type is confirmed: Cancel leaves text and caret as
    // they were.
    const QString line = askDocumentType(this);
    if (line.isEmpty())
        return;
    onActiveEditor(this, [&](EditTarget &t) { putInStandardFrame(t, line); });
}

void TMain::writeHTML(const QString &level)
{
    onActiveEditor(this, [&](EditTarget &t) {
        const QString docType = documentTypeLine(level);
        if (!docType.isEmpty())
            t.appendLine(docType);
        QString html = htmlStartLine({});
        QString body = bodyStartLine({});
        if (level == QLatin1String("3") || level == QLatin1String("N")) {
            Tspecs specs(this);
            if (!runModal(specs))
                return;
            const SpecsFields f = specs.fields();
            html = htmlStartLine(f.role);
            body = bodyStartLine(f.backgroundImage);
        }
        appendSkeleton(t, html, body);
    });
}
