/*
 * Checks how the canvas's function pictures react to the mouse: the hover picture and hover sound
 * on a first move, the HoverArmed flag that the restore (Button2Click) sets and a hover clears,
 * design-mode dragging, and display pictures that drag the album windows. Most tests follow one
 * order: write section keys, run the restore so flags are armed, clear the recorded services, then
 * move the mouse and read colours, flags and plays.
 */
#include "specials_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"

namespace {

const QColor kNormal(Qt::red);
const QColor kHover(Qt::blue);

class FunctionPictures : public CanvasSpecialsTest {
protected:
    void SetUp() override
    {
        CanvasSpecialsTest::SetUp();
        writePicture(QStringLiteral("\\pic\\normal.bmp"), QSize(8, 8), kNormal);
        writePicture(QStringLiteral("\\pic\\hover.bmp"), QSize(8, 8), kHover);
        // The sound file holds only a short text; the hover tests need it to exist and check what
        // is handed on for playing, not the sound itself.
        folder.writeText(QStringLiteral("\\sound\\over.wav"), QStringLiteral("RIFF"));
    }

    // A function picture shown with its normal picture, with the given hover keys.
    void placePicture(int image, const QString& section, const QString& hoverKeys)
    {
        // hoverKeys is appended as it is, so it must end in \r\n or be empty; the picture key
        // always names the red picture.
        writeKeys(QStringLiteral("[%1]\r\npicture=\\pic\\normal.bmp\r\n%2").arg(section, hoverKeys));
        // Loading the red picture directly gives the image its normal look before any restore, so
        // a blue reading can only come from a hover.
        Form3->Images[image]->loadPicture(folder.filePath(QStringLiteral("\\pic\\normal.bmp")));
        Form3->Images[image]->show();
    }
    static QColor colour(int image) { return pictureColour(Form3->Images[image]); }
    static int flag(const char* section) { return shared().HoverArmed.value(QLatin1String(section)); }
};

const QString kHoverKeys = QStringLiteral("picture2=\\pic\\hover.bmp\r\nsound2=\\sound\\over.wav\r\n");

TEST_F(FunctionPictures, ArmedPictureShowsItsHoverLookOnceAndPlaysItsHoverSound)
{
    startCanvas(QStringLiteral("[sys]\r\nkeep=false\r\n[wav]\r\ncaption=关闭提示音\r\n"));
    // The switch caption is made equal to the [wav] caption, a setting in which a keep=true run
    // still plays, as the sound gate table shows.
    Form15->SpeedButton38->setCaption(QStringLiteral("关闭提示音"));
    for (const char* keep : {"false", "true"}) {
        SCOPED_TRACE(keep);
        ini().writeString(QStringLiteral("sys"), QStringLiteral("keep"), QLatin1String(keep));
        Form6->setVisible(QLatin1String(keep) == QLatin1String("false"));
        // A played album hears element sounds once its start element has been pressed.
        if (QLatin1String(keep) == QLatin1String("true"))
            Form3->Button11->setCaption(QString());
        for (int image : {46, 60}) {
            const QString section = image == 46 ? QStringLiteral("htmforpic") : QStringLiteral("formpic");
            placePicture(image, section, kHoverKeys);
            // The restore arms the flag; clearing the services afterwards leaves only the hover's
            // own sound to count.
            Form3->Button2Click();
            services->clear();

            // One move over an armed picture gives three results at once: the blue look, the flag
            // back at 0 and exactly one play of over.wav.
            Form3->PictureMouseMove(image, 0, 3, 3);
            EXPECT_EQ(colour(image), kHover);
            EXPECT_EQ(shared().HoverArmed.value(section), 0);
            ASSERT_EQ(mediaPlays().size(), 1);
            EXPECT_TRUE(mediaPlays()[0].endsWith(QLatin1String("over.wav")));

            // Showing its hover look, it does nothing more until the restore has run.
            Form3->PictureMouseMove(image, 0, 4, 4);
            EXPECT_EQ(mediaPlays().size(), 1);
            Form3->Button2Click();
            EXPECT_EQ(colour(image), kNormal);
        }
    }
}

TEST_F(FunctionPictures, PictureWithoutHoverKeysStillRunsTheRestoreAndCountsAsHovered)
{
    startCanvas();
    placePicture(45, QStringLiteral("shellforpic"), {});
    placePicture(47, QStringLiteral("mailforpic"), kHoverKeys);
    Form3->Button2Click();
    Form3->PictureMouseMove(47, 0, 1, 1);
    ASSERT_EQ(colour(47), kHover);
    services->clear();

    // Moving onto 45 runs the restore, which turns 47 red and re-arms mailforpic, and then clears
    // 45's own flag although it has no hover look. Nothing plays, because 45 names no sound and
    // the restore plays none.
    Form3->PictureMouseMove(45, 0, 1, 1);

    EXPECT_EQ(colour(45), kNormal);
    EXPECT_EQ(flag("shellforpic"), 0);
    // Moving straight from one picture to the other puts the first one back.
    EXPECT_EQ(colour(47), kNormal);
    EXPECT_EQ(flag("mailforpic"), 1);
    EXPECT_TRUE(mediaPlays().isEmpty());
}

// A hover picture that cannot be shown is said once in the run, not at every mouse move; the
// hover goes on without it: the restore, the hover sound and the flag.
TEST_F(FunctionPictures, HoverPictureThatCannotBeShownIsReportedOnceAndTheHoverGoesOn)
{
    startCanvas();
    // broken.jpg exists but holds text, so loading it as a picture fails.
    folder.writeText(QStringLiteral("\\pic\\broken.jpg"), QStringLiteral("no picture"));
    placePicture(55, QStringLiteral("aboutforpic"),
                 QStringLiteral("picture2=\\pic\\broken.jpg\r\nsound2=\\sound\\over.wav\r\n"));
    // Over three rounds the error count stays at 1 while the plays rise by one per round (1, 2,
    // 3), since only the first move after each restore plays.
    for (int hover = 1; hover <= 3; ++hover) {
        SCOPED_TRACE(hover);
        Form3->Button2Click();
        runGuarded([] { Form3->Images[55]->events.onMouseMove(0, 1, 1); });
        runGuarded([] { Form3->Images[55]->events.onMouseMove(0, 2, 2); });

        EXPECT_EQ(services->errors().size(), 1);
        EXPECT_EQ(mediaPlays().size(), hover);
        EXPECT_EQ(flag("aboutforpic"), 0);
        EXPECT_EQ(colour(55), kNormal);
    }
}

TEST_F(FunctionPictures, DesignMoveSelectsDragsAndTicksTheImageMenu)
{
    startCanvas();
    placePicture(57, QStringLiteral("sysforpic"), QStringLiteral("sound=\\sound\\over.wav\r\n"));
    Form3->Images[57]->move(100, 100);
    // With N7 ticked a drag moves the element itself; N27 starts unticked so the press can be seen
    // ticking it.
    Form3->N7->setChecked(true);
    Form3->N27->setChecked(false);
    Form3->PictureMouseDown(57, MouseButton::Left, shift::Left, 10, 10);
    // The move is taken from the press point: (14,19) minus (10,10) is (4,9), so the image goes
    // from (100,100) to (104,109).
    Form3->PictureMouseMove(57, shift::Left, 14, 19);
    EXPECT_EQ(Form3->Images[57]->pos(), QPoint(104, 109));
    EXPECT_EQ(shared().CurrentElement, QStringLiteral("sysforpic"));
    EXPECT_TRUE(Form3->N27->checked());
    EXPECT_TRUE(Form3->N9->checked());

    Form7->hide();
    Form3->PictureMouseUp(57, MouseButton::Left, 0, 14, 19);
    EXPECT_EQ(key("sysforpic", "top"), QStringLiteral("<none>"));
    Form7->show();
    Form3->PictureMouseUp(57, MouseButton::Left, 0, 14, 19);
    EXPECT_EQ(key("sysforpic", "top"), QStringLiteral("109"));
    EXPECT_TRUE(undoCopyTaken());
}

TEST_F(FunctionPictures, DisplayPicturesDragTheAlbumWindowsOfAPlayedAlbum)
{
    startCanvas(QStringLiteral("[sys]\r\nkeep=true\r\n[form14]\r\nwecango=1\r\n[rimform]\r\ngo=1\r\n"));
    const struct {
        int image;
        bool sprite;
    } cases[] = {{49, false}, {59, false}, {53, true}, {54, true}, {56, true}, {58, true}};
    for (const char* cango : {"0", "1"}) {
        ini().writeString(QStringLiteral("form3"), QStringLiteral("cango"), QLatin1String(cango));
        // The windows that follow the main window move only when it moves itself.
        const bool moves = QLatin1String(cango) == QLatin1String("1");
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "cango " << cango << ", picture " << c.image);
            // All four windows start each case at (300,300), so the expected places are absolute.
            for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
                window->moveTo(300, 300);
            shared().HoverSoundArmed = 0;
            Form3->PictureMouseDown(c.image, MouseButton::Left, shift::Left, 20, 20);
            Form3->PictureMouseMove(c.image, shift::Left, 25, 22);
            // Both moves report the same point and each moves the windows by its offset from the
            // press point, (5,2); twice that gives (310,304).
            Form3->PictureMouseMove(c.image, shift::Left, 25, 22);

            const QPoint followed = moves ? QPoint(310, 304) : QPoint(300, 300);
            EXPECT_EQ(QPoint(Form3->left(), Form3->top()), followed);
            EXPECT_EQ(QPoint(Form14->left(), Form14->top()), followed);
            EXPECT_EQ(Form29->left(), c.sprite ? followed.x() : 300);
            EXPECT_EQ(Form15->left(), 300);
            EXPECT_EQ(shared().HoverSoundArmed, 1);
            EXPECT_EQ(shared().HoverArmed.value(QStringLiteral("spicture1")), 1);
        }
    }
}

