/*
 * Checks the window-adjust element and its adjust-2 partner against the main window and three
 * others. The [form20] keys decide how far the main window grows and whether the other windows
 * follow, and WindowAdjustState records the step: 1 after enlarging and 2 after restoring. Each
 * test writes an interface, starts the album, puts the windows at known places, and then clicks
 * the elements or runs the popup-menu commands. The assertions are checked against those places.
 */
#include "play_services_fixture.h"

#include "albumwindows/tform20.h"
#include "forms/tform14.h"
#include "forms/tform29.h"

namespace {

class WindowAdjust : public PlayServicesTest {
protected:
    // The four windows that follow the adjustment, at known places.
    void placeWindows()
    {
        // These places are fixed, so every shift asserted below can be counted from them, for
        // example x 100 becoming 98.
        Form3->setBounds(100, 50, 400, 300);
        Form14->moveTo(10, 20);
        Form15->moveTo(30, 40);
        Form29->moveTo(50, 60);
    }
    // The order is main window, Form14, Form15, Form29, so one comparison covers all four after
    // restoring.
    static QList<QRect> windows()
    {
        return {Form3->geometry(), Form14->geometry(), Form15->geometry(), Form29->geometry()};
    }
    static int state() { return shared().WindowAdjustState; }
};

TEST_F(WindowAdjust, EnlargingAndRestoringReturnEveryWindowExactly)
{
    writeSound("adjust.wav");
    startAlbum(QString::fromUtf8(kPlay)
               + "[form20]\r\nright=1\r\nextent=5\r\nappear=2\r\nmove=1\r\ndown=1\r\nextent2=7\r\nappear2=7\r\nmove2=0\r\n"
                 "[formbutton]\r\nvisible=true\r\nsound=\\sound\\adjust.wav\r\n");
    placeWindows();
    const QList<QRect> designed = windows();
    Form3->SpeedButtons[46]->show();

    Form3->SpeedButtons[46]->click();
    EXPECT_EQ(state(), 1);
    // Half of 5 is 2 to the left; downward the windows stay, as "move2" is off.
    EXPECT_EQ(Form3->geometry(), QRect(98, 50, 405, 307));
    // The other windows shift by the same 2 pixels as the main window's left edge, from x 10 to 8
    // and 50 to 48, while y stays because "move2" is 0.
    EXPECT_EQ(Form14->geometry().topLeft(), QPoint(8, 20));
    EXPECT_EQ(Form29->geometry().topLeft(), QPoint(48, 60));
    EXPECT_TRUE(Form3->Images[4]->visible()) << "decoration picture 2";
    EXPECT_TRUE(Form3->Shapes[3]->visible()) << "decoration frame 2";
    EXPECT_TRUE(Form3->SpeedButtons[46]->visible()) << "without an adjust-2 element the adjust element stays";
    EXPECT_EQ(played(), QStringList({"adjust.wav"}));

    // The second click undoes the first, and all four rectangles must match the snapshot taken
    // before enlarging.
    Form3->SpeedButtons[46]->click();
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(windows(), designed);
    EXPECT_FALSE(Form3->Images[4]->visible());
    EXPECT_FALSE(Form3->Shapes[3]->visible());

    // A third click enlarges again, so the state keeps alternating between 1 and 2.
    Form3->SpeedButtons[46]->click();
    EXPECT_EQ(state(), 1);
}

TEST_F(WindowAdjust, WithoutDirectionsOnlyTheStateAndTheElementsChange)
{
    // An interface without [form20]: "move" counts as set, yet nothing is enlarged.
    startAlbum(QString::fromUtf8(kPlay) + "[formlabel]\r\nvisible=true\r\n[seepic]\r\nvisible=true\r\n");
    placeWindows();
    const QList<QRect> designed = windows();
    // The label is the adjust element here, and clicking it hands over to the [seepic] picture,
    // which acts as the adjust-2 element.
    Form3->Labels[48]->show();

    Form3->Labels[48]->click();
    EXPECT_EQ(windows(), designed);
    EXPECT_FALSE(Form3->Labels[48]->visible()) << "the adjust-2 element takes over";
    EXPECT_TRUE(Form3->Images[61]->visible());

    Form3->Images[61]->click();
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(Form3->Images[61]->visible());
    EXPECT_TRUE(Form3->Labels[48]->visible());
}

TEST_F(WindowAdjust, TheAdjust2ElementDoesNothingOutsidePlayMode)
{
    writeSound("see.wav");
    startAlbum(QString::fromUtf8(kDesign) + "[seebutton]\r\nvisible=true\r\nsound=\\sound\\see.wav\r\n");
    // The state is set to 1 beforehand, so a state still at 1 after the click shows the click
    // changed nothing.
    shared().WindowAdjustState = 1;
    Form3->SpeedButtons[48]->show();
    Form3->SpeedButtons[48]->click();
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(Form3->SpeedButtons[48]->visible());
    EXPECT_TRUE(played().isEmpty());
}

TEST_F(WindowAdjust, TheSettingsCommandRestoresTheDesignedSizeFirstAndOpensTheDialog)
{
    writeSound("pic.wav");
    startAlbum(
        QString::fromUtf8(kDesign)
        + "[form20]\r\nright=1\r\nextent=10\r\nmove=0\r\n[formpic]\r\nvisible=true\r\nsound=\\sound\\pic.wav\r\n");
    placeWindows();
    const QRect designed = Form3->geometry();
    // Start 0 runs the command on the designed size, and start 1 enlarges first with the [formpic]
    // adjust picture. That way the sound count equals the start value.
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        if (start == 1)
            Form3->Images[60]->click();
        // Any sound from enlarging is cleared here, so played() counts only the sound of
        // restoring.
        services->clear();
        shared().CurrentElement = "formpic";
        Form3->PopupMenu3Change();
        Form3->N68->click();
        EXPECT_EQ(Form3->geometry(), designed);
        EXPECT_EQ(played().size(), start) << "restoring plays the adjust click's sound";
        EXPECT_TRUE(Form20->visible());
        EXPECT_FALSE(Form3->enabled());
        EXPECT_FALSE(Form29->enabled());
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form7->visible());
        // The settings dialog leaves the main window disabled, so it is enabled again before the
        // next pass.
        Form3->setEnabled(true);
    }
}

TEST_F(WindowAdjust, ThePartnerCommandArmsTheAdjust2ElementOnlyWhileItIsNotDesigned)
{
    startAlbum(QString::fromUtf8(kDesign) + "[seelabel]\r\nvisible=true\r\n");
    // The caption is filled in first, so the assertion can tell whether the command cleared it or
    // replaced it.
    Form7->Label1->setCaption("spicture3");
    shared().CurrentElement = "formlabel";
    Form3->PopupMenu4Change();
    Form3->N87->click();
    EXPECT_EQ(Form7->Label1->caption(), "") << "already there: nothing stays armed";
    shared().CurrentElement = "formbutton";
    Form3->PopupMenu1Change();
    Form3->N85->click();
    EXPECT_EQ(Form7->Label1->caption(), "seebutton");
}

}  // namespace
