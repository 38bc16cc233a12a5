// The copy rule of the picture fields: the plan over real folders (the same folder however it
// is spelled, another folder, an untitled page, a different file of the same name, a source
// that cannot be read, a name holding a colon), then carrying it out: copy, the question
// before replacing, and a reported failure.
#include "markup/body/CopyRule.h"
#include "FullDisk.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "PrintQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class CopyRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        ASSERT_TRUE(QDir(root).mkpath("web/img"));
        ASSERT_TRUE(QDir(root).mkpath("pics"));
        page = root + "/web/";
        write("web/a.gif", "in page");
        write("web/img/b.gif", "in img");
        write("pics/c.gif", "picture c");
        write("pics/a.gif", "another a");
        write("pics/x:y.gif", "colon");
        write("pics/e.gif", "picture e");
        ASSERT_TRUE(QFile::link(root + "/web", root + "/weblink"));
        ASSERT_TRUE(QFile::link(root + "/web/a.gif", root + "/pics/toa.gif"));
        ASSERT_TRUE(QFile::link(root + "/pics/e.gif", root + "/web/e.gif"));
        ASSERT_EQ(mkfifo(QFile::encodeName(root + "/pics/pipe.gif").constData(), 0600), 0);
    }
    void write(const QString &rel, const QByteArray &bytes)
    {
        ASSERT_TRUE(TestFiles::writeBytes(root + "/" + rel, bytes));
    }
    PictureCopyPlan plan(const QString &field, bool copy = true, const QString &folder = QString("-"),
                         bool refuseUntitled = true)
    {
        const QString f = folder == "-" ? page : folder;
        return planPictureCopy(field, copy, f, refuseUntitled, lookAtPicture(field, f));
    }
    QTemporaryDir tmp;
    QString root, page;
};

TEST_F(CopyRule, Plans)
{
    const struct {
        const char *name;
        QString field;
        PictureCopyPlan::Action action;
        const char *reference;
    } table[] = {
        {"same folder, exact", page + "a.gif", PictureCopyPlan::Name, "a.gif"},
        {"same folder, other spelling", root + "/web//./a.gif", PictureCopyPlan::Name, "a.gif"},
        {"same folder, relative", "./a.gif", PictureCopyPlan::Name, "a.gif"},
        {"same folder, through a folder link", root + "/weblink/a.gif", PictureCopyPlan::Name, "a.gif"},
        {"a link elsewhere to the file in the page's folder", root + "/pics/toa.gif", PictureCopyPlan::Name, "a.gif"},
        {"a bare name", "a.gif", PictureCopyPlan::Name, "a.gif"},
        {"the page's folder links the name to the source", root + "/pics/e.gif", PictureCopyPlan::Name, "e.gif"},
        {"a subfolder of the page's folder", page + "img/b.gif", PictureCopyPlan::Copy, "b.gif"},
        {"relative subfolder", "img/b.gif", PictureCopyPlan::Copy, "b.gif"},
        {"another folder", root + "/pics/c.gif", PictureCopyPlan::Copy, "c.gif"},
        {"a name holding a colon", root + "/pics/x:y.gif", PictureCopyPlan::Copy, "x:y.gif"},
        {"a different file of the same name", root + "/pics/a.gif", PictureCopyPlan::AskReplace, "a.gif"},
        {"no such file", root + "/pics/none.gif", PictureCopyPlan::Fail, ""},
        {"a folder", root + "/pics", PictureCopyPlan::Fail, ""},
        {"a pipe is never opened", root + "/pics/pipe.gif", PictureCopyPlan::Fail, ""},
        {"a URL", "http://example.org/a.gif", PictureCopyPlan::Fail, ""},
    };
    for (const auto &row : table) {
        const PictureCopyPlan p = plan(row.field);
        EXPECT_EQ(p.action, row.action) << row.name;
        if (row.action == PictureCopyPlan::Fail) {
            EXPECT_EQ(p.fallback, row.field) << row.name;   // the tag keeps the full path
            EXPECT_FALSE(p.message.isEmpty()) << row.name;
        } else {
            EXPECT_EQ(p.reference, QString(row.reference)) << row.name;
        }
        if (row.action == PictureCopyPlan::Copy) {
            EXPECT_EQ(p.target, page + row.reference) << row.name;
        }
    }
}

TEST_F(CopyRule, NotCopyAndUntitled)
{
    const QString c = root + "/pics/c.gif";
    PictureCopyPlan p = plan(c, false);
    EXPECT_EQ(p.action, PictureCopyPlan::Name);
    EXPECT_EQ(p.reference, c);
    p = plan(c, false, QString());   // untitled page, not copied: full path, no refusal
    EXPECT_EQ(p.action, PictureCopyPlan::Name);
    EXPECT_EQ(p.reference, c);
    p = plan(c, true, QString());
    EXPECT_EQ(p.action, PictureCopyPlan::Refuse);
    EXPECT_EQ(p.message, "Save your page before insert and copy a image");
    p = plan(c, true, QString(), false);
    EXPECT_EQ(p.action, PictureCopyPlan::Name);
    EXPECT_EQ(p.reference, c);
}

