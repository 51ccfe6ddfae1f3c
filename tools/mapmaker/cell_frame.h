#pragma once

#include <optional>

#include "cellwriter/cell_contents.h"
#include "core/map/geometry/geo_dscu.h"
#include "core/map/geometry/geo_mercator.h"
#include "core/map/geometry/points.h"
#include "mapmaker/geo_types.h"

namespace mv::mapmaker {

// The coordinate system all cells of a map share but for their origin: Mercator on WGS 84, true
// to scale at the map's latitude.
struct MapProjection {
    f64 trueScaleLatitude = 0.0;  // radians
    f64 scale = 10000.0;          // compilation scale denominator
    f64 unitFactor = 100.0;       // plane units per millimetre of map: 0.1 m at 1:10000
};

// The plane of one cell: the map's projection with its origin at the north-west corner of the
// cell's extent, so that coordinates stay small; or, for the older edition, its grid system
// (GridSystemFor) with units as large as the projection's. It is the system a reader builds from
// the cell's fields, so integer points computed here land where the reader expects them.
class CellFrame {
public:
    CellFrame(const MapProjection& projection, const GeoBox& extent, bool grid = false);

    // The integer plane point of a position (y grows southwards in the projection, northwards
    // in the grid); throws MapError when it leaves the 32-bit plane.
    IntPoint Project(const Position& at) const;
    // Writes the datum, projection, origin and bounds fields of a cell.
    void Describe(cellwriter::CellContents& cell) const;

private:
    void DescribeGrid(cellwriter::CellContents& cell) const;

    MapProjection projection_;
    GeoBox extent_;
    jGeoMercator geo_;
    std::optional<jGeoDSCU> grid_;
};

}  // namespace mv::mapmaker
