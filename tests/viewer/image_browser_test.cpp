/*
 * Tests the picture browser from the user's side: opening a file from a folder, listing the
 * folder, stepping by menu, keys, wheel and control bar, the display modes kept in the registry,
 * dragging and scrolling, help, closing, album mode and the folder-name helper viewerFolderFor.
 * ImageBrowserTest gives each test a fresh loader, clears the browser's registry values and writes
 * its pictures under "pics/". startViewer then starts the program on one file and shows the
 * browser. Each step that loads a picture is followed by WaitForPictures before entry() or shown()
 * is checked, and services records prompts, notes and message boxes so tests can queue answers and
 * count calls.
 */
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"
#include "model/settings_key.h"
#include "platform/core/platform_error.h"
#include "platform/system_cursor.h"
#include "support/app_fixture.h"
#include "support/screenshot.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"
#include "viewer/picture_prefetch.h"
#include "viewer/tform27.h"
#include "viewer/tform38.h"
#include "viewer/tform41.h"
#include "viewer/tform42.h"
#include "viewer_pictures.h"

#include <QApplication>
#include <QSet>
#include <QWheelEvent>

namespace {

// The registry values the browser reads and writes. SetUp deletes each one, so a test starts from
// defaults: for example, with no "comm" the control bar shows, and with no "picshowpic" a picture
// shows at its own size.
const QStringList browserSettings = {"comm", "play", "picshow1", "picshow2", "picshow3", "picshowpic", "random"};

// The viewer started with a picture of a folder of pictures, as the start-up window hands over.
class ImageBrowserTest : public AppTest {
protected:
    void SetUp() override
    {
        // The loader is process-wide and keeps the PST password of a run. Starting from a new one
        // makes a test that counts inputBox calls see its own prompt, not an earlier test's
        // password.
        pictureFileLoader() = PictureFileLoader();
        Registry registry;
        registry.openKey(QString::fromLatin1(kSettingsKey), true);
        for (const QString& name : browserSettings)
            registry.deleteValue(name);
        folder.copyProgramResources();
    }

    void TearDown() override
    {
        // Cursors are put back before the base teardown, because the viewer installs its own and
        // tests check normalCursorInstalled().
        restoreSystemCursors();
        AppTest::TearDown();
    }

    // Writes a picture file under "pics\" and returns its path.
    QString picture(const QString& name, const QImage& image, std::optional<qint32> password = std::nullopt)
    {
        // The last three characters choose the encoding, case kept, so "b.BMP" passes "BMP". The
        // password matters only for PST files.
        folder.writeBytes("pics/" + name, pictureFileBytes(name.right(3), image, password));
        return folder.filePath("pics/" + name);
    }

    // The folder of the usual tests: the system's four kinds, a file that is no picture, which
    // the list leaves out, and a JPEG named in mixed case.
    void writeFolder()
    {
        picture("a.jpg", red);
        picture("b.BMP", green);
        picture("c.ptt", blue);
        picture("d.pst", white, 1234);
        picture("e.JpG", red);
        // Not a picture, so the list must leave it out, as the first test checks.
        folder.writeText("pics/g.txt", "text");
    }

    void startViewer(const QString& file)
    {
        start({file});
        // Ending the program only sets programEnded, so Esc, close and deleting the last picture
        // can be checked while the test keeps running.
        Form1->onClose = [this](Form::CloseAction&) { programEnded = true; };
        Form27->ShowBrowser();
    }

    // The list text at ViewerIndex. It moves as soon as a step is asked for, so key steps can be
    // checked without waiting.
    QString entry() const { return Form27->FileListBox1->item(shared().ViewerIndex)->text(); }
    QImage shown() const { return Form27->Image1->picture().image(); }
    // Runs the centring tick that places a new picture.
    void settle() const { Form27->Timer1->fire(); }
    // Empty when the value is not in the registry, which is how SetUp leaves every browser
    // setting.
    std::optional<int> setting(const QString& name) const { return SettingsKey().integer(name); }

