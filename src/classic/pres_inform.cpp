#include "classic/pres_inform.h"

#include <cmath>
#include <new>

#include "classic/route_lock.h"
#include "classic/win_context.h"
#include "core/map/chart_records.h"
#include "core/map/ctx_chart.h"
#include "core/map/rounding.h"
#include "core/route/route_shape.h"
#include "core/route/route_view.h"
#include "platform/gdi_draw.h"
#include "platform/gdi_objects.h"
#include "platform/lock_guard.h"

namespace mv::classic {
namespace {

// Objects of this class are kept off the routing cell's list.
constexpr u16 kClassOffRoutingCell = 1659;

constexpr ColourRef kRouteBlue = 0x00FF0000;
constexpr ColourRef kRouteBlueAtNight = 0x00800000;
constexpr ColourRef kRouteYellow = 0x0000FFFF;
constexpr ColourRef kRouteYellowAtNight = 0x00008080;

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
    pixels_.clear();
    pixels_.reserve(route.size());
    for (const IntPoint point : route) {
        DoublePoint mapped;
        if (!transform->transform->Forward(point.x, point.y, mapped)) continue;
        const IntPoint pixel{RoundToInt(mapped.x), RoundToInt(mapped.y)};
        if (pixels_.empty() || pixels_.back() != pixel) pixels_.push_back(pixel);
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
    return 1;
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
    const platform::Pen old = dc->SelectPen(platform::CreatePen(
        platform::PenStyle::kSolid, RoundToInt(8 * k), night ? kRouteBlueAtNight : kRouteBlue));
    platform::Polyline(dc, std::span<const platform::Point>(line));
    dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, RoundToInt(6 * k),
                                      night ? kRouteYellowAtNight : kRouteYellow));
    platform::Polyline(dc, std::span<const platform::Point>(line));
    dc->SelectPen(old);
}

}  // namespace mv::classic
