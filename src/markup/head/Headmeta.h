// The META dialog: a refresh that opens another page after some seconds.
#pragma once

#include "markup/ElementDialog.h"

class QLineEdit;

struct MetaFields {
    QString url, content;   // the page to open ("HTTP Equiv.") and the seconds to wait
};

// "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"content; URL=url\">"; a refresh of the page itself,
// without "; URL=", when no URL is given.
QString composeMeta(const MetaFields &f);
// "EContent" while the seconds are empty, else empty.
QString missingMetaField(const MetaFields &f);

class TMeta : public ElementDialog {
    Q_OBJECT
public:
    explicit TMeta(QWidget *owner);
    QLineEdit *EHTTP = nullptr, *EContent = nullptr;
    MetaFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};
