// The older edition's perspective and clipping per point: every line point of a perspective
// frame is projected and clipped.
#include <benchmark/benchmark.h>

#include <random>
#include <span>
#include <vector>

#include "classic/window/polyline_clipper.h"
#include "classic/window/projected_polyline.h"
#include "classic/window/tilted_transform.h"

namespace {

constexpr std::size_t kPointCount = 4096;
constexpr mv::ViewRect kPortraitWindow{0, 0, 240, 320};

mv::classic::PerspectiveTransform PortraitFrame() {
    mv::classic::PerspectiveTransform transform;
    transform.Setup(240, 320, 0.2);
    transform.SetHorizonShift(16);
    return transform;
}

// Points of the flat region a 240 x 320 frame draws, and some way around it.
std::vector<mv::IntPoint> FlatPoints() {
    std::mt19937 random(1);
    std::uniform_int_distribution<mv::i32> column(-60, 300);
    std::uniform_int_distribution<mv::i32> row(100, 340);
    std::vector<mv::IntPoint> points(kPointCount);
    for (mv::IntPoint& p : points)
        p = {column(random), row(random)};
    return points;
}

// A road winding through the window in short steps, out over its edges now and then.
std::vector<mv::IntPoint> WindingLine() {
    std::mt19937 random(2);
    std::uniform_int_distribution<mv::i32> step(-12, 12);
    std::vector<mv::IntPoint> points(kPointCount);
    mv::IntPoint at{120, 160};
    for (mv::IntPoint& p : points) {
        at = {at.x + step(random), at.y + step(random)};
        // Pulled back toward the middle once it has wandered far out.
        if (at.x < -80 || at.x > 320) at.x = 120;
        if (at.y < -80 || at.y > 400) at.y = 160;
        p = at;
    }
    return points;
}

void BM_ClassicProjectInt(benchmark::State& state) {
    const mv::classic::PerspectiveTransform transform = PortraitFrame();
    const std::vector<mv::IntPoint> points = FlatPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const mv::IntPoint& p = points[i++ & (kPointCount - 1)];
        mv::IntPoint out;
        benchmark::DoNotOptimize(transform.ProjectInt(p.x, p.y, out.x, out.y));
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassicProjectInt);

void BM_ClassicClipPolyline(benchmark::State& state) {
    const std::vector<mv::IntPoint> line = WindingLine();
    mv::classic::PolylineClipper clipper;
    for (auto _ : state) {
        std::size_t handedOn = 0;
        clipper.Clip(line, kPortraitWindow, [&handedOn](std::span<const mv::IntPoint> piece) {
            handedOn += piece.size();
        });
        benchmark::DoNotOptimize(handedOn);
    }
    state.SetItemsProcessed(state.iterations() * kPointCount);
}
BENCHMARK(BM_ClassicClipPolyline);

void BM_ClassicProjectAndClipPiece(benchmark::State& state) {
    const mv::classic::PerspectiveTransform transform = PortraitFrame();
    const std::vector<mv::IntPoint> line = WindingLine();
    mv::classic::ProjectedPolylineClipper clipper;
    for (auto _ : state) {
        std::size_t handedOn = 0;
        clipper.ProjectAndClipPiece(
            line, transform, kPortraitWindow,
            [&handedOn](std::span<const mv::IntPoint> piece) { handedOn += piece.size(); });
        benchmark::DoNotOptimize(handedOn);
    }
    state.SetItemsProcessed(state.iterations() * kPointCount);
}
BENCHMARK(BM_ClassicProjectAndClipPiece);

}  // namespace
