#include <gtest/gtest.h>

#include <cmath>

#include "mapmaker/road_network.h"
#include "mapmaker/road_restrictions.h"

namespace mv::mapmaker {
namespace {

TEST(RoadNetwork, ProfilesFromHighwayAccessOnewayMaxspeedAndJunction) {
    struct Case {
        Tags tags;
        std::optional<RoadProfile> expected;
    };
    const Case cases[] = {
        {{{"highway", "primary"}}, RoadProfile{kTwoWay, 80, kKindNone}},
        {{{"highway", "residential"}}, RoadProfile{kTwoWay, 40, kKindNone}},
        {{{"highway", "service"}}, RoadProfile{kTwoWay, 20, kKindNone}},
        {{{"highway", "road"}}, RoadProfile{kTwoWay, 40, kKindNone}},
        {{{"highway", "footway"}}, std::nullopt},
        {{{"highway", "cycleway"}, {"motorcar", "yes"}}, std::nullopt},
        // Tracks only where access tags let cars in.
        {{{"highway", "track"}}, std::nullopt},
        {{{"highway", "track"}, {"motor_vehicle", "yes"}}, RoadProfile{kTwoWay, 20, kKindNone}},
        {{{"highway", "track"}, {"access", "agricultural"}}, std::nullopt},
        // The most specific access tag decides.
        {{{"highway", "residential"}, {"access", "private"}}, std::nullopt},
        {{{"highway", "residential"}, {"access", "no"}, {"motorcar", "yes"}},
         RoadProfile{kTwoWay, 40, kKindNone}},
        {{{"highway", "residential"}, {"vehicle", "forestry"}}, std::nullopt},
        {{{"highway", "residential"}, {"motor_vehicle", "no"}, {"vehicle", "yes"}}, std::nullopt},
        {{{"highway", "pedestrian"}, {"area", "yes"}}, std::nullopt},
        {{{"highway", "service"}, {"area", "yes"}}, std::nullopt},
        {{{"highway", "primary"}, {"oneway", "reversible"}}, std::nullopt},
        {{{"highway", "primary"}, {"oneway", "alternating"}}, std::nullopt},
        // One-way rules.
        {{{"highway", "residential"}, {"oneway", "yes"}}, RoadProfile{kOneWay, 40, kKindNone}},
        {{{"highway", "residential"}, {"oneway", "true"}}, RoadProfile{kOneWay, 40, kKindNone}},
        {{{"highway", "residential"}, {"oneway", "1"}}, RoadProfile{kOneWay, 40, kKindNone}},
        {{{"highway", "residential"}, {"oneway", "-1"}},
         RoadProfile{kOneWayAgainst, 40, kKindNone}},
        {{{"highway", "residential"}, {"oneway", "reverse"}},
         RoadProfile{kOneWayAgainst, 40, kKindNone}},
        {{{"highway", "motorway"}}, RoadProfile{kOneWay, 120, kKindNone}},
        {{{"highway", "motorway"}, {"oneway", "no"}}, RoadProfile{kTwoWay, 120, kKindNone}},
        {{{"highway", "motorway_link"}}, RoadProfile{kOneWay, 60, kKindLink}},
        {{{"highway", "secondary"}, {"junction", "roundabout"}},
         RoadProfile{kOneWay, 70, kKindRoundabout}},
        {{{"highway", "secondary"}, {"junction", "circular"}},
         RoadProfile{kOneWay, 70, kKindRoundabout}},
        {{{"highway", "secondary"}, {"junction", "roundabout"}, {"oneway", "no"}},
         RoadProfile{kTwoWay, 70, kKindRoundabout}},
        // Kinds.
        {{{"highway", "primary_link"}}, RoadProfile{kTwoWay, 50, kKindLink}},
        {{{"highway", "tertiary"}, {"side_road", "yes"}},
         RoadProfile{kTwoWay, 60, kKindSidePassage}},
        // Speeds.
        {{{"highway", "tertiary"}, {"maxspeed", "30"}}, RoadProfile{kTwoWay, 30, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "30 mph"}}, RoadProfile{kTwoWay, 48, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "walk"}}, RoadProfile{kTwoWay, 7, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "CH:urban"}}, RoadProfile{kTwoWay, 50, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "DE:rural"}}, RoadProfile{kTwoWay, 100, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "none"}}, RoadProfile{kTwoWay, 60, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "signals"}}, RoadProfile{kTwoWay, 60, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "50 knots"}}, RoadProfile{kTwoWay, 60, kKindNone}},
        {{{"highway", "tertiary"}, {"maxspeed", "0"}}, RoadProfile{kTwoWay, 60, kKindNone}},
        {{{"highway", "motorway"}, {"maxspeed", "250"}}, RoadProfile{kOneWay, 127, kKindNone}},
        {{{"highway", "living_street"}}, RoadProfile{kTwoWay, 10, kKindNone}},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const Tag& tag : c.tags)
            what += tag.key + "=" + tag.value + " ";
        EXPECT_EQ(RoadProfileOf(c.tags), c.expected) << what;
    }
}

