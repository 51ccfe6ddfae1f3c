#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <span>
#include <vector>

#include "core/map/geometry/geo.h"
#include "core/map/geometry/points.h"
#include "core/route/route_following.h"

namespace mv::bench {

// A fix of a drive along a route: where the vehicle is and its course in degrees.
struct DriveFix {
    GeoPoint at;
    f64 course;
};

// The route's polyline in cell units, from the finish to the start, walked from the start with
// a fix every `step` units, turned into latitude and longitude by `geo`.
inline std::vector<DriveFix> WalkRoute(std::span<const IntPoint> points, f64 step,
                                       const jGeo& geo) {
    std::vector<DriveFix> fixes;
    if (points.size() < 2) return fixes;
    f64 walked = 0.0, at = 0.0;
    for (std::size_t i = points.size() - 1; i > 0; --i) {
        const DoublePoint a{f64(points[i].x), f64(points[i].y)};
        const DoublePoint b{f64(points[i - 1].x), f64(points[i - 1].y)};
        const f64 length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0.0) continue;
        for (; at < walked + length; at += step) {
            const f64 t = (at - walked) / length;
            DriveFix fix{{}, SegmentHeading(a, b)};
            geo.Inverse(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), fix.at);
            fixes.push_back(fix);
        }
        walked += length;
    }
    return fixes;
}

// Each iteration hands the drive's next fix to `pass`; at the end of the drive it starts again
// outside the timing. Stops when `pass` answers false (it has said why).
template <class Drive, class Pass>
void RunDrive(benchmark::State& state, Drive& drive, Pass pass) {
    drive.Start();
    for (auto _ : state) {
        const DriveFix* fix = drive.Next();
        if (fix == nullptr) {
            state.PauseTiming();
            drive.Start();
            fix = drive.Next();
            state.ResumeTiming();
        }
        if (!pass(*fix)) return;
    }
}

}  // namespace mv::bench
