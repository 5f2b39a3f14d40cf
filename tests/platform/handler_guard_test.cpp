/*
 * Checks that guarded wraps a handler so any thrown value ends that handler, is reported as
 * exactly one error through the scripted services, and leaves the caller running. Each parameter
 * pairs a throwing handler with the error text expected; an empty text accepts any message that is
 * not blank. runGuarded runs a handler at once, and neither a succeeding nor an empty handler
 * produces any call.
 */
#include "platform/handler_guard.h"
#include "platform/core/platform_error.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The name also becomes the test's own name through the generator at the end of the suite.
struct GuardCase {
    const char* name;
    std::function<void()> handler;
    QString reported;  // empty: some short text of our own
};

class HandlerGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(HandlerGuardTest, failureEndsHandlerIsReportedAndProgramGoesOn)
{
    ScopedScriptedServices scripted;
    bool after = false;
    const auto handler = GetParam().handler;
    // guarded returns a callable, run at once by the trailing call.
    guarded([&] {
        handler();
        after = true;
    })();

    // Still false, because the throw skipped the rest of the wrapped lambda.
    EXPECT_FALSE(after);
    const QStringList errors = scripted->errors();
    ASSERT_EQ(errors.size(), 1);
    if (GetParam().reported.isEmpty())
        EXPECT_FALSE(errors[0].trimmed().isEmpty());
    else
        EXPECT_EQ(errors[0], GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, HandlerGuardTest,
    ::testing::Values(GuardCase{"platformError", [] { throw PlatformError(QStringLiteral("无法打开文件：a.ini")); },
                                QStringLiteral("无法打开文件：a.ini")},
                      GuardCase{"stdException", [] { throw std::runtime_error("vector::_M_range_check"); },
                                QStringLiteral("操作失败：程序内部出错（vector::_M_range_check）。")},
                      GuardCase{"outOfMemory", [] { throw std::bad_alloc(); }, QStringLiteral("操作失败：内存不足。")},
                      GuardCase{"outOfRange", [] { (void)std::string().at(3); }, QString()},
                      GuardCase{"somethingElse", [] { throw 42; }, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandlerGuard, handlerThatSucceedsReportsNothing)
{
    ScopedScriptedServices scripted;
    int runs = 0;
    runGuarded([&] { ++runs; });
    // An empty function object is accepted and runs nothing, so runs stays at one.
    runGuarded({});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(scripted->calls().isEmpty());
}

}  // namespace
