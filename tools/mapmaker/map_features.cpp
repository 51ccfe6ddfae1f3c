#include "mapmaker/map_features.h"

#include <algorithm>
#include <tuple>

#include "mapmaker/name_chains.h"
#include "platform/text/text.h"

namespace mv::mapmaker {
namespace {

std::u16string NameOf(const Tags& tags) {
    return platform::Utf8ToUtf16(TagValue(tags, "name"));
}

// What a label writes: the name, or for a road without one its number.
std::u16string LabelOf(const Tags& tags) {
    const std::string_view name = TagValue(tags, "name");
    return platform::Utf8ToUtf16(name.empty() ? TagValue(tags, "ref") : name);
}

// The features of a point or a line: its object with its name, then what its look adds. Arrows
// follow the direction of travel, so a road that is one-way against its way is turned round.
void AddLook(const Look& look, Shape shape, i64 sourceId, const Tags& tags,
             const std::vector<Position>& points, std::vector<MapFeature>& features) {
    features.push_back({look.object, shape, sourceId, 0, NameOf(tags), {points}});
    if (look.casing) features.push_back({*look.casing, shape, sourceId, 0, {}, {points}});
    if (look.arrows) {
        MapFeature& arrows =
            features.emplace_back(MapFeature{*look.arrows, shape, sourceId, 0, {}, {points}});
        if (look.arrowsAgainstWay) std::reverse(arrows.parts[0].begin(), arrows.parts[0].end());
    }
    if (look.label) {
        std::u16string text = LabelOf(tags);
        if (!text.empty()) {
            features.push_back({*look.label, shape, sourceId, 0, std::move(text), {points}});
        }
    }
}

// The house number of an address at `at`, when the tags give one.
void AddHouseNumber(i64 sourceId, const Tags& tags, const Position& at,
                    std::vector<MapFeature>& features) {
    const std::string_view number = TagValue(tags, "addr:housenumber");
    if (number.empty()) return;
    features.push_back(
        {HouseNumber(), Shape::Point, sourceId, 0, platform::Utf8ToUtf16(number), {{at}}});
}

// A ring needs three corners and its closing point.
bool IsRing(const std::vector<Position>& ring) {
    return ring.size() >= 4 && ring.front() == ring.back();
}

}  // namespace

GeoBox MapFeature::Box() const {
    GeoBox box;
    for (const std::vector<Position>& part : parts)
        box.Extend(BoxOf(part));
    return box;
}

bool DrawsBefore(const MapFeature& a, const MapFeature& b) {
    return std::tuple(a.portrayal.group, a.portrayal.rank, a.sourceId, a.sequence) <
           std::tuple(b.portrayal.group, b.portrayal.rank, b.sourceId, b.sequence);
}

std::vector<MapFeature> CollectFeatures(const OsmData& data) {
    std::vector<MapFeature> features;
    for (const OsmNode& node : data.nodes) {
        if (const auto look = ClassifyNode(node.tags)) {
            AddLook(*look, Shape::Point, node.id, node.tags, {node.position}, features);
        } else {
            // A place that shows its sign needs no number beside it.
            AddHouseNumber(node.id, node.tags, node.position, features);
        }
    }
    for (const OsmWay& way : data.ways) {
        if (way.points.size() < 2) continue;
        if (const auto look = ClassifyWay(way.tags, way.boundaryLevel)) {
            AddLook(*look, Shape::Line, way.id, way.tags, way.points, features);
        }
    }
    for (const OsmArea& area : data.areas) {
        const auto look = ClassifyArea(area.tags);
        if (!look) continue;
        // A building's number stands in the middle of its outline.
        if (!TagValue(area.tags, "building").empty() && !area.polygons.empty()) {
            AddHouseNumber(area.id, area.tags, BoxOf(area.polygons.front().outer).Centre(),
                           features);
        }
        // One feature per outer ring: the display list judges a feature by its first ring.
        u32 sequence = 0;
        for (const Polygon& polygon : area.polygons) {
            if (!IsRing(polygon.outer)) continue;
            MapFeature& feature = features.emplace_back(
                MapFeature{look->object, Shape::Area, area.id, sequence++, NameOf(area.tags), {}});
            feature.parts.push_back(polygon.outer);
            for (const std::vector<Position>& inner : polygon.inners) {
                if (IsRing(inner)) feature.parts.push_back(inner);
            }
        }
    }
    ChainLineNames(features);
    std::sort(features.begin(), features.end(), DrawsBefore);
    return features;
}

}  // namespace mv::mapmaker
