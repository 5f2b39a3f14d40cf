#pragma once

#include "program_run.h"
#include "x_desktop.h"

#include "support/x_server.h"

#include <QRgb>
#include <QSize>

#include <gtest/gtest.h>

#include <optional>

// The screen of the program tests' X server.
inline constexpr QSize kProgramScreen(800, 600);

// The built program on an X server of the test's own, with a window manager.
class ProgramOnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start(kProgramScreen)) << "Xvfb is needed: scripts/install-deps.sh installs it";
        desktop.emplace(server.display());
        ASSERT_TRUE(desktop->startWindowManager(run.home()))
            << "openbox is needed: scripts/install-deps.sh installs it";
    }

    XServer server;
    std::optional<XDesktop> desktop;
    ProgramRun run;
};

// Whether a colour the screen shows lies within the tolerance of the one expected, in every channel.
inline bool near(QRgb shown, QRgb expected, int tolerance)
{
    return qAbs(qRed(shown) - qRed(expected)) <= tolerance && qAbs(qGreen(shown) - qGreen(expected)) <= tolerance
           && qAbs(qBlue(shown) - qBlue(expected)) <= tolerance;
}
