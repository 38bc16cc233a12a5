// Fills a dialog's controls by their object names, as a user would type, tick and pick: a line
// edit or text edit gets the text; a drop-down the entry with that text, picked (or the typed
// text when it is editable); a check box or radio button is clicked when its state differs, so
// that what the dialog does on a click happens; a push or tool button given true is pressed; a
// spin box the number (or, given text, that text typed into it); a list the item with that text.
// A name that the dialog does not have, a control the user could not reach (disabled, or hidden
// in the dialog), or a value the control cannot take fails the running test (Qt Test or
// GoogleTest alike), so a renamed or hidden control cannot make a test pass by filling nothing.
// The fields are filled in the order given.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class QWidget;

namespace DialogFill {

using Field = std::pair<const char *, QVariant>;

// True when every field was found and set.
bool fill(QWidget &dialog, std::initializer_list<Field> fields);
bool fill(QWidget &dialog, const QList<Field> &fields);

} // namespace DialogFill
