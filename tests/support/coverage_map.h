#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/zip_writer.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_mercator.h"
#include "support/test_numbers.h"

namespace mv::test {

struct Box {
    f64 north, west, south, east;  // degrees
};

// A map archive at `path` whose Catalog names a coverage cell ringing `box` and the map's
// scale, under `coverageName` (the member itself is "cover"). The ring is an area of two lines (the
// second one stored backwards and flagged reversed), or one closed line; `widePoints` stores that
// line's points in the wide form.
inline bool WriteCoverageMap(const std::filesystem::path& path, const Box& box, i32 scale,
                             bool asArea = true, bool widePoints = false,
                             const std::string& coverageName = "cover") {
    cellwriter::CellContents cell;
    cell.scale = 10000.0;
    cell.unitFactor = 10.0;
    cell.trueScaleLatitude = box.north * kRadiansPerDegree;
    cell.originLatitude = box.north * kRadiansPerDegree;
    cell.secondParameter = box.west * kRadiansPerDegree;
    jGeoMercator system(cell.trueScaleLatitude, cell.scale, cell.unitFactor, "W84");
    system.SetParameters(0, 0, cell.originLatitude, cell.secondParameter);
    const auto plane = [&](f64 latitude, f64 longitude) {
        DoublePoint p;
        system.Forward(latitude * kRadiansPerDegree, longitude * kRadiansPerDegree, p);
        return IntPoint{static_cast<i32>(std::lround(p.x)), static_cast<i32>(std::lround(p.y))};
    };
    const IntPoint nw = plane(box.north, box.west), ne = plane(box.north, box.east);
    const IntPoint se = plane(box.south, box.east), sw = plane(box.south, box.west);
    cell.lines.emplace();
    cell.features.emplace();
    if (asArea) {
        cell.lines->push_back({{nw, ne, se}, std::nullopt});
        cell.lines->push_back({{nw, sw, se}, std::nullopt});  // runs against the ring
        cell.areas = std::vector<std::vector<u32>>{
            {cellwriter::GeoRef(1, cellwriter::kRefLine),
             cellwriter::GeoRef(2, cellwriter::kRefLine | cellwriter::kRefReversed)}};
        cell.features->push_back({0, cellwriter::GeoRef(1, cellwriter::kRefArea)});
    } else {
        cellwriter::CellLine ring{{nw, ne, se, sw, nw}, std::nullopt};
        if (widePoints) {
            ring.widePoints.emplace();
            for (const IntPoint& p : ring.points) {
                ring.widePoints->push_back({static_cast<u32>(p.x), static_cast<u32>(p.y), 0});
            }
        }
        cell.lines->push_back(ring);
        cell.features->push_back({0, cellwriter::GeoRef(1, cellwriter::kRefLine)});
    }
    const std::string catalog =
        "#coverage:" + coverageName + "\n#scale:" + std::to_string(scale) + "\n1 0 0 0 0\n";
    return cellwriter::WriteZipArchive(path, {{"Catalog", {catalog.begin(), catalog.end()}, false},
                                              {"cover", cellwriter::WriteCell(cell), true}});
}

}  // namespace mv::test
