#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::cellwriter {

// The format code of the cell format, and the mask of the stored body size.
constexpr i16 kCellFormatCode = 337;

// Projection codes: the Mercator system, and the older edition's grid system.
constexpr u8 kProjectionCodeMercator = 1;
constexpr u8 kProjectionCodeGrid = 2;

// Flag bits of a geometry reference (bits 0..7; the table index is in bits 8..31).
constexpr u32 kRefPoint = 1;
constexpr u32 kRefLine = 2;
constexpr u32 kRefArea = 4;
constexpr u32 kRefList = 8;
constexpr u32 kRefReversed = 16;
constexpr u32 kRefFlagged = 128;

constexpr u32 GeoRef(u32 index, u32 flags) {
    return index << 8 | flags;
}

// Value types of object attributes; any type not named here holds a signed integer.
constexpr u8 kAttrFloat = 21;   // an IEEE binary32 number
constexpr u8 kAttrDouble = 3;   // index into the double pool
constexpr u8 kAttrText = 8;     // unit index of a text in the text pool
constexpr u8 kAttrBytes = 102;  // byte offset into the byte pool

// The 44-byte header. Everything but the format code is fixed or ignored by readers; the fields
// are here so that tests can write headers that readers must refuse.
struct CellHeader {
    u16 magic = 0x6274;
    u16 version = 0x0100;
    u32 word4 = 0;
    std::array<u8, 32> text{};
    i16 formatCode = kCellFormatCode;
    u16 word42 = 0;
};

// Three 32-bit values of which nothing is known; the first two are taken as x and y when the
// line's extreme index is computed.
using WidePoint = std::array<u32, 3>;

struct CellLine {
    std::vector<IntPoint> points;
    // Set (even when empty) for a line of 12-byte points; `points` is then not written.
    std::optional<std::vector<WidePoint>> widePoints;
};

struct CellAttribute {
    u16 code = 0;
    u8 type = 0;
    u32 value = 0;
};

struct CellObject {
    u16 classCode = 0;
    // Bits 14..15 of the attribute count word (0..3), which readers keep as they are.
    u8 countFlags = 0;
    std::vector<CellAttribute> attributes;
};

struct CellFeature {
    u32 objectNumber = 0;  // 1 = the first object; 0 = no object
    u32 geometryReference = 0;
};

// Everything a cell file holds, as plain data. Each optional table holds its entries from 1 on:
// an absent table is stored with count 0, an empty vector with count 1 (only the empty entry 0).
// Objects have no entry 0, so an empty vector means no object table.
struct CellContents {
    CellHeader header;
    std::array<u8, 16> leadingBytes{};

    std::vector<f64> doublePool;
    std::u16string textPool;
    std::vector<u8> bytePool;

    std::string datum = "W84";  // at most 6 letters; longer names are cut
    f64 originLatitude = 0.0;
    f64 secondParameter = 0.0;  // the origin's longitude
    f64 scale = 1.0;
    u8 projection = kProjectionCodeMercator;
    // Written after a Mercator code (and any other but the grid's).
    f64 trueScaleLatitude = 0.0;
    f64 unitFactor = 1.0;
    // Written after the grid code instead: yu units of northing span yd degrees of latitude, xu
    // units of easting xd degrees of longitude.
    std::array<f64, 4> gridSpans{1.0, 1.0, 1.0, 1.0};  // yu, yd, xu, xd
    std::array<f64, 4> bounds{};  // x, y of one corner, then of the opposite one

    std::optional<std::vector<IntPoint>> points;
    std::optional<std::vector<CellLine>> lines;
    std::optional<std::vector<std::vector<u32>>> areas;     // line references of each area
    std::optional<std::vector<std::vector<u32>>> refLists;  // references of each list
    std::vector<CellObject> objects;
    std::optional<std::vector<CellFeature>> features;

    // Forces the body size that masks the fields, for cells whose size disagrees with their
    // contents; the computed size otherwise.
    std::optional<u32> bodySize;
};

// Appends to a pool and returns what an attribute value names: the index of the first unit of
// the text (its ending zero unit is added), the index of the value, the offset of the first byte.
u32 AddText(CellContents& cell, std::u16string_view text);
u32 AddDouble(CellContents& cell, f64 value);
u32 AddBytes(CellContents& cell, const std::vector<u8>& bytes);

}  // namespace mv::cellwriter
