/*
 * Decides what a picture field ends up naming in the tag, and copies the picture beside the page
 * when that is needed. Data runs one way: lookAtPicture() collects the facts, planPictureCopy()
 * turns them into a plan, and carryOutCopy() shows the messages, copies and returns the name. The
 * facts must come from the same field and page folder as the plan, and they are not gathered again
 * before the copy is made.
 */
#include "markup/body/CopyRule.h"

#include "platform/Utiles.h"
#include "platform/Modal.h"

#include <QDir>
#include <QFileInfo>

// Whether the name has a folder part at all (a bare name is named as it stands).
static bool hasFolder(const QString &name)
{
    return name.contains(QLatin1Char('/'));
}

PictureFacts lookAtPicture(const QString &field, const QString &pageFolder)
{
    PictureFacts f;
    // The facts stay empty here. The plan returns for an empty field or page folder before it
    // reads them.
    if (field.isEmpty() || pageFolder.isEmpty())
        return f;
    const QDir page(pageFolder);
    // An absolute name is kept and a relative one is joined to the page's folder: "../img/a.gif"
    // with the page in "/site/docs" gives "/site/img/a.gif".
    f.sourcePath = QDir::cleanPath(page.absoluteFilePath(field));
    const QFileInfo source(f.sourcePath);
    f.sourceExists = source.exists();
    f.sourceIsFile = source.isFile();
    f.sourceReadable = f.sourceIsFile && source.isReadable();
    f.sourceCanonical = source.canonicalFilePath();
    // The folder the name lies in, as the name spells it (a link to a file elsewhere still
    // lies in its own folder).
    f.sourceFolderCanonical = QFileInfo(QFileInfo(page.absoluteFilePath(field)).absolutePath()).canonicalFilePath();
    const QFileInfo folder(pageFolder);
    f.pageFolderCanonical = folder.canonicalFilePath();
    f.pageFolderWritable = folder.isDir() && folder.isWritable();
    const QString name = QFileInfo(field).fileName();
    if (!name.isEmpty()) {
        f.targetPath = page.filePath(name);
        const QFileInfo target(f.targetPath);
        // exists() follows links and is false for a broken one, which still occupies the name.
        // Counted as existing but not as a file, it leads to Fail, not to a silent copy.
        f.targetExists = target.exists() || target.isSymLink();
        f.targetIsFile = target.isFile();
        f.targetCanonical = target.canonicalFilePath();
    }
    return f;
}

static QString cannotCopy(const QString &source, const QString &target, const QString &why)
{
    // One arg() call fills all three places at once, so a "%2" inside a file name is not taken for
    // a placeholder.
    return QStringLiteral("The picture \"%1\" could not be copied to \"%2\": %3.")
        .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), why);
}

PictureCopyPlan planPictureCopy(const QString &field, bool copyAndTruncate,
                                const QString &pageFolder, bool refuseUntitled,
                                const PictureFacts &facts)
{
    PictureCopyPlan plan;
    // With the default action Name, an early return leaves the tag with the field as typed.
    plan.reference = field;
    plan.fallback = field;
    if (!copyAndTruncate)
        return plan;
    if (pageFolder.isEmpty()) {
        if (refuseUntitled) {
            plan.action = PictureCopyPlan::Refuse;
            plan.message = QString::fromLatin1(saveBeforeCopyWarning);
        }
        return plan;
    }
    // A bare name is not looked up: it is kept even if no such file exists.
    if (field.isEmpty() || !hasFolder(field))
        return plan;
    const QString name = QFileInfo(field).fileName();
    plan.source = facts.sourcePath;
    plan.target = facts.targetPath;
    // A field such as "pics/" ends in a slash and has no file name part.
    if (name.isEmpty()) {
        plan.action = PictureCopyPlan::Fail;
        plan.message = cannotCopy(field, pageFolder, QStringLiteral("it names a folder, not a file"));
        return plan;
    }
    // Already in the page's folder, however the name spells the folder: named alone. A link
    // elsewhere to a file of the page's folder names that file.
    if (!facts.pageFolderCanonical.isEmpty()) {
        // For a page in "/site", "/site/a.gif" becomes "a.gif". The picture itself need not exist
        // for this.
        if (facts.sourceFolderCanonical == facts.pageFolderCanonical) {
            plan.reference = name;
            return plan;
        }
        const QFileInfo real(facts.sourceCanonical);
        if (!facts.sourceCanonical.isEmpty() && real.absolutePath() == facts.pageFolderCanonical) {
            plan.reference = real.fileName();
            return plan;
        }
    }
    // The name in the page's folder already is the source (a link to it): nothing to copy.
    if (!facts.sourceCanonical.isEmpty() && facts.targetCanonical == facts.sourceCanonical) {
        // The emptiness test above matters: two missing files both have an empty canonical path
        // and would compare equal.
        plan.reference = name;
        return plan;
    }
    plan.reference = name;
    QString why;
    // The order matters: a missing file also fails the two tests after this one, so its own reason
    // has to come first.
    if (!facts.sourceExists)
        why = QStringLiteral("there is no such file");
    else if (!facts.sourceIsFile)
        why = QStringLiteral("it is not a regular file");
    else if (!facts.sourceReadable)
        why = QStringLiteral("it cannot be read");
    else if (facts.targetExists && !facts.targetIsFile)
        why = QStringLiteral("something that is not a file has that name there");
    else if (!facts.pageFolderWritable)
        why = QStringLiteral("the page's folder cannot be written");
    if (!why.isEmpty()) {
        plan.action = PictureCopyPlan::Fail;
        plan.message = cannotCopy(facts.sourcePath, facts.targetPath, why);
        return plan;
    }
    // An existing target is by now a regular file other than the source, so replacing it would
    // lose its content.
    plan.action = facts.targetExists ? PictureCopyPlan::AskReplace : PictureCopyPlan::Copy;
    if (plan.action == PictureCopyPlan::AskReplace)
        plan.message = QStringLiteral("The page's folder already holds a different file named \"%1\".\nReplace it with \"%2\"?")
                           .arg(name, QDir::toNativeSeparators(facts.sourcePath));
    return plan;
}

std::optional<QString> carryOutCopy(const PictureCopyPlan &plan, QWidget *parent)
{
    switch (plan.action) {
    case PictureCopyPlan::Name:
        return plan.reference;
    case PictureCopyPlan::Refuse:
        Modal::message(plan.message, Modal::Kind::Warning, Modal::Buttons::Ok, parent);
        return std::nullopt;
    case PictureCopyPlan::Fail:
        Modal::message(plan.message, Modal::Kind::Error, Modal::Buttons::Ok, parent);
        // A failed copy does not keep the dialog open: the caller gets the name as typed.
        return plan.fallback;
    case PictureCopyPlan::AskReplace:
        if (Modal::message(plan.message, Modal::Kind::Confirmation, Modal::Buttons::YesCancel, parent)
            != Modal::Answer::Yes)
            return std::nullopt;
        [[fallthrough]];
    case PictureCopyPlan::Copy: {
        // A link of the picture's name in the page's folder is replaced, never written through.
        QString why;
        if (!copyFileTo(plan.source, plan.target, &why)) {
            Modal::message(cannotCopy(plan.source, plan.target, why), Modal::Kind::Error, Modal::Buttons::Ok, parent);
            return plan.fallback;
        }
        return plan.reference;
    }
    }
    // Each action returns above, so only a value outside the enum gets here.
    return plan.reference;
}