    // A uniform RGB32 picture. The default 64 x 48 matches red, so sizes compare across kinds.
    static QImage filled(QRgb colour, int w = 64, int h = 48)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // Photo-like, so that their JPEG and PST files hold enough bytes.
    const QImage red = photoLikePicture(64, 48);
    const QImage green = filled(qRgb(0, 200, 0));
    const QImage blue = filled(qRgb(0, 0, 200), 30, 20);
    // Taller than wide (48 x 64), so a PST result can be told from red by its size alone.
    const QImage white = photoLikePicture(48, 64);
    // Set by the close hook in startViewer, never by the viewer directly.
    bool programEnded = false;
};

TEST_F(ImageBrowserTest, OpensThePictureAndListsTheFolderByKind)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.BMP"));

    // Sorted by name with the case of each name kept; g.txt is absent, so b.BMP sits at index 1.
    EXPECT_EQ(Form27->FileListBox1->fileNames(), QStringList({"a.jpg", "b.BMP", "c.ptt", "d.pst", "e.JpG"}));
    EXPECT_EQ(shared().ViewerFolder, folder.filePath("pics"));
    EXPECT_EQ(shared().ViewerIndex, 1);
    // The extension is kept as written, "BMP", not lowered.
    EXPECT_EQ(shared().PictureExtension, "BMP");
    EXPECT_EQ(shown(), green);
    EXPECT_EQ(Form27->Edit4->text(), "vask");
    EXPECT_TRUE(Form27->isFullScreen());
    EXPECT_TRUE(Form38->visible()) << "the control bar is shown unless the registry says otherwise";
    EXPECT_TRUE(normalCursorInstalled());

    // Without "picshowpic" the picture shows at its own size, in the middle of the window.
    EXPECT_FALSE(Form27->N8->checked());
    // Before this tick the picture has not been placed. Firing Timer1 centres it, stops Timer1 and
    // starts Timer2.
    settle();
    EXPECT_TRUE(Form27->Image1->isHidden());
    EXPECT_EQ(Form27->Image1->geometry(),
              QRect(centredIn(Form27->width(), 64), centredIn(Form27->height(), 48), 64, 48));
    EXPECT_EQ(shared().PictureRect, Form27->Image1->geometry());
    EXPECT_TRUE(Form27->Timer2->enabled());
    EXPECT_FALSE(Form27->Timer1->enabled());
    // Image1 is hidden, yet the grabbed frame must be black at the corner and green at the centre,
    // where PictureRect says the picture lies.
    const QImage frame = Form27->grab().toImage();
    EXPECT_EQ(frame.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(Form27->width() / 2, Form27->height() / 2), green.pixel(0, 0));
    saveScreenshot(Form27, "image_browser_actual_size");
}

TEST_F(ImageBrowserTest, StepsThroughEveryKindAndWrapsAround)
{
    writeFolder();
    startViewer(folder.filePath("pics/e.JpG"));
    // One answer is queued for the one PST prompt of the run. The later visit back to d.pst must
    // reuse it, as the count at the end checks.
    services->queueInput("1234");

    // Starts at e.JpG, the last of five entries, so next wraps to index 0, a.jpg.
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "a.jpg") << "next after the last is the first";
    EXPECT_EQ(shown().size(), red.size());
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(shown(), green);
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(shown(), blue);
    EXPECT_EQ(Form27->Label3->caption(), "21") << "the PTT rows read";
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "d.pst");
    EXPECT_EQ(shown().size(), white.size());
    // Three steps back from d.pst reach a.jpg (c.ptt, b.BMP, a.jpg); one more wraps to the last
    // entry.
    Form27->N2Click();
    Form27->WaitForPictures();
    Form27->N2Click();
    Form27->WaitForPictures();
    Form27->N2Click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "a.jpg");
    Form27->N2Click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "e.JpG") << "previous before the first is the last";

    EXPECT_EQ(services->callsOf("inputBox").size(), 1) << "the PST password is asked once a run";
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(ImageBrowserTest, RandomOrderNeverShowsTheSamePictureTwiceInARow)
{
    // Four pictures differing only in shade. Each index 0 to 3 is a distinct picture.
    for (int i = 0; i < 4; ++i)
        picture(QStringLiteral("%1.bmp").arg(i), filled(qRgb(i, i, i)));
    startViewer(folder.filePath("pics/0.bmp"));
    // Checking N36 turns on random order for N1Click.
    Form27->N36->setChecked(true);
    QSet<int> seen;
    for (int step = 0; step < 40; ++step) {
        const int before = shared().ViewerIndex;
        Form27->N1Click();
        Form27->WaitForPictures();
        // Forty random steps, each required to land on another index than the one before.
        ASSERT_NE(shared().ViewerIndex, before);
        seen.insert(shared().ViewerIndex);
    }
    // All four indices, the starting 0 included, must turn up, so excluding the current picture
    // must not exclude others for good.
    EXPECT_EQ(seen.size(), 4) << "every picture can come, the last one too";
}

