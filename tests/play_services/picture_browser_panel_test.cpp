/*
 * Tests of the picture browser panel, the "picshell" section. In design mode the panel is dragged,
 * and its context items (small browser, background, delete, settings) tick from the keys and write
 * to them. In play mode a press on the shown picture opens its link, in the shell or in the
 * full-screen browser, as the link switch's caption says. A held left press instead shows the
 * magnifier, which clips and hides the pointer until the press ends in any way. startBrowser opens
 * an interface with the panel's keys and clears the service record. showPicture loads a striped
 * bitmap as the link, so the magnifier's offsets can be checked.
 */
#include "play_services_fixture.h"

#include "dialogs/tform23.h"
#include "forms/tform22.h"
#include "forms/tform29.h"
#include "viewer/tform27.h"

#include "platform/screen_cursor.h"
#include "platform/system_cursor.h"
#include "viewer/picture_file_loader.h"
#include "viewer/viewer_pictures.h"

#include "support/screenshot.h"

#include <QApplication>
#include <QMouseEvent>

#include <functional>

namespace {

// The panel's place, left 30 and top 20 at 280 by 280, comes back in the geometry checks and in
// the magnifier's screen offsets below.
const char* kBrowser =
    "[picshell]\r\nvisible=true\r\ntop=20\r\nleft=30\r\nheight=280\r\nwidth=280\r\npen1=1\r\npen2=2\r\n"
    "color=16777215\r\ncolor1=255\r\ncolor2=16711680\r\n";
// Captions of the link switch and the auto-activate switch; tests set Form15's buttons to one
// caption or the other to pick a state.
const char* kSwitches =
    "[lines]\r\ncaption=启动连接\r\ncaption2=关闭连接\r\n[ende]\r\ncaption=自动激活\r\ncaption2=手动激活\r\n";

class PictureBrowserPanel : public PlayServicesTest {
protected:
    void SetUp() override
    {
        PlayServicesTest::SetUp();
        // A default-built loader replaces the shared one, so nothing loaded in an earlier test
        // carries over.
        pictureFileLoader() = PictureFileLoader();
    }
    void TearDown() override
    {
        // Frees the pointer and shows it again before the base teardown, so a test that fails
        // mid-press leaves neither held.
        releaseCursorClip();
        setScreenCursorHidden(false);
        PlayServicesTest::TearDown();
    }

    // A design shows the panel; the loader applies it as an interface is opened.
    void startBrowser(const QString& mode, const QString& more = {})
    {
        // The mode section comes first, then the panel and switch sections, then the extra keys.
        startAlbum(mode + kBrowser + kSwitches + more);
        // Opening an interface is when the loader applies the panel's keys.
        Form1->Button1Click();
        // Cleared so callsOf, played and shellOpened see only what the test does next.
        services->clear();
    }
    // Loads a picture of the given size as the album's link.
    void showPicture(QSize size)
    {
        // Stripes, so that the magnifier's part of the picture can be told.
        QImage picture(size, QImage::Format_RGB32);
        // Hue steps by 37 degrees every 10 columns (x = 25 is band 2, hue 74), and value rises
        // with y from 80 towards 250, so every part of the picture differs.
        for (int x = 0; x < size.width(); ++x) {
            for (int y = 0; y < size.height(); ++y)
                picture.setPixelColor(x, y, QColor::fromHsv((x / 10 * 37) % 360, 160, 80 + (y * 170) / size.height()));
        }
        QDir().mkpath(folder.filePath("pics"));
        ASSERT_TRUE(picture.save(folder.filePath("pics/shown.bmp")));
        // Edit6 holds the link path, and Button8Click loads the picture named there.
        Form3->Edit6->setText(folder.filePath("pics/shown.bmp"));
        Form3->Button8Click();
    }

