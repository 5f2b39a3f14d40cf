/*
 * Tests what start() sets up before any window is used. It covers the fixed order and captions of
 * the forms it creates, and the empty sys.dat and shared state it makes for a fresh folder. It
 * also covers the removal of temporary files left by crashed writes, the viewer start from a
 * picture argument, and the CD album flag. The tray mode of a played album is tested with and
 * without a notification area, as is the message when sys.dat cannot be created. Most assertions
 * read shared(), Form1's edit fields, and the calls and messages that services records.
 */
#include "forms/form_list.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "platform/controls/form.h"
#include "support/app_fixture.h"
#include "viewer/tform27.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {

using ProgramEntry = AppTest;

TEST_F(ProgramEntry, CreatesTheWindowsInTheirFixedOrderWithTheirCaptions)
{
    start();
    // The list follows the order allForms() returns. Form35 has no entry, so 48 forms run from
    // Form1 to Form49.
    const QList<std::pair<QString, QString>> expected = {{"Form1", "启动窗体"},
                                                         {"Form2", "装饰窗体"},
                                                         {"Form3", "主窗体"},
                                                         {"Form4", "一般设置"},
                                                         {"Form5", "窗体设置"},
                                                         {"Form6", "Quellmark---MorphaluxXP  V3.05"},
                                                         {"Form7", "控件窗体"},
                                                         {"Form8", "连接设置窗体"},
                                                         {"Form9", "框架设置窗体"},
                                                         {"Form10", "关联设置："},
                                                         {"Form11", "介面转换"},
                                                         {"Form12", "关于..."},
                                                         {"Form13", "结束窗体"},
                                                         {"Form14", "关于窗体"},
                                                         {"Form15", "系统设置窗体"},
                                                         {"Form16", "共享文本设置"},
                                                         {"Form17", "请输入您的文本内容："},
                                                         {"Form18", "背景音乐"},
                                                         {"Form19", "附件制作"},
                                                         {"Form20", "窗体调节设置："},
                                                         {"Form21", "页数设置框"},
                                                         {"Form22", "小图像浏览器"},
                                                         {"Form23", "图像浏览器设置"},
                                                         {"Form24", "快捷控件设置"},
                                                         {"Form25", "其它设置："},
                                                         {"Form26", "全屏设置："},
                                                         {"Form27", "图像浏览器"},
                                                         {"Form28", "请选择文件路径："},
                                                         {"Form29", "框架"},
                                                         {"Form30", "一般设置："},
                                                         {"Form31", "数据转换："},
                                                         {"Form32", "Morphalux-连接向导"},
                                                         {"Form33", "文件处理中..."},
                                                         {"Form34", "请选择保存路径："},
                                                         {"Form36", "新建"},
                                                         {"Form37", "图像浏览器"},
                                                         {"Form38", "控制栏"},
                                                         {"Form39", "音乐控制条"},
                                                         {"Form40", "歌曲名称"},
                                                         {"Form41", "帮助说明"},
                                                         {"Form42", "图片管理"},
                                                         {"Form43", "批量重命名"},
                                                         {"Form44", "图片路径"},
                                                         {"Form45", "歌词制作"},
                                                         {"Form46", "歌词显示条"},
                                                         {"Form47", "图片格式转换"},
                                                         {"Form48", "保存路径为："},
                                                         {"Form49", "简易教程"}};

    QList<std::pair<QString, QString>> actual;
    for (Form* form : allForms())
        actual.append({form->objectName(), form->caption()});
    EXPECT_EQ(actual, expected);
    int windows = 0;
    // Only top-level widgets that are Forms are counted. The count must equal the list above, so
    // an extra form created at start fails here.
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += dynamic_cast<Form*>(w) ? 1 : 0;
    EXPECT_EQ(windows, 48);
    // Form1 is the main form, and Form27 has its own class Tform27.
    EXPECT_EQ(Form::mainForm(), Form1);
    EXPECT_NE(dynamic_cast<Tform27*>(Form27), nullptr);
}

