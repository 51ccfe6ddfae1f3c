#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/map/cells/map_archive.h"
#include "core/map/context/map_catalog.h"
#include "mapmaker/osm_reader.h"
#include "mapmaker/road_network.h"
#include "mapmaker/road_restrictions.h"
#include "platform/files/program_folder.h"

namespace mv::mapmaker {
namespace {

// What the extract holds for routing, as the routing cell takes it.
TEST(SampleRouting, RoundaboutsRestrictionsAndReversedLinks) {
    const OsmData data = ReadOsmFile(MARAVEL_SAMPLE_OSM);
    u32 roundabouts = 0, reversedLinks = 0;
    for (const OsmWay& way : data.ways) {
        const auto profile = RoadProfileOf(way.tags);
        if (!profile) continue;
        roundabouts += profile->kind == kKindRoundabout;
        reversedLinks += profile->kind == kKindLink && profile->linkType == kOneWayAgainst;
    }
    EXPECT_EQ(roundabouts, 13u);
    EXPECT_EQ(reversedLinks, 1u);
    EXPECT_EQ(data.restrictions.size(), 2u);
    const std::vector<RoadLine> lines =
        BuildRoadNetwork(data.ways, RestrictionViaNodes(data.restrictions));
    std::set<i64> usable;
    for (const OsmRestriction& restriction : data.restrictions) {
        if (!ResolveRestrictions({restriction}, lines).empty()) usable.insert(restriction.id);
    }
    EXPECT_EQ(usable.size(), 1u);
    // The other, an only_right_turn at the far end of the Rhine bridge, comes from a road the
    // extract cut off: no turn at its via node is on the map.
    const auto inExtract = [&data](i64 way) {
        return std::any_of(data.ways.begin(), data.ways.end(),
                           [way](const OsmWay& kept) { return kept.id == way; });
    };
    for (const OsmRestriction& restriction : data.restrictions) {
        if (usable.contains(restriction.id)) continue;
        EXPECT_TRUE(
            std::any_of(restriction.members.begin(), restriction.members.end(),
                        [&](const OsmMember& m) { return m.type == 'w' && !inExtract(m.ref); }))
            << restriction.id;
    }
}

TEST(SampleRouting, TheRoadGraphIsDatedAsTheRoutingCell) {
    MapCatalog catalog;
    ASSERT_EQ(catalog.ParseCatalog(platform::ProgramFolder() / "liechtenstein.qmf"),
              kCatalogParsed);
    const auto routing = std::find_if(catalog.cells.begin(), catalog.cells.end(),
                                      [](const CatalogCell& cell) { return cell.IsRoutingCell(); });
    ASSERT_NE(routing, catalog.cells.end());
    EXPECT_EQ(routing->name, "*@roads");
    const auto cellDate = MemberDosDate(catalog.Archive(), routing->GetMemberName());
    ASSERT_TRUE(cellDate.has_value());
    EXPECT_EQ(MemberDosDate(catalog.Archive(), "Router.ndx"), cellDate);
}

}  // namespace
}  // namespace mv::mapmaker
