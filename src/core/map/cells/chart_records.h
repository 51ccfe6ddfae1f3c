#pragma once

#include <optional>

#include "core/map/cells/packed_record.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The records of a loaded cell live packed in its body block, exactly as large as in the file, so
// that the body size counts them. Where a record refers to other data of the block it holds a u32
// offset into the block; kNullOffset marks "none".
inline constexpr u32 kNullOffset = 0xFFFFFFFFu;

inline constexpr u32 kPointRecordSize = 8;
inline constexpr u32 kLineRecordSize = 7;
inline constexpr u32 kAreaRecordSize = 7;
inline constexpr u32 kRefListRecordSize = 7;
inline constexpr u32 kObjectRecordSize = 8;
inline constexpr u32 kAttributeRecordSize = 7;
inline constexpr u32 kFeatureRecordSize = 8;

// Flags in the low byte of a geometry reference; the table index is in bits 8..31.
inline constexpr u8 kGeoRefPoint = 1;
inline constexpr u8 kGeoRefLine = 2;
inline constexpr u8 kGeoRefArea = 4;
inline constexpr u8 kGeoRefList = 8;
inline constexpr u8 kGeoRefReversed = 16;
inline constexpr u8 kGeoRefFlagged = 128;

constexpr u32 GeoRefIndex(u32 reference) {
    return reference >> 8;
}
constexpr u8 GeoRefFlags(u32 reference) {
    return static_cast<u8>(reference);
}
constexpr int GeoRefFlag0(u8 flags) {
    return (flags & kGeoRefPoint) != 0;
}
constexpr int GeoRefIsLine(u8 flags) {
    return (flags & kGeoRefLine) != 0;
}
constexpr int GeoRefFlag2(u8 flags) {
    return (flags & kGeoRefArea) != 0;
}
constexpr int GeoRefFlag3(u8 flags) {
    return (flags & kGeoRefList) != 0;
}
constexpr int GeoRefOrientation(u8 flags) {
    return (flags & kGeoRefReversed) != 0;
}
constexpr int GeoRefFlag7(u8 flags) {
    return (flags & kGeoRefFlagged) != 0;
}

// Attribute value types.
inline constexpr u8 kAttributeFloat = 21;
inline constexpr u8 kAttributeDouble = 3;  // an f64 of the double pool
inline constexpr u8 kAttributeText = 8;    // a zero-terminated text of the text pool
inline constexpr u8 kAttributeBytes = 2;   // bytes of the byte pool (type 102 in files)
inline constexpr u8 kAttributeFileBytes = 102;

// Attribute codes the engine core looks up.
inline constexpr u16 kAttributeName = 102;
inline constexpr u16 kAttributeMinScale = 132;
inline constexpr u16 kAttributeMaxScale = 133;

// A record inside a body block: `block` is the block's start, `offset` where the record begins.
struct BodyRecord {
    u8* block = nullptr;
    u32 offset = 0;

    u8* Bytes() const { return block + offset; }
    // Data the record refers to by a u32 offset at `field`; null for kNullOffset.
    u8* Referenced(u32 field) const {
        const u32 target = LoadU32(Bytes() + field);
        return target == kNullOffset ? nullptr : block + target;
    }
};

// u24 count and flags (bits 0..22 points; bit 23 set: 12-byte points), u32 offset of the points.
struct ChartLine : BodyRecord {};
// u32 offset of the u32 line references, u24 number of references.
struct ChartArea : BodyRecord {};
// u32 offset of the u32 geometry references, u24 number of references.
struct ChartRefList : BodyRecord {};
// u16 class code, u16 attribute count (bits 0..13) with two further bits, u32 offset of the
// first attribute.
struct ChartObject : BodyRecord {};
// u16 code, u8 value type, 4-byte value (a number, or an offset into the block by type).
struct ObjectAttribute : BodyRecord {};
// u32 offset of the object, u32 geometry reference.
struct ChartFeature : BodyRecord {};

u32 GetLinePointCount(const ChartLine& line);
// Values a point: 2 (x, y) or 3 for lines of 12-byte points.
u32 GetLinePointSize(const ChartLine& line);
// The point data; null for a line without points.
const u8* GetLinePoints(const ChartLine& line);
// Point i of a line, read with the line's own point size.
IntPoint GetLinePoint(const ChartLine& line, u32 i);
u32 LineExtremeIndexSize(const ChartLine& line);
const u8* GetLineExtremeIndex(const ChartLine& line);

u32 GetRefCount(const ChartArea& area);
u32 GetRefCount(const ChartRefList& list);
u32 GetAreaRef(const ChartArea& area, u32 i);
u32 GetListRef(const ChartRefList& list, u32 i);
// Product corrections reuse restriction objects for other lines.
void SetAreaRef(const ChartArea& area, u32 i, u32 reference);
// The bytes of the extreme index of a line of `pointCount` points (none up to 2 points) and of an
// area of `referenceCount` lines (none up to 1 line).
u32 LineExtremeIndexSize(u32 pointCount);
u32 AreaExtremeIndexSize(u32 referenceCount);

// Positions (within the record) of the elements that hold min x, min y, max x, max y.
struct ExtremePositions {
    u32 minX = 0;
    u32 minY = 0;
    u32 maxX = 0;
    u32 maxY = 0;
};
ExtremePositions DecodeExtremes(const u8* index, u32 indexSize);
ExtremePositions DecodeLineExtremes(const ChartLine& line);
ExtremePositions DecodeAreaExtremes(const ChartArea& area);

u16 GetObjectClass(const ChartObject& object);
u32 GetAttributeCount(const ChartObject& object);
ObjectAttribute GetObjectAttribute(const ChartObject& object, u32 i);
// The first attribute of the object with `code`.
std::optional<ObjectAttribute> FindAttribute(const ChartObject& object, u16 code);
// The 32-bit value of the object's attribute of `code` as a signed integer, or `fallback`
// without one: how both editions read angles, scale limits and colours.
i32 IntegerAttribute(const ChartObject& object, u16 code, i32 fallback);
u16 GetAttributeCode(const ObjectAttribute& attribute);
u8 GetAttributeType(const ObjectAttribute& attribute);
u32 GetAttributeValue(const ObjectAttribute& attribute);
// The value's 32 bits read as an f32, whatever type the attribute is stored with: attributes
// that hold a factor are read so.
f32 GetAttributeF32(const ObjectAttribute& attribute);
i8 GetAttributeByte(const ObjectAttribute& attribute);
void SetAttributeByte(const ObjectAttribute& attribute, i8 value);
void SetAttributeValue(const ObjectAttribute& attribute, u32 value);

// The feature's object; none for a feature without one.
std::optional<ChartObject> GetFeatureObject(const ChartFeature& feature);
u32 GetFeatureGeoRef(const ChartFeature& feature);

// The length of a line, its segment lengths summed and rounded half away from zero.
i32 PolylineLength(const ChartLine& line);

// The box of a line of 8-byte points.
void LineBounds(const ChartLine& line, IntPoint& min, IntPoint& max);

}  // namespace mv
