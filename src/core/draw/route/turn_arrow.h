#pragma once

#include <vector>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The outline of the arrow the route line shows at a manoeuvre: a body of 2 * halfWidth coming in
// along `incoming` (a vector from the junction along the incoming road), over the junction and
// out along `outgoing` (a vector along the outgoing road), then an arrowhead whose base, four
// half widths wide, stands at the end of the outgoing arm and whose tip lies the arm's length
// farther on. The first point is repeated at the end.
//
// With `inset` it is the inner outline of a bordered arrow: shorter on the incoming side, longer
// on the outgoing one and narrower, by 1 pixel (0.2 in the perspective view), so that filling
// both outlines by the even-odd rule leaves the border between them.
//
// Empty when the outgoing arm has no length or an input is not finite.
std::vector<DoublePoint> BuildTurnArrow(DoublePoint junction, DoublePoint outgoing,
                                        DoublePoint incoming, f64 halfWidth, bool perspective,
                                        bool inset);

}  // namespace mv
