// The drawing context's share of following the vehicle: GPS following and auto-zoom, the
// perspective switch, the route ends and the routing cell.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/view/tilted_fit.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/rounding.h"
#include "core/map/geometry/zoom_scales.h"
#include "core/map/support/alloc.h"

namespace mv {
namespace {

// Holds one of the context's locks for a scope; `held` tells whether it was granted.

}  // namespace

f64 AutoZoomScale(i8 level, f64 newSpeed, f64 oldSpeed, f64 scale) {
    return scale / (1.0 + level * oldSpeed * 0.0144) * (1.0 + level * newSpeed * 0.0144);
}

bool jDrawContext::ZoomIn() {
    return autoZoom ? AutoZoomStep(NextSmallerScale) : jContext::ZoomIn();
}

bool jDrawContext::ZoomOut() {
    return autoZoom ? AutoZoomStep(NextLargerScale) : jContext::ZoomOut();
}

bool jDrawContext::AutoZoomStep(bool (*next)(f64&)) {
    // Steps through the table with the speed's share of the scale taken out, then put back.
    const ScopedLock lock(ViewLock());
    if (!lock.held()) return false;
    f64 scale = AutoZoomScale(autoZoomLevel, 0.0, autoZoomSpeed, GetScale());
    if (!next(scale)) return false;
    return SetScale(AutoZoomScale(autoZoomLevel, autoZoomSpeed, 0.0, scale));
}

bool jDrawContext::StepBack() {
    const bool changed = jContext::StepBack();
    if (changed) SetFollowGps(false, 0);
    return changed;
}

bool jDrawContext::ZoomToGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2,
                                 f64 factor) {
    return FitGeoRect(latitude1, longitude1, latitude2, longitude2, factor, GetViewRect());
}

bool jDrawContext::FitGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2,
                              f64 factor, const ViewRect& area) {
    const bool changed =
        jContext::FitGeoRect(latitude1, longitude1, latitude2, longitude2, factor, area);
    // Following ends once the view is set: in screen mode 2 that leaves the perspective view.
    const auto flatFitOnly = [&] {
        if (changed) SetFollowGps(false, 0);
        return changed;
    };
    if (!IsPerspective()) return flatFitOnly();
    // The flat fit leaves the far part of a tall rectangle beyond the horizon and the near part
    // stretched wide: the rectangle's flat box, grown by the factor about its middle, is drawn
    // smaller about its bottom middle until its projection lies within the area and below the
    // sky, with that bottom middle at the bottom middle of the area.
    const PerspectiveTransform& perspectiveView = GetPerspectiveTransform();
    const GeoPoint geo[4] = {{latitude1, longitude1},
                             {latitude2, longitude2},
                             {latitude1, longitude2},
                             {latitude2, longitude1}};
    f64 minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const GeoPoint& corner : geo) {
        IntPoint flat;
        if (!GeoToScreen(corner.latitude, corner.longitude, flat)) return flatFitOnly();
        minX = std::min<f64>(minX, flat.x);
        maxX = std::max<f64>(maxX, flat.x);
        minY = std::min<f64>(minY, flat.y);
        maxY = std::max<f64>(maxY, flat.y);
    }
    const DoublePoint middle{(minX + maxX) / 2, (minY + maxY) / 2};
    const f64 halfWidth = (maxX - minX) / 2 * factor, halfHeight = (maxY - minY) / 2 * factor;
    const DoublePoint corners[4] = {{middle.x - halfWidth, middle.y - halfHeight},
                                    {middle.x + halfWidth, middle.y - halfHeight},
                                    {middle.x - halfWidth, middle.y + halfHeight},
                                    {middle.x + halfWidth, middle.y + halfHeight}};
    const DoublePoint reference{middle.x, middle.y + halfHeight};

    ClipRect window{static_cast<f64>(area.left), static_cast<f64>(area.top),
                    static_cast<f64>(area.right), static_cast<f64>(area.bottom)};
    const ViewRect view = GetViewRect();
    if (const auto clip = perspectiveView.ClipBelowHorizon(
            {static_cast<f64>(view.left), static_cast<f64>(view.top), static_cast<f64>(view.right),
             static_cast<f64>(view.bottom)})) {
        window.top = std::max(window.top, clip->top);
    }
    // The flat pixel under the bottom middle of the area, or the one above it where rounding
    // took it below the area: on the bottom line a flat pixel spans ten window pixels.
    const IntPoint bottomMiddle{ViewCentre(area).x, area.bottom};
    IntPoint anchor;
    if (!PerspectiveUnprojectInt(bottomMiddle.x, bottomMiddle.y, anchor.x, anchor.y)) {
        return flatFitOnly();
    }
    f64 anchorX = 0.0, anchorY = 0.0;
    if (perspectiveView.Project(anchor.x, anchor.y, anchorX, anchorY) && anchorY > window.bottom) {
        --anchor.y;
    }
    const std::optional<f64> zoom =
        PerspectiveFitZoom(perspectiveView, corners, reference,
                           {static_cast<f64>(anchor.x), static_cast<f64>(anchor.y)}, window);
    if (!zoom) return flatFitOnly();
    GeoPoint target;
    ScreenToGeo(RoundToInt(reference.x), RoundToInt(reference.y), target);
    WithoutHistory([&] { return jContext::SetView(GetScale() * *zoom, target, anchor); });
    SetFollowGps(false, 0);
    return true;
}

void jDrawContext::SetFollowGps(bool on, i32) {
    followGps = on;
    if (!on) {
        if (screenMode == 2 && IsPerspective()) TogglePerspective();
        if (displayMode == 2) {
            displayMode = 1;
            redraw = true;
        }
        return;
    }
    if (GetGpsState() != 0) {
        if (screenMode == 2 && !IsPerspective()) TogglePerspective();
        if (displayMode == 1) {
            displayMode = 2;
            redraw = true;
        }
    }
    if (navigation.vehiclePositionTaken == 0) return;
    const std::optional<NavPosition> p = ProcessedPosition();
    if (p && CenterOnVehicle(p->predicted)) RequestRedraw(1);
}

