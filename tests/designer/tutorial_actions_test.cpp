// "自动执行此步": one click performs the tutorial's current step on the designer with the shipped
// samples and moves the tutorial on; the whole tutorial builds a sample album.
#include "designer_fixture.h"

#include "builder/tform34.h"
#include "designer/tform11.h"
#include "designer/tform36.h"
#include "designer/tform49.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform5.h"
#include "forms/tform7.h"
#include "links/tform28.h"
#include "start/all_forms.h"
#include "support/run_events.h"
#include "support/screenshot.h"

#include "platform/core/ini_file.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

namespace {

const QString kTutorialFile = QStringLiteral("\\DATA\\tutorial\\tutorial.ini");
const QString kSkins3 = QStringLiteral("\\SKINS\\SKINS3\\");

struct Key {
    const char* section;
    const char* name;
    QString value;
};

// The designer on a working file with the given sections, the shipped files and samples, the
// designer, the palette and the main window shown, and the tutorial opened from the Help menu at
// the given step.
class TutorialActions : public DesignerTest {
protected:
    void startAt(int step, const QString& sections = {})
    {
        folder.copyProgramResources();
        IniFile(native(kTutorialFile)).writeInteger("tutorial", "step", step);
        startDesigner(QStringLiteral("[sys]\r\nkeep=false\r\n") + sections);
        showDesign();
        Form6->N151Click();
    }

    static void showDesign()
    {
        Form1->FormActivate();
        Form6->showForm();
        shared().ScreenHeight = 600;
        Form7->showForm();
        Form7->FormActivate();
        Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
        Form3->showForm();
        Form3->FormActivate();
    }

    static void performStep() { Form49->SpeedButton1->click(); }

    QString key(const QString& section, const QString& name) const
    {
        return IniFile(native("\\sys.dat")).readString(section, name, QStringLiteral("<missing>"));
    }

    void expectKeys(const std::vector<Key>& keys) const
    {
        for (const Key& k : keys)
            EXPECT_EQ(key(k.section, k.name), k.value) << "[" << k.section << "] " << k.name;
    }

    int storedStep() const { return IniFile(native(kTutorialFile)).readInteger("tutorial", "step", 0); }
};

TEST_F(TutorialActions, AStepOutsideTheTutorialDoesNothing)
{
    startAt(1);
    const QByteArray before = folder.readBytes("\\sys.dat");
    for (int step : {0, 27}) {
        SCOPED_TRACE(step);
        shared().TutorialStep = step;
        services->clear();
        performStep();
        EXPECT_EQ(shared().TutorialStep, step);
        EXPECT_EQ(storedStep(), 1);
        EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
        EXPECT_FALSE(Form36->visible());
        EXPECT_TRUE(Form6->visible());
        EXPECT_TRUE(services->calls().isEmpty());
    }
}

TEST_F(TutorialActions, OneClickPerformsOneStepAndShowsTheNext)
{
    startAt(3);
    performStep();
    EXPECT_EQ(shared().TutorialStep, 4);
    EXPECT_EQ(storedStep(), 4);
    EXPECT_EQ(Form49->caption(), "简易教程 - 功能控件图片");
    expectKeys({{"minimizeforpic", "visible", "true"},
                {"minimizeforpic", "left", "398"},
                {"minimizeforpic", "top", "42"},
                {"shellforpic", "visible", "true"},
                {"shellforpic", "height", "41"},
                {"shellforpic", "width", "84"},
                {"closeforpic", "visible", "true"},
                {"closeforpic", "left", "539"}});
    EXPECT_TRUE(Form3->Images[39]->visible());
    EXPECT_EQ(Form3->Images[45]->geometry(), QRect(439, 32, 84, 41));
    // Step 4 has not run: no hand cursor and no sample picture yet.
    EXPECT_EQ(Form3->Images[39]->cursorId(), cursors::Default);
    EXPECT_NE(key("minimizeforpic", "picture"), kSkins3 + "s1.jpg");
}

TEST_F(TutorialActions, AnElementAlreadyOnTheWindowIsNotPlacedAgain)
{
    startAt(3, "[shellforpic]\r\nvisible=true\r\nleft=5\r\ntop=6\r\n");
    Form3->Images[45]->setGeometry(5, 6, 84, 41);
    Form3->Images[45]->show();
    performStep();
    expectKeys({{"shellforpic", "left", "5"},
                {"shellforpic", "top", "6"},
                {"minimizeforpic", "visible", "true"},
                {"closeforpic", "visible", "true"}});
    EXPECT_EQ(Form3->Images[45]->geometry(), QRect(5, 6, 84, 41));
    EXPECT_EQ(shared().TutorialStep, 4);
}

TEST_F(TutorialActions, TheInterfaceListMovesStepFiveOnOnlyWhileTheTutorialIsShown)
{
    startAt(5);
    performStep();
    EXPECT_EQ(key("shell", "skins1"), "\\SKINS\\SKINS4\\skins4.dat");
    EXPECT_EQ(shared().TutorialStep, 6) << "moved on once, by the list's OK";
    EXPECT_EQ(storedStep(), 6);
    EXPECT_FALSE(Form11->visible());

    // Run by itself with the tutorial hidden, the step stays.
    Form49->hideForm();
    shared().TutorialStep = 5;
    Form49->SpeedButton1Click();
    EXPECT_EQ(shared().TutorialStep, 5);
}

TEST_F(TutorialActions, TheLastStepOpensTheFinishDialogEachTimeAndStays)
{
    startAt(26);
    for (int click = 0; click < 2; ++click) {
        performStep();
        EXPECT_TRUE(Form34->visible());
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form3->enabled());
        EXPECT_EQ(shared().TutorialStep, 26);
        EXPECT_EQ(storedStep(), 26);
        Form34->closeForm();
    }
}

