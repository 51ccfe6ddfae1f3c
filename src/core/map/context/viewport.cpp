// The view operations of the map context: placing, moving, zooming and rotating the view, and
// the history of earlier views.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/map/geometry/zoom_scales.h"

namespace mv {
namespace {

// How far WrapLongitude goes round the world before it gives up on a runaway view.
constexpr int kMaxWraps = 25;

}  // namespace

IntPoint ViewCentre(const ViewRect& rect) {
    return IntPoint{static_cast<i32>((i64{rect.left} + rect.right + 1) / 2),
                    static_cast<i32>((i64{rect.top} + rect.bottom + 1) / 2)};
}

IntPoint BeyondViewCentre(const ViewRect& rect) {
    const IntPoint centre = ViewCentre(rect);
    return IntPoint{SaturateToInt(2.0 * centre.x - rect.left),
                    SaturateToInt(2.0 * centre.y - rect.top)};
}

bool jContext::ScreenToGeo(i32 x, i32 y, GeoPoint& geo) const {
    return projection_.Inverse(x, y, geo);
}

bool jContext::GeoToScreen(f64 latitude, f64 longitude, IntPoint& screen) const {
    DoublePoint plane;
    if (!projection_.Forward(latitude, longitude, plane)) return false;
    screen = {RoundToInt(plane.x), RoundToInt(plane.y)};
    return true;
}

bool jContext::SetView(f64 scale, std::optional<GeoPoint> geo, std::optional<IntPoint> screen) {
    const f64 oldScale = GetScale();
    GeoPoint oldOrigin;
    ScreenToGeo(0, 0, oldOrigin);
    if (!PlaceView(scale, geo, screen)) return false;
    WrapLongitude();

    IntPoint origin;
    const bool changed = GetScale() != oldScale ||
                         !GeoToScreen(oldOrigin.latitude, oldOrigin.longitude, origin) ||
                         origin != IntPoint{0, 0};
    if (recordHistory && changed) PushHistory({oldScale, oldOrigin});
    return changed;
}

bool jContext::PlaceView(f64 scale, std::optional<GeoPoint> geo, std::optional<IntPoint> screen) {
    bool scaleChanged = false;
    if (scale != 0.0) {
        scale = std::clamp(scale, minScale, maxScale);
        // Differences below one are noise of repeated conversions, not a new scale.
        if (std::fabs(scale - GetScale()) >= 1.0) scaleChanged = projection_.SetScale(scale);
        if (!geo) geo = projection_.RefGeo();
    }
    if (!geo) return false;

    bool placed;
    if (screen) {
        f64 x = screen->x;
        f64 y = screen->y;
        RotatePoint(x, y, projection_.RotationDeg());
        placed = projection_.SetParameters(x, y, geo->latitude, geo->longitude);
        // Keep the reference point at the plane origin, where rotation turns about.
        GeoPoint origin;
        ScreenToGeo(0, 0, origin);
        projection_.SetParameters(0.0, 0.0, origin.latitude, origin.longitude);
    } else {
        placed = projection_.SetParameters(0.0, 0.0, geo->latitude, geo->longitude);
    }
    if (!placed && !scaleChanged) return false;

    f64 minX, minY, maxX, maxY;
    projection_.GetPlaneBounds(minX, minY, maxX, maxY);
    projection_.SetBounds(minX, minY, maxX, maxY);
    return true;
}

void jContext::WrapLongitude() {
    const auto wrapBy = [this](f64 turn, auto outside) {
        for (int i = 0; i < kMaxWraps && outside(projection_.NorthWest().longitude); ++i) {
            const GeoPoint ref = projection_.RefGeo();
            const DoublePoint plane = projection_.RefPlane();
            PlaceView(0.0, GeoPoint{ref.latitude, ref.longitude + turn},
                      IntPoint{RoundToInt(plane.x), RoundToInt(plane.y)});
        }
    };
    wrapBy(2 * std::numbers::pi, [](f64 west) { return west < -std::numbers::pi; });
    wrapBy(-2 * std::numbers::pi, [](f64 west) { return west > std::numbers::pi; });
    for (jCtxChart* chart = attachedCharts; chart != nullptr; chart = chart->Next()) {
        chart->RenewTransform();
    }
    redraw = true;
}

bool jContext::StepBack() {
    if (!HasHistory()) return false;
    const ViewHistoryEntry entry = history_[0];
    const bool saved = recordHistory;
    recordHistory = false;
    const bool changed = SetView(entry.scale, entry.point, std::nullopt);
    recordHistory = saved;
    DropNewestHistory();
    return changed;
}

void jContext::ClearHistory() {
    history_.fill({});
}

void jContext::PushHistory(const ViewHistoryEntry& entry) {
    std::copy_backward(history_.begin(), history_.end() - 1, history_.end());
    history_[0] = entry;
}

void jContext::DropNewestHistory() {
    std::copy(history_.begin() + 1, history_.end(), history_.begin());
    history_.back() = {};
}

bool jContext::ZoomToGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2,
                             f64 factor) {
    return FitGeoRect(latitude1, longitude1, latitude2, longitude2, factor, GetViewRect());
}

