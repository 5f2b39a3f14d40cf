#include "designer_fixture.h"

#include "designer/tform32.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform5.h"
#include "forms/tform7.h"
#include "start/all_forms.h"
#include "support/run_events.h"
#include "support/screenshot.h"
#include "viewer/tform27.h"

#include "design/file_copy.h"
#include "design/kept_pages.h"
#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"
#include "platform/file_filter.h"
#include "platform/handler_guard.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <functional>

namespace {

const QString kList = QStringLiteral("\\data\\Guide\\link.ini");
const QString kPageFile = QStringLiteral("\\data\\spicture1.ini");
const QString kSample = QStringLiteral("[sys]\r\nkeep=true\r\n[sbutton1]\r\nvisible=true\r\ncaption=Sbutton1\r\n");
const QString kDesign = QStringLiteral("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=false\r\n");
const QString kNotAnInterface = QStringLiteral("[sys]\r\nkeep=yes\r\n");
const QString kQuestion = QStringLiteral(
    "此操作会使你丢失现有的介面，\n\r主图像1的连接设置也将被替换，\n\r"
    "建议您先保存介面再进行此操作！\n\r您是否保存当前介面？");

QByteArray bitmap(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The wizard list: sample 1 finishes after the album's name, sample 2 asks for the window
// pictures (with a prompt for the about window only), sample 3 has no name, sample 4 has no
// interface file, sample 5 one that is no interface file and sample 6 long prompts.
class AlbumWizard : public DesignerTest {
protected:
    void startWizard(int picturesPerPage = 3)
    {
        writeList(picturesPerPage);
        folder.writeBytes("\\data\\Guide\\one.bmp", bitmap(Qt::darkCyan));
        folder.writeBytes("\\data\\Guide\\two.bmp", bitmap(Qt::darkMagenta));
        folder.writeText("\\SKINS\\one.dat", kSample);
        folder.writeText("\\SKINS\\two.dat", kSample + "[form14]\r\nvisible=true\r\n");
        folder.writeText("\\SKINS\\bad.dat", kNotAnInterface);
        startDesigner(kDesign);
        Form6->N136Click();
    }

    void writeList(int picturesPerPage)
    {
        folder.writeText(
            kList, QStringLiteral(
                       "[skins1]\r\nname=简约相册\r\npic=\\data\\Guide\\one.bmp\r\nsys=\\SKINS\\one.dat\r\n"
                       "about=0\r\nnum=%1\r\n"
                       "[skins2]\r\nname=经典相册\r\npic=\\data\\Guide\\two.bmp\r\nsys=\\SKINS\\two.dat\r\n"
                       "about=1\r\npic1=请选择一张关于窗口的图片\r\nnum=4\r\n"
                       "[skins3]\r\nsys=\\SKINS\\one.dat\r\n"
                       "[skins4]\r\nname=缺少介面\r\nsys=\\SKINS\\gone.dat\r\n"
                       "[skins5]\r\nname=错误介面\r\nsys=\\SKINS\\bad.dat\r\n"
                       "[skins6]\r\nname=长提示\r\nsys=\\SKINS\\two.dat\r\nabout=1\r\n"
                       "pic1=关于窗口的图片最好是一张宽五百七十个像素、高三百个像素左右的风景照片，放在相册目录内。\r\n"
                       "pic2=系统设置窗口的图片会铺在整个窗口上，请选择颜色较淡的图片，以免遮住窗口上的文字。\r\n")
                       .arg(picturesPerPage));
    }

    void choose(const QString& name)
    {
        Form32->ComboBox1->setText(name);
        Form32->ComboBox1Change();
    }

    void next() { Form32->Button1->click(); }

    // "下一步" on the chosen sample, answering the question before it replaces the design with No.
    void loadSample()
    {
        services->queueMessageBoxAnswer(mb::IdNo);
        next();
    }

    // From the introduction to the album's name and pictures with the chosen sample.
    void walkToPictures(const QString& sample = {})
    {
        next();
        if (!sample.isEmpty())
            choose(sample);
        loadSample();
        ASSERT_TRUE(Form32->Edit1->visible());
    }

    // Picks the pictures in the wizard's dialog and adds them, one timer tick after another.
    void addPictures(const QStringList& picked)
    {
        services->queueOpenFiles(picked);
        Form32->SpeedButton1->click();
        Form32->SpeedButton2->click();
        for (int tick = 0; Form32->Timer1->enabled() && tick < 100; ++tick)
            Form32->Timer1Timer();
        EXPECT_FALSE(Form32->Timer1->enabled());
    }

    // Pictures of the program folder's "\pic\", by full path.
    QStringList pictures(int count)
    {
        QStringList paths;
        for (int i = 1; i <= count; ++i) {
            const QString stored = QStringLiteral("\\pic\\p%1.jpg").arg(i);
            folder.writeBytes(stored, "jpeg");
            paths.append(native(stored));
        }
        return paths;
    }

    QString pageKey(const QString& section, const QString& key) const
    {
        return IniFile(native(kPageFile)).readString(section, key, QString());
    }

    QString workingKey(const QString& section, const QString& key) const
    {
        return IniFile(native("\\sys.dat")).readString(section, key, QString());
    }

    int stage() const
    {
        if (Form32->Label1->visible())
            return 0;
        if (Form32->ComboBox1->visible())
            return 1;
        if (Form32->Edit1->visible())
            return 2;
        if (Form32->Edit3->visible())
            return 3;
        return -1;
    }

    void expectBackToIntroduction()
    {
        EXPECT_FALSE(Form32->visible());
        EXPECT_EQ(stage(), 0);
        EXPECT_TRUE(Form32->Edit5->text().isEmpty());
        EXPECT_EQ(Form32->Button1->caption(), "下一步");
        EXPECT_EQ(Form32->Edit1->text(), "我的影集");
        EXPECT_EQ(Form32->Label15->caption(), "0");
        EXPECT_EQ(Form32->Label16->caption(), "0");
        for (QWidget* control : Form32->SampleControls() + Form32->AlbumControls() + Form32->WindowPictureControls())
            EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
        EXPECT_TRUE(Form6->visible());
        EXPECT_TRUE(Form3->isEnabled());
        EXPECT_TRUE(Form7->visible());
    }
};

TEST_F(AlbumWizard, OpeningListsTheNamedSamplesAndSetsTheDesignerAside)
{
    startWizard();
    EXPECT_TRUE(Form32->visible());
    EXPECT_EQ(stage(), 0);
    EXPECT_EQ(Form32->ComboBox1->items(), QStringList({"简约相册", "经典相册", "缺少介面", "错误介面", "长提示"}));
    EXPECT_EQ(Form32->ComboBox1->text(), "简约相册");
    EXPECT_EQ(Form32->Edit5->text(), "Orvanel");
    EXPECT_FALSE(Form32->Image2->picture().isNull());
    EXPECT_EQ(Form7->Label1->caption(), "clear");
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
        EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(services->errors().isEmpty());
}

// A sample whose "about" is 0 ends with the album's name: the sample is the working interface
// and main button 1 carries the name. The picture page file is started when the user goes on
// with the sample, not before.
TEST_F(AlbumWizard, ASampleWithoutWindowPicturesFinishesAfterTheAlbumName)
{
    startWizard();
    folder.writeText(kPageFile, "[picture]\r\nfontpic=9\r\n");
    next();
    EXPECT_EQ(stage(), 1);
    EXPECT_EQ(folder.readText(kPageFile), "[picture]\r\nfontpic=9\r\n");

    loadSample();
    EXPECT_EQ(stage(), 2);
    EXPECT_EQ(folder.readText(kPageFile).split("\r\n").mid(0, 4),
              QStringList({"[picture]", "fontpic=0", "line=0", "[picture1]"}))
        << "the page file is replaced without a question";
    EXPECT_EQ(working(), QString(kSample).replace("keep=true", "keep=false"));
    EXPECT_EQ(Form32->Label9->caption(), folder.path() + "\\SKINS\\one.dat");
    EXPECT_EQ(Form32->Button1->caption(), "完  成");
    EXPECT_TRUE(Form32->Shape1->visible());
    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());
    EXPECT_FALSE(Form7->visible()) << "the palette stays aside while the wizard is open";

    Form32->Edit1->setText("春游");
    next();
    EXPECT_EQ(workingKey("sbutton1", "caption"), "春游");
    EXPECT_EQ(Form3->SpeedButtons[1]->caption(), "春游");
    expectBackToIntroduction();
    EXPECT_EQ(services->messages(), QStringList{kQuestion});
}

// A sample whose "about" is 1 asks for the two window pictures; an empty prompt is not shown,
// and a picture field that names no file of the program folder writes nothing.
TEST_F(AlbumWizard, ASampleWithWindowPicturesAsksForThemBeforeFinishing)
{
    startWizard();
    folder.writeBytes("\\pic\\about.bmp", bitmap(Qt::yellow));
    walkToPictures("经典相册");
    EXPECT_EQ(Form32->Button1->caption(), "下一步");
    next();
    EXPECT_EQ(stage(), 3);
    EXPECT_FALSE(Form32->Shape1->visible());
    EXPECT_EQ(Form32->Button1->caption(), "完  成");
    EXPECT_TRUE(Form32->Label19->visible());
    EXPECT_EQ(Form32->Label19->caption(), "请选择一张关于窗口的图片");
    EXPECT_FALSE(Form32->Label20->visible());
    EXPECT_EQ(workingKey("sbutton1", "caption"), "我的影集");

    Form32->Edit3->setText("\\pic\\about.bmp");
    Form32->Edit4->setText("\\pic\\gone.bmp");
    next();
    EXPECT_EQ(workingKey("form14", "picline"), "\\pic\\about.bmp");
    EXPECT_EQ(workingKey("form15", "picline"), "");
    EXPECT_FALSE(Form14->Image1->picture().isNull());
    expectBackToIntroduction();
}

// Until the user changes the selection the sample is the first one, whatever the list shows
// first; a changed selection takes its sample's keys.
TEST_F(AlbumWizard, TheSelectionChoosesTheSampleByItsName)
{
    startWizard();
    choose("经典相册");
    EXPECT_EQ(Form32->WizardChoice, 2);
    EXPECT_EQ(Form32->WizardAbout, 1);
    EXPECT_EQ(Form32->WizardPicturesPerPage, 4);
    EXPECT_EQ(Form32->Image2->picture().image().pixelColor(0, 0), QColor(Qt::darkMagenta));

    Form32->closeForm();
    folder.writeText(
        kList, "[skins1]\r\nsys=\\SKINS\\two.dat\r\nabout=1\r\n[skins2]\r\nname=简约相册\r\nsys=\\SKINS\\one.dat\r\n");
    Form6->N136Click();
    EXPECT_EQ(Form32->ComboBox1->text(), "简约相册");
    walkToPictures();
    EXPECT_EQ(Form32->Label9->caption(), folder.path() + "\\SKINS\\two.dat");
    EXPECT_EQ(Form32->Button1->caption(), "下一步") << "the unnamed first sample asks for window pictures";
}

// A missing preview is the picture error; the sample is chosen all the same and the preview of
// the sample before does not stay.
TEST_F(AlbumWizard, AMissingPreviewIsReportedAndTheSampleIsStillChosen)
{
    startWizard();
    QDir().remove(native("\\data\\Guide\\one.bmp"));
    choose("经典相册");
    ASSERT_FALSE(Form32->Image2->picture().isNull());
    choose("简约相册");
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(Form32->WizardChoice, 1);
    EXPECT_EQ(Form32->WizardAbout, 0);
    EXPECT_TRUE(Form32->Image2->picture().isNull());

    choose("经典相册");
    Form32->closeForm();
    Form6->N136Click();
    EXPECT_EQ(services->errors().size(), 2);
    EXPECT_EQ(Form32->Edit5->text(), "Orvanel") << "the activation ends its work after the error";
    EXPECT_EQ(Form32->WizardChoice, 1);
}

// A sample that cannot be loaded keeps the wizard at the choice of the sample: a missing file
// silently, a file that is no interface file with the load's message. The design stays as it was.
TEST_F(AlbumWizard, ASampleThatCannotBeLoadedKeepsTheWizardAtTheChoice)
{
    const struct {
        const char* sample;
        QStringList messages;
    } cases[] = {
        {"缺少介面", {}},
        {"错误介面", {"这不是介面文件，请选择正确的介面文件！"}},
    };
    startWizard();
    folder.writeText(kPageFile, "[picture]\r\nfontpic=9\r\n");
    next();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        services->clear();
        choose(QString::fromUtf8(c.sample));
        next();
        EXPECT_EQ(stage(), 1);
        EXPECT_EQ(services->messages(), c.messages);
        EXPECT_EQ(working(), kDesign);
        EXPECT_FALSE(Form32->Shape1->visible());
        EXPECT_EQ(folder.readText(kPageFile), "[picture]\r\nfontpic=9\r\n");
    }
}

