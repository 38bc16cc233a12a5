// The Clear Type group: its text over every choice, unit and amount, the refused empty amount,
// and the widget's controls.
#include "ModalScript.h"
#include "markup/Cleartype.h"
#include "PrintQt.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Kind = ClearTypeFields::Kind;

// Crosses five kinds, two units and three amounts, 30 cases. Blanks around an amount are dropped:
// " 5 " with en gives CLEAR="5 en".
TEST(ClearType, TextOverChoiceUnitAndAmount)
{
    // A null fixed text marks By, whose text depends on amount and unit; the empty string of None
    // still counts as fixed.
    const struct { Kind kind; const char *fixed; } kinds[] = {
        {Kind::None, ""}, {Kind::Left, " CLEAR=left"}, {Kind::Right, " CLEAR=right"}, {Kind::All, " CLEAR=all"},
        {Kind::By, nullptr},
    };
    for (const auto &k : kinds)
        for (bool en : {true, false})
            for (const char *amount : {"", "5", " 5 "}) {
                const ClearTypeFields f{k.kind, QString::fromLatin1(amount), en};
                QString expected;
                if (k.fixed)
                    expected = QString::fromLatin1(k.fixed);   // amount and unit are not used
                else if (*amount)
                    expected = en ? " CLEAR=\"5 en\"" : " CLEAR=\"5 pixels\"";
                // By without an amount writes nothing (and the dialog refuses it).
                EXPECT_EQ(clearTypeText(f), expected) << int(k.kind) << en << '[' << amount << ']';
                // Testing the first character is enough here, since none of the three amounts is
                // made of blanks alone; the next test covers that case.
                EXPECT_EQ(clearTypeAcceptable(f), k.kind != Kind::By || *amount) << int(k.kind) << amount;
            }
}

TEST(ClearType, AmountStaysInsideItsQuotes)
{
    // A quote in the amount becomes &quot;, so it can't end the CLEAR value and begin another
    // attribute.
    EXPECT_EQ(clearTypeText({Kind::By, "5\" onclick=\"x", false}), " CLEAR=\"5&quot; onclick=&quot;x pixels\"");
    EXPECT_FALSE(clearTypeAcceptable({Kind::By, "   ", true}));
}

TEST(ClearType, Widget)
{
    QWidget owner;
    // Declared after owner so that it is destroyed first; in the other order owner would delete a
    // child that lives on the stack.
    TClearType g(&owner);
    EXPECT_EQ(g.objectName(), "Gclear");
    EXPECT_EQ(g.title(), "Clear Type");
    for (QRadioButton *r : {g.RLeft, g.RRight, g.RAll, g.Rby})
        EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
    // The unit is preselected even while disabled, so By has one as soon as it is clicked.
    EXPECT_TRUE(g.Rpixels->isChecked());
    EXPECT_FALSE(g.Edit1->isEnabled());
    EXPECT_FALSE(g.Ren->isEnabled());
    EXPECT_FALSE(g.Rpixels->isEnabled());
    EXPECT_EQ(g.fields().kind, Kind::None);
    EXPECT_EQ(g.Ren->toolTip(), "1 en = 1/2 tipographical point");

    owner.show();
    g.Rby->click();
    EXPECT_TRUE(g.Edit1->isEnabled());
    EXPECT_TRUE(g.Ren->isEnabled());
    EXPECT_TRUE(g.Rpixels->isEnabled());
    g.Edit1->setText(" 12 ");
    g.Ren->click();
    EXPECT_TRUE(g.Rby->isChecked());   // the unit is a group of its own
    EXPECT_EQ(clearTypeText(g.fields()), " CLEAR=\"12 en\"");

    g.RAll->click();
    EXPECT_FALSE(g.Rby->isChecked());
    EXPECT_FALSE(g.Edit1->isEnabled());
    EXPECT_FALSE(g.Ren->isEnabled());
    EXPECT_EQ(clearTypeText(g.fields()), " CLEAR=all");
}

TEST(ClearType, RefusesByWithoutAnAmount)
{
    QWidget owner;
    TClearType g(&owner);
    owner.show();
    ModalScript script;
    EXPECT_TRUE(g.acceptable());   // no choice
    g.Rby->click();
    g.Edit1->setText("   ");
    // Moves the focus away first, so that finding it in Edit1 afterwards shows that acceptable()
    // put it there.
    g.RLeft->setFocus();
    EXPECT_FALSE(g.acceptable());
    EXPECT_EQ(script.messages(), QStringList{"You must enter a value"});
    EXPECT_EQ(script.shown().value(0).kind, Modal::Kind::Warning);
    EXPECT_EQ(owner.focusWidget(), g.Edit1);
    g.Edit1->setText(" 4 ");
    EXPECT_TRUE(g.acceptable());
    // A group its dialog's variant hides asks for nothing.
    g.Edit1->clear();
    // By is still checked with an empty amount, which would be refused if the group were visible.
    // The message count staying at 1 shows that nothing was asked.
    g.hide();
    EXPECT_TRUE(g.acceptable());
    EXPECT_EQ(script.messages().size(), 1);
}

} // namespace
