// Opening the sample map and setting 1,000 views on it.
#include <benchmark/benchmark.h>

#include "core/map/angle_units.h"
#include "core/map/context.h"
#include "sample_map.h"

namespace {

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
