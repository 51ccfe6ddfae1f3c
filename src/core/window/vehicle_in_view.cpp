// Where following puts the vehicle: a move of the engine's own, which neither the history nor
// the switch of following sees as the user's.
#include <optional>

#include "core/map/geometry/rounding.h"
#include "core/window/view_context.h"

namespace mv {
namespace {

// The vehicle sits this share of the view's height above its bottom edge in course-up mode, so
// that more of the road ahead shows.
constexpr f64 kCourseUpHeight = 0.225;

}  // namespace

bool jViewContext::PlaceVehicleInView(GeoPoint vehicle, bool courseUp) {
    const ViewRect view = GetViewRect();
    IntPoint target = ViewCentre(view);
    if (courseUp) {
        target.y = view.bottom -
                   RoundToInt((static_cast<f64>(view.bottom) - view.top + 1) * kCourseUpHeight);
    }
    if (IsPerspective()) {
        const std::optional<IntPoint> flat = UnprojectToFlat(target);
        if (!flat) return false;
        target = *flat;
    }
    return WithoutHistory([&] { return jContext::SetView(GetScale(), vehicle, target); });
}

}  // namespace mv
