#include "mapmaker/cell_frame.h"


#include "core/map/angle_units.h"
#include "core/map/rounding.h"
#include "mapmaker/map_error.h"

namespace mv::mapmaker {
namespace {

constexpr const char* kDatum = "W84";

}  // namespace

CellFrame::CellFrame(const MapProjection& projection, const GeoBox& extent)
    : projection_(projection),
      extent_(extent),
      geo_(projection.trueScaleLatitude, projection.scale, projection.unitFactor, kDatum) {
    geo_.SetParameters(0.0, 0.0, extent.north * kRadiansPerDegree, extent.west * kRadiansPerDegree);
}

IntPoint CellFrame::Project(const Position& at) const {
    DoublePoint plane;
    if (!geo_.Forward(at.lat * kRadiansPerDegree, at.lon * kRadiansPerDegree, plane)) {
        throw MapError("a position lies outside the plane of its cell");
    }
    return {RoundToInt(plane.x), RoundToInt(plane.y)};
}

void CellFrame::Describe(cellwriter::CellContents& cell) const {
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

}  // namespace mv::mapmaker
