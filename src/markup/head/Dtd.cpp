/*
 * Puts a document-type line and a page skeleton into a text. The plain routines work on an
 * EditTarget alone, while the builders ask the user first and then call them inside host.edit().
 * An empty document-type line is the shared signal for "nothing chosen": documentTypeLine gives it
 * for an unknown level and askDocumentType for a dialog that was not confirmed.
 */
#include "markup/head/Dtd.h"

#include "platform/Utiles.h"
#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "markup/head/Pagerole.h"
#include "platform/Modal.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

QString documentTypeLine(const QString &level)
{
    if (level == QLatin1String("2"))
        return QStringLiteral("<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">");
    if (level == QLatin1String("3"))
        return QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3O//DTD W3 HTML 3.0//EN\">");
    if (level == QLatin1String("N"))
        return QStringLiteral("<!DOCTYPE html PUBLIC \"-//Netscape Comm. Corp.//DTD HTML//EN\">");
    return {};
}

// Running it again with another level swaps the line instead of stacking a second one, because the
// three known lines share their first 15 characters and differ only after them.
void putDocumentType(EditTarget &t, const QString &line)
{
    if (t.line(0).left(15) == line.left(15))
        t.replaceLine(0, line);
    else
        t.insertLine(0, line);
}

// A double quote typed into a value would end the attribute early.
static QString attributeValue(const QString &typed)
{
    QString v = trimSpaces(typed);
    v.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return v;
}

QString htmlStartLine(const QString &role)
{
    // A role of blanks counts as none, so no empty ROLE attribute is written.
    if (trimSpaces(role).isEmpty())
        return QStringLiteral("<HTML>");
    return QStringLiteral("<HTML ROLE=\"") + attributeValue(role) + QStringLiteral("\">");
}

QString bodyStartLine(const QString &backgroundImage)
{
    if (trimSpaces(backgroundImage).isEmpty())
        return QStringLiteral("<BODY>");
    return QStringLiteral("<BODY BACKGROUND=\"") + attributeValue(backgroundImage) + QStringLiteral("\">");
}

void appendSkeleton(EditTarget &t, const QString &htmlLine, const QString &bodyLine)
{
    t.appendLines({htmlLine, QStringLiteral("<HEAD>"), QStringLiteral("<TITLE>Put your title here</TITLE>"),
                   QStringLiteral("</HEAD>"), bodyLine});
    // Measured after the body line and before the empty line is added, so this offset marks where
    // the user should start typing. Taken after the next call, it would lie behind the end tags.
    const int caret = int(t.text().size());
    t.appendLines({QString(), QStringLiteral("</BODY>"), QStringLiteral("</HTML>")});
    t.setSelStart(caret);
}

void putInStandardFrame(EditTarget &t, const QString &docTypeLine)
{
    // The old lines must be copied out before clear() discards them; they come back below the
    // separator.
    const QStringList old = t.lines();
    t.clear();
    putDocumentType(t, docTypeLine);
    appendSkeleton(t, htmlStartLine({}), bodyStartLine({}));
    t.appendLine(QString::fromLatin1(standardSeparator));
    // This caret replaces the one appendSkeleton set, and is measured before the old lines return
    // so that it lands on the first of them.
    const int caret = int(t.text().size());
    t.appendLines(old);
    t.setSelStart(caret);
}

// ---- TFDTD -------------------------------------------------------------------------------

TFDTD::TFDTD(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("FDTD"), QStringLiteral("Document Type Definition"))
{
    QHBoxLayout *row = radioLine(this, {{&R2, "R2", QStringLiteral("HTML &2.0")},
                                        {&R3, "R3", QStringLiteral("HTML &3.0")},
                                        {&RN, "RN", QStringLiteral("&Netscape")}},
                                 false);
    for (QRadioButton *r : {R2, R3, RN}) {
        // Reacting to clicked rather than toggled matters twice: setChecked below does not emit
        // it, so presetting a button does not close the dialog, and a click on the button already
        // checked still confirms that choice.
        r->setFont(dialogFont(QStringLiteral("MS Sans Serif"), 13));
        connect(r, &QRadioButton::clicked, this, &TFDTD::Rclick);
    }
    R2->setChecked(true);
    body()->addLayout(row);
    setClientSize(364, 96);
}

// "2" is the fallback when neither of the other buttons is checked, so the result is a level
// documentTypeLine knows.
QString TFDTD::level() const
{
    if (R3->isChecked())
        return QStringLiteral("3");
    if (RN->isChecked())
        return QStringLiteral("N");
    return QStringLiteral("2");
}

void TFDTD::Rclick()
{
    accept();
}

// ---- The builders ------------------------------------------------------------------------

// The document-type line the user picks; empty when the dialog was not confirmed.
static QString askDocumentType(MarkupHost &host)
{
    TFDTD dialog(host.dialogOwner());
    if (!runModal(dialog))
        return {};
    return documentTypeLine(dialog.level());
}

QString tagDTD(MarkupHost &host)
{
    // Without a target there is nothing to edit, so the question is not even asked.
    if (!host.target())
        return QStringLiteral("cancel");
    const QString line = askDocumentType(host);
    if (line.isEmpty())
        return QStringLiteral("cancel");
    host.edit([&](EditTarget &t) { putDocumentType(t, line); });
    // The known lines all begin with the same word after "!", so this is "O" for each level, which
    // a caller can tell from "cancel".
    return line.mid(3, 1);
}

void tagStandard(MarkupHost &host)
{
    if (!host.target())
        return;
    // The page is rebuilt only once the type is confirmed: Cancel leaves text and caret as
    // they were.
    const QString line = askDocumentType(host);
    if (line.isEmpty())
        return;
    host.edit([&](EditTarget &t) { putInStandardFrame(t, line); });
}

void writeHTML(MarkupHost &host, const QString &level)
{
    host.edit([&](EditTarget &t) {
        const QString docType = documentTypeLine(level);
        // An unknown level adds no document-type line, but the plain skeleton still follows.
        if (!docType.isEmpty())
            t.appendLine(docType);
        QString html = htmlStartLine({});
        QString body = bodyStartLine({});
        // Level "2" skips the question and keeps the bare HTML and BODY lines prepared above.
        if (level == QLatin1String("3") || level == QLatin1String("N")) {
            Tspecs specs(host.dialogOwner());
            if (!runModal(specs))
                return;
            const SpecsFields f = specs.fields();
            html = htmlStartLine(f.role);
            body = bodyStartLine(f.backgroundImage);
        }
        appendSkeleton(t, html, body);
    });
}
