#include "platform/display_mode.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// A plain `xrandr` query of a laptop with an external screen; the laptop panel is primary and
// lists 1024x768 only interlaced.
const char* const twoScreens =
    "Screen 0: minimum 320 x 200, current 3840 x 1080, maximum 16384 x 16384\n"
    "HDMI-1 disconnected (normal left inverted right x axis y axis)\n"
    "DP-1 connected 1920x1080+1920+0 (normal left inverted right x axis y axis) 527mm x 296mm\n"
    "   1920x1080     60.00*+  50.00    59.94  \n"
    "   1024x768      60.00  \n"
    "   800x600       60.32    56.25  \n"
    "eDP-1 connected primary 1920x1080+0+0 (normal left inverted right x axis y axis) 344mm x 194mm\n"
    "   1920x1080     60.02*+  59.93    48.00  \n"
    "   1280x1024     60.02  \n"
    "   1024x768i     60.00  \n"
    "   800x600       60.32    56.25  \n"
    "   640x480       59.94  \n"
    "VGA-1 disconnected (normal left inverted right x axis y axis)\n"
    "   640x400       70.00  \n";

// A virtual machine's screen: nothing marked primary.
const char* const noPrimary =
    "Screen 0: minimum 1 x 1, current 1024 x 768, maximum 8192 x 8192\n"
    "Virtual-1 connected 1024x768+0+0 (normal left inverted right x axis y axis) 0mm x 0mm\n"
    "   1024x768      60.00*+\n"
    "   800x600       60.32  \n"
    "Virtual-2 connected (normal left inverted right x axis y axis)\n"
    "   640x480       59.94  \n";

TEST(DisplayMode, xrandrQueryGivesTheOutputToChange)
{
    const struct {
        const char* query;
        int width;
        int height;
        std::optional<QString> output;
    } cases[] = {
        {twoScreens, 800, 600, QStringLiteral("eDP-1")},
        {twoScreens, 640, 480, QStringLiteral("eDP-1")},
        {twoScreens, 1920, 1080, QStringLiteral("eDP-1")},
        {twoScreens, 1024, 768, std::nullopt},  // only on the other screen, or interlaced
        {twoScreens, 640, 400, std::nullopt},   // listed under a disconnected output
        {twoScreens, 80, 60, std::nullopt},     // "800x600" starts with neither
        {noPrimary, 800, 600, QStringLiteral("Virtual-1")},
        {noPrimary, 640, 480, std::nullopt},
        {"Screen 0: minimum 8 x 8, current 640 x 480, maximum 640 x 480\n", 640, 480, std::nullopt},
        {"", 640, 480, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xrandrOutputForMode(QString::fromUtf8(c.query), c.width, c.height), c.output)
            << c.width << "x" << c.height;
    }
}

}  // namespace
