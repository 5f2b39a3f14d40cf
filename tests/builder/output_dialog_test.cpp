#include "builder_fixture.h"

#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "support/screenshot.h"

namespace {

using OutputDialog = BuilderTest;

QList<Form*> albumWindows()
{
    return {Form3, Form29, Form14, Form15};
}

TEST_F(OutputDialog, FinishHandsTheScreenToTheDialogAndItsCloseGivesItBack)
{
    startWith("[sys]\r\nkeep=false\r\n");
    folder.writeBytes("\\click.wav", "RIFF");
    Form3->MediaPlayer1->setFileName(folder.filePath("click.wav"));
    Form3->MediaPlayer1->open();
    Form6->showForm();
    Form6->setTop(-5);

    openAlbumBuilder();

    for (Form* window : albumWindows())
        EXPECT_FALSE(window->enabled()) << window->objectName().toStdString();
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_TRUE(Form34->visible());
    // The dialog's activation closes the players, so that no sound holds a file being copied.
    EXPECT_EQ(services->callsOf("media.close").size(), 1);
    EXPECT_EQ(Form34->Edit1->text(), "Zozeviv");
    EXPECT_FALSE(Form34->CheckBox1->checked());
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_FALSE(saveScreenshot(Form34, "album_output_dialog").isEmpty());

    Form34->closeForm();

    EXPECT_FALSE(Form34->visible());
    for (Form* window : albumWindows())
        EXPECT_TRUE(window->enabled()) << window->objectName().toStdString();
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
    EXPECT_EQ(Form6->top(), -63);

    // The next Finish starts with the name and folder of the last, while that folder is there.
    const QString album = newAlbumFolder();
    openAlbumBuilder();
    Form34->Edit1->setText("春游");
    ASSERT_TRUE(Form34->DirectoryListBox1->setDirectory(album));
    Form34->closeForm();
    openAlbumBuilder();
    EXPECT_EQ(Form34->Edit1->text(), "春游");
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), album);
    Form34->closeForm();
    QDir(album).removeRecursively();
    openAlbumBuilder();
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), QFileInfo(folder.path()).absoluteFilePath());
}

// Save refuses what cannot become an album, says why and leaves the dialog open.
TEST_F(OutputDialog, SaveRefusesAMissingOrUnfitNameAndTheProgramFolder)
{
    startWith("[sys]\r\nkeep=false\r\n");
    QDir().mkpath(folder.filePath("albums/here"));
    ASSERT_TRUE(QFile::link(folder.path(), folder.filePath("albums/link")));
    struct Case {
        QString name;
        QString target;
        QString message;
    };
    const QList<Case> cases = {
        {"", folder.filePath("albums/here"), "请输入相册名称！"},
        {"../../elsewhere", folder.filePath("albums/here"), "相册名称不能含有下列字符：\\ / : * ? \" < > |"},
        {"a:b", folder.filePath("albums/here"), "相册名称不能含有下列字符：\\ / : * ? \" < > |"},
        // The name goes into the player's desktop entry, one key a line.
        {"春游\nExec=sh -c 'x'", folder.filePath("albums/here"), "相册名称不能含有换行符等控制字符！"},
        {"a\tb", folder.filePath("albums/here"), "相册名称不能含有换行符等控制字符！"},
        {QString("a") + QChar(0x85) + "b", folder.filePath("albums/here"), "相册名称不能含有换行符等控制字符！"},
        {"Zozeviv", folder.path(), "不能保存在此路径！"},
        // The player's desktop entry, "<name>.desktop", must fit the file system: 255 bytes.
        {QString(248, u'a'), folder.filePath("albums/here"), "相册名称太长，请输入较短的名称！"},
        {QString(83, u'相'), folder.filePath("albums/here"), "相册名称太长，请输入较短的名称！"},
        // The player takes the album's name beside the album's own files.
        {"SYS.DAT", folder.filePath("albums/here"), "相册中有名为“sys.dat”的文件，相册名称不能与它相同！"},
        {"Zozeviv", folder.filePath("albums/link"), "不能保存在此路径！"},
    };
    for (const Case& c : cases) {
        services->clear();
        openAlbumBuilder();
        Form34->Edit1->setText(c.name);
        ASSERT_TRUE(Form34->DirectoryListBox1->setDirectory(c.target));
        Form34->Button1Click();
        EXPECT_EQ(services->messages(), QStringList{c.message}) << c.name.toStdString();
        EXPECT_EQ(services->callsOf("beep").size(), 1);
        EXPECT_TRUE(Form34->visible());
        EXPECT_FALSE(Form33->visible());
        EXPECT_FALSE(Form33->Timer1->enabled());
    }

    // A folder inside the program folder is an album folder like any other.
    services->clear();
    ASSERT_TRUE(Form34->DirectoryListBox1->setDirectory(folder.filePath("albums/here")));
    Form34->Edit1->setText("Zozeviv");
    Form34->Button1Click();
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_FALSE(Form34->visible());
    EXPECT_TRUE(Form33->visible());
    EXPECT_TRUE(Form33->Timer1->enabled());
    EXPECT_EQ(Form33->Edit3->text(), QFileInfo(folder.filePath("albums/here")).absoluteFilePath());
}

