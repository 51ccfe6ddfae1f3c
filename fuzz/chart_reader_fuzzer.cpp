// Random and mutated cells through the cell reader: it must refuse or load, never overrun.
#include <cstddef>
#include <cstdint>
#include <span>

#include "chart_walk.h"
#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mv::jChart chart;
    mv::MemoryLoadContext source(std::span<const mv::u8>(data, size));
    if (mv::ReadChart(chart, source) == mv::kChartLoaded) mv::fuzz::WalkChart(chart);
    return 0;
}
