// The ISINDEX dialog: a prompt and, in its HTML 3.0 variant, the document to search.
#pragma once

#include "markup/ElementDialog.h"

class QLineEdit;
class QToolButton;

struct IsindexFields {
    QString prompt, document;
};

// "<ISINDEX", " PROMPT=\"...\"" and " HREF=\"...\"" for the fields that are not empty, ">".
QString composeIsindex(const IsindexFields &f);

// Mode "3": the HTML 3.0 variant; any other mode is the extension variant, without the document.
class TISINDEX : public ElementDialog {
    Q_OBJECT
public:
    explicit TISINDEX(QWidget *owner);
    QLineEdit *EPrompt = nullptr;
    QLineEdit *Edoc = nullptr;
    QToolButton *Simage = nullptr;
    IsindexFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    void compose() override;
};
