#include "core/map/geometry/rounding.h"

#include <gtest/gtest.h>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kInf;
using test::kIntMax;
using test::kIntMin;
using test::kNaN;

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
        {2147483646.6, kIntMax},
        {2147483647.0, kIntMax},
        {1e10, kIntMax},
        {kInf, kIntMax},
        {-2147483647.6, kIntMin},
        {-2147483648.0, kIntMin},
        {-1e10, kIntMin},
        {-kInf, kIntMin},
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
        {2.9, 2},
        {-2.9, -2},
        {2147483647.9, kIntMax},
        {3e9, kIntMax},
        {-2147483648.9, kIntMin},
        {-3e9, kIntMin},
        {kNaN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturateToInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace mv
