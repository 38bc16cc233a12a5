// The publication file (*.PUB) and the article list, as plain values and functions: no widget,
// no global, no file system. The window (Compila) reads its controls into these and back.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
    // Read from a file that was not UTF-8 (the older single-byte pages): written back in the
    // same single bytes, so that its names keep their bytes for the viewer.
    bool latin1 = false;
    bool operator==(const Publication &) const = default;
};

// "ON" for true, "OFF" for false.
QString chequea(bool checked);
// False exactly when the value, in lower case, is "off" (the empty value counts as on).
bool opcion(const QString &value);

// The lines of the file, in the order the viewer expects, with the defaults for empty fields.
QStringList creaSet(const Publication &pub);
// The lines joined, each ended by CR LF, encoded as UTF-8; as single bytes (Latin-1) when
// asked and every character fits in one, so that a file read that way gets its bytes back.
QByteArray pubFileBytes(const QStringList &lines, bool latin1 = false);
// creaSet and pubFileBytes together.
QByteArray writePub(const Publication &pub);

// Splits bytes into lines ended by CR LF, LF or CR. A leading UTF-8 byte-order mark is dropped;
// valid UTF-8 is decoded as such, anything else as Latin-1 (every byte kept as one character).
QStringList pubLines(const QByteArray &bytes, bool *latin1 = nullptr);
// Reads the lines of a publication file over the values a new window starts with: the headers
// (compared whatever their case) take the next line as their value, "[PAGES]" is skipped and
// every other line with a usable name is an article.
Publication readPub(const QStringList &lines);
Publication readPub(const QByteArray &bytes);

// True when the line is one of the fifteen headers, whatever its case.
bool isPubHeader(const QString &line);
// The article entry a line of a publication file stands for: the file name alone, without any
// folder part ('/' or '\\'), or drive form ("c:"). Empty when the line leaves no usable name
// ("", ".", "..", only blanks, a name holding a NUL, or a name the file would read back as a
// header, such as "dir/[PAGES]").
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
