/*
 * Tests the viewer's control bar and its help window. Zoom, first, last, play and minimise buttons
 * act on the browser showing a single picture. The desktop's restore of the minimised browser
 * brings back every viewer window. Each step waits with landed() for the picture it asked for
 * before checking sizes or states.
 */
#include "browser_fixture.h"

#include "support/screenshot.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"
#include "viewer/tform41.h"
#include "viewer/tform42.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

class ControlBarHelpTest : public BrowserTest {};

TEST_F(ControlBarHelpTest, TheBarZoomsAndMinimisesAndItsEndButtonsShowTheOnlyPicture)
{
    const QString path = picture("only.bmp", filled(qRgb(20, 40, 60), 640, 480));
    startViewer(path);
    settle();
    saveScreenshot(Form38, "control_bar");

    // 640×480 times 1.2 gives 768×576.
    Form38->FlatSpeedButton1->click();
    landed();
    EXPECT_EQ(Form27->Image1->size(), QSize(768, 576));
    // 768×576 times 0.8 gives 614.4×460.8, which is rounded to 614×461.
    Form38->FlatSpeedButton2->click();
    landed();
    EXPECT_EQ(Form27->Image1->size(), QSize(614, 461));

    // Buttons 9 and 5 are the last and first buttons. Each one first starts auto play with button
    // 7, whose caption shows "||" while playing.
    for (SpeedButton* end : {Form38->FlatSpeedButton9, Form38->FlatSpeedButton5}) {
        Form38->FlatSpeedButton7->click();
        landed();
        ASSERT_EQ(Form38->FlatSpeedButton7->caption(), "||");
        // Jumping to an end stops auto play: the caption is back to "|>" and Timer4 is off.
        end->click();
        landed();
        EXPECT_EQ(entry(), "only.bmp");
        EXPECT_EQ(Form38->FlatSpeedButton7->caption(), "|>");
        EXPECT_FALSE(Form27->Timer4->enabled());
        settle();
        EXPECT_EQ(Form27->Image1->size(), QSize(640, 480)) << "shown afresh at its own size";
    }

    // Button 10 minimises the browser.
    Form38->FlatSpeedButton10->click();
    landed();
    EXPECT_TRUE(Form27->isMinimized());
}

// The desktop's restore of the minimised browser (its taskbar button) gives back the whole
// viewer: the bars over the browser and the picture manager behind it.
TEST_F(ControlBarHelpTest, TheViewerMinimisedFromTheBarComesBackWhole)
{
    startViewer(picture("only.bmp", filled(qRgb(20, 40, 60))));
    Form42->showForm();
    Form27->ShowBrowser();
    ASSERT_TRUE(Form38->isVisible());

    Form38->FlatSpeedButton10->click();
    landed();
    for (Form* form : std::initializer_list<Form*>{Form27, Form38, Form42})
        ASSERT_TRUE(form->isMinimized()) << form->objectName().toStdString();

    // Setting the window state stands in for the taskbar's restore of the browser.
    Form27->windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QCoreApplication::processEvents();
    for (Form* form : std::initializer_list<Form*>{Form27, Form38, Form42}) {
        EXPECT_FALSE(form->isMinimized()) << form->objectName().toStdString();
        EXPECT_TRUE(form->isVisible()) << form->objectName().toStdString();
    }
}

TEST_F(ControlBarHelpTest, HelpShowsTheKeysOfWhatTheBrowserIsDoing)
{
    const QString path = picture("only.bmp", filled(qRgb(20, 40, 60)));
    startViewer(path);
    // Numbers from 1 to 20 of the help labels that are visible.
    const auto shownLabels = [] {
        QList<int> numbers;
        for (int i = 1; i <= 20; ++i) {
            if (Form41->Labels[i]->visible())
                numbers << i;
        }
        return numbers;
    };

    // Enter starts a slideshow, so the help shows the slideshow keys.
    press(13);
    Form27->N25->click();
    // While help is open, the browser and Form39 take no input.
    EXPECT_FALSE(Form27->isEnabled());
    EXPECT_FALSE(Form39->isEnabled());
    EXPECT_EQ(Form41->Labels[1]->caption(), "<Morphalux>具有图片转换效果功能，其快捷操作如下：");
    EXPECT_EQ(shownLabels(), QList<int>({1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    saveScreenshot(Form41, "help_during_slideshow");
    Form41->XP_Button1->click();
    EXPECT_TRUE(Form27->isEnabled());
    EXPECT_TRUE(Form39->isEnabled());

    // A second Enter ends the slideshow, so help lists the browsing keys, labels 1 to 15.
    press(13);
    Form27->N24->click();
    EXPECT_EQ(Form41->Labels[1]->caption(), "<Morphalux>可以浏览Bmp、Jpg格式的图片，其快捷操作如下：");
    EXPECT_EQ(shownLabels(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

}  // namespace
