#include "DialogFill.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace DialogFill {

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
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(value.toString());
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        const int i = c->findText(value.toString());
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setEditText(value.toString());
        else {
            fail(where + QStringLiteral(" has no entry \"") + value.toString() + QLatin1Char('"'));
            return false;
        }
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (!b->isCheckable()) {
            fail(where + QStringLiteral(" cannot be checked"));
            return false;
        }
        b->setChecked(value.toBool());
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        s->setValue(value.toInt());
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

bool fill(QWidget &dialog, std::initializer_list<Field> fields)
{
    bool all = true;
    for (const Field &f : fields)
        all = set(dialog, f.first, f.second) && all;
    return all;
}

} // namespace DialogFill
