// Reading a cell of about 100,000 points in 10,000 lines from a file, as cells per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cellwriter/cell_writer.h"
#include "cellwriter/synthetic_cell.h"
#include "core/map/cells/chart.h"

namespace {

// A fresh file name of the system's temporary folder, so that runs side by side keep apart.
std::filesystem::path UniqueTemporaryPath() {
    std::string name = std::filesystem::temp_directory_path() / "maravel-bench-cell-XXXXXX";
    const int file = mkstemp(name.data());
    if (file < 0) return {};
    close(file);
    return name;
}

void BM_ReadCell(benchmark::State& state) {
    const std::filesystem::path path = UniqueTemporaryPath();
    if (path.empty()) {
        state.SkipWithError("cannot make a temporary file");
        return;
    }
    if (mv::cellwriter::WriteCellFile(path, mv::cellwriter::MakeSyntheticCell(1, 10000, 10))) {
        for (auto _ : state) {
            mv::jChart chart;
            if (chart.LoadFile(path) != mv::kChartLoaded) {
                state.SkipWithError("cannot read the cell");
                break;
            }
            benchmark::DoNotOptimize(chart.BodySize());
        }
        state.SetItemsProcessed(state.iterations());
    } else {
        state.SkipWithError("cannot write the cell");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadCell)->Unit(benchmark::kMillisecond);

}  // namespace
