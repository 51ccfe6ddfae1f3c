// Reading a cell of about 100,000 points in 10,000 lines from a file, as cells per second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "cellwriter/cell_writer.h"
#include "cellwriter/synthetic_cell.h"
#include "core/map/chart.h"

namespace {

void BM_ReadCell(benchmark::State& state) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "maravel-bench-cell.dat";
    if (!mv::cellwriter::WriteCellFile(path, mv::cellwriter::MakeSyntheticCell(1, 10000, 10))) {
        state.SkipWithError("cannot write the cell");
        return;
    }
    for (auto _ : state) {
        mv::jChart chart;
        if (chart.LoadFile(path) != mv::kChartLoaded) state.SkipWithError("cannot read the cell");
        benchmark::DoNotOptimize(chart.BodySize());
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadCell)->Unit(benchmark::kMillisecond);

}  // namespace
