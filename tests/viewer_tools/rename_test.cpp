/*
 * Drives the manager's batch rename dialog (Form43) and its folder chooser (Form44) through the
 * ViewerToolsTest fixture. A batch rename test opens the manager, opens the dialog with
 * XP_Button3Click, and puts the fixed name in Edit1 and the start number in Edit2. It then starts
 * the run with XP_Button1Click and fires Timer1 by hand, since renaming advances only on ticks.
 * The checks cover names on disk, the progress bar, the manager's captions and reported messages.
 * The chooser tests check that OK reloads the manager and the browser on the chosen folder, while
 * XP_Button2Click leaves them unchanged.
 */
#include "viewer_tools_fixture.h"

#include "support/screenshot.h"
#include "viewer/tform43.h"
#include "viewer/tform44.h"

#include <QFile>

namespace {

class BatchRenameTest : public ViewerToolsTest {
protected:
    // The viewer on the folder's first picture, with the manager and its batch rename open.
    void openBatchRename(const QStringList& names)
    {
        // Each picture's red channel comes from its name's hash modulo 256, giving distinct
        // pictures distinct colours.
        for (const QString& name : names)
            picture(name, filled(qRgb(int(qHash(name) % 256), 80, 80)));
        // With no names given, the viewer starts on "none.jpg", which was never written.
        startViewer(pic(names.value(0, "none.jpg")));
        openManager();
        Form42->XP_Button3Click();
    }
    // Starts the run and lets it tick until it ends; false when it does not end.
    static bool runToEnd(int maxTicks = 100)
    {
        Form43->XP_Button1Click();
        for (int i = 0; i < maxTicks && Form43->Timer1->enabled(); ++i)
            Form43->Timer1->fire();
        return !Form43->Timer1->enabled();
    }
};

TEST_F(BatchRenameTest, NamesEveryPictureWithTheFixedNameARunningNumberAndItsOwnExtension)
{
    // The cases cover mixed extensions kept exactly as written, an empty fixed name, a start
    // number with a leading space, and a negative start where "-1" is followed by 0.
    const struct {
        const char* fixed;
        const char* start;
        QStringList before;
        QStringList after;
    } cases[] = {
        {"Pic", "1", {"b.jpg", "c.BMP", "d.ptt"}, {"Pic1.jpg", "Pic2.BMP", "Pic3.ptt"}},
        {"", "10", {"x.jpg", "y.pst"}, {"10.jpg", "11.pst"}},
        {"Pic", " 7", {"a.jpg", "b.jpg", "c.jpg"}, {"Pic7.jpg", "Pic8.jpg", "Pic9.jpg"}},
        {"图", "-1", {"a.jpg", "b.jpg"}, {"图-1.jpg", "图0.jpg"}},
    };
    // The viewer starts on a text file. The loop below removes that file, together with everything
    // else, in the first case.
    folder.writeText("pics/start.txt", "-");
    startViewer(pic("start.txt"));
    openManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed);
        for (const QString& name : onDisk())
            QFile::remove(pic(name));
        for (const QString& name : c.before)
            picture(name, photoLikePicture(64, 48));
        // Setting Edit2 and then calling FormActivate is how each case gets the manager to list
        // the files it just wrote.
        Form42->Edit2->setText("x");
        Form42->FormActivate();
        Form42->XP_Button3Click();
        Form43->Edit1->setText(QString::fromUtf8(c.fixed));
        Form43->Edit2->setText(c.start);

        ASSERT_TRUE(runToEnd());
        EXPECT_EQ(onDisk(), c.after);
        EXPECT_TRUE(Form43->isHidden());
        // After a run the position returns to 0, while the maximum stays at the number of pictures
        // renamed.
        EXPECT_EQ(Form43->FlatProgressBar1->position(), 0);
        EXPECT_EQ(Form43->FlatProgressBar1->max(), int(c.before.size()));
        EXPECT_TRUE(Form42->isEnabled());
        EXPECT_EQ(visibleCaptions(), c.after) << "the manager reloads at its activation";
        EXPECT_TRUE(services->messages().isEmpty());
    }
    // Edit1 keeps the last case's fixed name.
    EXPECT_EQ(Form43->Edit1->text(), "图") << "the texts stay for the next use";
}

