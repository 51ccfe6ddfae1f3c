#include "mapmaker/road_restrictions.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace mv::mapmaker {
namespace {

// A restriction as far as cars are concerned: its from way, via node, to way and value.
struct CarRestriction {
    i64 from = 0;
    i64 via = 0;
    i64 to = 0;
    std::string_view value;
};

bool ExceptsCars(const Tags& tags) {
    std::string_view except = TagValue(tags, "except");
    while (!except.empty()) {
        const std::size_t end = std::min(except.find(';'), except.size());
        if (except.substr(0, end) == "motorcar") return true;
        except.remove_prefix(std::min(end + 1, except.size()));
    }
    return false;
}

std::optional<CarRestriction> CarRestrictionOf(const OsmRestriction& relation) {
    const std::string_view type = TagValue(relation.tags, "type");
    if (type != "restriction" && type != "restriction:motorcar") return std::nullopt;
    std::string_view value = TagValue(relation.tags, "restriction:motorcar");
    if (value.empty() && type == "restriction") value = TagValue(relation.tags, "restriction");
    if (value.empty() || ExceptsCars(relation.tags)) return std::nullopt;
    CarRestriction kept{0, 0, 0, value};
    int from = 0, via = 0, to = 0;
    for (const OsmMember& member : relation.members) {
        if (member.role == "from" && member.type == 'w') {
            kept.from = member.ref;
            ++from;
        } else if (member.role == "via") {
            // Restrictions through a via way are not turns at one node.
            if (member.type != 'n') return std::nullopt;
            kept.via = member.ref;
            ++via;
        } else if (member.role == "to" && member.type == 'w') {
            kept.to = member.ref;
            ++to;
        }
    }
    if (from != 1 || via != 1 || to != 1) return std::nullopt;
    return kept;
}

bool EndsAt(const RoadLine& line, i64 node) {
    return line.nodes.front() == node || line.nodes.back() == node;
}

bool IsOfWay(const RoadLine& line, i64 way) {
    return std::find(line.wayIds.begin(), line.wayIds.end(), way) != line.wayIds.end();
}

// Whether a car may drive along `line` into `node` (or, with `leaving`, away from it).
bool PassableAt(const RoadLine& line, i64 node, bool leaving) {
    const bool alongPoints = (line.nodes.back() == node) != leaving;
    return line.profile.linkType != (alongPoints ? kOneWayAgainst : kOneWay);
}

// The line of `way` that ends at `node` and can be driven into it (or, with `leaving`, away from
// it). A way that passes through the node has two such lines, of which a one-way road offers
// only one.
std::optional<std::size_t> LineOfWayAt(const std::vector<RoadLine>& lines, i64 way, i64 node,
                                       bool leaving) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RoadLine& line = lines[i];
        if (EndsAt(line, node) && IsOfWay(line, way) && PassableAt(line, node, leaving)) return i;
    }
    return std::nullopt;
}

}  // namespace

std::unordered_set<i64> RestrictionViaNodes(const std::vector<OsmRestriction>& restrictions) {
    std::unordered_set<i64> nodes;
    for (const OsmRestriction& relation : restrictions) {
        if (const auto restriction = CarRestrictionOf(relation)) nodes.insert(restriction->via);
    }
    return nodes;
}

std::vector<TurnBan> ResolveRestrictions(const std::vector<OsmRestriction>& restrictions,
                                         const std::vector<RoadLine>& lines) {
    std::vector<TurnBan> bans;
    for (const OsmRestriction& relation : restrictions) {
        const auto restriction = CarRestrictionOf(relation);
        if (!restriction) continue;
        const i64 via = restriction->via;
        const auto from = LineOfWayAt(lines, restriction->from, via, false);
        const auto to = LineOfWayAt(lines, restriction->to, via, true);
        if (!from || !to) continue;
        const auto ban = [&](std::size_t onto) {
            bans.push_back(
                {*from, lines[*from].nodes.front() == via, onto, lines[onto].nodes.back() == via});
        };
        if (restriction->value.starts_with("no_")) {
            ban(*to);
        } else if (restriction->value.starts_with("only_")) {
            // Every piece of the to-way obeys the rule: a way through the node goes on both
            // ways.
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (EndsAt(lines[i], via) && !IsOfWay(lines[i], restriction->to)) ban(i);
            }
        }
    }
    return bans;
}

}  // namespace mv::mapmaker
