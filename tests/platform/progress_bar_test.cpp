#include "platform/controls/progress_bar.h"

#include <gtest/gtest.h>

namespace {

// The position stays inside the range, also when the range moves under it (a Qt progress bar
// would forget its value then).
TEST(ProgressBar, KeepsItsPositionInsideTheRange)
{
    struct Step {
        int min;
        int max;
        int position;
        int expected;
    };
    const Step steps[] = {
        {0, 100, 40, 40},  {0, 100, 140, 100}, {0, 100, -5, 0}, {0, 2780, 2885, 2780},
        {0, 30, 2780, 30}, {10, 30, 5, 10},    {0, -1, 0, -1},
    };
    ProgressBar bar;
    for (const Step& s : steps) {
        bar.setMin(s.min);
        bar.setMax(s.max);
        bar.setPosition(s.position);
        EXPECT_EQ(bar.position(), s.expected) << s.min << ".." << s.max << " at " << s.position;
        EXPECT_EQ(bar.value(), s.expected);
    }
    bar.setMin(0);
    bar.setMax(100);
    bar.setPosition(80);
    bar.setMax(50);
    EXPECT_EQ(bar.position(), 50);
    EXPECT_EQ(bar.value(), 50);
}

}  // namespace
