#include "mapmaker/road_network.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "platform/text.h"

namespace mv::mapmaker {
namespace {

struct RoadKind {
    std::string_view highway;
    u8 speed;  // km/h where the way gives none
};

constexpr RoadKind kRoadKinds[] = {
    {"motorway", 120}, {"motorway_link", 60}, {"trunk", 90},        {"trunk_link", 50},
    {"primary", 80},   {"primary_link", 50},  {"secondary", 70},    {"secondary_link", 45},
    {"tertiary", 60},  {"tertiary_link", 40}, {"unclassified", 50}, {"residential", 40},
    {"road", 40},      {"living_street", 10}, {"service", 20},
};

constexpr u8 kMaxSpeed = 127;

// The number at the start of a maxspeed tag, in km/h ("50", "80 mph"); nothing for the rest
// ("none", "CH:urban", "signals").
std::optional<u8> TaggedSpeed(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value <= 0) return std::nullopt;
    f64 kmh = value;
    if (std::string_view(end, static_cast<std::size_t>(text.data() + text.size() - end))
            .find("mph") != std::string_view::npos) {
        kmh *= 1.609344;
    }
    return static_cast<u8>(std::min<f64>(std::round(kmh), kMaxSpeed));
}

u8 LinkType(const Tags& tags, std::string_view highway) {
    const std::string_view oneway = TagValue(tags, "oneway");
    if (oneway == "yes" || oneway == "true" || oneway == "1") return kOneWay;
    if (oneway == "-1" || oneway == "reverse") return kOneWayAgainst;
    if (oneway == "no") return kTwoWay;
    // Roundabouts and motorways are one-way unless tagged otherwise.
    if (TagValue(tags, "junction") == "roundabout" || highway == "motorway") return kOneWay;
    return kTwoWay;
}

}  // namespace

std::optional<RoadProfile> RoadProfileOf(const Tags& tags) {
    const std::string_view highway = TagValue(tags, "highway");
    const auto kind = std::find_if(std::begin(kRoadKinds), std::end(kRoadKinds),
                                   [&](const RoadKind& k) { return k.highway == highway; });
    if (kind == std::end(kRoadKinds) || TagValue(tags, "area") == "yes") return std::nullopt;
    return RoadProfile{LinkType(tags, highway),
                       TaggedSpeed(TagValue(tags, "maxspeed")).value_or(kind->speed)};
}

std::vector<Road> BuildRoadNetwork(const std::vector<OsmWay>& ways) {
    std::vector<std::pair<const OsmWay*, RoadProfile>> roadWays;
    for (const OsmWay& way : ways) {
        if (way.points.size() < 2) continue;
        if (const std::optional<RoadProfile> profile = RoadProfileOf(way.tags)) {
            roadWays.emplace_back(&way, *profile);
        }
    }
    // A node is a junction when roads pass it more than once: two roads, or one road twice.
    std::unordered_map<i64, u32> passes;
    for (const auto& [way, profile] : roadWays) {
        for (const i64 node : way->nodeIds)
            ++passes[node];
    }

    std::vector<Road> roads;
    for (const auto& [way, profile] : roadWays) {
        Road& road = roads.emplace_back();
        road.wayId = way->id;
        road.name = platform::Utf8ToUtf16(TagValue(way->tags, "name"));
        road.profile = profile;
        std::size_t start = 0;
        for (std::size_t i = 1; i < way->points.size(); ++i) {
            if (i + 1 < way->points.size() && passes[way->nodeIds[i]] < 2) continue;
            road.pieces.emplace_back(way->points.begin() + static_cast<std::ptrdiff_t>(start),
                                     way->points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            start = i;
        }
    }
    return roads;
}

}  // namespace mv::mapmaker
