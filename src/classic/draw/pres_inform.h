#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "classic/fonts/text_writer.h"
#include "classic/map/document_extent.h"
#include "classic/route/route_end_marks.h"
#include "classic/route/route_progress.h"
#include "classic/window/polyline_clipper.h"
#include "classic/window/projected_polyline.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "core/route/router.h"
#include "core/window/road_overlay.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jWinContext;

// The older edition's presentation of a searchable cell ('*') and of the routing cell ('@'): it
// draws nothing of the cell's objects. The routing cell's owns the road router built from the
// cell's roads and draws the route over the map: a blue line with a yellow core and arrows in
// the way of travel, the flags of its ends and the arrows that join the ends' points to it.
class jPresInform final : public jPresentation {
public:
    explicit jPresInform(jCtxChart& chart);

    // The routing cell's features from the last to the first without the class that is not on
    // it; other cells need no list.
    void Build() override;
    // 0 when the display list cannot be rebuilt or the routing cell's roads make no graph; 1
    // otherwise.
    i32 Rebuild() override;
    // The route of the routing cell when it has more than one step.
    u32 Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // The process-wide route lock (RouteLock); true.
    bool Lock(bool enter) override;

    jRouter& Router() { return router_; }
    // The route as a polyline in cell coordinates from the finish to the start, copied under the
    // route lock; empty without a route of two steps or more, or without memory for it.
    EngineVector<IntPoint> GetRoutePolyline();
    // One visible piece of the route in window pixels, from the start's side to the finish's:
    // the line, its core and the arrows along it.
    void DrawRouteLine(platform::HDC dc, std::span<const IntPoint> points);
    // Hears of every arrow that the route's drawing places, along the line and the connectors.
    void SetGlyphObserver(GlyphObserver observer) { onGlyph_ = std::move(observer); }

    // The road edits of the display bits (1 one-way roads, 2 forbidden turns, 4 speed classes)
    // in the plan view, and the context's traffic jams in either view, over the window
    // rectangle `view`.
    void DrawRoadEdits(platform::HDC dc, const ViewRect& view, u32 bits);

    // What a searchable cell adds to the document's extent; nothing until it is set.
    PresentationExtent extent;
    // The guidance's analysis of the route ahead, under the route lock.
    ManeuverInfo maneuver;

private:
    bool IsRoutingCell() const;
    jWinContext* Window() const;
    // The cell point in window pixels, rounded; none when the transform cannot take it.
    std::optional<IntPoint> ToPixel(IntPoint point) const;
    // The flag and connector of one end, when the route has that end and its point lies near
    // the view; `routeEnd` is where the route itself ends there, flat.
    void DrawRouteEnd(platform::HDC dc, RouteEnd end, std::optional<IntPoint> routeEnd,
                      const ViewRect& view);

    u32 RoadCount() const;
    // The road's points in window pixels into the work buffer; false when it has fewer than two.
    bool RoadPixels(u32 road);
    void DrawOneWayArrows(platform::HDC dc, f64 k, const RoadViewBox& box);
    void DrawForbiddenTurns(platform::HDC dc, f64 k, const RoadViewBox& box);
    void DrawSpeedClasses(platform::HDC dc, f64 k, const RoadViewBox& box);
    void DrawJams(platform::HDC dc, const ViewRect& view, f64 k, const RoadViewBox& box);

    jRouter router_;
    // The screen points of the road being drawn by DrawRoadEdits, as long as the longest road.
    std::vector<IntPoint> workRoad_;
    PolylineClipper clipper_;
    ProjectedPolylineClipper projectedClipper_;
    std::vector<IntPoint> pixels_;
    std::vector<platform::Point> linePoints_;
    GlyphObserver onGlyph_;
};

}  // namespace mv::classic
