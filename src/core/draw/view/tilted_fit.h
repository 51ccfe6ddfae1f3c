#pragma once

#include <optional>
#include <span>

#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"

namespace mv {

// The least zoom (new scale denominator = old x zoom) at which the flat points `corners`, drawn
// again smaller about `reference` and with `reference` moved to the flat point `anchor`
// (corner -> anchor + (corner - reference) / zoom), all project through `transform` inside
// `window` (window pixels). The corners of a flat box are enough: the projection of the box lies
// within the projection of its corners. Nothing when no zoom fits them (an anchor that does not
// project inside the window); 1 for corners that are all the reference itself.
std::optional<f64> PerspectiveFitZoom(const PerspectiveTransform& transform,
                                      std::span<const DoublePoint> corners, DoublePoint reference,
                                      DoublePoint anchor, const ClipRect& window);

}  // namespace mv
