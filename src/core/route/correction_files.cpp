#include "core/route/correction_files.h"

#include <algorithm>
#include <new>

#include "core/map/context/ctx_chart.h"
#include "core/map/support/alloc.h"
#include "core/map/support/date_time.h"
#include "core/map/support/error_log.h"
#include "core/route/road_edits.h"
#include "core/route/update_file.h"
#include "platform/files/atomic_file.h"
#include "platform/files/whole_file.h"

namespace mv {
namespace {

// The writer keeps at most four entries of four bytes a line; a million edited lines are more
// than any map's roads, so a larger file is no correction file and is not read at all.
constexpr std::size_t kLargestUpdateFile = std::size_t{16} << 20;

// The whole file; none when it is not a regular file of sensible size or cannot be read.
std::optional<EngineVector<u8>> ReadFileBytes(const std::filesystem::path& path) {
    std::optional<platform::RegularFile> file =
        platform::RegularFile::Open(path, kLargestUpdateFile);
    if (!file) return std::nullopt;
    EngineVector<u8> bytes{MV_ALLOC_TAG};
    bytes.resize(file->Size());
    const std::optional<std::size_t> got = file->Read(bytes.data(), bytes.size());
    if (!got) return std::nullopt;
    bytes.resize(*got);
    return bytes;
}

RoadEditArrays ArraysOf(const UpdateFile& file) {
    return {file.speeds, file.noTurns, file.removed, file.oneWays};
}

// Replaces the chart's edit list; an empty list is not kept.
void StoreEditList(jCtxChart& chart, const EngineVector<u32>& list) {
    chart.roadEdits.reset();
    if (list.empty()) return;
    if (!chart.roadEdits.Allocate(static_cast<u32>(list.size()), MV_ALLOC_TAG)) return;
    std::copy(list.begin(), list.end(), chart.roadEdits.data());
}

}  // namespace

i32 SaveRoadEdits(jContext& context, i16 mapId, const std::filesystem::path& path) {
    if (!RoutingChartAccess(context, false)) return 1;
    try {
        UpdateFile file;
        file.mapId = mapId;
        if (!CollectSpeedEdits(context, file.speeds) ||
            !CollectNoTurnEdits(context, file.noTurns, file.removed) ||
            !CollectOneWayEdits(context, file.oneWays)) {
            return 0;
        }
        file.date = static_cast<u32>(GetDateYYYYMMDD());
        EngineVector<char> bytes{MV_ALLOC_TAG};
        WriteUpdateFile(file, bytes);
        if (!platform::WriteFileAtomically(path, {bytes.data(), bytes.size()})) {
            ErrorLog("cannot write the road edits to %s", path.c_str());
            return 0;
        }
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

i32 LoadRoadEdits(jContext& context, u16 mapId, const std::filesystem::path& path, bool prepare,
                  i64* date) {
    if (date != nullptr) *date = -1;
    if (!RoutingChartAccess(context, false)) return 1;
    try {
        const auto bytes = ReadFileBytes(path);
        if (!bytes) return 0;
        UpdateFile file;
        if (ParseUpdateFile(*bytes, mapId, true, file) != UpdateFileResult::Read) return 0;
        if (date != nullptr) *date = file.date.value_or(0);
        if (prepare) PrepareRoadEdits(context, ArraysOf(file));
        ApplyRoadEdits(context, ArraysOf(file));
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

i64 ReadUpdateFileStamp(u16 mapId, const std::filesystem::path& path) {
    try {
        const auto bytes = ReadFileBytes(path);
        if (!bytes) return 0;
        UpdateFile file;
        if (ParseUpdateFile(*bytes, mapId, false, file) != UpdateFileResult::Read) return 0;
        return file.date ? i64{*file.date} : -1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void PrepareRoadEdits(jContext& context, const RoadEditArrays& edits) {
    const RoutingChartAccess access(context, true);
    if (!access) return;
    try {
        EngineVector<u32> list{MV_ALLOC_TAG};
        PrepareRoadEdits(access.Chart(), edits, list);
        StoreEditList(access.Chart(), list);
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory for the product corrections");
    }
}

void ApplyRoadEdits(jContext& context, const RoadEditArrays& edits) {
    const RoutingChartAccess access(context, true);
    if (!access) return;
    try {
        ApplyRoadEdits(access.Router(), edits);
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory for the road edits");
    }
}

}  // namespace mv
