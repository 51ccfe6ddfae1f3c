// The viewport operations of a window context: in the plan view those of the base context, in
// the perspective view kept meaningful for the tilted picture (the bottom centre is the fixed
// point of the projection); and every move made by the user switches GPS following off.
#include <algorithm>
#include <optional>

#include "core/window/view_context.h"

namespace mv {

bool jViewContext::SetScale(f64 scale) {
    if (!IsPerspective()) return jContext::SetScale(scale);
    const ViewRect view = GetViewRect();
    const IntPoint bottomCentre{ViewCentre(view).x, view.bottom};
    GeoPoint geo;
    ScreenToGeo(bottomCentre.x, bottomCentre.y, geo);
    return SetView(scale, geo, bottomCentre);
}

bool jViewContext::MoveToGeoPoint(f64 latitude, f64 longitude) {
    if (!IsPerspective()) {
        const bool changed = jContext::MoveToGeoPoint(latitude, longitude);
        if (changed) SetFollowGps(false, 0);
        return changed;
    }
    const std::optional<IntPoint> centre = UnprojectToFlat(ViewCentre(GetViewRect()));
    if (!centre) return false;
    const bool changed = SetView(GetScale(), GeoPoint{latitude, longitude}, *centre);
    SetFollowGps(false, 0);
    return changed;
}

bool jViewContext::ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) {
    bool changed;
    if (!IsPerspective()) {
        changed = jContext::ZoomToScreenRect(x1, y1, x2, y2, factor);
    } else {
        const i32 left = std::min(x1, x2), right = std::max(x1, x2);
        const i32 top = std::min(y1, y2), bottom = std::max(y1, y2);
        const f64 width = static_cast<f64>(right) - left;
        const f64 height = static_cast<f64>(bottom) - top;
        const ViewRect view = GetViewRect();
        // A rectangle whose middle shows no map, or a view without geometry, gives nothing to
        // zoom to.
        const std::optional<IntPoint> middle =
            UnprojectToFlat(ViewCentre(ViewRect{left, top, right, bottom}));
        const std::optional<IntPoint> centre = UnprojectToFlat(ViewCentre(view));
        if (!middle || !centre) return false;
        GeoPoint geo;
        ScreenToGeo(middle->x, middle->y, geo);
        const f64 k = std::max(width / (static_cast<f64>(view.right) - view.left + 1),
                               height / (static_cast<f64>(view.bottom) - view.top + 1));
        const f64 scale = k * GetScale() * factor;
        if (!(scale >= minScale && scale <= maxScale)) return false;
        const bool scaled = SetScale(scale);
        const bool placed = WithoutHistory([&] { return SetView(GetScale(), geo, *centre); });
        changed = scaled || placed;
    }
    if (changed) SetFollowGps(false, 0);
    return changed;
}

bool jViewContext::MoveToScreenPoint(i32 x, i32 y) {
    if (!IsPerspective()) return jContext::MoveToScreenPoint(x, y);
    // Above the horizon there is no map: aim just below it.
    if (skyShown && y < horizonLine + 20) y = horizonLine + 20;
    const std::optional<IntPoint> flat = UnprojectToFlat({x, y});
    if (!flat) return false;
    GeoPoint geo;
    ScreenToGeo(flat->x, flat->y, geo);
    return MoveToGeoPoint(geo.latitude, geo.longitude);
}

bool jViewContext::MoveLeft() {
    return MoveBottomCornerToCentre(false);
}

bool jViewContext::MoveRight() {
    return MoveBottomCornerToCentre(true);
}

bool jViewContext::MoveBottomCornerToCentre(bool right) {
    bool changed;
    if (!IsPerspective()) {
        changed = right ? jContext::MoveRight() : jContext::MoveLeft();
    } else {
        const ViewRect view = GetViewRect();
        // Corner and centre both as the flat map has them, on one flat row: the window's bottom
        // row lies between flat rows, and a target on the window's row would shift the map by
        // the difference at every move. Right's corner lies as far beyond the middle as the left
        // one lies before it, so that Right undoes Left.
        const std::optional<IntPoint> corner =
            UnprojectToFlat({right ? BeyondViewCentre(view).x : view.left, view.bottom});
        const std::optional<IntPoint> centre = UnprojectToFlat({ViewCentre(view).x, view.bottom});
        if (!corner || !centre) return false;
        GeoPoint geo;
        ScreenToGeo(corner->x, corner->y, geo);
        changed = SetView(GetScale(), geo, *centre);
    }
    if (changed) SetFollowGps(false, 0);
    return changed;
}

bool jViewContext::MoveUp() {
    bool changed;
    if (!IsPerspective()) {
        changed = jContext::MoveUp();
    } else {
        const ViewRect view = GetViewRect();
        const IntPoint target{ViewCentre(view).x, view.bottom};
        // The middle row that Down brings the bottom to, so that Up undoes Down.
        const std::optional<IntPoint> middle = UnprojectToFlat({target.x, ViewCentre(view).y});
        if (!middle) return false;
        GeoPoint geo;
        ScreenToGeo(middle->x, middle->y, geo);
        changed = SetView(GetScale(), geo, target);
    }
    if (changed) SetFollowGps(false, 0);
    return changed;
}

bool jViewContext::MoveDown() {
    bool changed;
    if (!IsPerspective()) {
        changed = jContext::MoveDown();
    } else {
        const ViewRect view = GetViewRect();
        const IntPoint centre = ViewCentre(view);
        const std::optional<IntPoint> flatCentre = UnprojectToFlat(centre);
        if (!flatCentre) return false;
        GeoPoint geo;
        ScreenToGeo(centre.x, view.bottom, geo);
        changed = SetView(GetScale(), geo, *flatCentre);
    }
    if (changed) SetFollowGps(false, 0);
    return changed;
}

}  // namespace mv
