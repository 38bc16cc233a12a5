#include "markup/layout/Forname.h"

#include "markup/FormGlobal.h"
#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "platform/Modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

TFName *FName = nullptr;

AnchorKind anchorKind(const QString &kind)
{
    if (kind == QLatin1String("A"))
        return AnchorKind::Anchor;
    if (kind == QLatin1String("S"))
        return AnchorKind::Spot;
    return AnchorKind::Comment;
}

FNamePrompt fnamePrompt(AnchorKind kind)
{
    switch (kind) {
    case AnchorKind::Anchor: return {QStringLiteral("Hypertext Anchor"), QStringLiteral("Name:")};
    case AnchorKind::Spot: return {QStringLiteral("SPOT") + html3CaptionMark, QStringLiteral("Spot ID:")};
    case AnchorKind::Comment: break;
    }
    return {QStringLiteral("Comment"), QStringLiteral("Comment:")};
}

QString composeAnchorOpening(const QString &name)
{
    return QStringLiteral("<A NAME=\"") + attributeText(trimSpaces(name)) + QStringLiteral("\">");
}

QString composeSpot(const QString &name)
{
    return QStringLiteral("SPOT ID=\"") + attributeText(trimSpaces(name)) + QLatin1Char('"');
}

QString composeComment(const QString &text)
{
    return QStringLiteral("!-- ") + trimSpaces(text) + QStringLiteral(" --");
}

void insertComment(EditTarget &t, const QString &text)
{
    t.replaceSelection(QLatin1Char('<') + composeComment(text) + QLatin1Char('>'));
}

TFName::TFName(QWidget *owner) : ElementDialog(owner, QStringLiteral("FName"), QString())
{
    // The label stands above the field.
    Lname = new QLabel(QStringLiteral("Name:"), this);
    Lname->setObjectName(QStringLiteral("Lname"));
    EName = new QLineEdit(this);
    EName->setObjectName(QStringLiteral("EName"));
    // A comment's field holds the whole selected text, however long.
    EName->setMaxLength(std::numeric_limits<int>::max());
    EName->setMinimumWidth(260);
    Lname->setBuddy(EName);
    body()->addWidget(Lname);
    body()->addWidget(EName);
    prepare(AnchorKind::Anchor);
}

void TFName::prepare(AnchorKind kind, const QString &startText)
{
    const FNamePrompt p = fnamePrompt(kind);
    setWindowTitle(p.caption);
    // The anchor keeps the stored label.
    Lname->setText(p.label);
    QString accessible = p.label;
    accessible.chop(1);   // without the colon
    EName->setAccessibleName(accessible);
    EName->setText(startText);
}

QString TFName::name() const
{
    return EName->text();
}

void TFName::applyVariant(const QString &)
{
    EName->setFocus(Qt::OtherFocusReason);
}

bool TFName::acceptable()
{
    return requireText(EName, mustEnterName);
}

// ---- The builder -------------------------------------------------------------------------

void tagAnchor(MarkupHost &host, const QString &kind, const ShiftState &shift)
{
    Q_UNUSED(shift);
    EditTarget *page = host.target();
    if (!page)
        return;
    const AnchorKind k = anchorKind(kind);
    TFName dialog(host.dialogOwner());
    const FormGlobal named(FName, dialog);
    // A comment offers the selected text; the text stays in the page until the comment is
    // confirmed, so Cancel leaves the page, the selection and the caret as they were.
    QString start;
    if (k == AnchorKind::Comment)
        start = page->selText();
    dialog.prepare(k, start);
    if (!runModal(dialog))
        return;
    const QString name = dialog.name();
    switch (k) {
    case AnchorKind::Anchor:
        tagDoble(host, composeAnchorOpening(name), QStringLiteral("</A>"));
        break;
    case AnchorKind::Spot:
        tagSimples(host, composeSpot(name));
        break;
    case AnchorKind::Comment:
        host.edit([&](EditTarget &t) { insertComment(t, name); });
        break;
    }
}