TEST_F(ImageBrowserTest, ARefusedPictureLeavesThePreviousOneShown)
{
    writeFolder();
    startViewer(folder.filePath("pics/c.ptt"));
    // "99" is not the password (1234) that d.pst was written with.
    services->queueInput("99");

    Form27->N1Click();
    Form27->WaitForPictures();
    // The list has moved to the refused file, while the picture shown is still c.ptt's.
    EXPECT_EQ(entry(), "d.pst");
    EXPECT_EQ(shown(), blue);
    EXPECT_EQ(services->messages(), QStringList({"密码错误！"}));
    // The centring tick after a refusal sizes Image1 to the picture still shown, 30 x 20.
    settle();
    EXPECT_EQ(Form27->Image1->size(), blue.size());

    // The wrong password is forgotten: the next PST picture asks again.
    services->queueInput("1234");
    // Back to c.ptt, then forward to d.pst: a second prompt proves the wrong password was not
    // kept.
    Form27->N2Click();
    Form27->WaitForPictures();
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(shown().size(), white.size());
    EXPECT_EQ(services->callsOf("inputBox").size(), 2);
}

// A file that is no picture says so in one line that names it, without a box.
TEST_F(ImageBrowserTest, AStartFileOutsideTheListShowsNothingUntilTheFirstPicture)
{
    writeFolder();
    startViewer(folder.filePath("pics/g.txt"));
    // A file outside the list gives index -1, so nothing is shown.
    EXPECT_EQ(shared().ViewerIndex, -1);
    EXPECT_TRUE(shown().isNull());
    EXPECT_EQ(services->notes(), QStringList({"“" + folder.filePath("pics/g.txt") + "”不是图片，无法显示。"}));
    EXPECT_TRUE(services->callsOf("messageBox").isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());
    // Next from -1 goes to index 0, a.jpg.
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "a.jpg");
}

TEST_F(ImageBrowserTest, APictureThatCannotBeReadIsNotedAndTheBrowserStillOpens)
{
    writeFolder();
    // Named .jpg, so it is listed: a.jpg, b.BMP, broken.jpg, c.ptt, d.pst, e.JpG.
    folder.writeBytes("pics/broken.jpg", "not a picture");
    startViewer(folder.filePath("pics/broken.jpg"));

    const QStringList note = {"无法打开图片“" + folder.filePath("pics/broken.jpg") + "”：不是 JPEG 图片"};
    EXPECT_EQ(services->notes(), note);
    EXPECT_TRUE(services->errors().isEmpty()) << "no box to answer";
    EXPECT_EQ(Form27->Edit4->text(), "vask");
    Form38->activateForm();
    // Activating the bar and the browser again must not load the start file again; the note count
    // stays one.
    Form27->activateForm();
    EXPECT_EQ(services->notes(), note) << "a later activation does not load again";
    Form27->N1Click();
    Form27->WaitForPictures();
    // Next from broken.jpg, at index 2, is index 3, c.ptt.
    EXPECT_EQ(entry(), "c.ptt");
    EXPECT_EQ(shown(), blue);
}

