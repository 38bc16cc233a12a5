// The document type: its three lines, the dialog that asks for one, and the plain routines
// that put the line and the page skeleton into a text.
#pragma once

#include "markup/ElementDialog.h"

#include <QString>
#include <QStringList>

class EditTarget;
class MarkupHost;
class QRadioButton;

// The document-type line of a level ("2", "3", "N"); empty for any other text.
QString documentTypeLine(const QString &level);
// The separator between a new skeleton and the text it was put in front of.
inline constexpr const char *standardSeparator = "<!-- End of document. Review lines below -->";

// Puts the line at the top: it replaces line 0 when that starts with the same 15 characters
// ("<!DOCTYPE html "), otherwise it goes in above line 0.
void putDocumentType(EditTarget &t, const QString &line);
// "<HTML>", or the start line with the role when one is given.
QString htmlStartLine(const QString &role);
// "<BODY>", or the body line with the background image when one is given.
QString bodyStartLine(const QString &backgroundImage);
// Appends the skeleton and leaves the caret at the start of the empty line inside the body.
void appendSkeleton(EditTarget &t, const QString &htmlLine, const QString &bodyLine);
// The page after "Standard tags": the document-type line, the skeleton, the separator and the
// old lines; the caret at the start of the first old line.
void putInStandardFrame(EditTarget &t, const QString &docTypeLine);

class TFDTD : public ElementDialog {
    Q_OBJECT
public:
    explicit TFDTD(QWidget *owner);
    QRadioButton *R2 = nullptr, *R3 = nullptr, *RN = nullptr;
    // The level of the selected button: "2", "3" or "N".
    QString level() const;
    // A click on any of the buttons closes the dialog with OK.
    void Rclick();
};

// ---- The builders ------------------------------------------------------------------------
// Asks for the document type and puts its line at the top of the page: "cancel", or the
// fourth character of the line written.
QString tagDTD(MarkupHost &host);
// Puts the document-type line and the skeleton in front of the page's text.
void tagStandard(MarkupHost &host);
// Appends the page skeleton, with the document-type line of a level "2", "3" or "N" (the last
// two ask for the page's role and background first).
void writeHTML(MarkupHost &host, const QString &level);
