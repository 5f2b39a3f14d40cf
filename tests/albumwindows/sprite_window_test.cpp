#include "album_fixture.h"

#include "forms/tform29.h"

namespace {

class SpriteWindow : public AlbumWindowsTest {
protected:
    // A path of three waypoints from the start (0, 0) relative to the main window at 100, 100.
    static QString path(int mode, const QString& more = {})
    {
        return QStringLiteral(
                   "[rimform]\r\nvisible=true\r\n[move]\r\nmove=3\r\nmode=%1\r\ntime=10\r\n"
                   "move0.top=0\r\nmove0.left=0\r\nmove1.top=2\r\nmove1.left=1\r\n"
                   "move2.top=2\r\nmove2.left=3\r\nmove3.top=0\r\nmove3.left=3\r\n")
                   .arg(mode)
               + more;
    }

    void startWalk(const QString& file)
    {
        startPlay(playFile(file));
        Form3->moveTo(100, 100);
        shared().RimOffsetTop = 0;
        shared().RimOffsetLeft = 0;
        Form29->moveTo(100, 100);
        Form29->Edit1->clear();
        Form29->show();
        Form29->FormActivate();
    }

    // One tick of the walk: the timer that is on fires, as the event loop would fire it.
    void tick()
    {
        for (Timer* timer : {Form29->Timer1, Form29->Timer3, Form29->Timer2, Form29->Timer4}) {
            if (timer->enabled()) {
                timer->fire();
                return;
            }
        }
    }

    // The sprite window's offsets from the main window at which it stood still for a step
    // chooser, in order, over a number of ticks.
    QList<QPoint> waypointsReached(int ticks)
    {
        QList<QPoint> reached;
        for (int i = 0; i < ticks; ++i) {
            const bool choosing = Form29->Timer1->enabled() || Form29->Timer3->enabled();
            if (choosing)
                reached << QPoint(Form29->left() - Form3->left(), Form29->top() - Form3->top());
            tick();
        }
        return reached;
    }

