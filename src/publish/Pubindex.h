// The index page of a publication as values: the title of a page, the link line of an
// article and the whole page text. No widget, no window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The document title of a page's text (HTML as the editor holds it): the text of its first
// TITLE element, entities resolved, runs of blanks and line breaks made one blank, trimmed.
// Empty when the page has no TITLE element.
QString pageTitle(const QString &html);
// The same title, always from a parse of the whole page (pageTitle reads most pages only up to
// the end of their title).
QString pageTitleOfWholePage(const QString &html);
// The title of a page's bytes, decoded as every page is (UTF-8 when valid, else Windows-1252).
QString pageTitleOfBytes(const QByteArray &bytes);
// The title of the page file at path; empty when it is not a regular file or cannot be read.
QString articleTitle(const QString &path);

// The link line of one article: "<A HREF="entry">title</A><P>", the entry with its double
// quotes written as &quot;, the title escaped.
QString indexLine(const QString &entry, const QString &title);
// The first three lines and the last two of the index page.
QStringList indexHeadLines();
QStringList indexTailLines();
// The whole page: head, one line per article (titles parallel to entries), tail.
QStringList indexPageLines(const QStringList &entries, const QStringList &titles);

// The folder the articles are looked up in (with a trailing '/'): the publication's folder,
// or, while the publication has no file, the folder its pages were added from, and only when
// neither is known the working folder.
QString articleFolder(const QString &publicationDir, const QString &addedFrom,
                      const QString &workingDir);