// Opening the wizard, "下一步" once and closing it writes no file.
TEST_F(AlbumWizard, LookingAtTheSamplesAndClosingWritesNothing)
{
    startWizard();
    next();
    ASSERT_EQ(stage(), 1);
    Form32->closeForm();
    EXPECT_FALSE(folder.exists(kPageFile));
    EXPECT_EQ(working(), kDesign);
}

// The page arithmetic: a page takes "num" pictures, then the next one begins; with "num" 0
// every picture begins a page, the first one already page 2.
TEST_F(AlbumWizard, AddedPicturesFillPagesOfTheSamplesSize)
{
    const struct {
        int perPage;
        int count;
        int pages;
        // The section and the page of each picture, in order.
        QList<QPair<int, int>> places;
    } cases[] = {
        {3, 7, 3, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}}},
        {0, 3, 4, {{1, 2}, {1, 3}, {1, 4}}},
        {4, 1, 1, {{1, 1}}},
    };
    startWizard();
    Form32->closeForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perPage);
        writeList(c.perPage);
        Form6->N136Click();
        walkToPictures();
        const QStringList picked = pictures(c.count);
        addPictures(picked);

        EXPECT_EQ(pageKey("picture", "fontpic"), QString::number(c.pages));
        EXPECT_EQ(pageKey("picture", "line"), QString::number(c.pages));
        for (int i = 0; i < c.count; ++i) {
            const QString section = QStringLiteral("picture%1").arg(c.places[i].first);
            const QString page = QString::number(c.places[i].second);
            const QString stored = QStringLiteral("\\pic\\p%1.jpg").arg(i + 1);
            EXPECT_EQ(pageKey(section, "line" + page), stored) << i;
            EXPECT_EQ(pageKey(section, "pic" + page), stored) << i;
        }
        EXPECT_EQ(Form32->Label15->caption(), QString::number(c.count));
        EXPECT_EQ(Form32->Label16->caption(), QString::number(c.pages));
        EXPECT_EQ(Form32->Memo2->lines(), picked);
        Form32->closeForm();
    }
}

