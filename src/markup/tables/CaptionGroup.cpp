/*
 * Builds the caption part of a TABLE dialog and the CAPTION line that comes of it. The
 * constructor's choice decides which alignment controls exist; the pointers of the other kind stay
 * null, and fields() goes by that. Its result holds the text and the alignment in the form
 * composeCaption takes.
 */
#include "markup/tables/CaptionGroup.h"

#include "markup/ElementDialog.h"
#include "platform/Utiles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QString composeCaption(const QString &text, const QString &align, bool blankWithoutAlign)
{
    // Trimming only decides whether there is a caption: " Sales " with "Top" gives "<CAPTION
    // ALIGN=top> Sales </CAPTION>", its blanks kept.
    if (trimSpaces(text).isEmpty())
        return {};
    QString line = QStringLiteral("<CAPTION");
    if (!align.isEmpty())
        line += QStringLiteral(" ALIGN=") + align.toLower();
    else if (blankWithoutAlign)
        line += QLatin1Char(' ');
    return line + QLatin1Char('>') + text + QStringLiteral("</CAPTION>");
}

QStringList tablaCaptionAlignEntries()
{
    return {QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Bottom")};
}

CaptionGroup::CaptionGroup(Choice choice, QWidget *parent) : QGroupBox(QStringLiteral("Caption"), parent)
{
    setObjectName(QStringLiteral("GroupBox1"));
    setAccessibleName(QStringLiteral("Caption"));
    auto *grid = new QGridLayout(this);
    ECT = new QLineEdit(this);
    labelledControl(grid, ECT, QStringLiteral("ECT"), QStringLiteral("Text:"));
    ECT->setAccessibleName(QStringLiteral("Caption text"));
    if (choice == Choice::List) {
        Cal2 = new QComboBox(this);
        labelledControl(grid, Cal2, QStringLiteral("Cal2"), QStringLiteral("Alignment:"));
        Cal2->setAccessibleName(QStringLiteral("Caption alignment"));
        Cal2->addItems(tablaCaptionAlignEntries());
        // Has to follow addItems: an empty combo box selects its first entry when it is filled.
        Cal2->setCurrentIndex(-1);
        return;
    }
    auto *alignLabel = new QLabel(QStringLiteral("Alignment:"), this);
    QHBoxLayout *line = radioLine(this, {{&RBottom, "RBottom", QStringLiteral(" &Bottom")},
                                         {&RTop, "RTop", QStringLiteral(" &Top")}},
                                  true);
    line->setSpacing(grid->horizontalSpacing());   // the buttons stand apart as the grid's columns do
    // radioLine fills RBottom through the address given to it, so the buddy can be set only
    // afterwards.
    alignLabel->setBuddy(RBottom);
    grid->addWidget(alignLabel, 1, 0);
    grid->addLayout(line, 1, 1);
}

CaptionFields CaptionGroup::fields() const
{
    CaptionFields f{ECT->text(), {}};
    // Cal2 is tested first because RTop and RBottom are null in the list form. With neither button
    // checked the alignment stays empty.
    if (Cal2)
        f.align = chosenEntry(Cal2);
    else if (RTop->isChecked())
        f.align = QStringLiteral("Top");
    else if (RBottom->isChecked())
        f.align = QStringLiteral("Bottom");
    return f;
}
