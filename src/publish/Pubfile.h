// The publication file (*.PUB) and the article list, as plain values and functions: no widget,
// no global, no file system. The window (Compila) reads its controls into these and back.
#pragma once

#include "platform/TextFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The options of a publication as the window's controls hold them (untrimmed, as typed).
struct PubOptions {
    QString nombre, interval, cache = QStringLiteral("5"), group, icon, exe, path;
    bool _open = false, _goto = false, _find = false, _font = false, _print = false,
         _hscroll = false, _vga = false;
    bool operator==(const PubOptions &) const = default;
};

// A publication: its options and its ordered article entries (page names without folder).
struct Publication {
    PubOptions options;
    QStringList articles;
    // The form of the file it was read from (UTF-8, the older single-byte Windows-1252, UTF-16):
    // written back in the same form, so that its names keep their bytes for the viewer.
    PageFormat format;
    bool operator==(const Publication &) const = default;
};

// "ON" for true, "OFF" for false.
QString chequea(bool checked);
// False exactly when the value, in lower case, is "off" (the empty value counts as on).
bool opcion(const QString &value);

// The lines of the file, in the order the viewer expects, with the defaults for empty fields.
QStringList creaSet(const Publication &pub);
// The lines joined, each ended by CR LF, in the form given (UTF-8 for a new publication), so
// that a file read in that form gets its bytes back.
QByteArray pubFileBytes(const QStringList &lines, const PageFormat &format = PageFormat());
// creaSet and pubFileBytes together.
QByteArray writePub(const Publication &pub);

// Reads the lines of a publication file over the values a new window starts with: the headers
// (compared whatever their case) take the next line as their value, "[PAGES]" is skipped and
// every other line with a usable name is an article.
Publication readPub(const QStringList &lines);
// The same over a file's bytes, decoded as every text file is (TextFiles.h), line by line: the
// memory it takes follows the size of the file, whatever its lines.
Publication readPub(const QByteArray &bytes);
// The same, handing each article to `article` in file order instead of listing them in the
// result (whose articles stay empty): millions of short entries cost far more as a list than
// as their text.
Publication readPub(const QByteArray &bytes, const std::function<void(const QString &)> &article);

// True when the line is one of the fifteen headers, whatever its case.
bool isPubHeader(const QString &line);
// The article entry a line of a publication file stands for: the file name alone, without any
// folder part ('/' or '\\'), or drive form ("c:"). Empty when the line leaves no usable name
// ("", ".", "..", only blanks, a name holding a NUL or a line break, or a name the file would
// read back as a header, such as "dir/[PAGES]").
QString articleName(const QString &line);

// The publication file name with the extension ".pub" (an existing ".pub" in any case is kept;
// another extension is replaced, a missing one added).
QString withPubExtension(const QString &fileName);

// ---- The article list ----------------------------------------------------------------------
// The entries with their selection flags (one flag per entry), as the list box shows them.
struct ArticleList {
    QStringList entries;
    QList<bool> selected;

    ArticleList() = default;
    explicit ArticleList(const QStringList &e, const QList<int> &selectedRows = {});
    int firstSelected() const;        // -1 when nothing is selected
    QList<int> selectedRows() const;  // ascending
    bool operator==(const ArticleList &) const = default;
};

// Add: the names go after the first selected entry, or at the end when nothing is selected,
// in the order given; the new entries are not selected.
void addArticles(ArticleList &list, const QStringList &names);
// Move up: the selected entry with the highest index, from the second on, moves one place up
// and stays selected. True when an entry moved.
bool moveArticleUp(ArticleList &list);
// Move down: the selected entry with the highest index, up to the second last, moves one place
// down and stays selected. True when an entry moved.
bool moveArticleDown(ArticleList &list);
// Unlist: removes every selected entry; gives the number removed.
int unlistArticles(ArticleList &list);
// Cut: removes every selected entry and gives them in the order they stood in the list.
QStringList cutArticles(ArticleList &list);
// Paste: inserts the names after the first selected entry; false (nothing done) when nothing
// is selected.
bool pasteArticles(ArticleList &list, const QStringList &names);
// Edit: the selected entries in the order they are opened, from the bottom of the list up.
QStringList editOrder(const ArticleList &list);