// Pictures from outside the program folder come into its "\pic" folder after one question for
// the whole pick, under their own names, and the copies are added; a name a picture of the folder
// has already is numbered, also for a picture whose path only ends like that one's. Declined,
// the pictures from outside are left out while the program folder's are still added; a picture
// gone missing is passed over.
TEST_F(AlbumWizard, PicturesFromOutsideTheProgramFolderAreCopiedIn)
{
    QTemporaryDir elsewhere;
    ASSERT_EQ(elsewhere.path().size(), folder.path().size());
    startWizard();
    walkToPictures();
    const QStringList inside = pictures(3);
    QFile::remove(inside[2]);
    QDir().mkpath(elsewhere.filePath("pic"));
    const QString lookalike = elsewhere.filePath("pic/p1.jpg");
    for (const QString& name :
         {QStringLiteral("a.jpg"), QStringLiteral("c.jpg"), QStringLiteral("d.jpg"), QStringLiteral("pic/p1.jpg")}) {
        QFile file(elsewhere.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    const QString copyQuestion =
        QStringLiteral("复制 2 个文件到相册文件夹？\n它们将复制到“%1/pic”，保留原来的文件名。").arg(folder.path());

    services->queueMessageBoxAnswer(mb::IdYes);
    addPictures({elsewhere.filePath("a.jpg"), inside[0], lookalike, inside[2]});
    EXPECT_EQ(Form32->Label15->caption(), "3");
    EXPECT_EQ(pageKey("picture1", "pic1"), "\\pic\\a.jpg");
    EXPECT_EQ(pageKey("picture2", "pic1"), "\\pic\\p1.jpg");
    EXPECT_EQ(pageKey("picture3", "line1"), "\\pic\\p1(2).jpg");
    EXPECT_EQ(folder.readBytes("\\pic\\a.jpg"), "a.jpg");
    EXPECT_EQ(folder.readBytes("\\pic\\p1(2).jpg"), "pic/p1.jpg");
    EXPECT_EQ(folder.readBytes("\\pic\\p1.jpg"), "jpeg");
    EXPECT_EQ(services->messages(), QStringList({kQuestion, copyQuestion}));
    EXPECT_TRUE(services->callsOf("saveFile").isEmpty());

    services->clear();
    services->queueMessageBoxAnswer(mb::IdNo);
    addPictures({elsewhere.filePath("c.jpg"), elsewhere.filePath("d.jpg"), inside[1]});
    EXPECT_EQ(Form32->Label15->caption(), "4");
    EXPECT_EQ(pageKey("picture1", "pic2"), "\\pic\\p2.jpg");
    EXPECT_EQ(services->messages(), QStringList{copyQuestion});
    EXPECT_FALSE(folder.exists("\\pic\\c.jpg"));

    // One picture alone is added at once, copied in as well.
    services->clear();
    services->queueOpenFiles(QStringList{elsewhere.filePath("d.jpg")});
    Form32->SpeedButton1->click();
    services->queueMessageBoxAnswer(mb::IdYes);
    Form32->SpeedButton2->click();
    EXPECT_EQ(Form32->Label15->caption(), "5");
    EXPECT_EQ(pageKey("picture2", "pic2"), "\\pic\\d.jpg");
    EXPECT_TRUE(folder.exists("\\pic\\d.jpg"));
}

// The sample replaces the design only after the question: Cancel, or a save that does not
// happen, keeps the wizard at the choice and writes nothing; Yes saves the design first. One
// undo then brings back the design and the picture page file of main image 1 that the album
// replaced, and redo the album; a page file that was not there goes again with undo.
TEST_F(AlbumWizard, TheSampleReplacesTheDesignOnlyAfterTheQuestionAndUndoBringsItBack)
{
    startWizard();
    const QString pages = "[picture]\r\nfontpic=9\r\n";
    folder.writeText(kPageFile, pages);
    next();
    services->queueMessageBoxAnswer(mb::IdCancel);
    next();
    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueSaveFile(std::nullopt);
    next();
    EXPECT_EQ(stage(), 1);
    EXPECT_EQ(services->messages(), QStringList({kQuestion, kQuestion}));
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(folder.readText(kPageFile), pages);
    EXPECT_FALSE(folder.exists("\\bak.dat"));

    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueSaveFile(native("\\mine.dat"));
    next();
    ASSERT_EQ(stage(), 2);
    EXPECT_EQ(folder.readText("\\mine.dat"), QString(kDesign).replace("keep=false", "keep=true"));
    addPictures(pictures(2));
    Form32->Edit1->setText("春游");
    next();
    const QString album = working();
    const QString albumPages = folder.readText(kPageFile);
    ASSERT_TRUE(albumPages.contains("\\pic\\p2.jpg"));

    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(folder.readText(kPageFile), pages);
    EXPECT_FALSE(Form3->SpeedButtons[1]->visible());
    Form6->N18->click();
    EXPECT_EQ(working(), album);
    EXPECT_EQ(folder.readText(kPageFile), albumPages);
    EXPECT_EQ(Form3->SpeedButtons[1]->caption(), "春游");
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();

    QFile::remove(native(kPageFile));
    folder.writeText("\\sys.dat", kDesign);
    Form6->N136Click();
    walkToPictures();
    Form32->closeForm();
    ASSERT_TRUE(folder.exists(kPageFile));
    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_FALSE(folder.exists(kPageFile));
}

// A page file that cannot be written ends the adding with one report, not one per tick.
TEST_F(AlbumWizard, APageFileThatCannotBeWrittenEndsTheAdding)
{
    startWizard();
    walkToPictures();
    services->queueOpenFiles(pictures(3));
    Form32->SpeedButton1->click();
    QFile::remove(native(kPageFile));
    ASSERT_TRUE(QDir().mkpath(native(kPageFile)));
    Form32->SpeedButton2->click();
    for (int tick = 0; tick < 5 && Form32->Timer1->enabled(); ++tick)
        Form32->Timer1->fire();
    EXPECT_FALSE(Form32->Timer1->enabled());
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(Form32->Label15->caption(), "0");
}

// One picture is added at once; adding it again adds it again.
TEST_F(AlbumWizard, ASinglePictureIsAddedWithoutTheTimer)
{
    startWizard(2);
    walkToPictures();
    const QStringList picked = pictures(1);
    services->queueOpenFiles(picked);
    Form32->SpeedButton1->click();
    EXPECT_EQ(Form32->Edit2->text(), picked[0]);
    const QStringList opened = services->callsOf("openFiles").last().args;
    EXPECT_EQ(opened[1], pictureFileFilter());
    EXPECT_EQ(opened[3], folder.path());

    Form32->SpeedButton2->click();
    EXPECT_FALSE(Form32->Timer1->enabled());
    Form32->SpeedButton2->click();
    EXPECT_EQ(Form32->Label15->caption(), "2");
    EXPECT_EQ(pageKey("picture2", "line1"), "\\pic\\p1.jpg");
    EXPECT_EQ(shared().PickedRelativePath, "\\pic\\p1.jpg");
}

// The window pictures are taken as stored paths; a picture elsewhere is copied into the program
// folder by the save-file helper first, and a cancelled copy leaves the field as it was.
TEST_F(AlbumWizard, WindowPicturesAreBroughtIntoTheProgramFolder)
{
    QTemporaryDir elsewhere;
    startWizard();
    walkToPictures("经典相册");
    next();
    ASSERT_EQ(stage(), 3);
    folder.writeBytes("\\pic\\about.bmp", bitmap(Qt::yellow));
    const QString outside = elsewhere.filePath("sys.bmp");
    QFile(native("\\pic\\about.bmp")).copy(outside);

    services->queueOpenFile(native("\\pic\\about.bmp"));
    Form32->SpeedButton3->click();
    EXPECT_EQ(Form32->Edit3->text(), "\\pic\\about.bmp");
    EXPECT_EQ(Form3->Edit10->text(), "form");

    services->queueOpenFile(outside);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form32->SpeedButton4->click();
    EXPECT_EQ(
        services->messages(),
        QStringList({kQuestion, QStringLiteral("复制 1 个文件到相册文件夹？\n它们将复制到“%1/pic”，保留原来的文件名。")
                                    .arg(folder.path())}));
    EXPECT_EQ(Form32->Edit4->text(), "\\pic\\sys.bmp");
    EXPECT_TRUE(folder.exists("\\pic\\sys.bmp"));

    // A declined copy leaves the field as it was.
    const QString other = elsewhere.filePath("other.bmp");
    QFile(native("\\data\\Guide\\one.bmp")).copy(other);
    services->queueOpenFile(other);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form32->SpeedButton4->click();
    EXPECT_EQ(Form32->Edit4->text(), "\\pic\\sys.bmp");
    EXPECT_TRUE(Form5->Edit31->text().isEmpty());
    services->queueOpenFile(std::nullopt);
    Form32->SpeedButton3->click();
    EXPECT_EQ(Form32->Edit3->text(), "\\pic\\about.bmp");

    next();
    EXPECT_EQ(workingKey("form14", "picline"), "\\pic\\about.bmp");
    EXPECT_EQ(workingKey("form15", "picline"), "\\pic\\sys.bmp");
    EXPECT_FALSE(Form15->Image1->picture().isNull());
}

// Closing at any stage puts the wizard back to its introduction and gives the designer back;
// pictures still being added go in first. Activating the open wizard again keeps its counters;
// after a close they start again.
TEST_F(AlbumWizard, CloseResetsTheWizardToItsIntroduction)
{
    startWizard();
    Form6->setTop(-5);
    walkToPictures();
    Form32->Edit1->setText("改过的名字");
    services->queueOpenFiles(pictures(5));
    Form32->SpeedButton1->click();
    Form32->SpeedButton2->click();
    Form32->Timer1Timer();
    Form32->Timer1Timer();
    Form32->FormActivate();
    EXPECT_EQ(Form32->Label15->caption(), "2");
    EXPECT_EQ(Form32->WizardPagePictures, 2);

    Form32->closeForm();
    EXPECT_FALSE(Form32->Timer1->enabled());
    EXPECT_EQ(pageKey("picture", "fontpic"), "2");
    EXPECT_EQ(pageKey("picture2", "pic2"), "\\pic\\p5.jpg");
    EXPECT_EQ(Form6->top(), -63);
    EXPECT_TRUE(Form32->Edit2->text().isEmpty());
    expectBackToIntroduction();
    EXPECT_EQ(workingKey("sbutton1", "caption"), "Sbutton1") << "a close writes no name";

    Form6->N136Click();
    EXPECT_EQ(Form32->WizardPage, 1);
    EXPECT_EQ(Form32->WizardPagePictures, 0);
    EXPECT_EQ(stage(), 0);
}

// The shipped samples, end to end: the sample with the album windows' step, named, with three
// pictures of the program folder, is an album whose main button 1 carries the name and whose
// main image 1 opens the pictures, in the designer and played by the run command's second run.
TEST_F(AlbumWizard, AShippedSampleBecomesTheNamedAlbumOfThePictures)
{
    folder.copyProgramResources();
    startDesigner(kDesign);
    Form6->N136Click();
    next();
    ASSERT_EQ(stage(), 1);
    EXPECT_GE(Form32->ComboBox1->items().size(), 2);
    EXPECT_FALSE(Form32->Image2->picture().isNull()) << "the first sample's preview";
    EXPECT_FALSE(saveScreenshot(Form32, "album_wizard_shipped_samples").isEmpty());

    choose("暖阳相册");
    EXPECT_EQ(Form32->WizardAbout, 1);
    EXPECT_EQ(Form32->WizardPicturesPerPage, 4);
    loadSample();
    ASSERT_EQ(stage(), 2);
    EXPECT_EQ(workingKey("sys", "keep"), "false");
    Form32->Edit1->setText("春游");
    const QStringList picked = {native("\\pic\\01.jpg"), native("\\pic\\02.jpg"), native("\\pic\\03.jpg")};
    addPictures(picked);
    EXPECT_EQ(Form32->Label15->caption(), "3");
    EXPECT_EQ(Form32->Label16->caption(), "1");
    next();
    ASSERT_EQ(stage(), 3);
    EXPECT_TRUE(Form32->Label19->visible());
    EXPECT_TRUE(Form32->Label20->visible());
    EXPECT_FALSE(saveScreenshot(Form32, "album_wizard_shipped_window_pictures").isEmpty());
    next();
    expectBackToIntroduction();
    EXPECT_EQ(services->messages(), QStringList{kQuestion}) << services->messages().join('\n').toStdString();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();

    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());
    EXPECT_EQ(Form3->SpeedButtons[1]->caption(), "春游");
    Form3->MainImageClick(1);
    ASSERT_TRUE(pagePicturesLanded());
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(Form3->Images[17 + row]->visible());
        EXPECT_EQ(Form3->Images[17 + row]->picture().size(), QSize(320, 200));
        Form3->SubImageClick(row);
        EXPECT_EQ(QFileInfo(nativePath(Form3->Edit6->text())).canonicalFilePath(),
                  QFileInfo(picked[row - 1]).canonicalFilePath());
    }

    // Played: the run command hands the design to a second run of the program.
    Form6->N25Click();
    ASSERT_EQ(startsOfProgram(), 1);
    destroyForms();
    services->clear();
    start();
    Form1->FormActivate();
    Form1->Timer1->fire();
    ASSERT_TRUE(Form3->visible());
    Form3->FormActivate();
    ASSERT_TRUE(pagePicturesLanded());
    EXPECT_EQ(Form3->SpeedButtons[1]->caption(), "春游");
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(Form3->Images[17 + row]->picture().isNull()) << row;
    EXPECT_TRUE(services->messages().isEmpty()) << services->messages().join('\n').toStdString();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_FALSE(saveScreenshot(Form3, "album_wizard_shipped_album_played").isEmpty());

    // The album windows whose pictures the wizard asked for open from the buttons of the column.
    for (auto [button, window] : {std::pair<int, Form*>{45, Form14}, std::pair<int, Form*>{47, Form15}}) {
        Form3->SpeedButtons[button]->click();
        EXPECT_TRUE(window->visible()) << button;
    }
    EXPECT_FALSE(Form14->Image1->picture().isNull());
    EXPECT_FALSE(Form15->Image1->picture().isNull());
    EXPECT_FALSE(saveScreenshot(Form14, "album_wizard_shipped_about_window").isEmpty());
    EXPECT_FALSE(saveScreenshot(Form15, "album_wizard_shipped_settings_window").isEmpty());
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();

    // A photo of the album opens at a click: the album has no picture browser of its own, and
    // the full-screen viewer shows the photo clicked.
    Form14->hideForm();
    Form15->hideForm();
    ASSERT_FALSE(Form3->Panel1->visible());
    ASSERT_TRUE(Form27->isHidden());
    Form3->SubImageClick(2);
    EXPECT_FALSE(Form27->isHidden());
    const QImage photo(picked[1]);
    EXPECT_EQ(Form27->Image1->picture().size(), photo.size());
    EXPECT_TRUE(services->messages().isEmpty()) << services->messages().join('\n').toStdString();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

// Every way a design is applied again shows only what it holds: after an album of photos, a
// design whose pages hold none shows none of them, in no slot of the canvas.
TEST_F(AlbumWizard, NoPhotoOfTheDesignBeforeRemainsWhenADesignIsAppliedAgain)
{
    const QStringList photos = {"\\pic\\01.jpg", "\\pic\\02.jpg", "\\pic\\03.jpg"};
    const QString kEmptyPages = "[picture]\r\nfontpic=1\r\nline=1\r\n";
    // The page file of main image 1 in the shipped data folder, named as it lies there.
    const QString kShippedPageFile = "\\DATA\\spicture1.ini";
    auto pageFileOfMainImage1 = [] {
        PagesToKeep pages;
        pages.names = QStringList{"spicture1.ini"};
        return pages;
    };
    auto slotsShowingPhotos = [] {
        QStringList shown;
        for (int slot = 18; slot <= 26; ++slot) {
            const Image* image = Form3->Images[slot];
            if (image->visible() && image->picture().size() == QSize(320, 200))
                shown << QString::number(slot);
        }
        return shown;
    };
    // The shipped sample made into an album of three photos, with main image 1 pressed.
    auto makeAlbum = [&] {
        Form6->N136Click();
        walkToPictures("暖阳相册");
        QStringList picked;
        for (const QString& photo : photos)
            picked << native(photo);
        addPictures(picked);
        Form32->closeForm();
        Form3->MainImageClick(1);
        ASSERT_TRUE(pagePicturesLanded());
        ASSERT_EQ(slotsShowingPhotos().size(), 3);
    };
    const struct {
        const char* way;
        std::function<void()> apply;
    } cases[] = {
        {"the wizard's sample",
         [&] {
             Form6->N136Click();
             walkToPictures("暖阳相册");
         }},
        {"a load of a design saved without photos",
         [&] {
             services->queueSaveFile(native("\\empty.dat"));
             Form6->N6->click();
             folder.writeText("\\empty.pages\\spicture1.ini", kEmptyPages);
             services->queueMessageBoxAnswer(mb::IdNo);
             services->queueOpenFile(native("\\empty.dat"));
             Form6->N5->click();
         }},
        {"an undo to the same design without photos",
         [&] {
             const QByteArray withPhotos = folder.readBytes(kShippedPageFile);
             folder.writeText(kShippedPageFile, kEmptyPages);
             runGuarded([&] { TakeUndoCopy(pageFileOfMainImage1()); });
             folder.writeBytes(kShippedPageFile, withPhotos);
             Form3->MainImageClick(1);
             ASSERT_TRUE(pagePicturesLanded());
             ASSERT_EQ(slotsShowingPhotos().size(), 3);
             Form6->N17->click();
         }},
        {"a redo to the same design without photos",
         [&] {
             runGuarded([&] { TakeUndoCopy(pageFileOfMainImage1()); });
             folder.writeText(kShippedPageFile, kEmptyPages);
             Form6->N17->click();
             Form3->MainImageClick(1);
             ASSERT_TRUE(pagePicturesLanded());
             ASSERT_EQ(slotsShowingPhotos().size(), 3);
             Form6->N18->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        folder.copyProgramResources();
        startDesigner(kDesign);
        makeAlbum();
        c.apply();
        EXPECT_EQ(slotsShowingPhotos(), QStringList());
        Form3->MainImageClick(1);
        ASSERT_TRUE(pagePicturesLanded());
        EXPECT_EQ(slotsShowingPhotos(), QStringList());
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        TearDown();
        SetUp();
        services->clear();
    }
}

// Each stage as a person sees it: every caption of the stage inside the window, the wizard's
// picture beside it, the chosen sample's preview, the counts of pictures and pages, and the long
// prompts of a sample wrapped onto a second line rather than cut at the window's edge.
TEST_F(AlbumWizard, EachStageLooksLikeAFinishedDialog)
{
    startWizard();
    auto shotOfStage = [](const char* name) {
        const QImage shot = takeScreenshot(Form32, name);
        EXPECT_TRUE(captionsNotShown(shot, Form32).isEmpty())
            << name << ": " << captionsNotShown(shot, Form32).join(", ").toStdString();
        EXPECT_GT(inkIn(shot, placeIn(Form32, Form32->Image1)), 500) << name << ": the wizard's picture";
        return shot;
    };
    shotOfStage("album_wizard_0_introduction");
    next();
    const QImage sample = shotOfStage("album_wizard_1_sample");
    EXPECT_GT(pixelsLike(sample, placeIn(Form32, Form32->Image2), QColor(Qt::darkCyan).rgb()), 40 * 30 / 2)
        << "the preview";
    choose("长提示");
    loadSample();
    addPictures(pictures(12));
    const QImage added = shotOfStage("album_wizard_2_pictures");
    for (Label* count : {Form32->Label15, Form32->Label16})
        EXPECT_GT(inkIn(added, placeIn(Form32, count)), 10) << count->caption().toStdString();
    next();
    Form32->Edit3->setText("\\pic\\about.bmp");
    const QImage prompts = shotOfStage("album_wizard_3_window_pictures");
    for (Label* prompt : {Form32->Label19, Form32->Label20}) {
        const QRect place = placeIn(Form32, prompt);
        const QRect secondLine(place.left(), place.top() + place.height() / 2, place.width(), place.height() / 2);
        EXPECT_GT(inkIn(prompts, secondLine), 20) << "wrapped: " << prompt->caption().toStdString();
        EXPECT_LT(place.right(), Form32->width() - 5) << "inside the window";
    }
}

}  // namespace
