#include "cellwriter/road_cell.h"

#include <utility>

namespace mv::cellwriter {
namespace {

constexpr u16 kLinkType = 1698;
constexpr u16 kLinkTypeWide = 1651;
constexpr u16 kSpeed = 1699;
constexpr u16 kSpeedWide = 1653;
constexpr u16 kName = 102;
constexpr u16 kRoadKind = 1697;
constexpr u16 kLineClass = 1000;
constexpr u8 kInteger = 4;

// The 1698 and 1699 values are bytes, read from the value's first byte.
u32 ByteValue(i32 value) {
    return static_cast<u8>(value);
}

}  // namespace

RoadCell::RoadCell() {
    cell_.datum = "W84";
    cell_.originLatitude = 0.8228;
    cell_.secondParameter = 0.1662;
    cell_.scale = 10000.0;
    cell_.trueScaleLatitude = 0.8228;
    cell_.unitFactor = 100.0;
    cell_.bounds = {-1000000.0, -1000000.0, 1000000.0, 1000000.0};
    cell_.points.emplace();
    cell_.lines.emplace();
    cell_.areas.emplace();
    cell_.features.emplace();
}

u32 RoadCell::AddLine(std::vector<IntPoint> points) {
    cell_.lines->push_back({std::move(points), std::nullopt});
    return static_cast<u32>(cell_.lines->size());
}

u32 RoadCell::AddFeature(CellObject object, std::vector<u32> references) {
    cell_.objects.push_back(std::move(object));
    u32 reference = references.empty() ? 0 : references.front();
    if (references.size() != 1) {
        cell_.areas->push_back(std::move(references));
        reference = GeoRef(static_cast<u32>(cell_.areas->size()), kRefArea);
    }
    cell_.features->push_back({static_cast<u32>(cell_.objects.size()), reference});
    return static_cast<u32>(cell_.features->size());
}

u32 RoadCell::AddRoad(std::vector<u32> references, std::optional<i32> linkType,
                      std::optional<i32> speed, bool wideAttributes, std::u16string_view name) {
    CellObject object{kLineClass, 0, {}};
    if (!name.empty()) object.attributes.push_back({kName, kAttrText, AddText(cell_, name)});
    if (linkType) {
        object.attributes.push_back(
            wideAttributes ? CellAttribute{kLinkTypeWide, kInteger, static_cast<u32>(*linkType)}
                           : CellAttribute{kLinkType, kInteger, ByteValue(*linkType)});
    }
    if (speed) {
        object.attributes.push_back(
            wideAttributes ? CellAttribute{kSpeedWide, kInteger, static_cast<u32>(*speed)}
                           : CellAttribute{kSpeed, kInteger, ByteValue(*speed)});
    }
    return AddFeature(std::move(object), std::move(references));
}

u32 RoadCell::AddRestriction(std::vector<u32> references) {
    // Always an area, even of a single reference.
    CellObject object{kLineClass, 0, {{kLinkType, kInteger, ByteValue(4)}}};
    cell_.objects.push_back(std::move(object));
    cell_.areas->push_back(std::move(references));
    cell_.features->push_back({static_cast<u32>(cell_.objects.size()),
                               GeoRef(static_cast<u32>(cell_.areas->size()), kRefArea)});
    return static_cast<u32>(cell_.features->size());
}

void RoadCell::SetRoadKind(u32 feature, i32 kind) {
    const CellFeature& record = cell_.features->at(feature - 1);
    cell_.objects.at(record.objectNumber - 1)
        .attributes.push_back({kRoadKind, kInteger, ByteValue(kind)});
}

}  // namespace mv::cellwriter
