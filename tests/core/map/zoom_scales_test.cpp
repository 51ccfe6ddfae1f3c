#include "core/map/geometry/zoom_scales.h"

#include <gtest/gtest.h>

#include <array>

namespace mv {
namespace {

TEST(ZoomScales, TheTableHoldsItsTwentyOneSteps) {
    const std::array<f64, 21> steps{1000,     2500,     5000,    7500,    10000,   15000,
                                    20000,    30000,    50000,   75000,   125000,  200000,
                                    300000,   500000,   750000,  1000000, 2000000, 5000000,
                                    10000000, 25000000, 50000000};
    EXPECT_EQ(kZoomScales, steps);
}

TEST(ZoomScales, NextSmallerScale) {
    struct Case {
        f64 from;
        bool ok;
        f64 to;
    };
    for (const Case& c : {Case{500, false, 500}, Case{1000, false, 1000}, Case{1750, false, 1750},
                          Case{1800, true, 1000}, Case{2500, true, 1000}, Case{7000, true, 5000},
                          Case{7600, true, 5000}, Case{9000, true, 7500},
                          Case{50000000, true, 25000000}, Case{600000000, true, 300000000}}) {
        f64 scale = c.from;
        EXPECT_EQ(NextSmallerScale(scale), c.ok) << c.from;
        EXPECT_EQ(scale, c.to) << c.from;
    }
}

TEST(ZoomScales, NextLargerScale) {
    struct Case {
        f64 from;
        f64 to;
    };
    for (const Case& c : {Case{100, 1000}, Case{500, 2500}, Case{1000, 2500}, Case{7000, 10000},
                          Case{7500, 10000}, Case{9000, 15000}, Case{10000000, 25000000},
                          Case{25000000, 50000000}, Case{600000000, 1200000000}}) {
        f64 scale = c.from;
        EXPECT_TRUE(NextLargerScale(scale)) << c.from;
        EXPECT_EQ(scale, c.to) << c.from;
    }
}

TEST(ZoomScales, StepsVisitEveryEntryOfTheTable) {
    f64 scale = kZoomScales.front();
    for (std::size_t i = 1; i < kZoomScales.size(); ++i) {
        ASSERT_TRUE(NextLargerScale(scale));
        EXPECT_EQ(scale, kZoomScales[i]);
    }
    for (std::size_t i = kZoomScales.size() - 1; i-- > 0;) {
        ASSERT_TRUE(NextSmallerScale(scale));
        EXPECT_EQ(scale, kZoomScales[i]);
    }
    EXPECT_FALSE(NextSmallerScale(scale));
}

}  // namespace
}  // namespace mv
