#include "browser_fixture.h"

#include "forms/tform3.h"
#include "held_decodes.h"
#include "start/all_forms.h"
#include "support/screenshot.h"
#include "viewer/picture_prefetch.h"
#include "viewer/tform38.h"

namespace {

class SlideshowTest : public BrowserTest {
protected:
    // Three pictures of three kinds, in list order.
    void writeFolder()
    {
        picture("a.jpg", red);
        picture("b.BMP", green);
        picture("c.ptt", blue);
    }

    const QImage red = photoLikePicture(64, 48);
    const QImage green = filled(qRgb(0, 200, 0));
    const QImage blue = filled(qRgb(0, 0, 200), 30, 20);
};

TEST_F(SlideshowTest, EnterStartsTheSlideshowWhichStepsAnIntervalAfterEachTransition)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));
    ASSERT_TRUE(Form38->visible());
    const QImage first = shown();

    press(13);
    EXPECT_TRUE(Form27->N3->checked());
    EXPECT_TRUE(Form27->PicShow1->visible());
    EXPECT_TRUE(Form27->PicShow1->busy()) << "the first transition leads to the picture shown";
    EXPECT_EQ(onSurface().size(), red.size());
    EXPECT_TRUE(Form27->Timer3->enabled());
    EXPECT_FALSE(Form27->Timer2->enabled());
    EXPECT_TRUE(Form38->isHidden()) << "the bars go while the slideshow runs";
    EXPECT_FALSE(normalCursorInstalled()) << "the normal arrow during the slideshow";

    // A step that finds the transition running is skipped.
    Form27->Timer3->fire();
    landed();
    EXPECT_EQ(entry(), "a.jpg");

    // Each step starts a transition to the next picture and waits for its end.
    const char* expected[] = {"b.BMP", "c.ptt", "a.jpg"};
    for (const char* name : expected) {
        finishTransition();
        EXPECT_TRUE(Form27->Timer3->enabled());
        EXPECT_EQ(Form27->Timer3->interval(), 5000);
        Form27->Timer3->fire();
        landed();
        EXPECT_EQ(entry(), name) << "in order, the last wrapping to the first";
        EXPECT_TRUE(Form27->PicShow1->busy());
        EXPECT_FALSE(Form27->Timer3->enabled());
        EXPECT_GE(Form27->PicShow1->style(), 1);
        EXPECT_LE(Form27->PicShow1->style(), 149);
    }
    EXPECT_EQ(shown(), first) << "the browser's own picture stays as it was";
    finishTransition();
    Form27->Timer3->fire();
    landed();
    ASSERT_EQ(entry(), "b.BMP");
    for (int frame = 0; frame < 10; ++frame)
        Form27->PicShow1->advance();
    saveScreenshot(Form27, "slideshow_transition");

    // Enter again ends it on the picture reached, with the bars back.
    press(13);
    EXPECT_FALSE(Form27->N3->checked());
    EXPECT_TRUE(Form27->PicShow1->isHidden());
    EXPECT_FALSE(Form27->PicShow1->busy());
    EXPECT_FALSE(Form27->Timer3->enabled());
    EXPECT_TRUE(Form27->Timer1->enabled());
    EXPECT_EQ(shown(), green);
    EXPECT_TRUE(Form38->visible());
    EXPECT_TRUE(normalCursorInstalled());
}

// The picture of the next step is decoded off the window's thread while the surface shows the
// one before, at the size the surface shows it: the step finds it ready. Prefetch->take never
// decodes by itself, so a result there was decoded ahead.
TEST_F(SlideshowTest, TheNextStepsPictureIsDecodedAheadAtTheSizeTheSurfaceShowsIt)
{
    const QImage photo = photoLikePicture(2400, 1800);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        picture(name, photo);
    startViewer(folder.filePath("pics/a.jpg"));
    Form27->N15Click();  // fitted: the surface covers the window
    const QSize window = deviceSizeOf(Form27);
    ASSERT_LT(window.width(), photo.width() / 2);

    press(13);
    std::optional<ScaledPicture> ahead = Form27->Prefetch->take(folder.filePath("pics/b.jpg"), window);
    ASSERT_TRUE(ahead);
    EXPECT_LT(ahead->image.width(), photo.width()) << "decoded at a reduction that covers the window";
    EXPECT_GE(ahead->image.width(), window.width());

    finishTransition();
    Form27->Timer3->fire();
    landed();
    ASSERT_EQ(entry(), "b.jpg");
    EXPECT_EQ(onSurface(), ahead->image);
    EXPECT_TRUE(Form27->Prefetch->take(folder.filePath("pics/c.jpg"), window));
}

