#include "core/map/trans_merc2merc.h"

#include "core/map/numeric.h"

namespace mv {

jTransMerc2Merc::jTransMerc2Merc(const jGeoMercator& source, const jGeoMercator& target) {
    Reinit(source, target);
}

void jTransMerc2Merc::Reinit(const jGeoMercator& source, const jGeoMercator& target) {
    source_ = &source;
    target_ = &target;
    forward_ = ComputeMercatorAffine(source, target);
    backward_ = ComputeMercatorAffine(target, source);
}

jTransMerc2Merc::Affine jTransMerc2Merc::ComputeMercatorAffine(const jGeoMercator& from,
                                                               const jGeoMercator& to) {
    const f64 r = to.Factor() / from.Factor();
    const f64 unitsTo = to.UnitsPerMm();
    return Affine{(unitsTo / from.UnitsPerMm()) * r, (from.OffsetX() * r - to.OffsetX()) * unitsTo,
                  (to.OffsetY() - from.OffsetY() * r) * unitsTo};
}

DegreeRotation jTransMerc2Merc::ForwardRotation() const {
    return RotationByDegrees(360 - target_->RotationDeg());
}

bool jTransMerc2Merc::ForwardBy(const DegreeRotation& rotation, f64 x, f64 y,
                                DoublePoint& out) const {
    out = {forward_.s * x + forward_.ox, forward_.s * y + forward_.oy};
    rotation.Apply(out.x, out.y);
    return FitsInt32Range(out.x) && FitsInt32Range(out.y);
}

bool jTransMerc2Merc::Forward(f64 x, f64 y, DoublePoint& out) const {
    return ForwardBy(ForwardRotation(), x, y, out);
}

bool jTransMerc2Merc::ForwardPoints(std::span<const IntPoint> points,
                                    std::span<DoublePoint> out) const {
    const DegreeRotation rotation = ForwardRotation();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!ForwardBy(rotation, points[i].x, points[i].y, out[i])) return false;
    }
    return true;
}

bool jTransMerc2Merc::Backward(f64 x, f64 y, DoublePoint& out) const {
    RotatePoint(x, y, target_->RotationDeg());
    out = {backward_.s * x + backward_.ox, backward_.s * y + backward_.oy};
    return FitsInt32Range(out.x) && FitsInt32Range(out.y);
}

}  // namespace mv
