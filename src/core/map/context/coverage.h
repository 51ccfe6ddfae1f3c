#pragma once

#include <atomic>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/geo.h"
#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

// The area one installed map covers: a ring of points in integer arcseconds (x latitude,
// y longitude) and the map's scale.
struct CoverageEntry {
    i32 scale = 0;
    i32 minLatitude = std::numeric_limits<i32>::max();
    i32 minLongitude = std::numeric_limits<i32>::max();
    i32 maxLatitude = std::numeric_limits<i32>::min();
    i32 maxLongitude = std::numeric_limits<i32>::min();
    EngineVector<IntPoint> points{MV_ALLOC_TAG};
    std::filesystem::path path;
};

// The atlas of installed maps.
struct CoverageArray {
    std::vector<CoverageEntry> entries;
    // The entry of the open document; -1 none.
    i32 current = -1;
    // The entry ChooseAtlasMap chose on the GPS thread; the shell opens it and sets this back to
    // -1.
    std::atomic<i32> chosen{-1};

    // Appends the points of a line of a map's cell, taken backwards when `reversed`.
    static void AddRing(CoverageEntry& entry, const jGeo& system, const ChartLine& line,
                        bool reversed);
    void Free();
};

// Results of ReadMapCoverage besides the cell reader's own.
inline constexpr i32 kCoverageRead = 0;
inline constexpr i32 kCoverageNotArchive = 1;
inline constexpr i32 kCoverageMissing = 2;
inline constexpr i32 kCoverageReadError = 3;
inline constexpr i32 kCoverageNoMemory = 4;

// The coverage of the map archive at `path`, from the cell its Catalog names in "#coverage:".
i32 ReadMapCoverage(CoverageEntry& entry, const std::filesystem::path& path);

// An angle in radians as integer arcseconds.
i32 ToArcseconds(f64 radians);

// Chooses the map to show at a position: a more detailed map than the open one that covers it,
// or, when the open map no longer covers it, the most detailed one that does. True when one was
// chosen (its index is then in `chosen`).
bool ChooseAtlasMap(CoverageArray& atlas, f64 latitude, f64 longitude);

}  // namespace mv
