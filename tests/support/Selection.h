// Selecting in a source editor as a test sets up a page: the anchor at start, the caret after
// length characters (the caret alone at start when length is 0).
#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

inline void selectRange(QPlainTextEdit *memo, int start, int length)
{
    QTextCursor c = memo->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
}
