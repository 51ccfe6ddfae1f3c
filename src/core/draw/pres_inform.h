#pragma once

#include <span>

#include "core/draw/pres1650.h"
#include "platform/critical_section.h"

namespace mv {

// A label value that shows nothing.
inline constexpr i32 kNoLabelValue = -32000;

// The presentation of every loaded cell: the portrayal of its objects with numeric labels, and
// for the routing cell the route and the traffic jams instead of its own objects.
class jPresInform final : public jPres1650 {
public:
    explicit jPresInform(jCtxChart& chart) : jPres1650(chart) {}

    u32 Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    bool Lock(bool enter) override;
    // A value in hundredths of its unit: the whole part, then its first decimal smaller.
    void DrawLabel(platform::HDC dc, f64 size, i32 angle, i32 x, i32 y,
                   const ChartObject& object) override;
    void BeginDraw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    void EndDraw(platform::HDC, i32, i32, i32, i32) override {}

    // The route of the routing cell; false for any other cell.
    bool DrawRoute(platform::HDC dc);

    // The whole route in cell coordinates, from the finish to the start, from the tagged
    // allocation (the caller frees it with MV_FREE); the router keeps its length. Null with
    // `count` -3 when the lock is refused, -2 for fewer than two steps, -1 without memory, and
    // `count` unchanged without a router (route_polyline.cpp).
    IntPoint* GetRoutePolyline(i32& count);
    // The part of `line` (signed) between `position` and the junction at one of its ends; the
    // number of points written to `out`.
    i32 GetEdgePiece(i32 line, i32 position, IntPoint junction, std::span<IntPoint> out);

private:
    platform::CriticalSection lock_;
};

}  // namespace mv
