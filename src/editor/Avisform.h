// The size and position of a video shown from a link: the AVI size dialog.
#pragma once

#include "markup/ElementDialog.h"

class QLineEdit;

// What the last confirmed AVI size dialog left: left, top, width and height, each trimmed and
// followed by a comma.
extern QString aviLinkPrefix;

struct AviFields {
    QString left, top, width, height;
};

// "10,20,320,240," from the four trimmed fields.
QString composeAviPrefix(const AviFields &f);
// The first empty field in the order left, top, width, height: 0 to 3, or -1 when all are filled.
int firstEmptyAviField(const AviFields &f);
// The opening text of an AVI link: "<A HREF=\"" + prefix + path + "\">".
QString aviLinkOpening(const QString &prefix, const QString &path);

class TaviFORM : public ElementDialog {
    Q_OBJECT
public:
    explicit TaviFORM(QWidget *owner);
    QLineEdit *_left = nullptr;
    QLineEdit *_top = nullptr;
    QLineEdit *_width = nullptr;
    QLineEdit *_height = nullptr;
    AviFields fields() const;

protected:
    void applyVariant(const QString &code) override;
    bool acceptable() override;
};
