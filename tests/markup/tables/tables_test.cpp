// Table dialogs: the composers over kinds, variants and modes as plain functions, and each
// builder with its real dialog on a real editing window through the palette's dispatcher.
#include "DialogFill.h"
#include "EditingWindowTest.h"
#include "ModalScript.h"
#include "editor/Edit.h"
#include "frame/Mainf.h"
#include "markup/tables/CaptionGroup.h"
#include "markup/tables/Tabla.h"
#include "markup/tables/Table2.h"
#include "markup/tables/Table2n.h"
#include "markup/tables/Tablenet.h"
#include "frame/Tags.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Checks the table markup in two layers. The first tests pass field structures straight to the
// composers and compare the tag text. The window tests then run the same composers behind their
// dialogs: an answer is queued in the script, a command or menu item opens the dialog, the answer
// fills it in and accepts or cancels, and the text, caret or selection of the editor is compared.
// The queue must be filled before the command runs, because the dialog is shown and answered
// inside that call. This helper lists a combo box's entries in the order shown.
QStringList entries(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

TEST(Tables, ExtensionTableComposer)
{
    // The fields are given by position: width, percentage, border, cell spacing, cell padding,
    // then caption text and alignment. A change in the order of the structure's members would
    // change the meaning of these rows.
    const struct { const char *name; TablaNetFields f; QString tag; } table[] = {
        {"empty", {}, "<TABLE>\n"},
        {"all fields, trimmed", {" 50 ", true, " 1", "2 ", " 3 ", {}},
         "<TABLE WIDTH=50% BORDER=1 CELLSPACING=2 CELLPADDING=3>\n"},
        {"width in pixels", {"400", false, "", "", "", {}}, "<TABLE WIDTH=400>\n"},
        {"percentage without a width", {"   ", true, "", "", "", {}}, "<TABLE>\n"},
        {"caption, no alignment", {"", false, "", "", "", {" Sales ", ""}},
         "<TABLE>\n<CAPTION>Sales</CAPTION>\n"},
        {"caption on top", {"", false, "", "", "", {"Sales", "Top"}},
         "<TABLE>\n<CAPTION ALIGN=top>Sales</CAPTION>\n"},
        {"caption below", {"", false, "0", "", "", {"Sales", "Bottom"}},
         "<TABLE BORDER=0>\n<CAPTION ALIGN=bottom>Sales</CAPTION>\n"},
        {"alignment without a caption", {"", false, "", "", "", {"  ", "Top"}}, "<TABLE>\n"},
    };
    // The row's name is printed with a failure, because the loop gives the same source line for
    // each row.
    for (const auto &row : table)
        EXPECT_EQ(composeTablaNet(row.f), row.tag) << row.name;
}

TEST(Tables, Html3TableComposer)
{
    // Sets each field at once to fix the order of the attributes. Keywords such as "En" and "Left"
    // come out in lower case, and typed text such as " , " loses its outer spaces.
    Tabla1Fields full;
    full.alignment = "bleedleft";
    full.width = " 80 ";
    full.units = "En";
    full.clear.kind = ClearTypeFields::Kind::Left;
    full.noFlow = full.noWrap = full.border = true;
    full.decimalPoint = " , ";
    full.columnSpec = "L20 C30";
    full.caption = {"Q", "Bottom"};
    EXPECT_EQ(composeTabla1(full), "<TABLE ALIGN=bleedleft WIDTH=80 UNITS=en CLEAR=left NOFLOW NOWRAP BORDER"
                                   " DP=\",\" COLSPEC=\"L20 C30\">\n<CAPTION ALIGN=bottom>Q</CAPTION>\n");

    Tabla1Fields f;
    EXPECT_EQ(composeTabla1(f), "<TABLE>\n");
    f.alignment = "Center";
    f.units = "Relative";
    // The amount is trimmed and the flag chooses its unit: " 4 " with true gives "4 en". With the
    // pixel choice the same amount gives "4 pixels", as the dialog test further down shows.
    f.clear = {ClearTypeFields::Kind::By, " 4 ", true};
    f.caption.text = "Cap";   // no caption alignment: the line begins "<CAPTION >"
    EXPECT_EQ(composeTabla1(f), "<TABLE ALIGN=center UNITS=relative CLEAR=\"4 en\">\n<CAPTION >Cap</CAPTION>\n");
    // A double quote typed into a quoted value cannot end it.
    f = {};
    f.decimalPoint = "\"";
    f.border = true;
    EXPECT_EQ(composeTabla1(f), "<TABLE BORDER DP=\"&quot;\">\n");

    // The order counts here as well as the words, since the dialog shows the alignment list just
    // as this function returns it. The mixed case is harmless to the tags, as the composer lowers
    // it.
    EXPECT_EQ(tablaAlignmentEntries(), (QStringList{"bleedleft", "bleedright", "Center", "Justify", "Left", "Right"}));
    EXPECT_EQ(tablaUnitEntries(), (QStringList{"Relative", "Pixels", "En"}));
    EXPECT_EQ(tablaCaptionAlignEntries(), (QStringList{"Top", "Left", "Right", "Bottom"}));
}

TEST(Tables, Html3RowAndCellComposer)
{
    // Every field filled: a row keeps only what its dialog shows.
    const auto all = [](int kind) {
        // By position: kind, horizontal and vertical alignment, decimal point, no wrap, row and
        // column span, axis and axes.
        return Tabla2Fields{kind, "Justify", "Top", " , ", true, {" 2 ", "3"}, "a", "a,b"};
    };
    // Kind 2 is a row, 3 a header cell and 4 a data cell. The composer returns the tag without its
    // angle brackets, which appear only once the tag is in the editor.
    EXPECT_EQ(composeTabla2(all(2)), "TR ALIGN=justify VALIGN=top DP=\",\" NOWRAP");
    EXPECT_EQ(composeTabla2(all(3)),
              "TH ALIGN=justify VALIGN=top DP=\",\" NOWRAP ROWSPAN=2 COLSPAN=3 AXIS=\"a\" AXES=\"a,b\"");
    EXPECT_EQ(composeTabla2(all(4)),
              "TD ALIGN=justify VALIGN=top DP=\",\" NOWRAP ROWSPAN=2 COLSPAN=3 AXIS=\"a\" AXES=\"a,b\"");
    // With nothing filled in, only the tag name is left. The single space as decimal point counts
    // as empty after trimming, so no DP attribute with an empty value appears.
    for (int kind : {2, 3, 4})
        EXPECT_EQ(composeTabla2(Tabla2Fields{kind, "", "", " ", false, {}, "", ""}), cellTagName(kind));
    EXPECT_EQ(composeTabla2(Tabla2Fields{4, "Center", "", "", false, {"", "2"}, "", ""}), "TD ALIGN=center COLSPAN=2");
    // The kinds just outside 2 to 4 give an empty name instead of an error, so a caller has to
    // pass a valid kind to get a tag.
    EXPECT_EQ(cellTagName(1), "");
    EXPECT_EQ(cellTagName(5), "");
}

TEST(Tables, ExtensionRowAndCellComposer)
{
    const auto all = [](int kind) {
        // By position: kind, horizontal and vertical alignment, cell width, percentage, no wrap,
        // row and column span, colour.
        return Tabla2NFields{kind, "Center", "Baseline", " 50 ", true, true, {"2", " 3"}, "ff0000"};
    };
    // A row keeps only its two alignments here. Unlike the HTML 3.0 row above, it drops NOWRAP
    // too, since its dialog does not show that box.
    EXPECT_EQ(composeTabla2N(all(2)), "TR ALIGN=center VALIGN=baseline");
    // The colour is stored as bare hex digits; the composer adds the number sign and writes them
    // in upper case.
    EXPECT_EQ(composeTabla2N(all(3)), "TH WIDTH=50% ALIGN=center VALIGN=baseline NOWRAP ROWSPAN=2 COLSPAN=3 BGCOLOR=#FF0000");
    EXPECT_EQ(composeTabla2N(all(4)), "TD WIDTH=50% ALIGN=center VALIGN=baseline NOWRAP ROWSPAN=2 COLSPAN=3 BGCOLOR=#FF0000");

    // The cell width: trimmed like every other field, written in lower case.
    const struct { QString width; bool percentage; QString tag; } widths[] = {
        {"50 ", true, "TD WIDTH=50%"},
        {"50 ", false, "TD WIDTH=50"},
        {"   ", true, "TD"},
        {"", true, "TD"},
        {" 120PX", false, "TD WIDTH=120px"},
    };
    for (const auto &w : widths) {
        // The kind is left at its default, which composes a data cell. A blank width also drops
        // the percent sign, so "   " with the percentage set gives a plain TD.
        Tabla2NFields f;
        f.cellWidth = w.width;
        f.percentage = w.percentage;
        EXPECT_EQ(composeTabla2N(f), w.tag) << w.width.toStdString();
    }

    // True stands for the extension mode, the one that offers Baseline. The dialog's combo box
    // shows the same words sorted, so its order differs from this list.
    EXPECT_EQ(tabla2NVerticalEntries(true), (QStringList{"Middle", "Top", "Baseline", "Bottom"}));
    EXPECT_EQ(tabla2NVerticalEntries(false), (QStringList{"Middle", "Top", "Bottom"}));
}

TEST(Tables, LongCompositionsAreWhole)
{
    // The lengths in this test, 300, 260 and 280, are more than a one-byte length can count, so
    // text cut off at 255 characters would fail here.
    const QString caption(300, QLatin1Char('c'));
    const QString net = composeTablaNet({"100", true, "", "", "", {caption, "Top"}});
    EXPECT_EQ(net, "<TABLE WIDTH=100%>\n<CAPTION ALIGN=top>" + caption + "</CAPTION>\n");
    Tabla1Fields f;
    f.columnSpec = QString(260, QLatin1Char('L'));
    f.border = true;
    EXPECT_TRUE(composeTabla1(f).endsWith("L\">\n"));
    // The sum is 6 for the tag's opening, 7 for the border word with its space, 10 for the column
    // attribute up to its opening quote, 260 for the value and 3 for the closing quote, bracket
    // and line break: 286 in all.
    EXPECT_EQ(composeTabla1(f).size(), 6 + 7 + 10 + 260 + 3);
    const QString axes(280, QLatin1Char('x'));
    EXPECT_EQ(composeTabla2(Tabla2Fields{3, "", "", "", false, {}, "", axes}), "TH AXES=\"" + axes + "\"");
}

// ---- Each dialog with its builder on a real editing window --------------------------------

class TablesWindow : public EditingWindowTest {};

TEST_F(TablesWindow, ExtensionTable)
{
    ModalScript script;
    load("");
    // The function runs while the dialog is open. Returning true accepts the dialog and false
    // cancels it.
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table [Netscape Extension]");
        EXPECT_EQ(TablaNet, &d);   // the form global holds the dialog while it is shown
        EXPECT_EQ(d.focusWidget(), d.findChild<QLineEdit *>("ETW"));
        EXPECT_EQ(d.findChild<QLineEdit *>("EBW")->toolTip(), "in pixels");
        // The box can be clicked, but Tab passes over it.
        EXPECT_EQ(d.findChild<QCheckBox *>("CB")->focusPolicy() & Qt::TabFocus, 0);
        // With neither button chosen at the start, a caption can be given without an alignment.
        EXPECT_FALSE(d.findChild<QRadioButton *>("RTop")->isChecked());
        EXPECT_FALSE(d.findChild<QRadioButton *>("RBottom")->isChecked());
        // The width is typed with a trailing space, so the result below also shows that the
        // dialog's text reaches the trimming composer.
        return DialogFill::fill(d, {{"ETW", "50 "}, {"CB", true}, {"EBW", "1"}, {"ECT", "Totals"}, {"RTop", true}});
    });
    // The leading space belongs to the command's name and has to be passed with it.
    main->comandos(nullptr, " Table [N]", {});
    const QString opening = "<TABLE WIDTH=50% BORDER=1>\n<CAPTION ALIGN=top>Totals</CAPTION>\n";
    EXPECT_EQ(ed->memoText(), opening + "\n</TABLE>");
    EXPECT_EQ(TablaNet, nullptr);
    EXPECT_EQ(caret(), opening.size());   // on the empty line inside the table

    // A selection that ends with its line break: the closing text goes after that break.
    load("a\nb\n", 0, 4);
    script.answerDialog([](QDialog &) { return true; });
    main->comandos(nullptr, " Table [N]", {});
    // The closing text brings its own line break, so a selection that already ends with one leaves
    // an empty line before it. The caret goes behind the closing tag here, while without a
    // selection it stays inside the table.
    EXPECT_EQ(ed->memoText(), "<TABLE>\na\nb\n\n</TABLE>");
    EXPECT_EQ(caret(), ed->memoText().size());
    EXPECT_FALSE(ed->Memo1->textCursor().hasSelection());

    // Cancel leaves text and selection as they were.
    load("keep", 1, 2);
    // The dialog is filled first and then cancelled: the left side of the expression has run
    // before false is returned. Typed values must not reach the text.
    script.answerDialog([](QDialog &d) { return DialogFill::fill(d, {{"ETW", "9"}}) && false; });
    main->comandos(nullptr, " Table [N]", {});
    EXPECT_EQ(ed->memoText(), "keep");
    EXPECT_EQ(ed->Memo1->textCursor().selectionStart(), 1);
    EXPECT_EQ(ed->Memo1->textCursor().selectionEnd(), 3);

    // The editing window's Table menu reaches it in the other mode too: no mark then.
    styleMode = "quarvel";
    // The mode is set before the command, since the dialog takes its title from it when it opens.
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table");
        return true;
    });
    ed->markupItem("Table2")->trigger();   // Table > Table
    EXPECT_EQ(ed->memoText(), "<TABLE>\n\n</TABLE>");
    EXPECT_TRUE(script.allUsed());
}