TEST_F(ImageBrowserTest, DisplayModesFollowTheMenuAndAreRemembered)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));
    settle();

    // Best fit: Image1 fills the window, Timer2 stops, the menu pops up automatically, and
    // "picshowpic" becomes 1.
    Form27->N8->click();
    EXPECT_TRUE(Form27->N8->checked());
    EXPECT_TRUE(Form27->Image1->visible());
    EXPECT_EQ(Form27->Image1->geometry(), Form27->rect());
    EXPECT_FALSE(Form27->Timer2->enabled());
    EXPECT_TRUE(Form27->PopupMenu1AutoPopup);
    EXPECT_EQ(setting("picshowpic"), 1);

    // Back to own size: Image1 is hidden again at the picture's size, and the registry holds 0.
    Form27->N7->click();
    EXPECT_FALSE(Form27->N8->checked());
    EXPECT_TRUE(Form27->Image1->isHidden());
    EXPECT_EQ(Form27->Image1->size(), red.size());
    EXPECT_EQ(setting("picshowpic"), 0);

    // "0" toggles without writing the registry.
    QChar zero('0');
    // The "0" key flips N8 on while the registry still says 0, so the next showing would start at
    // own size.
    Form27->FormKeyPress(zero);
    EXPECT_TRUE(Form27->N8->checked());
    EXPECT_EQ(setting("picshowpic"), 0);

    // The next showing starts in the mode the registry holds.
    Form27->N8->click();
    // Two clicks leave best fit on and the registry at 1 before closing.
    Form27->N8->click();
    ASSERT_EQ(setting("picshowpic"), 1);
    // Closing clears N8 and Edit4, so ShowBrowser's check mark can come only from the registry.
    Form27->closeForm();
    EXPECT_FALSE(Form27->N8->checked());
    EXPECT_TRUE(Form27->Edit4->text().isEmpty());
    Form27->ShowBrowser();
    EXPECT_TRUE(Form27->N8->checked());
    EXPECT_TRUE(Form27->Image1->visible());
}

TEST_F(ImageBrowserTest, ALargeJpegIsDecodedForTheScreenInBestFitAndWholeAtItsOwnSize)
{
    services->setScreenSize(QSize(400, 300));
    const QImage large = photoLikePicture(1600, 1200);
    const QString path = picture("large.jpg", large);
    picture("next.jpg", red);
    // Best fit from the start, so the first decode is for a 400 x 300 screen.
    SettingsKey().writeInteger("picshowpic", 1);
    startViewer(path);

    EXPECT_TRUE(Form27->N8->checked());
    // For 1600 x 1200 an eighth is 200 x 150, smaller than 400 x 300; a quarter is exactly 400 x
    // 300, so that scale is used.
    EXPECT_EQ(shown().size(), QSize(400, 300)) << "an eighth would not cover the screen, a quarter does";
    // The file's own size is kept apart from the smaller decode.
    EXPECT_EQ(Form27->ShownPictureSize, QSize(1600, 1200));
    Form27->Prefetch->waitForDone();
    // The prefetch is keyed by path and fitted size. After waitForDone, the following entry
    // next.jpg must already be decoded for 400 x 300.
    EXPECT_TRUE(Form27->Prefetch->takeFitted(folder.filePath("pics/next.jpg"), QSize(400, 300)).has_value())
        << "the next picture was decoded ahead";

    // Own size needs the whole picture, so the full 1600 x 1200 is decoded and shown.
    Form27->N7Click();
    EXPECT_EQ(shown().size(), QSize(1600, 1200));
    EXPECT_EQ(Form27->Image1->size(), QSize(1600, 1200));
    EXPECT_EQ(Form27->PicShow1->picture().size(), QSize(1600, 1200));

    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "next.jpg");
    EXPECT_EQ(shown().size(), red.size());
}

