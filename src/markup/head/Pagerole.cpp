/*
 * Lays out a small dialog for a page's role and background image, and hands both texts back
 * through fields(). It neither checks the input nor composes a tag, so the caller must deal with
 * empty values.
 */
#include "markup/head/Pagerole.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

Tspecs::Tspecs(QWidget *owner)
    : ElementDialog(owner, QStringLiteral("specs"), QStringLiteral("Role and Background"), false)
{
    // The rows are placed by hand in one grid, which keeps both labels and both fields aligned and
    // leaves a third column for the file button.
    auto *grid = new QGridLayout;
    auto *roleLabel = new QLabel(QStringLiteral("Role:"), this);
    Erole = new QLineEdit(this);
    Erole->setObjectName(QStringLiteral("Erole"));
    Erole->setAccessibleName(QStringLiteral("Role:"));
    roleLabel->setBuddy(Erole);
    auto *imageLabel = new QLabel(QStringLiteral("Background image"), this);
    EBImage = new QLineEdit(this);
    EBImage->setObjectName(QStringLiteral("EBImage"));
    EBImage->setAccessibleName(QStringLiteral("Background image"));
    imageLabel->setBuddy(EBImage);
    // The chooser is tied to EBImage, so the field has to be created first.
    Sbullet = fileChooser(EBImage, imageFilter, QStringLiteral("Sbullet"), QStringLiteral("Select image file"));
    grid->addWidget(roleLabel, 0, 0);
    grid->addWidget(Erole, 0, 1);
    grid->addWidget(imageLabel, 1, 0);
    grid->addWidget(EBImage, 1, 1);
    grid->addWidget(Sbullet, 1, 2);
    body()->addLayout(grid);
    setClientSize(427, 151);
}

SpecsFields Tspecs::fields() const
{
    // Both texts are returned untrimmed, in the member order of SpecsFields.
    return {Erole->text(), EBImage->text()};
}
