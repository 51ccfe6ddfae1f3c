// The older edition's place on the route and the search for a new one, on a routing cell of a
// tenth of a metre a unit: a road east, a left turn onto a road of a chosen length and a second
// left turn onto the finish road, each junction with a side road straight on, and a
// road of its own that leads nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cellwriter/road_cell.h"
#include "classic/draw/pres_inform.h"
#include "classic/route/route_progress.h"
#include "classic_gps_fixture.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/route_view.h"
#include "platform/text/text.h"
#include "support/road_archive.h"
#include "support/route_fixtures.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::Along;

constexpr i32 kUnitsPerMetre = 10;
// Where the road that leads nowhere lies.
constexpr IntPoint kStrayRoad{5500, 5000};

// The turns, the second `between` units after the first.
cellwriter::RoadCell TwoTurnsCell(i32 between) {
    cellwriter::RoadCell cell;
    const std::vector<std::vector<IntPoint>> lines = {
        {{0, 0}, {1000, 0}},
        {{1000, 0}, {1000, -between}},
        {{1000, -between}, {0, -between}},
        {{1000, 0}, {2000, 0}},
        {{1000, -between}, {1000, -between - 1000}},
        {{kStrayRoad.x - 500, kStrayRoad.y}, {kStrayRoad.x + 500, kStrayRoad.y}},
    };
    for (const auto& points : lines)
        cell.AddRoad({Along(cell.AddLine(points))}, 1, 50);
    return cell;
}

class ClassicRoutePosition : public ::testing::Test {
protected:
    // The cell with its second turn `between` units on, and the route from the first road to the
    // finish road.
    void Open(i32 between) {
        // A folder of each cell's own: the open document keeps its file.
        const auto folder = dir.path() / std::to_string(between);
        std::filesystem::create_directories(folder);
        const auto path = test::WriteRoadArchive(folder, TwoTurnsCell(between));
        ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(path.string())), 0);
        chart = context.LoadRoutingChart();
        ASSERT_NE(chart, nullptr);
        presentation = dynamic_cast<classic::jPresInform*>(chart->presentation.get());
        ASSERT_NE(presentation, nullptr);
        const GeoPoint start = Geo({100, 0}), finish = Geo({500, -between});
        context.SetRouteStart(start.latitude, start.longitude, kNoHeading);
        context.SetRouteFinish(finish.latitude, finish.longitude);
        ASSERT_EQ(context.CalculateRouteToFinish(false), 1);
    }
    GeoPoint Geo(IntPoint plane) const {
        GeoPoint geo;
        EXPECT_TRUE(chart->Geo()->Inverse(plane.x, plane.y, geo));
        return geo;
    }
    std::vector<RouteStep> Steps() {
        const auto steps = RouteView(presentation->Router()).Steps();
        return {steps.begin(), steps.end()};
    }

    test::TempDir dir;
    test::RecordingGpsContext context;
    jCtxChart* chart = nullptr;
    classic::jPresInform* presentation = nullptr;
};

TEST_F(ClassicRoutePosition, AManoeuvreWithin100MetresAfterTheNextIsAnnouncedWithIt) {
    struct Case {
        i32 metres;
        u32 then;
    };
    const Case cases[] = {
        {40, classic::kTurnLeft << classic::kThenShift},
        {100, classic::kTurnLeft << classic::kThenShift},
        {101, 0},
        {300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        ASSERT_NO_FATAL_FAILURE(Open(c.metres * kUnitsPerMetre));
        classic::RouteProgress progress;
        f64 roadHeading = 0.0;
        DoublePoint point;
        ASSERT_GE(context.MatchHeading(*presentation, 200.0, 0.0, 100.0, kNoHeading, roadHeading,
                                       point, &progress),
                  0.0);
        EXPECT_EQ(progress.kind & 0xFu, classic::kTurnLeft) << "the first turn";
        EXPECT_EQ(progress.kind & 0xF0u, c.then);
        EXPECT_EQ(progress.distanceToManeuver, 80);
    }
}

TEST_F(ClassicRoutePosition, ARerouteThatFindsNoRouteKeepsTheOldOne) {
    ASSERT_NO_FATAL_FAILURE(Open(1000));
    const std::vector<RouteStep> route = Steps();
    ASSERT_GE(route.size(), 3u);
    GeoPoint start;
    ASSERT_TRUE(context.GetRouteStart(&start));

    context.routes.clear();
    // A received fix on the road that leads nowhere: far off the route, and no way to the finish.
    const GeoPoint stray = Geo(kStrayRoad);
    context.fixLatitude = stray.latitude;
    context.fixLongitude = stray.longitude;
    context.fixQuality = 1.0f;
    context.fixState = 2;
    context.GuidanceStep();

    EXPECT_EQ(context.routes, (std::vector<test::RecordingGpsContext::Route>{{0, false}}))
        << "one candidate tried and no route made";
    const std::vector<RouteStep> kept = Steps();
    ASSERT_EQ(kept.size(), route.size());
    for (std::size_t i = 0; i < route.size(); ++i)
        EXPECT_EQ(kept[i].line, route[i].line) << i;
    GeoPoint keptStart;
    ASSERT_TRUE(context.GetRouteStart(&keptStart));
    EXPECT_EQ(keptStart.latitude, start.latitude);
    EXPECT_EQ(keptStart.longitude, start.longitude);
    EXPECT_EQ(context.startCourse, kNoHeading);
    EXPECT_FALSE(context.matched);
}

}  // namespace
}  // namespace mv