// A single click highlights a folder: that is where the album goes and where a new folder is
// made, not the folder opened last, and the box above the list shows its path.
TEST_F(OutputDialog, TheHighlightedFolderTakesTheAlbum)
{
    startWith("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\npicture=\\pic\\a.bmp\r\n");
    writeDesignFile("\\pic\\a.bmp");
    const QString album = newAlbumFolder();
    const QString parent = QFileInfo(album).absolutePath();
    openAlbumBuilder();
    DirectoryListBox* list = Form34->DirectoryListBox1;
    auto highlight = [list](const QString& folder) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->pathOfLine(row) == folder) {
                list->setCurrentRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no line for " << folder.toStdString();
    };

    // The box shows the open folder until another line is highlighted.
    EXPECT_EQ(Form34->DriveComboBox1->shownText(), QFileInfo(folder.path()).absoluteFilePath());
    ASSERT_TRUE(list->setDirectory(parent));
    highlight(album);
    EXPECT_EQ(list->directory(), parent);
    EXPECT_EQ(Form34->DriveComboBox1->shownText(), album);
    const QImage shot = takeScreenshot(Form34, "album_output_dialog_highlighted");
    EXPECT_GT(inkIn(shot, placeIn(Form34, Form34->DriveComboBox1).adjusted(4, 4, -24, -4)), 40);

    // "创建目录" makes the folder inside the highlighted one and opens it.
    services->queueInput(QString("春游"));
    Form34->N1->click();
    EXPECT_TRUE(QFileInfo(album + "/春游").isDir());
    EXPECT_EQ(list->directory(), album + "/春游");
    EXPECT_EQ(Form34->DriveComboBox1->shownText(), album + "/春游");

    // Save takes the highlighted folder, and the album lands there.
    ASSERT_TRUE(list->setDirectory(parent));
    highlight(album);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form34->Button1Click();
    EXPECT_EQ(Form33->Edit3->text(), album);
    runToEnd();
    EXPECT_EQ(services->messages().value(0), doneMessage(album));
    EXPECT_TRUE(QFileInfo::exists(album + "/pic/a.bmp"));
    EXPECT_TRUE(QFileInfo::exists(album + "/sys.dat"));
    EXPECT_FALSE(QFileInfo::exists(parent + "/sys.dat"));
}

// The name and folder of the album built last are remembered for the user: the next run of the
// program offers them again, while that folder is there.
TEST_F(OutputDialog, ANextRunOffersTheNameAndFolderOfTheAlbumBuiltLast)
{
    startWith("[sys]\r\nkeep=false\r\n");
    const QString album = newAlbumFolder();
    build(album, "春游");
    ASSERT_EQ(services->messages().value(0), doneMessage(album));

    restartDesigner();
    openAlbumBuilder();
    EXPECT_EQ(Form34->Edit1->text(), "春游");
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), album);

    Form34->closeForm();
    QDir(album).removeRecursively();
    restartDesigner();
    openAlbumBuilder();
    EXPECT_EQ(Form34->Edit1->text(), "春游");
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), QFileInfo(folder.path()).absoluteFilePath());
}

TEST_F(OutputDialog, MakesAFolderInTheFolderList)
{
    startWith("[sys]\r\nkeep=false\r\n");
    const QString parent = newAlbumFolder();
    openAlbumBuilder();
    ASSERT_TRUE(Form34->DirectoryListBox1->setDirectory(parent));

    services->queueInput(QString("新相册"));
    Form34->N1->click();
    EXPECT_TRUE(QFileInfo(parent + "/新相册").isDir());
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), parent + "/新相册");
    EXPECT_EQ(services->callsOf("inputBox").first().args, (QStringList{"创建目录", "请输入目录的名称：", ""}));

    // A cancelled box makes nothing; a folder that is already there is opened.
    services->queueInput(std::nullopt);
    Form34->N1->click();
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), parent + "/新相册");
    ASSERT_TRUE(Form34->DirectoryListBox1->setDirectory(parent));
    services->queueInput(QString("新相册"));
    Form34->N1->click();
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), parent + "/新相册");
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());

    // The folder list shows the way down to its folder and the folders inside it.
    QDir().mkpath(parent + "/新相册/inside");
    Form34->DirectoryListBox1->readFolder();
    const int rows = Form34->DirectoryListBox1->count();
    EXPECT_EQ(Form34->DirectoryListBox1->pathOfLine(0), "/");
    EXPECT_EQ(Form34->DirectoryListBox1->pathOfLine(rows - 2), parent + "/新相册");
    EXPECT_EQ(Form34->DirectoryListBox1->pathOfLine(rows - 1), parent + "/新相册/inside");

    // A double click opens a folder; the drive box shows the place that holds it.
    emit Form34->DirectoryListBox1->itemActivated(Form34->DirectoryListBox1->item(rows - 1));
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), parent + "/新相册/inside");
    EXPECT_EQ(Form34->DriveComboBox1->drive(), "/");
    emit Form34->DirectoryListBox1->itemActivated(Form34->DirectoryListBox1->item(0));
    EXPECT_EQ(Form34->DirectoryListBox1->directory(), "/");
}

}  // namespace