// Nothing the window shows waits on its thread for a decode: while the test holds back the decode
// of the next picture, asked for ahead, a timer posted before the step fires on time and the
// picture shown before stays; the next picture shows when its decode lands. A slideshow's step
// starts its transition then, a step by hand draws the picture then.
TEST_F(SlideshowTest, TheWindowGoesOnWhileTheNextPictureDecodes)
{
    const struct {
        const char* name;
        std::function<void()> start;
        std::function<QImage()> shows;
    } cases[] = {
        {"a slideshow's step",
         [] {
             QChar enter(13);
             Form27->FormKeyPress(enter);
             // The first slide, decoded freely, comes through the window's event loop.
             QElapsedTimer waited;
             waited.start();
             while (Form27->PictureComing() && waited.elapsed() < 10000)
                 QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
             finishTransition();
         },
         [this] { return onSurface(); }},
        {"a step by hand", [] {}, [this] { return shown(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picture("a.jpg", photoLikePicture(64, 48));
        const QImage next = photoLikePicture(80, 60);
        picture("b.jpg", next);
        picture("c.jpg", photoLikePicture(64, 48));
        // Held from the start: the decode of b.jpg asked for ahead has not landed at the step.
        HeldDecodes held("b.jpg");
        startViewer(folder.filePath("pics/a.jpg"));
        c.start();
        const QImage before = c.shows();
        ASSERT_FALSE(before.isNull());

        const bool slideshow = Form27->N3->checked();
        EXPECT_TRUE(HeldDecodes::loopGoesOnThrough([slideshow] {
            if (slideshow)
                Form27->Timer3->fire();
            else
                Form27->N1Click();
        }));
        EXPECT_EQ(entry(), "b.jpg");
        EXPECT_TRUE(Form27->PictureComing());
        EXPECT_EQ(c.shows(), before) << "the picture before stays until the next has come";
        EXPECT_FALSE(Form27->PicShow1->busy());

        held.letGo();
        landed();
        EXPECT_FALSE(Form27->PictureComing());
        EXPECT_EQ(c.shows().size(), next.size());
        EXPECT_EQ(Form27->PicShow1->busy(), slideshow) << "the transition starts when the slide has come";
        destroyForms();
    }
}

TEST_F(SlideshowTest, ItsMenuEndsItWithTheBarsButUntickingTheMainItemLeavesThemOff)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.BMP"));

    Form27->N3->click();
    landed();
    ASSERT_TRUE(Form27->PicShow1->visible());
    finishTransition();
    Form27->Timer3->fire();
    landed();
    ASSERT_EQ(entry(), "c.ptt");
    finishTransition();
    Form27->N18->click();
    landed();
    EXPECT_EQ(shown(), blue) << "the picture the slideshow reached";
    EXPECT_TRUE(Form27->PicShow1->isHidden());
    EXPECT_FALSE(Form27->N3->checked());
    EXPECT_TRUE(Form38->visible());

    // Unticking "幻灯片播放" leaves the picture and the bars as they are; the transition still
    // running finishes unseen and starts no further step.
    Form27->N3->click();
    landed();
    finishTransition();
    Form27->Timer3->fire();
    landed();
    ASSERT_EQ(entry(), "a.jpg");
    ASSERT_TRUE(Form27->PicShow1->busy());
    Form27->N3->click();
    landed();
    EXPECT_FALSE(Form27->N3->checked());
    EXPECT_TRUE(Form27->PicShow1->isHidden());
    EXPECT_FALSE(Form27->Timer3->enabled());
    EXPECT_TRUE(Form27->Timer1->enabled());
    EXPECT_EQ(shown(), blue);
    EXPECT_TRUE(Form38->isHidden());
    finishTransition();
    EXPECT_FALSE(Form27->Timer3->enabled());
}

TEST_F(SlideshowTest, OnePictureIsShownAgainAtEveryStep)
{
    picture("only.bmp", green);
    startViewer(folder.filePath("pics/only.bmp"));
    press(13);
    for (int step = 0; step < 3; ++step) {
        finishTransition();
        Form27->Timer3->fire();
        landed();
        EXPECT_EQ(entry(), "only.bmp");
        EXPECT_TRUE(Form27->PicShow1->busy());
    }
}

TEST_F(SlideshowTest, SpeedItemsAgreeInBothMenusAndAreRemembered)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));
    EXPECT_TRUE(Form27->N52->checked());
    EXPECT_TRUE(Form27->N51->checked());

    Form27->N101->click();
    EXPECT_TRUE(Form27->N101->checked());
    EXPECT_TRUE(Form27->N34->checked()) << "the main menu's item of the same speed";
    EXPECT_FALSE(Form27->N51->checked());
    EXPECT_FALSE(Form27->N52->checked());
    EXPECT_EQ(Form27->Timer3->interval(), 10000);
    EXPECT_EQ(Form27->Timer4->interval(), 10000);
    EXPECT_EQ(setting("picshow3"), 2);

    Form27->N601->click();
    EXPECT_TRUE(Form27->N110->checked());
    EXPECT_FALSE(Form27->N34->checked());
    EXPECT_EQ(Form27->Timer3->interval(), 60000);
    EXPECT_EQ(setting("picshow3"), 7);

    // The next showing restores the speed.
    Form27->N34->click();
    Form27->closeForm();
    programEnded = false;
    Form27->N101->setChecked(false);
    Form27->N51->setChecked(true);
    Form27->Timer3->setInterval(5000);
    Form27->ShowBrowser();
    EXPECT_TRUE(Form27->N101->checked());
    EXPECT_FALSE(Form27->N51->checked());
    EXPECT_EQ(Form27->Timer3->interval(), 10000);

    // The end of a transition takes the interval of the slideshow menu's ticked item.
    press(13);
    Form27->N101->setChecked(false);
    Form27->N201->setChecked(true);
    finishTransition();
    EXPECT_EQ(Form27->Timer3->interval(), 20000);
}

