#pragma once

#include <vector>

#include "cellwriter/cell_writer.h"
#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"

namespace mv::test {

// Reads the cell that `contents` describe into `chart`; the reader's result.
inline u32 ReadCell(jChart& chart, const cellwriter::CellContents& contents) {
    const std::vector<u8> bytes = cellwriter::WriteCell(contents);
    MemoryLoadContext source(bytes);
    return ReadChart(chart, source);
}

}  // namespace mv::test
