#include "core/map/cells/chart_records.h"

#include <algorithm>
#include <bit>

#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

constexpr u32 kCountMask = 0x7FFFFF;
constexpr u32 kWidePointsFlag = 0x800000;
constexpr u32 kAttributeCountMask = 0x3FFF;

u32 ExtremeIndexSize(u32 count, u32 largestWithoutIndex) {
    if (count <= largestWithoutIndex) return 0;
    if (count <= 15) return 2;
    if (count <= 255) return 4;
    if (count <= 65535) return 8;
    return 16;
}

}  // namespace

u32 GetLinePointCount(const ChartLine& line) {
    return LoadU24(line.Bytes()) & kCountMask;
}

u32 GetLinePointSize(const ChartLine& line) {
    return (LoadU24(line.Bytes()) & kWidePointsFlag) != 0 ? 3 : 2;
}

const u8* GetLinePoints(const ChartLine& line) {
    return line.Referenced(3);
}

IntPoint GetLinePoint(const ChartLine& line, u32 i) {
    const u8* point = GetLinePoints(line) + std::size_t{i} * 4 * GetLinePointSize(line);
    return {LoadI32(point), LoadI32(point + 4)};
}

u32 LineExtremeIndexSize(u32 pointCount) {
    return ExtremeIndexSize(pointCount, 2);
}

u32 AreaExtremeIndexSize(u32 referenceCount) {
    return ExtremeIndexSize(referenceCount, 1);
}

u32 LineExtremeIndexSize(const ChartLine& line) {
    return LineExtremeIndexSize(GetLinePointCount(line));
}

const u8* GetLineExtremeIndex(const ChartLine& line) {
    const u8* points = GetLinePoints(line);
    if (points == nullptr) return nullptr;
    return points + std::size_t{GetLinePointCount(line)} * 4 * GetLinePointSize(line);
}

u32 GetRefCount(const ChartArea& area) {
    return LoadU24(area.Bytes() + 4) & kCountMask;
}
u32 GetRefCount(const ChartRefList& list) {
    return LoadU24(list.Bytes() + 4) & kCountMask;
}
u32 GetAreaRef(const ChartArea& area, u32 i) {
    return LoadU32(area.Referenced(0) + 4 * i);
}
void SetAreaRef(const ChartArea& area, u32 i, u32 reference) {
    StoreU32(area.Referenced(0) + 4 * i, reference);
}
u32 GetListRef(const ChartRefList& list, u32 i) {
    return LoadU32(list.Referenced(0) + 4 * i);
}

ExtremePositions DecodeExtremes(const u8* index, u32 indexSize) {
    switch (indexSize) {
        case 2:
            return {static_cast<u32>(index[0] >> 4), static_cast<u32>(index[0] & 15),
                    static_cast<u32>(index[1] >> 4), static_cast<u32>(index[1] & 15)};
        case 4:
            return {index[0], index[1], index[2], index[3]};
        case 8:
            return {LoadU16(index), LoadU16(index + 2), LoadU16(index + 4), LoadU16(index + 6)};
        case 16:
            return {LoadU32(index), LoadU32(index + 4), LoadU32(index + 8), LoadU32(index + 12)};
        default:
            return {};
    }
}

ExtremePositions DecodeLineExtremes(const ChartLine& line) {
    const u32 size = LineExtremeIndexSize(line);
    return size == 0 ? ExtremePositions{} : DecodeExtremes(GetLineExtremeIndex(line), size);
}

ExtremePositions DecodeAreaExtremes(const ChartArea& area) {
    const u32 count = GetRefCount(area);
    const u32 size = AreaExtremeIndexSize(count);
    return size == 0 ? ExtremePositions{}
                     : DecodeExtremes(area.Referenced(0) + std::size_t{4} * count, size);
}

u16 GetObjectClass(const ChartObject& object) {
    return LoadU16(object.Bytes());
}

u32 GetAttributeCount(const ChartObject& object) {
    return LoadU16(object.Bytes() + 2) & kAttributeCountMask;
}

ObjectAttribute GetObjectAttribute(const ChartObject& object, u32 i) {
    return {{object.block, LoadU32(object.Bytes() + 4) + i * kAttributeRecordSize}};
}

std::optional<ObjectAttribute> FindAttribute(const ChartObject& object, u16 code) {
    const u32 count = GetAttributeCount(object);
    for (u32 i = 0; i < count; ++i) {
        const ObjectAttribute attribute = GetObjectAttribute(object, i);
        if (GetAttributeCode(attribute) == code) return attribute;
    }
    return std::nullopt;
}

i32 IntegerAttribute(const ChartObject& object, u16 code, i32 fallback) {
    const auto attribute = FindAttribute(object, code);
    return attribute ? static_cast<i32>(GetAttributeValue(*attribute)) : fallback;
}

u16 GetAttributeCode(const ObjectAttribute& attribute) {
    return LoadU16(attribute.Bytes());
}
u8 GetAttributeType(const ObjectAttribute& attribute) {
    return attribute.Bytes()[2];
}
u32 GetAttributeValue(const ObjectAttribute& attribute) {
    return LoadU32(attribute.Bytes() + 3);
}
f32 GetAttributeF32(const ObjectAttribute& attribute) {
    return std::bit_cast<f32>(GetAttributeValue(attribute));
}
i8 GetAttributeByte(const ObjectAttribute& attribute) {
    return static_cast<i8>(attribute.Bytes()[3]);
}
void SetAttributeByte(const ObjectAttribute& attribute, i8 value) {
    attribute.Bytes()[3] = static_cast<u8>(value);
}
void SetAttributeValue(const ObjectAttribute& attribute, u32 value) {
    StoreU32(attribute.Bytes() + 3, value);
}

std::optional<ChartObject> GetFeatureObject(const ChartFeature& feature) {
    const u32 offset = LoadU32(feature.Bytes());
    if (offset == kNullOffset) return std::nullopt;
    return ChartObject{{feature.block, offset}};
}

u32 GetFeatureGeoRef(const ChartFeature& feature) {
    return LoadU32(feature.Bytes() + 4);
}

i32 PolylineLength(const ChartLine& line) {
    f64 length = 0.0;
    const u32 n = GetLinePointCount(line);
    for (u32 i = 1; i < n; ++i)
        length += IntPointDistance(GetLinePoint(line, i - 1), GetLinePoint(line, i));
    return RoundToInt(length);
}

void LineBounds(const ChartLine& line, IntPoint& min, IntPoint& max) {
    const u32 n = GetLinePointCount(line);
    const u8* points = GetLinePoints(line);
    // Points are read 8 bytes apart: the box is only meaningful for lines of 8-byte points.
    const auto point = [points](u32 i) {
        return IntPoint{LoadI32(points + 8 * std::size_t{i}),
                        LoadI32(points + 8 * std::size_t{i} + 4)};
    };
    if (n == 0) {
        min = max = IntPoint{};
    } else if (n <= 2) {
        const IntPoint a = point(0);
        const IntPoint b = point(n - 1);
        min = {std::min(a.x, b.x), std::min(a.y, b.y)};
        max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    } else {
        const ExtremePositions e = DecodeLineExtremes(line);
        min = {point(e.minX).x, point(e.minY).y};
        max = {point(e.maxX).x, point(e.maxY).y};
    }
}

}  // namespace mv
