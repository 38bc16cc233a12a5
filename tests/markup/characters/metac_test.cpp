// The character-set window's rules as values: the letter jump and the insertion.
#include "markup/EditTarget.h"
#include "markup/characters/CharsetTable.h"
#include "markup/characters/Metac.h"

#include <gtest/gtest.h>

namespace {

// Checks the character-set window's jump and insertion functions directly, without opening the
// window. A key press first becomes a character through charsetJumpChar; charsetJumpRow then looks
// for that character among the names of the first column and gives a grid row, or -1. Insertion
// works on a StringTarget, a text with a selection, so the text and caret can be compared
// afterwards.
TEST(CharsetJump, KeysAndRows)
{
    // The character is the key's Windows virtual-key code read as Latin-1: keypad 1 (0x61) gives
    // 'a', F3 (0x72) gives 'r'.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QChar c;
    } keys[] = {
        {Qt::Key_A, Qt::NoModifier, QLatin1Char('A')},
        {Qt::Key_A, Qt::ShiftModifier, QLatin1Char('A')},
        {Qt::Key_S, Qt::NoModifier, QLatin1Char('S')},
        {Qt::Key_7, Qt::NoModifier, QLatin1Char('7')},
        {Qt::Key_1, Qt::KeypadModifier, QLatin1Char('a')},
        {Qt::Key_0, Qt::KeypadModifier, QLatin1Char('`')},
        {Qt::Key_Slash, Qt::KeypadModifier, QLatin1Char('o')},
        {Qt::Key_F3, Qt::NoModifier, QLatin1Char('r')},
        {Qt::Key_Up, Qt::NoModifier, QChar()},
        {Qt::Key_Shift, Qt::ShiftModifier, QChar()},
    };
    for (const auto &k : keys)
        EXPECT_EQ(charsetJumpChar(k.key, k.modifiers), k.c) << k.key;

    // The grid's first column: the header, the table's names, then empty rows.
    const QStringList lines = builtInCharsetLines();
    // List index and grid row are the same number, so the header has to stay at index 0.
    QStringList names;
    for (int r = 0; r < charsetGridRows; ++r)
        names << charsetField(lines, r, 0);
    EXPECT_EQ(charsetJumpRow(names, QLatin1Char('A')), 2);     // Aacute, not aacute
    EXPECT_EQ(charsetJumpRow(names, QLatin1Char('a')), 1);
    EXPECT_EQ(names.at(charsetJumpRow(names, QLatin1Char('S'))), QStringLiteral("Szlig"));
    EXPECT_EQ(charsetJumpRow(names, QLatin1Char('R')), -1);
    EXPECT_EQ(charsetJumpRow(names, QLatin1Char('N')), names.indexOf("Ntilde"));
    // The header row is not searched.
    EXPECT_EQ(charsetJumpRow({"Name", "x"}, QLatin1Char('N')), -1);
    EXPECT_EQ(charsetJumpRow(names, QChar()), -1);
}

TEST(CharsetInsert, AtTheStartOfTheSelection)
{
    StringTarget caret(QStringLiteral("caf "), 3, 0);
    insertEntity(caret, QStringLiteral("&eacute;"));
    EXPECT_EQ(caret.text(), QStringLiteral("caf&eacute; "));
    EXPECT_EQ(caret.selStart(), 11);
    EXPECT_EQ(caret.selLength(), 0);

    // The selected "word" is kept, not replaced: six characters go in at 2, so the caret ends at
    // 8.
    StringTarget selection(QStringLiteral("a word here"), 2, 4);
    insertEntity(selection, QStringLiteral("&copy;"));
    EXPECT_EQ(selection.text(), QStringLiteral("a &copy;word here"));
    EXPECT_EQ(selection.selStart(), 8);
    EXPECT_EQ(selection.selLength(), 0);
}

} // namespace
