#include "core/draw/route/route_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/route/road_sign.h"
#include "core/map/geometry/angle_units.h"

namespace mv {
namespace {

TEST(RouteArrowSpacing, FiftyMetresTimesThePowerOfTwoThatReachesTheSmallestSpacing) {
    // 50 m are 37.04 parts of a mile: at 1852 pixels a mile they are 50 pixels.
    const auto near = ChooseRouteArrowSpacing(1852.0, 36.0);
    ASSERT_TRUE(near);
    EXPECT_DOUBLE_EQ(near->spacing, 50.0);
    EXPECT_EQ(near->halvings, 0);
    // 50 m are 10 points: 200 m (40 points) are the first step of at least 36.
    const auto far = ChooseRouteArrowSpacing(370.4, 36.0);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->spacing, 40.0, 1e-9);
    EXPECT_EQ(far->halvings, 2);
    // A scale that gives no finite positive length draws no arrows.
    for (const f64 bad : {0.0, -5.0, std::nan(""), f64{INFINITY}})
        EXPECT_FALSE(ChooseRouteArrowSpacing(bad, 36.0)) << bad;
}

struct RunCase {
    const char* what;
    std::vector<DoublePoint> route;
    std::vector<ArrowRun> runs;
};

TEST(DirectionArrowRuns, ArrowsCarryOverCornersOrReachPastThem) {
    const ClipRect view{-1000, -1000, 1000, 1000};
    const RunCase cases[] = {
        {"two thirds of an arrow fit: the run reaches past the corner",
         {{0, 0}, {120, 0}, {120, 100}},
         {{{0, 0}, {132, 0}}, {{120, 30}, {120, 112}}}},
        {"a cut arrow moves to the next segment",
         {{0, 0}, {105, 0}, {105, 100}},
         {{{0, 0}, {105, 0}}, {{105, -5}, {105, 100}}}},
        {"an arrow ends on the corner",
         {{0, 0}, {100, 0}, {100, 100}},
         {{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}}},
    };
    for (const RunCase& c : cases) {
        std::vector<ArrowRun> runs;
        WalkDirectionArrowRuns(c.route, 50.0, 12.0, view,
                               [&](const ArrowRun& run) { runs.push_back(run); });
        ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].from, c.runs[i].from) << c.what << " run " << i;
            EXPECT_EQ(runs[i].to, c.runs[i].to) << c.what << " run " << i;
        }
    }
    // A segment wholly left of the view has no run but still carries the spacing.
    std::vector<ArrowRun> runs;
    WalkDirectionArrowRuns(std::vector<DoublePoint>{{-500, 0}, {-420, 0}, {0, 0}}, 50.0, 12.0,
                           ClipRect{-400, -1000, 1000, 1000},
                           [&](const ArrowRun& run) { runs.push_back(run); });
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].from, (DoublePoint{-400, 0}));
}

TEST(TurnArrowLegs, AnglesBetweenTwentyAndHundredFiftyDegreesWithRoomForTheLegs) {
    // Plan view at a point a pixel: head leg 11, tail leg 15.
    const RouteLineSizes sizes = RouteLineSizesFor(1.0, false);
    ASSERT_EQ(sizes.headLeg, 11.0);
    ASSERT_EQ(sizes.tailLeg, 15.0);
    const auto turning = [&](f64 degrees, f64 before = 100.0, f64 after = 100.0) {
        // Arriving from `after` along +x toward the junction, leaving toward `before`.
        const DoublePoint at{0, 0};
        const DoublePoint from{-after, 0};
        const DoublePoint to{before * std::cos(degrees * kRadiansPerDegree),
                             before * std::sin(degrees * kRadiansPerDegree)};
        return TurnArrowLegsAt(to, at, from, sizes.headLeg, sizes.tailLeg).has_value();
    };
    EXPECT_TRUE(turning(20.1));
    EXPECT_TRUE(turning(149.9));
    EXPECT_TRUE(turning(-90.0));
    EXPECT_FALSE(turning(19.9));
    EXPECT_FALSE(turning(150.1));
    // Legs of exactly the head leg and half the tail leg are enough.
    EXPECT_TRUE(turning(90.0, 11.0, 7.5));
    EXPECT_FALSE(turning(90.0, 10.9, 7.5));
    EXPECT_FALSE(turning(90.0, 11.0, 7.4));
    const auto legs = TurnArrowLegsAt({0, 50}, {0, 0}, {-30, 0}, 11.0, 15.0);
    ASSERT_TRUE(legs);
    EXPECT_EQ(legs->head, (DoublePoint{0, 11}));
    EXPECT_EQ(legs->tail, (DoublePoint{-15, 0}));
}

TEST(TurnArrowLegs, EveryTurnOutsideTwentyToHundredFiftyDegreesHasNone) {
    // Turns well clear of the bounds are told apart without an angle: both ways, on both sides.
    const RouteLineSizes sizes = RouteLineSizesFor(1.0, false);
    struct Case {
        f64 degrees;
        bool arrow;
    };
    const Case cases[] = {{0.0, false},   {5.0, false},   {18.9, false},  {19.1, false},
                          {25.0, true},   {60.0, true},   {120.0, true},  {145.0, true},
                          {150.9, false}, {151.1, false}, {170.0, false}, {180.0, false}};
    for (const Case& c : cases) {
        for (const f64 side : {1.0, -1.0}) {
            const f64 angle = side * c.degrees * kRadiansPerDegree;
            // Arriving along +x, legs of 40 and 30.
            const DoublePoint before{40.0 * std::cos(angle), 40.0 * std::sin(angle)};
            const bool arrow =
                TurnArrowLegsAt(before, {0, 0}, {-30, 0}, sizes.headLeg, sizes.tailLeg).has_value();
            EXPECT_EQ(arrow, c.arrow) << side * c.degrees << " degrees";
        }
    }
}

TEST(RouteFlag, DrawnUpTo49PixelsOutsideTheDrawingRectangle) {
    const ViewRect rect{0, 0, 239, 319};
    for (const IntPoint p : {IntPoint{-49, 100}, {100, -49}, {288, 100}, {100, 368}})
        EXPECT_TRUE(RouteFlagInReach(p, rect)) << p.x << "," << p.y;
    for (const IntPoint p : {IntPoint{-50, 100}, {100, -50}, {289, 100}, {100, 369}})
        EXPECT_FALSE(RouteFlagInReach(p, rect)) << p.x << "," << p.y;
}

TEST(RoadSignColour, RedThroughYellowToGreen) {
    struct Case {
        i32 value;
        RgbValue colour;
    };
    const Case cases[] = {{0, {255, 0, 0}},    {25, {255, 128, 0}}, {50, {255, 255, 0}},
                          {75, {128, 255, 0}}, {100, {0, 255, 0}},  {120, {0, 255, 0}},
                          {140, {0, 255, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(SpeedValueColour(c.value), c.colour) << c.value;
}

}  // namespace
}  // namespace mv