TEST_F(SlideshowTest, FitOrderAndClearingAreChosenInTheMenuAndRemembered)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));

    const struct {
        MenuItem* Tform27::*item;
        bool stretch;
        bool fine;
        int value;
    } fits[] = {
        {&Tform27::N15, true, true, 1},
        {&Tform27::N16, true, false, 2},
        {&Tform27::N14, false, false, 0},
    };
    for (const auto& f : fits) {
        (Form27->*f.item)->click();
        EXPECT_EQ(Form27->PicShow1->stretch(), f.stretch);
        EXPECT_EQ(Form27->PicShow1->stretchFine(), f.fine);
        EXPECT_EQ(setting("picshow1"), f.value);
    }

    Form27->N35->click();
    EXPECT_TRUE(Form27->N36->checked()) << "both random items agree";
    EXPECT_EQ(setting("random"), 1);
    Form27->N36->click();
    EXPECT_FALSE(Form27->N35->checked());
    EXPECT_EQ(setting("random"), 0);
    Form27->N36->click();

    Form27->N20->click();
    EXPECT_EQ(setting("picshow2"), 1);
    Form27->N16->click();

    // A new run reads them all.
    Form27->closeForm();
    destroyForms();
    startViewer(folder.filePath("pics/a.jpg"));
    EXPECT_TRUE(Form27->PicShow1->stretch());
    EXPECT_FALSE(Form27->PicShow1->stretchFine());
    EXPECT_TRUE(Form27->N20->checked());
    EXPECT_TRUE(Form27->N35->checked());
    EXPECT_TRUE(Form27->N36->checked());
}

TEST_F(SlideshowTest, ClearingThePreviousPictureStartsEachTransitionFromBlack)
{
    writeFolder();
    SettingsKey().writeInteger("picshow1", 2);
    startViewer(folder.filePath("pics/a.jpg"));
    press(13);
    finishTransition();
    const QPoint middle = Form27->PicShow1->rect().center();

    Form27->Timer3->fire();
    landed();
    EXPECT_NE(Form27->PicShow1->shownFrame().pixel(middle), qRgb(0, 0, 0)) << "from the picture before";
    finishTransition();

    press(u'v');
    EXPECT_TRUE(Form27->N20->checked());
    EXPECT_FALSE(setting("picshow2").has_value()) << "the key is not remembered";
    Form27->Timer3->fire();
    landed();
    EXPECT_EQ(Form27->PicShow1->shownFrame().pixel(middle), qRgb(0, 0, 0));
    EXPECT_EQ(Form27->Panel1->geometry(), QRect(-200, -200, 100, 100));
}

