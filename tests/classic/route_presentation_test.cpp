// The older edition's route over a small routing map: a start line, a slow direct line and a
// fast detour of three lines to the finish line (the ladder of the route fixtures).
#include "classic/draw/pres_inform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "classic/draw/screen_context.h"
#include "classic/fonts/symbol_fonts.h"
#include "classic/window/view_state.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/route_calculation.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/classic_routing_screen.h"
#include "support/golden_image.h"
#include "support/route_fixtures.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr IntPoint kStartPlane{100, 0};
constexpr IntPoint kFinishPlane{3900, 0};

// The ladder's routing cell, its start at the west end of the start line and its finish at the
// east end of the finish line.
class ClassicRoute : public test::ClassicRoutingScreen {
protected:
    ClassicRoute() : ClassicRoutingScreen(test::LadderCell(test::LadderVariant::Plain)) {}

    // From the start line's west end to the finish line's east end.
    bool Route() {
        const GeoPoint start = Geo(kStartPlane), finish = Geo(kFinishPlane);
        context.SetRouteEnds(start, finish);
        return CalculateRouteOnChart(context, *chart, start, finish, kNoHeading);
    }
};

TEST_F(ClassicRoute, TheRoutingCellsRouterIsBuiltFromItsRoads) {
    ASSERT_NE(chart, nullptr);
    jRouter* router = context.GetChartRouter(*chart);
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router, &Presentation().Router());
    EXPECT_TRUE(router->HasGraph());
    EXPECT_EQ(router->LineCount(), 7u) << "six lines and the empty line 0";
}

TEST_F(ClassicRoute, NothingIsDrawnWithoutARouteOfTwoStepsOrForAnotherCell) {
    ASSERT_NE(chart, nullptr);
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u) << "no route, no line";
    ASSERT_TRUE(Route());
    chart->flags &= static_cast<u16>(~jCtxChart::kFlagRoutable);
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u) << "a searchable cell draws nothing";
    chart->flags |= jCtxChart::kFlagRoutable;
    Presentation().Router().FreeRouteSteps();
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u);
}

TEST_F(ClassicRoute, TheRouteTakesTheDetourInPlanPerspectiveAndAtNight) {
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(Route());
    EXPECT_GE(Presentation().GetRoutePolyline().size(), 6u) << "around the detour";
    const char* golden = MARAVEL_GOLDEN_DIR;
    Paint();
    EXPECT_GT(Pixels(0x0000FFFF), 500u);
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_route_plan"));

    // Zoomed out and placed so that the whole route and both its flags lie in the tilted view.
    Place(40000.0, {2000, -8000});
    context.SetPerspective(0.2f);
    Paint();
    EXPECT_GT(Pixels(0x0000FFFF), 500u);
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_route_tilted"));

    context.SetPerspective(0.0f);
    Place(20000.0);
    context.SetNightPalette(true);
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u) << "the day's yellow is dimmed";
    EXPECT_GT(Pixels(0x00008080), 500u);
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_route_night"));
}

struct RouteArrow {
    IntPoint at;
    i32 escapement = 0;
};

f64 ScreenDistance(IntPoint a, IntPoint b) {
    return std::hypot(static_cast<f64>(b.x) - a.x, static_cast<f64>(b.y) - a.y);
}

// The way an arrow points on the screen, y growing downward.
f64 AlongArrow(const RouteArrow& arrow, IntPoint to) {
    const f64 radians = arrow.escapement * std::numbers::pi / 1800.0;
    return (static_cast<f64>(to.x) - arrow.at.x) * std::cos(radians) -
           (static_cast<f64>(to.y) - arrow.at.y) * std::sin(radians);
}

TEST_F(ClassicRoute, ArrowsRunFromTheStartToTheFinishPointingTheWayOfTravel) {
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(Route());
    std::vector<RouteArrow> arrows;
    Presentation().SetGlyphObserver([&](const classic::DrawnGlyph& g) {
        EXPECT_EQ(g.code, u'k');
        arrows.push_back({{g.at.x, g.at.y}, g.escapement});
    });
    for (const f32 perspective : {0.0f, 0.2f}) {
        SCOPED_TRACE(testing::Message() << "perspective " << perspective);
        context.SetPerspective(perspective);
        arrows.clear();
        Paint();
        ASSERT_GE(arrows.size(), 4u);
        const IntPoint start = Screen(kStartPlane), finish = Screen(kFinishPlane);
        EXPECT_LT(ScreenDistance(arrows.front().at, start),
                  ScreenDistance(arrows.front().at, finish));
        EXPECT_LT(ScreenDistance(arrows.back().at, finish),
                  ScreenDistance(arrows.back().at, start));
        // Along a straight run each arrow points at the next.
        std::size_t straight = 0;
        for (std::size_t i = 1; i < arrows.size(); ++i) {
            if (arrows[i].escapement != arrows[i - 1].escapement) continue;
            ++straight;
            EXPECT_GT(AlongArrow(arrows[i - 1], arrows[i].at), 0.0) << "arrow " << i;
        }
        EXPECT_GE(straight, 2u);
    }
}

TEST_F(ClassicRoute, AStartPointAwayFromTheRouteIsJoinedToItByArrowsTowardTheRoute) {
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(Route());
    // Moved off the start line: the route still begins where it did.
    constexpr IntPoint kAwayFromRoute{100, 4000};
    context.SetRouteEnds(Geo(kAwayFromRoute), Geo(kFinishPlane));
    std::vector<RouteArrow> arrows;
    Presentation().SetGlyphObserver([&](const classic::DrawnGlyph& g) {
        arrows.push_back({{g.at.x, g.at.y}, g.escapement});
    });
    Paint();
    const IntPoint point = Screen(kAwayFromRoute), routeStart = Screen(kStartPlane);
    const f64 gap = ScreenDistance(point, routeStart);
    ASSERT_GT(gap, 20.0);
    ASSERT_LT(gap, 1000.0);
    const auto connector = std::find_if(arrows.begin(), arrows.end(),
                                        [&](const RouteArrow& a) { return a.at == point; });
    ASSERT_NE(connector, arrows.end()) << "the first arrow stands on the start's point";
    EXPECT_GT(AlongArrow(*connector, routeStart), gap - 2.0) << "and points at the route";
}

}  // namespace
}  // namespace mv
