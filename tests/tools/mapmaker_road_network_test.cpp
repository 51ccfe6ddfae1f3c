#include <gtest/gtest.h>

#include <cmath>

#include "mapmaker/road_network.h"

namespace mv::mapmaker {
namespace {

TEST(RoadNetwork, ProfilesFromHighwayOnewayAndMaxspeed) {
    const struct {
        Tags tags;
        std::optional<RoadProfile> expected;
    } cases[] = {
        {{{"highway", "primary"}}, RoadProfile{kTwoWay, 80}},
        {{{"highway", "residential"}}, RoadProfile{kTwoWay, 40}},
        {{{"highway", "residential"}, {"oneway", "yes"}}, RoadProfile{kOneWay, 40}},
        {{{"highway", "residential"}, {"oneway", "1"}}, RoadProfile{kOneWay, 40}},
        {{{"highway", "residential"}, {"oneway", "-1"}}, RoadProfile{kOneWayAgainst, 40}},
        {{{"highway", "secondary"}, {"junction", "roundabout"}}, RoadProfile{kOneWay, 70}},
        {{{"highway", "motorway"}}, RoadProfile{kOneWay, 120}},
        {{{"highway", "motorway"}, {"oneway", "no"}}, RoadProfile{kTwoWay, 120}},
        {{{"highway", "tertiary"}, {"maxspeed", "30"}}, RoadProfile{kTwoWay, 30}},
        {{{"highway", "tertiary"}, {"maxspeed", "30 mph"}}, RoadProfile{kTwoWay, 48}},
        {{{"highway", "tertiary"}, {"maxspeed", "CH:urban"}}, RoadProfile{kTwoWay, 60}},
        {{{"highway", "tertiary"}, {"maxspeed", "0"}}, RoadProfile{kTwoWay, 60}},
        {{{"highway", "motorway"}, {"maxspeed", "250"}}, RoadProfile{kOneWay, 127}},
        {{{"highway", "living_street"}}, RoadProfile{kTwoWay, 10}},
        {{{"highway", "footway"}}, std::nullopt},
        {{{"highway", "track"}}, std::nullopt},
        {{{"highway", "pedestrian"}}, std::nullopt},
        {{{"highway", "service"}, {"area", "yes"}}, std::nullopt},
        {{{"railway", "rail"}}, std::nullopt},
    };
    for (const auto& [tags, expected] : cases) {
        SCOPED_TRACE(tags.front().value + (tags.size() > 1 ? " " + tags[1].value : ""));
        const std::optional<RoadProfile> profile = RoadProfileOf(tags);
        ASSERT_EQ(profile.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*profile, *expected);
        }
    }
}

OsmWay Way(i64 id, std::vector<i64> nodes, Tags tags) {
    OsmWay way;
    way.id = id;
    for (const i64 node : nodes)
        way.points.push_back({47.0 + static_cast<f64>(node) / 1000, 9.5});
    way.nodeIds = std::move(nodes);
    way.tags = std::move(tags);
    return way;
}

std::vector<std::vector<i64>> PieceNodes(const Road& road) {
    std::vector<std::vector<i64>> pieces;
    for (const std::vector<Position>& piece : road.pieces) {
        std::vector<i64>& nodes = pieces.emplace_back();
        for (const Position& at : piece)
            nodes.push_back(static_cast<i64>(std::lround((at.lat - 47.0) * 1000)));
    }
    return pieces;
}

// Roads are cut where another road (or the road itself) passes; a path crossing a road does not
// cut it, since the path is not part of the network.
TEST(RoadNetwork, WaysAreCutAtSharedNodes) {
    const std::vector<OsmWay> ways = {
        Way(1, {1, 2, 3, 4, 5}, {{"highway", "primary"}, {"name", "Hauptstrasse"}}),
        Way(2, {6, 3, 7}, {{"highway", "residential"}}),
        Way(3, {8, 4, 9}, {{"highway", "footway"}}),
        Way(4, {10, 11, 12, 13, 11}, {{"highway", "service"}}),  // a loop back onto itself
        Way(5, {5, 14}, {{"highway", "tertiary"}}),              // meets road 1 at its end
        Way(6, {20}, {{"highway", "primary"}}),                  // no line at all
    };
    const std::vector<Road> roads = BuildRoadNetwork(ways);
    ASSERT_EQ(roads.size(), 4u);
    EXPECT_EQ(roads[0].wayId, 1);
    EXPECT_EQ(roads[0].name, u"Hauptstrasse");
    EXPECT_EQ(PieceNodes(roads[0]), (std::vector<std::vector<i64>>{{1, 2, 3}, {3, 4, 5}}));
    EXPECT_EQ(PieceNodes(roads[1]), (std::vector<std::vector<i64>>{{6, 3}, {3, 7}}));
    EXPECT_EQ(roads[2].wayId, 4);
    EXPECT_EQ(PieceNodes(roads[2]), (std::vector<std::vector<i64>>{{10, 11}, {11, 12, 13, 11}}));
    EXPECT_EQ(PieceNodes(roads[3]), (std::vector<std::vector<i64>>{{5, 14}}));
}

}  // namespace
}  // namespace mv::mapmaker
