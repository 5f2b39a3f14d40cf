/*
 * Tests the viewer's start path, in which the decode of the command-line picture begins before the
 * browser window exists and the browser then takes it over. startFromEntry sets the program
 * environment, begins the decode, runs an optional step, then starts the viewer and settles, so
 * each test decides what changes while the decode is already under way. The checks cover the part
 * decoded for the screen, the whole picture replacing that part, the early decode begun before the
 * toolkit, and the start frame drawn on an Xvfb screen until the browser draws over it. Loops over
 * cases tear the forms down at the end of each case.
 */
#include "browser_fixture.h"

#include "forms/program_environment.h"
#include "start/all_forms.h"
#include "support/screenshot.h"
#include "support/x_server.h"
#include "viewer/picture_prefetch.h"
#include "viewer/scaled_jpeg.h"
#include "viewer/start_picture.h"

#include <QCoreApplication>

#include <functional>

namespace {

// The viewer started as the entry starts it: the picture's decode begun before the windows are
// made, here for a screen of 400 x 300 and a picture larger than that.
class StartPictureTest : public BrowserTest {
protected:
    // Every test here runs against a 400 x 300 screen, smaller than large.jpg in both directions,
    // so the start decode has a part to cut; next.jpg is the picture the prefetch is checked
    // against.
    void SetUp() override
    {
        BrowserTest::SetUp();
        services->setScreenSize(QSize(400, 300));
        path = picture("large.jpg", large);
        picture("next.jpg", filled(qRgb(0, 0, 200)));
    }

    // Whatever happens between the start of the decode and the windows is done by between.
    void startFromEntry(const std::function<void()>& between = {})
    {
        // The environment is set first and between runs after the decode has begun but before any
        // window exists, so a case can change the screen or the file under a decode already
        // running.
        setProgramEnvironment({folder.path(), {path}});
        beginStartPictureDecode();
        if (between)
            between();
        startViewer(path);
        settle();
    }

    // An empty size is passed as the size to cover; the tests use the result as the full-size
    // picture to compare against.
    QImage wholeOf(const QString& file) const { return readJpegToCover(file, QSize()).image; }
    QImage frame() const { return Form27->grab().toImage(); }

