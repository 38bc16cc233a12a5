// What a row of a command table runs: a builder over the host and the argument the table gives
// it. The palette's command table and the editing window's markup menus are tables of
// rows that carry one of these; the dispatcher runs it without knowing which builder it is.
#pragma once

#include <QString>

class MarkupHost;
class Tedicion;
struct ShiftState;

using BuildFn = void (*)(MarkupHost &host, const QString &argument, const ShiftState &shift);

struct BuilderRef {
    BuildFn run;          // null for a menu row that runs a command of its window instead
    const char *name;     // the builder's name, for tests
};

// A command of the editing window itself (the menus' own commands), with the row's argument.
using EditorFn = void (*)(Tedicion &editor, const QString &argument);

struct EditorCommandRef {
    EditorFn run;         // null for a menu row that runs a builder instead
    const char *name;
};

// One entry of a markup menu: the same kind of row as the palette's, built by one loop. An item
// runs a builder (over the main window, with the menus' empty shift state) or a command of its
// editing window, with the row's argument.
struct MenuCommandRow {
    enum Kind { Item, Submenu, Separator } kind;
    const char *menu;      // designer name of the menu the entry goes into
    const char *name;      // designer name of the entry
    const char *caption;
    const char *shortcut;  // as QKeySequence reads it; empty for none
    const char *hint;
    BuilderRef builder;
    EditorCommandRef command;
    const char *argument;
};

// Runs the builder with its argument; does nothing for a row without one.
void runBuilderRef(MarkupHost &host, const BuilderRef &builder, const char *argument,
                   const ShiftState &shift);
