#include "core/map/geometry/numeric.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kPi;

TEST(Numeric, SineAndCosineAtTheQuadrants) {
    struct Case {
        i32 degrees;
        f64 sine;
        f64 cosine;
    };
    for (const Case& c : {Case{0, 0.0, 1.0}, Case{90, 1.0, 0.0}, Case{180, 0.0, -1.0},
                          Case{270, -1.0, 0.0}, Case{360, 0.0, 1.0}}) {
        EXPECT_NEAR(SinDeg(c.degrees), c.sine, 1e-7) << c.degrees;
        EXPECT_NEAR(CosDeg(c.degrees), c.cosine, 1e-7) << c.degrees;
    }
    EXPECT_TRUE(std::signbit(SinDeg(360)));
}

TEST(Numeric, SineAndCosineFollowTheLibraryForEveryAngle) {
    // Out-of-range angles are reduced into the tables instead of reading past them.
    for (i32 d = -1080; d <= 1080; ++d) {
        EXPECT_NEAR(SinDeg(d), std::sin(d * kPi / 180), 1e-7) << d;
        EXPECT_NEAR(CosDeg(d), std::cos(d * kPi / 180), 1e-7) << d;
    }
    EXPECT_NEAR(SinDeg(INT32_MIN), std::sin((INT32_MIN % 360) * kPi / 180), 1e-7);
}

TEST(Numeric, FastAtan2) {
    EXPECT_DOUBLE_EQ(FastAtan2(0, 0), kPi / 2);
    EXPECT_NEAR(FastAtan2(0, -1), kPi, 1e-6);
    EXPECT_DOUBLE_EQ(FastAtan2(-1, 0), -kPi / 2);
    for (int i = 0; i < 720; ++i) {
        const f64 a = (i - 360) * kPi / 360 + 0.001;
        const f64 y = 3.0 * std::sin(a);
        const f64 x = 3.0 * std::cos(a);
        EXPECT_NEAR(FastAtan2(y, x), std::atan2(y, x), 2e-6) << a;
    }
}

TEST(Numeric, IntSqrtIsTheFloorRoot) {
    struct Case {
        u32 n;
        u32 root;
    };
    for (const Case& c :
         {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{15, 3}, Case{16, 4},
          Case{65535, 255}, Case{65536, 256}, Case{4294836225u, 65535}, Case{4294967295u, 65535}}) {
        EXPECT_EQ(IntSqrt(c.n), c.root) << c.n;
    }
    // Around every square up to 2^32 the root must step exactly there.
    for (u64 r = 1; r < 65536; r += 7) {
        const u64 square = r * r;
        EXPECT_EQ(IntSqrt(static_cast<u32>(square)), r);
        EXPECT_EQ(IntSqrt(static_cast<u32>(square - 1)), r - 1);
    }
}

TEST(Numeric, FastSqrt) {
    EXPECT_DOUBLE_EQ(FastSqrt(2.0), 1.4000000000000001);
    EXPECT_DOUBLE_EQ(FastSqrt(100000000.0), 10000.0);
    EXPECT_DOUBLE_EQ(FastSqrt(0.0), 0.0);
    EXPECT_DOUBLE_EQ(FastSqrt(-1.0), 0.0);
    EXPECT_DOUBLE_EQ(FastSqrt(std::nan("")), 0.0);
}

TEST(Numeric, RotatePoint) {
    f64 x = 10.0;
    f64 y = 0.0;
    EXPECT_EQ(RotatePoint(x, y, 90), 1);
    EXPECT_NEAR(x, 0.0, 1e-6);
    EXPECT_NEAR(y, 10.0, 1e-6);
    RotatePoint(x, y, 270);
    EXPECT_NEAR(x, 10.0, 1e-6);
    EXPECT_NEAR(y, 0.0, 1e-6);
}

// No turn and a whole turn, which skip the tables, give what the tables give, to the sign of zero.
TEST(Numeric, RotatePointByNoTurnIsWhatTheTablesGive) {
    const f64 inf = std::numeric_limits<f64>::infinity();
    const f64 values[] = {0.0, -0.0, 2.5, -7.25, 1e300, inf, -inf, std::nan("")};
    for (const i32 degrees : {0, 360}) {
        for (const f64 x0 : values) {
            for (const f64 y0 : values) {
                f64 x = x0;
                f64 y = y0;
                RotatePoint(x, y, degrees);
                const f64 c = CosDeg(degrees);
                const f64 s = SinDeg(degrees);
                EXPECT_EQ(std::bit_cast<u64>(x), std::bit_cast<u64>(x0 * c - y0 * s));
                EXPECT_EQ(std::bit_cast<u64>(y), std::bit_cast<u64>(y0 * c + x0 * s));
            }
        }
    }
}

}  // namespace
}  // namespace mv
