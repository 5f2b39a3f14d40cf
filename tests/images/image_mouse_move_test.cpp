#include "images_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"

namespace {

class ImageMouseMove : public ImagesTest {
protected:
    // The background's move arms the hover sound and runs the hover restore.
    static void moveOverBackground() { Form3->FormMouseMove(0, 1, 1); }
    static int flag(const QString& section) { return shared().HoverArmed.value(section); }
    static QPoint place(const Form* window) { return {window->left(), window->top()}; }
    using ImagesTest::place;
};

TEST_F(ImageMouseMove, MainImageShowsItsHoverPictureOnlyWhenItDiffersFromItsDefault)
{
    startCanvas();
    const struct {
        const char* hoverKey;
        QColor shown;
        int flagAfter;
    } cases[] = {
        {"picture2=\\pic\\hover.bmp\r\n", kHover, 0},
        // No hover picture of its own: no look, no restore, the flag stays.
        {"picture2=\\DATA\\pic\\s3.jpg\r\n", kNormal, 1},
        // A missing key differs from the default: nothing to load, yet the look counts as shown.
        {"", kNormal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoverKey);
        ini().eraseSection(QStringLiteral("spicture3"));
        ini().eraseSection(QStringLiteral("spicture5"));
        writeKeys(QStringLiteral("[spicture3]\r\npicture=\\pic\\normal.bmp\r\nsound2=\\sound\\a.wav\r\n")
                  + QLatin1String(c.hoverKey)
                  + QStringLiteral("[spicture5]\r\npicture=\\pic\\normal.bmp\r\npicture2=\\pic\\hover.bmp\r\n"));
        place(QStringLiteral("spicture3"));
        place(QStringLiteral("spicture5"));
        moveOverBackground();
        moveOver(QStringLiteral("spicture5"));
        ASSERT_EQ(colour(QStringLiteral("spicture5")), kHover);
        services->clear();

        moveOver(QStringLiteral("spicture3"));

        EXPECT_EQ(colour(QStringLiteral("spicture3")), c.shown);
        EXPECT_EQ(flag(QStringLiteral("spicture3")), c.flagAfter);
        // Applying its own look puts the other main image back; without one it leaves it.
        EXPECT_EQ(colour(QStringLiteral("spicture5")), c.flagAfter == 0 ? kNormal : kHover);
        // Straight from another image: no hover sound.
        EXPECT_EQ(soundPlays(), 0);
    }
}

TEST_F(ImageMouseMove, HoverSoundPlaysOncePerArrivalFromTheBackground)
{
    startCanvas(
        QStringLiteral("[sys]\r\nkeep=false\r\n"
                       "[spicture1]\r\nsound2=\\sound\\a.wav\r\n[picture2]\r\nsound2=\\sound\\a.wav\r\n"
                       "[picture3]\r\nsound2=\\sound\\missing.wav\r\n"));
    for (const char* section : {"spicture1", "picture2", "picture3"})
        place(QLatin1String(section));

    // Nothing has armed it since the start.
    moveOver(QStringLiteral("spicture1"));
    EXPECT_EQ(soundPlays(), 0);

    moveOverBackground();
    moveOver(QStringLiteral("spicture1"));
    moveOver(QStringLiteral("spicture1"));
    moveOver(QStringLiteral("picture2"));
    EXPECT_EQ(soundPlays(), 1);

    moveOverBackground();
    moveOver(QStringLiteral("picture2"));
    EXPECT_EQ(soundPlays(), 2);

    // A hover sound that is not there disarms all the same.
    moveOverBackground();
    moveOver(QStringLiteral("picture3"));
    moveOver(QStringLiteral("picture2"));
    EXPECT_EQ(soundPlays(), 2);
    EXPECT_EQ(shared().HoverSoundArmed, 0);
}

TEST_F(ImageMouseMove, SubImagesShowHoverPicturesOnlyWhereTheInterfaceSwitchesThemOn)
{
    startCanvas(
        QStringLiteral("[sys]\r\nkeep=false\r\n[picture4]\r\npicture2=\\pic\\hover.bmp\r\n"
                       "[spicture2]\r\npicture2=\\pic\\hover.bmp\r\n"));
    place(QStringLiteral("picture4"));
    place(QStringLiteral("spicture2"));
    moveOverBackground();
    moveOver(QStringLiteral("picture4"));
    EXPECT_EQ(colour(QStringLiteral("picture4")), kNormal);
    EXPECT_EQ(flag(QStringLiteral("picture4")), 0);

    writeKeys(QStringLiteral("[two]\r\nline=1\r\n"));
    // The restore never arms a sub image again; only its start state of 0 is changed by hand.
    shared().HoverArmed[QStringLiteral("picture4")] = 1;
    moveOver(QStringLiteral("spicture2"));
    ASSERT_EQ(colour(QStringLiteral("spicture2")), kHover);
    moveOver(QStringLiteral("picture4"));
    EXPECT_EQ(colour(QStringLiteral("picture4")), kHover);
    EXPECT_EQ(flag(QStringLiteral("picture4")), 0);
    // A sub image runs no restore: the main image keeps its hover look.
    EXPECT_EQ(colour(QStringLiteral("spicture2")), kHover);
    moveOverBackground();
    EXPECT_EQ(colour(QStringLiteral("picture4")), kHover);
}

// A hover picture that is no picture is said once in the run, not at every move over the image;
// the hover goes on without it, with its sound.
TEST_F(ImageMouseMove, AHoverPictureThatIsNoPictureIsReportedOnceAndTheHoverGoesOn)
{
    startCanvas(QStringLiteral(
        "[sys]\r\nkeep=false\r\n[spicture6]\r\npicture2=\\pic\\broken.jpg\r\nsound2=\\sound\\a.wav\r\n"));
    folder.writeText(QStringLiteral("\\pic\\broken.jpg"), QStringLiteral("no picture"));
    place(QStringLiteral("spicture6"));
    for (int arrival = 1; arrival <= 3; ++arrival) {
        SCOPED_TRACE(arrival);
        moveOverBackground();
        moveOver(QStringLiteral("spicture6"));
        moveOver(QStringLiteral("spicture6"));

        ASSERT_EQ(services->errors().size(), 1);
        EXPECT_TRUE(services->errors().first().contains(QLatin1String("broken.jpg")));
        EXPECT_EQ(flag(QStringLiteral("spicture6")), 0);
        EXPECT_EQ(soundPlays(), arrival);
    }
}

TEST_F(ImageMouseMove, DesignMoveSelectsAndTicksTheMenuBeforeTheHoverLook)
{
    startCanvas(QStringLiteral(
        "[sys]\r\nkeep=false\r\n"
        "[spicture2]\r\npicture=\\pic\\normal.bmp\r\npicture2=\\pic\\hover.bmp\r\nsound=\\sound\\a.wav\r\n"));
    place(QStringLiteral("spicture2"), {100, 100});
    Form3->N7->setChecked(true);
    moveOverBackground();
    runGuarded([] { image(QStringLiteral("spicture2"))->events.onMouseDown(MouseButton::Left, shift::Left, 10, 10); });

    moveOver(QStringLiteral("spicture2"), shift::Left, {14, 19});

    EXPECT_EQ(image(QStringLiteral("spicture2"))->pos(), QPoint(104, 109));
    EXPECT_EQ(shared().CurrentElement, QStringLiteral("spicture2"));
    EXPECT_TRUE(Form3->N27->checked());
    EXPECT_TRUE(Form3->N56->checked());
    EXPECT_EQ(colour(QStringLiteral("spicture2")), kHover);

    // A played album has no selection but the same hover look.
    Form6->hide();
    shared().CurrentElement.clear();
    moveOverBackground();
    ASSERT_EQ(colour(QStringLiteral("spicture2")), kNormal);
    moveOver(QStringLiteral("spicture2"), shift::Left, {20, 20});
    EXPECT_EQ(image(QStringLiteral("spicture2"))->pos(), QPoint(104, 109));
    EXPECT_TRUE(shared().CurrentElement.isEmpty());
    EXPECT_EQ(colour(QStringLiteral("spicture2")), kHover);
}

// A decoration image drags the main window of a played album, and the windows that follow it
// with it; in design mode it moves no window (the system-settings window follows the main window
// only, which does not move there).
TEST_F(ImageMouseMove, DecorationImagesDragTheAlbumWindowsOfAPlayedAlbum)
{
    startCanvas(
        QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\ncango=1\r\n[rimform]\r\ngo=1\r\n"
                       "[form14]\r\nwecango=1\r\n[form15]\r\nwecango=1\r\n"));
    place(QStringLiteral("pic2"), {10, 10});
    const struct {
        const char* keep;
        bool moving;
        bool albumWindowsMove;
        QPoint decoration;
    } cases[] = {
        {"false", true, false, {20, 14}},
        {"false", false, false, {10, 10}},
        {"true", true, true, {10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.keep)).arg(c.moving).toStdString());
        ini().writeString(QStringLiteral("sys"), QStringLiteral("keep"), QLatin1String(c.keep));
        Form6->setVisible(QLatin1String(c.keep) == QLatin1String("false"));
        Form3->N7->setChecked(c.moving);
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            window->moveTo(300, 300);
        image(QStringLiteral("pic2"))->move(10, 10);
        runGuarded([] { image(QStringLiteral("pic2"))->events.onMouseDown(MouseButton::Left, shift::Left, 20, 20); });

        // Two events 5, 2 from the press point in the decoration's own coordinates.
        moveOver(QStringLiteral("pic2"), shift::Left, {25, 22});
        moveOver(QStringLiteral("pic2"), shift::Left, {25, 22});
        // Without the button nothing moves.
        moveOver(QStringLiteral("pic2"), 0, {40, 40});

        const QPoint followed = c.albumWindowsMove ? QPoint(310, 304) : QPoint(300, 300);
        EXPECT_EQ(place(Form15), followed);
        EXPECT_EQ(place(Form3), followed);
        EXPECT_EQ(place(Form29), followed);
        EXPECT_EQ(place(Form14), followed);
        EXPECT_EQ(image(QStringLiteral("pic2"))->pos(), c.decoration);
    }
}

}  // namespace
