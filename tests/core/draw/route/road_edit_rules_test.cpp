#include "core/route/road_edit_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/map/geometry/angle_units.h"
#include "core/route/router.h"

namespace mv {
namespace {

TEST(RoadEditRules, TurnGlyphsByAngle) {
    const struct {
        f64 angle;
        std::u16string_view glyphs;
    } cases[] = {
        {0.0, u"rin"},
        {-0.0, u"rin"},
        {20 * kRadiansPerDegree, u"rin"},
        {std::nextafter(20 * kRadiansPerDegree, 1.0), u"lin"},
        {90 * kRadiansPerDegree, u"lin"},
        {-1e-9, u"spq"},
        {-20 * kRadiansPerDegree, u"spq"},
        {std::nextafter(-20 * kRadiansPerDegree, -1.0), u"opq"},
        {-90 * kRadiansPerDegree, u"opq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(TurnGlyphs(c.angle), c.glyphs);
    }
}

TEST(RoadEditRules, OneWayArrowsByDirectionCode) {
    const struct {
        u8 code;
        OneWayArrows arrows;
    } cases[] = {
        {0, OneWayArrows::kNone},
        {kAlongOnly, OneWayArrows::kAlongPoints},
        {kAgainstOnly, OneWayArrows::kAgainstPoints},
        {kBothWays, OneWayArrows::kNone},
        {4, OneWayArrows::kNone},
        {255, OneWayArrows::kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.code});
        EXPECT_EQ(OneWayArrowsFor(c.code), c.arrows);
    }
}

TEST(RoadEditRules, SpeedSignsOfARoad) {
    constexpr SpeedSign kNone{};
    const struct {
        i32 forward, backward;
        u8 code;
        bool split;
        SpeedSign first, second;
    } cases[] = {
        // One direction's class stands for both.
        {50, -1, kBothWays, false, {50, 0}, kNone},
        {-1, 50, kBothWays, false, {50, 0}, kNone},
        {60, 50, kBothWays, false, {60, 1}, {50, -1}},
        // The road split for editing shows both directions even when they agree.
        {50, 50, kBothWays, true, {50, 1}, {50, -1}},
        {50, -1, kBothWays, true, {50, 1}, {50, -1}},
        // Closed both ways: the closed-road sign; one way open: a red 0 for the closed one.
        {0, 0, kBothWays, false, {0, 0}, kNone},
        {0, 0, kAgainstOnly, false, {0, -1}, kNone},
        // A one-way code takes the direction that cannot be driven away.
        {50, 50, kAlongOnly, false, {50, 1}, kNone},
        {50, 50, kAlongOnly, true, {50, 1}, kNone},
        {60, 50, kAgainstOnly, false, {50, -1}, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward << " " << c.backward << " code " << int{c.code}
                                        << " split " << c.split);
        const std::array<SpeedSign, 2> signs =
            RoadSpeedSigns(c.forward, c.backward, c.code, c.split);
        EXPECT_EQ(signs[0], c.first);
        EXPECT_EQ(signs[1], c.second);
    }
}

}  // namespace
}  // namespace mv
