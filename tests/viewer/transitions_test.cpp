#include "platform/controls/transition_picture.h"
#include "platform/transition_renderer.h"
#include "platform/transition_styles.h"
#include "support/qt_printers.h"
#include "viewer_pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>

#include <gtest/gtest.h>

namespace {

constexpr int W = 320;
constexpr int H = 240;

// Two pictures that differ at every pixel: the old one warm, the new one cool and graded from
// left to right, so that a pixel tells where in the new picture it came from.
QImage oldPicture()
{
    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, qRgb(200 + (x + y) % 50, 40 + y % 30, 10));
    return image;
}

QImage newPicture()
{
    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, qRgb(10, 20 + y % 40, x * 255 / (W - 1)));
    return image;
}

const QImage from = oldPicture();
const QImage to = newPicture();

bool isNew(const QImage& frame, int x, int y)
{
    return frame.pixel(x, y) == to.pixel(x, y);
}

bool isOld(const QImage& frame, int x, int y)
{
    return frame.pixel(x, y) == from.pixel(x, y);
}

double shareOfNew(const QImage& frame)
{
    int count = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            count += isNew(frame, x, y);
    return double(count) / (W * H);
}

TEST(TransitionStyles, NumberOneHundredAndFiftyEffectsInTheirFamilies)
{
    QSet<TransitionFamily> families;
    for (int style = 1; style <= transitionStyleCount; ++style) {
        ASSERT_NE(transitionStyle(style).family, TransitionFamily::Immediate) << style;
        families.insert(transitionStyle(style).family);
    }
    EXPECT_EQ(transitionStyle(0).family, TransitionFamily::Immediate);
    EXPECT_EQ(transitionStyle(151).family, TransitionFamily::Immediate) << "past the table: at once";
    EXPECT_EQ(transitionStyle(-1).family, TransitionFamily::Immediate);
    EXPECT_EQ(families.size(), 31) << "every family but the immediate change has numbers";

    const struct {
        int style;
        TransitionFamily family;
        TransitionPlace place;
    } anchors[] = {
        {1, TransitionFamily::Wipe, TransitionPlace::Left},
        {8, TransitionFamily::Wipe, TransitionPlace::BottomRight},
        {19, TransitionFamily::Blinds, TransitionPlace::Left},
        {47, TransitionFamily::Dissolve, TransitionPlace::Centre},
        {57, TransitionFamily::Circle, TransitionPlace::Centre},
        {67, TransitionFamily::Clock, TransitionPlace::Top},
        {95, TransitionFamily::SlideIn, TransitionPlace::Left},
        {119, TransitionFamily::ZoomIn, TransitionPlace::Centre},
        {145, TransitionFamily::Fade, TransitionPlace::Centre},
        {150, TransitionFamily::Flip, TransitionPlace::Centre},
    };
    for (const auto& a : anchors) {
        EXPECT_EQ(transitionStyle(a.style).family, a.family) << a.style;
        EXPECT_EQ(transitionStyle(a.style).place, a.place) << a.style;
    }
}

// Every effect starts on the old picture and ends on the new one, pixel for pixel, and shows
// neither whole on the way; a mask effect shows only pixels of the two pictures, some of each.
TEST(TransitionRenderer, EveryStyleLeadsFromTheOldPictureToTheNewOne)
{
    for (int style = 0; style <= transitionStyleCount; ++style) {
        SCOPED_TRACE(style);
        TransitionRenderer renderer(transitionStyle(style), from, to, 7);
        EXPECT_EQ(renderer.frame(0.0), from);
        const QImage middle = renderer.frame(0.37);
        if (style == 0) {
            EXPECT_EQ(middle, to) << "the custom style changes at once";
        } else {
            EXPECT_NE(middle, from);
            EXPECT_NE(middle, to);
        }
        if (isMaskTransition(transitionStyle(style).family)) {
            int foreign = 0;
            for (int y = 0; y < H; y += 3)
                for (int x = 0; x < W; x += 3)
                    foreign += !isNew(middle, x, y) && !isOld(middle, x, y);
            EXPECT_EQ(foreign, 0);
            const double share = shareOfNew(middle);
            EXPECT_GT(share, 0.0);
            EXPECT_LT(share, 1.0);
        }
        EXPECT_EQ(renderer.frame(0.96 + 0.04), to);
    }
}

