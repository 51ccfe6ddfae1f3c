#include "mapmaker/road_network.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>
#include <unordered_map>

#include "core/map/geometry/angle_units.h"
#include "platform/text/text.h"

namespace mv::mapmaker {
namespace {

struct HighwayKind {
    std::string_view highway;
    u8 speed;  // km/h where the way gives none
};

constexpr HighwayKind kHighways[] = {
    {"motorway", 120}, {"motorway_link", 60}, {"trunk", 90},        {"trunk_link", 50},
    {"primary", 80},   {"primary_link", 50},  {"secondary", 70},    {"secondary_link", 45},
    {"tertiary", 60},  {"tertiary_link", 40}, {"unclassified", 50}, {"residential", 40},
    {"road", 40},      {"living_street", 10}, {"service", 20},      {"track", 20},
};

// Speed limits named by zone rather than by number.
struct SpeedZone {
    std::string_view zone;
    u8 kmh;
};
constexpr SpeedZone kSpeedZones[] = {
    {"AT:urban", 50}, {"AT:rural", 100}, {"AT:trunk", 100},       {"AT:motorway", 130},
    {"CH:urban", 50}, {"CH:rural", 80},  {"CH:trunk", 100},       {"CH:motorway", 120},
    {"DE:urban", 50}, {"DE:rural", 100}, {"DE:living_street", 7}, {"LI:urban", 50},
    {"LI:rural", 80}, {"CH:zone30", 30}, {"DE:zone30", 30},
};
constexpr u8 kWalkKmh = 7;
constexpr u8 kMaxSpeed = 127;
constexpr f64 kUTurnLaneMetres = 50.0;

// The access tags from the most specific to the most general, for cars.
constexpr std::string_view kAccessKeys[] = {"motorcar", "motor_vehicle", "vehicle", "access"};

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The value of the most specific access tag a way has; empty for none.
std::string_view CarAccess(const Tags& tags) {
    for (const std::string_view key : kAccessKeys) {
        const std::string_view value = TagValue(tags, key);
        if (!value.empty()) return value;
    }
    return {};
}

u8 LinkType(const Tags& tags, std::string_view highway) {
    const std::string_view oneway = TagValue(tags, "oneway");
    if (IsOneOf(oneway, {"yes", "true", "1"})) return kOneWay;
    if (IsOneOf(oneway, {"-1", "reverse"})) return kOneWayAgainst;
    if (oneway == "no") return kTwoWay;
    // Roundabouts and motorways are one-way unless tagged otherwise.
    if (IsOneOf(TagValue(tags, "junction"), {"roundabout", "circular"}) ||
        IsOneOf(highway, {"motorway", "motorway_link"})) {
        return kOneWay;
    }
    return kTwoWay;
}

u8 KindOf(const Tags& tags, std::string_view highway) {
    if (IsOneOf(TagValue(tags, "junction"), {"roundabout", "circular"})) return kKindRoundabout;
    if (TagValue(tags, "side_road") == "yes") return kKindSidePassage;
    if (highway.ends_with("_link")) return kKindLink;
    return kKindNone;
}

f64 Metres(const Position& a, const Position& b) {
    constexpr f64 kEarthRadius = 6371000.0;
    const f64 x =
        (b.lon - a.lon) * kRadiansPerDegree * std::cos((a.lat + b.lat) / 2 * kRadiansPerDegree);
    const f64 y = (b.lat - a.lat) * kRadiansPerDegree;
    return std::hypot(x, y) * kEarthRadius;
}

f64 WayMetres(const OsmWay& way) {
    f64 length = 0.0;
    for (std::size_t i = 1; i < way.points.size(); ++i)
        length += Metres(way.points[i - 1], way.points[i]);
    return length;
}

struct RoadWay {
    const OsmWay* way;
    RoadProfile profile;
    std::u16string name;
};

// Short ways that join two one-way carriageways of one name running opposite ways.
void MarkUTurnLanes(std::vector<RoadWay>& roads) {
    std::unordered_map<i64, std::vector<const RoadWay*>> oneWaysAt;
    for (const RoadWay& road : roads) {
        if (road.profile.linkType == kTwoWay || road.name.empty()) continue;
        for (const i64 node : road.way->nodeIds)
            oneWaysAt[node].push_back(&road);
    }
    // The way's overall heading in its direction of travel.
    const auto heading = [](const RoadWay& road) {
        const Position& a = road.way->points.front();
        const Position& b = road.way->points.back();
        const f64 sign = road.profile.linkType == kOneWayAgainst ? -1.0 : 1.0;
        return std::pair{sign * (b.lon - a.lon) * std::cos(a.lat * kRadiansPerDegree),
                         sign * (b.lat - a.lat)};
    };
    for (RoadWay& lane : roads) {
        if (WayMetres(*lane.way) > kUTurnLaneMetres) continue;
        const auto first = oneWaysAt.find(lane.way->nodeIds.front());
        const auto last = oneWaysAt.find(lane.way->nodeIds.back());
        if (first == oneWaysAt.end() || last == oneWaysAt.end()) continue;
        for (const RoadWay* a : first->second) {
            for (const RoadWay* b : last->second) {
                if (a == &lane || b == &lane || a == b || a->name != b->name) continue;
                const auto [ax, ay] = heading(*a);
                const auto [bx, by] = heading(*b);
                if (ax * bx + ay * by < 0) lane.profile.kind = kKindUTurnLane;
            }
        }
    }
}

RoadLine Piece(const RoadWay& road, std::size_t from, std::size_t to) {
    const auto begin = static_cast<std::ptrdiff_t>(from);
    const auto end = static_cast<std::ptrdiff_t>(to) + 1;
    return {{road.way->id},
            road.name,
            road.profile,
            {road.way->nodeIds.begin() + begin, road.way->nodeIds.begin() + end},
            {road.way->points.begin() + begin, road.way->points.begin() + end}};
}

// Cuts a line that ends where it begins in two, so that no line is a loop.
void AddWithoutLoop(RoadLine line, std::vector<RoadLine>& lines) {
    if (line.nodes.front() != line.nodes.back()) {
        lines.push_back(std::move(line));
        return;
    }
    if (line.nodes.size() < 3) return;
    const auto middle = static_cast<std::ptrdiff_t>(line.nodes.size() / 2);
    RoadLine second{line.wayIds,
                    line.name,
                    line.profile,
                    {line.nodes.begin() + middle, line.nodes.end()},
                    {line.points.begin() + middle, line.points.end()}};
    line.nodes.resize(static_cast<std::size_t>(middle) + 1);
    line.points.resize(static_cast<std::size_t>(middle) + 1);
    lines.push_back(std::move(line));
    lines.push_back(std::move(second));
}

void Reverse(RoadLine& line) {
    std::reverse(line.nodes.begin(), line.nodes.end());
    std::reverse(line.points.begin(), line.points.end());
}

// Joins lines that meet alone at a node with the same name and profile. One-way lines join only
// head to tail.
void MergeLines(std::vector<RoadLine>& lines, const std::unordered_set<i64>& keepNodes) {
    struct End {
        std::size_t line;
        bool last;
    };
    std::map<i64, std::vector<End>> ends;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ends[lines[i].nodes.front()].push_back({i, false});
        ends[lines[i].nodes.back()].push_back({i, true});
    }
    std::vector<bool> gone(lines.size(), false);
    const auto renameEnd = [&ends](i64 node, std::size_t from, End to) {
        for (End& end : ends[node]) {
            if (end.line == from) end = to;
        }
    };
    for (auto& [node, at] : ends) {
        if (at.size() != 2 || keepNodes.contains(node) || at[0].line == at[1].line) continue;
        End a = at[0], b = at[1];
        if (!a.last && b.last) std::swap(a, b);
        RoadLine& first = lines[a.line];
        RoadLine& second = lines[b.line];
        if (first.name != second.name || first.profile != second.profile) continue;
        const bool twoWay = first.profile.linkType == kTwoWay;
        if (a.last == b.last && !twoWay) continue;
        const i64 farOfFirst = a.last ? first.nodes.front() : first.nodes.back();
        const i64 farOfSecond = b.last ? second.nodes.front() : second.nodes.back();
        if (farOfFirst == farOfSecond) continue;
        if (!a.last) {
            Reverse(first);
            renameEnd(farOfFirst, a.line, {a.line, false});
        }
        if (b.last) Reverse(second);
        first.nodes.insert(first.nodes.end(), second.nodes.begin() + 1, second.nodes.end());
        first.points.insert(first.points.end(), second.points.begin() + 1, second.points.end());
        first.wayIds.insert(first.wayIds.end(), second.wayIds.begin(), second.wayIds.end());
        renameEnd(farOfSecond, b.line, {a.line, true});
        gone[b.line] = true;
        at.clear();
    }
    std::vector<RoadLine> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!gone[i]) kept.push_back(std::move(lines[i]));
    }
    lines = std::move(kept);
}

}  // namespace