    static QPoint place() { return {Form29->left(), Form29->top()}; }
};

TEST_F(SpriteWindow, APathWithoutRecordsStandsAtTheStartAndDesignWalksNot)
{
    startWalk("[move]\r\nmove=0\r\n");
    EXPECT_EQ(Form29->Edit1->text(), "pallimore");
    EXPECT_FALSE(Form29->Timer1->enabled());
    EXPECT_TRUE(Form29->Timer6->enabled());

    folder.writeText("\\sys.dat", designFile(path(0)));
    Form29->Edit1->clear();
    Form29->FormActivate();
    EXPECT_TRUE(Form29->Edit1->text().isEmpty());
    EXPECT_FALSE(Form29->Timer1->enabled());
}

TEST_F(SpriteWindow, TheWalkFollowsEachModeFromWaypointToWaypoint)
{
    struct Case {
        int mode;
        QList<QPoint> reached;  // x = left offset, y = top offset
    };
    const Case cases[] = {
        {0, {{0, 0}, {1, 2}, {3, 2}, {3, 0}}},
        // Mode 1 jumps back to the start without walking there, and walks again.
        {1, {{0, 0}, {1, 2}, {3, 2}, {3, 0}, {1, 2}, {3, 2}, {3, 0}}},
        // Mode 2 walks back through every waypoint to the start, then forward again; its first
        // step back heads for the waypoint it stands on, which it reaches at once.
        {2, {{0, 0}, {1, 2}, {3, 2}, {3, 0}, {3, 0}, {3, 0}, {3, 2}, {1, 2}, {0, 0}, {0, 0}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        startWalk(path(c.mode));
        EXPECT_EQ(Form29->Edit1->text(), "vask");
        EXPECT_EQ(Form29->Timer2->interval(), 10);
        const QList<QPoint> reached = waypointsReached(60);
        EXPECT_EQ(reached.mid(0, c.reached.size()), c.reached);
        if (c.mode == 0) {
            EXPECT_EQ(place(), QPoint(103, 100));
            EXPECT_EQ(Form29->Edit1->text(), "pallimore");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SpriteWindow, EachLegShowsItsPictureAndAMissingPictureKeepsTheOneOnShow)
{
    writeBitmap("\\pic\\one.bmp", {30, 20}, Qt::red);
    writeBitmap("\\pic\\three.bmp", {10, 40}, Qt::red);
    startWalk(path(0, "pic1=\\pic\\one.bmp\r\npic2=\r\npic3=\\pic\\three.bmp\r\n"));
    tick();  // heads for waypoint 1
    EXPECT_EQ(Form29->size(), QSize(30, 20));
    while (!Form29->Timer1->enabled())
        tick();
    tick();  // heads for waypoint 2, whose picture is none
    EXPECT_EQ(Form29->size(), QSize(30, 20));
    while (!Form29->Timer1->enabled())
        tick();
    tick();
    EXPECT_EQ(Form29->size(), QSize(10, 40));
}

TEST_F(SpriteWindow, APressPausesTheWalkAndTheReleaseGoesOnFromThere)
{
    startWalk(path(0));
    tick();
    tick();
    ASSERT_TRUE(Form29->Timer2->enabled());
    const QPoint before = place();
    press(Form29, {3, 3});
    EXPECT_FALSE(Form29->Timer2->enabled());
    release(Form29);
    EXPECT_TRUE(Form29->Timer2->enabled());
    EXPECT_EQ(place(), before);
    EXPECT_EQ(Form29->Edit1->text(), "vask");
}

// The desktop confirms each move a little later: the window can report the place of the step
// before after the next step was asked for. The walk must not step again from there, or the
// window falls behind its offset and drifts off its path, leg after leg.
TEST_F(SpriteWindow, ALateConfirmationOfTheStepBeforeKeepsTheWalkOnItsPath)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        startWalk(path(mode));
        QPoint asked = place();
        for (int i = 0; i < 60; ++i) {
            const QPoint shown = place();
            tick();
            if (place() != shown) {
                const QPoint before = asked;
                asked = place();
                Form29->moveTo(before.x(), before.y());
            }
        }
        Form29->moveTo(asked.x(), asked.y());
        const SharedVariables& v = shared();
        EXPECT_EQ(place(), QPoint(Form3->left() + v.RimOffsetLeft, Form3->top() + v.RimOffsetTop));
        if (mode == 0) {
            EXPECT_EQ(place(), QPoint(103, 100));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SpriteWindow, DraggingItInAPlayedAlbumTakesAlongTheWindowsThatFollow)
{
    startPlay(playFile("[rimform]\r\ngo=1\r\n[form14]\r\nwecango=1\r\n[form15]\r\nwecango=0\r\n"));
    Form7->hideForm();
    for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
        window->moveTo(100, 100);
    Form29->show();
    press(Form29, {5, 5});
    moveBy(Form29, {10, 20});
    release(Form29);
    EXPECT_EQ(place(), QPoint(110, 120));
    EXPECT_EQ(QPoint(Form3->left(), Form3->top()), QPoint(110, 120));
    EXPECT_EQ(QPoint(Form14->left(), Form14->top()), QPoint(110, 120));
    EXPECT_EQ(QPoint(Form15->left(), Form15->top()), QPoint(100, 100));

    // Without "go" no window moves.
    folder.writeText("\\sys.dat", playFile("[rimform]\r\ngo=0\r\n"));
    press(Form29, {5, 5});
    moveBy(Form29, {10, 20});
    release(Form29);
    EXPECT_EQ(place(), QPoint(110, 120));
}

TEST_F(SpriteWindow, InDesignAClickStoresWhereItStandsAsItsStart)
{
    startDesign();
    Form3->moveTo(100, 100);
    Form29->moveTo(130, 90);
    Form29->show();
    click(Form29, {4, 4});
    EXPECT_EQ(stored("move", "move0.top"), "-10");
    EXPECT_EQ(stored("move", "move0.left"), "30");
    EXPECT_FALSE(folder.exists("\\bak.dat"));

    Form29->N1->click();
    press(Form29, {4, 4});
    moveBy(Form29, {5, 5});
    release(Form29);
    EXPECT_EQ(stored("move", "move0.left"), "35");
    EXPECT_TRUE(folder.exists("\\bak.dat"));
}

TEST_F(SpriteWindow, DeleteResetsThePictureAndRemovesTheRecordsOnePerTick)
{
    folder.copyProgramResources();
    startDesign(designFile(path(2, "pic1=\\a.bmp\r\n")));
    Form29->show();
    Form29->Timer2->setEnabled(true);
    Form29->N6Click();
    EXPECT_FALSE(Form29->visible());
    EXPECT_FALSE(Form29->Timer2->enabled());
    EXPECT_EQ(stored("move", "pic0"), "\\DATA\\pic\\rimform.bmp");
    EXPECT_EQ(stored("rimform", "visible"), "false");
    EXPECT_FALSE(Form29->Image1->picture().isNull());
    EXPECT_EQ(Form29->size(), Form29->Image1->picture().size());
    for (int i = 0; i < 3; ++i)
        Form29->Timer5->fire();
    EXPECT_EQ(stored("move", "move"), "0");
    EXPECT_EQ(stored("move", "move3.top"), "<none>");
    EXPECT_EQ(stored("move", "pic1"), "<none>");
    // The start and the walk's settings stay.
    EXPECT_EQ(stored("move", "move0.top"), "0");
    EXPECT_EQ(stored("move", "mode"), "2");
    Form29->Timer5->fire();
    EXPECT_FALSE(Form29->Timer5->enabled());
}

TEST_F(SpriteWindow, ARecordCountBelowZeroStopsTheRemover)
{
    startDesign(designFile("[move]\r\nmove=-2\r\n"));
    Form29->Timer5->setEnabled(true);
    Form29->Timer5->fire();
    EXPECT_FALSE(Form29->Timer5->enabled());
    EXPECT_EQ(stored("move", "move"), "-2");
}

}  // namespace
