// Opening the sample map and drawing 100 frames while panning, in plan and in perspective, with
// the labels kept clear of each other or drawn wherever they fall; and the bytes that the
// canvases' shape caches hold after such frames.
#include <benchmark/benchmark.h>

#include "core/draw/context/win_context.h"
#include "core/graphics/line_shape_cache.h"
#include "core/graphics/shape_cache.h"
#include "core/map/geometry/angle_units.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "sample_map.h"

namespace {

class BenchContext final : public mv::jWinContext {
public:
    explicit BenchContext(mv::platform::PowerNotifications& power) : jWinContext(power) {}
    mv::u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(mv::i32) override { redraw = true; }
};

// The sample map open on a 480x640 screen; false, the benchmark skipped, when it is missing.
bool OpenSampleMap(BenchContext& context, benchmark::State& state) {
    if (context.OpenDocument(mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string())) != 0) {
        state.SkipWithError("the sample map is missing; build it first");
        return false;
    }
    context.SetScreenSize(480, 640);
    return true;
}

void BM_PanningFrames(benchmark::State& state) {
    const bool perspective = state.range(0) != 0;
    const bool labelCollision = state.range(1) != 0;
    mv::platform::PowerNotifications power;
    for (auto _ : state) {
        BenchContext context(power);
        if (!OpenSampleMap(context, state)) return;
        context.SetScale(10000);
        context.MoveToGeoPoint(47.10 * mv::kRadiansPerDegree, 9.50 * mv::kRadiansPerDegree);
        context.autoZoom = false;
        context.EnableLabelCollision(labelCollision);
        if (perspective) context.TogglePerspective();
        for (int frame = 0; frame < 100; ++frame) {
            context.MoveToGeoPoint((47.10 + frame * 0.0005) * mv::kRadiansPerDegree,
                                   (9.50 + frame * 0.0003) * mv::kRadiansPerDegree);
            context.Paint(nullptr, mv::platform::Rect{0, 0, 480, 640});
        }
    }
    state.counters["frames_per_second"] = benchmark::Counter(
        100.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PanningFrames)
    ->ArgNames({"perspective", "labelCollision"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The whole map redrawn over the centre of Vaduz at the benchmark's scale, frame after frame,
// tilted or not; `labels` false leaves the names, signs and symbols out.
void DrawVaduzFrames(benchmark::State& state, bool labels, bool perspective) {
    mv::platform::PowerNotifications power;
    BenchContext context(power);
    if (!OpenSampleMap(context, state)) return;
    context.SetScale(static_cast<double>(state.range(0)));
    context.MoveToGeoPoint(47.1410 * mv::kRadiansPerDegree, 9.5215 * mv::kRadiansPerDegree);
    context.showLabels = labels;
    if (perspective) context.TogglePerspective();
    for (auto _ : state) {
        context.redraw = true;
        context.Paint(nullptr, mv::platform::Rect{0, 0, 480, 640});
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// With its labels or without them, so that what the labels cost shows.
void BM_MapFrames(benchmark::State& state) {
    DrawVaduzFrames(state, state.range(1) != 0, false);
}
BENCHMARK(BM_MapFrames)
    ->ArgNames({"scale", "labels"})
    ->ArgsProduct({{10000, 50000, 250000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The same view tilted, with its labels: beside the older edition's classic_map_frame_bench.
void BM_MapFramesInPerspective(benchmark::State& state) {
    DrawVaduzFrames(state, true, true);
}
BENCHMARK(BM_MapFramesInPerspective)->ArgName("scale")->Arg(10000)->Unit(benchmark::kMillisecond);

// What the two canvases keep for glyphs and line shapes drawn again, in bytes, once the whole
// country (scale 250000) or the streets of Vaduz (10000) have been drawn and panned across for
// 50 frames: the caches' share of the program's memory, measured rather than asserted.
void BM_ShapeCacheBytes(benchmark::State& state) {
    mv::platform::PowerNotifications power;
    std::size_t glyphBytes = 0;
    std::size_t lineShapeBytes = 0;
    for (auto _ : state) {
        BenchContext context(power);
        if (!OpenSampleMap(context, state)) return;
        context.SetScale(static_cast<double>(state.range(0)));
        for (int frame = 0; frame < 50; ++frame) {
            context.MoveToGeoPoint((47.1410 + frame * 0.0005) * mv::kRadiansPerDegree,
                                   (9.5215 + frame * 0.0003) * mv::kRadiansPerDegree);
            context.redraw = true;
            context.Paint(nullptr, mv::platform::Rect{0, 0, 480, 640});
        }
        glyphBytes =
            mv::GlyphCacheBytes(context.mapSurface) + mv::GlyphCacheBytes(context.overlaySurface);
        lineShapeBytes = mv::LineShapeCacheBytes(context.mapSurface) +
                         mv::LineShapeCacheBytes(context.overlaySurface);
    }
    state.counters["glyph_bytes"] = static_cast<double>(glyphBytes);
    state.counters["line_shape_bytes"] = static_cast<double>(lineShapeBytes);
}
BENCHMARK(BM_ShapeCacheBytes)
    ->ArgName("scale")
    ->Arg(250000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
