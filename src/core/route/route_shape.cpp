// The route as one polyline in the routing cell's coordinates: the finish and start lines cut at
// the route's ends, the lines between them whole.
#include "core/route/route_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/map/cells/chart.h"
#include "core/map/cells/chart_records.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_view.h"

namespace mv {
namespace {

using PointList = EngineVector<IntPoint>;

IntPoint RoundedPoint(f64 x, f64 y) {
    return {RoundToInt(x), RoundToInt(y)};
}

// Appends the line's points, in their stored order or reversed.
void AppendLinePoints(const jChart& chart, u32 line, bool reversed, PointList& points) {
    if (line >= chart.LineCount()) return;
    const ChartLine record = chart.GetLine(line);
    const u32 count = GetLinePointCount(record);
    // Growing to the exact size for every line would copy the route over and over.
    if (points.empty()) points.reserve(count);
    for (u32 i = 0; i < count; ++i)
        points.push_back(GetLinePoint(record, reversed ? count - 1 - i : i));
}

// The line's points in their stored order.
PointList LinePoints(const jChart& chart, u32 line) {
    PointList points{MV_ALLOC_TAG};
    AppendLinePoints(chart, line, false, points);
    return points;
}

// A position on the line kept within it: a negative one would extrapolate behind the line's
// start, one beyond its end would leave no piece at all.
f64 OnLine(const PointList& line, f64 position) {
    f64 whole = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i)
        whole += IntPointDistance(line[i - 1], line[i]);
    return std::clamp(position, 0.0, whole);
}

PointList Cut(const PointList& line, f64 d1, f64 d2) {
    PointList piece{MV_ALLOC_TAG};
    if (line.size() < 2) return piece;
    piece.resize(line.size() + 1);
    piece.resize(static_cast<std::size_t>(CutPolylineByDistance(line, d1, d2, piece)));
    return piece;
}

}  // namespace

EngineVector<IntPoint> MakeRoutePolyline(const jChart& chart, const RouteView& route) {
    const std::span<const RouteStep> steps = route.Steps();
    const std::size_t n = steps.size();
    const auto lineOf = [&](std::size_t step) {
        return static_cast<u32>(std::abs(steps[step].line));
    };
    PointList finishPiece{MV_ALLOC_TAG}, middle{MV_ALLOC_TAG}, startPiece{MV_ALLOC_TAG};
    const auto between = [&](u32 line) {
        const PointList points = LinePoints(chart, line);
        const f64 a = OnLine(points, route.StartPosition());
        const f64 b = OnLine(points, route.FinishPosition());
        return Cut(points, std::min(a, b), std::max(a, b));
    };
    const auto edgePiece = [&](i32 line, i32 position, IntPoint junction) {
        PointList piece{MV_ALLOC_TAG};
        piece.resize(LinePoints(chart, static_cast<u32>(std::abs(line))).size() + 1);
        piece.resize(
            static_cast<std::size_t>(RouteEdgePiece(chart, line, position, junction, piece)));
        return piece;
    };
    const auto junctionOf = [&](std::size_t step, bool atFirst) {
        const PointList points = LinePoints(chart, lineOf(step));
        if (points.empty()) return IntPoint{};
        return atFirst ? points.front() : points.back();
    };
    // A trip along one line that needed no search names no edge: one cut between its ends. The
    // end pieces of any other route run from its ends to their own steps' junctions, also where
    // the step next to one is on the same line again.
    const bool oneLineTrip =
        n == 2 && route.StartLine() == route.FinishLine() && steps[n - 1].edge == 0;
    if (lineOf(0) == route.FinishLine()) {
        finishPiece = oneLineTrip ? between(route.FinishLine())
                                  : edgePiece(-steps[0].line, route.FinishPosition(),
                                              junctionOf(1, steps[1].line > 0));
    }
    for (std::size_t step = 1; step + 1 < n; ++step)
        AppendLinePoints(chart, lineOf(step), steps[step].line < 0, middle);
    if (!oneLineTrip && lineOf(n - 1) == route.StartLine()) {
        startPiece = edgePiece(steps[n - 1].line, route.StartPosition(),
                               junctionOf(n - 2, steps[n - 2].line <= 0));
    }
    // The end pieces come in their lines' own order: turn them to run with the route.
    if (!middle.empty()) {
        if (!finishPiece.empty() && middle.front() == finishPiece.front()) {
            std::ranges::reverse(finishPiece);
        }
        if (!startPiece.empty() && startPiece.back() == middle.back())
            std::ranges::reverse(startPiece);
    } else if (!finishPiece.empty() && !startPiece.empty() &&
               finishPiece.back() != startPiece.front()) {
        if (finishPiece.back() == startPiece.back()) {
            std::ranges::reverse(startPiece);
        } else if (finishPiece.front() == startPiece.front()) {
            std::ranges::reverse(finishPiece);
        } else if (startPiece.back() == finishPiece.front()) {
            std::ranges::reverse(finishPiece);
            std::ranges::reverse(startPiece);
        }
    } else if (!finishPiece.empty() && route.StartPosition() < route.FinishPosition()) {
        std::ranges::reverse(finishPiece);
    }
    PointList points{MV_ALLOC_TAG};
    points.reserve(finishPiece.size() + middle.size() + startPiece.size());
    points.insert(points.end(), finishPiece.begin(), finishPiece.end());
    points.insert(points.end(), middle.begin(), middle.end());
    points.insert(points.end(), startPiece.begin(), startPiece.end());
    return points;
}

