// Mercator forward and inverse per point, the conversions behind every screen/map position.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_mercator.h"

namespace {

// A view over Vaduz at 1:25000 on a 96 dpi screen, turned by 30 degrees.
mv::jGeoMercator MakeView() {
    mv::jGeoMercator view(0.0, 25000.0, 96 / 25.4, "W84");
    view.SetRotation(30 * mv::kRadiansPerDegree);
    view.SetParameters(0.0, 0.0, 47.2 * mv::kRadiansPerDegree, 9.45 * mv::kRadiansPerDegree);
    return view;
}

std::vector<mv::GeoPoint> GeoPoints() {
    std::vector<mv::GeoPoint> points;
    for (int i = 0; i < 1024; ++i) {
        points.push_back({(47.0 + (i % 32) * 0.01) * mv::kRadiansPerDegree,
                          (9.4 + (i / 32) * 0.01) * mv::kRadiansPerDegree});
    }
    return points;
}

void BM_MercatorForward(benchmark::State& state) {
    const mv::jGeoMercator view = MakeView();
    const std::vector<mv::GeoPoint> points = GeoPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const mv::GeoPoint& p = points[i++ & 1023];
        mv::DoublePoint plane;
        benchmark::DoNotOptimize(view.Forward(p.latitude, p.longitude, plane));
        benchmark::DoNotOptimize(plane);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MercatorForward);

void BM_MercatorInverse(benchmark::State& state) {
    const mv::jGeoMercator view = MakeView();
    std::vector<mv::DoublePoint> planes;
    for (const mv::GeoPoint& p : GeoPoints()) {
        mv::DoublePoint plane;
        view.Forward(p.latitude, p.longitude, plane);
        planes.push_back(plane);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const mv::DoublePoint& p = planes[i++ & 1023];
        mv::GeoPoint geo;
        benchmark::DoNotOptimize(view.Inverse(p.x, p.y, geo));
        benchmark::DoNotOptimize(geo);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MercatorInverse);

}  // namespace