TEST_F(BatchRenameTest, APictureWhoseNewNameIsTakenKeepsItsNameAndIsReported)
{
    const struct {
        const char* taken;
        const char* renamedTaken;
    } cases[] = {
        {"Pic2.jpg", "Pic3.jpg"}, {"pic2.JPG", "Pic3.JPG"},  // the same name to the system
    };
    folder.writeText("pics/start.txt", "-");
    startViewer(pic("start.txt"));
    openManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        services->clear();
        for (const QString& name : onDisk())
            QFile::remove(pic(name));
        picture("a.jpg", filled(qRgb(250, 0, 0)));
        picture("b.jpg", filled(qRgb(0, 250, 0)));
        picture(c.taken, filled(qRgb(0, 0, 250)));
        const QByteArray second = folder.readBytes("pics/b.jpg");
        const QByteArray third = folder.readBytes(QStringLiteral("pics/") + c.taken);
        Form42->Edit2->setText("x");
        Form42->FormActivate();
        Form42->XP_Button3Click();
        ASSERT_TRUE(runToEnd());

        // a.jpg becomes Pic1.jpg, and b.jpg keeps its name because Pic2 is taken. The taken file,
        // third in order, becomes Pic3 with the case of its own extension kept.
        EXPECT_EQ(onDisk(), QStringList({"Pic1.jpg", c.renamedTaken, "b.jpg"}));
        EXPECT_EQ(folder.readBytes("pics/b.jpg"), second);
        EXPECT_EQ(folder.readBytes(QStringLiteral("pics/") + c.renamedTaken), third);
        // Exactly one message is reported, and it names the picture that kept its name.
        ASSERT_EQ(services->messages().size(), 1);
        EXPECT_TRUE(services->messages().first().contains("b.jpg"));
        EXPECT_TRUE(services->messages().first().contains("已经存在"));
    }
}

