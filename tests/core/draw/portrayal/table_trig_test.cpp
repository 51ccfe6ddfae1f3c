#include "core/window/portrayal/table_trig.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kPi;

TEST(TableTrig, RoundsToTheWholeDegreeInTheTables) {
    struct Case {
        const char* what;
        f64 radians;
        i32 degrees;
    };
    const Case cases[] = {
        {"zero", 0.0, 0},
        {"a right angle", kPi / 2, 90},
        {"minus a right angle", -kPi / 2, 270},
        {"0.6 degree rounds up", 0.6 * kRadiansPerDegree, 1},
        {"0.4 degree rounds down", 0.4 * kRadiansPerDegree, 0},
        {"minus 0.6 degree", -0.6 * kRadiansPerDegree, 359},
        {"seven half turns", 7 * kPi, 180},
        {"below minus a turn", -7.5, 290},
        {"NaN", std::numeric_limits<f64>::quiet_NaN(), 0},
        // Saturates at 2147483647 degrees before the reduction.
        {"far out", 1e300, 127},
        {"far out negative", -1e300, 232},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableSinRad(c.radians), SinDeg(c.degrees)) << c.what;
        EXPECT_EQ(TableCosRad(c.radians), CosDeg(c.degrees)) << c.what;
    }
    EXPECT_NEAR(TableSinRad(kPi / 6), 0.5, 1e-7);
    EXPECT_NEAR(TableCosRad(kPi / 3), 0.5, 1e-7);
}

}  // namespace
}  // namespace mv
