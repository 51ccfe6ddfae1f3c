// Building the display lists of the sample map at three scales, as frames per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/list_only_presentation.h"
#include "core/map/geometry/angle_units.h"
#include "sample_map.h"

namespace {

void BM_DisplayLists(benchmark::State& state) {
    mv::jContext context(96 / 25.4);
    if (context.catalog.ParseCatalog(mv::bench::SampleMapPath()) != 0) {
        state.SkipWithError("the sample map is missing; build it first");
        return;
    }
    context.SetScreenSize(480, 640);
    context.SetScale(static_cast<double>(state.range(0)));
    context.MoveToGeoPoint(47.14 * mv::kRadiansPerDegree, 9.52 * mv::kRadiansPerDegree);
    double north, west, south, east;
    context.GetProjectionBounds(north, west, south, east);
    std::vector<mv::jPresentation*> presentations;
    for (mv::CatalogCell& cell : context.catalog.cells) {
        if (cell.IsRoutingCell() || cell.HasStarFlag() ||
            !cell.MatchesView(context.GetScale(), north, west, south, east)) {
            continue;
        }
        auto chart = std::make_unique<mv::jCtxChart>();
        if (chart->LoadFromArchive(context.catalog.Archive(), cell.GetMemberName()) != 0 ||
            !chart->Attach(context)) {
            continue;
        }
        mv::jCtxChart& attached = *chart.release();
        attached.presentation = std::make_unique<mv::ListOnlyPresentation>(attached);
        attached.presentation->Rebuild();
        presentations.push_back(attached.presentation.get());
    }
    const mv::ViewRect view = context.GetViewRect();
    for (auto _ : state) {
        for (mv::jPresentation* presentation : presentations) {
            presentation->BuildDisplayList(view.left, view.top, view.right, view.bottom);
            benchmark::DoNotOptimize(presentation->VertexBuffers().size());
            presentation->FreeBuffers();
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DisplayLists)->Arg(10000)->Arg(50000)->Arg(250000)->Unit(benchmark::kMillisecond);

}  // namespace
