#include "mapmaker/feature_writer.h"

#include <optional>
#include <vector>

#include "mapmaker/object_codes.h"

namespace mv::mapmaker {
namespace {

using cellwriter::GeoRef;

// The geometry reference of a feature's geometry, nothing when none of it is left.
std::optional<u32> AddGeometry(CellBuilder& builder, const MapFeature& feature) {
    switch (feature.shape) {
        case Shape::Point:
            return GeoRef(builder.AddPoint(feature.parts.front().front()), cellwriter::kRefPoint);
        case Shape::Line:
            if (const auto line = builder.AddLine(feature.parts.front())) {
                return GeoRef(*line, cellwriter::kRefLine);
            }
            return std::nullopt;
        case Shape::Area: {
            std::vector<u32> rings;
            for (const std::vector<Position>& part : feature.parts) {
                const std::optional<u32> line = builder.AddRing(part);
                // Without its outer ring an area has nothing to fill.
                if (!line && rings.empty()) return std::nullopt;
                if (!line) continue;
                const u32 area = builder.AddArea({GeoRef(*line, cellwriter::kRefLine)});
                rings.push_back(GeoRef(area, cellwriter::kRefArea));
            }
            return GeoRef(builder.AddRefList(std::move(rings)), cellwriter::kRefList);
        }
    }
    return std::nullopt;
}

}  // namespace

bool AddMapFeature(CellBuilder& builder, const MapFeature& feature, i32 hiddenAtMost) {
    const std::optional<u32> geometry = AddGeometry(builder, feature);
    if (!geometry) return false;
    const Portrayal& portrayal = feature.portrayal;
    const u32 object = builder.AddObject(portrayal.classCode);
    builder.AddText(object, kAttrCodeName, feature.name);
    if (hiddenAtMost > 0) builder.AddInteger(object, kAttrCodeHiddenAtMost, hiddenAtMost);
    if (portrayal.hideAbove > 0) {
        builder.AddInteger(object, kAttrCodeHiddenAbove, portrayal.hideAbove);
    }
    builder.AddText(object, kAttrCodeStyle, portrayal.style);
    builder.AddText(object, kAttrCodeSymbolText, portrayal.symbol);
    builder.AddFeature(object, *geometry);
    return true;
}

void AddRoad(CellBuilder& builder, const Road& road) {
    std::vector<u32> lines;
    for (const std::vector<Position>& piece : road.pieces) {
        if (const auto line = builder.AddLine(piece)) lines.push_back(*line);
    }
    if (lines.empty()) return;
    const u32 object = builder.AddObject(kClassLine);
    builder.AddText(object, kAttrCodeName, road.name);
    builder.AddInteger(object, kAttrCodeRoadLink, road.profile.linkType);
    builder.AddInteger(object, kAttrCodeRoadSpeed, road.profile.speed);
    for (const u32 line : lines)
        builder.AddFeature(object, GeoRef(line, cellwriter::kRefLine));
}

}  // namespace mv::mapmaker
