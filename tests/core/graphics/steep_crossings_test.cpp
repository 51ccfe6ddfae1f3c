#include "core/graphics/steep_crossings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace mv {
namespace {

// The quotients from doubles against whole-number division: numerators just below, at and just
// above multiples of the divisor (where a rounded quotient would slip to the next whole number),
// up to the largest edges of 16-bit points, runs of every length round the two-row steps, both
// directions.
TEST(SteepCrossings, MatchWholeNumberDivision) {
    std::mt19937_64 random(77);
    struct Case {
        u64 divisor;
        u64 quotient;  // of the first row
        i64 offset;    // numerator - quotient x divisor
        u64 step;
    };
    std::vector<Case> cases;
    for (const u64 divisor :
         {u64{2}, u64{3}, u64{6}, u64{1000}, u64{2046}, u64{65534}, u64{131068}, u64{131070}}) {
        for (const u64 quotient : {u64{0}, u64{1}, u64{777}, u64{65000}}) {
            for (const i64 offset : {i64{0}, i64{1}, static_cast<i64>(divisor) - 1}) {
                // Steps of whole multiples of the divisor, one more and one less keep every row's
                // numerator beside a multiple.
                for (const u64 step : {divisor, divisor - 1, divisor + 1, 2 * divisor - 1, u64{0}})
                    cases.push_back({divisor, quotient, offset, step});
            }
        }
    }
    for (int i = 0; i < 3000; ++i) {
        const u64 divisor = 2 + random() % 131069;
        cases.push_back({divisor, random() % 60000, static_cast<i64>(random() % divisor),
                         random() % (2 * divisor)});
    }
    for (const Case& c : cases) {
        const u64 numerator = c.quotient * c.divisor + static_cast<u64>(c.offset);
        for (const bool leftward : {false, true}) {
            // The crossings stay within 16 bits: the last quotient is below 65536 when the run
            // is short enough.
            const i32 x = leftward ? 32767 : -32768;
            for (i32 count = 0; count <= 11; ++count) {
                if ((numerator + static_cast<u64>(count) * c.step) / c.divisor > 65535) break;
                SCOPED_TRACE(testing::Message() << c.divisor << " " << numerator << " " << c.step
                                                << " " << count << " " << leftward);
                std::vector<i16> out(static_cast<std::size_t>(count) + 1, 12345);
                StoreSteepCrossings(out.data(), count, x, leftward, numerator, c.step, c.divisor);
                for (i32 row = 0; row < count; ++row) {
                    const auto q =
                        static_cast<i32>((numerator + static_cast<u64>(row) * c.step) / c.divisor);
                    ASSERT_EQ(out[static_cast<std::size_t>(row)],
                              static_cast<i16>(leftward ? x - q : x + q))
                        << row;
                }
                EXPECT_EQ(out.back(), 12345);
            }
        }
    }
}

}  // namespace
}  // namespace mv