TEST_F(TablesWindow, Html3Table)
{
    ModalScript script;
    load("x");
    // Kept outside the first function because the second one checks the same field. The pointer
    // stays valid between them, as the refused dialog remains open.
    QLineEdit *amount = nullptr;
    script.answerDialog([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table     [HTML 3.0]");
        EXPECT_EQ(tabla1, &d);
        auto *align = d.findChild<QComboBox *>("Calignment");
        EXPECT_EQ(entries(align), tablaAlignmentEntries());
        // An index of -1 means that nothing is chosen, so an untouched list adds no attribute to
        // the tag.
        EXPECT_EQ(align->currentIndex(), -1);
        EXPECT_EQ(d.findChild<QComboBox *>("CWi")->currentIndex(), -1);
        EXPECT_EQ(d.findChild<QComboBox *>("Cal2")->currentIndex(), -1);
        EXPECT_TRUE(d.findChild<QRadioButton *>("Rpixels")->isChecked());
        amount = d.findChild<QLineEdit *>("Edit1");
        EXPECT_FALSE(amount->isEnabled());
        // A real click sends the signals a user's click would. These enable the amount field and
        // move the focus into it.
        d.findChild<QRadioButton *>("Rby")->click();   // as the user picks it
        EXPECT_TRUE(amount->isEnabled());
        EXPECT_EQ(d.focusWidget(), amount);
        // "By" without an amount: refused.
        return DialogFill::fill(d, {{"Calignment", "Center"}, {"ETW", "80"}, {"CWi", "En"}, {"CB", true},
                                    {"ECT", "Cap"}, {"EDP", "."}});
    });
    // The order of the queue follows the screen: the dialog is accepted without an amount, the
    // warning is confirmed, then the dialog that stayed open is answered again.
    script.answer(Modal::Answer::Ok);
    script.answerDialog([&](QDialog &d) {
        EXPECT_TRUE(d.isVisible());   // still open after the warning
        EXPECT_EQ(d.focusWidget(), amount);
        return DialogFill::fill(d, {{"Edit1", " 4 "}});
    });
    main->comandos(nullptr, " Table [3]", ShiftState::of(Qt::ControlModifier));
    EXPECT_EQ(script.messages(), QStringList{"You must enter a value"});
    // The two units are separate: "En" goes with the width, while the amount takes the pixel
    // button that was on from the start. No caption alignment was chosen, hence the space inside
    // the caption tag.
    EXPECT_EQ(ed->memoText(), "<TABLE ALIGN=center WIDTH=80 UNITS=en CLEAR=\"4 pixels\" BORDER DP=\".\">\n"
                              "<CAPTION >Cap</CAPTION>\n\n</TABLE>x");
    EXPECT_TRUE(script.allUsed());
}

