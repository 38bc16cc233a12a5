/*
 * Builds the start tag of a hyperlink or a LINK head element from what the user enters in one
 * dialog. TLink collects the fields, acceptable() holds back an empty target, and compose() turns
 * the fields into text through composeLink, which shortens the target with linkTarget in quarvel
 * style. The window title selects the element, so a builder sets it before showing the dialog.
 * TagText goes in as the mode code and comes back as the finished tag, which tagHLInk wraps around
 * the selection.
 */
#include "markup/head/Headlink.h"

#include "markup/MarkupHost.h"
#include "platform/Utiles.h"
#include "markup/Compose.h"
#include "markup/Maintags.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

QStringList relationNames()
{
    return {QStringLiteral("Banner"), QStringLiteral("Bookmark"), QStringLiteral("Copyright"),
            QStringLiteral("Glossary"), QStringLiteral("Help"), QStringLiteral("Home"),
            QStringLiteral("Index"), QStringLiteral("Next"), QStringLiteral("Previous"),
            QStringLiteral("StyleSheet"), QStringLiteral("ToC"), QStringLiteral("Up")};
}

QString linkTarget(const QString &href, bool quarvel)
{
    // Outside quarvel style, trimming is the only change. In that style "docs/a.htm" becomes
    // "a.htm" and "C:/site/a.htm" also becomes "a.htm", while "mailto:x" stays whole.
    const QString v = trimSpaces(href);
    if (!quarvel || v.startsWith(QLatin1Char('#')))
        return v;
    // A scheme has two letters at least, so that a drive letter is not taken for one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(v).hasMatch())
        return v;
    const QString name = QFileInfo(v).fileName();
    // A path that ends in a slash, such as "docs/", has no file name, so it is kept rather than
    // written as an empty target.
    return name.isEmpty() ? v : name;
}

QString composeLink(const LinkFields &f, bool anchor, bool quarvel)
{
    // The region gets its "rect " prefix inside the quotes: "0,0,50,20" gives SHAPE="rect
    // 0,0,50,20". The emptiness test trims first, so a region of blanks leaves no bare "rect ".
    return (anchor ? QStringLiteral("<A") : QStringLiteral("<LINK"))
        + quotedAttribute(QStringLiteral("HREF"), linkTarget(f.href, quarvel))
        + quotedAttribute(QStringLiteral("NAME"), f.name)
        + quotedAttribute(QStringLiteral("TITLE"), f.title)
        + quotedAttribute(QStringLiteral("REL"), f.rel)
        + quotedAttribute(QStringLiteral("REV"), f.rev)
        + (trimSpaces(f.shape).isEmpty()
               ? QString()
               : QStringLiteral(" SHAPE=\"rect ") + attributeText(trimSpaces(f.shape)) + QLatin1Char('"'))
        + QLatin1Char('>');
}

QString missingLinkField(const LinkFields &f)
{
    return trimSpaces(f.href).isEmpty() ? QStringLiteral("EHREF") : QString();
}

TLink::TLink(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("Link"), QStringLiteral("LINK"))
{
    setDialogFont(QStringLiteral("MS Sans Serif"), 11, true);
    // A chosen page inside the page's folder is linked relative to it, so that the link works
    // wherever the site is copied.
    EHREF = pageFileRow(QStringLiteral("EHREF"), QStringLiteral("HREF:"), htmlFilter, QStringLiteral("Simage"),
                        QStringLiteral("Select the document"),
                        QStringLiteral("Gives the URI of the head anchor of a hyperlink"));
    // The row above creates the button under this object name, so the lookup must follow it and
    // use the same spelling.
    Simage = findChild<QToolButton *>(QStringLiteral("Simage"));
    EName = editRow(QStringLiteral("EName"), QStringLiteral("Name:"),
                    QStringLiteral("Gives the name of the anchor, and makes it available as a head of a hyperlink"));
    ETitle = editRow(QStringLiteral("ETitle"), QStringLiteral("Title:"),
                     QStringLiteral("Suggest a title for the destination resource"));
    CRelO = comboRow(QStringLiteral("CRelO"), QStringLiteral("Relationship:"),
                     QStringLiteral("Gives the relationship(s) describe by the hyperlink"), true);
    CRelR = comboRow(QStringLiteral("CRelR"), QStringLiteral("Reverse Relationship:"),
                     QStringLiteral("Same as the REL attribute, but in the reverse direction"), true);
    EShape = editRow(QStringLiteral("EShape"), QStringLiteral("Shape:"),
                     QStringLiteral("Define a rectangular region: left,top,right,bottom"));
    // Filling an empty combo box selects its first entry. Without this reset an untouched list
    // would report "Banner" and add a relation nobody chose.
    for (QComboBox *c : {CRelO, CRelR}) {
        c->addItems(relationNames());
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
    setClientSize(462, 206);
}

LinkFields TLink::fields() const
{
    // The values follow the member order of LinkFields. All of them are strings, so a swapped pair
    // would still compile.
    return {EHREF->text(), EName->text(), ETitle->text(), CRelO->currentText(), CRelR->currentText(),
            EShape->text()};
}

void TLink::applyVariant(const QString &code)
{
    if (code == QLatin1String("2")) {
        EShape->setEnabled(false);
        setRowVisible(EShape, false);
    } else if (code == QLatin1String("q")) {
        // The hidden rows keep their widgets, so fields() can still read them.
        for (QWidget *w : std::initializer_list<QWidget *>{EName, ETitle, CRelO, CRelR, EShape})
            setRowVisible(w, false);
    }
    ElementDialog::applyVariant(code);
    // The focus is set after the base class has run, so that HREF has the last word on it.
    EHREF->setFocus(Qt::OtherFocusReason);
}

bool TLink::acceptable()
{
    if (missingLinkField(fields()).isEmpty())
        return true;
    refuse(EHREF, mustEnterValue);
    return false;
}

void TLink::compose()
{
    // The caption decides the element: "Hypertext Link" starts with H and gives an anchor, "Link"
    // gives a LINK. Rewording a caption can therefore change the markup.
    TagText = composeLink(fields(), windowTitle().startsWith(QLatin1Char('H')),
                          styleMode == QLatin1String("quarvel"));
}

// ---- The builder -------------------------------------------------------------------------

void tagHLInk(MarkupHost &host, const ShiftState &shift)
{
    TLink dialog(host.dialogOwner());
    dialog.setWindowTitle(QStringLiteral("Hypertext Link"));
    dialog.TagText = host.HTML3Enabled(shift) ? QStringLiteral("3") : QStringLiteral("2");
    dialog.takeFrom(host);
    // Checked last, so that "q" replaces the "3" or "2" chosen above.
    if (dialog.styleMode == QLatin1String("quarvel"))
        dialog.TagText = QStringLiteral("q");
    if (!runModal(dialog))
        return;
    tagDoble(host, dialog.TagText, QStringLiteral("</A>"));
}
