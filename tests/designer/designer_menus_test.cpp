/*
 * Checks the commands on the designer's menus. It covers the user tools read from tool.ini, the
 * desktop tools started by program name, and the help pages. It also covers the tutorial window
 * `Form49`, the attachment maker `Form19` and the about box `Form12`. Each test starts through
 * `startDesigner`, which writes sys.dat, starts the program and activates `Form6`. Started
 * programs, opened pages, beeps and messages are not run for real: they are read back from the
 * recorded calls of `services`. Results queued on `services` beforehand decide what the next
 * program start or open-file dialog returns.
 */
#include "designer_fixture.h"

#include "designer/tform19.h"
#include "designer/tform49.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "platform/ole_container.h"
#include "support/screenshot.h"
#include "viewer/tform12.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>

namespace {

using DesignerMenus = DesignerTest;

// The stored form of the path, with backslashes, relative to the temporary folder; `folder` turns
// it into a real file.
const QString kToolsFile = QStringLiteral("\\DATA\\TOOLS\\tool.ini");

// The tools file is read by the design start of the start-up window.
void runDesignStart()
{
    // Activating the start-up window performs the design start, which reads the tools file into
    // the user tool items.
    Form1->FormActivate();
}

TEST_F(DesignerMenus, TheToolsFileShowsTheUserToolsItSwitchesOn)
{
    // The first tool has a name and a program. The second has the text "true" as its flag, and the
    // third has no name. There are no sections for the fourth and fifth items, so those stay
    // hidden.
    folder.writeText(kToolsFile,
                     "[tool1]\r\nvisible=1\r\nname=画图\r\nline=\\tools\\paint\r\n"
                     "[tool2]\r\nvisible=true\r\nname=不显示\r\n"
                     "[tool3]\r\nvisible=1\r\n");
    startDesigner();
    runDesignStart();
    const auto items = Form6->UserToolItems();
    EXPECT_TRUE(items[0]->itemVisible());
    EXPECT_EQ(items[0]->caption(), "画图");
    EXPECT_FALSE(items[1]->itemVisible()) << "a flag is read as a number";
    EXPECT_TRUE(items[2]->itemVisible());
    // A tool without a name key gets a default caption numbered by its section.
    EXPECT_EQ(items[2]->caption(), "工具3");
    EXPECT_FALSE(items[3]->itemVisible());
    EXPECT_FALSE(items[4]->itemVisible());
}

TEST_F(DesignerMenus, WithoutAToolsFileNoUserToolIsOffered)
{
    startDesigner();
    runDesignStart();
    for (MenuItem* item : Form6->UserToolItems())
        EXPECT_FALSE(item->itemVisible());
}

TEST_F(DesignerMenus, AUserToolStartsItsProgramOnlyWhenItExists)
{
    folder.writeText(kToolsFile,
                     "[tool1]\r\nvisible=1\r\nline=\\tools\\paint\r\n[tool2]\r\nvisible=1\r\nline=\\gone\r\n");
    folder.writeText("\\tools\\paint", "#!/bin/sh\n");
    startDesigner();
    runDesignStart();
    // The designer is placed at -5 so the check at 538 can see its 60-pixel step aside even when
    // the tool's program does not exist.
    Form6->setTop(-5);
    // The second tool's program file is missing, so nothing is started.
    Form6->N210Click();
    EXPECT_EQ(startsOfProgram(), 0);
    EXPECT_EQ(Form6->top(), -65) << "the designer steps aside before the tool runs";
    Form6->N131Click();
    ASSERT_EQ(startsOfProgram(), 1);
    // The stored line is joined onto the folder path as stored, backslashes included, before the
    // program starts.
    EXPECT_EQ(services->callsOf("startProgram")[0].args[0], folder.path() + "\\tools\\paint");
    EXPECT_TRUE(services->messages().isEmpty());
}

TEST_F(DesignerMenus, TheDesktopToolsStartByTheirNamesAndAMissingOneIsReported)
{
    startDesigner();
    const struct {
        // A pointer to a `TForm6` member function, so that one loop can run each menu command and
        // check which program name it passed.
        void (TForm6::*command)();
        const char* program;
    } tools[] = {{&TForm6::N132Click, "notepad.exe"},
                 {&TForm6::N127Click, "calc.exe"},
                 {&TForm6::N130Click, "sndrec32.exe"},
                 {&TForm6::N128Click, "mspaint.exe"}};
    for (const auto& tool : tools) {
        (Form6->*tool.command)();
        EXPECT_EQ(services->callsOf("startProgram").last().args[0], tool.program);
    }
    EXPECT_TRUE(services->messages().isEmpty());

    // The next program start is queued to fail. The calculator command must then show exactly one
    // message, and that message must contain the tool's display name.
    services->queueStartProgramResult(false);
    Form6->N127Click();
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages()[0].contains("计算器"));
}

