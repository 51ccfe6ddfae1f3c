#include "mapmaker/map_features.h"

#include <algorithm>
#include <tuple>

#include "platform/text.h"

namespace mv::mapmaker {
namespace {

std::u16string NameOf(const Tags& tags) {
    return platform::Utf8ToUtf16(TagValue(tags, "name"));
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
        if (const auto portrayal = ClassifyNode(node.tags)) {
            features.push_back(
                {*portrayal, Shape::Point, node.id, 0, NameOf(node.tags), {{node.position}}});
        }
    }
    for (const OsmWay& way : data.ways) {
        if (way.points.size() < 2) continue;
        if (const auto portrayal = ClassifyWay(way.tags, way.boundaryLevel)) {
            features.push_back(
                {*portrayal, Shape::Line, way.id, 0, NameOf(way.tags), {way.points}});
        }
    }
    for (const OsmArea& area : data.areas) {
        const auto portrayal = ClassifyArea(area.tags);
        if (!portrayal) continue;
        // One feature per outer ring: the display list judges a feature by its first ring.
        u32 sequence = 0;
        for (const Polygon& polygon : area.polygons) {
            if (!IsRing(polygon.outer)) continue;
            MapFeature& feature = features.emplace_back(
                MapFeature{*portrayal, Shape::Area, area.id, sequence++, NameOf(area.tags), {}});
            feature.parts.push_back(polygon.outer);
            for (const std::vector<Position>& inner : polygon.inners) {
                if (IsRing(inner)) feature.parts.push_back(inner);
            }
        }
    }
    std::sort(features.begin(), features.end(), DrawsBefore);
    return features;
}

}  // namespace mv::mapmaker
