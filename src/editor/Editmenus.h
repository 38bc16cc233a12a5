// The editing window's markup menus as data: every entry of Style, Insert, Table and Form and
// of File > Document Setup, in menu order, with what it runs.
#pragma once

#include "markup/Builders.h"
#include "markup/Maintags.h"

#include <QList>
#include <QStringList>

// The shift state the menu commands pass: always empty, so that a menu command never counts as
// a Ctrl-click.
extern const ShiftState menuShift;

const QList<MenuCommandRow> &markupMenuTable();
