#pragma once

#include <optional>
#include <span>

#include "core/map/context/context.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The room (whole pixels) a road label of `length` characters of `size` pixels needs along its
// road: 4/7 of the size per character.
i32 RoadLabelRoom(std::size_t length, f64 size);

// Whether the segment runs along the border of `rect`: vertical on its left or right, or
// horizontal on its top or bottom. The display list cuts roads there, so such a segment is the
// rectangle's edge and not the road.
bool RunsAlongBorder(IntPoint a, IntPoint b, const ViewRect& rect);

// The length of a segment between whole pixels.
inline f64 SegmentLength(IntPoint a, IntPoint b) {
    const f64 dx = static_cast<f64>(b.x) - a.x;
    const f64 dy = static_cast<f64>(b.y) - a.y;
    return FastSqrt(dx * dx + dy * dy);
}

// Cuts a polyline into stretches, runs of segments none of which runs along the border of
// `border`, and calls place(first, distance) for each stretch longer than `room`: `first` is the
// index of the stretch's first point, `distance` half the stretch's length, where its label goes.
template <typename Place>
void ForEachLabelStretch(std::span<const IntPoint> points, const ViewRect& border, i32 room,
                         Place&& place) {
    bool open = false;
    std::size_t first = 0;
    f64 length = 0.0;
    const auto close = [&] {
        if (open && length > room) place(first, length * 0.5);
        open = false;
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (RunsAlongBorder(points[i - 1], points[i], border)) {
            close();
            continue;
        }
        if (!open) {
            open = true;
            first = i - 1;
            length = 0.0;
        }
        length += SegmentLength(points[i - 1], points[i]);
    }
    close();
}

// Where and at what angle a road label stands on a polyline.
struct RoadLabelSpot {
    IntPoint anchor;
    // Tenths of a degree, within 0..900 or 2700..3600 so that the text reads from left to right.
    i32 angle = 0;
    // The distance fell exactly on the end of a segment: the text stands at that point, level,
    // and claims no room.
    bool atVertex = false;
};

// How far a level label stands below its road point, in the text's half heights: the current
// edition lifts it above the road, the older one sets it just under.
inline constexpr f64 kLevelLabelLifted = -1.6;
inline constexpr f64 kLevelLabelBelow = 1.0;

// The label `distance` pixels along the polyline, for a text of `size` pixels: turned to its
// segment and moved across it by the text's half height (5/13 of the size), or, `horizontal`,
// level and moved `levelShift` half heights down from its road point. A distance beyond the
// line's end (rounding can leave one there) stops at the last segment. None for fewer than two
// points or a distance that is not a number.
std::optional<RoadLabelSpot> PlaceOnLine(std::span<const IntPoint> points, f64 distance, f64 size,
                                         bool horizontal, f64 levelShift = kLevelLabelLifted);

}  // namespace mv
