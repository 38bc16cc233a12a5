// The small editing interface the insertion routines and the page builders work through: the
// selection and caret of a text, replacing the selection, and the text's list of lines. One
// implementation works on a page's source editor, one on a plain string (tests, previews).
// Offsets are the editor's own: a line break is one character.
#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

class EditTarget {
public:
    virtual ~EditTarget() = default;

    // ---- What an implementation provides -------------------------------------------------
    virtual QString text() const = 0;
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    // Replaces `length` characters from `start` by `replacement`; the caret stands after the
    // replacement with nothing selected.
    virtual void replaceRange(int start, int length, const QString &replacement) = 0;
    // Selects `length` characters from `start` (0: the caret at `start`).
    virtual void setSelection(int start, int length) = 0;

    // The text's length; whether it ends with a line break. An implementation that holds its
    // text in lines answers these (and the line routines below) without building the text.
    virtual int length() const { return int(text().size()); }
    virtual bool endsWithBreak() const { return text().endsWith(QLatin1Char('\n')); }

    // ---- Selection and caret -------------------------------------------------------------
    virtual QString selText() const;
    // Replaces the selection (or inserts at the caret); the caret stands after the new text.
    void replaceSelection(const QString &replacement);
    // Places the caret at `pos` with an empty selection.
    void setSelStart(int pos);

    // ---- Lines ---------------------------------------------------------------------------
    // A line break ends a line; the break after the last line makes no empty line of its own.
    QStringList lines() const;
    virtual int lineCount() const { return int(lines().size()); }
    // Line i; an empty string past the last line (an empty text has one empty line 0).
    virtual QString line(int i) const;
    void replaceLine(int i, const QString &s);
    // Inserts s as line i, above the old line i (appends past the end).
    void insertLine(int i, const QString &s);
    // Appends s as a new last line, followed by a line break.
    void appendLine(const QString &s);
    void appendLines(const QStringList &lines);
    // The text becomes the lines, each followed by a line break.
    void setLines(const QStringList &lines);
    void clear();

protected:
    // Offset of the start of line i and its length without the break; false past the end.
    virtual bool lineSpan(int i, int &start, int &length) const;
};

// A plain string with a selection.
class StringTarget : public EditTarget {
public:
    explicit StringTarget(QString text = {}, int selStart = 0, int selLength = 0);

    QString text() const override { return m_text; }
    int selStart() const override { return m_start; }
    int selLength() const override { return m_length; }
    void replaceRange(int start, int length, const QString &replacement) override;
    void setSelection(int start, int length) override;

private:
    QString m_text;
    int m_start = 0;
    int m_length = 0;
};

// A page's source editor. Every change goes through the editor, so its change handling
// (modified flag, undo) sees each edit.
class MemoTarget : public EditTarget {
public:
    explicit MemoTarget(QPlainTextEdit *memo) : m_memo(memo) {}

    QString text() const override;
    int selStart() const override;
    int selLength() const override;
    void replaceRange(int start, int length, const QString &replacement) override;
    void setSelection(int start, int length) override;

    // The editor's blocks are the lines: these read one block, not the whole text.
    int length() const override;
    bool endsWithBreak() const override;
    QString selText() const override;
    int lineCount() const override;
    QString line(int i) const override;

protected:
    bool lineSpan(int i, int &start, int &length) const override;

private:
    QPlainTextEdit *m_memo;
};
