/*
 * Checks that roundHalfEven sends exact halves to the even integer for both signs and rounds every
 * other value to the nearest one, e.g. -2.6 to -3.
 */
#include "platform/core/rounding.h"

#include <gtest/gtest.h>

namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{2.5, 2},     {3.5, 4},    {0.5, 0},    {-0.5, 0},  {-1.5, -2},
                                            {311.5, 312}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}

}  // namespace