// New's OK restarting at once has already moved the tutorial on: the restarted designer shows
// step 2, not step 3. New that first clears the data folder leaves it to the step.
TEST_F(TutorialActions, NewInterfaceLeavesTheTutorialAtTheSecondStep)
{
    startAt(1, "[form3]\r\ncolor=255\r\n");
    Form36->CheckBox1->setChecked(false);
    services->queueMessageBoxAnswer(mb::IdNo);
    performStep();
    EXPECT_EQ(startsOfProgram(), 1);
    EXPECT_EQ(startupWindowCloses, 1);
    EXPECT_EQ(key("form3", "color"), "<missing>") << "the working file is the empty template";
    EXPECT_EQ(shared().TutorialStep, 2);
    EXPECT_EQ(storedStep(), 2);

    shared().TutorialStep = 1;
    Form36->CheckBox1->setChecked(true);
    services->queueMessageBoxAnswer(mb::IdNo);
    performStep();
    EXPECT_TRUE(Form6->Timer4->enabled()) << "the data folder is cleared before the restart";
    EXPECT_EQ(shared().TutorialStep, 2);
    EXPECT_EQ(storedStep(), 2);
}

// The first step asks New's question, which says that the pages go, and deletes them only when
// answered so; cancelled, the step leaves the tutorial where it is. In the designer started
// again, undo brings back the design and its pages.
TEST_F(TutorialActions, UndoAfterTheNewInterfaceStepBringsBackTheDesignAndItsPages)
{
    startAt(1, "[form3]\r\ncolor=255\r\n");
    const QString design = working();
    const QStringList pages = {"\\DATA\\sbutton1.ini", "\\DATA\\1b100001.txt", "\\DATA\\begin.txt"};
    for (const QString& page : pages)
        folder.writeText(page, page);
    services->queueMessageBoxAnswer(mb::IdCancel);
    performStep();
    EXPECT_EQ(shared().TutorialStep, 1);
    EXPECT_EQ(storedStep(), 1);
    EXPECT_EQ(working(), design);
    EXPECT_TRUE(folder.exists(pages[0]));

    services->queueMessageBoxAnswer(mb::IdNo);
    performStep();
    EXPECT_TRUE(services->messages().value(1).contains("连接设置文件和文本页也将一并删除"));
    while (Form6->Timer4->enabled())
        Form6->Timer4->fire();
    ASSERT_EQ(startsOfProgram(), 1);
    EXPECT_EQ(storedStep(), 2);
    for (const QString& page : pages)
        EXPECT_FALSE(folder.exists(page)) << page.toStdString();

    restartDesigner();
    ASSERT_TRUE(Form6->N17->isEnabled());
    Form6->N17->click();
    EXPECT_EQ(working(), design);
    for (const QString& page : pages)
        EXPECT_EQ(folder.readText(page), page);
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

TEST_F(TutorialActions, AMissingSamplePictureEndsTheStepWhereItFailed)
{
    startAt(4);
    QFile::remove(native(kSkins3 + "s111.jpg"));
    performStep();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(shared().TutorialStep, 4);
    EXPECT_EQ(storedStep(), 4);
    // The minimise picture was done; the close picture got its cursor before its picture failed;
    // the interface-switch picture was not reached.
    expectKeys({{"minimizeforpic", "picture", kSkins3 + "s1.jpg"},
                {"minimizeforpic", "autosize", "1"},
                {"closeforpic", "cursor", "-21"},
                {"closeforpic", "picture", "<missing>"},
                {"shellforpic", "cursor", "<missing>"}});
}

// A dialog's OK that fails reports its failure; the step is done all the same and moves on.
TEST_F(TutorialActions, ADialogThatFailsReportsItAndTheStepGoesOn)
{
    startAt(13);
    ASSERT_TRUE(QDir().mkpath(native("\\bak.dat"))) << "the undo copy cannot be written";
    performStep();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(key("form10", "checkbox3"), "<missing>");
    EXPECT_EQ(shared().TutorialStep, 14);
}

// The keys a step writes itself take no undo copy: undo goes back to the copy that the last
// dialog OK of the step took, before the page indicator got its picture and its pages.
TEST_F(TutorialActions, UndoAfterAStepReturnsToItsLastDialogsCopy)
{
    startAt(15);
    performStep();
    ASSERT_EQ(key("pages", "time"), "20");
    Form6->N17Click();
    expectKeys({{"pageforpic", "visible", "true"},
                {"pageforpic", "left", "<missing>"},
                {"pageforpic", "picture", "<missing>"},
                {"pages", "time", "<missing>"}});
}

// The interface that step 5 names as the album's second interface is a finished interface of
// the same album type; loaded, it shows the sample album in its other colours.
TEST_F(TutorialActions, TheSecondInterfaceLoadsWithAllItsPictures)
{
    startAt(5);
    const QString skin = native("\\SKINS\\SKINS4\\skins4.dat");
    EXPECT_EQ(IniFile(skin).readString("sys", "keep", ""), "true");
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueOpenFile(skin);
    Form6->N5Click();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_EQ(Form3->size(), QSize(646, 486));
    EXPECT_FALSE(Form3->Images[1]->picture().isNull()) << "the background";
    for (int image : {39, 40, 45, 41, 42, 43, 44, 56, 8, 15}) {
        SCOPED_TRACE(image);
        EXPECT_TRUE(Form3->Images[image]->visible());
        EXPECT_FALSE(Form3->Images[image]->picture().isNull());
    }
    EXPECT_TRUE(Form3->Images[26]->visible()) << "sub image 9, whose pictures come with the pages";
    EXPECT_EQ(Form3->Images[15]->geometry(), QRect(518, 379, 111, 33));
    EXPECT_TRUE(Form3->SpeedButtons[19]->visible()) << "sub button 9";
    EXPECT_FALSE(saveScreenshot(Form3, "tutorial_second_interface").isEmpty());
}

// Representative steps, each performed alone on a fresh design: the keys it writes and what it
// sets on the controls.
struct StepCase {
    int step;
    std::vector<Key> keys;
    std::function<void()> controls;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << "step " << c.step;
}

class TutorialStepKeys : public TutorialActions, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TutorialStepKeys, WritesItsKeysAndSetsItsControls)
{
    const StepCase& c = GetParam();
    startAt(c.step);
    performStep();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_EQ(shared().TutorialStep, c.step + 1);
    expectKeys(c.keys);
    c.controls();
}

