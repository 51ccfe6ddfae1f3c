#include "mapmaker/cell_frame.h"

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "mapmaker/grid_system.h"
#include "mapmaker/map_error.h"

namespace mv::mapmaker {
namespace {

constexpr const char* kDatum = "W84";

// Metres of one plane unit: a reader takes the scale over the unit factor, per mm of map.
f64 UnitMetres(const MapProjection& projection) {
    return projection.scale / (projection.unitFactor * 1000.0);
}

}  // namespace

CellFrame::CellFrame(const MapProjection& projection, const GeoBox& extent, bool grid)
    : projection_(projection),
      extent_(extent),
      geo_(projection.trueScaleLatitude, projection.scale, projection.unitFactor, kDatum) {
    geo_.SetParameters(0.0, 0.0, extent.north * kRadiansPerDegree, extent.west * kRadiansPerDegree);
    // A grid system's unit factor is 1, so its scale alone gives the metres of a unit.
    if (grid) {
        grid_.emplace(projection.scale / projection.unitFactor,
                      GridSystemFor(extent, UnitMetres(projection)), kDatum);
    }
}

IntPoint CellFrame::Project(const Position& at) const {
    DoublePoint plane;
    const jGeo& system = grid_ ? static_cast<const jGeo&>(*grid_) : geo_;
    if (!system.Forward(at.lat * kRadiansPerDegree, at.lon * kRadiansPerDegree, plane)) {
        throw MapError("a position lies outside the plane of its cell");
    }
    return {RoundToInt(plane.x), RoundToInt(plane.y)};
}

void CellFrame::Describe(cellwriter::CellContents& cell) const {
    if (grid_) {
        DescribeGrid(cell);
        return;
    }
    cell.datum = kDatum;
    cell.projection = 1;
    cell.originLatitude = extent_.north * kRadiansPerDegree;
    cell.secondParameter = extent_.west * kRadiansPerDegree;
    cell.scale = projection_.scale;
    cell.trueScaleLatitude = projection_.trueScaleLatitude;
    cell.unitFactor = projection_.unitFactor;
    const IntPoint southEast = Project({extent_.south, extent_.east});
    cell.bounds = {0.0, 0.0, static_cast<f64>(southEast.x), static_cast<f64>(southEast.y)};
}

void CellFrame::DescribeGrid(cellwriter::CellContents& cell) const {
    const DscuParameters& grid = grid_->Parameters();
    cell.datum = kDatum;
    cell.projection = cellwriter::kProjectionCodeGrid;
    cell.originLatitude = grid.originLatitude;
    cell.secondParameter = grid.originLongitude;
    cell.scale = grid_->Scale();
    cell.gridSpans = {grid.yu, grid.yd, grid.xu, grid.xd};
    const IntPoint northEast = Project({extent_.north, extent_.east});
    cell.bounds = {0.0, 0.0, static_cast<f64>(northEast.x), static_cast<f64>(northEast.y)};
}

}  // namespace mv::mapmaker