TEST_F(CopyRule, UnreadableSource)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const QString c = root + "/pics/c.gif";
    ASSERT_TRUE(QFile::setPermissions(c, QFile::WriteOwner));
    const PictureCopyPlan p = plan(c);
    EXPECT_EQ(p.action, PictureCopyPlan::Fail);
    EXPECT_TRUE(p.message.contains("cannot be read")) << p.message.toStdString();
}

TEST_F(CopyRule, CarryingOut)
{
    ModalScript script;
    // A plain copy: the bare name.
    EXPECT_EQ(carryOutCopy(plan(root + "/pics/c.gif"), nullptr), std::optional<QString>("c.gif"));
    EXPECT_EQ(TestFiles::readBytes(page + "c.gif"), "picture c");

    // A different file of that name: kept without a Yes, the dialog stays open.
    script.answer(Modal::Answer::Cancel).answer(Modal::Answer::Yes);
    EXPECT_EQ(carryOutCopy(plan(root + "/pics/a.gif"), nullptr), std::nullopt);
    EXPECT_EQ(TestFiles::readBytes(page + "a.gif"), "in page");
    EXPECT_EQ(carryOutCopy(plan(root + "/pics/a.gif"), nullptr), std::optional<QString>("a.gif"));
    EXPECT_EQ(TestFiles::readBytes(page + "a.gif"), "another a");

    // A failure says which file; the tag keeps the full path.
    script.answer(Modal::Answer::Ok);
    const QString none = root + "/pics/none.gif";
    EXPECT_EQ(carryOutCopy(plan(none), nullptr), std::optional<QString>(none));
    ASSERT_EQ(script.messages().size(), 3);
    EXPECT_TRUE(script.messages().last().contains(none));
    EXPECT_TRUE(script.messages().last().contains("no such file"));

    // The untitled refusal: a warning, the dialog stays open.
    script.answer(Modal::Answer::Ok);
    EXPECT_EQ(carryOutCopy(plan(none, true, QString()), nullptr), std::nullopt);
    EXPECT_EQ(script.messages().last(), "Save your page before insert and copy a image");
    EXPECT_TRUE(script.allUsed());
    EXPECT_EQ(script.unexpected(), 0);
}

// A picture copied onto a disk that fills: no short or empty picture is left in the page's
// folder (an older one of that name stays whole), the user reads which file and why, and the
// tag names the picture where it is.
TEST_F(CopyRule, AFullDiskCopiesNothingAndSaysWhy)
{
    write("pics/big.gif", QByteArray(20000, 'g'));
    write("pics/a.gif", QByteArray(20000, 'a'));
    ModalScript script;
    script.answer(Modal::Answer::Ok).answer(Modal::Answer::Yes).answer(Modal::Answer::Ok);
    const QString big = root + "/pics/big.gif", a = root + "/pics/a.gif";
    const PictureCopyPlan copy = plan(big), replace = plan(a);
    ASSERT_EQ(copy.action, PictureCopyPlan::Copy);
    ASSERT_EQ(replace.action, PictureCopyPlan::AskReplace);
    {
        TestFiles::FullDisk full(4096);
        ASSERT_TRUE(full.made());
        EXPECT_EQ(carryOutCopy(copy, nullptr), std::optional<QString>(big));
        EXPECT_EQ(carryOutCopy(replace, nullptr), std::optional<QString>(a));
    }
    EXPECT_FALSE(QFileInfo::exists(page + "big.gif"));
    EXPECT_EQ(TestFiles::readBytes(page + "a.gif"), "in page");
    const QString reason = TestFiles::FullDisk::reason();
    ASSERT_EQ(script.messages().size(), 3);
    EXPECT_EQ(script.messages().at(0), "The picture \"" + big + "\" could not be copied to \"" + page + "big.gif\": " + reason + ".");
    EXPECT_TRUE(script.messages().at(2).endsWith(reason + ".")) << script.messages().at(2).toStdString();
    EXPECT_EQ(script.unexpected(), 0);
}

// The page's folder holds a link of the picture's name to a file outside it: answering Yes to
// replacing it puts the picture in the link's place; the file outside is not written.
TEST_F(CopyRule, ALinkInThePagesFolderIsReplacedNotWrittenThrough)
{
    write("victim.txt", "outside the page's folder");
    write("pics/b.gif", "picture b");
    ASSERT_TRUE(QFile::link("../victim.txt", page + "b.gif"));
    const PictureCopyPlan p = plan(root + "/pics/b.gif");
    ASSERT_EQ(p.action, PictureCopyPlan::AskReplace);
    ModalScript script;
    script.answer(Modal::Answer::Yes);
    EXPECT_EQ(carryOutCopy(p, nullptr), std::optional<QString>("b.gif"));
    EXPECT_FALSE(QFileInfo(page + "b.gif").isSymLink());
    EXPECT_EQ(TestFiles::readBytes(page + "b.gif"), "picture b");
    EXPECT_EQ(TestFiles::readBytes(root + "/victim.txt"), "outside the page's folder");
}

} // namespace
