#include "canvas_fixture.h"

#include "canvas/focus_frame.h"
#include "forms/tform14.h"
#include "forms/tform15.h"

#include <functional>

namespace {

using WindowMouse = CanvasTest;

QWidget* surface()
{
    return Form3->Images[2];
}

QPoint placeOf(const Form* window)
{
    return {window->left(), window->top()};
}

TEST_F(WindowMouse, ADesignClickOnTheBackgroundStoresTheWindowsPlaceAndOutlinesTheSurface)
{
    startDesign();
    Form3->moveTo(123, 45);
    click(surface(), {10, 10});
    EXPECT_EQ(key("form3", "left"), "123");
    EXPECT_EQ(key("form3", "top"), "45");
    auto* frame = Form3->findChild<FocusFrame*>();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(!frame->isHidden());
    EXPECT_EQ(frame->bounds(), Form3->Images[2]->geometry());

    // Without the designer's focus option no frame, but the place is still stored.
    Form6->N16->setChecked(false);
    Form3->moveTo(130, 50);
    click(surface(), {10, 10});
    EXPECT_FALSE(!frame->isHidden());
    EXPECT_EQ(key("form3", "left"), "130");
    // The window's own place is stored without an undo copy.
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

// The designer shows a main window stored at 0,0 clear of the palette and the designer window;
// that place is for showing only. Every command that writes [form3] keeps the album's own place,
// and only a move of the window by the user stores a new one.
TEST_F(WindowMouse, TheCanvasShownClearOfTheToolsKeepsTheAlbumsPlaceInTheFile)
{
    const QString design = designFile("[form3]\r\nalign=alnone\r\ntop=0\r\nleft=0\r\nheight=300\r\nwidth=400\r\n");
    const struct {
        const char* command;
        std::function<void()> run;
        bool moves;
    } cases[] = {
        {"a click on the background",
         [this] {
             click(surface(), {10, 10});
         },
         false},
        {"a right click that disarms",
         [this] {
             arm("spicture1");
             click(surface(), {10, 10}, Qt::RightButton);
         },
         false},
        {"an element placed",
         [this] {
             arm("picture1");
             click(surface(), {30, 40});
         },
         false},
        {"the title bar released", [] { Form3->Image38MouseUp(MouseButton::Left, 0, 5, 5); }, false},
        {"the window moved by the user",
         [this] {
             Form3->N2->click();
             press(surface(), {50, 50});
             moveBy(surface(), {20, 10});
             release(surface());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        services->setScreenSize({1366, 768});
        folder.writeText("\\sys.dat", design);
        start();
        Form1->FormActivate();
        Form1->Timer1->fire();
        Form6->FormActivate();
        Form3->FormActivate();
        const QPoint shown = placeOf(Form3);
        ASSERT_NE(shown, QPoint(0, 0));

        c.run();
        if (c.moves) {
            EXPECT_EQ(placeOf(Form3), shown + QPoint(20, 10));
            EXPECT_EQ(key("form3", "left"), QString::number(shown.x() + 20));
            EXPECT_EQ(key("form3", "top"), QString::number(shown.y() + 10));
        } else {
            EXPECT_EQ(placeOf(Form3), shown);
            EXPECT_EQ(key("form3", "left"), "0");
            EXPECT_EQ(key("form3", "top"), "0");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(WindowMouse, InDesignModeTheWindowFollowsThePointerOnlyWhileMoveIsTicked)
{
    startDesign(designFile("[form3]\r\ncango=1\r\n[form14]\r\nwecango=1\r\n"));
    Form3->moveTo(100, 100);
    Form14->moveTo(300, 300);
    press(surface(), {50, 50});
    moveBy(surface(), {20, 10});
    release(surface());
    EXPECT_EQ(placeOf(Form3), QPoint(100, 100));

    Form3->N2->click();
    ASSERT_TRUE(Form3->N2->checked());
    press(surface(), {50, 50});
    moveBy(surface(), {20, 10});
    moveBy(surface(), {5, 5});
    release(surface());
    EXPECT_EQ(placeOf(Form3), QPoint(125, 115));
    EXPECT_EQ(key("form3", "left"), "125");
    // Nothing moves with it in design mode; the hidden start-up window takes its bounds.
    EXPECT_EQ(placeOf(Form14), QPoint(300, 300));
    EXPECT_EQ(Form1->geometry(), Form3->geometry());
}

TEST_F(WindowMouse, APlayedAlbumIsDraggedWithTheWindowsThatFollowIt)
{
    startPlay(playFile("[form3]\r\ncango=1\r\n[rimform]\r\ngo=1\r\n[form14]\r\nwecango=0\r\n"));
    Form3->moveTo(100, 100);
    Form29->moveTo(90, 80);
    Form29->show();
    Form14->moveTo(300, 300);
    Form29->Edit1->setText("vask");
    Form29->Timer2->setEnabled(true);

    press(surface(), {50, 50});
    EXPECT_FALSE(Form29->Timer2->enabled());
    moveBy(surface(), {30, 20});
    moveBy(surface(), {-10, 5});
    EXPECT_EQ(placeOf(Form3), QPoint(120, 125));
    EXPECT_EQ(placeOf(Form29), QPoint(110, 105));
    EXPECT_EQ(placeOf(Form14), QPoint(300, 300));
    Form29->moveTo(130, 100);  // the walk went on meanwhile
    release(surface());
    EXPECT_TRUE(Form29->Timer2->enabled());
    EXPECT_EQ(shared().RimOffsetLeft, 10);
    EXPECT_EQ(shared().RimOffsetTop, -25);
    // A played album stores no place.
    EXPECT_EQ(key("form3", "left"), "<none>");
}

// The about, system-settings and sprite windows follow the main window: they move when it moves
// and stay where they are while it stays, however far the pointer goes.
TEST_F(WindowMouse, FollowerWindowsMoveOnlyWhenTheMainWindowMoves)
{
    const struct {
        const char* cango;
        QPoint main;
        QPoint follower;  // each follower starts at 200, 200
    } cases[] = {
        {"0", {100, 100}, {200, 200}},
        {"1", {110, 105}, {210, 205}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cango);
        startPlay(playFile(QStringLiteral("[form3]\r\ncango=%1\r\n[rimform]\r\ngo=1\r\n"
                                          "[form14]\r\nwecango=1\r\n[form15]\r\nwecango=1\r\n")
                               .arg(QLatin1String(c.cango))));
        Form3->moveTo(100, 100);
        for (Form* follower : std::initializer_list<Form*>{Form14, Form15, Form29})
            follower->moveTo(200, 200);
        Form29->show();

        press(surface(), {50, 50});
        moveBy(surface(), {10, 5});
        moveBy(surface(), {0, 0});
        release(surface());

        EXPECT_EQ(placeOf(Form3), c.main);
        EXPECT_EQ(placeOf(Form14), c.follower);
        EXPECT_EQ(placeOf(Form15), c.follower);
        EXPECT_EQ(placeOf(Form29), c.follower);
        TearDown();
        SetUp();
    }
}

TEST_F(WindowMouse, TheWalkThatIsPausedIsTheOneInUse)
{
    startDesign();
    Form29->Edit1->setText("tessoru");
    Form29->Timer2->setEnabled(false);
    Form29->Timer4->setEnabled(true);
    press(surface(), {5, 5});
    EXPECT_FALSE(Form29->Timer4->enabled());
    release(surface());
    EXPECT_TRUE(Form29->Timer4->enabled());
    EXPECT_FALSE(Form29->Timer2->enabled());
}

TEST_F(WindowMouse, AMoveOverTheBackgroundArmsTheHoverSound)
{
    startDesign();
    shared().HoverSoundArmed = 0;
    moveTo(surface(), {40, 40});
    EXPECT_EQ(shared().HoverSoundArmed, 1);
}

}  // namespace