    static void moveFace(ShiftState shift, int x, int y) { Form3->PictureBrowserMouseMove(true, shift, x, y); }
};

TEST_F(PictureBrowserPanel, InDesignModeThePanelMovesOnlyUnderItsMovingSwitchAndStoresItsPlace)
{
    startBrowser(QString::fromUtf8(kDesign));
    ASSERT_EQ(Form3->Panel1->geometry(), QRect(30, 20, 280, 280));
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        // bak.dat is removed before each pass, so undoCopyTaken reports only this pass.
        QFile::remove(folder.filePath("bak.dat"));
        Form3->N72->setChecked(moving);
        Form3->PictureBrowserMouseDown(shift::Left, 10, 10);
        moveFace(shift::Left, 15, 13);
        Form3->PictureBrowserMouseUp(true);
        EXPECT_EQ(shared().CurrentElement, "picshell");
        // The drag from (10, 10) to (15, 13) moves the panel by (5, 3): (30, 20) becomes (35, 23).
        EXPECT_EQ(Form3->Panel1->pos(), moving ? QPoint(35, 23) : QPoint(30, 20));
        EXPECT_EQ(key("picshell", "left"), moving ? "35" : "30") << "written while the palette is shown";
        EXPECT_EQ(undoCopyTaken(), moving) << "the design face takes the undo copy under \"移动\"";
    }
    // The rim writes without one.
    QFile::remove(folder.filePath("bak.dat"));
    Form3->PictureBrowserMouseUp(false);
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(PictureBrowserPanel, MovingOverTheDesignFaceTicksTheItemsFromTheFile)
{
    startBrowser(QString::fromUtf8(kDesign));
    const struct {
        const char* keys;
        bool background;
        bool small;
    } cases[] = {
        {"", true, false},  // a missing "picture" reads "false", which is no default path
        {"picture=\\DATA\\pic\\picshell.jpg\r\nsmall=false", false, false},
        {"picture=\\my.jpg\r\nsmall=true", true, true},
        {"small=no", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        writeKeys(QStringLiteral("[picshell]\r\n") + c.keys + "\r\n");
        // A move at (1, 1) with no button held reads the section again and sets the ticks from it.
        moveFace(0, 1, 1);
        EXPECT_EQ(Form3->N77->checked(), c.background);
        EXPECT_EQ(Form3->N75->checked(), c.small);
    }
}

TEST_F(PictureBrowserPanel, SmallBrowserAndBackgroundCommandsWriteOnlyForThePanel)
{
    folder.copyProgramResources();
    writePicture("\\pics\\ground.bmp", QSize(10, 10), Qt::yellow);
    startBrowser(QString::fromUtf8(kDesign));

    // With another element current, the small item takes the undo copy but writes nothing to
    // picshell.
    shared().CurrentElement = "memo";
    Form3->N75->click();
    EXPECT_TRUE(undoCopyTaken());
    EXPECT_EQ(key("picshell", "small"), "<none>");

    shared().CurrentElement = "picshell";
    Form3->N75->click();
    EXPECT_EQ(key("picshell", "small"), "false") << "the item ticked twice is off again";
    Form3->N75->click();
    EXPECT_EQ(key("picshell", "small"), "true");

    // The queued file answers the open dialog that ticking the background item raises.
    services->queueOpenFile(folder.filePath("pics/ground.bmp"));
    Form3->N77->setChecked(false);
    Form3->N77->click();
    EXPECT_EQ(key("picshell", "picture"), "\\pics\\ground.bmp");
    EXPECT_EQ(centreColour(Form3->Images[64]), QColor(Qt::yellow));
    EXPECT_EQ(services->callsOf("openFile")[0].args[1],
              "Picture files(*.jpg *.bmp *.gif *.png)|*.jpg;*.bmp;*.gif;*.png|All files(*.*)|*.*");

    // Clicking the ticked item again writes the default path back, with no dialog.
    Form3->N77->click();
    EXPECT_EQ(key("picshell", "picture"), "\\DATA\\pic\\picshell.jpg");
    EXPECT_EQ(centreColour(Form3->Images[64]), QColor(Qt::yellow))
        << "the panel keeps its background until the next load";
    EXPECT_TRUE(Form3->OpenPictureDialog1.fileName().isEmpty());
}

TEST_F(PictureBrowserPanel, DeleteResetsTheSectionButKeepsThePlace)
{
    folder.copyProgramResources();
    startBrowser(QString::fromUtf8(kDesign));
    writeKeys("[picshell]\r\nsmall=true\r\n");
    showPicture(QSize(40, 30));
    Form3->N79->click();
    EXPECT_TRUE(undoCopyTaken());
    // Everything but top and left returns to its default value.
    for (const auto& [name, value] : {std::pair{"height", "280"},
                                      {"width", "280"},
                                      {"color1", "0"},
                                      {"color2", "0"},
                                      {"color", "-2147483633"},
                                      {"pen1", "1"},
                                      {"pen2", "1"},
                                      {"visible", "false"},
                                      {"picture", "\\DATA\\pic\\picshell.jpg"},
                                      {"small", "false"},
                                      {"top", "20"},
                                      {"left", "30"}})
        EXPECT_EQ(key("picshell", name), QLatin1String(value)) << name;
    EXPECT_FALSE(Form3->Panel1->visible());
    EXPECT_FALSE(Form3->Images[62]->visible());
    EXPECT_FALSE(Form3->Shapes[7]->visible());
    EXPECT_FALSE(Form3->Images[64]->picture().isNull()) << "the default background is loaded";
}

TEST_F(PictureBrowserPanel, TheSettingsCommandHandsTheDesignOverToTheDialog)
{
    startBrowser(QString::fromUtf8(kDesign));
    Form3->N74->click();
    EXPECT_TRUE(Form23->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_FALSE(Form3->enabled());
    EXPECT_FALSE(Form29->enabled());
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(PictureBrowserPanel, APressOnTheShownPictureOpensItsLinkAsTheLinkSwitchSays)
{
    startBrowser(QString::fromUtf8(kPlay));
    showPicture(QSize(40, 30));
    const QString link = Form3->Edit6->text();
    // Both the left and the right button must follow the link switch the same way.
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        // The link switch at "caption": the file's own program.
        Form15->SpeedButton39->setCaption("启动连接");
        Form3->Button10->setCaption("注释");
        services->clear();
        Form3->Shape7MouseDown(button, 0, 5, 5);
        EXPECT_EQ(shellOpened(), QStringList({link}));
        EXPECT_TRUE(Form27->isHidden());

        // At "caption2": the full-screen browser, whatever the auto-activate switch says.
        Form15->SpeedButton39->setCaption("关闭连接");
        Form15->SpeedButton40->setCaption("手动激活");
        services->clear();
        Form3->Shape7MouseDown(button, 0, 5, 5);
        EXPECT_TRUE(shellOpened().isEmpty());
        // Opening the full-screen browser empties Button10's caption.
        EXPECT_EQ(Form3->Button10->caption(), "");
        EXPECT_TRUE(Form27->visible());
        // The release and hide end this pass before the next button.
        Form3->Shape7MouseUp(button, 0, 5, 5);
        Form27->hide();
    }
    EXPECT_FALSE(Form27->PopupMenu1AutoPopup) << "a right press keeps the browser's menu shut";
}

TEST_F(PictureBrowserPanel, TheMagnifierShowsAroundThePointerWhileTheButtonIsHeld)
{
    startBrowser(QString::fromUtf8(kPlay));
    writeKeys("[picshell]\r\nsmall=true\r\n");
    Form3->setBounds(100, 50, 400, 400);
    showPicture(QSize(1000, 339));
    // 1000 by 339 fitted to a width of 280 scales by 0.28: 339 becomes 95 high, and (280 - 95) / 2
    // = 92 from the top.
    ASSERT_EQ(Form3->Shapes[7]->geometry(), QRect(0, 92, 280, 95));
    // Half of 138 by 150, that is 69 and 75, sets the magnifier's centre in the checks below.
    ASSERT_EQ(Form22->size(), QSize(138, 150));
    saveScreenshot(Form3, "picture_browser_panel");

    Form3->Shape7MouseDown(MouseButton::Left, shift::Left, 140, 40);
    // 19 pixels inside the shown picture at the left and 21 at the top, 241 wide and 53 high.
    const QRect clip(30 + 0 + 19, 20 + 92 + 21, 241, 53);
    EXPECT_EQ(Form3->Images[65]->geometry(), clip);
    // The same rectangle in screen coordinates is what holds the pointer.
    EXPECT_EQ(cursorClip(), QRect(Form3->mapToGlobal(clip.topLeft()), clip.size()));
    EXPECT_TRUE(screenCursorHidden());
    EXPECT_TRUE(Form22->visible());
    EXPECT_TRUE(shellOpened().isEmpty());

    // The picture point under the pointer lies at the magnifier's centre: 140 x 1000 / 280 = 500.
    Form3->Shape7MouseMove(shift::Left, 140, 40);
    // 140 x 1000 / 280 = 500, and 500 - 69 = 431, so picture column 500 lies at the magnifier's
    // centre.
    EXPECT_EQ(Form22->Image1->pos(), QPoint(-431, -68));  // 3.57 x 40 - 75 = 67.9
    // The magnifier is centred on the pointer's screen point: x is 100 + 30 + 0 + 140 - 69 = 201,
    // y is 50 + 20 + 92 + 40 - 75 = 127.
    EXPECT_EQ(QPoint(Form22->left(), Form22->top()), QPoint(100 + 30 + 0 + 140 - 69, 50 + 20 + 92 + 40 - 75));
    saveScreenshot(Form22, "picture_browser_magnifier");

    Form3->Shape7MouseUp(MouseButton::Left, 0, 140, 40);
    EXPECT_FALSE(cursorClip());
    EXPECT_FALSE(screenCursorHidden());
    EXPECT_FALSE(Form22->visible());
}

// A press that opens the link may bring up the password prompt of a PST picture; the release
// then never reaches the picture. The pointer is free all the same.
TEST_F(PictureBrowserPanel, APasswordPromptOpenedByAPressLeavesThePointerFree)
{
    startBrowser(QString::fromUtf8(kPlay));
    showPicture(QSize(40, 30));
    // The picture's password, 1234, matches the queued answer, so the full-screen browser opens
    // after the prompt.
    folder.writeBytes("pics/locked.pst", pictureFileBytes("pst", photoLikePicture(60, 40), 1234));
    Form3->Edit6->setText(folder.filePath("pics/locked.pst"));
    Form15->SpeedButton39->setCaption("关闭连接");
    services->queueInput(QStringLiteral("1234"));

    Form3->Shape7MouseDown(MouseButton::Left, shift::Left, 5, 5);

    ASSERT_EQ(services->callsOf("inputBox").size(), 1);
    EXPECT_EQ(services->callsOf("inputBox").first().args.value(0), "密码保护");
    // The prompt opened during the press, so the magnifier's hold is not left in place waiting for
    // a release that never comes.
    EXPECT_FALSE(cursorClip());
    EXPECT_FALSE(screenCursorHidden());
    EXPECT_TRUE(Form27->visible());
    Form27->hide();
}

// The magnifier holds the pointer only while its button is down: whatever ends the press ends
// the hold, also when the release goes to another window.
TEST_F(PictureBrowserPanel, TheMagnifierGivesThePointerBackHoweverThePressEnds)
{
    startBrowser(QString::fromUtf8(kPlay));
    writeKeys("[picshell]\r\nsmall=true\r\n");
    showPicture(QSize(1000, 339));
    const struct {
        const char* how;
        std::function<void()> end;
    } cases[] = {
        {"the release reaches another window",
         [] {
             // The release goes to Form15, not to the panel that saw the press.
             QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                                 Qt::NoModifier);
             QCoreApplication::sendEvent(Form15, &release);
         }},
        {"the program loses activation",
         [] {
             QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
             QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
         }},
        {"a prompt opens over the window",
         [] {
             QEvent blocked(QEvent::WindowBlocked);
             QCoreApplication::sendEvent(Form3, &blocked);
         }},
        {"another window of the program takes the activation",
         [] {
             QEvent activated(QEvent::WindowActivate);
             QCoreApplication::sendEvent(Form15, &activated);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Form3->Shape7MouseDown(MouseButton::Left, shift::Left, 140, 40);
        ASSERT_TRUE(cursorClip());
        ASSERT_TRUE(Form22->visible());

        c.end();

        EXPECT_FALSE(cursorClip());
        EXPECT_FALSE(screenCursorHidden());
        EXPECT_FALSE(Form22->visible());
    }

    // Neither the album's window taking the activation again nor the magnifier that shows over
    // it ends anything: the press goes on there.
    Form3->show();
    Form3->activateWindow();
    QApplication::processEvents();
    // The album window must already be active, so the events below are a re-activation and not a
    // change of window.
    ASSERT_EQ(QApplication::activeWindow(), Form3);
    Form3->Shape7MouseDown(MouseButton::Left, shift::Left, 140, 40);
    QApplication::processEvents();
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(Form3, &activated);
    // Activation of the album window or the magnifier keeps the hold, unlike activation of Form15
    // above.
    QCoreApplication::sendEvent(Form22, &activated);
    EXPECT_TRUE(cursorClip());
    EXPECT_TRUE(Form22->visible());
    // Releasing here frees the pointer before teardown.
    Form3->Shape7MouseUp(MouseButton::Left, 0, 140, 40);
}

TEST_F(PictureBrowserPanel, AMagnifierLargerThanTheShownPictureHoldsThePointerOnThePicture)
{
    startBrowser(QString::fromUtf8(kPlay));
    writeKeys("[picshell]\r\nsmall=true\r\n");
    // A 280 by 20 picture is shown at that size, lower than the magnifier's height of 150.
    showPicture(QSize(280, 20));  // shown 280 x 20, smaller than the magnifier's 150
    Form3->Shape7MouseDown(MouseButton::Left, shift::Left, 5, 5);
    // The frame is moved by the panel's place, into the main window's coordinates that Images[65]
    // uses.
    const QRect frame = Form3->Shapes[7]->geometry().translated(Form3->Panel1->pos());
    // Where half the magnifier does not fit, the clip covers the whole picture's height instead of
    // shrinking to nothing.
    EXPECT_EQ(Form3->Images[65]->geometry().top(), frame.top());
    EXPECT_EQ(Form3->Images[65]->geometry().height(), frame.height());
    EXPECT_GT(Form3->Images[65]->geometry().width(), 0);
}

}  // namespace
