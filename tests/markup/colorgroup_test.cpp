// The colour group: colour texts, presetting, the spin edits and swatch kept in step, and the
// colour dialog through the modal seam.
#include "markup/ColorGroup.h"
#include "ModalScript.h"
#include "PrintQt.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the conversion between colours and six-digit hex texts, and the group of button, spin
// boxes and swatch that edits one colour. Spin edits, preset() and the colour dialog all change
// that same colour, which the tests read back through colorText() and the spin values. Some tests
// also count colorChanged. The dialog takes its answers from a ModalScript that is filled before
// the click.
ColorGroup::Names textNames()
{
    return {"SText", "  Edit", "Text", "TR", "TG", "TB", "ST"};
}

TEST(ColorText, OfComponents)
{
    const struct { int r, g, b; const char *text; } table[] = {
        {0, 0, 0, "000000"},       {3, 3, 3, "030303"},       {126, 126, 126, "7E7E7E"},
        {252, 252, 252, "FCFCFC"}, {255, 255, 255, "FFFFFF"}, {255, 128, 0, "FF8000"},
        {0, 0, 255, "0000FF"},     {255, 0, 0, "FF0000"},     {0, 3, 126, "00037E"},
    };
    for (const auto &row : table) {
        EXPECT_EQ(colorText(QColor(row.r, row.g, row.b)), QString(row.text)) << row.text;
        // Red is the lowest byte of the number but comes first in the text: 255, 128, 0 gives 255
        // + 32768 = 33023 and "FF8000".
        EXPECT_EQ(colorValue(row.r, row.g, row.b), row.r + 256 * row.g + 65536 * row.b);
        const auto back = colorOfText(row.text);
        // An empty result has to stop the test here, because the next line dereferences it.
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, QColor(row.r, row.g, row.b)) << row.text;
    }
}

TEST(ColorText, OnlySixHexDigitsAreAColour)
{
    EXPECT_EQ(colorOfText("ff00Aa"), QColor(255, 0, 170));
    // Length alone doesn't decide: " 00000", "#00000" and the text ending in an accented letter
    // have six characters, one of which is no hex digit.
    for (const char *bad : {"", "FFF", "FFFFFFF", "white1", "GGGGGG", " 00000", "#00000", "12345\xc3\xa9"})
        EXPECT_FALSE(colorOfText(QString::fromUtf8(bad))) << bad;
}

TEST(ColorGroup, StartsBlackAtZeroAndFollowsTheSpinEdits)
{
    QWidget owner;
    ColorGroup g(textNames(), &owner, true);
    EXPECT_EQ(g.red->value(), 0);
    EXPECT_EQ(g.color(), QColor(Qt::black));
    EXPECT_EQ(g.colorText(), "000000");
    EXPECT_EQ(g.red->singleStep(), 3);
    EXPECT_EQ(g.blue->maximum(), 255);
    EXPECT_EQ(g.button->objectName(), "SText");
    EXPECT_EQ(g.swatch->objectName(), "ST");
    EXPECT_EQ(g.green->accessibleName(), "Text green");

    QSignalSpy changed(&g, &ColorGroup::colorChanged);
    g.red->setValue(255);
    g.green->setValue(128);
    EXPECT_EQ(g.colorText(), "FF8000");
    EXPECT_EQ(changed.count(), 2);
    // One step adds 3, so 128 becomes 131.
    g.green->stepUp();
    EXPECT_EQ(g.green->value(), 131);
}

TEST(ColorGroup, PresetSetsTheSwatchOnce)
{
    QWidget owner;
    ColorGroup g(textNames(), &owner);
    QSignalSpy changed(&g, &ColorGroup::colorChanged);
    EXPECT_TRUE(g.preset("ff0000"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(g.red->value(), 255);
    EXPECT_EQ(g.green->value(), 0);
    EXPECT_EQ(g.colorText(), "FF0000");
    EXPECT_FALSE(g.preset("RED"));   // not a colour text: the group keeps its colour
    EXPECT_EQ(g.colorText(), "FF0000");
    EXPECT_EQ(changed.count(), 1);
}

TEST(ColorGroup, ColourDialogPresetAndCancel)
{
    ModalScript script;
    QWidget owner;
    ColorGroup g(textNames(), &owner);
    g.preset("102030");
    // One answer for each opening: the button's click takes the colour, the swatch's release takes
    // the cancel.
    script.answerColor(QColor(1, 2, 200)).cancelColor();
    g.button->click();
    EXPECT_EQ(g.red->value(), 1);
    EXPECT_EQ(g.green->value(), 2);
    EXPECT_EQ(g.blue->value(), 200);
    EXPECT_EQ(g.colorText(), "0102C8");
    // A release on the swatch opens the dialog too; Cancel changes nothing.
    QTest::mouseRelease(g.swatch, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(g.colorText(), "0102C8");
    // Each time the dialog opens with the group's colour.
    EXPECT_EQ(script.colorPresets(), (QList<QColor>{QColor(0x10, 0x20, 0x30), QColor(1, 2, 200)}));
    EXPECT_TRUE(script.allUsed());
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
