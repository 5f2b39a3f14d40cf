/*
 * Drives the viewer's keyboard map through the BrowserTest fixture. Each test opens a folder of
 * two 640 x 480 pictures with startInFolder, presses keys, and checks the picture's size, the menu
 * check marks, the slideshow's fit flags and the stored settings. The State snapshot lets a test
 * prove that a batch of keys changed nothing, by comparing one snapshot taken before the batch
 * with one taken after it. Keys reach the windows through press() in most tests and as desktop
 * QKeyEvents in one. The music tests replace the music bar's button clicks with counters.
 */
#include "browser_fixture.h"

#include "platform/controls/speed_button.h"
#include "viewer/tform37.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class KeyboardMapTest : public BrowserTest {
protected:
    // Two pictures give the space key in the last test a next entry to move to. settle() lets the
    // viewer finish opening before any key is pressed.
    void startInFolder()
    {
        picture("a.bmp", filled(qRgb(200, 0, 0), 640, 480));
        picture("b.bmp", filled(qRgb(0, 200, 0), 640, 480));
        startViewer(folder.filePath("pics/a.bmp"));
        settle();
    }

    // What the keys can change.
    struct State {
        QString entry;
        QRect image;
        bool bestFit;
        bool stretch;
        bool stretchFine;
        bool clearPrevious;
        bool slideshow;
        // The defaulted comparison lets EXPECT_EQ weigh a whole snapshot at once, so one stray
        // effect of any key in a batch fails the test.
        bool operator==(const State&) const = default;
    };
    // Reads each field live from Form27, so two calls around a batch of presses show anything the
    // batch changed.
    State state() const
    {
        return {entry(),
                Form27->Image1->geometry(),
                Form27->N8->checked(),
                Form27->PicShow1->stretch(),
                Form27->PicShow1->stretchFine(),
                Form27->N20->checked(),
                Form27->PicShow1->visible()};
    }
};

TEST_F(KeyboardMapTest, OutsideASlideshowTheKeysZoomAndFit)
{
    startInFolder();
    const QSize natural(640, 480);

    // '+' and '=' each scale by about 1.2: 640 x 1.2 = 768 and 480 x 1.2 = 576, then 768 x 1.2 =
    // 921.6 and 576 x 1.2 = 691.2, which are expected as 922 x 691.
    press(u'+');
    EXPECT_EQ(Form27->Image1->size(), QSize(768, 576));
    press(u'=');
    EXPECT_EQ(Form27->Image1->size(), QSize(922, 691));
    // '-' scales the current size by about 0.8: 922 x 0.8 = 737.6 and 691 x 0.8 = 552.8, which are
    // expected as 738 x 553.
    press(u'-');
    EXPECT_EQ(Form27->Image1->size(), QSize(738, 553));

    // '0' checks N8, and '/' unchecks it and returns the picture to its natural 640 x 480.
    press(u'0');
    EXPECT_TRUE(Form27->N8->checked());
    press(u'/');
    EXPECT_FALSE(Form27->N8->checked());
    EXPECT_EQ(Form27->Image1->size(), natural);
    EXPECT_FALSE(setting("picshowpic").has_value()) << "the toggle keys are not remembered";
    // '\\' also clears N8 but, unlike '/', writes picshowpic as 0, so the two keys differ in
    // whether the setting is stored.
    press(u'0');
    press(u'\\');
    EXPECT_FALSE(Form27->N8->checked());
    EXPECT_EQ(setting("picshowpic"), 0) << "\"\\\" is the menu's actual size";

    // The slideshow's keys do nothing here, and letters count in lower case only.
    const State before = state();
    // Upper-case slideshow letters, digits and 'a' are included, so a map that read keys
    // regardless of case, or took the number keys outside music mode, would change the State.
    for (char16_t key : {u'b', u'n', u'm', u'v', u'B', u'N', u'M', u'V', u'1', u'3', u'7', u'9', u'a'})
        press(key);
    EXPECT_EQ(state(), before);
}

TEST_F(KeyboardMapTest, DuringASlideshowOnlyItsKeysAct)
{
    startInFolder();
    // Key code 13 is Enter, which starts the slideshow; the assertion stops the test if it did
    // not.
    press(13);
    ASSERT_TRUE(Form27->PicShow1->visible());

    const State before = state();
    // While the slideshow shows, space, backspace (8), the zoom and fit keys and the upper-case
    // letters must all leave the State as it was.
    for (char16_t key : {u' ', char16_t(8), u'+', u'=', u'-', u'0', u'/', u'\\', u'B', u'N', u'M', u'V'})
        press(key);
    EXPECT_EQ(state(), before);

    const struct {
        char16_t key;
        bool stretch;
        bool fine;
    } fits[] = {{u'n', true, true}, {u'm', true, false}, {u'b', false, false}};
    // The keys run in the order n, m, b, so each press moves the flags away from the last: both
    // on, then stretch only, then both off.
    for (const auto& f : fits) {
        press(f.key);
        EXPECT_EQ(Form27->PicShow1->stretch(), f.stretch) << char(f.key);
        EXPECT_EQ(Form27->PicShow1->stretchFine(), f.fine) << char(f.key);
    }
    // 'b', the last fit key pressed, is expected to leave picshow1 at 0.
    EXPECT_EQ(setting("picshow1"), 0) << "the keys run the menu items, which remember";
    // 'v' toggles N20 on and off in turn.
    press(u'v');
    EXPECT_TRUE(Form27->N20->checked());
    press(u'v');
    EXPECT_FALSE(Form27->N20->checked());
}

