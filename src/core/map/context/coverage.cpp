#include "core/map/context/coverage.h"

#include <algorithm>
#include <new>

#include "core/map/cells/chart.h"
#include "core/map/cells/map_archive.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/error_log.h"
#include "core/map/support/field_scanner.h"
#include "platform/text/text_lines.h"

namespace mv {
namespace {

constexpr f64 kArcsecondsPerRadian = 206264.80624709636;

// The "#coverage:" cell and the "#scale:" value of a Catalog text.
void FindCoverageLines(std::string_view text, std::string& cellName, i32& scale) {
    while (!text.empty() && (cellName.empty() || scale == 0)) {
        const std::string_view line = platform::TakeLine(text);
        if (line.starts_with("#coverage:")) {
            const std::string_view name = line.substr(10);
            cellName = name.substr(0, std::min({name.find('\r'), name.size(), std::size_t{255}}));
        } else if (line.starts_with("#scale:")) {
            scale = LeadingInt(line.substr(7));
        }
    }
}

// Coverage rings are lines of plain 8-byte points; anything else cannot be a ring.
bool IsRingLine(const ChartLine& line) {
    return GetLinePointSize(line) == 2;
}

i32 ReadCoverageRing(CoverageEntry& entry, const jChart& chart) {
    if (chart.FeatureCount() < 2) return kCoverageMissing;
    const u32 reference = GetFeatureGeoRef(chart.GetFeature(1));
    const u32 index = GeoRefIndex(reference);
    if (GeoRefIsLine(GeoRefFlags(reference))) {
        const ChartLine line = chart.GetLine(index);
        if (!IsRingLine(line)) return kCoverageMissing;
        CoverageArray::AddRing(entry, *chart.Geo(), line, false);
        return kCoverageRead;
    }
    if (!GeoRefFlag2(GeoRefFlags(reference))) return kCoverageMissing;
    const ChartArea area = chart.GetArea(index);
    for (u32 r = 0; r < GetRefCount(area); ++r) {
        if (!IsRingLine(chart.GetLine(GeoRefIndex(GetAreaRef(area, r))))) return kCoverageMissing;
    }
    for (u32 r = 0; r < GetRefCount(area); ++r) {
        const u32 lineReference = GetAreaRef(area, r);
        CoverageArray::AddRing(entry, *chart.Geo(), chart.GetLine(GeoRefIndex(lineReference)),
                               GeoRefOrientation(GeoRefFlags(lineReference)) != 0);
    }
    return kCoverageRead;
}

// ReadMapCoverage without its answer to a refused allocation.
i32 ReadCoverage(CoverageEntry& entry, const std::filesystem::path& path) {
    const MapArchive archive(path);
    if (!archive.IsOpen()) return kCoverageNotArchive;
    std::string catalog;
    if (const i32 read = ReadCatalogText(archive.Handle(), catalog); read != kMemberRead) {
        return read;
    }
    std::string cellName;
    entry.scale = 0;
    FindCoverageLines(catalog, cellName, entry.scale);
    if (cellName.empty() || entry.scale == 0) return kCoverageMissing;

    jChart chart;
    if (const u32 loaded = chart.LoadFromArchive(archive.Handle(), cellName);
        loaded != kChartLoaded) {
        return static_cast<i32>(loaded);
    }
    entry.points.clear();
    const i32 result = ReadCoverageRing(entry, chart);
    if (result == kCoverageRead) entry.path = path;
    return result;
}

}  // namespace

i32 ToArcseconds(f64 radians) {
    return RoundToInt(radians * kArcsecondsPerRadian);
}

void CoverageArray::AddRing(CoverageEntry& entry, const jGeo& system, const ChartLine& line,
                            bool reversed) {
    const u32 count = GetLinePointCount(line);
    for (u32 i = 0; i < count; ++i) {
        const IntPoint point = GetLinePoint(line, reversed ? count - 1 - i : i);
        GeoPoint geo;
        system.Inverse(point.x, point.y, geo);
        const IntPoint seconds{ToArcseconds(geo.latitude), ToArcseconds(geo.longitude)};
        entry.points.push_back(seconds);
        entry.minLatitude = std::min(entry.minLatitude, seconds.x);
        entry.maxLatitude = std::max(entry.maxLatitude, seconds.x);
        entry.minLongitude = std::min(entry.minLongitude, seconds.y);
        entry.maxLongitude = std::max(entry.maxLongitude, seconds.y);
    }
}

void CoverageArray::Free() {
    entries.clear();
    current = -1;
    chosen = -1;
}

i32 ReadMapCoverage(CoverageEntry& entry, const std::filesystem::path& path) {
    try {
        return ReadCoverage(entry, path);
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory for the coverage of %s", path.c_str());
        entry.points.clear();
        return kCoverageNoMemory;
    }
}

bool ChooseAtlasMap(CoverageArray& atlas, f64 latitude, f64 longitude) {
    const i32 current = atlas.current;
    if (current < 0 || static_cast<std::size_t>(current) >= atlas.entries.size()) return false;
    const IntPoint position{ToArcseconds(latitude), ToArcseconds(longitude)};
    const auto covers = [&position](const CoverageEntry& entry) {
        return PointInPolygon(entry.points, position) == 1;
    };
    const CoverageEntry& open = atlas.entries[static_cast<std::size_t>(current)];
    // Inside the open map only a more detailed one is worth switching to; outside it (its
    // boundary counts as outside) any map that covers the position will do.
    const bool inside = covers(open);
    const i32 limit = inside ? open.scale : std::numeric_limits<i32>::max();
    i32 best = -1;
    for (std::size_t i = 0; i < atlas.entries.size(); ++i) {
        const CoverageEntry& entry = atlas.entries[i];
        if (static_cast<i32>(i) == current || entry.scale >= limit || !covers(entry)) continue;
        if (best < 0 || entry.scale < atlas.entries[static_cast<std::size_t>(best)].scale) {
            best = static_cast<i32>(i);
        }
    }
    if (best < 0) return false;
    atlas.chosen = best;
    return true;
}

}  // namespace mv