TEST_F(DesignerMenus, ToolsBringUpTheToolBarOfTheDesignedWindow)
{
    startDesigner();
    // With `Form15` shown instead of `Form3`, a tool command brings up `ToolBar4` and hides the
    // other two bars.
    Form3->hideForm();
    Form15->showForm();
    Form6->ToolBar1->show();
    Form6->N132Click();
    EXPECT_TRUE(Form6->ToolBar4->visible());
    EXPECT_FALSE(Form6->ToolBar1->visible());
    EXPECT_FALSE(Form6->ToolBar5->visible());
}

// Help opens the help pages and leaves what the user copied on the clipboard.
TEST_F(DesignerMenus, HelpOpensTheHelpPagesAndKeepsTheClipboard)
{
    startDesigner();
    // Text on the clipboard before help opens must still be there afterwards, and help must open a
    // single page under data/help.
    QGuiApplication::clipboard()->setText("copied");
    Form6->N21Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied");
    ASSERT_EQ(services->callsOf("shellOpen").size(), 1);
    EXPECT_TRUE(services->callsOf("shellOpen")[0].args[0].endsWith("data/help/help.html", Qt::CaseInsensitive));
}

class Tutorial : public DesignerTest {
protected:
    void startTutorial(int step)
    {
        // Writes the stored step together with three step sections. Step 2 has a caption and a
        // text with '&' in it, step 3 has an empty caption and a picture that does not exist, and
        // step 26 is the last step.
        folder.writeText("\\DATA\\tutorial\\tutorial.ini",
                         QStringLiteral("[tutorial]\r\nstep=%1\r\n[step2]\r\ncaption=第二步\r\nshow=甲&乙\r\n"
                                        "[step3]\r\ncaption=\r\npic=\\gone.jpg\r\n[step26]\r\ncaption=最后\r\n")
                             .arg(step));
        startDesigner();
        Form6->N151Click();
    }
    QString storedStep() const
    {
        // The default "none" is returned when the key is missing, so a step that was never stored
        // cannot pass for a stored value.
        return IniFile(folder.filePath("\\DATA\\tutorial\\tutorial.ini")).readString("tutorial", "step", "none");
    }
};

TEST_F(Tutorial, TheHelpItemOpensTheStoredStep)
{
    startTutorial(2);
    EXPECT_TRUE(Form49->visible());
    EXPECT_EQ(shared().TutorialStep, 2);
    EXPECT_EQ(Form49->caption(), "第二步");
    EXPECT_EQ(Form49->Memo1->text(), "甲\n乙") << "each & is a line break";
    EXPECT_FALSE(saveScreenshot(Form49, "tutorial_window").isEmpty());
}

TEST_F(Tutorial, NextPreviousAndRestartStoreTheStepTheyShow)
{
    startTutorial(2);
    // Each button click must update both the shared step and the stored step. Restart goes to step
    // 1 and shows the window's own caption, and previous at step 1 stays there.
    Form49->SpeedButton3->click();
    EXPECT_EQ(shared().TutorialStep, 3);
    EXPECT_EQ(storedStep(), "3");
    EXPECT_EQ(Form49->caption(), "") << "a caption key that is present but empty";
    EXPECT_FALSE(Form49->Image1->visible()) << "a picture that does not exist";
    Form49->SpeedButton2->click();
    EXPECT_EQ(storedStep(), "2");
    Form49->SpeedButton5->click();
    EXPECT_EQ(shared().TutorialStep, 1);
    EXPECT_EQ(storedStep(), "1");
    EXPECT_EQ(Form49->caption(), "简易教程");
    Form49->SpeedButton2->click();
    EXPECT_EQ(shared().TutorialStep, 1) << "previous stays at the first step";
    EXPECT_EQ(storedStep(), "1");
}

TEST_F(Tutorial, NextAtTheLastStepChangesNothing)
{
    startTutorial(26);
    // The file is overwritten after the window opens, so any write made by the click would replace
    // "untouched".
    folder.writeText("\\DATA\\tutorial\\tutorial.ini", "[tutorial]\r\nstep=untouched\r\n");
    Form49->SpeedButton3->click();
    EXPECT_EQ(shared().TutorialStep, 26);
    EXPECT_EQ(storedStep(), "untouched");
    EXPECT_EQ(Form49->caption(), "最后");
}

