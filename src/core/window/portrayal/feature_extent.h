#pragma once

#include <optional>

#include "core/map/geometry/line_clipper.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// The extent, in flat view pixels, of the geometry a feature's reference names: a line's or an
// area's box, or for a list of elements that of its first (a line when its line bit is set, else
// an area). None for a reference that names no valid record, or a chart without a transform.
std::optional<ClipRect> FeatureViewExtent(const jCtxChart& chart, u32 geoRef);

}  // namespace mv
