#include "mapmaker/portrayal.h"

#include <charconv>

#include "mapmaker/object_codes.h"

namespace mv::mapmaker {
namespace {

// Scale denominators above which detail is hidden.
constexpr i32 kStreetDetail = 25000;
constexpr i32 kTownDetail = 50000;
constexpr i32 kRegionDetail = 100000;

constexpr Portrayal Line(u8 rank, i32 hideAbove, bool overview, std::u16string_view style) {
    return {kClassLine, Group::Lines, rank, hideAbove, overview, style, {}};
}
constexpr Portrayal Fill(Group group, u8 rank, i32 hideAbove, bool overview,
                         std::u16string_view style) {
    return {kClassArea, group, rank, hideAbove, overview, style, {}};
}
constexpr Portrayal Place(u8 rank, i32 hideAbove, bool overview, std::u16string_view style) {
    return {kClassText, Group::Places, rank, hideAbove, overview, style, {}};
}
constexpr Portrayal Symbol(std::u16string_view text) {
    return {kClassSymbol, Group::Places, 0, kStreetDetail, false, {}, text};
}

// A tag and how the objects that carry it appear; the value "*" stands for any value but "no".
struct Rule {
    std::string_view key;
    std::string_view value;
    Portrayal portrayal;
};

// Roads over waterways, railways over roads, and the major roads over the minor ones. Styles
// draw a wide casing first and the road's colour on top of it.
constexpr Rule kWayRules[] = {
    {"highway", "motorway", Line(19, 0, true, u"#r9C5A48 w120#rE892A2 w90")},
    {"highway", "motorway_link", Line(18, 0, true, u"#r9C5A48 w90#rE892A2 w65")},
    {"highway", "trunk", Line(17, 0, true, u"#r9C6A4F w110#rF9B29C w85")},
    {"highway", "trunk_link", Line(16, 0, true, u"#r9C6A4F w85#rF9B29C w60")},
    {"highway", "primary", Line(15, 0, true, u"#rA07A40 w100#rFCD6A4 w75")},
    {"highway", "primary_link", Line(14, 0, true, u"#rA07A40 w80#rFCD6A4 w55")},
    {"highway", "secondary", Line(13, 0, true, u"#r8A8E5C w90#rF7FABF w65")},
    {"highway", "secondary_link", Line(12, 0, true, u"#r8A8E5C w70#rF7FABF w50")},
    {"highway", "tertiary", Line(11, 0, false, u"#r999999 w80#rFFFFFF w60")},
    {"highway", "tertiary_link", Line(10, 0, false, u"#r999999 w65#rFFFFFF w45")},
    {"highway", "unclassified", Line(9, kRegionDetail, false, u"#r999999 w70#rFFFFFF w50")},
    {"highway", "residential", Line(9, kRegionDetail, false, u"#r999999 w70#rFFFFFF w50")},
    {"highway", "living_street", Line(8, kRegionDetail, false, u"#r999999 w65#rEDEDED w45")},
    {"highway", "road", Line(8, kRegionDetail, false, u"#r999999 w65#rFFFFFF w45")},
    {"highway", "service", Line(7, kStreetDetail, false, u"#r999999 w45#rFFFFFF w30")},
    {"highway", "pedestrian", Line(6, kStreetDetail, false, u"#r999999 w50#rEDEDED w35")},
    {"highway", "track", Line(5, kStreetDetail, false, u"#r996600 w30 p150:80")},
    {"highway", "path", Line(4, kStreetDetail, false, u"#rFA8072 w20 p80:60")},
    {"highway", "footway", Line(4, kStreetDetail, false, u"#rFA8072 w20 p80:60")},
    {"highway", "cycleway", Line(4, kStreetDetail, false, u"#r0000FF w20 p80:60")},
    {"highway", "bridleway", Line(4, kStreetDetail, false, u"#r008000 w20 p80:60")},
    {"highway", "steps", Line(4, kStreetDetail, false, u"#rFA8072 w40 p20:20")},
    {"railway", "rail", Line(20, 0, true, u"#r707070 w70#rFFFFFF w35 p200:200")},
    {"railway", "narrow_gauge", Line(20, kRegionDetail, false, u"#r707070 w50")},
    {"railway", "light_rail", Line(20, kRegionDetail, false, u"#r707070 w50")},
    {"railway", "funicular", Line(20, kRegionDetail, false, u"#r707070 w50")},
    {"railway", "tram", Line(20, kStreetDetail, false, u"#r707070 w30")},
    {"waterway", "river", Line(2, 0, true, u"#rAAD3DF w90")},
    {"waterway", "canal", Line(2, 0, true, u"#rAAD3DF w90")},
    {"waterway", "stream", Line(1, kTownDetail, false, u"#rAAD3DF w35")},
    {"waterway", "ditch", Line(1, kStreetDetail, false, u"#rAAD3DF w20")},
    {"waterway", "drain", Line(1, kStreetDetail, false, u"#rAAD3DF w20")},
};

constexpr std::u16string_view kBoundaryStyle = u"#r9E1A99 w40 p300:100:60:100";
// Countries and states belong to the overview; municipalities (up to 8) to the detail only.
constexpr int kOverviewBoundaryLevel = 4;
constexpr int kLowestBoundaryLevel = 8;

// Water over woods over open land over built-up land; buildings have a group of their own.
constexpr std::u16string_view kWater = u"#rAAD3DF";
constexpr std::u16string_view kWood = u"#rADD19E";
constexpr std::u16string_view kGreen = u"#rCDEBB0";
constexpr std::u16string_view kRock = u"#rEEE5DC";
constexpr std::u16string_view kBuiltUp = u"#rE0DFDF";
constexpr Rule kAreaRules[] = {
    {"building", "*", Fill(Group::Buildings, 0, kStreetDetail, false, u"#rD9D0C9")},
    {"natural", "water", Fill(Group::Land, 4, 0, true, kWater)},
    {"waterway", "riverbank", Fill(Group::Land, 4, 0, true, kWater)},
    {"landuse", "reservoir", Fill(Group::Land, 4, 0, true, kWater)},
    {"landuse", "basin", Fill(Group::Land, 4, 0, true, kWater)},
    {"natural", "glacier", Fill(Group::Land, 3, 0, true, u"#rDDECEC")},
    {"landuse", "forest", Fill(Group::Land, 2, 0, true, kWood)},
    {"natural", "wood", Fill(Group::Land, 2, 0, true, kWood)},
    {"natural", "scrub", Fill(Group::Land, 1, 0, false, kGreen)},
    {"natural", "heath", Fill(Group::Land, 1, 0, false, kGreen)},
    {"natural", "grassland", Fill(Group::Land, 1, 0, false, kGreen)},
    {"natural", "bare_rock", Fill(Group::Land, 1, 0, false, kRock)},
    {"natural", "scree", Fill(Group::Land, 1, 0, false, kRock)},
    {"landuse", "meadow", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "grass", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "farmland", Fill(Group::Land, 1, 0, false, u"#rEEF0D5")},
    {"landuse", "orchard", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "vineyard", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "allotments", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "village_green", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "recreation_ground", Fill(Group::Land, 1, 0, false, kGreen)},
    {"landuse", "cemetery", Fill(Group::Land, 1, 0, false, u"#rAACBAF")},
    {"leisure", "park", Fill(Group::Land, 1, 0, false, kGreen)},
    {"leisure", "garden", Fill(Group::Land, 1, 0, false, kGreen)},
    {"leisure", "golf_course", Fill(Group::Land, 1, 0, false, kGreen)},
    {"leisure", "pitch", Fill(Group::Land, 1, kStreetDetail, false, u"#rAAE0CB")},
    {"landuse", "residential", Fill(Group::Land, 0, 0, false, kBuiltUp)},
    {"landuse", "commercial", Fill(Group::Land, 0, 0, false, u"#rF2DAD9")},
    {"landuse", "retail", Fill(Group::Land, 0, 0, false, u"#rF2DAD9")},
    {"landuse", "industrial", Fill(Group::Land, 0, 0, false, u"#rEBDBE8")},
    {"landuse", "farmyard", Fill(Group::Land, 0, 0, false, u"#rF5DCBA")},
    {"landuse", "railway", Fill(Group::Land, 0, 0, false, kBuiltUp)},
};

// Places are drawn as a dot, larger for larger places; their names come with attribute 102.
constexpr Rule kNodeRules[] = {
    {"place", "city", Place(3, 0, true, u"#fTahoma:12 s8226 r000000")},
    {"place", "town", Place(3, 0, true, u"#fTahoma:10 s8226 r000000")},
    {"place", "village", Place(2, 0, true, u"#fTahoma:8 s8226 r000000")},
    {"place", "suburb", Place(1, kTownDetail, false, u"#fTahoma:6 s8226 r404040")},
    {"place", "hamlet", Place(1, kTownDetail, false, u"#fTahoma:6 s8226 r404040")},
    {"place", "locality", Place(1, kTownDetail, false, u"#fTahoma:6 s8226 r404040")},
    {"amenity", "fuel", Symbol(u"F")},
    {"amenity", "parking", Symbol(u"P")},
    {"amenity", "hospital", Symbol(u"H")},
    {"amenity", "pharmacy", Symbol(u"+")},
    {"amenity", "police", Symbol(u"Pol")},
    {"amenity", "post_office", Symbol(u"Post")},
    {"amenity", "school", Symbol(u"Sch")},
    {"amenity", "townhall", Symbol(u"TH")},
    {"amenity", "place_of_worship", Symbol(u"\u2020")},
    {"amenity", "restaurant", Symbol(u"R")},
    {"amenity", "cafe", Symbol(u"C")},
    {"tourism", "hotel", Symbol(u"Hotel")},
    {"tourism", "information", Symbol(u"i")},
    {"railway", "station", Symbol(u"St")},
    {"railway", "halt", Symbol(u"St")},
};

template <std::size_t N>
std::optional<Portrayal> FirstMatch(const Rule (&rules)[N], const Tags& tags) {
    for (const Rule& rule : rules) {
        const std::string_view value = TagValue(tags, rule.key);
        if (value.empty()) continue;
        if (rule.value == value || (rule.value == "*" && value != "no")) return rule.portrayal;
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

std::optional<Portrayal> ClassifyWay(const Tags& tags, int boundaryLevel) {
    if (TagValue(tags, "area") == "yes") return std::nullopt;
    if (auto portrayal = FirstMatch(kWayRules, tags)) return portrayal;
    const int level = LowestLevel(TaggedBoundaryLevel(tags), boundaryLevel);
    if (level < 1 || level > kLowestBoundaryLevel) return std::nullopt;
    return Line(0, 0, level <= kOverviewBoundaryLevel, kBoundaryStyle);
}

std::optional<Portrayal> ClassifyArea(const Tags& tags) {
    return FirstMatch(kAreaRules, tags);
}

std::optional<Portrayal> ClassifyNode(const Tags& tags) {
    const std::optional<Portrayal> portrayal = FirstMatch(kNodeRules, tags);
    // A place is only its name on the map.
    if (portrayal && portrayal->classCode == kClassText && TagValue(tags, "name").empty()) {
        return std::nullopt;
    }
    return portrayal;
}

}  // namespace mv::mapmaker