class AttachmentMaker : public DesignerTest {
protected:
    // `Form3` is shown before the attachment maker opens, so the test can see that the maker
    // disables it and later enables it again.
    void openMaker()
    {
        startDesigner();
        Form3->showForm();
        Form6->N126Click();
    }
    void embed(const QString& name, const QByteArray& bytes)
    {
        // The file is written first, and its path is queued as the answer of the open-file dialog
        // that `Button1` brings up.
        folder.writeBytes(name, bytes);
        services->queueOpenFile(folder.filePath(name));
        Form19->Button1->click();
    }
};

TEST_F(AttachmentMaker, OpensOverTheDesignerAndGivesItBackOnClose)
{
    openMaker();
    EXPECT_TRUE(Form19->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
        EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(saveScreenshot(Form19, "attachment_maker").isEmpty());
    Form19->BitBtn1->click();
    EXPECT_FALSE(Form19->visible());
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
    for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
        EXPECT_TRUE(window->isEnabled());
}

TEST_F(AttachmentMaker, SavesTheObjectAsTheChosenAttachmentOnly)
{
    openMaker();
    folder.writeBytes("\\soft.dat", "old first");
    embed("\\show.txt", "hello");
    // The third choice saves the object as soft2.dat only: soft.dat keeps its earlier bytes, and
    // egis.dat is not created.
    Form19->RadioButton3->setChecked(true);
    Form19->BitBtn2->click();
    EXPECT_FALSE(Form19->visible());
    QString name;
    QByteArray content;
    int aspect = 0;
    ASSERT_TRUE(OleContainer::decode(folder.readBytes("\\soft2.dat"), name, content, aspect));
    EXPECT_EQ(name, "show.txt");
    EXPECT_EQ(content, "hello");
    EXPECT_EQ(folder.readBytes("\\soft.dat"), "old first");
    EXPECT_FALSE(folder.exists("\\egis.dat"));

    // When the maker is opened again, the object embedded before is still there, so choosing the
    // first option writes egis.dat from the same object.
    Form6->N126Click();
    Form19->RadioButton1->setChecked(true);
    Form19->BitBtn2->click();
    ASSERT_TRUE(OleContainer::decode(folder.readBytes("\\egis.dat"), name, content, aspect));
    EXPECT_EQ(content, "hello") << "the object stays for the next use";
}

TEST_F(AttachmentMaker, AnEmptyContainerIsRefusedAndTheOldFileKept)
{
    openMaker();
    folder.writeBytes("\\soft.dat", "old first");
    // Saving with nothing embedded shows a single error, keeps the maker open and leaves soft.dat
    // as it was.
    Form19->BitBtn2->click();
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_EQ(services->errors()[0], "附件容器中没有对象，不能进行此操作。");
    EXPECT_TRUE(Form19->visible());
    EXPECT_EQ(folder.readBytes("\\soft.dat"), "old first");
}

TEST_F(DesignerMenus, TheAboutBoxBeepsAndTakesTheScreen)
{
    startDesigner();
    Form6->N27Click();
    // The about box beeps once, hides the designer and disables `Form3` until its button is
    // pressed.
    EXPECT_EQ(services->callsOf("beep").size(), 1);
    EXPECT_TRUE(Form12->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(saveScreenshot(Form12, "about_box").isEmpty());
    Form12->Button1->click();
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form3->isEnabled());
}

// The picture of the about box is drawn by the program; the version label's black text and the
// OK button stand on a light, even part of it.
TEST_F(DesignerMenus, TheAboutBoxPictureLeavesTheVersionAndTheButtonOnALightGround)
{
    startDesigner();
    const QImage picture = Form12->Image3->picture().image();
    ASSERT_EQ(picture.size(), QSize(465, 349));
    EXPECT_EQ(Form12->Image3->size(), picture.size()) << "the picture area sizes itself to it";
    for (QWidget* control : std::initializer_list<QWidget*>{Form12->Label1, Form12->Button1}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // The control's rectangle is moved into the picture's coordinates by subtracting the
        // picture area's position, then clipped to the picture.
        const QRect place = control->geometry().translated(-Form12->Image3->pos()) & picture.rect();
        ASSERT_FALSE(place.isEmpty());
        // The two extremes start at the opposite ends of the 0 to 255 gray range, so the first
        // pixel sets both of them.
        int lightest = 0;
        int darkest = 255;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                lightest = std::max(lightest, qGray(picture.pixel(x, y)));
                darkest = std::min(darkest, qGray(picture.pixel(x, y)));
            }
        }
        // Each pixel under the control must be lighter than gray 190, and the gray values there
        // may differ by less than 20 from lightest to darkest.
        EXPECT_GT(darkest, 190);
        EXPECT_LT(lightest - darkest, 20) << "nothing drawn there";
    }
}

}  // namespace