TEST(RoadNetwork, NamesJoinNameAndRef) {
    EXPECT_EQ(RoadNameOf({{"name", "Landstrasse"}, {"ref", "28"}}), u"Landstrasse (28)");
    EXPECT_EQ(RoadNameOf({{"name", "Städtle"}}), u"Städtle");
    EXPECT_EQ(RoadNameOf({{"ref", "A13"}}), u"A13");
    EXPECT_EQ(RoadNameOf({}), u"");
}

OsmWay Way(i64 id, std::vector<i64> nodes, Tags tags) {
    OsmWay way;
    way.id = id;
    for (const i64 node : nodes)
        way.points.push_back(
            {47.0 + static_cast<f64>(node) / 1000, 9.5 + static_cast<f64>(node % 7) / 1000});
    way.nodeIds = std::move(nodes);
    way.tags = std::move(tags);
    return way;
}

std::vector<std::vector<i64>> LineNodes(const std::vector<RoadLine>& lines) {
    std::vector<std::vector<i64>> nodes;
    for (const RoadLine& line : lines)
        nodes.push_back(line.nodes);
    return nodes;
}

// Roads are cut where another road (or the road itself) passes; a path crossing a road does not
// cut it, since the path is not part of the network. A loop is cut in two.
TEST(RoadNetwork, WaysAreCutAtSharedNodesAndLoopsInTwo) {
    const std::vector<OsmWay> ways = {
        Way(1, {1, 2, 3, 4, 5}, {{"highway", "primary"}, {"name", "Hauptstrasse"}}),
        Way(2, {6, 3, 7}, {{"highway", "residential"}}),
        Way(3, {8, 4, 9}, {{"highway", "footway"}}),
        Way(4, {10, 11, 12, 13, 11}, {{"highway", "service"}}),  // a loop back onto itself
        Way(5, {5, 14}, {{"highway", "tertiary"}}),              // meets road 1 at its end
        Way(6, {20}, {{"highway", "primary"}}),                  // no line at all
    };
    const std::vector<RoadLine> lines = BuildRoadNetwork(ways);
    EXPECT_EQ(
        LineNodes(lines),
        (std::vector<std::vector<i64>>{
            {1, 2, 3}, {3, 4, 5}, {6, 3}, {3, 7}, {10, 11}, {11, 12, 13}, {13, 11}, {5, 14}}));
    EXPECT_EQ(lines[0].name, u"Hauptstrasse");
    EXPECT_EQ(lines[0].wayIds, std::vector<i64>{1});
}

