#include "classic/draw/arc_polyline.h"

#include <cmath>

#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/arc_points.h"

namespace mv::classic {
namespace {

constexpr f64 kArcPolylineStep = 0.03490658503988659;  // two degrees
constexpr f64 kArcFullTurn = 6.283185307179586;
// One turn in steps of two degrees, with its start and its end.
constexpr std::size_t kMostArcPoints = 182;

IntPoint OnCircle(DoublePoint centre, f64 radius, f64 angle) {
    return {RoundToInt(centre.x + radius * std::sin(angle)),
            RoundToInt(centre.y - radius * std::cos(angle))};
}

}  // namespace

std::vector<IntPoint> ArcPolyline(DoublePoint centre, f64 radius, i32 startTenths, i32 endTenths,
                                  i32 rotation) {
    // DrawingAngle folds each bearing wholly into 0..3600: the span stays within one turn.
    const f64 start = DrawingAngle(startTenths, rotation);
    f64 end = DrawingAngle(endTenths, rotation);
    if (start > end) end += kArcFullTurn;
    std::vector<IntPoint> arc;
    arc.reserve(kMostArcPoints);
    const auto add = [&](IntPoint p) {
        if (arc.empty() || arc.back() != p) arc.push_back(p);
    };
    add(OnCircle(centre, radius, start));
    for (i32 k = 1;; ++k) {
        const f64 angle = start + k * kArcPolylineStep;
        if (!(angle < end)) break;
        add(OnCircle(centre, radius, angle));
    }
    add(OnCircle(centre, radius, end));
    return arc;
}

}  // namespace mv::classic