TEST_F(ProgramEntry, FreshFolderGetsAnEmptyWorkingFileAndDesignMode)
{
    // An empty folder gets an empty sys.dat. Reading keep therefore falls back to the default
    // "false", which means design mode.
    start();
    ASSERT_TRUE(folder.exists("\\sys.dat"));
    EXPECT_TRUE(folder.readBytes("\\sys.dat").isEmpty());
    // Edit4 and Edit1 both hold the program folder and Edit2 holds the working file's relative
    // name. Edit5 holds the argument and stays empty.
    EXPECT_EQ(Form1->Edit4->text(), folder.path());
    EXPECT_EQ(Form1->Edit1->text(), folder.path());
    EXPECT_EQ(Form1->Edit2->text(), "\\sys.dat");
    EXPECT_TRUE(Form1->Edit5->text().isEmpty());
    ASSERT_TRUE(shared().StartupSysIni);
    EXPECT_EQ(shared().StartupSysIni->readString("sys", "keep", "false"), "false");
    EXPECT_TRUE(shared().TutorialIni);
    EXPECT_EQ(shared().CdAlbumFlag, 0);
    // InterfaceCutLength equals the length of the base folder's path. In the CD album and viewer
    // starts below, it is 0.
    EXPECT_EQ(shared().InterfaceCutLength, folder.path().size());
    // No tray icon is made without a played album asking for one.
    EXPECT_FALSE(services->hasTrayIcon());
}

// Writes that a crash cut short leave temporary files beside the design's files; the next start
// removes them, and nothing else.
TEST_F(ProgramEntry, StartRemovesTheTemporaryFilesOfCrashedWrites)
{
    // The left-behind names lie beside sys.dat, in DATA and in DATA\tutorial. The kept ones show
    // that the start leaves three kinds alone: the same pattern in DATA\pic, a name with no middle
    // part, and an ordinary file.
    const QStringList leftBehind = {"\\.sys.dat.0123abcd.tmp", "\\DATA\\.sbutton1.ini.89abcdef.tmp",
                                    "\\DATA\\tutorial\\.tutorial.ini.00ff00ff.tmp"};
    const QStringList kept = {"\\DATA\\pic\\.s1.jpg.0123abcd.tmp", "\\.sys.dat.tmp", "\\DATA\\1b100001.txt"};
    for (const QString& file : leftBehind + kept)
        folder.writeBytes(file, "x");
    start();
    for (const QString& file : leftBehind)
        EXPECT_FALSE(folder.exists(file)) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(folder.exists(file)) << file.toStdString();
}

TEST_F(ProgramEntry, PictureArgumentStartsTheViewerAndCreatesNothing)
{
    // A real BMP is saved, so the argument names an image that can be read.
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.filePath("holiday.bmp"), "BMP"));
    // Hidden entries are listed too, so a dot-file made by the start would show up.
    const auto folderEntries = [this] {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    start({folder.filePath("holiday.bmp")});
    EXPECT_EQ(Form1->Edit5->text(), folder.filePath("holiday.bmp"));
    EXPECT_EQ(shared().ViewerFile, folder.filePath("holiday.bmp"));
    // The viewer start creates no sys.dat and no ini objects, and InterfaceCutLength stays 0.
    EXPECT_FALSE(folder.exists("\\sys.dat"));
    EXPECT_FALSE(shared().StartupSysIni);
    EXPECT_FALSE(shared().TutorialIni);
    EXPECT_EQ(shared().CdAlbumFlag, 0);
    EXPECT_EQ(shared().InterfaceCutLength, 0);

    // The viewer comes up, and the program folder still holds only the picture.
    Form1->FormActivate();
    EXPECT_TRUE(Form27->visible());
    EXPECT_FALSE(folder.exists("\\sys.dat"));
    EXPECT_EQ(folderEntries(), QStringList{"holiday.bmp"});
    EXPECT_FALSE(shared().CurrentInterfaceIni);
}

