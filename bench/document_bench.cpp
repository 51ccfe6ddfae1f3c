// Opening the sample map: the document alone, the document with its routing chart (as a tool that
// routes opens it), and 1,000 views set on it.
#include <benchmark/benchmark.h>

#include "bench_context.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "sample_map.h"

namespace {

using mv::bench::BenchContext;

const std::u16string& SampleMapName() {
    static const std::u16string name =
        mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string());
    return name;
}

// Each open replaces the one before in a context made once: making a context loads the fonts.
void BM_OpenDocument(benchmark::State& state) {
    mv::platform::PowerNotifications power;
    BenchContext context(power);
    for (auto _ : state) {
        if (context.OpenDocument(SampleMapName()) != 0) {
            state.SkipWithError("the sample map is missing; build it first");
            return;
        }
        benchmark::DoNotOptimize(context.catalog.cells.size());
    }
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocumentWithRoutingChart(benchmark::State& state) {
    mv::platform::PowerNotifications power;
    BenchContext context(power);
    for (auto _ : state) {
        if (context.OpenDocument(SampleMapName()) != 0 || context.LoadRoutingChart() == nullptr) {
            state.SkipWithError("the sample map is missing; build it first");
            return;
        }
    }
}
BENCHMARK(BM_OpenDocumentWithRoutingChart)->Unit(benchmark::kMillisecond);

void BM_OpenSampleMapAndSetViews(benchmark::State& state) {
    for (auto _ : state) {
        mv::jContext context(96 / 25.4);
        if (context.catalog.ParseCatalog(mv::bench::SampleMapPath()) != 0) {
            state.SkipWithError("the sample map is missing; build it first");
            return;
        }
        context.SetScreenSize(480, 640);
        for (int i = 0; i < 1000; ++i) {
            context.SetScale(5000.0 + 250.0 * (i % 200));
            context.MoveToGeoPoint((47.05 + 0.0002 * (i % 500)) * mv::kRadiansPerDegree,
                                   (9.50 + 0.0001 * (i % 300)) * mv::kRadiansPerDegree);
        }
        benchmark::DoNotOptimize(context.GetScale());
    }
}
BENCHMARK(BM_OpenSampleMapAndSetViews)->Unit(benchmark::kMillisecond);

}  // namespace