TEST_F(TablesWindow, Html3RowAndCells)
{
    ModalScript script;
    // Taken from each dialog while it is shown, to be compared after both have closed.
    int rowHeight = 0, cellHeight = 0;
    load("");
    script.answerDialog([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table Row     [HTML 3.0]");
        EXPECT_EQ(Tabla2, &d);
        // With the focus on the OK button, Enter accepts the dialog at once.
        EXPECT_EQ(d.focusWidget(), d.findChild<QPushButton *>("OKBtn"));
        auto *h = d.findChild<QComboBox *>("CalH");
        EXPECT_EQ(entries(h), (QStringList{"Center", "Decimal", "Justify", "Left", "Right"}));
        EXPECT_EQ(h->currentIndex(), -1);
        EXPECT_EQ(entries(d.findChild<QComboBox *>("CalV")), (QStringList{"Baseline", "Bottom", "Middle", "Top"}));
        // The cell fields are hidden, not clipped: nothing of them is on screen or reached by Tab.
        EXPECT_TRUE(d.findChild<QWidget *>("Panel1")->isHidden());
        for (const char *name : {"ERS", "ECS", "EAxiN", "Eaxen"})
            EXPECT_FALSE(d.findChild<QLineEdit *>(name)->isVisible()) << name;
        // The focus chain is a ring, so the walk starts after the dialog and stops when it comes
        // back to it.
        for (QWidget *w = d.nextInFocusChain(); w != &d; w = w->nextInFocusChain()) {
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
                EXPECT_NE(w->parentWidget()->objectName(), "Panel1") << w->objectName().toStdString();
            }
        }
        rowHeight = d.height();
        return DialogFill::fill(d, {{"CalH", "Decimal"}, {"CalV", "Baseline"}, {"EDP", "."}, {"CNW", true}});
    });
    main->comandos(nullptr, " Table Row [3]", {});
    EXPECT_EQ(ed->memoText(), "<TR ALIGN=decimal VALIGN=baseline DP=\".\" NOWRAP>");
    EXPECT_EQ(caret(), ed->memoText().size());

    load("");
    script.answerDialog([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table Data     [HTML 3.0]");
        EXPECT_TRUE(d.findChild<QWidget *>("ERS")->isVisible());
        cellHeight = d.height();
        return DialogFill::fill(d, {{"CalH", "Center"}, {"ECS", "2"}});
    });
    main->comandos(nullptr, " Table Data [3]", {});
    EXPECT_EQ(ed->memoText(), "<TD ALIGN=center COLSPAN=2>");
    EXPECT_LT(rowHeight, cellHeight);   // the row gives the panel's room back

    // Header cells in front of every selected line.
    load("Name\nSize\n", 0, 10);
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table Header     [HTML 3.0]");
        return DialogFill::fill(d, {{"ERS", "2"}, {"EAxiN", "n"}, {"Eaxen", "n,s"}});
    });
    main->comandos(nullptr, " Table Header [3]", {});
    EXPECT_EQ(ed->memoText(), "<TH ROWSPAN=2 AXIS=\"n\" AXES=\"n,s\">Name\n<TH ROWSPAN=2 AXIS=\"n\" AXES=\"n,s\">Size\n");

    load("keep");
    script.answerDialog([](QDialog &) { return false; });
    main->comandos(nullptr, " Table Data [3]", {});
    EXPECT_EQ(ed->memoText(), "keep");
    EXPECT_TRUE(script.allUsed());
}