i32 CutPolylineByDistance(std::span<const IntPoint> points, f64 d1, f64 d2,
                          std::span<IntPoint> out) {
    if (points.size() < 2 || out.empty()) return 0;
    f64 whole = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        whole += IntPointDistance(points[i - 1], points[i]);
    if (d1 > whole) return 0;
    const f64 remaining = d2 - d1;
    std::size_t segment = 0;
    f64 length = IntPointDistance(points[0], points[1]);
    while (d1 > length && segment + 2 < points.size()) {
        d1 -= length;
        ++segment;
        length = IntPointDistance(points[segment], points[segment + 1]);
    }
    const IntPoint a = points[segment];
    const IntPoint b = points[segment + 1];
    const f64 share = length > 0.0 ? d1 / length : 0.0;
    DoublePoint current{a.x + (static_cast<f64>(b.x) - a.x) * share,
                        a.y + (static_cast<f64>(b.y) - a.y) * share};
    std::size_t written = 0;
    const auto write = [&](IntPoint point) {
        if (written > 0 && out[written - 1] == point) return;
        if (written < out.size()) out[written++] = point;
    };
    write(RoundedPoint(current.x, current.y));
    f64 r = remaining;
    for (std::size_t v = segment + 1; v < points.size(); ++v) {
        const DoublePoint vertex{static_cast<f64>(points[v].x), static_cast<f64>(points[v].y)};
        const f64 s = std::sqrt(DistanceSquared(current, vertex));
        if (r > s) {
            r -= s;
            write(points[v]);
            current = vertex;
            continue;
        }
        const f64 share2 = s > 0.0 ? r / s : 0.0;
        write(RoundedPoint(current.x + (vertex.x - current.x) * share2,
                           current.y + (vertex.y - current.y) * share2));
        break;
    }
    return static_cast<i32>(written);
}

i32 RouteEdgePiece(const jChart& chart, i32 line, i32 position, IntPoint junction,
                   std::span<IntPoint> out) {
    const PointList points = LinePoints(chart, static_cast<u32>(std::abs(line)));
    if (points.size() < 2) return 0;
    const bool atFirst = points.front() == junction;
    const bool atLast = points.back() == junction;
    const f64 at = OnLine(points, position);
    if (atFirst && atLast) {
        return line >= 0 ? CutPolylineByDistance(points, 0, at, out)
                         : CutPolylineByDistance(points, at, kToLineEnd, out);
    }
    if (atFirst) return CutPolylineByDistance(points, 0, at, out);
    if (atLast) return CutPolylineByDistance(points, at, kToLineEnd, out);
    return 0;
}

}  // namespace mv