TEST(TransitionRenderer, EffectsMoveTheWayTheirNumbersSay)
{
    const struct {
        int style;
        double progress;
        QPoint point;
        bool shows;  // the new picture at the point
    } cases[] = {
        {1, 0.5, {10, 120}, true},                                  // wipe from the left
        {1, 0.5, {310, 120}, false},  {2, 0.5, {10, 120}, false},   // wipe from the right
        {2, 0.5, {310, 120}, true},   {3, 0.5, {160, 10}, true},    // from the top
        {3, 0.5, {160, 230}, false},  {9, 0.3, {160, 120}, true},   // split outward: the middle first
        {9, 0.3, {5, 120}, false},    {10, 0.3, {5, 120}, true},    // split inward: the sides first
        {10, 0.3, {160, 120}, false}, {57, 0.3, {160, 120}, true},  // circle out from the middle
        {57, 0.3, {2, 2}, false},     {58, 0.3, {2, 2}, true},      // circle in
        {58, 0.3, {160, 120}, false}, {59, 0.3, {2, 2}, true},      // circle out from the top-left corner
        {59, 0.3, {317, 237}, false}, {67, 0.2, {200, 20}, true},   // clockwise from 12: just right of 12 first
        {67, 0.2, {120, 20}, false},  {71, 0.2, {120, 20}, true},   // anticlockwise from 12: just left of 12 first
        {71, 0.2, {200, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.progress);
        TransitionRenderer renderer(transitionStyle(c.style), from, to);
        const QImage frame = renderer.frame(c.progress);
        EXPECT_EQ(isNew(frame, c.point.x(), c.point.y()), c.shows);
        EXPECT_EQ(isOld(frame, c.point.x(), c.point.y()), !c.shows);
    }
}

TEST(TransitionRenderer, MovingAndBlendingEffects)
{
    // Slide in from the left: halfway, the new picture's right half covers the left half.
    {
        TransitionRenderer renderer(transitionStyle(95), from, to);
        const QImage frame = renderer.frame(0.5);
        EXPECT_EQ(frame.pixel(20, 100), to.pixel(20 + W / 2, 100));
        EXPECT_EQ(frame.pixel(W / 2 + 20, 100), from.pixel(W / 2 + 20, 100));
    }
    // Push to the right: the old picture moves out on the right.
    {
        TransitionRenderer renderer(transitionStyle(111), from, to);
        const QImage frame = renderer.frame(0.25);
        EXPECT_EQ(frame.pixel(W / 4 + 10, 100), from.pixel(10, 100));
    }
    // Cross-fade: halfway, each channel halfway between the two pictures.
    {
        TransitionRenderer renderer(transitionStyle(145), from, to);
        const QImage frame = renderer.frame(0.5);
        const QRgb a = from.pixel(50, 50);
        const QRgb b = to.pixel(50, 50);
        EXPECT_NEAR(qRed(frame.pixel(50, 50)), (qRed(a) + qRed(b)) / 2, 2);
        EXPECT_NEAR(qBlue(frame.pixel(50, 50)), (qBlue(a) + qBlue(b)) / 2, 2);
    }
    // Dissolve by single pixels: about the share of the course.
    {
        TransitionRenderer renderer(transitionStyle(47), from, to, 99);
        EXPECT_NEAR(shareOfNew(renderer.frame(0.5)), 0.5, 0.03);
        EXPECT_NEAR(shareOfNew(renderer.frame(0.8)), 0.8, 0.03);
    }
}

TEST(TransitionRenderer, AMissingOldPictureIsBlack)
{
    TransitionRenderer renderer(transitionStyle(1), QImage(), to);
    const QImage first = renderer.frame(0.0);
    ASSERT_EQ(first.size(), to.size());
    EXPECT_EQ(first.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(renderer.frame(1.0), to);
}

class TransitionSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface.resize(W, H);
        surface.setCenter(true);
        surface.onComplete = [this] { ++completions; };
    }

    TransitionPicture surface;
    int completions = 0;
};

