// The link dialog: a hypertext link (A) or a LINK head element, as its caption says.
#pragma once

#include "markup/ElementDialog.h"

#include <QStringList>

class MarkupHost;
class QComboBox;
class QLineEdit;
class QToolButton;
struct ShiftState;

struct LinkFields {
    QString href, name, title, rel, rev, shape;
};

// The relation names of both relationship lists, in their order.
QStringList relationNames();
// The link target as written: trimmed; for a page meant for the publication viewer only the
// file name of a path, while a target with a scheme ("http:", "mailto:") or a bare "#fragment"
// stays whole.
QString linkTarget(const QString &href, bool quarvel);
// "<A" (anchor) or "<LINK", then HREF, NAME, TITLE, REL, REV and SHAPE ("rect " and the
// region) for the fields that are not empty, then ">".
QString composeLink(const LinkFields &f, bool anchor, bool quarvel);
// The designer name of the field an OK must not leave empty ("EHREF"), or empty when complete.
QString missingLinkField(const LinkFields &f);

// Mode "2": no shape; "3": the HTML 3.0 variant; "q": only the HREF row.
class TLink : public ElementDialog {
    Q_OBJECT
public:
    explicit TLink(QWidget *owner);
    QLineEdit *EHREF = nullptr, *EName = nullptr, *ETitle = nullptr, *EShape = nullptr;
    QComboBox *CRelO = nullptr, *CRelR = nullptr;
    QToolButton *Simage = nullptr;
    LinkFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
    void compose() override;
};

// Wraps the selection in a hypertext link.
void tagHLInk(MarkupHost &host, const ShiftState &shift);