TEST(RoadNetwork, LinesThatMeetAloneWithEqualAttributesBecomeOne) {
    const Tags residential = {{"highway", "residential"}, {"name", "Au"}};
    const Tags oneWay = {{"highway", "residential"}, {"name", "Au"}, {"oneway", "yes"}};
    struct Case {
        const char* what;
        std::vector<OsmWay> ways;
        std::unordered_set<i64> keep;
        std::vector<std::vector<i64>> expected;
    };
    const Case cases[] = {
        {"head to tail",
         {Way(1, {1, 2}, residential), Way(2, {2, 3}, residential)},
         {},
         {{1, 2, 3}}},
        {"two-way lines turn to meet",
         {Way(1, {1, 2}, residential), Way(2, {3, 2}, residential)},
         {},
         {{1, 2, 3}}},
        {"one-way lines only head to tail",
         {Way(1, {1, 2}, oneWay), Way(2, {3, 2}, oneWay)},
         {},
         {{1, 2}, {3, 2}}},
        {"other names stay apart",
         {Way(1, {1, 2}, residential), Way(2, {2, 3}, {{"highway", "residential"}})},
         {},
         {{1, 2}, {2, 3}}},
        {"a restriction's via node stays",
         {Way(1, {1, 2}, residential), Way(2, {2, 3}, residential)},
         {2},
         {{1, 2}, {2, 3}}},
        {"a third line at the node",
         {Way(1, {1, 2}, residential), Way(2, {2, 3}, residential), Way(3, {2, 4}, residential)},
         {},
         {{1, 2}, {2, 3}, {2, 4}}},
        {"no loop is made",
         {Way(1, {1, 2, 3}, residential), Way(2, {3, 4, 1}, residential)},
         {},
         {{1, 2, 3}, {3, 4, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<i64>> nodes = LineNodes(BuildRoadNetwork(c.ways, c.keep));
        EXPECT_EQ(nodes, c.expected) << c.what;
    }
}

TEST(RoadNetwork, ShortWaysBetweenOppositeCarriagewaysOfOneNameAreUTurnLanes) {
    const Tags north = {{"highway", "trunk"}, {"name", "Landstrasse"}, {"oneway", "yes"}};
    // Carriageways 1 -> 2 and 4 -> 3, about 40 m apart in longitude at the ends.
    OsmWay there = Way(1, {1, 2}, north);
    OsmWay back = Way(2, {3, 4}, north);
    back.points = {{47.001, 9.5005}, {47.0, 9.5005}};
    there.points = {{47.0, 9.5}, {47.001, 9.5}};
    OsmWay lane = Way(3, {2, 3}, {{"highway", "trunk"}});
    lane.points = {{47.001, 9.5}, {47.001, 9.5005}};
    const std::vector<RoadLine> lines = BuildRoadNetwork({there, back, lane});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].profile.kind, kKindUTurnLane);
    EXPECT_EQ(lines[0].profile.kind, kKindNone);

    // Both carriageways running the same way: no U-turn.
    back.points = {{47.0, 9.5005}, {47.001, 9.5005}};
    back.nodeIds = {4, 3};
    EXPECT_EQ(BuildRoadNetwork({there, back, lane})[2].profile.kind, kKindNone);
}

OsmRestriction Restriction(i64 id, Tags tags, std::vector<OsmMember> members) {
    return {id, std::move(tags), std::move(members)};
}

struct RestrictionCase {
    const char* what;
    OsmRestriction restriction;
    std::vector<TurnBan> expected;
};

// A crossing at node 5: way 1 from the west (1 -> 5), way 2 on to the east (5 -> 2), way 3 to
// the north (3 -> 5, ending there) and way 4 to the south (5 -> 4).
TEST(RoadRestrictions, PairsAndOrientationFlags) {
    const Tags road = {{"highway", "residential"}};
    const std::vector<OsmWay> ways = {Way(1, {1, 5}, road), Way(2, {5, 2}, road),
                                      Way(3, {3, 5}, road), Way(4, {5, 4}, road)};
    const auto lines = BuildRoadNetwork(ways, {5});
    ASSERT_EQ(lines.size(), 4u);
    const auto members = [](i64 from, char viaType, i64 via, i64 to) {
        return std::vector<OsmMember>{{'w', from, "from"}, {viaType, via, "via"}, {'w', to, "to"}};
    };
    const RestrictionCase cases[] = {
        {"no_left_turn",
         Restriction(1, {{"type", "restriction"}, {"restriction", "no_left_turn"}},
                     members(1, 'n', 5, 3)),
         {{0, false, 2, true}}},
        {"from a line that starts at the via node",
         Restriction(2, {{"type", "restriction"}, {"restriction", "no_right_turn"}},
                     members(4, 'n', 5, 2)),
         {{3, true, 1, false}}},
        {"only_straight_on",
         Restriction(3, {{"type", "restriction"}, {"restriction", "only_straight_on"}},
                     members(1, 'n', 5, 2)),
         {{0, false, 0, true}, {0, false, 2, true}, {0, false, 3, false}}},
        {"for cars only",
         Restriction(4, {{"type", "restriction:motorcar"}, {"restriction:motorcar", "no_u_turn"}},
                     members(1, 'n', 5, 1)),
         {{0, false, 0, true}}},
        {"except motorcar",
         Restriction(5,
                     {{"type", "restriction"},
                      {"restriction", "no_left_turn"},
                      {"except", "bicycle;motorcar"}},
                     members(1, 'n', 5, 3)),
         {}},
        {"for lorries",
         Restriction(6, {{"type", "restriction:hgv"}, {"restriction:hgv", "no_left_turn"}},
                     members(1, 'n', 5, 3)),
         {}},
        {"via a way",
         Restriction(7, {{"type", "restriction"}, {"restriction", "no_left_turn"}},
                     members(1, 'w', 2, 3)),
         {}},
        {"to a way that is no road",
         Restriction(8, {{"type", "restriction"}, {"restriction", "no_left_turn"}},
                     members(1, 'n', 5, 99)),
         {}},
    };
    for (const RestrictionCase& c : cases) {
        EXPECT_EQ(ResolveRestrictions({c.restriction}, lines), c.expected) << c.what;
    }
    EXPECT_EQ(RestrictionViaNodes({cases[0].restriction, cases[6].restriction}),
              (std::unordered_set<i64>{5}));
}

// Ways that pass through the via node are cut there into two pieces, of which the restriction
// names the one it can be driven along: way 10 one-way 1 -> 5 -> 2, way 11 two-way 3 -> 5 -> 4,
// way 12 two-way 6 -> 5, ending at the via node 5.
TEST(RoadRestrictions, WaysThroughTheViaNode) {
    const Tags road = {{"highway", "residential"}};
    const Tags oneWay = {{"highway", "residential"}, {"oneway", "yes"}};
    const auto lines = BuildRoadNetwork(
        {Way(10, {1, 5, 2}, oneWay), Way(11, {3, 5, 4}, road), Way(12, {6, 5}, road)}, {5});
    ASSERT_EQ(lines.size(), 5u);  // 1-5, 5-2, 3-5, 5-4, 6-5
    const auto restriction = [](std::string value, i64 from, i64 to) {
        return Restriction(1, {{"type", "restriction"}, {"restriction", std::move(value)}},
                           {{'w', from, "from"}, {'n', 5, "via"}, {'w', to, "to"}});
    };
    const RestrictionCase cases[] = {
        {"no_* from the one-way piece that enters the via node",
         restriction("no_left_turn", 10, 12),
         {{0, false, 4, true}}},
        {"no_* onto the one-way piece that leaves it",
         restriction("no_right_turn", 12, 10),
         {{4, false, 1, false}}},
        {"only_* onto a one-way way keeps its way out open",
         restriction("only_straight_on", 12, 10),
         {{4, false, 2, true}, {4, false, 3, false}, {4, false, 4, true}}},
        {"only_* onto a two-way way keeps both its pieces open",
         restriction("only_left_turn", 10, 11),
         {{0, false, 0, true}, {0, false, 1, false}, {0, false, 4, true}}},
    };
    for (const RestrictionCase& c : cases) {
        EXPECT_EQ(ResolveRestrictions({c.restriction}, lines), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace mv::mapmaker