TEST_F(TransitionSurfaceTest, RunsOneTransitionInStepsAndReportsItsEnd)
{
    surface.setStyle(1);
    surface.execute();
    EXPECT_FALSE(surface.busy()) << "without a picture nothing starts";

    surface.setPicture(Picture(to));
    EXPECT_EQ(surface.shownFrame().pixel(5, 5), qRgb(0, 0, 0)) << "a picture set is not shown yet";
    surface.execute();
    ASSERT_TRUE(surface.busy());
    EXPECT_EQ(surface.progress(), 0);

    // Four per cent a step: 24 steps leave the transition running, the 25th ends it.
    for (int i = 0; i < 24; ++i)
        surface.advance();
    surface.waitForFrames();
    EXPECT_TRUE(surface.busy());
    EXPECT_EQ(surface.progress(), 96);
    EXPECT_EQ(completions, 0);
    const QImage late = surface.shownFrame();
    EXPECT_TRUE(isNew(late, 10, 100));
    EXPECT_FALSE(isNew(late, 315, 100));

    surface.setPicture(Picture(from));
    surface.execute();
    EXPECT_EQ(surface.progress(), 96) << "a start while running does nothing";
    surface.advance();
    surface.waitForFrames();
    EXPECT_FALSE(surface.busy());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(surface.shownFrame(), to);

    // The next transition starts from the picture reached.
    surface.execute();
    surface.advance();
    surface.waitForFrames();
    EXPECT_TRUE(isNew(surface.shownFrame(), 2, 100) == false);
    EXPECT_EQ(surface.shownFrame().pixel(2, 100), from.pixel(2, 100));
    EXPECT_EQ(surface.shownFrame().pixel(315, 100), to.pixel(315, 100));
}

TEST_F(TransitionSurfaceTest, StopEndsAtOnceOnTheNewPictureWithoutReportingAnEnd)
{
    surface.setPicture(Picture(to));
    surface.setStyle(57);
    surface.execute();
    surface.advance();
    surface.waitForFrames();
    surface.stop();
    EXPECT_FALSE(surface.busy());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(surface.shownFrame(), to);

    // Style 0 ends at its first step.
    surface.setPicture(Picture(from));
    surface.setStyle(0);
    surface.execute();
    surface.advance();
    surface.waitForFrames();
    EXPECT_FALSE(surface.busy());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(surface.shownFrame(), from);

    // Cleared, the surface is black and the next transition starts from black.
    surface.clear();
    EXPECT_EQ(surface.shownFrame().pixel(100, 100), qRgb(0, 0, 0));
    surface.setStyle(1);
    surface.execute();
    surface.advance();
    surface.waitForFrames();
    EXPECT_EQ(surface.shownFrame().pixel(310, 100), qRgb(0, 0, 0));
}

TEST_F(TransitionSurfaceTest, TheFitAppliesAtOnceToWhatTheSurfaceShows)
{
    const QImage small = newPicture().scaled(80, 40);
    surface.setPicture(Picture(small));
    surface.setStyle(0);
    surface.execute();
    surface.advance();
    surface.waitForFrames();

    const struct {
        bool stretch;
        bool fine;
        QRect expected;
    } fits[] = {
        {false, false, QRect(120, 100, 80, 40)},  // natural size, centred
        {true, true, QRect(0, 40, 320, 160)},     // scaled to fit, proportions kept
        {true, false, QRect(0, 0, 320, 240)},     // stretched
    };
    for (const auto& f : fits) {
        surface.setStretch(f.stretch);
        surface.setStretchFine(f.fine);
        EXPECT_EQ(surface.destRect(), f.expected);
        const QImage shown = surface.shownFrame();
        EXPECT_NE(shown.pixel(f.expected.center()), qRgb(0, 0, 0));
        if (f.expected.top() > 0) {
            EXPECT_EQ(shown.pixel(160, f.expected.top() - 1), qRgb(0, 0, 0));
        }
    }
}

TEST_F(TransitionSurfaceTest, ItsTimerDrivesTheTransitionToItsEnd)
{
    surface.setDelay(1);
    surface.setPicture(Picture(to));
    surface.setStyle(145);
    surface.execute();
    QElapsedTimer waited;
    waited.start();
    while (completions == 0 && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(surface.busy());
}

}  // namespace
