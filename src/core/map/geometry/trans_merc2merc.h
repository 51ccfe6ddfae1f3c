#pragma once

#include "core/map/geometry/geo_mercator.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/transform.h"

namespace mv {

// Maps one Mercator plane onto another directly: on one ellipsoid the Mercator ordinates of two
// systems differ only by a scale and an offset, so a cell's points reach the screen by one
// multiply-add per coordinate plus the view's rotation, without passing through latitude and
// longitude.
class jTransMerc2Merc final : public jTransform {
public:
    // Both systems are borrowed and must outlive the transform.
    jTransMerc2Merc(const jGeoMercator& source, const jGeoMercator& target);

    // Source plane to target plane; false when the result leaves the 32-bit range.
    bool Forward(f64 x, f64 y, DoublePoint& out) const override;
    bool ForwardPoints(std::span<const IntPoint> points, std::span<DoublePoint> out) const override;
    // Target plane to source plane.
    bool Backward(f64 x, f64 y, DoublePoint& out) const override;

    // Recomputes both directions; needed whenever either system's scale, unit factor or
    // reference point changed.
    void Reinit(const jGeoMercator& source, const jGeoMercator& target);
    void Renew() override { Reinit(*source_, *target_); }

private:
    struct Affine {
        f64 s = 1.0;
        f64 ox = 0.0;
        f64 oy = 0.0;
    };
    static Affine ComputeMercatorAffine(const jGeoMercator& from, const jGeoMercator& to);
    // The view's rotation that Forward applies, taken from the tables once for many points.
    DegreeRotation ForwardRotation() const;
    // Forward with that rotation given.
    bool ForwardBy(const DegreeRotation& rotation, f64 x, f64 y, DoublePoint& out) const;

    const jGeoMercator* source_;
    const jGeoMercator* target_;
    Affine forward_;
    Affine backward_;
};

}  // namespace mv
