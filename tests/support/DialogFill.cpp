/*
 * Sets dialog controls from name and value pairs, and reports to the running test what cannot be
 * set. Each field is looked up, checked for being reachable, then handled by its widget class. A
 * failed field does not stop the ones after it; the result is true only if all were set.
 */
#include "DialogFill.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace DialogFill {

// GoogleTest has a current test only while one of its tests runs; otherwise the failure goes to Qt
// Test. Neither call leaves the calling function, so callers return false themselves.
static void fail(const QString &what)
{
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << what.toStdString();
    else
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

static bool set(QWidget &dialog, const char *name, const QVariant &value)
{
    QWidget *w = dialog.findChild<QWidget *>(QString::fromLatin1(name));
    const QString where = dialog.objectName() + QLatin1Char('.') + QString::fromLatin1(name);
    if (!w) {
        fail(QStringLiteral("no control ") + where);
        return false;
    }
    // Asks whether the control would show if the dialog did, so a dialog not yet shown can be
    // filled too.
    if (!w->isVisibleTo(&dialog)) {
        fail(where + QStringLiteral(" is hidden"));
        return false;
    }
    if (!w->isEnabled()) {
        fail(where + QStringLiteral(" is disabled"));
        return false;
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(value.toString());
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        const int i = c->findText(value.toString());
        if (i >= 0) {
            // Picked as a user picks it: the choice, then the signals of a pick.
            c->setCurrentIndex(i);
            // setCurrentIndex does not emit the signals of a user's pick, so they are sent by
            // hand, even when the entry was already current.
            emit c->activated(i);
            emit c->textActivated(c->itemText(i));
        } else if (c->isEditable()) {
            c->setEditText(value.toString());
        } else {
            fail(where + QStringLiteral(" has no entry \"") + value.toString() + QLatin1Char('"'));
            return false;
        }
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        // A plain button has no state to set: true presses it, false is refused.
        if (!b->isCheckable()) {
            if (!value.toBool()) {
                fail(where + QStringLiteral(" is a button: it can only be pressed"));
                return false;
            }
            b->click();
        } else if (b->isChecked() != value.toBool()) {
            // A click, unlike setChecked, also emits clicked. The state is read again because an
            // exclusive button stays ticked when clicked.
            b->click();
            if (b->isChecked() != value.toBool()) {
                // A radio button is unticked by ticking another of its group.
                fail(where + QStringLiteral(" cannot be unticked by a click"));
                return false;
            }
        }
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        if (value.typeId() == QMetaType::QString) {
            // Typed over what the field shows.
            auto *edit = s->findChild<QLineEdit *>();
            // The old text is removed first, or the typed keys would be added to it.
            edit->selectAll();
            edit->del();
            QTest::keyClicks(edit, value.toString());
        } else {
            s->setValue(value.toInt());
        }
    } else if (auto *l = qobject_cast<QListWidget *>(w)) {
        const QList<QListWidgetItem *> items = l->findItems(value.toString(), Qt::MatchExactly);
        if (items.isEmpty()) {
            fail(where + QStringLiteral(" has no item \"") + value.toString() + QLatin1Char('"'));
            return false;
        }
        l->setCurrentItem(items.first());
        // setCurrentItem does not emit itemClicked, so handlers of a click need it sent here.
        emit l->itemClicked(items.first());
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(value.toString());
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setPlainText(value.toString());
    } else {
        fail(where + QStringLiteral(" is not a control that takes a value"));
        return false;
    }
    return true;
}

bool fill(QWidget &dialog, const QList<Field> &fields)
{
    bool all = true;
    // set stands before && all, so it still runs after an earlier field failed.
    for (const Field &f : fields)
        all = set(dialog, f.first, f.second) && all;
    return all;
}

bool fill(QWidget &dialog, std::initializer_list<Field> fields)
{
    // The explicit QList selects the other overload; passing the braced list on would call this
    // one again.
    return fill(dialog, QList<Field>(fields));
}

} // namespace DialogFill
