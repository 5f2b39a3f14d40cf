/*
 * Tests how the minimise, close and four page pictures of the main window answer the pointer, and
 * how a design-mode move and drag and a play-mode press behave. startElements gives each picture's
 * section a normal picture, a hover picture in another colour and a hover sound, then loads the
 * normal picture into each image. Each test feeds mouse events straight into the elements. It then
 * reads back the centre colour of each image, the sound files passed to media.play, the shared
 * HoverArmed and CurrentElement state and the canvas INI keys.
 */
#include "pages_fixture.h"

#include "forms/tform6.h"
#include "forms/tform7.h"

namespace {

// The two pictures are filled with these distinct colours, so colour() can tell which one an image
// shows from its centre pixel alone.
const QColor kNormal(Qt::red);
const QColor kHover(Qt::blue);

// The minimise, close and page pictures with a normal and a hover picture and a hover sound.
class PageElementMouse : public PagesTest {
protected:
    // Every entry of pictures gets both picture keys and a hover sound, and its image starts with
    // the normal picture. Form6 and Form7 are shown only when play is false.
    void startElements(bool play)
    {
        startAlbum({}, play);
        writePicture(QStringLiteral("\\pics\\normal.bmp"), kNormal);
        writePicture(QStringLiteral("\\pics\\hover.bmp"), kHover);
        for (const HoverPicture& p : pictures) {
            const QString section = QLatin1String(p.section);
            ini().writeString(section, QStringLiteral("picture"), QStringLiteral("\\pics\\normal.bmp"));
            ini().writeString(section, QStringLiteral("picture2"), QStringLiteral("\\pics\\hover.bmp"));
            giveHoverSound(section);
            Form3->Images[p.image]->loadPicture(folder.filePath(QStringLiteral("\\pics\\normal.bmp")));
            Form3->Images[p.image]->show();
        }
        if (!play) {
            Form6->show();
            Form7->show();
        }
    }
    // The sound file holds only a RIFF header. The tests check which file name reaches media.play,
    // not what it contains.
    void giveHoverSound(const QString& section) const
    {
        const QString stored = QStringLiteral("\\sound\\%1.wav").arg(section);
        folder.writeText(stored, QStringLiteral("RIFF"));
        ini().writeString(section, QStringLiteral("sound2"), stored);
    }
    // Sends a move with no buttons held. The default point 3,3 lies inside the 8 by 8 pictures
    // that writePicture makes.
    static void moveOver(QWidget* element, int x = 3, int y = 3)
    {
        static_cast<VclControl<QWidget>*>(element)->events.onMouseMove(0, x, y);
    }
    // An image with no picture gives an invalid QColor, which matches neither kNormal nor kHover.
    static QColor colour(int image) { return colourOf(Form3->Images[image]->picture()); }

