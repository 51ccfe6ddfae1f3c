#include "core/map/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace mv {
namespace {

constexpr i32 kMax = std::numeric_limits<i32>::max();
constexpr i32 kMin = std::numeric_limits<i32>::min();
constexpr f64 kNaN = std::numeric_limits<f64>::quiet_NaN();
constexpr f64 kInfinity = std::numeric_limits<f64>::infinity();

TEST(Rounding, RoundToIntRoundsHalfAwayFromZeroAndSaturates) {
    struct Case {
        f64 value;
        i32 expected;
    };
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {-0.4, 0},
        {0.4, 0},
        {0.5, 1},
        {-0.5, -1},
        {1.49999, 1},
        {-1.5, -2},
        {2147483646.6, kMax},
        {2147483647.0, kMax},
        {1e10, kMax},
        {kInfinity, kMax},
        {-2147483647.6, kMin},
        {-2147483648.0, kMin},
        {-1e10, kMin},
        {-kInfinity, kMin},
        {kNaN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

TEST(Rounding, SaturateToIntTruncatesTowardZero) {
    struct Case {
        f64 value;
        i32 expected;
    };
    const Case cases[] = {
        {2.9, 2},     {-2.9, -2}, {2147483647.9, kMax}, {3e9, kMax}, {-2147483648.9, kMin},
        {-3e9, kMin}, {kNaN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturateToInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace mv
