#include "platform/core/wait_beside.h"
#include "platform/core/platform_error.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// While the work waits, the event loop goes on: a timer of the window fires, many times over.
// The work's result and its failure come back to the caller.
TEST(WaitBeside, TheLoopTurnsWhileTheWorkRunsAndItsOutcomeComesBack)
{
    int fired = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start();
    std::atomic<bool> release = false;
    QTimer::singleShot(100, [&] { release = true; });

    const bool result = waitBeside([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    });

    EXPECT_TRUE(result);
    EXPECT_GE(fired, 5);
    EXPECT_FALSE(waitBeside([] { return false; }));
    EXPECT_THROW(waitBeside([]() -> bool { throw PlatformError(QStringLiteral("磁盘已满")); }), PlatformError);
}

}  // namespace
