#pragma once

#include <optional>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// Where a label goes on a polyline: a point and the text's angle in tenths of a degree.
struct LabelPlacement {
    DoublePoint at;
    i32 angle = 0;
};

// The middle of a polyline and its direction there, turned so that a text there reads from
// left to right; the first point and angle 0 for a line without length, none without points.
std::optional<LabelPlacement> GetLabelPlacement(std::span<const DoublePoint> points);

}  // namespace mv
