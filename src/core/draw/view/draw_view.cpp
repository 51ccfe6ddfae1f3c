// The viewport operations of the drawing context: in the plan view those of the base context,
// in the perspective view kept meaningful for the tilted picture (the bottom centre is the fixed
// point of the projection); and every move made by the user switches GPS following off.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/draw/context/draw_context.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/rounding.h"

namespace mv {
namespace {

// (a + b) / 2 truncating toward zero, without overflow.
i32 LowerMiddle(i32 a, i32 b) {
    return static_cast<i32>((i64{a} + b) / 2);
}

// The flat pixel under a window pixel; nothing for a pixel at or above the horizon, or while the
// perspective has no geometry. Every operation that meets nothing leaves the view alone.
std::optional<IntPoint> Unprojected(IntPoint p) {
    IntPoint flat;
    if (!PerspectiveUnprojectInt(p.x, p.y, flat.x, flat.y)) return std::nullopt;
    return flat;
}

}  // namespace

ViewRect jDrawContext::GetViewRect() {
    if (keptFrame.left >= 0)
        return {keptFrame.left, horizonLine, keptFrame.right, keptFrame.bottom};
    return jContext::GetViewRect();
}

i32 jDrawContext::GetViewMargin() {
    if (!IsPerspective()) return 25;
    return std::min(RoundToInt(GetPerspectiveTransform().Fields().horizonMargin), 25);
}

void jDrawContext::BeginFrameRect(i32& left, i32& top, i32& right, i32& bottom) {
    keptFrame = {left, top, right, bottom};
    horizonLine = top;
    skyShown = false;
    if (!IsPerspective()) return;
    const auto clip = GetPerspectiveTransform().ClipBelowHorizon(
        {static_cast<f64>(left), static_cast<f64>(top), static_cast<f64>(right),
         static_cast<f64>(bottom)});
    if (!clip) return;
    skyShown = clip->sky;
    ClipRect view;
    projection_.GetPlaneBounds(view.left, view.top, view.right, view.bottom);
    keptBounds_ = view;
    projection_.SetBounds(clip->flat.left, clip->flat.top, clip->flat.right, clip->flat.bottom);
    left = RoundToInt(clip->flat.left);
    top = RoundToInt(clip->flat.top);
    right = RoundToInt(clip->flat.right);
    bottom = RoundToInt(clip->flat.bottom);
    horizonLine = RoundToInt(clip->horizon);
}

void jDrawContext::EndFrameRect(i32* left, i32* top, i32* right, i32* bottom) {
    // The view gets back its own bounds, not the frame rectangle: a window rectangle reaches one
    // pixel beyond the view on the right and at the bottom.
    if (keptBounds_) {
        projection_.SetBounds(keptBounds_->left, keptBounds_->top, keptBounds_->right,
                              keptBounds_->bottom);
        keptBounds_.reset();
    }
    if (left != nullptr) *left = keptFrame.left;
    if (top != nullptr) *top = keptFrame.top;
    if (right != nullptr) *right = keptFrame.right;
    if (bottom != nullptr) *bottom = keptFrame.bottom;
    keptFrame = {-1, -1, -1, -1};
}

bool jDrawContext::SetScale(f64 scale) {
    if (!IsPerspective()) return jContext::SetScale(scale);
    const ViewRect view = GetViewRect();
    const IntPoint bottomCentre{ViewCentre(view).x, view.bottom};
    GeoPoint geo;
    ScreenToGeo(bottomCentre.x, bottomCentre.y, geo);
    return SetView(scale, geo, bottomCentre);
}

bool jDrawContext::MoveToGeoPoint(f64 latitude, f64 longitude) {
    if (!IsPerspective()) {
        const bool changed = jContext::MoveToGeoPoint(latitude, longitude);
        if (changed) SetFollowGps(false, 0);
        return changed;
    }
    const std::optional<IntPoint> centre = Unprojected(ViewCentre(GetViewRect()));
    if (!centre) return false;
    const bool changed = SetView(GetScale(), GeoPoint{latitude, longitude}, *centre);
    SetFollowGps(false, 0);
    return changed;
}

bool jDrawContext::ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) {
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
            Unprojected(ViewCentre(ViewRect{left, top, right, bottom}));
        const std::optional<IntPoint> centre = Unprojected(ViewCentre(view));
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

bool jDrawContext::MoveToScreenPoint(i32 x, i32 y) {
    if (!IsPerspective()) return jContext::MoveToScreenPoint(x, y);
    // Above the horizon there is no map: aim just below it.
    if (skyShown && y < horizonLine + 20) y = horizonLine + 20;
    const std::optional<IntPoint> flat = Unprojected({x, y});
    if (!flat) return false;
    GeoPoint geo;
    ScreenToGeo(flat->x, flat->y, geo);
    return MoveToGeoPoint(geo.latitude, geo.longitude);
}

bool jDrawContext::MoveLeft() {
    return MoveBottomCornerToCentre(false);
}

bool jDrawContext::MoveRight() {
    return MoveBottomCornerToCentre(true);
}

bool jDrawContext::MoveBottomCornerToCentre(bool right) {
    bool changed;
    if (!IsPerspective()) {
        changed = right ? jContext::MoveRight() : jContext::MoveLeft();
    } else {
        const ViewRect view = GetViewRect();
        const std::optional<IntPoint> corner =
            Unprojected({right ? view.right : view.left, view.bottom});
        if (!corner) return false;
        GeoPoint geo;
        ScreenToGeo(corner->x, corner->y, geo);
        changed = SetView(GetScale(), geo, IntPoint{ViewCentre(view).x, view.bottom});
    }
    if (changed) SetFollowGps(false, 0);
    return changed;
}

bool jDrawContext::MoveUp() {
    bool changed;
    if (!IsPerspective()) {
        changed = jContext::MoveUp();
    } else {
        const ViewRect view = GetViewRect();
        const IntPoint target{ViewCentre(view).x, view.bottom};
        const std::optional<IntPoint> middle =
            Unprojected({target.x, LowerMiddle(view.top, view.bottom)});
        if (!middle) return false;
        GeoPoint geo;
        ScreenToGeo(middle->x, middle->y, geo);
        changed = SetView(GetScale(), geo, target);
    }
    if (changed) SetFollowGps(false, 0);
    return changed;
}

bool jDrawContext::MoveDown() {
    bool changed;
    if (!IsPerspective()) {
        changed = jContext::MoveDown();
    } else {
        const ViewRect view = GetViewRect();
        const IntPoint centre = ViewCentre(view);
        const std::optional<IntPoint> flatCentre = Unprojected(centre);
        if (!flatCentre) return false;
        GeoPoint geo;
        ScreenToGeo(centre.x, view.bottom, geo);
        changed = SetView(GetScale(), geo, *flatCentre);
    }
    if (changed) SetFollowGps(false, 0);
    return changed;
}

}  // namespace mv
