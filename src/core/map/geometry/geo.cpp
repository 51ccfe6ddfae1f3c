#include "core/map/geometry/geo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/map/geometry/angle_units.h"

namespace mv {

jGeo::jGeo(u8 projectionCode, std::string_view datumName, f64 scale, f64 unitsPerMm)
    : scale_(scale), unitsPerMm_(unitsPerMm), projectionCode_(projectionCode) {
    std::copy_n(datumName.begin(), std::min(datumName.size(), kDatumNameSize), datumName_.begin());
}

std::string_view jGeo::DatumName() const {
    const auto end = std::find(datumName_.begin(), datumName_.end(), '\0');
    return {datumName_.data(), static_cast<std::size_t>(end - datumName_.begin())};
}

bool jGeo::SetScale(f64 scale) {
    if (!(scale >= 1.0 && scale <= 10000000000.0) || scale == scale_) return false;
    scale_ = scale;
    return true;
}

bool jGeo::AcceptsParameters(f64 x, f64 y, f64 latitude, f64 longitude) {
    return std::fabs(latitude) < std::numbers::pi / 2 && std::isfinite(longitude) &&
           std::isfinite(x) && std::isfinite(y);
}

bool jGeo::SetParameters(f64 x, f64 y, f64 latitude, f64 longitude) {
    if (!AcceptsParameters(x, y, latitude, longitude)) return false;
    const bool changed = refPlane_ != DoublePoint{x, y} || refGeo_ != GeoPoint{latitude, longitude};
    refPlane_ = {x, y};
    refGeo_ = {latitude, longitude};
    return changed;
}

bool jGeo::ToDatum(f64 latitude, f64 longitude, GeoPoint& out, const jGeo&) const {
    out = {latitude, longitude};
    return true;
}

bool jGeo::TransformTo(f64 x, f64 y, DoublePoint& out, const jGeo& target) const {
    GeoPoint geo;
    GeoPoint onTarget;
    return Inverse(x, y, geo) && ToDatum(geo.latitude, geo.longitude, onTarget, target) &&
           target.Forward(onTarget.latitude, onTarget.longitude, out);
}

void jGeo::SetBounds(f64 x1, f64 y1, f64 x2, f64 y2) {
    planeMin_ = {std::min(x1, x2), std::min(y1, y2)};
    planeMax_ = {std::max(x1, x2), std::max(y1, y2)};
    TransformRect(planeMin_.x, planeMin_.y, planeMax_.x, planeMax_.y, northWest_, southEast_);
}

void jGeo::GetBounds(f64& north, f64& west, f64& south, f64& east) const {
    north = northWest_.latitude;
    west = northWest_.longitude;
    south = southEast_.latitude;
    east = southEast_.longitude;
}

void jGeo::GetPlaneBounds(f64& minX, f64& minY, f64& maxX, f64& maxY) const {
    minX = planeMin_.x;
    minY = planeMin_.y;
    maxX = planeMax_.x;
    maxY = planeMax_.y;
}

void jGeo::TransformRect(f64 x1, f64 y1, f64 x2, f64 y2, GeoPoint& northWest,
                         GeoPoint& southEast) const {
    const DoublePoint corners[] = {{x1, y1}, {x2, y2}, {x2, y1}, {x1, y2}};
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        GeoPoint geo;
        Inverse(corners[i].x, corners[i].y, geo);
        if (i == 0) {
            northWest = southEast = geo;
            continue;
        }
        northWest.latitude = std::max(northWest.latitude, geo.latitude);
        northWest.longitude = std::min(northWest.longitude, geo.longitude);
        southEast.latitude = std::min(southEast.latitude, geo.latitude);
        southEast.longitude = std::max(southEast.longitude, geo.longitude);
    }
}

void jGeo::SetRotation(f64 radians) {
    const i32 degrees = WholeDegrees(radians * kDegreesPerRadian);
    rotationDeg_ = degrees;
    rotationRad_ = degrees * kRadiansPerDegree;
}

}  // namespace mv
