#include "mapmaker/road_look.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "mapmaker/portrayal_rules.h"
#include "mapmaker/road_network.h"

namespace mv::mapmaker {
namespace {

using namespace rules;

// Names of streets are small and plain; names of the major roads a size larger and bold. Both
// lie centred on the road over a halo, white by day and dark at night; their mid grey keeps 3:1
// against either.
constexpr TextLook kStreetName{8, 0x8F8F8F, false, true, 6, 24, 0, {}};
constexpr TextLook kMajorRoadName{9, 0x8F8F8F, true, true, 6, 24, 0, {}};

// The arrow glyph of the symbol font every 12 mm along the road, about as high as a street's
// colour is wide.
constexpr std::u16string_view kArrows = u"#fS52-C:8 s116 p1200 r3F5277";

struct RoadKind {
    std::string_view highway;
    u8 importance;  // 0 (paths) to 15 (motorways): orders casings, colours and names
    i32 hideAbove;
    bool overview;
    std::u16string_view casing;  // empty for paths, which are dashes of their own
    std::u16string_view colour;
    i32 nameHideAbove;  // 0: the name is not written
    const TextLook* nameLook;
};

constexpr u8 kMostImportant = 15;

// Widths in 1/100 mm. Major roads are warm tints in dark casings; streets are white in grey
// casings; tracks and paths are thin dashes, so they never look like roads for cars. At night
// the engine dims road colours to 40 % of their lightness, so every core is light enough by day
// to stay above the night ground, the more important roads at least as light as the others:
// warm tints keep their lightness at night better than white does.
constexpr RoadKind kRoadKinds[] = {
    {"motorway", 15, 0, true, u"#r9A3B22 w200", u"#rFFF0E2 w150", kMajorNameDetail,
     &kMajorRoadName},
    {"motorway_link", 14, 0, true, u"#r9A3B22 w140", u"#rFFF0E2 w100", 0, nullptr},
    {"trunk", 13, 0, true, u"#r9C5A22 w190", u"#rFFE6C2 w140", kMajorNameDetail, &kMajorRoadName},
    {"trunk_link", 12, 0, true, u"#r9C5A22 w140", u"#rFFE6C2 w100", 0, nullptr},
    {"primary", 11, kCountryDetail, true, u"#r9A7430 w175", u"#rFFE4A8 w130", kMajorNameDetail,
     &kMajorRoadName},
    {"primary_link", 10, kCountryDetail, true, u"#r9A7430 w130", u"#rFFE4A8 w90", 0, nullptr},
    {"secondary", 9, kRegionDetail, true, u"#r8F8540 w160", u"#rFFE986 w115", kMajorNameDetail,
     &kMajorRoadName},
    {"secondary_link", 8, kRegionDetail, true, u"#r8F8540 w120", u"#rFFE986 w85", 0, nullptr},
    {"tertiary", 7, 0, false, u"#r8F8877 w140", u"#rEEE8CB w100", kStreetDetail, &kStreetName},
    {"tertiary_link", 6, 0, false, u"#r8F8877 w115", u"#rEEE8CB w80", 0, nullptr},
    {"unclassified", 5, kStreetDetail, false, u"#rA39C92 w125", u"#rFFFFFF w85", kLaneDetail,
     &kStreetName},
    {"residential", 5, kStreetDetail, false, u"#rA39C92 w125", u"#rFFFFFF w85", kLaneDetail,
     &kStreetName},
    {"road", 5, kStreetDetail, false, u"#rA39C92 w125", u"#rFFFFFF w85", kLaneDetail, &kStreetName},
    {"living_street", 4, kStreetDetail, false, u"#rA39C92 w120", u"#rF5F3EF w80", kLaneDetail,
     &kStreetName},
    {"pedestrian", 3, kLaneDetail, false, u"#rADA69C w110", u"#rF4F1EC w75", kLaneDetail,
     &kStreetName},
    {"service", 2, kLaneDetail, false, u"#rADA69C w90", u"#rFFFFFF w55", 0, nullptr},
    {"track", 1, kLaneDetail, false, {}, u"#rA67C52 w35 p160:60", 0, nullptr},
    {"footway", 0, kPathDetail, false, {}, u"#rC0705E w25 p70:50", 0, nullptr},
    {"path", 0, kPathDetail, false, {}, u"#rC0705E w25 p70:50", 0, nullptr},
    {"steps", 0, kPathDetail, false, {}, u"#rC0705E w60 p15:25", 0, nullptr},
    {"cycleway", 0, kPathDetail, false, {}, u"#r4A78C8 w25 p70:50", 0, nullptr},
    {"bridleway", 0, kPathDetail, false, {}, u"#r6A8F4A w25 p70:50", 0, nullptr},
};

}  // namespace

std::optional<Look> ClassifyRoad(const Tags& tags) {
    const std::string_view highway = TagValue(tags, "highway");
    const auto kind = std::find_if(std::begin(kRoadKinds), std::end(kRoadKinds),
                                   [&](const RoadKind& k) { return k.highway == highway; });
    if (kind == std::end(kRoadKinds)) return std::nullopt;

    Look look{
        LinePortrayal(kRoadRank + kind->importance, kind->hideAbove, kind->overview, kind->colour)};
    if (!kind->casing.empty()) {
        look.casing = LinePortrayal(kCasingRank + kind->importance, kind->hideAbove, kind->overview,
                                    kind->casing);
    }
    // Each carriageway of a motorway is one-way by nature; arrows would only clutter it.
    const std::optional<RoadProfile> profile = RoadProfileOf(tags);
    if (profile && profile->linkType != kTwoWay && highway != "motorway") {
        look.arrows = LinePortrayal(kArrowRank, kLaneDetail, false, kArrows);
        look.arrowsAgainstWay = profile->linkType == kOneWayAgainst;
    }
    if (kind->nameLook != nullptr) {
        look.label = NamePortrayal(kRoadNameRank + (kMostImportant - kind->importance),
                                   kind->nameHideAbove, false, *kind->nameLook);
    }
    return look;
}

}  // namespace mv::mapmaker