const std::vector<StepCase> kStepCases = {
    {2,
     {{"form3", "height", "486"},
      {"form3", "width", "646"},
      {"form3", "cango", "1"},
      {"form3", "align", "auto"},
      {"form3", "picture", "true"},
      {"form3", "picline", kSkins3 + "1.jpg"},
      {"form3shape", "visible", "false"}},
     [] {
         EXPECT_EQ(Form3->size(), QSize(646, 486));
         EXPECT_FALSE(Form3->Shapes[1]->visible());
         EXPECT_FALSE(Form5->visible());
     }},
    {6,
     {{"pagepic2", "visible", "true"},
      {"pagepic2", "cursor", "-21"},
      {"pagepic2", "transparent", "1"},
      {"pagepic2", "picture", kSkins3 + "next22.bmp"},
      {"pagepic2", "picture2", kSkins3 + "next2.bmp"},
      {"pagepic2", "top", "37"},
      {"pagepic2", "left", "148"},
      {"pagepic2", "autosize", "1"},
      {"pagepic4", "picture", kSkins3 + "next33.bmp"},
      {"pagepic4", "left", "401"}},
     [] {
         const Image* previous = Form3->Images[41];
         EXPECT_TRUE(previous->visible());
         EXPECT_TRUE(previous->transparent());
         EXPECT_TRUE(previous->autoSize());
         EXPECT_EQ(previous->cursorId(), cursors::HandPoint);
         EXPECT_EQ(previous->size(), previous->picture().size()) << "sized by its picture";
     }},
    {15,
     {{"pageforpic", "visible", "true"},
      {"pageforpic", "top", "39"},
      {"pageforpic", "left", "537"},
      {"pageforpic", "picture", kSkins3 + "page0.bmp"},
      {"pageforpic", "autosize", "1"},
      {"pages", "time", "20"},
      {"pages", "page1", kSkins3 + "page1.bmp"},
      {"pages", "page20", kSkins3 + "page20.bmp"}},
     [] { EXPECT_TRUE(Form3->Images[56]->visible()); }},
    {18,
     {{"form20", "down", "1"},
      {"form20", "extent2", "51"},
      {"form20", "appear2", "1"},
      {"form20", "move2", "1"},
      {"pic1", "visible", "true"},
      {"pic1", "picture", kSkins3 + "2.jpg"},
      {"pic1", "height", "66"},
      {"pic1", "width", "646"},
      {"pic1", "top", "471"},
      {"pic1", "left", "0"}},
     [] { EXPECT_FALSE(Form3->Images[3]->visible()) << "shown at the next load"; }},
    {19,
     {{"sysforbutton", "visible", "true"},
      {"sysforbutton", "cursor", "-21"},
      {"sysforbutton", "font.style.fsbold", "1"},
      {"sysforbutton", "font.name", "MS Sans Serif"},
      {"sysforbutton", "font.size", "10"},
      {"sysforbutton", "flat", "1"},
      {"sysforbutton", "caption", "系统设置"},
      {"sysforbutton", "height", "28"},
      {"sysforbutton", "width", "118"},
      {"sysforbutton", "top", "492"},
      {"sysforbutton", "left", "35"},
      {"sysforbutton", "font.color", "16744576"},
      {"closeforbutton", "caption", "退     出"},
      {"closeforbutton", "left", "494"}},
     [] {
         const SpeedButton* exit = Form3->SpeedButtons[36];
         EXPECT_TRUE(exit->visible());
         EXPECT_TRUE(exit->flat());
         EXPECT_TRUE(exit->font().bold);
         EXPECT_EQ(exit->caption(), "退     出");
         EXPECT_EQ(exit->geometry(), QRect(494, 492, 118, 28));
     }},
    {21,
     {{"music", "visible", "true"},
      {"music", "caption2", "启动音乐"},
      {"music", "caption", "关闭音乐"},
      {"music", "font.name", "MS Sans Serif"},
      {"music", "font.style.fsbold", "<missing>"},
      {"music", "top", "142"},
      {"wav", "caption2", "启动提示音"},
      {"ok", "caption", "确  定"},
      {"ok", "font.color", "16711808"},
      {"soft2", "left", "50"},
      {"soft2", "width", "88"}},
     [] {
         EXPECT_TRUE(Form15->SpeedButton37->visible());
         EXPECT_EQ(Form15->SpeedButton37->caption(), "关闭音乐");
         EXPECT_EQ(Form15->SpeedButton1->cursorId(), cursors::HandPoint);
     }},
    {23,
     {{"form1", "visible", "1"},
      {"form1", "align", "auto"},
      {"form1", "timer1", "5000"},
      {"form1", "picture", "true"},
      {"form1", "picline", kSkins3 + "open1.jpg"}},
     [] { EXPECT_FALSE(Form5->visible()); }},
    {25,
     {{"song", "play", "yes"},
      {"song", "how", "3"},
      {"song", "song0", "\\sound\\1.ogg"},
      {"song", "song2", "\\sound\\3.ogg"}},
     [] { EXPECT_EQ(Form6->Label1->caption(), "2") << "the main window is designed again"; }},
};

