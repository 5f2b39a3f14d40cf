/*
 * Tests how stored paths, written with backslashes and in any letter case, resolve to the files
 * actually on disk. It also tests the existence checks built on that resolution, and storedForm,
 * which turns native paths back into backslash form. The fixture creates a temporary program
 * folder whose names differ in case from the stored paths used.
 */
#include "platform/core/stored_path.h"

#include "file_helpers.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program folder whose files were made with other case than the system's stored paths use.
class StoredPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prog = dir.path();
        testfiles::put(prog + "/Data/PIC/1.Jpg", "jpeg");
        testfiles::put(prog + "/sys.dat", "[sys]\r\n");
        // sound is made as an empty folder, so a folder can be matched without any file in it.
        QDir(prog).mkpath("Data/sound");
    }

    QTemporaryDir dir;
    QString prog;
};

TEST_F(StoredPathTest, StoredPathsResolveWithoutRegardToCase)
{
    struct Case {
        QString given;     // appended to the program folder
        QString expected;  // relative to the program folder
    };
    // Components are matched one by one; from the first missing one on, the rest is kept as given,
    // so a file about to be made or a missing subtree still gets the real case of the part that
    // exists.
    const Case cases[] = {
        {"\\DATA\\pic\\1.jpg", "/Data/PIC/1.Jpg"},
        {"\\data\\Pic\\1.JPG", "/Data/PIC/1.Jpg"},
        {"\\Data\\PIC\\1.Jpg", "/Data/PIC/1.Jpg"},      // exact: taken as it is
        {"\\\\DATA//pic\\\\1.jpg", "/Data/PIC/1.Jpg"},  // repeated separators
        {"/DATA/pic/1.jpg", "/Data/PIC/1.Jpg"},         // native separators
        {"\\DATA\\", "/Data/"},
        {"\\data\\", "/Data/"},
        {"\\SYS.DAT", "/sys.dat"},
        {"\\DATA\\pic\\New.jpg", "/Data/PIC/New.jpg"},  // a file about to be made
        {"\\DATA\\Missing\\Sub\\x.ini", "/Data/Missing/Sub/x.ini"},
        {"\\DATA\\SOUND", "/Data/sound"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nativePath(prog + c.given), prog + c.expected) << c.given.toStdString();
}

TEST_F(StoredPathTest, WholePathsPassThrough)
{
    struct Case {
        QString given;
        QString expected;
    };
    // Paths whose first component doesn't exist keep their case and only have their separators
    // turned to '/'.
    const Case cases[] = {
        {"/media/cd-that-is-not-there/x.jpg", "/media/cd-that-is-not-there/x.jpg"},
        {"\\media\\cd-that-is-not-there\\x.jpg", "/media/cd-that-is-not-there/x.jpg"},
        {"", ""},
        {"\\", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nativePath(c.given), c.expected) << c.given.toStdString();

    QString windowsStyle = prog + "/data/pic/1.jpg";
    // Every separator becomes a backslash, the temporary folder's own too, and the whole path
    // still resolves.
    windowsStyle.replace(u'/', u'\\');
    EXPECT_EQ(nativePath(windowsStyle), prog + "/Data/PIC/1.Jpg");
}

TEST_F(StoredPathTest, ExactNameWinsAndTheChoiceAmongOthersIsFixed)
{
    QDir(prog).mkpath("dup");
    QDir(prog).mkpath("DUP");
    QDir(prog).mkpath("Dup");
    EXPECT_EQ(nativePath(prog + "\\dup"), prog + "/dup");
    // In code-unit order upper-case letters precede lower-case ones, so among DUP, Dup and dup the
    // lookup without an exact match takes DUP.
    EXPECT_EQ(nativePath(prog + "\\Dup"), prog + "/Dup");
    // No exact match: the first name in code-unit order, whatever order the folder lists.
    EXPECT_EQ(nativePath(prog + "\\dUp"), prog + "/DUP");
}

TEST_F(StoredPathTest, ExistenceTestsGoThroughTheSameResolution)
{
    struct Case {
        QString given;
        bool path, file, directory;
    };
    // 2.jpg doesn't exist, so all three checks are false for it; a trailing separator doesn't stop
    // a folder counting as a directory.
    const Case cases[] = {
        {"\\DATA\\PIC\\1.JPG", true, true, false},
        {"\\data", true, false, true},
        {"\\data\\", true, false, true},
        {"\\data\\pic\\2.jpg", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pathExists(prog + c.given), c.path) << c.given.toStdString();
        EXPECT_EQ(fileExists(prog + c.given), c.file) << c.given.toStdString();
        EXPECT_EQ(directoryExists(prog + c.given), c.directory) << c.given.toStdString();
    }
}

TEST(StoredForm, NativePathsTakeTheStoredForm)
{
    struct Case {
        QString given, expected;
    };
    // storedForm keeps letter case and relative paths, collapses repeated separators and leaves
    // non-ASCII names untouched.
    const Case cases[] = {
        {"/DATA/pic/1.jpg", "\\DATA\\pic\\1.jpg"},
        {"\\DATA\\pic\\1.jpg", "\\DATA\\pic\\1.jpg"},
        {"//DATA//x.ini", "\\DATA\\x.ini"},
        {"pic/主窗体.jpg", "pic\\主窗体.jpg"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedForm(c.given), c.expected) << c.given.toStdString();
}

}  // namespace