TEST_F(SlideshowTest, AStepPassesOverAPictureItCannotReadToTheNextOneWithoutABox)
{
    picture("a.jpg", red);
    folder.writeBytes("pics/b.jpg", "not a picture");
    picture("c.bmp", green);
    picture("d.pst", red, 1234);
    startViewer(folder.filePath("pics/a.jpg"));
    press(13);
    finishTransition();

    Form27->Timer3->fire();
    landed();
    EXPECT_EQ(entry(), "c.bmp") << "the same step lands on the next picture it can show";
    EXPECT_EQ(onSurface(), green);
    EXPECT_TRUE(Form27->PicShow1->busy());
    EXPECT_FALSE(Form27->Timer3->enabled());
    EXPECT_EQ(services->notes(),
              QStringList({"无法打开图片“" + folder.filePath("pics/b.jpg") + "”：不是 JPEG 图片，已跳过。"}));
    finishTransition();

    // A wrong password: the transition runs to the picture the surface still holds.
    services->queueInput("99");
    Form27->Timer3->fire();
    landed();
    EXPECT_EQ(services->messages(), QStringList({"密码错误！"}));
    EXPECT_TRUE(Form27->PicShow1->busy());
    EXPECT_EQ(onSurface(), green);

    // Ended on a picture that cannot be read any more, the slideshow still ends, and says why.
    finishTransition();
    Form27->Timer3->fire();
    landed();
    ASSERT_EQ(entry(), "a.jpg");
    folder.writeBytes("pics/a.jpg", "gone bad");
    press(13);
    EXPECT_TRUE(Form27->PicShow1->isHidden());
    EXPECT_FALSE(Form27->N3->checked());
    EXPECT_EQ(services->notes().size(), 2);
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(SlideshowTest, InAPlayedAlbumStepsFollowTheAlbumsItemsFromTheFirstAgainAfterTheLast)
{
    start();
    int next = 0;
    int first = 0;
    // Two items; past the last one the link stays the same.
    Form3->SpeedButtons[44]->events.onClick = [&] {
        ++next;
        if (next <= 2)
            Form3->Edit6->setText(QStringLiteral("item%1").arg(next));
    };
    Form3->SpeedButtons[33]->events.onClick = [&] {
        ++first;
        next = 0;
    };
    Form27->SetBrowserPicture(green);
    Form27->ShowBrowser();

    press(13);
    for (int step = 0; step < 2; ++step) {
        finishTransition();
        Form27->Timer3->fire();
        landed();
    }
    EXPECT_EQ(next, 2);
    EXPECT_EQ(first, 0);
    finishTransition();
    Form27->Timer3->fire();
    landed();
    EXPECT_EQ(first, 1) << "after the last item, the first page";
    EXPECT_EQ(Form3->Edit6->text(), "item1");
}

TEST_F(SlideshowTest, AutoPlayMovesTheOrdinaryDisplayOnAtTheSlideshowsInterval)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));

    Form38->FlatSpeedButton7->click();
    landed();
    EXPECT_EQ(Form38->FlatSpeedButton7->caption(), "||");
    EXPECT_TRUE(Form27->N27->checked());
    EXPECT_TRUE(Form27->Timer4->enabled());
    EXPECT_EQ(Form27->Timer4->interval(), 5000) << "the slideshow's interval, with none remembered";

    Form27->Timer7->setEnabled(true);
    Form27->Timer4->fire();
    landed();
    EXPECT_EQ(entry(), "b.BMP");
    EXPECT_EQ(shown(), green);
    EXPECT_EQ(onSurface(), green);
    EXPECT_FALSE(Form27->Timer7->enabled()) << "auto play stops the keyboard scrolling";
    EXPECT_TRUE(Form27->Timer1->enabled());
    EXPECT_TRUE(Form27->Timer4->enabled());

    Form27->N27->click();
    EXPECT_EQ(Form38->FlatSpeedButton7->caption(), "|>");
    EXPECT_FALSE(Form27->Timer4->enabled());
    EXPECT_FALSE(Form27->N27->checked());

    // Enter during auto play stops it and starts the slideshow.
    Form27->N34->click();
    Form27->N27->click();
    EXPECT_EQ(Form27->Timer4->interval(), 10000);
    press(13);
    EXPECT_EQ(Form38->FlatSpeedButton7->caption(), "|>");
    EXPECT_FALSE(Form27->Timer4->enabled());
    EXPECT_TRUE(Form27->PicShow1->visible());
}

}  // namespace
