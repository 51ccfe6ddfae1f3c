// The flags of the route's ends and the arrows that join an end's point to the route.
#include "classic/route/route_end_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "support/bitmap_surface.h"

namespace mv {
namespace {

using classic::FlagGlyph;
using classic::MarkRouteEnd;
using classic::RouteConnector;
using classic::RouteEnd;

constexpr ViewRect kMarkView{0, 0, 240, 320};
// At 96 pixels an inch: 16, 9 and 20 points are 21.3, 12 and 26.7 pixels.
constexpr f64 kMarkPixelsPerPoint = 96.0 * 0.03937007874015748 * 0.3527777777777778;

constexpr platform::ColourRef kMarkBlue = 0x00FF0000;
constexpr platform::ColourRef kMarkBlueAtNight = 0x00800000;
constexpr platform::ColourRef kMarkYellow = 0x0000FFFF;
constexpr platform::ColourRef kMarkYellowAtNight = 0x00008080;

TEST(ClassicRouteEndMarks, EachEndHasItsFlagInTheColoursOfDayAndNight) {
    const struct {
        RouteEnd end;
        bool night;
        std::array<FlagGlyph, 3> flag;
    } cases[] = {
        {RouteEnd::kStart,
         false,
         {FlagGlyph{u"S52-4", u',', 21, kMarkYellow}, FlagGlyph{u"S52-4", u'>', 21, kMarkBlue},
          FlagGlyph{u"S52-6", u't', 12, kMarkBlue}}},
        {RouteEnd::kFinish,
         false,
         {FlagGlyph{u"S52-4", u',', 21, kMarkYellow}, FlagGlyph{u"S52-4", u'>', 21, kMarkBlue},
          FlagGlyph{u"S52-6", u'Y', 12, kMarkBlue}}},
        {RouteEnd::kStart,
         true,
         {FlagGlyph{u"S52-4", u',', 21, kMarkYellowAtNight},
          FlagGlyph{u"S52-4", u'>', 21, kMarkBlueAtNight},
          FlagGlyph{u"S52-6", u't', 12, kMarkBlueAtNight}}},
        {RouteEnd::kFinish,
         true,
         {FlagGlyph{u"S52-4", u',', 21, kMarkYellowAtNight},
          FlagGlyph{u"S52-4", u'>', 21, kMarkBlueAtNight},
          FlagGlyph{u"S52-6", u'Y', 12, kMarkBlueAtNight}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.end == RouteEnd::kStart ? "start" : "finish")
                                        << (c.night ? " at night" : " by day"));
        const auto marks = MarkRouteEnd(c.end, {120, 160}, IntPoint{120, 360}, kMarkView,
                                        kMarkPixelsPerPoint, c.night);
        ASSERT_TRUE(marks);
        EXPECT_EQ(marks->at, (IntPoint{120, 160}));
        EXPECT_EQ(marks->flag, c.flag);
        ASSERT_TRUE(marks->connector);
        EXPECT_EQ(marks->connector->colour, c.night ? kMarkBlueAtNight : kMarkBlue);
    }
}

TEST(ClassicRouteEndMarks, AFlagNeedsItsPointWithinFiftyPixelsOfTheView) {
    const struct {
        IntPoint point;
        bool flagged;
    } cases[] = {
        {{120, 160}, true}, {{-49, 160}, true},  {{-50, 160}, false}, {{-60, 160}, false},
        {{289, 160}, true}, {{290, 160}, false}, {{120, -49}, true},  {{120, -50}, false},
        {{120, 369}, true}, {{120, 370}, false}, {{300, 400}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        for (const RouteEnd end : {RouteEnd::kStart, RouteEnd::kFinish}) {
            EXPECT_EQ(MarkRouteEnd(end, c.point, c.point, kMarkView, kMarkPixelsPerPoint, false)
                          .has_value(),
                      c.flagged);
        }
    }
}

TEST(ClassicRouteEndMarks, AConnectorJoinsAPointTwentyToAThousandPixelsFromTheRouteTheWayOfTravel) {
    constexpr IntPoint kPoint{100, 100};
    const struct {
        RouteEnd end;
        std::optional<IntPoint> routeEnd;
        std::optional<RouteConnector> connector;
    } cases[] = {
        {RouteEnd::kStart, std::nullopt, std::nullopt},
        {RouteEnd::kStart, IntPoint{110, 100}, std::nullopt},
        {RouteEnd::kStart, IntPoint{120, 100}, std::nullopt},
        {RouteEnd::kStart, IntPoint{112, 116}, std::nullopt},  // 20 pixels exactly
        {RouteEnd::kStart, IntPoint{121, 100},
         RouteConnector{kPoint, {121, 100}, 27, 20 * kMarkPixelsPerPoint, kMarkBlue}},
        {RouteEnd::kStart, IntPoint{100, 300},
         RouteConnector{kPoint, {100, 300}, 27, 20 * kMarkPixelsPerPoint, kMarkBlue}},
        {RouteEnd::kFinish, IntPoint{100, 300},
         RouteConnector{{100, 300}, kPoint, 27, 20 * kMarkPixelsPerPoint, kMarkBlue}},
        {RouteEnd::kFinish, IntPoint{1099, 100},
         RouteConnector{{1099, 100}, kPoint, 27, 20 * kMarkPixelsPerPoint, kMarkBlue}},
        {RouteEnd::kFinish, IntPoint{1100, 100}, std::nullopt},
        {RouteEnd::kFinish, IntPoint{700, 900}, std::nullopt},  // 1000 pixels exactly
        {RouteEnd::kFinish, IntPoint{2147483647, -2147483647 - 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.end == RouteEnd::kStart ? "start" : "finish")
                                        << " route end " << (c.routeEnd ? c.routeEnd->x : -1) << ","
                                        << (c.routeEnd ? c.routeEnd->y : -1));
        const auto marks =
            MarkRouteEnd(c.end, kPoint, c.routeEnd, kMarkView, kMarkPixelsPerPoint, false);
        ASSERT_TRUE(marks);
        EXPECT_EQ(marks->connector, c.connector);
    }
}

// An arrow that a connector draws: where, and turned which way (tenths of a degree).
struct ConnectorArrow {
    i32 x, y, escapement;
    bool operator==(const ConnectorArrow&) const = default;
};

void PrintTo(const ConnectorArrow& a, std::ostream* out) {
    *out << a.x << "," << a.y << "/" << a.escapement;
}

TEST(ClassicRouteEndMarks, ConnectorArrowsPointFromTheStartOntoTheRouteAndFromTheRouteToTheFinish) {
    const struct {
        RouteEnd end;
        IntPoint point, routeEnd;
        std::vector<ConnectorArrow> arrows;
    } cases[] = {
        {RouteEnd::kStart, {20, 50}, {80, 50}, {{20, 50, 0}, {47, 50, 0}, {73, 50, 0}}},
        {RouteEnd::kFinish, {20, 50}, {80, 50}, {{80, 50, 1800}, {53, 50, 1800}, {27, 50, 1800}}},
        {RouteEnd::kStart, {50, 90}, {50, 30}, {{50, 90, 900}, {50, 63, 900}, {50, 37, 900}}},
        {RouteEnd::kFinish, {50, 90}, {50, 30}, {{50, 30, 2700}, {50, 57, 2700}, {50, 83, 2700}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.end == RouteEnd::kStart ? "start" : "finish") << " "
                                        << c.point.x << "," << c.point.y);
        const auto marks =
            MarkRouteEnd(c.end, c.point, c.routeEnd, {0, 0, 100, 100}, kMarkPixelsPerPoint, false);
        ASSERT_TRUE(marks && marks->connector);
        test::BitmapSurface surface(100, 100);
        std::vector<ConnectorArrow> arrows;
        classic::DrawRouteEndMarks(surface.dc(), *marks, false, [&](const classic::DrawnGlyph& g) {
            EXPECT_EQ(g.code, u'k');
            arrows.push_back({g.at.x, g.at.y, g.escapement});
        });
        EXPECT_EQ(arrows, c.arrows);
        EXPECT_EQ(surface.dc()->TextColour(), kMarkBlue) << "the flag's letter is drawn last";
    }
}

}  // namespace
}  // namespace mv