std::optional<u8> MaxspeedKmh(std::string_view text) {
    if (text == "walk") return kWalkKmh;
    for (const SpeedZone& zone : kSpeedZones) {
        if (zone.zone == text) return std::min(zone.kmh, kMaxSpeed);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value <= 0) return std::nullopt;
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    f64 kmh = value;
    if (unit == " mph" || unit == "mph") {
        kmh *= 1.609344;
    } else if (!unit.empty()) {
        return std::nullopt;
    }
    return static_cast<u8>(std::clamp<f64>(std::round(kmh), 1, kMaxSpeed));
}

std::optional<RoadProfile> RoadProfileOf(const Tags& tags) {
    const std::string_view highway = TagValue(tags, "highway");
    const auto kind = std::find_if(std::begin(kHighways), std::end(kHighways),
                                   [&](const HighwayKind& k) { return k.highway == highway; });
    if (kind == std::end(kHighways) || TagValue(tags, "area") == "yes" ||
        IsOneOf(TagValue(tags, "oneway"), {"reversible", "alternating"})) {
        return std::nullopt;
    }
    const std::string_view access = CarAccess(tags);
    if (IsOneOf(access, {"no", "private", "agricultural", "forestry"})) return std::nullopt;
    // Tracks are for farm and forest vehicles unless their tags let cars in.
    if (highway == "track" && access.empty()) return std::nullopt;
    return RoadProfile{LinkType(tags, highway),
                       MaxspeedKmh(TagValue(tags, "maxspeed")).value_or(kind->speed),
                       KindOf(tags, highway)};
}

