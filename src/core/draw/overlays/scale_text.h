#pragma once

#include <string>

#include "core/map/context/context.h"
#include "core/map/geometry/points.h"
#include "core/window/scale_ratio_text.h"

namespace mv {

// Metres of one radian of arc when an arc minute is 1852 m.
inline constexpr f64 kMetresPerRadian = 6366707.019493707;

// The bar's ground length: "1.0 m" up to a metre, "999 m", "1.0 km" below 10 km, "10 km".
std::u16string ScaleDistanceText(f64 metres);
// The bar's length in pixels: a quarter of the view's width.
i32 ScaleBarLength(const ViewRect& view);
// Metres between two points (radians) on the sphere of kMetresPerRadian, flat over the short
// distance of a scale bar.
f64 GroundDistance(GeoPoint a, GeoPoint b);

}  // namespace mv