TEST_F(ImageBrowserTest, APictureIsDraggedOnlyWhereItCoversTheWindow)
{
    // 2000 x 100: wider than the window but shorter, so only a horizontal drag can move it.
    picture("wide.bmp", filled(qRgb(10, 20, 30), 2000, 100));
    picture("small.bmp", filled(qRgb(1, 2, 3), 50, 50));
    startViewer(folder.filePath("pics/wide.bmp"));
    settle();
    const int w = Form27->width();
    const QRect start = Form27->Image1->geometry();

    // The button goes down at (100, 100). Moves below are measured from there.
    Form27->FormMouseDown(MouseButton::Left, 0, 100, 100);
    EXPECT_TRUE(shared().PictureDrag.dragging);
    // Moving right by 4900 would push the picture far right; left is clamped to 0 and top stays
    // put.
    Form27->FormMouseMove(0, 5000, 900);
    EXPECT_EQ(Form27->Image1->pos(), QPoint(0, start.top())) << "never past the left edge, never vertically";
    // Moving far left clamps left at w - 2000, where the right edges meet.
    Form27->FormMouseMove(0, -5000, 100);
    EXPECT_EQ(Form27->Image1->left(), w - 2000) << "the right edge stays at the window's";
    // From x = 100 to x = 90 is 10 pixels left of the start, so left becomes start.left() - 10.
    Form27->FormMouseMove(0, 90, 100);
    EXPECT_EQ(Form27->Image1->left(), start.left() - 10);
    // Releasing ends the drag and restarts Timer2, which the drag had stopped.
    Form27->FormMouseUp(MouseButton::Left, 0, 90, 100);
    EXPECT_FALSE(shared().PictureDrag.dragging);
    EXPECT_TRUE(Form27->Timer2->enabled());

    // A picture smaller than the window does not move; auto play keeps the left button off it.
    Form27->N1Click();
    Form27->WaitForPictures();
    ASSERT_EQ(entry(), "small.bmp");
    settle();
    // 50 x 50 fits the window both ways, so the left button starts no drag.
    Form27->FormMouseDown(MouseButton::Left, 0, 10, 10);
    EXPECT_FALSE(shared().PictureDrag.dragging);
    // Timer4 on stands for auto play here.
    Form27->Timer4->setEnabled(true);
    Form27->FormMouseDown(MouseButton::Right, 0, 10, 10);
    EXPECT_TRUE(Form27->PopupMenu1AutoPopup) << "the right button still opens the menu";
    EXPECT_TRUE(normalCursorInstalled()) << "auto play keeps the cursor";
}

TEST_F(ImageBrowserTest, ArrowKeysScrollALargePictureToItsEdgesOnly)
{
    // Larger than the window both ways. The odd sizes check that the scroll ends exactly at the
    // edges, not at a multiple of its step.
    picture("large.bmp", filled(qRgb(10, 20, 30), 2003, 1501));
    startViewer(folder.filePath("pics/large.bmp"));
    settle();
    const int w = Form27->width();
    const int h = Form27->height();
    // Holds a key until its scroll stops by itself.
    auto scroll = [](int key, Timer* timer) {
        Form27->FormKeyDown(key, 0);
        EXPECT_TRUE(timer->enabled());
        EXPECT_FALSE(Form27->Timer2->enabled());
        for (int ticks = 0; timer->enabled() && ticks < 1000; ++ticks)
            timer->fire();
        EXPECT_FALSE(timer->enabled());
        EXPECT_TRUE(Form27->Timer2->enabled());
        Form27->FormKeyUp(key, 0);
    };

    scroll(Qt::Key_Left, Form27->Timer5);
    // Left scrolls until the picture's left edge reaches the window's, left = 0.
    EXPECT_EQ(Form27->Image1->left(), 0);
    scroll(Qt::Key_Down, Form27->Timer8);
    // Down ends with the bottom edges level: top = h - 1501.
    EXPECT_EQ(Form27->Image1->top(), h - 1501);
    scroll(Qt::Key_Right, Form27->Timer7);
    EXPECT_EQ(Form27->Image1->left(), w - 2003);
    scroll(Qt::Key_Up, Form27->Timer6);
    EXPECT_EQ(Form27->Image1->top(), 0);

    // Releasing a key stops its scroll where the picture is.
    int left = Qt::Key_Left;
    // Starting from left = w - 2003, one Left tick and then release leaves w - 2003 + 6, so each
    // tick moves 6 pixels and release stops at once.
    Form27->FormKeyDown(left, 0);
    Form27->Timer5->fire();
    Form27->FormKeyUp(left, 0);
    EXPECT_FALSE(Form27->Timer5->enabled());
    EXPECT_EQ(Form27->Image1->left(), w - 2003 + 6);

    // In best fit, and for a picture no larger than the window one way, the keys do nothing.
    Form27->N8->click();
    int down = Qt::Key_Down;
    Form27->FormKeyDown(down, 0);
    EXPECT_FALSE(Form27->Timer8->enabled());
    Form27->N8->click();
    settle();
    // w wide and h + 100 tall: larger only vertically, and Down must still not start Timer8.
    Form27->Image1->resize(w, h + 100);
    Form27->FormKeyDown(down, 0);
    EXPECT_FALSE(Form27->Timer8->enabled());
}

