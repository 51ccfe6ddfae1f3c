#pragma once

#include <algorithm>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// The box a searchable cell's presentation reports for the document's extent: a count (0
// reports nothing) and two corners, latitude and longitude in radians.
struct PresentationExtent {
    u32 count = 0;
    DoublePoint first;
    DoublePoint second;
};

// `box` widened by `cell`'s corners: the first corner (north-west) takes the larger first
// value and the smaller second, the second corner (south-east) the other way.
inline PresentationExtent WidenExtent(PresentationExtent box, const PresentationExtent& cell) {
    if (box.count == 0) {
        box.first = cell.first;
        box.second = cell.second;
    } else {
        box.first = {std::max(box.first.x, cell.first.x), std::min(box.first.y, cell.first.y)};
        box.second = {std::min(box.second.x, cell.second.x), std::max(box.second.y, cell.second.y)};
    }
    ++box.count;
    return box;
}

}  // namespace mv::classic