TEST_F(ProgramEntry, CdAlbumHasAnEmptyBaseFolderButKeepsTheProgramFolder)
{
    // cdrom=1 empties the base folder in Edit1 and sets CdAlbumFlag to 1. InterfaceCutLength drops
    // to 0, while Edit4 keeps the program folder.
    folder.writeText("\\sys.dat", "[sys]\r\ncdrom=1\r\nkeep=false\r\n");
    start();
    EXPECT_TRUE(Form1->Edit1->text().isEmpty());
    EXPECT_EQ(Form1->Edit4->text(), folder.path());
    EXPECT_EQ(shared().CdAlbumFlag, 1);
    EXPECT_EQ(shared().InterfaceCutLength, 0);
}

TEST_F(ProgramEntry, PlayedAlbumAskingForTheTrayHasNoTaskbarButtonFromTheStart)
{
    // keep=true plays the album, and checkbox2=1 in [form25] asks for the tray. The start must
    // make the icon, hide the taskbar buttons and turn Form3 into a Tool window.
    folder.writeText("\\sys.dat", "[sys]\r\nkeep=true\r\n[form25]\r\ncheckbox2=1\r\n");
    start();
    EXPECT_TRUE(services->hasTrayIcon());
    EXPECT_TRUE(Form::taskbarButtonsHidden());
    EXPECT_EQ(Form3->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

// Without a notification area to come back from, the album keeps its taskbar buttons, and its
// minimise is an ordinary one.
TEST_F(ProgramEntry, PlayedAlbumAskingForTheTrayKeepsItsTaskbarButtonsWhenTheDesktopHasNoTray)
{
    // The flag is set on Form itself, so it is cleared before the start to make the result this
    // start's own.
    Form::setTaskbarButtonsHidden(false);
    folder.writeText("\\sys.dat", "[sys]\r\nkeep=true\r\n[form25]\r\ncheckbox2=1\r\n");
    // The queued false makes the tray icon fail, so no icon is made.
    services->queueTrayResult(false);
    start();
    EXPECT_FALSE(services->hasTrayIcon());
    EXPECT_FALSE(Form::taskbarButtonsHidden());
    EXPECT_EQ(Form3->windowFlags() & Qt::WindowType_Mask, Qt::Window);

    // MinimizeClick runs with CanvasIni on the folder's sys.dat. Without a tray it minimises Form3
    // and leaves it visible instead of hiding it.
    shared().CanvasIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\sys.dat")));
    Form3->show();
    Form3->MinimizeClick(QStringLiteral("minimizeforbutton"));
    EXPECT_TRUE(Form3->visible());
    EXPECT_EQ(Form3->windowState(), Form::StateMinimized);
}

TEST_F(ProgramEntry, WorkingFileThatCannotBeCreatedEndsTheProgramWithAMessage)
{
    // A folder standing where the file must go makes the file impossible to create, also for root.
    QDir(folder.path()).mkdir("sys.dat");
    // The start fails with exactly one message naming sys.dat and leaves StartupSysIni empty.
    start();
    EXPECT_TRUE(startupCreationFailed());
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages().first().contains("sys.dat"));
    EXPECT_FALSE(shared().StartupSysIni);
}

TEST_F(ProgramEntry, TrayClickHidesTheAlbumWindowsAndBringsBackOnlyThoseThatWereShown)
{
    // Form14 and Form29 are never shown before the first click, so the second click must bring
    // back Form2, Form3 and Form15 only.
    folder.writeText("\\sys.dat", "[sys]\r\nkeep=true\r\n[form25]\r\ncheckbox2=1\r\n");
    start();
    Form2->show();
    Form3->show();
    Form15->show();

    // The first click hides all five windows, whether they were shown or not.
    services->trayClick();
    for (Form* w : {static_cast<Form*>(Form2), static_cast<Form*>(Form3), static_cast<Form*>(Form14),
                    static_cast<Form*>(Form15), static_cast<Form*>(Form29)})
        EXPECT_FALSE(w->visible()) << w->objectName().toStdString();

    // The second click shows again only the windows that were visible before the first.
    services->trayClick();
    EXPECT_TRUE(Form2->visible());
    EXPECT_TRUE(Form3->visible());
    EXPECT_TRUE(Form15->visible());
    EXPECT_FALSE(Form14->visible());
    EXPECT_FALSE(Form29->visible());
}

}  // namespace