    // Pairs an index into Form3->Images with the canvas INI section that configures that image.
    struct HoverPicture {
        int image;
        const char* section;
    };
    // The image indices do not follow section order: pagepic1 is image 43, while pagepic2 to
    // pagepic4 are 41, 42 and 44.
    static constexpr HoverPicture pictures[] = {{39, "minimizeforpic"}, {40, "closeforpic"}, {43, "pagepic1"},
                                                {41, "pagepic2"},       {42, "pagepic3"},    {44, "pagepic4"}};
};

// Each picture gets two moves in a row. After the first move HoverArmed for the section must be 0,
// so the second move adds no look and no sound, and sounds() lists the file exactly once. The
// outer loop runs a play round and then a design round, switching the keep key and Form6's
// visibility. services->clear() drops earlier calls before each picture.
TEST_F(PageElementMouse, AnArmedPictureShowsItsHoverLookAndSoundOnceInEitherMode)
{
    startElements(true);
    for (bool play : {true, false}) {
        SCOPED_TRACE(play ? "play" : "design");
        ini().writeString(QStringLiteral("sys"), QStringLiteral("keep"),
                          play ? QStringLiteral("true") : QStringLiteral("false"));
        Form6->setVisible(!play);
        for (const HoverPicture& p : pictures) {
            SCOPED_TRACE(p.section);
            Form3->Button2Click();
            services->clear();

            moveOver(Form3->Images[p.image]);
            moveOver(Form3->Images[p.image], 4, 4);

            EXPECT_EQ(colour(p.image), kHover);
            EXPECT_EQ(sounds(), QStringList{QStringLiteral("%1.wav").arg(QLatin1String(p.section))});
            EXPECT_EQ(shared().HoverArmed.value(QLatin1String(p.section)), 0);
        }
    }
}

// The hover restore of the picture moved onto gives the picture moved from its normal look back.
TEST_F(PageElementMouse, MovingStraightFromOnePictureOntoAnotherPutsTheFirstBack)
{
    startElements(true);
    Form3->Button2Click();

    // No move over the form comes between the two pictures. The expected result is that image 39
    // is back to kNormal with HoverArmed 1, while image 40 is hovered with 0.
    moveOver(Form3->Images[39]);
    moveOver(Form3->Images[40]);

    EXPECT_EQ(colour(39), kNormal);
    EXPECT_EQ(colour(40), kHover);
    EXPECT_EQ(shared().HoverArmed.value(QStringLiteral("minimizeforpic")), 1);
    EXPECT_EQ(shared().HoverArmed.value(QStringLiteral("closeforpic")), 0);
}

TEST_F(PageElementMouse, InDesignModeAMoveSelectsTheElementAndTicksItsMenu)
{
    startElements(false);
    // The link command belongs to the minimise and close buttons, never to the page buttons.
    Form3->SpeedButtons[34]->show();
    // In design mode a move over SpeedButtons[34] must make pagebutton4 the current element and
    // leave N1 hidden.
    moveOver(Form3->SpeedButtons[34]);
    EXPECT_EQ(shared().CurrentElement, "pagebutton4");
    EXPECT_FALSE(Form3->N1->itemVisible());

    // A page picture whose hover picture is its default shows no own hover picture; with no
    // picture key it shows a picture of the user's.
    ini().writeString(QStringLiteral("pagepic1"), QStringLiteral("picture2"), QStringLiteral("\\DATA\\pic\\n3.bmp"));
    // With picture2 set to the default and no picture key, the move over image 43 is expected to
    // leave N56 unchecked and N9 checked.
    ini().deleteKey(QStringLiteral("pagepic1"), QStringLiteral("picture"));
    moveOver(Form3->Images[43]);
    EXPECT_EQ(shared().CurrentElement, "pagepic1");
    EXPECT_FALSE(Form3->N56->checked());
    EXPECT_TRUE(Form3->N9->checked());

    // With the moving switch on, the picture follows the pointer and the release stores it.
    Form3->N7->setChecked(true);
    Image* picture = Form3->Images[43];
    picture->move(20, 30);
    // The press at 5,5 and release at 15,25 shift the picture by 10,20, from 20,30 to 30,50. The
    // release must store 30 and 50 as left and top, and must leave "\bak.dat" in the folder.
    picture->events.onMouseDown(MouseButton::Left, 0, 5, 5);
    picture->events.onMouseMove(shift::Left, 15, 25);
    picture->events.onMouseUp(MouseButton::Left, 0, 15, 25);
    EXPECT_EQ(picture->pos(), QPoint(30, 50));
    EXPECT_EQ(ini().readString(QStringLiteral("pagepic1"), QStringLiteral("left"), {}), "30");
    EXPECT_EQ(ini().readString(QStringLiteral("pagepic1"), QStringLiteral("top"), {}), "50");
    EXPECT_TRUE(folder.exists(QStringLiteral("\\bak.dat")));
}

// Even with N4 checked, a press, move and release on pagebutton3 in play mode must only store the
// press point 4,6 in DragOrigin. The button stays at 10,10, CurrentElement keeps "before", no
// sound plays and no left key is written, so the "none" default comes back.
TEST_F(PageElementMouse, InPlayModeAPageButtonOnlyRemembersThePress)
{
    startElements(true);
    SpeedButton* button = Form3->SpeedButtons[32];
    button->setBounds(10, 10, 60, 20);
    button->show();
    Form3->N4->setChecked(true);
    shared().CurrentElement = QStringLiteral("before");
    // The click sound is given so that an empty sounds() proves the press did not play it.
    giveSound(QStringLiteral("pagebutton3"));

    button->events.onMouseDown(MouseButton::Left, 0, 4, 6);
    button->events.onMouseMove(shift::Left, 30, 30);
    button->events.onMouseUp(MouseButton::Left, 0, 30, 30);

    EXPECT_EQ(shared().DragOrigin, QPoint(4, 6));
    EXPECT_EQ(button->pos(), QPoint(10, 10));
    EXPECT_EQ(shared().CurrentElement, "before");
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(ini().readString(QStringLiteral("pagebutton3"), QStringLiteral("left"), QStringLiteral("none")), "none");
}

}  // namespace
