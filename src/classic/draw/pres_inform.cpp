#include "classic/draw/pres_inform.h"

#include <cmath>
#include <new>

#include "classic/draw/win_context.h"
#include "classic/route/route_lock.h"
#include "classic/route/route_symbols.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_shape.h"
#include "core/route/route_view.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"
#include "platform/locks/lock_guard.h"

namespace mv::classic {
namespace {

// Objects of this class are kept off the routing cell's list.
constexpr u16 kClassOffRoutingCell = 1659;

// The route line's arrows lie this many points apart.
constexpr f64 kLineArrowSpacing = 40.0;

}  // namespace

jPresInform::jPresInform(jCtxChart& chart) : jPresentation(chart) {}

bool jPresInform::IsRoutingCell() const {
    return (Chart().flags & jCtxChart::kFlagRoutable) != 0;
}

jWinContext* jPresInform::Window() const {
    return dynamic_cast<jWinContext*>(Chart().Context());
}

void jPresInform::Build() {
    FreeFeatureList();
    if (!IsRoutingCell()) return;
    const u32 count = Chart().FeatureCount();
    for (u32 i = count; i-- > 1;) {
        const auto object = GetFeatureObject(Chart().GetFeature(i));
        if (object && GetObjectClass(*object) != kClassOffRoutingCell) featureList_.push_back(i);
    }
}

i32 jPresInform::Rebuild() {
    if (jPresentation::Rebuild() == 0) return 0;
    if (!IsRoutingCell()) return 1;
    const platform::LockGuard lock(RouteLock());
    return router_.BuildGraph(Chart()) ? 1 : 0;
}

bool jPresInform::Lock(bool enter) {
    return platform::EnterOrLeave(RouteLock(), enter);
}

EngineVector<IntPoint> jPresInform::GetRoutePolyline() {
    const platform::LockGuard lock(RouteLock());
    const RouteView route(router_);
    if (route.Steps().size() < 2) return EngineVector<IntPoint>{MV_ALLOC_TAG};
    try {
        return MakeRoutePolyline(Chart(), route);
    } catch (const std::bad_alloc&) {
        return EngineVector<IntPoint>{MV_ALLOC_TAG};
    }
}

std::optional<IntPoint> jPresInform::ToPixel(IntPoint point) const {
    const ChartTransform* transform = Chart().Transform();
    DoublePoint mapped;
    if (transform == nullptr || !transform->transform ||
        !transform->transform->Forward(point.x, point.y, mapped)) {
        return std::nullopt;
    }
    return IntPoint{RoundToInt(mapped.x), RoundToInt(mapped.y)};
}

u32 jPresInform::Draw(platform::HDC dc, i32, i32 top, i32, i32 bottom) {
    jWinContext* window = Window();
    const ChartTransform* transform = Chart().Transform();
    if (dc == nullptr || window == nullptr || transform == nullptr || !transform->transform ||
        !IsRoutingCell()) {
        return 0;
    }
    const EngineVector<IntPoint> route = GetRoutePolyline();
    if (route.size() < 2) return 0;
    const f64 value = window->perspective;
    const i32 margin =
        value == 0.0 ? 50 : static_cast<i32>((static_cast<f64>(bottom) - top) * value * value);
    const ViewRect view = window->GetViewRect();
    const ViewRect clip{view.left - margin, view.top - margin, view.right + margin,
                        view.bottom + margin};
    const platform::ColourRef oldColour = dc->SetTextColour(RouteBlue(window->NightPalette()));
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    // The polyline runs from the finish to the start; the line is drawn the way of travel so
    // that its arrows point that way.
    pixels_.clear();
    pixels_.reserve(route.size());
    for (auto point = route.rbegin(); point != route.rend(); ++point) {
        const std::optional<IntPoint> pixel = ToPixel(*point);
        if (pixel && (pixels_.empty() || pixels_.back() != *pixel)) pixels_.push_back(*pixel);
    }
    const PerspectiveTransform& perspective = window->Perspective();
    const auto draw = [&](std::span<const IntPoint> piece) { DrawRouteLine(dc, piece); };
    clipper_.Clip(pixels_, clip, [&](std::span<const IntPoint> piece) {
        if (perspective.IsTilted()) {
            projectedClipper_.ProjectAndClipPiece(piece, perspective, clip, draw);
        } else {
            DrawRouteLine(dc, piece);
        }
    });
    DrawRouteEnd(dc, RouteEnd::kStart, ToPixel(route.back()), view);
    DrawRouteEnd(dc, RouteEnd::kFinish, ToPixel(route.front()), view);
    dc->SetBackgroundMode(oldMode);
    dc->SetTextColour(oldColour);
    return 1;
}

void jPresInform::DrawRouteEnd(platform::HDC dc, RouteEnd end, std::optional<IntPoint> routeEnd,
                               const ViewRect& view) {
    const jWinContext* window = Window();
    const std::optional<GeoPoint> geo =
        end == RouteEnd::kStart ? window->GetRouteStart() : window->GetRouteFinish();
    IntPoint point;
    if (!geo || !window->GeoToScreen(geo->latitude, geo->longitude, point)) return;
    const PerspectiveTransform& perspective = window->Perspective();
    PerspectiveProjectPoints(perspective, std::span(&point, 1));
    if (routeEnd) PerspectiveProjectPoints(perspective, std::span(&*routeEnd, 1));
    const bool night = window->NightPalette();
    const std::optional<RouteEndMarks> marks =
        MarkRouteEnd(end, point, routeEnd, view, window->PixelsPerPoint(), night);
    if (marks) DrawRouteEndMarks(dc, *marks, night, onGlyph_);
}

void jPresInform::DrawRouteLine(platform::HDC dc, std::span<const IntPoint> points) {
    const jWinContext* window = Window();
    if (dc == nullptr || window == nullptr || points.size() < 2) return;
    const f64 k = window->PixelsPerPoint();
    const bool night = window->NightPalette();
    std::vector<platform::Point>& line = linePoints_;
    line.clear();
    for (const IntPoint point : points)
        line.push_back({point.x, point.y});
    const platform::Pen old = dc->SelectPen(
        platform::CreatePen(platform::PenStyle::kSolid, RoundToInt(8 * k), RouteBlue(night)));
    platform::Polyline(dc, std::span<const platform::Point>(line));
    dc->SelectPen(
        platform::CreatePen(platform::PenStyle::kSolid, RoundToInt(6 * k), RouteYellow(night)));
    platform::Polyline(dc, std::span<const platform::Point>(line));
    dc->SelectPen(old);
    dc->SetTextColour(RouteBlue(night));
    platform::Font arrow = RouteArrowFont(RouteArrowHeight(k));
    const f64 spacing[] = {kLineArrowSpacing * k};
    DrawGlyphs(dc, arrow, line, kRouteArrow, spacing, 0.0, 0, true, onGlyph_);
}

}  // namespace mv::classic