std::u16string RoadNameOf(const Tags& tags) {
    const std::string_view name = TagValue(tags, "name");
    const std::string_view ref = TagValue(tags, "ref");
    if (!name.empty() && !ref.empty()) {
        return platform::Utf8ToUtf16(std::string(name) + " (" + std::string(ref) + ")");
    }
    return platform::Utf8ToUtf16(name.empty() ? ref : name);
}

std::vector<RoadLine> BuildRoadNetwork(const std::vector<OsmWay>& ways,
                                       const std::unordered_set<i64>& keepNodes) {
    std::vector<RoadWay> roads;
    for (const OsmWay& way : ways) {
        if (way.points.size() < 2) continue;
        if (const std::optional<RoadProfile> profile = RoadProfileOf(way.tags)) {
            roads.push_back({&way, *profile, RoadNameOf(way.tags)});
        }
    }
    MarkUTurnLanes(roads);
    // A node is a junction when roads pass it more than once: two roads, or one road twice.
    std::unordered_map<i64, u32> passes;
    for (const RoadWay& road : roads) {
        for (const i64 node : road.way->nodeIds)
            ++passes[node];
    }
    std::vector<RoadLine> lines;
    for (const RoadWay& road : roads) {
        const std::size_t count = road.way->nodeIds.size();
        std::size_t start = 0;
        for (std::size_t i = 1; i < count; ++i) {
            if (i + 1 < count && passes[road.way->nodeIds[i]] < 2) continue;
            AddWithoutLoop(Piece(road, start, i), lines);
            start = i;
        }
    }
    MergeLines(lines, keepNodes);
    return lines;
}

}  // namespace mv::mapmaker