TEST_F(KeyboardMapTest, MusicKeysPressTheMusicBarsButtonsInViewerModeWithTheMusicOn)
{
    startInFolder();
    // The music bar's buttons, counting their presses.
    QMap<QString, int> presses;
    const QMap<char16_t, QString> buttons = {
        {u'4', "FlatSpeedButton6"}, {u'6', "FlatSpeedButton8"}, {u'8', "FlatSpeedButton5"},
        {u'2', "FlatSpeedButton9"}, {u'5', "FlatSpeedButton7"},
    };
    // Iterating a QMap yields its values. Any button missing from Form39 is created under the
    // expected name so the key map finds it, and each click is counted by name instead of running
    // the button's own action.
    for (const QString& name : buttons) {
        auto* button = Form39->findChild<SpeedButton*>(name);
        if (!button) {
            button = new SpeedButton(Form39);
            button->setObjectName(name);
        }
        button->events.onClick = [&presses, name] { ++presses[name]; };
    }
    // QMap keys come out sorted, so each pass presses '2', '4', '5', '6' and '8' once.
    auto pressAll = [&] {
        for (char16_t key : buttons.keys())
            press(key);
    };

    // With XP_CheckBox1 unchecked, no button is pressed. entry() still being a.bmp shows the
    // digits did not move through the folder either.
    Form37->XP_CheckBox1->setChecked(false);
    pressAll();
    EXPECT_TRUE(presses.isEmpty()) << "with the music off the keys do nothing";
    EXPECT_EQ(entry(), "a.bmp");

    Form37->XP_CheckBox1->setChecked(true);
    pressAll();
    for (const QString& name : buttons)
        EXPECT_EQ(presses.value(name), 1) << qPrintable(name);

    // Also during a slideshow.
    press(13);
    press(u'5');
    EXPECT_EQ(presses.value("FlatSpeedButton7"), 2);
}

TEST_F(KeyboardMapTest, KeysArriveAsTheDesktopTypesThem)
{
    startInFolder();
    // Sends a press and a release carrying the key code, text and modifiers a desktop gives,
    // instead of using press(), so the map is checked against what real events carry.
    auto type = [](QWidget* window, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(window, &up);
    };

    type(Form27, Qt::Key_Plus, "+", Qt::KeypadModifier);
    EXPECT_EQ(Form27->Image1->size(), QSize(768, 576)) << "the numeric pad's plus zooms in";
    // Shift with the plus key zooms a second step, from 768 x 576 to 922 x 691.
    type(Form27, Qt::Key_Plus, "+", Qt::ShiftModifier);
    EXPECT_EQ(Form27->Image1->size(), QSize(922, 691));
    // Shift+B is typed with no effect checked, and then Return starts the slideshow.
    type(Form27, Qt::Key_B, "B", Qt::ShiftModifier);
    type(Form27, Qt::Key_Return, "\r");
    EXPECT_TRUE(Form27->PicShow1->visible());
    // The keypad Enter goes to Form38, and WaitForPictures lets the slideshow close before
    // PicShow1 is checked hidden. The space then sent to Form38 moves the viewer on to b.bmp.
    type(Form38, Qt::Key_Enter, "\r", Qt::KeypadModifier);
    Form27->WaitForPictures();
    EXPECT_TRUE(Form27->PicShow1->isHidden()) << "the control bar takes the keys as the browser does";
    type(Form38, Qt::Key_Space, " ");
    EXPECT_EQ(entry(), "b.bmp");
}

TEST_F(KeyboardMapTest, InAPlayedAlbumTheMusicKeysDoNothing)
{
    // Uses start() rather than startViewer, then sets a picture on the browser and shows it. With
    // the music on, '5' must still not reach FlatSpeedButton7, which must already exist in Form39
    // here.
    start();
    int presses = 0;
    auto* button = Form39->findChild<SpeedButton*>("FlatSpeedButton7");
    ASSERT_NE(button, nullptr);
    button->events.onClick = [&] { ++presses; };
    Form37->XP_CheckBox1->setChecked(true);
    Form27->SetBrowserPicture(filled(qRgb(1, 2, 3)));
    Form27->ShowBrowser();
    press(u'5');
    EXPECT_EQ(presses, 0);
}

}  // namespace
