/*
 * Wraps a selection in a heading or places a paragraph tag, both with an alignment from the same
 * dialog. Each builder sets the caption, runs the dialog and turns alignment() into tag text
 * through a compose function; a cancelled dialog changes nothing.
 */
#include "markup/blocks/Paragh.h"

#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Modal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QString alignmentText(Alignment a)
{
    switch (a) {
    case Alignment::None: break;
    case Alignment::Left: return QStringLiteral(" ALIGN=LEFT");
    case Alignment::Center: return QStringLiteral(" ALIGN=CENTER");
    case Alignment::Right: return QStringLiteral(" ALIGN=RIGHT");
    }
    // None ends here, so the tag gets no ALIGN at all. Without a default label, compilers can warn
    // when a new enumerator is not handled.
    return {};
}

QString composeHeadingStart(const QString &tag, Alignment a)
{
    return QLatin1Char('<') + tag + alignmentText(a) + QLatin1Char('>');
}

QString composeParagraph(Alignment a)
{
    // No brackets here, unlike the heading text: tagSimples takes the tag name, while tagDoble
    // takes complete opening and closing tags.
    return QStringLiteral("P") + alignmentText(a);
}

Tparrafo::Tparrafo(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("parrafo"), QStringLiteral("Paragraph"))
{
    GroupBox1 = radioGroup(this, QStringLiteral("GroupBox1"), QStringLiteral("Alignment"),
                           {{&_left, "_left", QStringLiteral("&Left")},
                            {&_center, "_center", QStringLiteral("&Center")},
                            {&_right, "_right", QStringLiteral("&Right")}},
                           false);
    body()->addWidget(GroupBox1);
}

Alignment Tparrafo::alignment() const
{
    if (_left->isChecked())
        return Alignment::Left;
    if (_center->isChecked())
        return Alignment::Center;
    if (_right->isChecked())
        return Alignment::Right;
    // Confirming without a choice is valid and gives a plain tag.
    return Alignment::None;
}

void Tparrafo::applyVariant(const QString &code)
{
    ElementDialog::applyVariant(code);
    OKBtn->setFocus(Qt::OtherFocusReason);
}

// ---- The builders ------------------------------------------------------------------------

void tagHeaders(MarkupHost &host, const QString &tag)
{
    Tparrafo dialog(host.dialogOwner());
    dialog.setWindowTitle(QStringLiteral("Header"));
    if (!runModal(dialog))
        return;
    // Both ends are built from the same tag: a centred "H2" gives "<H2 ALIGN=CENTER>" and "</H2>".
    tagDoble(host, composeHeadingStart(tag, dialog.alignment()), QStringLiteral("</") + tag + QLatin1Char('>'));
}

void tagParr(MarkupHost &host, const ShiftState &shift)
{
    Q_UNUSED(shift);   // the paragraph dialog is the same in every mode
    Tparrafo dialog(host.dialogOwner());
    dialog.setWindowTitle(QStringLiteral("Paragraph"));
    if (!runModal(dialog))
        return;
    tagSimples(host, composeParagraph(dialog.alignment()));
}