TEST_F(BatchRenameTest, ClosingInTheMiddleKeepsWhatIsDone)
{
    openBatchRename({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    // Two ticks leave the bar at 1. Closing then must keep what is already on disk: the first two
    // pictures renamed, while c.jpg and d.jpg keep their names.
    Form43->XP_Button1Click();
    Form43->Timer1->fire();
    Form43->Timer1->fire();
    EXPECT_EQ(Form43->FlatProgressBar1->position(), 1);
    EXPECT_EQ(Form42->Edit2->text(), "Orvanel");
    saveScreenshot(Form43, "batch_rename");
    Form43->closeForm();

    EXPECT_FALSE(Form43->Timer1->enabled());
    EXPECT_EQ(Form43->FlatProgressBar1->position(), 0);
    EXPECT_EQ(onDisk(), QStringList({"Pic1.jpg", "Pic2.jpg", "c.jpg", "d.jpg"}));
    // The manager's own order puts c.jpg and d.jpg before the Pic names.
    EXPECT_EQ(visibleCaptions(), QStringList({"c.jpg", "d.jpg", "Pic1.jpg", "Pic2.jpg"}));
}

TEST_F(BatchRenameTest, ABadStartNumberOrFixedNameStartsNothing)
{
    openBatchRename({"a.jpg", "b.jpg"});
    Form43->Edit2->setText("1x");
    // A start number that does not parse is recorded as an error naming the text, and runGuarded
    // keeps it from ending the test.
    runGuarded([] { Form43->XP_Button1Click(); });
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().first().contains("1x"));
    EXPECT_FALSE(Form43->Timer1->enabled());

    Form43->Edit2->setText("1");
    // A fixed name containing "..", a slash or a colon gives one message each and starts no run.
    // The files are left untouched.
    for (const char* fixed : {"../up", "sub/Pic", "a:b"}) {
        services->clear();
        Form43->Edit1->setText(fixed);
        Form43->XP_Button1Click();
        EXPECT_FALSE(Form43->Timer1->enabled()) << fixed;
        EXPECT_EQ(services->messages().size(), 1) << fixed;
    }
    EXPECT_EQ(onDisk(), QStringList({"a.jpg", "b.jpg"}));
}

TEST_F(BatchRenameTest, WithoutPicturesTheFirstTickClosesAndNothingReloads)
{
    folder.writeText("pics/start.txt", "-");
    startViewer(pic("start.txt"));
    openManager();
    Form42->XP_Button3Click();
    Form43->XP_Button1Click();
    Form43->Timer1->fire();
    EXPECT_TRUE(Form43->isHidden());
    // Edit2 staying empty is what this test's name reads as nothing reloading.
    EXPECT_TRUE(Form42->Edit2->text().isEmpty());
    EXPECT_TRUE(Form42->isEnabled());
}

class FolderChooserTest : public ViewerToolsTest {};

TEST_F(FolderChooserTest, OkShowsTheChosenFolderAndExitKeepsTheManagersFolder)
{
    // Thirteen pictures exceed a page of 12 slots, so scrolling one line down shows page 1 with
    // only 12.jpg on it.
    pictures(13);
    folder.writeBytes("other/x.jpg", pictureFileBytes("jpg", filled(qRgb(9, 9, 9))));
    folder.writeBytes("other/y.bmp", pictureFileBytes("bmp", filled(qRgb(9, 9, 9))));
    startViewer(pic("03.jpg"));
    openManager();
    Form42->ScrollBar1->scrollBy(ScrollBar::LineDown);

    // Opened at the browser's picture, with nothing selected; leaving changes nothing.
    Form42->XP_Button7Click();
    EXPECT_TRUE(Form44->visible());
    EXPECT_TRUE(Form44->ShellTreeView1->selectedPath().isEmpty());
    EXPECT_TRUE(Form44->ShellTreeView1->selectPath(folder.filePath("pics")));
    saveScreenshot(Form44, "folder_chooser");
    Form44->XP_Button2Click();
    EXPECT_TRUE(Form44->isHidden());
    EXPECT_TRUE(Form42->isEnabled());
    EXPECT_EQ(shared().ManagerPage, 1);
    EXPECT_EQ(visibleCaptions(), QStringList({"12.jpg"}));

    // OK with no folder selected reloads the same folder.
    Form42->XP_Button7Click();
    // OK with nothing selected returns to page 0, and Edit1 keeps the pictures folder.
    Form44->XP_Button1Click();
    EXPECT_EQ(shared().ManagerPage, 0);
    EXPECT_EQ(Form42->Edit1->text(), folder.filePath("pics"));

    Form42->XP_Button7Click();
    ASSERT_TRUE(Form44->ShellTreeView1->selectPath(folder.filePath("other")));
    Form44->XP_Button1Click();
    EXPECT_TRUE(Form42->isEnabled());
    EXPECT_EQ(Form42->Edit1->text(), folder.filePath("other"));
    EXPECT_EQ(shared().ViewerFolder, folder.filePath("other"));
    EXPECT_EQ(visibleCaptions(), QStringList({"x.jpg", "y.bmp"}));
    EXPECT_EQ(Form42->Label14->caption(), "共1页  当前第1页  图片总数：2张");

    // The browser walks the chosen folder.
    Form42->XP_Button2Click();
    Form27->WaitForPictures();
    EXPECT_EQ(Form42->Label13->caption(), "y.bmp");
}

TEST_F(FolderChooserTest, APictureThatIsGoneOpensTheTreeAtTheNearestFolder)
{
    pictures(2);
    startViewer(pic("00.jpg"));
    openManager();
    // ViewerFile points below folders that do not exist. The chooser must still open without
    // errors, with nothing selected and the manager disabled while it is open.
    shared().ViewerFile = folder.filePath("pics/gone/deeper/x.jpg");
    Form42->XP_Button7Click();
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_TRUE(Form44->visible());
    EXPECT_FALSE(Form42->isEnabled());
    EXPECT_TRUE(Form44->ShellTreeView1->selectedPath().isEmpty());
}

}  // namespace