bool jContext::FitGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2, f64 factor,
                          const ViewRect& view) {
    const GeoPoint centre{(latitude1 + latitude2) / 2, (longitude1 + longitude2) / 2};
    if (view.left >= view.right || view.top >= view.bottom) return false;
    IntPoint corner1;
    IntPoint corner2;
    if (!GeoToScreen(latitude1, longitude1, corner1) ||
        !GeoToScreen(latitude2, longitude2, corner2)) {
        return false;
    }
    const f64 width = std::fabs(static_cast<f64>(corner1.x) - corner2.x);
    const f64 height = std::fabs(static_cast<f64>(corner1.y) - corner2.y);
    const f64 ratio = std::max(width / (static_cast<f64>(view.right) - view.left),
                               height / (static_cast<f64>(view.bottom) - view.top));
    return SetView(GetScale() * ratio * factor, centre, ViewCentre(view));
}

bool jContext::ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) {
    const i32 left = std::min(x1, x2);
    const i32 right = std::max(x1, x2);
    const i32 top = std::min(y1, y2);
    const i32 bottom = std::max(y1, y2);
    GeoPoint topLeft;
    ScreenToGeo(left, top, topLeft);
    const ViewRect view = GetViewRect();
    const f64 viewWidth = static_cast<f64>(view.right) - view.left;
    const f64 viewHeight = static_cast<f64>(view.bottom) - view.top;
    if (viewWidth <= 0.0 || viewHeight <= 0.0) return false;
    const f64 ratio = std::max((static_cast<f64>(right) - left) / viewWidth,
                               (static_cast<f64>(bottom) - top) / viewHeight);
    const f64 scale = GetScale() * ratio * factor;
    if (!(scale >= minScale && scale <= maxScale)) return false;
    return SetView(scale, topLeft, std::nullopt);
}

bool jContext::MoveLeft() {
    const ViewRect view = GetViewRect();
    return MoveToScreenPoint(0, ViewCentre(view).y);
}

bool jContext::MoveUp() {
    const ViewRect view = GetViewRect();
    return MoveToScreenPoint(ViewCentre(view).x, 0);
}

bool jContext::MoveRight() {
    const ViewRect view = GetViewRect();
    return MoveToScreenPoint(BeyondViewCentre(view).x, ViewCentre(view).y);
}

bool jContext::MoveDown() {
    const ViewRect view = GetViewRect();
    return MoveToScreenPoint(ViewCentre(view).x, BeyondViewCentre(view).y);
}

bool jContext::ZoomIn() {
    f64 scale = GetScale();
    return NextSmallerScale(scale) && SetScale(scale);
}

bool jContext::ZoomOut() {
    f64 scale = GetScale();
    return NextLargerScale(scale) && SetScale(scale);
}

bool jContext::MoveToGeoPoint(f64 latitude, f64 longitude) {
    const ViewRect view = GetViewRect();
    return SetView(GetScale(), GeoPoint{latitude, longitude}, ViewCentre(view));
}

bool jContext::MoveToScreenPoint(i32 x, i32 y) {
    GeoPoint geo;
    ScreenToGeo(x, y, geo);
    return MoveToGeoPoint(geo.latitude, geo.longitude);
}

bool jContext::ShowWholeMap() {
    if (catalog.HasDocument()) {
        const auto& [north, west, south, east] = catalog.extent;
        return ZoomToGeoRect(north, west, south, east, 1.0);
    }
    if (attachedCharts == nullptr) return false;
    f64 north, west, south, east;
    attachedCharts->Geo()->GetBounds(north, west, south, east);
    return ZoomToGeoRect(north, west, south, east, 1.0);
}

bool jContext::SetScale(f64 scale) {
    f64 north, west, south, east;
    GetProjectionBounds(north, west, south, east);
    const ViewRect view = GetViewRect();
    return SetView(scale, GeoPoint{(north + south) / 2, (west + east) / 2}, ViewCentre(view));
}

ViewRect jContext::PlaneViewRect() const {
    f64 minX, minY, maxX, maxY;
    projection_.GetPlaneBounds(minX, minY, maxX, maxY);
    return ViewRect{RoundToInt(minX), RoundToInt(minY), RoundToInt(maxX), RoundToInt(maxY)};
}

ViewRect jContext::GetViewRect() {
    return PlaneViewRect();
}

bool jContext::SetRotation(i32 x, i32 y, f64 radians) {
    GeoPoint geo;
    ScreenToGeo(x, y, geo);
    const i32 oldRotation = projection_.RotationDeg();
    projection_.SetRotation(radians);
    const bool changed = SetView(GetScale(), geo, IntPoint{x, y});
    return changed || projection_.RotationDeg() != oldRotation;
}

bool jContext::SetScreenSize(i32 width, i32 height) {
    const ViewRect before = PlaneViewRect();
    projection_.SetBounds(0.0, 0.0, static_cast<f64>(width) - 1, static_cast<f64>(height) - 1);
    const bool changed = PlaneViewRect() != before;
    if (changed) redraw = true;
    return changed;
}

void jContext::GetProjectionBounds(f64& north, f64& west, f64& south, f64& east) const {
    projection_.GetBounds(north, west, south, east);
}

}  // namespace mv
