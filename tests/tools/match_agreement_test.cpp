#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match_agreement/agreement.h"
#include "match_agreement/local_plane.h"
#include "match_agreement/road_geometry.h"
#include "match_agreement/road_queries.h"

namespace mv::agreement {
namespace {

const Position kFix{47.15, 9.52};

// A road line through points given in metres east and north of the fix.
RoadGeometry Road(u32 line, std::vector<Metres> points) {
    const LocalPlane plane(kFix);
    RoadGeometry road{line, {}};
    for (const Metres& at : points)
        road.points.push_back(plane.ToPosition(at));
    return road;
}

EngineCandidate At(u32 line, Metres at) {
    return {line, LocalPlane(kFix).ToPosition(at)};
}

// Line 1 runs east 10 m north of the fix, line 2 20 m south of it, lines 3 and 4 meet 30 m west
// of it, line 5 passes 49.9 m east and line 6 60 m north; line 7 is a roof whose two slopes pass
// the fix equally near at (-25, 25) and (25, 25).
const std::vector<RoadGeometry> kRoads = {
    Road(1, {{-100, 10}, {100, 10}}),        Road(2, {{-100, -20}, {100, -20}}),
    Road(3, {{-30, 0}, {-30, 50}}),          Road(4, {{-30, 0}, {-60, -50}}),
    Road(5, {{49.9, -100}, {49.9, 100}}),    Road(6, {{-100, 60}, {100, 60}}),
    Road(7, {{-40, 10}, {0, 50}, {40, 10}}),
};

TEST(MatchAgreement, SameLinesInTheSameOrderWithTiesEitherWay) {
    // What the comparison counts: faults, neighbours as near, places as near, border lines.
    struct Counts {
        std::size_t faults = 0;
        u32 tiedOrder = 0, tiedPlaces = 0, border = 0;
    };
    const struct {
        const char* name;
        u32 maxCandidates;
        Counts expected;
        std::vector<EngineCandidate> candidates;
    } cases[] = {
        {"agree",
         32,
         {0, 1, 0, 1},
         {At(1, {0, 10}), At(2, {0, -20}), At(4, {-30, 0}), At(3, {-30, 0}), At(7, {-25, 25})}},
        {"tied lines the other way, the other slope of the roof",
         32,
         {0, 1, 1, 1},
         {At(1, {0, 10}), At(2, {0, -20}), At(3, {-30, 0}), At(4, {-30, 0}), At(7, {25, 25})}},
        {"the border line kept too",
         32,
         {0, 1, 0, 1},
         {At(1, {0, 10}), At(2, {0, -20}), At(3, {-30, 0}), At(4, {-30, 0}), At(7, {-25, 25}),
          At(5, {49.9, 0})}},
        {"a full list leaves the farther lines out", 1, {0, 0, 0, 0}, {At(1, {0, 10})}},
        {"lines out of order",
         32,
         {1, 1, 0, 1},
         {At(2, {0, -20}), At(1, {0, 10}), At(4, {-30, 0}), At(3, {-30, 0}), At(7, {-25, 25})}},
        {"a point half a metre along its line",
         32,
         {1, 1, 0, 1},
         {At(1, {0.5, 10}), At(2, {0, -20}), At(4, {-30, 0}), At(3, {-30, 0}), At(7, {-25, 25})}},
        {"a line missing",
         32,
         {1, 1, 0, 1},
         {At(1, {0, 10}), At(4, {-30, 0}), At(3, {-30, 0}), At(7, {-25, 25})}},
        {"a line beyond the tolerance, one listed twice after it, one unknown",
         32,
         {4, 1, 0, 1},
         {At(1, {0, 10}), At(2, {0, -20}), At(4, {-30, 0}), At(3, {-30, 0}), At(7, {-25, 25}),
          At(6, {0, 60}), At(2, {0, -20}), At(99, {0, 0})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AgreementRules rules;
        rules.maxCandidates = c.maxCandidates;
        Agreement agreement;
        CompareRun(0, {kFix, c.candidates}, kRoads, rules, agreement);
        EXPECT_EQ(agreement.faults.size(), c.expected.faults);
        for (const std::string& fault : agreement.faults)
            EXPECT_EQ(fault.rfind("run 0 line ", 0), 0u) << fault;
        EXPECT_EQ(agreement.tiedOrder, c.expected.tiedOrder);
        EXPECT_EQ(agreement.tiedPlaces, c.expected.tiedPlaces);
        EXPECT_EQ(agreement.borderLines, c.expected.border);
        EXPECT_LT(agreement.worstPoint, 1e-6);
    }
}

TEST(MatchAgreement, RunsAreReadFromTheirFixAndCandidateRows) {
    std::string error;
    const auto runs = ParseMatchRuns(
        "fix\t47.1\t9.5\tnone\nedge\tnone\nfix\t47.2\t9.6\t90.0\n"
        "candidate\t12\t47.2000100\t9.6000200\t1.1\t0.0\t90.0000000\tno\n",
        error);
    ASSERT_TRUE(runs.has_value()) << error;
    ASSERT_EQ(runs->size(), 2u);
    EXPECT_EQ((*runs)[0].fix, (Position{47.1, 9.5}));
    EXPECT_TRUE((*runs)[0].candidates.empty());
    ASSERT_EQ((*runs)[1].candidates.size(), 1u);
    EXPECT_EQ((*runs)[1].candidates[0].line, 12u);
    EXPECT_EQ((*runs)[1].candidates[0].at, (Position{47.20001, 9.60002}));
    for (const char* bad : {"candidate\t1\t47\t9\t1\t0\t0\tno\n", "fix\t47.1\tx\tnone\n",
                            "fix\t47.1\t9.5\tnone\ncandidate\t1\t47\t9\n"}) {
        EXPECT_FALSE(ParseMatchRuns(bad, error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(MatchAgreement, RoadLinesTakeTheirNodesFromTheExtract) {
    mapmaker::OsmWay way;
    way.nodeIds = {5, 6, 7};
    way.points = {{47.0, 9.0}, {47.1, 9.1}, {47.2, 9.2}};
    const std::vector<mapmaker::OsmWay> ways = {way};
    std::string error;
    const auto roads = ReadRoadGeometry("3\t100\t7,6\n4\t100,101\t5,6,7\n", ways, error);
    ASSERT_TRUE(roads.has_value()) << error;
    ASSERT_EQ(roads->size(), 2u);
    EXPECT_EQ((*roads)[0].line, 3u);
    EXPECT_EQ((*roads)[0].points, (std::vector<Position>{{47.2, 9.2}, {47.1, 9.1}}));
    EXPECT_EQ((*roads)[1].points.size(), 3u);
    for (const char* bad : {"3\t100\t7,8\n", "3\t100\t7\n", "x\t100\t5,6\n", "3\t100\n"}) {
        EXPECT_FALSE(ReadRoadGeometry(bad, ways, error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// Fixes lie within 40 m of their line, heading along it, against it and across it in turn.
TEST(MatchAgreement, QueriesLieBesideTheRoadsHeadingAlongAgainstAndAcross) {
    const std::vector<RoadGeometry> roads = {Road(1, {{0, 0}, {0, 300}}),
                                             Road(2, {{0, 0}, {300, 0}})};
    const std::vector<RoadQuery> queries = QueriesAlongRoads(roads, 6);
    ASSERT_EQ(queries.size(), 6u);
    const LocalPlane plane(kFix);
    const f64 along[] = {0, 180, 90, 90, 270, 180};
    for (std::size_t i = 0; i < queries.size(); ++i) {
        SCOPED_TRACE(i);
        const Metres at = plane.ToPlane(queries[i].at);
        const f64 side = i < 3 ? at.x : at.y;
        const f64 length = i < 3 ? at.y : at.x;
        EXPECT_LE(std::abs(side), 40.0001);
        EXPECT_GE(length, 0.0);
        EXPECT_LE(length, 300.0);
        EXPECT_NEAR(queries[i].heading, along[i], 1e-6);
        EXPECT_EQ(queries[i].speedKmh, 15.0 * (i % 4));
    }
}

}  // namespace
}  // namespace mv::agreement