INSTANTIATE_TEST_SUITE_P(RepresentativeSteps, TutorialStepKeys, ::testing::ValuesIn(kStepCases));

// The whole tutorial from a new interface: step 1 restarts the program, then steps 2 to 26 build
// the sample album from the shipped samples and end in the Finish dialog. Loaded again, the
// album shows everything the steps made.
TEST_F(TutorialActions, SlowWholeTutorialBuildsTheSampleAlbum)
{
    startAt(1);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form36->CheckBox1->setChecked(false);
    performStep();
    ASSERT_EQ(startsOfProgram(), 1);

    // The restarted designer on the new, empty interface.
    destroyForms();
    start();
    Form6->FormActivate();
    showDesign();
    Form6->N151Click();
    ASSERT_EQ(shared().TutorialStep, 2);

    for (int step = 2; step <= 26; ++step) {
        SCOPED_TRACE(step);
        performStep();
        ASSERT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        ASSERT_EQ(shared().TutorialStep, std::min(step + 1, 26));
        if (step == 11) {
            // The quick link fills the link editor one page per tick.
            for (int tick = 0; tick < 20 && Form28->Timer1->enabled(); ++tick)
                Form28->Timer1Timer();
            ASSERT_FALSE(Form28->visible());
        }
    }
    EXPECT_TRUE(Form34->visible());
    EXPECT_EQ(storedStep(), 26);

    expectKeys({
        {"sys", "keep", "false"},
        {"form3", "width", "646"},
        {"form3", "picline", kSkins3 + "1.jpg"},
        {"shell", "skins1", "\\SKINS\\SKINS4\\skins4.dat"},
        {"minimizeforpic", "picture", kSkins3 + "s1.jpg"},
        {"pagepic1", "picture", kSkins3 + "next44.bmp"},
        {"picture9", "visible", "true"},
        {"button9", "visible", "true"},
        {"button9", "caption", ""},
        {"spicture8", "visible", "true"},
        {"spicture8", "picture2", kSkins3 + "l88.jpg"},
        {"spicture1", "sound", "\\sound\\START.WAV"},
        {"form10", "checkbox3", "1"},
        {"form25", "checkbox9", "1"},
        {"pages", "time", "20"},
        {"captionpic", "picture", kSkins3 + "open.jpg"},
        {"formpic", "picture2", kSkins3 + "l99.jpg"},
        {"form20", "extent2", "51"},
        {"aboutforbutton", "caption", "关     于"},
        {"form15", "picline", kSkins3 + "sys.jpg"},
        {"ok2", "top", "333"},
        {"form14", "picline", kSkins3 + "about.jpg"},
        {"form1", "picline", kSkins3 + "open1.jpg"},
        {"form1", "timer1", "5000"},
        {"form5", "picline", kSkins3 + "exit.jpg"},
        {"song", "how", "3"},
    });
    // The quick link gave main image 1 the quick-link pictures, and the conversion main button 1.
    EXPECT_TRUE(folder.readText("\\DATA\\spicture1.ini").contains("\\pic\\01.jpg"));
    EXPECT_TRUE(folder.readText("\\DATA\\sbutton1.ini").contains("\\pic\\01.jpg"));

    // Saved and loaded again, as a designer would look at the album.
    Form34->closeForm();
    const QString saved = native("\\sample.dat");
    services->queueSaveFile(saved);
    Form6->N6Click();
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueOpenFile(saved);
    Form6->N5Click();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_TRUE(Form3->Images[53]->visible());
    EXPECT_FALSE(Form3->Images[3]->visible()) << "held back for the window's extension";
    EXPECT_FALSE(saveScreenshot(Form3, "tutorial_sample_album").isEmpty());

    // The window-adjust picture extends the window downwards onto decoration image 1.
    Form3->Image60Click();
    EXPECT_EQ(Form3->height(), 486 + 51);
    EXPECT_TRUE(Form3->Images[3]->visible());
    EXPECT_FALSE(saveScreenshot(Form3, "tutorial_sample_album_extended").isEmpty());

    EXPECT_FALSE(saveScreenshot(Form15, "tutorial_sample_settings_window").isEmpty());
    EXPECT_FALSE(saveScreenshot(Form14, "tutorial_sample_about_window").isEmpty());

    // Main image 1 shows its first page: the quick link's pictures in the sub images.
    Form3->MainImageClick(1);
    ASSERT_TRUE(pagePicturesLanded());
    EXPECT_FALSE(Form3->Images[53]->visible());
    EXPECT_FALSE(Form3->Images[18]->picture().isNull());
    EXPECT_FALSE(saveScreenshot(Form3, "tutorial_sample_album_page").isEmpty());
}

}  // namespace
