#include <gtest/gtest.h>

#include <string>

#include "mapmaker/portrayal.h"

namespace mv::mapmaker {
namespace {

// What a test expects of a classification: nothing (class 0), or the class with its group,
// upper scale limit and whether the overview shows it.
struct Expected {
    u16 classCode = 0;
    Group group = Group::Lines;
    i32 hideAbove = 0;
    bool overview = false;
};

void ExpectPortrayal(const std::optional<Portrayal>& got, const Expected& expected) {
    if (expected.classCode == 0) {
        EXPECT_FALSE(got.has_value());
        return;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->classCode, expected.classCode);
    EXPECT_EQ(got->group, expected.group);
    EXPECT_EQ(got->hideAbove, expected.hideAbove);
    EXPECT_EQ(got->overview, expected.overview);
    if (got->classCode == 1654) {
        EXPECT_FALSE(got->symbol.empty());
    } else {
        EXPECT_TRUE(got->style.starts_with(u"#"));
    }
}

std::string Describe(const Tags& tags) {
    std::string text;
    for (const Tag& tag : tags)
        text += tag.key + '=' + tag.value + ' ';
    return text;
}

TEST(Classify, Ways) {
    const struct {
        Tags tags;
        int boundaryLevel;
        Expected expected;
    } cases[] = {
        {{{"highway", "motorway"}}, 0, {1652, Group::Lines, 0, true}},
        {{{"highway", "primary"}, {"name", "Landstrasse"}}, 0, {1652, Group::Lines, 0, true}},
        {{{"highway", "tertiary"}}, 0, {1652, Group::Lines, 0, false}},
        {{{"highway", "residential"}}, 0, {1652, Group::Lines, 100000, false}},
        {{{"highway", "service"}}, 0, {1652, Group::Lines, 25000, false}},
        {{{"highway", "footway"}}, 0, {1652, Group::Lines, 25000, false}},
        {{{"highway", "pedestrian"}, {"area", "yes"}}, 0, {}},
        {{{"highway", "proposed"}}, 0, {}},
        {{{"railway", "rail"}}, 0, {1652, Group::Lines, 0, true}},
        {{{"railway", "abandoned"}}, 0, {}},
        {{{"waterway", "river"}}, 0, {1652, Group::Lines, 0, true}},
        {{{"waterway", "stream"}}, 0, {1652, Group::Lines, 50000, false}},
        {{{"waterway", "riverbank"}}, 0, {}},
        {{{"boundary", "administrative"}, {"admin_level", "2"}}, 0, {1652, Group::Lines, 0, true}},
        {{{"boundary", "administrative"}, {"admin_level", "8"}}, 0, {1652, Group::Lines, 0, false}},
        {{{"boundary", "administrative"}, {"admin_level", "10"}}, 0, {}},
        {{{"boundary", "administrative"}}, 0, {}},
        {{{"boundary", "administrative"}, {"admin_level", "x"}}, 0, {}},
        // Ways without tags of their own are boundaries through their relations; the lowest
        // level wins.
        {{}, 4, {1652, Group::Lines, 0, true}},
        {{{"boundary", "administrative"}, {"admin_level", "8"}}, 2, {1652, Group::Lines, 0, true}},
        {{}, 9, {}},
        {{}, 0, {}},
        {{{"building", "yes"}}, 0, {}},
    };
    for (const auto& [tags, level, expected] : cases) {
        SCOPED_TRACE(Describe(tags) + "level " + std::to_string(level));
        ExpectPortrayal(ClassifyWay(tags, level), expected);
    }
}

TEST(Classify, Areas) {
    const struct {
        Tags tags;
        Expected expected;
    } cases[] = {
        {{{"building", "yes"}}, {1653, Group::Buildings, 25000, false}},
        {{{"building", "house"}}, {1653, Group::Buildings, 25000, false}},
        {{{"building", "no"}}, {}},
        {{{"natural", "water"}}, {1653, Group::Land, 0, true}},
        {{{"waterway", "riverbank"}}, {1653, Group::Land, 0, true}},
        {{{"landuse", "forest"}}, {1653, Group::Land, 0, true}},
        {{{"natural", "wood"}}, {1653, Group::Land, 0, true}},
        {{{"landuse", "residential"}}, {1653, Group::Land, 0, false}},
        {{{"leisure", "park"}}, {1653, Group::Land, 0, false}},
        {{{"leisure", "pitch"}}, {1653, Group::Land, 25000, false}},
        {{{"landuse", "quarry"}}, {}},
        {{{"amenity", "parking"}}, {}},
        {{}, {}},
    };
    for (const auto& [tags, expected] : cases) {
        SCOPED_TRACE(Describe(tags));
        ExpectPortrayal(ClassifyArea(tags), expected);
    }
    // Water is drawn over wood, wood over built-up land.
    const auto rank = [](const Tags& tags) { return ClassifyArea(tags)->rank; };
    EXPECT_GT(rank({{"natural", "water"}}), rank({{"landuse", "forest"}}));
    EXPECT_GT(rank({{"landuse", "forest"}}), rank({{"landuse", "residential"}}));
}

TEST(Classify, Nodes) {
    const struct {
        Tags tags;
        Expected expected;
    } cases[] = {
        {{{"place", "city"}, {"name", "Zurich"}}, {1651, Group::Places, 0, true}},
        {{{"place", "town"}, {"name", "Vaduz"}}, {1651, Group::Places, 0, true}},
        {{{"place", "village"}, {"name", "Schaan"}}, {1651, Group::Places, 0, true}},
        {{{"place", "suburb"}, {"name", "Ebenholz"}}, {1651, Group::Places, 50000, false}},
        {{{"place", "hamlet"}, {"name", "Gaflei"}}, {1651, Group::Places, 50000, false}},
        {{{"place", "locality"}, {"name", "Bergli"}}, {1651, Group::Places, 50000, false}},
        {{{"place", "town"}}, {}},  // a place without a name has nothing to show
        {{{"amenity", "fuel"}}, {1654, Group::Places, 25000, false}},
        {{{"amenity", "hospital"}, {"name", "Spital"}}, {1654, Group::Places, 25000, false}},
        {{{"tourism", "hotel"}}, {1654, Group::Places, 25000, false}},
        {{{"railway", "station"}}, {1654, Group::Places, 25000, false}},
        {{{"amenity", "bench"}}, {}},
        {{{"highway", "traffic_signals"}}, {}},
        {{{"created_by", "JOSM"}}, {}},
    };
    for (const auto& [tags, expected] : cases) {
        SCOPED_TRACE(Describe(tags));
        ExpectPortrayal(ClassifyNode(tags), expected);
    }
    EXPECT_EQ(ClassifyNode({{"amenity", "parking"}})->symbol, u"P");
}

TEST(Classify, MajorRoadsDrawOverMinorOnesAndRailwaysOverRoads) {
    const char* const order[] = {"footway",   "service", "residential", "tertiary",
                                 "secondary", "primary", "trunk",       "motorway"};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_LT(ClassifyWay({{"highway", order[i - 1]}}, 0)->rank,
                  ClassifyWay({{"highway", order[i]}}, 0)->rank);
    }
    EXPECT_GT(ClassifyWay({{"railway", "rail"}}, 0)->rank,
              ClassifyWay({{"highway", "motorway"}}, 0)->rank);
    EXPECT_LT(ClassifyWay({{"waterway", "river"}}, 0)->rank,
              ClassifyWay({{"highway", "footway"}}, 0)->rank);
}

}  // namespace
}  // namespace mv::mapmaker
