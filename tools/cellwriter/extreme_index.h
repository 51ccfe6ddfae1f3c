#pragma once

#include <span>
#include <vector>

#include "cellwriter/cell_contents.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::cellwriter {

// The positions, within a line or an area, of the elements that hold the smallest x, the
// smallest y, the largest x and the largest y. On ties the first position wins.
struct ExtremePositions {
    u32 minX = 0;
    u32 minY = 0;
    u32 maxX = 0;
    u32 maxY = 0;
    friend bool operator==(const ExtremePositions&, const ExtremePositions&) = default;
};

struct IntBox {
    IntPoint min;
    IntPoint max;
    friend bool operator==(const IntBox&, const IntBox&) = default;
};

// Bytes of the extreme index after a line of `pointCount` points: 0, 2, 4, 8 or 16.
u32 LineExtremeIndexSize(std::size_t pointCount);
// Bytes of the extreme index after an area of `referenceCount` line references.
u32 AreaExtremeIndexSize(std::size_t referenceCount);

// The box of a line, (0, 0) to (0, 0) for a line without points.
IntBox LineBox(const CellLine& line);
ExtremePositions LineExtremes(const CellLine& line);
// `lines` holds the line table from entry 1 on. A reference to entry 0 or past the table counts
// as the empty line, whose box is the point (0, 0).
ExtremePositions AreaExtremes(std::span<const u32> lineReferences, std::span<const CellLine> lines);

// Appends the index of `size` bytes, one of the sizes above (0 appends nothing).
void AppendExtremeIndex(std::vector<u8>& out, const ExtremePositions& positions, u32 size);

}  // namespace mv::cellwriter