TEST_F(FunctionPictures, DesignDragOverADisplayPictureMovesNoWindow)
{
    startCanvas(QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\ncango=1\r\n[form14]\r\nwecango=1\r\n"));
    Form3->moveTo(300, 300);
    Form14->moveTo(300, 300);
    Form3->Images[54]->move(10, 10);
    for (bool moving : {false, true}) {
        Form3->N7->setChecked(moving);
        Form3->PictureMouseDown(54, MouseButton::Left, shift::Left, 20, 20);
        Form3->PictureMouseMove(54, shift::Left, 25, 22);
        // Without N7 the image stays at (10,10); with it the image moves by (5,2) to (15,12), and
        // in neither round does a window move.
        EXPECT_EQ(Form3->Images[54]->pos(), moving ? QPoint(15, 12) : QPoint(10, 10));
    }
    EXPECT_EQ(Form3->left(), 300);
    EXPECT_EQ(Form14->left(), 300);
    EXPECT_EQ(shared().CurrentElement, QStringLiteral("allpic"));
}

TEST_F(FunctionPictures, PressingTheFirstWindowAdjustTitlePlaysItsClickSound)
{
    startCanvas(
        QStringLiteral("[sys]\r\nkeep=false\r\n"
                       "[formlabel]\r\nsound=\\sound\\over.wav\r\n[seelabel]\r\nsound=\\sound\\over.wav\r\n"));
    // A sound key is written for both title sections, yet only label 48 plays on a press, and it
    // keeps the press point (5,6) as the drag origin.
    Form3->Labels[49]->events.onMouseDown(MouseButton::Left, shift::Left, 3, 4);
    EXPECT_TRUE(mediaPlays().isEmpty());
    Form3->Labels[48]->events.onMouseDown(MouseButton::Left, shift::Left, 5, 6);
    EXPECT_EQ(mediaPlays().size(), 1);
    EXPECT_EQ(shared().DragOrigin, QPoint(5, 6));
}

}  // namespace
