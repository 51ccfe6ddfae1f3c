#include <gtest/gtest.h>

#include <string>

#include "mapmaker/portrayal.h"
#include "support/style_reading.h"

namespace mv::mapmaker {
namespace {

// What a test expects of a classification: nothing (class 0), or the class of the object with
// its group, upper scale limit, whether the overview shows it, and what its look adds.
struct Expected {
    u16 classCode = 0;
    Group group = Group::Lines;
    i32 hideAbove = 0;
    bool overview = false;
    bool casing = false;
    bool arrows = false;
    bool label = false;
};

void ExpectLook(const std::optional<Look>& got, const Expected& expected) {
    if (expected.classCode == 0) {
        EXPECT_FALSE(got.has_value());
        return;
    }
    ASSERT_TRUE(got.has_value());
    const Portrayal& object = got->object;
    EXPECT_EQ(object.classCode, expected.classCode);
    EXPECT_EQ(object.group, expected.group);
    EXPECT_EQ(object.hideAbove, expected.hideAbove);
    EXPECT_EQ(object.overview, expected.overview);
    EXPECT_FALSE(object.WritesName());
    if (object.classCode == 1654) {
        EXPECT_FALSE(object.symbol.empty());
    } else {
        EXPECT_TRUE(test::ReadStyles(object.style).has_value())
            << std::string(object.style.begin(), object.style.end());
    }
    EXPECT_EQ(got->casing.has_value(), expected.casing);
    EXPECT_EQ(got->arrows.has_value(), expected.arrows);
    EXPECT_EQ(got->label.has_value(), expected.label);
    if (got->label) {
        EXPECT_TRUE(got->label->WritesName());
        EXPECT_EQ(got->label->group, Group::Places);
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
        {{{"highway", "motorway"}}, 0, {1652, Group::Lines, 0, true, true, false, true}},
        // Links of a motorway are one-way unless tagged otherwise, and show it.
        {{{"highway", "motorway_link"}}, 0, {1652, Group::Lines, 0, true, true, true, false}},
        {{{"highway", "motorway_link"}, {"oneway", "yes"}},
         0,
         {1652, Group::Lines, 0, true, true, true, false}},
        {{{"highway", "trunk"}}, 0, {1652, Group::Lines, 0, true, true, false, true}},
        {{{"highway", "primary"}, {"name", "Landstrasse"}},
         0,
         {1652, Group::Lines, 1000000, true, true, false, true}},
        {{{"highway", "secondary"}}, 0, {1652, Group::Lines, 300000, true, true, false, true}},
        {{{"highway", "tertiary"}}, 0, {1652, Group::Lines, 0, false, true, false, true}},
        {{{"highway", "residential"}}, 0, {1652, Group::Lines, 30000, false, true, false, true}},
        {{{"highway", "residential"}, {"oneway", "yes"}},
         0,
         {1652, Group::Lines, 30000, false, true, true, true}},
        {{{"highway", "living_street"}}, 0, {1652, Group::Lines, 30000, false, true, false, true}},
        {{{"highway", "service"}}, 0, {1652, Group::Lines, 20000, false, true, false, false}},
        {{{"highway", "track"}}, 0, {1652, Group::Lines, 20000, false, false, false, false}},
        {{{"highway", "footway"}}, 0, {1652, Group::Lines, 15000, false, false, false, false}},
        {{{"highway", "footway"}, {"oneway", "yes"}},
         0,
         {1652, Group::Lines, 15000, false, false, false, false}},
        {{{"highway", "pedestrian"}, {"area", "yes"}}, 0, {}},
        {{{"highway", "proposed"}}, 0, {}},
        {{{"railway", "rail"}}, 0, {1652, Group::Lines, 1000000, true}},
        {{{"railway", "tram"}}, 0, {1652, Group::Lines, 20000, false}},
        {{{"railway", "abandoned"}}, 0, {}},
        {{{"waterway", "river"}}, 0, {1652, Group::Lines, 0, true, false, false, true}},
        {{{"waterway", "stream"}}, 0, {1652, Group::Lines, 50000, false, false, false, true}},
        {{{"waterway", "ditch"}}, 0, {1652, Group::Lines, 15000, false}},
        {{{"waterway", "riverbank"}}, 0, {}},
        {{{"boundary", "administrative"}, {"admin_level", "2"}}, 0, {1652, Group::Lines, 0, true}},
        {{{"boundary", "administrative"}, {"admin_level", "4"}}, 0, {1652, Group::Lines, 0, true}},
        {{{"boundary", "administrative"}, {"admin_level", "8"}},
         0,
         {1652, Group::Lines, 50000, false}},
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
        ExpectLook(ClassifyWay(tags, level), expected);
    }
}

// Arrows point along the way unless the road is one-way against it; a motorway's carriageway is
// one-way by nature and gets none.
TEST(Classify, OneWayArrowsFollowTheDirectionOfTravel) {
    const struct {
        Tags tags;
        bool arrows;
        bool against;
    } cases[] = {
        {{{"highway", "residential"}, {"oneway", "yes"}}, true, false},
        {{{"highway", "residential"}, {"oneway", "-1"}}, true, true},
        {{{"highway", "secondary"}, {"junction", "roundabout"}}, true, false},
        {{{"highway", "residential"}, {"oneway", "no"}}, false, false},
        {{{"highway", "residential"}}, false, false},
        {{{"highway", "motorway"}}, false, false},
        {{{"highway", "motorway"}, {"oneway", "yes"}}, false, false},
    };
    for (const auto& [tags, arrows, against] : cases) {
        SCOPED_TRACE(Describe(tags));
        const std::optional<Look> look = ClassifyWay(tags, 0);
        ASSERT_TRUE(look.has_value());
        ASSERT_EQ(look->arrows.has_value(), arrows);
        EXPECT_EQ(look->arrowsAgainstWay, against);
        if (!arrows) continue;
        // One glyph of the symbol font, repeated along the road; shown only at street scales.
        const auto styles = test::ReadStyles(look->arrows->style);
        ASSERT_TRUE(styles.has_value());
        ASSERT_EQ(styles->size(), 1u);
        EXPECT_TRUE(styles->at(0).values.at(u'f').starts_with(u"S52-"));
        EXPECT_EQ(styles->at(0).Numbers(u's').size(), 1u);
        EXPECT_EQ(styles->at(0).Numbers(u'p').size(), 1u);
        EXPECT_EQ(look->arrows->hideAbove, 20000);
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
        {{{"landuse", "residential"}}, {1653, Group::Land, 0, true}},
        {{{"landuse", "industrial"}}, {1653, Group::Land, 0, true}},
        {{{"landuse", "farmland"}}, {1653, Group::Land, 0, false}},
        {{{"leisure", "park"}}, {1653, Group::Land, 0, false}},
        {{{"leisure", "pitch"}}, {1653, Group::Land, 20000, false}},
        {{{"amenity", "parking"}}, {1653, Group::Land, 20000, false}},
        {{{"landuse", "quarry"}}, {}},
        {{}, {}},
    };
    for (const auto& [tags, expected] : cases) {
        SCOPED_TRACE(Describe(tags));
        ExpectLook(ClassifyArea(tags), expected);
    }
    // Water is drawn over wood, wood over built-up land.
    const auto rank = [](const Tags& tags) { return ClassifyArea(tags)->object.rank; };
    EXPECT_GT(rank({{"natural", "water"}}), rank({{"landuse", "forest"}}));
    EXPECT_GT(rank({{"landuse", "forest"}}), rank({{"landuse", "residential"}}));
}

// Areas are single fills: no pattern, no outline, one colour.
TEST(Classify, AreasAreQuietFills) {
    for (const char* const value : {"water", "wood", "grassland", "scree"}) {
        SCOPED_TRACE(value);
        const auto styles = test::ReadStyles(ClassifyArea({{"natural", value}})->object.style);
        ASSERT_TRUE(styles.has_value());
        ASSERT_EQ(styles->size(), 1u);
        EXPECT_EQ(styles->at(0).values.size(), 1u);
        EXPECT_TRUE(styles->at(0).Has(u'r'));
    }
}

TEST(Classify, Nodes) {
    const struct {
        Tags tags;
        Expected expected;
    } cases[] = {
        {{{"place", "city"}, {"name", "Zurich"}},
         {1651, Group::Places, 0, true, false, false, true}},
        {{{"place", "town"}, {"name", "Vaduz"}},
         {1651, Group::Places, 0, true, false, false, true}},
        {{{"place", "village"}, {"name", "Schaan"}},
         {1651, Group::Places, 0, true, false, false, true}},
        {{{"place", "suburb"}, {"name", "Ebenholz"}},
         {1651, Group::Places, 50000, false, false, false, true}},
        {{{"place", "hamlet"}, {"name", "Gaflei"}},
         {1651, Group::Places, 50000, false, false, false, true}},
        {{{"place", "locality"}, {"name", "Bergli"}},
         {1651, Group::Places, 50000, false, false, false, true}},
        {{{"place", "town"}}, {}},  // a place without a name has nothing to show
        {{{"amenity", "fuel"}}, {1654, Group::Places, 15000, false}},
        {{{"amenity", "hospital"}, {"name", "Spital"}}, {1654, Group::Places, 15000, false}},
        {{{"tourism", "hotel"}}, {1654, Group::Places, 15000, false}},
        {{{"railway", "station"}}, {1654, Group::Places, 15000, false}},
        {{{"amenity", "bench"}}, {}},
        {{{"highway", "traffic_signals"}}, {}},
        {{{"created_by", "JOSM"}}, {}},
    };
    for (const auto& [tags, expected] : cases) {
        SCOPED_TRACE(Describe(tags));
        ExpectLook(ClassifyNode(tags), expected);
    }
}

// Points of interest are signs of the symbol font, one glyph each, in the colour of their kind,
// over a halo and centred on their point; house numbers are small texts hidden above 1:5,000.
TEST(Classify, PointsOfInterestAreSignsOfTheSymbolFont) {
    const struct {
        Tags tags;
        std::u16string_view glyph;
    } cases[] = {
        {{{"amenity", "fuel"}}, u"F"},
        {{{"amenity", "parking"}}, u"P"},
        {{{"amenity", "hospital"}}, u"H"},
        {{{"amenity", "pharmacy"}}, u"A"},
        {{{"amenity", "police"}}, u"B"},
        {{{"amenity", "post_office"}}, u"M"},
        {{{"amenity", "school"}}, u"S"},
        {{{"amenity", "townhall"}}, u"T"},
        {{{"amenity", "place_of_worship"}}, u"C"},
        {{{"amenity", "restaurant"}}, u"R"},
        {{{"amenity", "cafe"}}, u"E"},
        {{{"tourism", "hotel"}}, u"G"},
        {{{"tourism", "information"}}, u"I"},
        {{{"railway", "station"}}, u"U"},
    };
    for (const auto& [tags, glyph] : cases) {
        SCOPED_TRACE(Describe(tags));
        const std::optional<Look> look = ClassifyNode(tags);
        ASSERT_TRUE(look.has_value());
        EXPECT_EQ(look->object.symbol, glyph);
        EXPECT_EQ(look->object.text.font, u"S52-C");
        EXPECT_TRUE(look->object.text.halo);
        EXPECT_EQ(look->object.text.horizontal, 6);
        EXPECT_EQ(look->object.text.vertical, 24);
        // Lowered by half the sign's height, so that the sign is centred on its point.
        EXPECT_LT(look->object.text.raise, 0);
    }
    EXPECT_NE(ClassifyNode({{"amenity", "hospital"}})->object.text.colour,
              ClassifyNode({{"amenity", "parking"}})->object.text.colour);

    const Portrayal number = HouseNumber();
    EXPECT_EQ(number.classCode, 1654);
    EXPECT_TRUE(number.WritesName());
    EXPECT_GT(number.hideAbove, 5000);
    EXPECT_LT(number.hideAbove, 7500);
    EXPECT_GT(number.rank, ClassifyNode({{"amenity", "fuel"}})->object.rank);
}

// A place is a dot of the symbol font over a white ring, left out where the streets show the
// town; its name stands above the dot, the larger the place the larger the name.
TEST(Classify, PlacesAreDotsWithTheirNamesAbove) {
    const auto look = [](const char* place) {
        return *ClassifyNode({{"place", place}, {"name", "N"}});
    };
    for (const char* const place : {"city", "town", "village", "hamlet"}) {
        SCOPED_TRACE(place);
        const Look town = look(place);
        const auto dot = test::ReadStyles(town.object.style);
        ASSERT_TRUE(dot.has_value());
        ASSERT_EQ(dot->size(), 2u);
        EXPECT_EQ(dot->at(0).Colour(), 0xFFFFFFu);
        EXPECT_GT(dot->at(0).FontSize(), dot->at(1).FontSize());
        EXPECT_EQ(dot->at(0).values.at(u's'), dot->at(1).values.at(u's'));
        EXPECT_EQ(town.object.hideAtMost, 30000);
        EXPECT_GT(town.label->text.raise, 0);
        EXPECT_TRUE(town.label->text.halo);
    }
    EXPECT_GT(look("city").label->text.points, look("town").label->text.points);
    EXPECT_GT(look("town").label->text.points, look("village").label->text.points);
    EXPECT_GT(look("village").label->text.points, look("hamlet").label->text.points);
    // Larger places come first, so that their names win where names collide.
    EXPECT_LT(look("city").label->rank, look("village").label->rank);
    EXPECT_LT(look("village").label->rank, ClassifyNode({{"amenity", "fuel"}})->object.rank);
}

const char* const kRoadsByImportance[] = {"footway",     "track",    "service",
                                          "residential", "tertiary", "secondary",
                                          "primary",     "trunk",    "motorway"};

TEST(Classify, MajorRoadsDrawOverMinorOnesAndRailwaysOverRoads) {
    for (std::size_t i = 1; i < std::size(kRoadsByImportance); ++i) {
        SCOPED_TRACE(kRoadsByImportance[i]);
        const Look minor = *ClassifyWay({{"highway", kRoadsByImportance[i - 1]}}, 0);
        const Look major = *ClassifyWay({{"highway", kRoadsByImportance[i]}}, 0);
        EXPECT_LT(minor.object.rank, major.object.rank);
        if (minor.casing) {
            EXPECT_LT(minor.casing->rank, major.casing->rank);
        }
        // The names of major roads are written first and so win where names collide.
        if (minor.label) {
            EXPECT_GT(minor.label->rank, major.label->rank);
        }
    }
    const u8 rail = ClassifyWay({{"railway", "rail"}}, 0)->object.rank;
    const u8 river = ClassifyWay({{"waterway", "river"}}, 0)->object.rank;
    const u8 border =
        ClassifyWay({{"boundary", "administrative"}, {"admin_level", "2"}}, 0)->object.rank;
    for (const char* const highway : kRoadsByImportance) {
        SCOPED_TRACE(highway);
        const Look road = *ClassifyWay({{"highway", highway}}, 0);
        EXPECT_GT(rail, road.object.rank);
        EXPECT_LT(river, road.casing ? road.casing->rank : road.object.rank);
        EXPECT_LT(border, river);
        // Every casing lies under every road's colour, so junctions stay open.
        const Look footway = *ClassifyWay({{"highway", "footway"}}, 0);
        if (road.casing) {
            EXPECT_LT(road.casing->rank, footway.object.rank);
        }
    }
    const Look oneWay = *ClassifyWay({{"highway", "residential"}, {"oneway", "yes"}}, 0);
    EXPECT_GT(oneWay.arrows->rank, rail);
}

// Roads are a casing and a colour, each one plain line; the casing is wider than the colour,
// so it shows on both sides, and neither gets narrower as roads get more important. Tracks and
// paths are dashes without a casing.
TEST(Classify, RoadsAreCasedLinesAsWideAsTheyAreImportant) {
    f64 lastWidth = 0.0;
    for (const char* const highway : kRoadsByImportance) {
        SCOPED_TRACE(highway);
        const Look road = *ClassifyWay({{"highway", highway}}, 0);
        const auto colour = test::ReadStyles(road.object.style);
        ASSERT_TRUE(colour.has_value());
        ASSERT_EQ(colour->size(), 1u);
        const test::StyleFields& line = colour->at(0);
        ASSERT_TRUE(line.Has(u'r'));
        ASSERT_TRUE(line.Has(u'w'));
        EXPECT_EQ(line.values.at(u'r').size(), 6u);
        EXPECT_GE(line.Number(u'w'), lastWidth);
        lastWidth = line.Number(u'w');
        if (!road.casing) {
            EXPECT_EQ(line.Numbers(u'p').size() % 2, 0u);
            continue;
        }
        EXPECT_FALSE(line.Has(u'p'));
        const auto casing = test::ReadStyles(road.casing->style);
        ASSERT_TRUE(casing.has_value());
        ASSERT_EQ(casing->size(), 1u);
        EXPECT_GE(casing->at(0).Number(u'w'), line.Number(u'w') + 30);
        EXPECT_NE(casing->at(0).Colour(), line.Colour());
        EXPECT_EQ(road.casing->hideAbove, road.object.hideAbove);
        EXPECT_EQ(road.casing->overview, road.object.overview);
    }
}

// The reader the tests check styles with refuses what a renderer would read otherwise than it
// was written.
TEST(StyleReading, RefusesWhatTheRenderersWouldMisread) {
    const struct {
        std::u16string_view text;
        std::size_t styles;  // 0: refused
    } cases[] = {
        {u"#rFF0000 w120", 1},
        {u"#r9A3B22 w200#rEE7D52 w150", 2},
        {u"#rC0705E w25 p70:50", 1},
        {u"#fS52-C:8 s116 p1200 r3F5277", 1},
        {u"#fS52-C:40 s44 rFFFFFF#fS52-C:30 s44 r4A4A4A", 2},
        {u"#*", 1},
        {u"rFF0000", 0},         // not a style text
        {u"#rFF0000w120", 0},    // the width's key is eaten as a separator
        {u"#rFF0000 w120 ", 0},  // a separator with no field after it
        {u"#rFF0000 #w120", 0},
        {u"#r w120", 0},     // a colour without digits
        {u"#p70: w1", 0},    // a list cut short
        {u"#fS52-C s1", 0},  // a font without a size
        {u"#q1", 0},         // a key the map does not write
        {u"#", 0},
    };
    for (const auto& [text, styles] : cases) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        const auto read = test::ReadStyles(text);
        EXPECT_EQ(read ? read->size() : 0u, styles);
    }
    const auto read = test::ReadStyles(u"#fS52-C:8 s116:117 p1200 r3F5277 w12.5");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->at(0).values.at(u'f'), u"S52-C:8");
    EXPECT_EQ(read->at(0).Numbers(u's'), (std::vector<f64>{116, 117}));
    EXPECT_EQ(read->at(0).Colour(), 0x3F5277u);
    EXPECT_EQ(read->at(0).Number(u'w'), 12.5);
}

}  // namespace
}  // namespace mv::mapmaker
