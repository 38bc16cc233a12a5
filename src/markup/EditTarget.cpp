/*
 * Builds selection and line editing on a few primitives: the text, the selection and
 * replaceRange(). The edits of the base class all end in replaceRange(), which also moves the
 * caret. StringTarget keeps a string and two numbers, while MemoTarget works through a QTextCursor
 * and answers questions about lines from the editor's blocks. Both clamp offsets into the text
 * instead of rejecting them.
 */
#include "markup/EditTarget.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// ---- EditTarget --------------------------------------------------------------------------

QString EditTarget::selText() const
{
    return text().mid(selStart(), selLength());
}

void EditTarget::replaceSelection(const QString &replacement)
{
    replaceRange(selStart(), selLength(), replacement);
}

void EditTarget::setSelStart(int pos)
{
    setSelection(pos, 0);
}

QStringList EditTarget::lines() const
{
    const QString t = text();
    if (t.isEmpty())
        return {};
    QStringList out = t.split(QLatin1Char('\n'));
    // split() leaves an empty piece after a final break: "a\nb\n" gives "a", "b" and "", and the
    // last one is no line.
    if (t.endsWith(QLatin1Char('\n')))
        out.removeLast();
    return out;
}

QString EditTarget::line(int i) const
{
    const QStringList l = lines();
    return i >= 0 && i < l.size() ? l.at(i) : QString();
}

bool EditTarget::lineSpan(int i, int &start, int &length) const
{
    if (i < 0)
        return false;
    const QString t = text();
    int pos = 0;
    // Skips i breaks; running out of them means the text has fewer lines.
    for (int n = 0; n < i; ++n) {
        const int brk = int(t.indexOf(QLatin1Char('\n'), pos));
        if (brk < 0)
            return false;
        pos = brk + 1;
    }
    if (pos >= t.size())
        return false;
    const int brk = int(t.indexOf(QLatin1Char('\n'), pos));
    start = pos;
    length = (brk < 0 ? int(t.size()) : brk) - pos;
    return true;
}

void EditTarget::replaceLine(int i, const QString &s)
{
    int start = 0, length = 0;
    if (lineSpan(i, start, length))
        replaceRange(start, length, s);
    else if (i == 0 && this->length() == 0)
        replaceRange(0, 0, s);
}

void EditTarget::insertLine(int i, const QString &s)
{
    int start = 0, length = 0;
    if (lineSpan(i, start, length))
        replaceRange(start, 0, s + QLatin1Char('\n'));
    else
        appendLine(s);
}

void EditTarget::appendLine(const QString &s)
{
    const int end = length();
    // An unfinished last line is closed first: "a" and then "b" gives "a\nb\n", while "a\n" needs
    // no extra break.
    const bool needBreak = end > 0 && !endsWithBreak();
    replaceRange(end, 0, (needBreak ? QStringLiteral("\n") : QString()) + s + QLatin1Char('\n'));
}

void EditTarget::appendLines(const QStringList &lines)
{
    for (const QString &s : lines)
        appendLine(s);
}

void EditTarget::setLines(const QStringList &lines)
{
    QString all;
    // The text is gathered first so that the target sees one replacement, not one per line as in
    // appendLines().
    for (const QString &s : lines)
        all += s + QLatin1Char('\n');
    replaceRange(0, length(), all);
}

void EditTarget::clear()
{
    replaceRange(0, length(), QString());
}

// ---- StringTarget ------------------------------------------------------------------------

StringTarget::StringTarget(QString text, int selStart, int selLength) : m_text(std::move(text))
{
    setSelection(selStart, selLength);
}

void StringTarget::replaceRange(int start, int length, const QString &replacement)
{
    // start is clamped first because the room for length depends on it: in 5 characters, start 3
    // and length 10 replace the last 2.
    start = qBound(0, start, int(m_text.size()));
    length = qBound(0, length, int(m_text.size()) - start);
    m_text.replace(start, length, replacement);
    m_start = start + int(replacement.size());
    m_length = 0;
}

void StringTarget::setSelection(int start, int length)
{
    m_start = qBound(0, start, int(m_text.size()));
    m_length = qBound(0, length, int(m_text.size()) - m_start);
}

// ---- MemoTarget --------------------------------------------------------------------------

QString MemoTarget::text() const
{
    // The raw text keeps non-breaking spaces, which toPlainText() would turn into blanks.
    QString s = m_memo->document()->toRawText();
    // One character replaces one, so offsets into this string are also positions in the document.
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

int MemoTarget::selStart() const
{
    return m_memo->textCursor().selectionStart();
}

int MemoTarget::selLength() const
{
    const QTextCursor c = m_memo->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void MemoTarget::replaceRange(int start, int length, const QString &replacement)
{
    // characterCount() includes the closing separator that Qt keeps even in an empty document,
    // hence the minus one.
    const int end = int(m_memo->document()->characterCount()) - 1;
    start = qBound(0, start, end);
    length = qBound(0, length, end - start);
    QTextCursor c(m_memo->document());
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    // With nothing to remove or insert only the caret moves, and the document sees no edit.
    if (length == 0 && replacement.isEmpty()) {
        m_memo->setTextCursor(c);
        return;
    }
    // insertText() replaces what the cursor selects and leaves the cursor behind the new text;
    // handing it back to the editor moves the visible caret there.
    c.insertText(replacement);
    m_memo->setTextCursor(c);
}

int MemoTarget::length() const
{
    return int(m_memo->document()->characterCount()) - 1;
}

bool MemoTarget::endsWithBreak() const
{
    const QTextDocument *doc = m_memo->document();
    // After a final break stands an empty last block, whose length of 1 is just its separator.
    return doc->blockCount() > 1 && doc->lastBlock().length() == 1;
}

QString MemoTarget::selText() const
{
    QString s = m_memo->textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

int MemoTarget::lineCount() const
{
    const QTextDocument *doc = m_memo->document();
    if (length() == 0)
        return 0;
    // "a\nb\n" makes three blocks but two lines.
    return doc->blockCount() - (endsWithBreak() ? 1 : 0);
}

bool MemoTarget::lineSpan(int i, int &start, int &length) const
{
    if (i < 0 || i >= lineCount())
        return false;
    const QTextBlock b = m_memo->document()->findBlockByNumber(i);
    start = b.position();
    length = b.length() - 1;
    return true;
}

QString MemoTarget::line(int i) const
{
    if (i < 0 || i >= lineCount())
        return QString();
    return m_memo->document()->findBlockByNumber(i).text();
}

void MemoTarget::setSelection(int start, int length)
{
    const int end = int(m_memo->document()->characterCount()) - 1;
    start = qBound(0, start, end);
    length = qBound(0, length, end - start);
    QTextCursor c = m_memo->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    m_memo->setTextCursor(c);
}
