#pragma once

#include <span>
#include <vector>

#include "classic/polyline_clipper.h"
#include "classic/projected_polyline.h"
#include "core/map/alloc.h"
#include "core/map/points.h"
#include "core/map/presentation.h"
#include "core/route/router.h"
#include "platform/device_context.h"

namespace mv::classic {

class jWinContext;

// The older edition's presentation of a searchable cell ('*') and of the routing cell ('@'): it
// draws nothing of the cell's objects. The routing cell's owns the road router built from the
// cell's roads and draws the route over the map: a blue line with a yellow core, and the flags
// of its ends.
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
    // One visible piece of the route in window pixels: the line and its core.
    void DrawRouteLine(platform::HDC dc, std::span<const IntPoint> points);

private:
    bool IsRoutingCell() const;
    jWinContext* Window() const;

    jRouter router_;
    PolylineClipper clipper_;
    ProjectedPolylineClipper projectedClipper_;
    std::vector<IntPoint> pixels_;
    std::vector<platform::Point> linePoints_;
};

}  // namespace mv::classic
