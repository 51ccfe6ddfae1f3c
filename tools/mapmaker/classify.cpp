#include "mapmaker/portrayal.h"

#include <algorithm>
#include <charconv>

#include "mapmaker/portrayal_rules.h"
#include "mapmaker/road_look.h"

namespace mv::mapmaker {
namespace {

using namespace rules;

// A tag and how the objects that carry it appear; the value "*" stands for any value but "no".
struct Rule {
    std::string_view key;
    std::string_view value;
    Look look;
};

// Rivers and streams are blue lines with their names written along them in blue.
constexpr TextLook kWaterName{8, 0x5A94CD, false, true, 6, 24, 0, {}};
constexpr Look Waterway(u8 size, i32 hideAbove, bool overview, std::u16string_view style,
                        i32 nameHideAbove) {
    Look look{LinePortrayal(kWaterwayRank + size, hideAbove, overview, style)};
    if (nameHideAbove > 0) {
        look.label = NamePortrayal(kWaterNameRank, nameHideAbove, false, kWaterName);
    }
    return look;
}

// A railway is a grey line with white dashes in it, narrower for lighter railways; a tramway is
// a thin grey line along its street.
constexpr Look Railway(i32 hideAbove, bool overview, std::u16string_view style) {
    return {LinePortrayal(kRailwayRank, hideAbove, overview, style)};
}

constexpr Rule kWayRules[] = {
    {"railway", "rail", Railway(kCountryDetail, true, u"#r6E6E6E w80#rFFFFFF w40 p250:250")},
    {"railway", "narrow_gauge", Railway(0, false, u"#r7A7A7A w60#rFFFFFF w28 p200:200")},
    {"railway", "light_rail", Railway(0, false, u"#r7A7A7A w60#rFFFFFF w28 p200:200")},
    {"railway", "funicular", Railway(0, false, u"#r7A7A7A w60#rFFFFFF w28 p200:200")},
    {"railway", "tram", Railway(kLaneDetail, false, u"#r7A7A7A w25")},
    {"waterway", "river", Waterway(2, 0, true, u"#r8DB8E0 w110", kTownDetail)},
    {"waterway", "canal", Waterway(2, 0, true, u"#r8DB8E0 w110", kTownDetail)},
    {"waterway", "stream", Waterway(1, kTownDetail, false, u"#r8DB8E0 w35", kLaneDetail)},
    {"waterway", "ditch", Waterway(0, kPathDetail, false, u"#r8DB8E0 w20", 0)},
    {"waterway", "drain", Waterway(0, kPathDetail, false, u"#r8DB8E0 w20", 0)},
};

// Administrative boundaries are purple-grey dashes, the country's over a pale band. Countries
// and states belong to the overview; municipalities (up to level 8) only to the towns' scales.
constexpr int kOverviewBoundaryLevel = 4;
constexpr int kLowestBoundaryLevel = 8;
constexpr Look Boundary(int level) {
    if (level <= 2) {
        return {LinePortrayal(kBoundaryRank + 2, 0, true,
                              u"#rDDD0E3 w160#r8C7A99 w35 p400:100:60:100")};
    }
    if (level <= kOverviewBoundaryLevel) {
        return {LinePortrayal(kBoundaryRank + 1, 0, true, u"#r8C7A99 w30 p300:100")};
    }
    return {LinePortrayal(kBoundaryRank, kTownDetail, false, u"#rAA9FB4 w20 p200:100")};
}

// Areas are quiet: pale fills close to the map's grey ground, green for what grows, blue for
// water. Water over woods over open land over built-up land; buildings have a group of their own.
constexpr Look Fill(Group group, u8 rank, i32 hideAbove, bool overview, std::u16string_view style) {
    return {{kClassArea, group, rank, hideAbove, 0, overview, style, {}, {}}};
}
// A few land uses carry a pattern over their fill in the older edition: dots of marsh, rows of
// vines, graves, stones and bushes, in a darker tone of the fill, 2 to 3.5 mm apart. Scrub has
// one so that the triangles run on the sample extract too, which has no scree.
constexpr Look Patterned(Look look, std::u16string_view pattern) {
    look.object.pattern = pattern;
    return look;
}
constexpr std::u16string_view kMarsh = u"#fS52-2:8 s97 dx300 dy250 r7FAF9C";
constexpr std::u16string_view kVines = u"#fS52-2:6 s97 dx200 dy350 r7FA86A";
constexpr std::u16string_view kGraves = u"#fS52-3:8 s97 dx300 dy300 r8A9F82";
constexpr std::u16string_view kStones = u"#fS52-7:8 s97 dx350 dy300 rA39C92";
constexpr std::u16string_view kBushes = u"#fS52-7:6 s97 dx300 dy300 r94B07C";
constexpr std::u16string_view kWater = u"#r9DC4E6";
constexpr std::u16string_view kWood = u"#rBDD6A8";
constexpr std::u16string_view kGreen = u"#rD3E6C0";
constexpr std::u16string_view kField = u"#rE0E3C8";
constexpr std::u16string_view kRock = u"#rE2DDD5";
constexpr std::u16string_view kBuiltUp = u"#rE8E4DD";
constexpr std::u16string_view kTrade = u"#rEBE1DD";
constexpr std::u16string_view kIndustry = u"#rE2DCE2";
constexpr Rule kAreaRules[] = {
    {"building", "*", Fill(Group::Buildings, 0, kBuildingDetail, false, u"#rD5CBC0")},
    {"natural", "water", Fill(Group::Land, 4, 0, true, kWater)},
    {"waterway", "riverbank", Fill(Group::Land, 4, 0, true, kWater)},
    {"landuse", "reservoir", Fill(Group::Land, 4, 0, true, kWater)},
    {"landuse", "basin", Fill(Group::Land, 4, 0, true, kWater)},
    {"natural", "glacier", Fill(Group::Land, 3, 0, true, u"#rE6F0F4")},
    {"landuse", "forest", Fill(Group::Land, 2, 0, true, kWood)},
    {"natural", "wood", Fill(Group::Land, 2, 0, true, kWood)},
    {"natural", "scrub", Patterned(Fill(Group::Land, 1, 0, false, kGreen), kBushes)},
    {"natural", "heath", Fill(Group::Land, 1, 0, false, kGreen)},
    {"natural", "grassland", Fill(Group::Land, 1, 0, false, kGreen)},
    {"natural", "wetland", Patterned(Fill(Group::Land, 1, 0, false, u"#rCFE3DA"), kMarsh)},
    {"natural", "bare_rock", Fill(Group::Land, 1, 0, false, kRock)},
    {"natural", "scree", Patterned(Fill(Group::Land, 1, 0, false, kRock), kStones)},
    {"landuse", "meadow", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "grass", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "farmland", Fill(Group::Land, 1, 0, false, kField)},
    {"landuse", "orchard", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "vineyard", Patterned(Fill(Group::Land, 1, 0, false, kGreen), kVines)},
    {"landuse", "allotments", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "village_green", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "recreation_ground", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "cemetery", Patterned(Fill(Group::Land, 1, 0, false, u"#rC8DCC0"), kGraves)},
    {"leisure", "park", Fill(Group::Land, 1, 0, false, kGreen)},
    {"leisure", "garden", Fill(Group::Land, 1, 0, false, kGreen)},
    {"leisure", "golf_course", Fill(Group::Land, 1, 0, false, kGreen)},
    {"leisure", "pitch", Fill(Group::Land, 1, kLaneDetail, false, u"#rC4E2CC")},
    {"amenity", "parking", Fill(Group::Land, 1, kLaneDetail, false, u"#rF0EEEA")},
    {"landuse", "residential", Fill(Group::Land, 0, 0, true, kBuiltUp)},
    {"landuse", "commercial", Fill(Group::Land, 0, 0, true, kTrade)},
    {"landuse", "retail", Fill(Group::Land, 0, 0, true, kTrade)},
    {"landuse", "industrial", Fill(Group::Land, 0, 0, true, kIndustry)},
    {"landuse", "farmyard", Fill(Group::Land, 0, 0, false, u"#rEAE3D6")},
    {"landuse", "railway", Fill(Group::Land, 0, 0, false, kIndustry)},
};

// A place is a dot of the symbol font in a white ring, hidden where the streets are shown, and
// its name above it, larger and bolder for larger places, in the mid grey that keeps 3:1 against
// the white halo of the day and the dark one of the night.
constexpr Look Place(u8 size, i32 hideAbove, bool overview, std::u16string_view dot,
                     const TextLook& name) {
    return {{kClassTextObject,
             Group::Places,
             kDotRank,
             hideAbove,
             kStreetDetail,
             overview,
             dot,
             {},
             {}},
            std::nullopt,
            std::nullopt,
            false,
            NamePortrayal(kPlaceNameRank + size, hideAbove, overview, name)};
}
constexpr TextLook kCityName{14, 0x8F8F8F, true, true, 6, 8, 150, {}};
constexpr TextLook kTownName{12, 0x8F8F8F, true, true, 6, 8, 150, {}};
constexpr TextLook kVillageName{10, 0x8F8F8F, true, true, 6, 8, 120, {}};
constexpr TextLook kSmallPlaceName{8, 0x8F8F8F, false, true, 6, 8, 100, {}};

// Points of interest are signs of the symbol font: a rounded square in the colour of their kind
// with a pictogram cut out of it, over a halo, centred on their point. The halo shows through
// the pictogram, white by day and dark at night, so the colours are mid tones with 3:1 against
// either. The glyphs stand on
// the baseline, so the text is lowered by half their height (0.287 of the text size).
constexpr u8 kSignPoints = 20;
constexpr i16 kSignLowered = -203;  // 1/100 mm: 0.287 x 20 points x 0.35278 mm
constexpr TextLook SignLook(u32 colour) {
    return {kSignPoints, colour, false, true, 6, 24, kSignLowered, u"S52-C"};
}
constexpr Look Sign(std::u16string_view glyph, u32 colour) {
    return {{kClassSymbol,
             Group::Places,
             kSymbolRank,
             kPathDetail,
             0,
             false,
             {},
             glyph,
             SignLook(colour)}};
}
constexpr u32 kTransport = 0x6590D8;
constexpr u32 kHealth = 0xDB6E75;
constexpr u32 kPublic = 0x8D8DAA;
constexpr u32 kFood = 0xD67724;
constexpr u32 kStay = 0x289F9F;

constexpr Rule kNodeRules[] = {
    {"place", "city",
     Place(0, 0, true, u"#fS52-C:46 s44 rFFFFFF#fS52-C:36 s44 r4A4A4A", kCityName)},
    {"place", "town",
     Place(1, 0, true, u"#fS52-C:40 s44 rFFFFFF#fS52-C:30 s44 r4A4A4A", kTownName)},
    {"place", "village",
     Place(2, 0, true, u"#fS52-C:32 s44 rFFFFFF#fS52-C:23 s44 r4A4A4A", kVillageName)},
    {"place", "suburb",
     Place(3, kTownDetail, false, u"#fS52-C:24 s44 rFFFFFF#fS52-C:16 s44 r5A5A5A",
           kSmallPlaceName)},
    {"place", "hamlet",
     Place(4, kTownDetail, false, u"#fS52-C:24 s44 rFFFFFF#fS52-C:16 s44 r5A5A5A",
           kSmallPlaceName)},
    {"place", "locality",
     Place(4, kTownDetail, false, u"#fS52-C:24 s44 rFFFFFF#fS52-C:16 s44 r5A5A5A",
           kSmallPlaceName)},
    {"amenity", "fuel", Sign(u"F", kTransport)},
    {"amenity", "parking", Sign(u"P", kTransport)},
    {"amenity", "hospital", Sign(u"H", kHealth)},
    {"amenity", "pharmacy", Sign(u"A", kHealth)},
    {"amenity", "police", Sign(u"B", kPublic)},
    {"amenity", "post_office", Sign(u"M", kPublic)},
    {"amenity", "school", Sign(u"S", kPublic)},
    {"amenity", "townhall", Sign(u"T", kPublic)},
    {"amenity", "place_of_worship", Sign(u"C", kPublic)},
    {"amenity", "restaurant", Sign(u"R", kFood)},
    {"amenity", "cafe", Sign(u"E", kFood)},
    {"tourism", "hotel", Sign(u"G", kStay)},
    {"tourism", "information", Sign(u"I", kStay)},
    {"railway", "station", Sign(u"U", kTransport)},
    {"railway", "halt", Sign(u"U", kTransport)},
};

template <std::size_t N>
std::optional<Look> FirstMatch(const Rule (&rules)[N], const Tags& tags) {
    for (const Rule& rule : rules) {
        const std::string_view value = TagValue(tags, rule.key);
        if (value.empty()) continue;
        if (rule.value == value || (rule.value == "*" && value != "no")) return rule.look;
    }
    return std::nullopt;
}

int LowestLevel(int a, int b) {
    if (a <= 0) return b;
    if (b <= 0) return a;
    return a < b ? a : b;
}

int TaggedBoundaryLevel(const Tags& tags) {
    if (TagValue(tags, "boundary") != "administrative") return 0;
    const std::string_view text = TagValue(tags, "admin_level");
    int level = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), level).ec != std::errc()) return 0;
    return level;
}

}  // namespace