void jDrawContext::TogglePerspective() {
    // The scale and the perspective value change together, so that no other thread sees the
    // doubled scale of one view in the other.
    const ScopedLock lock(ViewLock());
    if (!lock.held()) return;
    WithoutHistory([&] {
        const bool toPerspective = !IsPerspective();
        const f64 change = toPerspective ? 2.0 : 0.5;
        f64 scale = GetScale() * change;
        if (autoZoom) {
            scale = AutoZoomScale(
                autoZoomLevel, autoZoomSpeed, 0.0,
                AutoZoomScale(autoZoomLevel, 0.0, autoZoomSpeed, GetScale()) * change);
        }
        if (toPerspective) {
            // The view operations unproject through the geometry of the last frame; until the
            // first perspective frame that is the geometry of the view as it is now.
            const ViewRect view = GetViewRect();
            GetPerspectiveTransform().Setup(
                static_cast<i32>(std::min<i64>(i64{view.right} - view.left + 1, INT32_MAX)),
                static_cast<i32>(std::min<i64>(i64{view.bottom} - view.top + 1, INT32_MAX)));
            perspective = 0.2;
            SetScale(scale);
        } else {
            SetScale(scale);
            perspective = 0.0;
        }
        return 0;
    });
}

bool jDrawContext::GetRouteStart(GeoPoint* point) const {
    const ScopedLock view(ViewLock());
    if (!view.held() || navigation.routeStart.latitude >= NavigationState::kUnsetLatitude)
        return false;
    if (point != nullptr) *point = navigation.routeStart;
    return true;
}

bool jDrawContext::GetRouteFinish(GeoPoint* point) const {
    const ScopedLock view(ViewLock());
    if (!view.held() || navigation.routeFinish.latitude >= NavigationState::kUnsetLatitude)
        return false;
    if (point != nullptr) *point = navigation.routeFinish;
    return true;
}

bool jDrawContext::SetRouteFinish(f64 latitude, f64 longitude) {
    // The GPS thread reads the finish and the request under the view lock.
    const ScopedLock view(ViewLock());
    if (!view.held()) return false;
    navigation.routeFinish = {latitude, longitude};
    // Nothing of a route to the old finish is announced any more, nor does its failed search
    // hold back a search for the new one.
    navigation.prompt = {};
    navigation.routeFailureTick.reset();
    navigation.routeCalculationRequested = true;
    return true;
}

void jDrawContext::SetToleranceLevel(i32 level) {
    constexpr f64 kTolerances[] = {30, 50, 100, 200, 300, 400, 500};
    const bool known = level >= 0 && level <= 6;
    toleranceLevel = static_cast<u8>(known ? level : 1);
    tolerance = known ? kTolerances[level] : 50.0;
}

jCtxChart* jDrawContext::LoadSearchChart(CatalogCell& cell, bool routing, bool& presented) {
    presented = false;
    SetOutOfMemory(false);
    std::unique_ptr<jCtxChart> chart(new (std::nothrow) jCtxChart);
    if (!chart) {
        SetMessageLine(u"<< NO MEMORY >>");
        return nullptr;
    }
    chart->flags = static_cast<u16>((cell.HasStarFlag() ? jCtxChart::kFlagStarred : 0) |
                                    (routing ? jCtxChart::kFlagRoutable : 0));
    if (LoadChartFromArchive(*chart, cell.GetMemberName()) && chart->Attach(*this)) {
        presented = true;
        if (jCtxChart* given = GivePresentation(std::move(chart))) return given;
    }
    if (IsOutOfMemory()) SetMessageLine(u"<< NO MEMORY >>");
    return nullptr;
}

jCtxChart* jDrawContext::LoadRoutingChart() {
    if (jCtxChart* loaded = GetLoadedRoutingChart()) return loaded;
    const ScopedLock lock(ChartsLock());
    if (!lock.held()) return nullptr;
    for (std::size_t i = catalog.cells.size(); i-- > 0;) {
        CatalogCell& cell = catalog.cells[i];
        if (!cell.IsRoutingCell()) continue;
        if (cell.chart != nullptr) {
            catalog.routingIndex = static_cast<i16>(i);
            return cell.chart;
        }
        // The jams name edges of the road graph that is about to be built.
        ClearTrafficJams();
        bool presented = false;
        cell.chart = LoadSearchChart(cell, true, presented);
        if (presented) catalog.routingIndex = static_cast<i16>(i);
        if (cell.chart != nullptr) OnRoutingChartLoaded();
        return cell.chart;
    }
    return nullptr;
}

bool jDrawContext::LoadDocumentCells() {
    const bool savedRedraw = redraw;
    bool any = false;
    {
        const ScopedLock lock(ChartsLock());
        if (!lock.held()) return false;
        for (std::size_t i = catalog.cells.size(); i-- > 0;) {
            CatalogCell& cell = catalog.cells[i];
            if (!cell.HasStarFlag()) continue;
            if (cell.chart == nullptr) {
                DrawMessage(nullptr, GetIndexingText());
                const bool routing = cell.IsRoutingCell();
                // Only a new road graph makes the shown jams meaningless.
                if (routing) ClearTrafficJams();
                bool presented = false;
                cell.chart = LoadSearchChart(cell, routing, presented);
                if (cell.chart != nullptr && routing) OnRoutingChartLoaded();
            }
            any = any || cell.chart != nullptr;
        }
    }
    redraw = savedRedraw;
    return any;
}

}  // namespace mv
