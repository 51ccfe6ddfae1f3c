// Road edits on the user-interface thread: applying a user.upd of 1,000 edits, and collecting
// the edits and saving them as a correction file (goal: under 5 ms each on the sample map), on
// the sample map's routing cell and on a synthetic grid of 100,000 lines.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"
#include "core/map/context/map_catalog.h"
#include "core/route/road_edit_apply.h"
#include "core/route/road_edits.h"
#include "core/route/road_objects.h"
#include "core/route/router.h"
#include "core/route/update_file.h"
#include "platform/files/atomic_file.h"
#include "sample_map.h"

namespace {

using namespace mv;

constexpr int kGridSide = 224;  // 2 x 224 x 223 = 99,904 lines

// A routing chart with its graph and a user.upd of 1,000 edits of it: 400 speeds, 100 no-turn
// pairs (200 entries, the first pair a removed restriction) and 200 one-way
// rules.
struct EditedGraph {
    jChart chart;
    jRouter router;
    EngineVector<char> file{MV_ALLOC_TAG};
    bool ready = false;

    void Prepare() {
        if (!router.BuildGraph(chart, {}, {})) return;
        std::mt19937 random(11);
        const auto pick = [&](u32 count) { return static_cast<u32>(random() % count); };
        UpdateFile edits;
        edits.mapId = 1;
        for (int i = 0; i < 400; ++i) {
            const u32 line = 1 + pick(router.LineCount() - 1);
            const u32 direction =
                std::array<u32, 3>{0, kSpeedForwardOnly, kSpeedBackwardOnly}[pick(3)];
            edits.speeds.push_back(line << 8 | pick(128) | direction);
        }
        for (int i = 0; i < 100; ++i) {
            const u32 e = pick(router.EdgeCount());
            const ConstRoadEdge into = router.Edge(e);
            const ConstRoadNode node = router.Node(into.Target());
            const ConstRoadEdge next = router.Edge(node.FirstEdge() + pick(node.EdgeCount()));
            edits.noTurns.push_back(into.Line());
            edits.noTurns.push_back(EnteredLineValue(chart, into, next));
        }
        edits.removed = 2;
        for (int i = 0; i < 200; ++i)
            edits.oneWays.push_back((1 + pick(router.LineCount() - 1)) << 8 | (1 + pick(3)));
        edits.date = 20261212;
        WriteUpdateFile(edits, file);
        ready = true;
    }
};

const EditedGraph& SampleGraph() {
    static const std::unique_ptr<EditedGraph> graph = [] {
        auto made = std::make_unique<EditedGraph>();
        MapCatalog catalog;
        if (catalog.ParseCatalog(bench::SampleMapPath()) != kCatalogParsed) return made;
        for (const CatalogCell& cell : catalog.cells) {
            if (cell.IsRoutingCell() &&
                made->chart.LoadFromArchive(catalog.Archive(), cell.GetMemberName()) ==
                    kChartLoaded) {
                made->Prepare();
            }
        }
        return made;
    }();
    return *graph;
}

const EditedGraph& GridGraph() {
    static const std::unique_ptr<EditedGraph> graph = [] {
        auto made = std::make_unique<EditedGraph>();
        cellwriter::RoadCell cell;
        std::vector<u32> references;
        for (int y = 0; y < kGridSide; ++y) {
            for (int x = 0; x < kGridSide; ++x) {
                const IntPoint at{x * 100, y * 100};
                if (x + 1 < kGridSide) {
                    references.push_back(cellwriter::GeoRef(cell.AddLine({at, {at.x + 100, at.y}}),
                                                            cellwriter::kRefLine));
                }
                if (y + 1 < kGridSide) {
                    references.push_back(cellwriter::GeoRef(cell.AddLine({at, {at.x, at.y + 100}}),
                                                            cellwriter::kRefLine));
                }
            }
        }
        cell.AddRoad(references, 1, 50);
        static const std::vector<u8> bytes = cellwriter::WriteCell(cell.Contents());
        MemoryLoadContext source(bytes);
        if (ReadChart(made->chart, source) == kChartLoaded) made->Prepare();
        return made;
    }();
    return *graph;
}

// Argument: 0 the sample map, 1 the grid.
EditedGraph& Graph(const benchmark::State& state) {
    return const_cast<EditedGraph&>(state.range(0) == 0 ? SampleGraph() : GridGraph());
}

void BM_ApplyUserFile(benchmark::State& state) {
    EditedGraph& graph = Graph(state);
    if (!graph.ready) return state.SkipWithError("no graph");
    const std::span<const u8> bytes(reinterpret_cast<const u8*>(graph.file.data()),
                                    graph.file.size());
    for (auto _ : state) {
        UpdateFile file;
        if (ParseUpdateFile(bytes, 1, true, file) != UpdateFileResult::Read) {
            return state.SkipWithError("the file does not read");
        }
        ApplyRoadEdits(graph.router, {file.speeds, file.noTurns, file.removed, file.oneWays});
    }
    state.counters["lines"] = graph.router.LineCount();
}
BENCHMARK(BM_ApplyUserFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The edits applied once, then collected, written and saved whole each time.
void BM_CollectAndSave(benchmark::State& state) {
    EditedGraph& graph = Graph(state);
    if (!graph.ready) return state.SkipWithError("no graph");
    UpdateFile edits;
    if (ParseUpdateFile({reinterpret_cast<const u8*>(graph.file.data()), graph.file.size()}, 1,
                        true, edits) != UpdateFileResult::Read) {
        return state.SkipWithError("the file does not read");
    }
    ApplyRoadEdits(graph.router, {edits.speeds, edits.noTurns, edits.removed, edits.oneWays});
    const auto path = std::filesystem::temp_directory_path() /
                      ("road_edits_bench_" + std::to_string(::getpid()) + ".upd");
    std::size_t entries = 0;
    for (auto _ : state) {
        UpdateFile file;
        file.mapId = 1;
        CollectSpeedEdits(graph.router, {}, file.speeds);
        CollectNoTurnEdits(graph.router, {}, file.noTurns, file.removed);
        CollectOneWayEdits(graph.router, {}, file.oneWays);
        file.date = 20261212;
        EngineVector<char> bytes{MV_ALLOC_TAG};
        WriteUpdateFile(file, bytes);
        if (state.range(1) != 0 &&
            !platform::WriteFileAtomically(path, {bytes.data(), bytes.size()})) {
            return state.SkipWithError("cannot write");
        }
        entries = file.speeds.size() + file.noTurns.size() + file.oneWays.size();
    }
    std::filesystem::remove(path);
    state.counters["entries"] = static_cast<double>(entries);
}
// Arguments: the graph; 1 to write the file (through to the disk) as well.
BENCHMARK(BM_CollectAndSave)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
