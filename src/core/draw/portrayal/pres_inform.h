#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "core/draw/portrayal/pres1650.h"
#include "core/map/support/alloc.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_records.h"
#include "platform/locks/critical_section.h"

namespace mv {

// A label value that shows nothing.
inline constexpr i32 kNoLabelValue = -32000;

// One side street along the route: its name (in the cell's text pool) and, on input, its anchor
// twice; the label drawer replaces the points by the corners of the label's box, (left, top),
// (right, top), (right, bottom), (left, bottom), or marks a label left out with a first x of
// kLabelLeftOut.
struct RouteStreetLabel {
    std::u16string_view text;
    std::array<IntPoint, 4> corners{};
};
inline constexpr i32 kLabelLeftOut = -32000;

// What a road sign on a clipped piece of road needs: the clip rectangle, the view, the number
// and the direction (0 both, 1 along the piece, -1 against it) and the lightness divisor (0 none).
struct SignPieceParams {
    platform::HDC dc = nullptr;
    IntPoint topLeft;
    IntPoint bottomRight;
    bool perspective = false;
    i32 value = 0;
    i32 direction = 0;
    f64 divisor = 0.0;
};

// Whether a route flag at this pixel is drawn: less than 50 pixels outside the rectangle.
bool RouteFlagInReach(IntPoint flag, const ViewRect& rect);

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

    // The route of the routing cell, in the moving scheme with its side streets; false for any
    // other cell (route_drawing.cpp). A route that cannot be drawn is left out of the frame.
    bool DrawRoute(platform::HDC dc);
    // The route line with the side roads at its junctions and their names.
    void DrawRouteStreetNames(platform::HDC dc, std::span<const DoublePoint> points);
    // Draws the side roads at the route's junctions and fills `records` with the visible named
    // ones not named like the current or the next street; how many.
    i32 CollectSideStreets(platform::HDC dc, std::span<RouteStreetLabel> records);
    // The names in boxes above their anchors, a label that would cover an earlier one left out
    // (route_street_labels.cpp).
    void DrawRouteStreetLabels(platform::HDC dc, std::span<RouteStreetLabel> labels);
    // One road sign at the middle of the piece, unless the middle lies above `lowestY`: the
    // closed-road sign for value 0 in both directions, else the value in a sign coloured from red
    // to green, with a direction glyph for one direction (road_sign.cpp).
    void DrawSegmentSign(platform::HDC dc, std::span<const DoublePoint> points, i32 value,
                         i32 direction, f64 divisor, i32 lowestY);
    // The jam list and the closed directions of one-way roads, as bands beside the roads (mode 1,
    // or any other mode zoomed out beyond 5 x the reference scale in plan) or as signs
    // (traffic_jams.cpp).
    void DrawTrafficJams(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom, u32 mode);
    // The road edits of the routing cell for the display bits 1 one-way, 2 no-turn and 4 speed,
    // in the plan view only (road_edits.cpp).
    void DrawRoadEdits(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom, u32 bits);
    // A sign on a clipped piece of the flat view; in perspective the piece is projected and
    // clipped again, its sign kept out of the frame's upper sixth.
    void DrawSignPiece(std::span<const DoublePoint> points, const SignPieceParams& params);

    // The whole route in cell coordinates, from the finish to the start; the router keeps its
    // length. Empty with `count` -3 when the lock is refused, -2 for fewer than two steps, -1
    // without memory, and `count` unchanged without a router (route_polyline.cpp).
    OwnedBlock<IntPoint> GetRoutePolyline(i32& count);
    // The part of `line` (signed) between `position` and the junction at one of its ends; the
    // number of points written to `out`.
    i32 GetEdgePiece(i32 line, i32 position, IntPoint junction, std::span<IntPoint> out);

private:
    // The route's polyline as last made, and what it was made from: every frame draws the same
    // route until it changes.
    struct RoutePolylineCache {
        const jRouter* router = nullptr;
        EngineVector<RouteStep> steps{MV_ALLOC_TAG};
        u32 startLine = 0;
        i32 startPosition = 0;
        u32 finishLine = 0;
        i32 finishPosition = 0;
        EngineVector<IntPoint> points{MV_ALLOC_TAG};
        f64 length = 0.0;
    };

    // GetRoutePolyline without the copy: the cached polyline handed to `use` under the lock,
    // valid during the call only; `use` returns false when it ran out of memory, which makes
    // `count` -1. `count` is set as GetRoutePolyline sets it.
    void UseRoutePolyline(i32& count, const std::function<bool(std::span<const IntPoint>)>& use);
    // Whether the cache holds the polyline of the router's route as it stands.
    bool CachedPolylineIsCurrent(const jRouter& router) const;

    platform::CriticalSection lock_;
    // The view rectangle with its margin, as the route drawing took it for this frame.
    ViewRect drawRect_{};
    RoutePolylineCache polylineCache_;
    // The route's polyline in pixels, kept from frame to frame so that it is neither allocated
    // nor cleared each time.
    EngineVector<DoublePoint> routePixels_{MV_ALLOC_TAG};
};

}  // namespace mv