    const QImage large = photoLikePicture(1000, 700);
    QString path;
};

TEST_F(StartPictureTest, TheBrowserShowsThePartDecodedAtTheStartAsTheWholePictureWouldShow)
{
    startFromEntry();
    ASSERT_EQ(Form27->size(), QSize(400, 300));
    EXPECT_FALSE(Form27->ShownPicturePart.isNull()) << "the part decoded at the start was taken";
    EXPECT_EQ(shown().size(), Form27->ShownPicturePart.size());
    // Centred in a 400 x 300 window, a 1000 x 700 picture shows from (1000 - 400) / 2 = 300 and
    // (700 - 300) / 2 = 200, so the part must hold that rectangle.
    EXPECT_TRUE(Form27->ShownPicturePart.contains(QRect(300, 200, 400, 300)));
    // The image's offsets are that same origin, negated.
    EXPECT_EQ(Form27->Image1->geometry(), QRect(-300, -200, 1000, 700)) << "at its own size, centred";
    const QImage first = frame();

    // The same frame from the whole picture: the part is as sharp as the finished view.
    Form27->DecodeWholePicture();
    // Drawing from the whole picture clears the part, and the grabbed frame must then match the
    // first one pixel for pixel.
    Form27->DrawBrowserPicture();
    EXPECT_TRUE(Form27->ShownPicturePart.isNull());
    EXPECT_EQ(shown(), wholeOf(path));
    EXPECT_EQ(frame(), first);
    saveScreenshot(Form27, "viewer_start_part");

    // The next picture was still decoded ahead.
    Form27->Prefetch->waitForDone();
    EXPECT_TRUE(Form27->Prefetch->takeShown(folder.filePath("pics/next.jpg"), QSize(400, 300)).has_value());
}

TEST_F(StartPictureTest, OnlyThePictureOfTheArgumentAsItIsOnThisScreenIsTaken)
{
    const struct {
        const char* name;
        std::function<void()> between;
        QSize shownSize;
        bool whole;
    } cases[] = {
        // The whole picture decoded at the start serves any screen.
        {"another screen size", [this] { services->setScreenSize(QSize(600, 500)); }, QSize(1000, 700), true},
        {"the file replaced", [this] { picture("large.jpg", photoLikePicture(900, 650)); }, QSize(900, 650), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startFromEntry(c.between);
        // The file is replaced by a 900 x 650 picture after the decode has begun, so the size
        // reported must come from the file as it is when the viewer starts.
        EXPECT_EQ(Form27->ShownPictureSize, c.shownSize);
        EXPECT_EQ(Form27->ShownPicturePart, c.whole ? QRect() : readJpegShownPart(path, services->screenSize()).part)
            << "the part for this screen, of this file";
        // With no part, the whole picture is compared; with a part, only that rectangle of the
        // whole.
        EXPECT_EQ(shown(), wholeOf(path).copy(Form27->ShownPicturePart.isNull() ? QRect(QPoint(), c.shownSize)
                                                                                : Form27->ShownPicturePart));
        // The screen and the file are put back so that the next case starts from the fixture's
        // state.
        destroyForms();
        services->setScreenSize(QSize(400, 300));
        picture("large.jpg", large);
    }
}

TEST_F(StartPictureTest, ThePictureIsDecodedWholeBeforeAnyOtherPartOfItShowsOrItIsUsed)
{
    const struct {
        const char* name;
        std::function<void()> command;
        QSize shownSize;
    } cases[] = {
        {"dragged",
         [] {
             // The part covers exactly the 400 x 300 window, so any shift shows pixels outside it;
             // here the press at (100, 100) and the move to (150, 120) shift the view by 50 and
             // 20.
             Form27->FormMouseDown(MouseButton::Left, 0, 100, 100);
             Form27->FormMouseMove(0, 150, 120);
         },
         QSize(1000, 700)},
        {"scrolled by a key past the part",
         [] {
             // Five ticks of the scrolling timer after the key-down carry the view past the part's
             // edge.
             int left = Qt::Key_Left;
             Form27->FormKeyDown(left, 0);
             for (int tick = 0; tick < 5; ++tick)
                 Form27->Timer5->fire();
         },
         QSize(1000, 700)},
        {"zoomed out",
         [] {
             // The zoom timer is fired by hand after '-' so that the zoom takes effect within the
             // case.
             press('-');
             Form27->Timer2->fire();
         },
         QSize(1000, 700)},
        {"fitted into the window", [] { press('0'); }, QSize(1000, 700)},
        {"turned", [] { Form27->N902Click(); }, QSize(700, 1000)},
        {"shown in a slideshow", [] { press('\r'); }, QSize(1000, 700)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startFromEntry();
        ASSERT_FALSE(Form27->ShownPicturePart.isNull());
        c.command();
        // After each command the part must be gone and the picture shown at full size; turning
        // swaps the sizes to 700 x 1000.
        EXPECT_TRUE(Form27->ShownPicturePart.isNull());
        EXPECT_EQ(shown().size(), c.shownSize);
        EXPECT_EQ(Form27->PicShow1->picture().size(), c.shownSize) << "the slideshow's surface is whole too";
        destroyForms();
    }
}

TEST_F(StartPictureTest, ADecodeBegunBeforeTheToolkitStartedServesOnlyThePictureAndScreenItGuessed)
{
    const struct {
        const char* name;
        QStringList commandLine;
        QSize screen;
        bool taken;
    } cases[] = {
        {"guessed right", {path}, QSize(400, 300), true},
        {"an option's value taken for the picture", {"-style", "fusion", path}, QSize(400, 300), false},
        {"another screen", {path}, QSize(600, 500), false},
        {"no X server", {path}, QSize(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The early decode gets a command line and a guessed screen; an invalid screen, as in the
        // case without an X server, yields a null pointer instead of a decode.
        const PicturePrefetch* early = beginEarlyStartPictureDecode(c.commandLine, c.screen);
        EXPECT_EQ(early != nullptr, c.screen.isValid());
        startFromEntry();
        // Only when both the argument and the screen were guessed right is the early decode used;
        // in every case the part must still match the real 400 x 300 screen.
        EXPECT_EQ(Form27->Prefetch == early, c.taken) << "the browser took the decode begun first";
        EXPECT_EQ(Form27->ShownPicturePart, readJpegShownPart(path, QSize(400, 300)).part)
            << "the part for this screen";
        EXPECT_EQ(shown(), wholeOf(path).copy(Form27->ShownPicturePart));
        destroyForms();
    }
}

TEST_F(StartPictureTest, TheStartFrameShowsTheBrowsersFirstFrameUntilTheBrowserHasDrawnIt)
{
    const QImage small = filled(qRgb(200, 0, 200), 120, 80);
    const QString smallPath = picture("small.jpg", small);
    // The X screen of one monitor, and of two side by side, of which the first is the primary
    // screen the browser covers.
    for (const QSize xScreen : {QSize(400, 300), QSize(700, 300)}) {
        XServer x;
        if (!x.start(xScreen))
            GTEST_SKIP() << "no Xvfb";
        for (const bool bestFit : {false, true}) {
            // Both the own-size and the best-fit setting are tried, each with a picture larger and
            // a picture smaller than the screen.
            SettingsKey().writeInteger(settingsvalue::Picshowpic, bestFit ? 1 : 0);
            for (const QString& file : {path, smallPath}) {
                SCOPED_TRACE(testing::Message() << xScreen.width() << " wide, " << (bestFit ? "best fit " : "own size ")
                                                << file.toStdString());
                setProgramEnvironment({folder.path(), {file}});
                beginStartPictureDecode();
                // The start frame is drawn after the decode begins and before the viewer starts,
                // and the screen is captured while only the frame shows.
                showStartFrameOn(x.display());
                ASSERT_TRUE(startFrameShown());
                const QImage onScreen = x.screen();

                startViewer(file);
                settle();
                EXPECT_EQ(onScreen.copy(0, 0, 400, 300), frame().convertToFormat(QImage::Format_RGB32))
                    << "the browser's first frame";
                // On the 700-wide screen the second monitor spans x 400 to 699, a 300 x 300 strip
                // that must stay black; on the 400-wide screen both compared images are empty.
                EXPECT_EQ(onScreen.copy(400, 0, xScreen.width() - 400, 300),
                          filled(qRgb(0, 0, 0), xScreen.width() - 400, 300).convertToFormat(QImage::Format_RGB32))
                    << "the other monitor is left alone";
                // Processing events lets the browser draw, after which the start frame must be
                // gone and the screen's centre black.
                QCoreApplication::processEvents();
                EXPECT_FALSE(startFrameShown()) << "the browser drew over it";
                EXPECT_EQ(x.screen().pixel(200, 150), qRgb(0, 0, 0)) << "nothing of it is left on the screen";
                destroyForms();
            }
        }
    }
}

// Before the toolkit has started, the frame shows on the X screen's primary monitor as the
// toolkit's start frame would show it there, unless the toolkit will scale its windows or be no
// X client: then the picture only decodes, and the toolkit shows the frame.
TEST_F(StartPictureTest, BeforeTheToolkitTheFrameShowsAsTheToolkitWouldShowIt)
{
    XServer x;
    if (!x.start(QSize(400, 300)))
        GTEST_SKIP() << "no Xvfb";
    setProgramEnvironment({folder.path(), {path}});
    beginStartPictureDecode();
    showStartFrameOn(x.display());
    ASSERT_TRUE(startFrameShown());
    const QImage byToolkit = x.screen();
    // The frame drawn by the toolkit path is kept as the reference, then taken down and its decode
    // freed before the cases run.
    endStartFrame();
    delete takeStartPictureDecode();

    const struct {
        const char* name;
        const char* scaling;  // a variable that asks the toolkit to scale
        bool toolkitOnX;
        bool shown;
    } cases[] = {
        {"unscaled", nullptr, true, true},
        {"scaled", "QT_SCALE_FACTOR", true, false},
        {"by the screen's size", "QT_USE_PHYSICAL_DPI", true, false},
        {"no X client", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scaling variable is set only around beginEarlyStartFrame and removed straight after
        // it, so it cannot reach the next case.
        if (c.scaling)
            qputenv(c.scaling, "1");
        beginEarlyStartFrame({path}, x.display(), c.toolkitOnX);
        if (c.scaling)
            qunsetenv(c.scaling);
        EXPECT_EQ(startFrameShown(), c.shown);
        if (c.shown)
            EXPECT_EQ(x.screen(), byToolkit);
        endStartFrame();
        PicturePrefetch* decodes = takeStartPictureDecode();
        // The decode is taken and deleted in every case, whether or not a frame showed.
        EXPECT_NE(decodes, nullptr) << "the decode begins all the same";
        delete decodes;
    }
}

TEST_F(StartPictureTest, NoStartFrameShowsWhereTheBrowserWouldNotShowThePicture)
{
    XServer x;
    if (!x.start(QSize(400, 300)))
        GTEST_SKIP() << "no Xvfb";
    const struct {
        const char* name;
        std::function<QString()> prepare;
        QByteArray display;
    } cases[] = {
        {"a picture that cannot be read",
         [this] {
             folder.writeBytes("pics/broken.jpg", "not a picture");
             return folder.filePath("pics/broken.jpg");
         },
         x.display()},
        {"no X server", [this] { return path; }, ":399"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setProgramEnvironment({folder.path(), {c.prepare()}});
        beginStartPictureDecode();
        showStartFrameOn(c.display);
        EXPECT_FALSE(startFrameShown());
        // The decode is taken and freed even though no frame showed, so nothing is left over for
        // the next case.
        delete takeStartPictureDecode();
    }
}

TEST_F(StartPictureTest, ClosingTheBrowserTakesTheStartFrameAway)
{
    XServer x;
    if (!x.start(QSize(400, 300)))
        GTEST_SKIP() << "no Xvfb";
    setProgramEnvironment({folder.path(), {path}});
    beginStartPictureDecode();
    showStartFrameOn(x.display());
    ASSERT_TRUE(startFrameShown());
    startViewer(path);
    // Closing the browser, with no drawing step in between, must take the frame down by itself.
    Form27->closeForm();
    EXPECT_FALSE(startFrameShown());
    EXPECT_EQ(x.screen().pixel(200, 150), qRgb(0, 0, 0));
}

TEST(ShownPart, IsWhatAWindowShowsOfAPictureAtItsOwnSizeCentred)
{
    const struct {
        QSize picture;
        QSize window;
        QRect part;
    } cases[] = {
        {{1000, 700}, {400, 300}, {300, 200, 400, 300}},
        {{641, 480}, {200, 100}, {220, 190, 200, 100}},  // -220.5 goes to the even -220
        {{1000, 200}, {400, 300}, {300, 0, 400, 200}},   // all of its height shows
        {{300, 200}, {400, 300}, {0, 0, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        // The part is clamped to the picture: in a direction where the picture is no larger than
        // the window it starts at 0 at the picture's own size, as 300 x 200 in 400 x 300 gives (0,
        // 0, 300, 200); the 641 x 480 row gets its y of 190 from (480 - 100) / 2.
        EXPECT_EQ(centredPart(c.picture, c.window), c.part);
    }
}

}  // namespace
