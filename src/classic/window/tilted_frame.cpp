#include "classic/window/tilted_frame.h"

#include "core/map/geometry/rounding.h"

namespace mv::classic {
namespace {

constexpr i32 kPlanViewMargin = 25;
// A tilted frame drops its top twentieth, where the distant ground would be squeezed thin, in
// whole rows.
constexpr i64 kTopCutDivisor = 20;

}  // namespace

i32 GetViewMargin(const PerspectiveTransform& transform, f64 perspectiveValue) {
    if (perspectiveValue == 0.0 || !transform.IsTilted()) return kPlanViewMargin;
    const i32 depth = SaturateToInt(transform.Fields().depthLimit);
    return depth < kPlanViewMargin ? depth : kPlanViewMargin;
}

ViewRect BeginPerspectiveFrame(PerspectiveTransform& transform, const ViewRect& rect,
                               f64 perspectiveValue) {
    const i64 height = i64{rect.bottom} - rect.top;
    const i64 width = i64{rect.right} - rect.left;
    transform.Setup(SaturateToInt(static_cast<f64>(width)), SaturateToInt(static_cast<f64>(height)),
                    perspectiveValue);
    if (!transform.IsTilted()) return rect;
    const i32 shift = static_cast<i32>(height / kTopCutDivisor);
    ViewRect flat = rect;
    i32 y = 0;
    transform.UnprojectInt(rect.left, rect.top + shift, flat.left, y);
    transform.UnprojectInt(rect.right, rect.top + shift, flat.right, y);
    flat.top = SaturateToInt(static_cast<f64>(rect.top) + y);
    transform.SetHorizonShift(shift);
    return flat;
}

}  // namespace mv::classic
