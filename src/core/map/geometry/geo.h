#pragma once

#include <array>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// Projection codes: which kind of system a jGeo is, as cells store it and as the choice of a
// cell's transform to the view reads it.
inline constexpr u8 kProjectionMercator = 1;
inline constexpr u8 kProjectionDscu = 2;

// A coordinate system: a plane with bounds, a scale, a unit factor, a rotation in whole degrees
// and a reference point, mapping geographic coordinates to the plane and back. In every plane of
// the program but the older edition's grid cells' (jGeoDSCU) y grows downwards.
class jGeo {
public:
    static constexpr std::size_t kDatumNameSize = 6;

    virtual ~jGeo() = default;

    // Geographic point to plane point; false (with the point still written) when it leaves the
    // 32-bit integer range or is not a number.
    virtual bool Forward(f64 latitude, f64 longitude, DoublePoint& plane) const = 0;
    virtual bool Inverse(f64 x, f64 y, GeoPoint& geo) const = 0;
    virtual void Update() {}
    // Refuses denominators outside 1 .. 1e10 and the current value; true when it changed.
    virtual bool SetScale(f64 scale);
    // Places the geographic point at the plane point; refuses latitudes at or beyond the poles
    // and values that are not finite. True when anything changed.
    virtual bool SetParameters(f64 x, f64 y, f64 latitude, f64 longitude);
    // The same point on the target's datum. Datums only select an ellipsoid, and no shift is
    // applied between them: the point stays as it is.
    virtual bool ToDatum(f64 latitude, f64 longitude, GeoPoint& out, const jGeo& target) const;

    // A plane point of this system to the plane of `target`.
    bool TransformTo(f64 x, f64 y, DoublePoint& out, const jGeo& target) const;

    // Plane bounds (corners in any order); recomputes the geographic bounding box.
    void SetBounds(f64 x1, f64 y1, f64 x2, f64 y2);
    void GetBounds(f64& north, f64& west, f64& south, f64& east) const;
    void GetPlaneBounds(f64& minX, f64& minY, f64& maxX, f64& maxY) const;
    // The geographic bounding box of the plane rectangle's four corners.
    void TransformRect(f64 x1, f64 y1, f64 x2, f64 y2, GeoPoint& northWest,
                       GeoPoint& southEast) const;
    // Keeps the rotation in whole degrees (0..359) so that rotating a point is two table look-ups.
    void SetRotation(f64 radians);

    std::string_view DatumName() const;
    u8 ProjectionCode() const { return projectionCode_; }
    f64 Scale() const { return scale_; }
    f64 UnitsPerMm() const { return unitsPerMm_; }
    f64 RotationRad() const { return rotationRad_; }
    i32 RotationDeg() const { return rotationDeg_; }
    const GeoPoint& RefGeo() const { return refGeo_; }
    const DoublePoint& RefPlane() const { return refPlane_; }
    const GeoPoint& NorthWest() const { return northWest_; }
    const GeoPoint& SouthEast() const { return southEast_; }

protected:
    jGeo(u8 projectionCode, std::string_view datumName, f64 scale, f64 unitsPerMm);
    jGeo(const jGeo&) = default;
    jGeo& operator=(const jGeo&) = default;

    // Latitudes at or beyond the poles and values that are not finite cannot be a reference.
    static bool AcceptsParameters(f64 x, f64 y, f64 latitude, f64 longitude);

    std::array<char, kDatumNameSize> datumName_{};
    GeoPoint northWest_;
    GeoPoint southEast_;
    GeoPoint refGeo_;
    DoublePoint planeMin_;
    DoublePoint planeMax_;
    DoublePoint refPlane_;
    f64 scale_ = 0.0;
    f64 unitsPerMm_ = 0.0;
    f64 rotationRad_ = 0.0;
    i32 rotationDeg_ = 0;
    u8 projectionCode_;
};

// Whether a plane coordinate fits the 32-bit integer range that screens and cells use.
constexpr bool FitsInt32Range(f64 value) {
    return value >= -2147483648.0 && value <= 2147483647.0;
}

}  // namespace mv
