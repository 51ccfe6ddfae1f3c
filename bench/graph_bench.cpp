// The road graph of the sample map: building it, loading its "Router.ndx" into the heap and into
// a mapping (goal: at least 10 times faster than the build), and the nearest road lines of a
// point (goal: under 25 microseconds a point, met through the router's list of road-line boxes).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/map/cells/chart.h"
#include "core/map/context/map_catalog.h"
#include "core/route/nearest_lines.h"
#include "core/route/road_index.h"
#include "core/route/router.h"
#include "sample_map.h"

namespace {

// The sample map's routing cell and its index, read once.
struct SampleGraph {
    mv::MapCatalog catalog;
    mv::jChart chart;
    std::string index;
    bool ready = false;

    SampleGraph() {
        if (catalog.ParseCatalog(mv::bench::SampleMapPath()) != mv::kCatalogParsed) return;
        std::string_view member;
        for (const mv::CatalogCell& cell : catalog.cells) {
            if (cell.IsRoutingCell()) member = cell.GetMemberName();
        }
        ready = chart.LoadFromArchive(catalog.Archive(), member) == mv::kChartLoaded &&
                mv::ReadArchiveMember(catalog.Archive(), "Router.ndx", index) == mv::kMemberRead;
    }
    std::span<const mv::u8> Index() const {
        return {reinterpret_cast<const mv::u8*>(index.data()), index.size()};
    }
};

const SampleGraph& Sample() {
    static const SampleGraph sample;
    return sample;
}

void BM_BuildGraph(benchmark::State& state) {
    const SampleGraph& sample = Sample();
    if (!sample.ready) return state.SkipWithError("no sample map");
    for (auto _ : state) {
        mv::jRouter router;
        if (!router.BuildGraph(sample.chart, {}, {})) return state.SkipWithError("no graph");
        benchmark::DoNotOptimize(router.EdgeCount());
    }
}
BENCHMARK(BM_BuildGraph)->Unit(benchmark::kMillisecond);

// Argument: 0 into the heap, 1 into an anonymous mapping.
void BM_LoadIndex(benchmark::State& state) {
    const SampleGraph& sample = Sample();
    if (!sample.ready) return state.SkipWithError("no sample map");
    const mv::RoadIndexHeader header = mv::RoadIndexHeaderOf(sample.catalog);
    const std::u16string_view folder = state.range(0) == 0 ? u"*" : u"";
    for (auto _ : state) {
        mv::jRouter router;
        mv::MemoryIndexSource source(sample.Index());
        if (!mv::ReadRoadIndex(router, sample.chart, header, source, folder,
                               mv::RoadIndexKind::ArchiveMember)) {
            return state.SkipWithError("the index does not load");
        }
        benchmark::DoNotOptimize(router.EdgeCount());
    }
}
BENCHMARK(BM_LoadIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Points spread over the map's roads, 500 m of search radius, up to 32 candidates.
void BM_CollectRoadCandidates(benchmark::State& state) {
    const SampleGraph& sample = Sample();
    if (!sample.ready) return state.SkipWithError("no sample map");
    const mv::jChart& chart = sample.chart;
    std::mt19937 random(7);
    std::vector<mv::IntPoint> points;
    for (int i = 0; i < 256; ++i) {
        const mv::ChartLine line = chart.GetLine(1 + random() % (chart.LineCount() - 1));
        mv::IntPoint p = mv::GetLinePoint(line, 0);
        points.push_back({p.x + static_cast<mv::i32>(random() % 400) - 200,
                          p.y + static_cast<mv::i32>(random() % 400) - 200});
    }
    const mv::GeoPoint centre{0.8228, 0.1662};
    const mv::f64 radius = mv::MetresInCellUnits(chart, centre, 500.0);
    mv::u32 lines[32];
    mv::i32 segments[32];
    mv::f64 parameters[32];
    // Argument: 0 a scan of the whole chart, 1 over the router's road-line boxes.
    mv::jRouter router;
    if (state.range(0) == 1 && !router.BuildGraph(chart, {}, {})) {
        return state.SkipWithError("no graph");
    }
    const mv::RoadLineBoxes* lineBoxes = state.range(0) == 1 ? &router.LineBoxes() : nullptr;
    std::size_t next = 0;
    for (auto _ : state) {
        const mv::IntPoint& p = points[next++ % points.size()];
        benchmark::DoNotOptimize(mv::CollectRoadCandidates(chart, p.x, p.y, 32, lines, segments,
                                                           parameters, radius, lineBoxes));
    }
}
BENCHMARK(BM_CollectRoadCandidates)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
