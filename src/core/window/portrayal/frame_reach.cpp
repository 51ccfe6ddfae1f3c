#include "core/window/portrayal/frame_reach.h"

#include <algorithm>

namespace mv {
namespace {

constexpr f64 kPerspectivePointSide = 50.0;

}  // namespace

bool SquareNearFrame(DoublePoint centre, f64 halfSide, const ViewRect& frame) {
    return !(centre.x + halfSide < frame.left - kRayArcReach ||
             centre.y + halfSide < frame.top - kRayArcReach ||
             centre.x - halfSide > frame.right + kRayArcReach ||
             centre.y - halfSide > frame.bottom + kRayArcReach);
}

bool BoxNearFrame(DoublePoint a, DoublePoint b, const ViewRect& frame) {
    return !(std::min(a.x, b.x) > frame.right + kRayArcReach ||
             std::max(a.x, b.x) < frame.left - kRayArcReach ||
             std::min(a.y, b.y) > frame.bottom + kRayArcReach ||
             std::max(a.y, b.y) < frame.top - kRayArcReach);
}

bool InPerspectivePointBox(DoublePoint at, const ViewRect& frame) {
    return !(at.x < frame.left - kPerspectivePointSide ||
             at.y < frame.top + (frame.bottom - frame.top) / 6 ||
             at.x > frame.right + kPerspectivePointSide ||
             at.y > frame.bottom + kPerspectivePointSide);
}

}  // namespace mv
