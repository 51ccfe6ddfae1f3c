// Frames of 480 x 640 over the sample map with and without the route from Balzers to Ruggell:
// at 1:10,000 over Vaduz and with the whole route in view, in plan and in perspective; and the
// moving scheme, the road edits and the jams over Vaduz.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "core/draw/context/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_calculation.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "sample_map.h"

namespace {

class BenchContext final : public mv::jWinContext {
public:
    explicit BenchContext(mv::platform::PowerNotifications& power) : jWinContext(power) {}
    mv::u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(mv::i32) override {}
    void DrawLayers(mv::HDC dc, mv::i32 left, mv::i32 top, mv::i32 right, mv::i32 bottom) override {
        jWinContext::DrawLayers(dc, left, top, right, bottom);
        DrawRoadEditLayer(MapDC() != nullptr ? MapDC() : dc, left, top, right, bottom);
    }
};

enum Scene { kMap, kRoute, kMoving, kEdits, kJams };

// Arguments: the scene, the view (0 Vaduz at 1:10,000, 1 the whole route at 1:100,000) and the
// perspective (0 plan, 1 perspective).
void BM_RouteFrame(benchmark::State& state) {
    setenv("MARAVEL_DPI", "192", 1);
    const auto scene = static_cast<Scene>(state.range(0));
    mv::platform::PowerNotifications power;
    BenchContext context(power);
    if (context.OpenDocument(mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string())) != 0) {
        state.SkipWithError("the sample map is missing; build it first");
        return;
    }
    mv::jCtxChart* chart = context.LoadRoutingChart();
    const mv::GeoPoint start{47.0660 * mv::kRadiansPerDegree, 9.5030 * mv::kRadiansPerDegree};
    const mv::GeoPoint finish{47.2380 * mv::kRadiansPerDegree, 9.5270 * mv::kRadiansPerDegree};
    if (chart == nullptr) {
        state.SkipWithError("no routing cell");
        return;
    }
    if (scene == kJams) {
        std::vector<mv::u32> roads;
        std::vector<mv::i32> forward, reverse;
        for (mv::u32 line = 1; line < chart->LineCount(); line += 7) {
            roads.push_back(line);
            forward.push_back(static_cast<mv::i32>(line % 100));
            reverse.push_back(static_cast<mv::i32>(line % 3 == 0 ? -1 : line % 60));
        }
        context.ApplyTrafficJams(roads, forward, reverse);
        context.jamsShown = true;
    }
    if (scene != kMap && scene != kEdits && scene != kJams &&
        !mv::CalculateRouteOnChart(context, *chart, start, finish, mv::kNoHeading)) {
        state.SkipWithError("no route from Balzers to Ruggell");
        return;
    }
    context.SetScreenSize(480, 640);
    const bool whole = state.range(1) != 0;
    context.SetScale(whole ? 100000 : 10000);
    context.MoveToGeoPoint((whole ? 47.152 : 47.14) * mv::kRadiansPerDegree,
                           (whole ? 9.515 : 9.52) * mv::kRadiansPerDegree);
    context.autoZoom = false;
    if (state.range(2) != 0) context.TogglePerspective();
    if (scene == kMoving) context.displayMode = 2;
    if (scene == kEdits) {
        context.roadEditBits = 7;
        context.SetScale(5000);
    }
    const mv::platform::Rect rect{0, 0, 480, 640};
    for (auto _ : state) {
        context.redraw = true;
        context.Paint(nullptr, rect);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RouteFrame)
    ->ArgNames({"scene", "whole", "perspective"})
    ->ArgsProduct({{kMap, kRoute}, {0, 1}, {0, 1}})
    ->Args({kMoving, 0, 0})
    ->Args({kMoving, 0, 1})
    ->Args({kEdits, 0, 0})
    ->Args({kJams, 0, 0})
    ->Args({kJams, 0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
