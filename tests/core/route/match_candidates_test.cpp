#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/route/match_candidates.h"
#include "core/route/nearest_lines.h"
#include "core/route/route_calculation.h"
#include "core/route/route_records.h"
#include "core/route/router.h"
#include "support/road_chart.h"
#include "support/route_fixtures.h"

namespace mv {
namespace {

using test::Along;

// Line 1 bends: (0,0) east to (300,0), then south to (300,400); line 2 is a single point far
// off; line 3 runs north from (1000,1000).
cellwriter::RoadCell BendCell() {
    cellwriter::RoadCell cell;
    const u32 bend = cell.AddLine({{0, 0}, {300, 0}, {300, 400}});
    const u32 dot = cell.AddLine({{5000, 5000}});
    const u32 north = cell.AddLine({{1000, 1000}, {1000, 0}});
    cell.AddRoad({Along(bend)}, 1, 50);
    cell.AddRoad({Along(dot)}, 1, 50);
    cell.AddRoad({Along(north)}, 1, 50);
    return cell;
}

struct Match {
    i32 count = 0;
    u32 line = 0;
    DoublePoint point;
    i32 offset = 0;
    f64 heading = -1.0;
};

Match MatchOne(const jChart& chart, f64 x, f64 y, i32 maxCount = 1, f64 distance = 100.0) {
    Match m;
    m.count = CollectMatchCandidates(chart, x, y, maxCount, {&m.line, 1}, {&m.point, 1},
                                     {&m.offset, 1}, {&m.heading, 1}, distance);
    return m;
}

TEST(MatchCandidates, PlacesOffsetsAndHeadings) {
    const auto chart = test::LoadRoadCell(BendCell());
    struct Case {
        const char* what;
        f64 x, y;
        u32 line;
        DoublePoint point;
        i32 offset;
        f64 heading;
    };
    const Case cases[] = {
        // Before the first point: the first point, offset 0, the first segment's heading.
        {"first point", -50, 0, 1, {0, 0}, 0, 90.0},
        // On the first segment, half way.
        {"first segment", 150, 20, 1, {150, 0}, 150, 90.0},
        // Beyond the corner: t = 1 of the first segment, the whole segment's offset.
        {"corner", 350, -50, 1, {300, 0}, 300, 90.0},
        // The second segment heads south; the offset counts the first segment whole.
        {"second segment", 320, 200, 1, {300, 200}, 500, 180.0},
        {"last point", 300.5, 420, 1, {300, 400}, 700, 180.0},
        // A line of one point has no segment to head along.
        {"single point", 5000, 5030, 2, {5000, 5000}, 0, 0.0},
        {"northwards", 1010, 500, 3, {1000, 500}, 500, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Match m = MatchOne(*chart, c.x, c.y);
        ASSERT_EQ(m.count, 1);
        EXPECT_EQ(m.line, c.line);
        EXPECT_DOUBLE_EQ(m.point.x, c.point.x);
        EXPECT_DOUBLE_EQ(m.point.y, c.point.y);
        EXPECT_EQ(m.offset, c.offset);
        EXPECT_NEAR(m.heading, c.heading, 1e-6);
    }
}

TEST(MatchCandidates, NothingForWhatCannotBePlaced) {
    const auto chart = test::LoadRoadCell(BendCell());
    constexpr f64 nan = std::numeric_limits<f64>::quiet_NaN();
    constexpr f64 inf = std::numeric_limits<f64>::infinity();
    struct Case {
        const char* what;
        f64 x, y, distance;
        i32 maxCount;
    };
    const Case cases[] = {
        {"NaN x", nan, 0, 100, 1},
        {"NaN y", 0, nan, 100, 1},
        {"infinite y", 0, inf, 100, 1},
        {"NaN distance", 10, 0, nan, 1},
        {"infinite distance", 10, 0, inf, 1},
        {"no room asked", 10, 0, 100, 0},
        {"a negative count", 10, 0, 100, -5},
        {"too far", 10, -200, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m;
        m.offset = 77;
        m.count = CollectMatchCandidates(*chart, c.x, c.y, c.maxCount, {&m.line, 1}, {&m.point, 1},
                                         {&m.offset, 1}, {&m.heading, 1}, c.distance);
        EXPECT_EQ(m.count, 0);
        EXPECT_EQ(m.offset, 77);
    }
}

TEST(MatchCandidates, ManyAreSortedNearestFirstAndCappedAt32) {
    cellwriter::RoadCell cell;
    for (i32 i = 0; i < 40; ++i)
        cell.AddRoad({Along(cell.AddLine({{0, 10 * i}, {100, 10 * i}}))}, 1, 50);
    const auto chart = test::LoadRoadCell(cell);
    std::array<u32, 40> lines{};
    std::array<DoublePoint, 40> points{};
    std::array<i32, 40> offsets{};
    const i32 count =
        CollectMatchCandidates(*chart, 50, -1, 100, lines, points, offsets, {}, 1000.0);
    ASSERT_EQ(count, kMaxRoadCandidates);
    for (i32 i = 0; i < count; ++i) {
        EXPECT_EQ(lines[i], static_cast<u32>(i + 1));
        EXPECT_EQ(offsets[i], 50);
    }
}

TEST(MatchCandidates, ReroutingHeadingAndStartDirectionAtTheirBounds) {
    struct Case {
        f64 course, heading;
        u8 code;
        bool fits;
    };
    const Case cases[] = {
        // Along only: the course must follow the point order.
        {119.9, 90, kAlongOnly, true},
        {120, 90, kAlongOnly, false},
        {60.1, 90, kAlongOnly, true},
        {270, 90, kAlongOnly, false},
        // Against only: the course must run against it.
        {270, 90, kAgainstOnly, true},
        {240.1, 90, kAgainstOnly, true},
        {240, 90, kAgainstOnly, false},
        {90, 90, kAgainstOnly, false},
        // Two ways: either, across not.
        {90, 90, kBothWays, true},
        {270, 90, kBothWays, true},
        {-89.9, 90, kBothWays, true},
        {180, 90, kBothWays, false},
        {120, 90, kBothWays, false},
        {359, 10, kBothWays, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.course << " on " << c.heading << " code " << int{c.code});
        EXPECT_EQ(ReroutingHeadingFits(c.course, c.heading, c.code), c.fits);
    }
    struct Start {
        f64 course, heading;
        i32 direction;
    };
    const Start starts[] = {
        {29.9, 0, 1},    {30, 0, 0}, {-29.9, 0, 1},      {150, 0, 0},  {150.1, 0, -1},
        {-150.1, 0, -1}, {90, 0, 0}, {kNoHeading, 0, 0}, {350, 10, 1},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << s.course << " on " << s.heading);
        EXPECT_EQ(StartDirection(s.course, s.heading), s.direction);
    }
}

}  // namespace
}  // namespace mv