TEST_F(ImageBrowserTest, CharacterKeysAndTheWheel)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));

    const struct {
        char16_t key;
        const char* entry;
    } steps[] = {{u' ', "b.BMP"}, {8, "a.jpg"}, {8, "e.JpG"}, {u' ', "a.jpg"}};
    for (const auto& s : steps) {
        QChar key(s.key);
        Form27->FormKeyPress(key);
        EXPECT_EQ(entry(), s.entry);
    }

    // Each notch of the wheel: towards the user the next picture, away from him the previous one.
    const auto turn = [](QWidget* window, int delta) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
    };
    // -120 is one notch towards the user. It only starts Timer9; the step happens when Timer9
    // fires, and it stops after firing.
    turn(Form27, -120);
    EXPECT_TRUE(Form27->Timer9->enabled());
    Form27->Timer9->fire();
    Form27->WaitForPictures();
    EXPECT_FALSE(Form27->Timer9->enabled());
    EXPECT_EQ(entry(), "b.BMP");
    turn(Form27, 120);
    Form27->Timer9->fire();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "a.jpg");
    // A fine wheel turns a notch in parts.
    turn(Form27, 60);
    EXPECT_FALSE(Form27->Timer9->enabled());
    turn(Form27, 60);
    Form27->Timer9->fire();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "e.JpG");
    turn(Form27, -120);
    Form27->Timer9->fire();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "a.jpg");
    turn(Form27, -120);
    Form27->Timer9->fire();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "b.BMP");

    QChar backslash('\\');
    Form27->N8->click();
    // Backslash flips N8, here from best fit back off.
    Form27->FormKeyPress(backslash);
    EXPECT_FALSE(Form27->N8->checked());

    // The control bar takes the keys and the wheel as the browser does.
    QChar space(' ');
    // The bar passes Space to the browser: b.BMP to c.ptt.
    Form38->onKeyPress(space);
    EXPECT_EQ(entry(), "c.ptt");
    turn(Form38, 120);
    Form27->Timer9->fire();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "b.BMP");

    // 27 is Esc, which ends the program and removes the normal cursor.
    QChar escape(27);
    Form27->FormKeyPress(escape);
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(normalCursorInstalled());
}

TEST_F(ImageBrowserTest, ControlBarButtons)
{
    writeFolder();
    startViewer(folder.filePath("pics/b.BMP"));
    // "||" on button 7 and Timer4 on stand for auto play in progress.
    Form38->FlatSpeedButton7->setCaption("||");
    Form27->Timer4->setEnabled(true);

    // From b.BMP, button 9 goes to the last entry, e.JpG; then button 5 to the first, button 8
    // next, button 6 previous.
    Form38->FlatSpeedButton9->click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "e.JpG");
    EXPECT_EQ(Form38->FlatSpeedButton7->caption(), "|>") << "a picture chosen by hand stops auto play";
    EXPECT_FALSE(Form27->Timer4->enabled());
    Form38->FlatSpeedButton5->click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "a.jpg");
    Form38->FlatSpeedButton8->click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "b.BMP");
    Form38->FlatSpeedButton6->click();
    Form27->WaitForPictures();
    EXPECT_EQ(entry(), "a.jpg");

    // Button 4 toggles best fit and writes "picshowpic" like the menu does.
    Form38->FlatSpeedButton4->click();
    Form27->WaitForPictures();
    EXPECT_TRUE(Form27->N8->checked());
    EXPECT_EQ(setting("picshowpic"), 1);
    Form38->FlatSpeedButton4->click();
    Form27->WaitForPictures();
    EXPECT_FALSE(Form27->N8->checked());
    EXPECT_EQ(setting("picshowpic"), 0);

    // Hiding the bar writes comm = 0, which the next ShowBrowser reads, so the bar stays hidden.
    Form27->N26->click();
    EXPECT_TRUE(Form38->isHidden());
    EXPECT_EQ(setting("comm"), 0);
    Form27->closeForm();
    Form27->ShowBrowser();
    EXPECT_TRUE(Form38->isHidden()) << "the control bar stays off in the next showing";
}

