// Fills a dialog's controls by their object names, as a user would type and tick them: a line
// edit or text edit gets the text, a drop-down the entry with that text (or the typed text when
// it is editable), a check box or radio button the state, a spin box the number. A name that
// the dialog does not have, or a value the control cannot take, fails the running test (Qt Test
// or GoogleTest alike), so a renamed control cannot make a test pass by filling nothing.
#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class QWidget;

namespace DialogFill {

using Field = std::pair<const char *, QVariant>;

// True when every field was found and set.
bool fill(QWidget &dialog, std::initializer_list<Field> fields);

} // namespace DialogFill