TEST_F(TablesWindow, ExtensionRowAndCells)
{
    ModalScript script;
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table Data   [N]");
        EXPECT_EQ(Tabla2N, &d);
        EXPECT_EQ(d.focusWidget(), d.findChild<QPushButton *>("OKBtn"));
        EXPECT_EQ(entries(d.findChild<QComboBox *>("CalH")), (QStringList{"Center", "Left", "Right"}));
        EXPECT_EQ(entries(d.findChild<QComboBox *>("CalV")), (QStringList{"Baseline", "Bottom", "Middle", "Top"}));
        EXPECT_TRUE(d.findChild<QCheckBox *>("CNW")->isVisible());
        // The swatch shows the chosen colour and stays hidden until there is one, so a cell
        // without a background can be told from a white one.
        auto *swatch = d.findChild<QWidget *>("Shape1");
        auto *color = d.findChild<QPushButton *>("color");
        EXPECT_EQ(color->toolTip(), "Background color");
        EXPECT_TRUE(swatch->isHidden());
        color->click();   // cancelled: nothing changes
        EXPECT_TRUE(swatch->isHidden());
        color->click();   // pure red
        EXPECT_TRUE(swatch->isVisible());
        // Cancelling keeps the red chosen before instead of clearing it, so the tag still gets its
        // background colour.
        color->click();   // cancelled: opens with the swatch's colour, changes nothing
        return DialogFill::fill(d, {{"ECW", "50 "}, {"CPerc", true}, {"CalV", "Top"}, {"CNW", true}});
    });
    // The three answers match the three clicks in order. They can stand below the function because
    // it does not run until the command opens the dialog.
    script.cancelColor();
    script.answerColor(Qt::red);
    script.cancelColor();
    main->comandos(nullptr, " Table Data [N]", {});
    EXPECT_EQ(ed->memoText(), "<TD WIDTH=50% VALIGN=top NOWRAP BGCOLOR=#FF0000>");
    // The colour each choice opened with: white while none was set, white again because the first
    // was cancelled, then the red of the swatch.
    EXPECT_EQ(script.colorPresets(), (QList<QColor>{Qt::white, Qt::white, Qt::red}));
    EXPECT_EQ(Tabla2N, nullptr);

    // A row: the cell fields and the colour are hidden, not clipped.
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table Row   [N]");
        EXPECT_TRUE(d.findChild<QWidget *>("Panel1")->isHidden());
        EXPECT_TRUE(d.findChild<QPushButton *>("color")->isHidden());
        // The hidden panel hides the fields inside it as well, so visibility is asked here instead
        // of each widget's own hidden flag.
        for (const char *name : {"ERS", "ECS", "ECW", "CPerc", "CNW", "color", "Shape1"})
            EXPECT_FALSE(d.findChild<QWidget *>(name)->isVisible()) << name;
        return DialogFill::fill(d, {{"CalH", "Left"}, {"CalV", "Bottom"}});
    });
    main->comandos(nullptr, " Table Row [N]", {});
    EXPECT_EQ(ed->memoText(), "<TR ALIGN=left VALIGN=bottom>");

    // The other mode (the editing window's Table menu): no mark, no Baseline, no No Wrap.
    styleMode = "quarvel";
    load("");
    script.answerDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Table Header");
        // Baseline is absent because the list is built for the mode set above; the same dialog
        // offered it in the extension mode.
        EXPECT_EQ(entries(d.findChild<QComboBox *>("CalV")), (QStringList{"Bottom", "Middle", "Top"}));
        EXPECT_TRUE(d.findChild<QCheckBox *>("CNW")->isHidden());
        return DialogFill::fill(d, {{"CalH", "Right"}, {"ERS", "3"}});
    });
    ed->markupItem("Header1")->trigger();   // Table > Header
    EXPECT_EQ(ed->memoText(), "<TH ALIGN=right ROWSPAN=3>");
    // A dialog that failed to open would leave its answer in the queue, and its checks would not
    // have run. This line turns that into a failure.
    EXPECT_TRUE(script.allUsed());
}

} // namespace