TEST_F(ImageBrowserTest, CloseAndExitEndTheViewer)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));
    // Cleared first, so the close must be what writes the caption back.
    Form3->Button10->setCaption(QString());
    Form27->N8->click();

    Form27->closeForm();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(Form3->Button10->caption(), "注释");
    EXPECT_FALSE(Form27->N8->checked());
    EXPECT_TRUE(Form27->Image1->isHidden());
    EXPECT_TRUE(Form38->isHidden());
    EXPECT_FALSE(normalCursorInstalled());

    // With the picture manager open, Esc goes back to it instead.
    programEnded = false;
    Form27->ShowBrowser();
    Form42->show();
    // With Form42 shown, N13 hides the browser and its bar but does not end the program.
    // ControlBarWasVisible records the bar as shown, 1.
    Form27->N13->click();
    EXPECT_FALSE(programEnded);
    EXPECT_TRUE(Form27->isHidden());
    EXPECT_TRUE(Form38->isHidden());
    EXPECT_EQ(shared().ControlBarWasVisible, 1);
}

TEST_F(ImageBrowserTest, HelpDisablesTheBrowserUntilItCloses)
{
    writeFolder();
    startViewer(folder.filePath("pics/a.jpg"));

    // Help disables the browser and the bar, shows Form41 and beeps once. The XP_Button1 click
    // below enables both again.
    Form27->N24->click();
    EXPECT_FALSE(Form27->isEnabled());
    EXPECT_FALSE(Form38->isEnabled());
    EXPECT_TRUE(Form41->visible());
    EXPECT_EQ(services->callsOf("beep").size(), 1);
    EXPECT_TRUE(Form41->Labels[3]->visible());
    EXPECT_TRUE(Form41->Labels[16]->isHidden());
    saveScreenshot(Form41, "image_browser_help");

    Form41->XP_Button1->click();
    EXPECT_TRUE(Form41->isHidden());
    EXPECT_TRUE(Form27->isEnabled());
    EXPECT_TRUE(Form38->isEnabled());
}

TEST_F(ImageBrowserTest, InAPlayedAlbumNextAndPreviousStepTheAlbumsItems)
{
    // Started with no file, so the browser runs in played-album mode.
    start();
    int next = 0;
    int previous = 0;
    // N1Click must click Form3's SpeedButtons[44], and N2Click its SpeedButtons[43], instead of
    // stepping a folder list.
    Form3->SpeedButtons[44]->events.onClick = [&] { ++next; };
    Form3->SpeedButtons[43]->events.onClick = [&] { ++previous; };
    Form27->ShowBrowser();

    Form27->N1Click();
    Form27->WaitForPictures();
    Form27->N2Click();
    Form27->WaitForPictures();
    Form27->N2Click();
    Form27->WaitForPictures();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(previous, 2);
    // In an album a double click must leave the browser shown.
    Form27->FormDblClick();
    EXPECT_TRUE(Form27->visible()) << "a double click does nothing in a played album";
    Form27->N13Click();
    EXPECT_TRUE(Form27->isHidden());
}

TEST(ViewerFolder, KeepsNoTrailingSeparatorAndWritesDriveRootsInCapitals)
{
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"/home/u/pics", "/home/u/pics"},
        {"/home/u/pics/", "/home/u/pics"},
        {"/", ""},
        {"c:\\", "C:"},
        {"D:\\", "D:"},
        {"e:", "E:"},
        {"c:\\photos", "c:\\photos"},
    };
    // Trailing separators go: "/" becomes "". Drive roots lose the backslash and get a capital
    // letter, "c:\\" giving "C:", while a deeper path such as "c:\\photos" is left as written.
    for (const auto& c : cases)
        EXPECT_EQ(viewerFolderFor(c.folder), c.expected) << c.folder;
}

}  // namespace