Portrayal HouseNumber() {
    constexpr TextLook kHouseNumber{7, 0x938F88, false, true, 6, 24, -90, {}};
    return NamePortrayal(kHouseNumberRank, kHouseDetail, false, kHouseNumber);
}

std::optional<Look> ClassifyWay(const Tags& tags, int boundaryLevel) {
    if (TagValue(tags, "area") == "yes") return std::nullopt;
    if (auto look = ClassifyRoad(tags)) return look;
    if (auto look = FirstMatch(kWayRules, tags)) return look;
    const int level = LowestLevel(TaggedBoundaryLevel(tags), boundaryLevel);
    if (level < 1 || level > kLowestBoundaryLevel) return std::nullopt;
    return Boundary(level);
}

std::optional<Look> ClassifyArea(const Tags& tags) {
    return FirstMatch(kAreaRules, tags);
}

std::vector<std::string_view> AreaKeys() {
    std::vector<std::string_view> keys;
    for (const Rule& rule : kAreaRules) {
        if (std::find(keys.begin(), keys.end(), rule.key) == keys.end()) keys.push_back(rule.key);
    }
    return keys;
}

std::optional<Look> ClassifyNode(const Tags& tags) {
    const std::optional<Look> look = FirstMatch(kNodeRules, tags);
    // A place is only its name on the map.
    if (look && look->label && TagValue(tags, "name").empty()) return std::nullopt;
    return look;
}

}  // namespace mv::mapmaker
