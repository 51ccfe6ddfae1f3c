// Random and mutated correction files through the parser, the product preparation and the
// application to a small routing cell's graph, and the stamp reader: every count is checked
// before use, every entry that names what the cell has not is skipped, and a file that is read
// and written again reads the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"
#include "core/route/road_edit_apply.h"
#include "core/route/router.h"
#include "core/route/update_file.h"

namespace {

using namespace mv;

// A square of four lines with a diagonal, a one-way side and a restriction.
const std::vector<u8>& CellBytes() {
    static const std::vector<u8> bytes = [] {
        using cellwriter::GeoRef;
        using cellwriter::kRefLine;
        cellwriter::RoadCell cell;
        const u32 north = GeoRef(cell.AddLine({{0, 0}, {1000, 0}}), kRefLine);
        const u32 east = GeoRef(cell.AddLine({{1000, 0}, {1000, 1000}}), kRefLine);
        const u32 south = GeoRef(cell.AddLine({{1000, 1000}, {0, 1000}}), kRefLine);
        const u32 west = GeoRef(cell.AddLine({{0, 1000}, {0, 0}}), kRefLine);
        const u32 diagonal = GeoRef(cell.AddLine({{0, 0}, {1000, 1000}}), kRefLine);
        cell.AddRoad({north, south, west}, 1, 50);
        cell.AddRoad({east}, 2, 30);
        cell.AddRoad({diagonal}, 1, 0);
        cell.AddRestriction({north, east});
        cell.AddRestriction({west, diagonal});
        return cellwriter::WriteCell(cell.Contents());
    }();
    return bytes;
}

bool SameEntries(const EngineVector<u32>& a, const EngineVector<u32>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const u8> bytes(data, size);
    UpdateFile file;
    const UpdateFileResult result = ParseUpdateFile(bytes, 3, true, file);
    UpdateFile stamp;
    if (ParseUpdateFile(bytes, 3, false, stamp) != result || stamp.date != file.date) std::abort();
    if (result != UpdateFileResult::Read) return 0;

    jChart chart;
    MemoryLoadContext source(CellBytes());
    if (ReadChart(chart, source) != kChartLoaded) std::abort();
    const RoadEditArrays arrays{file.speeds, file.noTurns, file.removed, file.oneWays};
    EngineVector<u32> editList{MV_ALLOC_TAG};
    PrepareRoadEdits(chart, arrays, editList);
    jRouter router;
    if (!router.BuildGraph(chart, editList, {})) std::abort();
    ApplyRoadEdits(router, arrays);

    EngineVector<char> written{MV_ALLOC_TAG};
    WriteUpdateFile(file, written);
    UpdateFile again;
    const std::span<const u8> rewritten(reinterpret_cast<const u8*>(written.data()),
                                        written.size());
    if (ParseUpdateFile(rewritten, 3, true, again) != UpdateFileResult::Read ||
        !SameEntries(again.speeds, file.speeds) || !SameEntries(again.noTurns, file.noTurns) ||
        !SameEntries(again.oneWays, file.oneWays) || again.removed != file.removed ||
        again.date != file.date) {
        std::abort();
    }
    return 0;
}
