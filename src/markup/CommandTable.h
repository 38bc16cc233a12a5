// The tags palette's command table as data, and the outlines and command lists built from it
// for an editing mode.
#pragma once

#include "markup/Builders.h"
#include "markup/Maintags.h"

#include <QList>
#include <QString>
#include <QStringList>


enum class PaletteTab { Structure, Elements };
enum class RowModes { Standard, Quarvel, Both };

struct CommandRow {
    int code;
    const char *caption;          // the caption in "standard" mode (and in both, when
    const char *quarvelCaption;   // this one is empty)
    int blanks;                   // blanks before the caption in the outline
    PaletteTab tab;
    const char *group;            // empty: a top-level item
    RowModes modes;
    BuilderRef builder;           // what the row runs after the undo snapshot
    const char *argument;         // what the table gives the builder ("H1", "TITLE", "2", ...)
};

// Every row of both modes, in outline order.
const QList<CommandRow> &commandTable();
// The first row with the code, null when none has it.
const CommandRow *commandRow(int code);
bool rowOffered(const CommandRow &row, const QString &styleMode);
QString rowCaption(const CommandRow &row, const QString &styleMode);

// One item of an outline: a group heading with its rows, or a row.
struct OutlineItem {
    QString text;                 // as the outline shows it (rows with their leading blanks)
    bool heading = false;
    QString caption;              // rows: the caption without blanks
    int code = 0;                 // rows: the command code
    QList<OutlineItem> children;
};
QList<OutlineItem> paletteOutline(PaletteTab tab, const QString &styleMode);

struct CommandLists {
    QStringList names, codes;
};
// The command lists of the mode: every row's caption and its code as decimal text, in outline
// order, Structure first.
CommandLists commandListsFor(const QString &styleMode);
// The code of the first name equal to the caption (exact), 0 when none is.
int commandCodeFor(const QStringList &names, const QStringList &codes, const QString &caption);
