#pragma once

#include "core/map/geometry/geo.h"
#include "core/map/geometry/transform.h"

namespace mv {

// The general transform between any two systems: every point goes through latitude and
// longitude, by the source's Inverse, the datum step and the target's Forward. It keeps nothing
// of either system, so it stays right whatever changes in them.
class jTransGeo : public jTransform {
public:
    // Both systems are borrowed and must outlive the transform.
    jTransGeo(const jGeo& source, const jGeo& target) : source_(&source), target_(&target) {}

    bool Forward(f64 x, f64 y, DoublePoint& out) const override;
    bool ForwardPoints(std::span<const IntPoint> points, std::span<DoublePoint> out) const override;
    bool Backward(f64 x, f64 y, DoublePoint& out) const override;
    void Renew() override {}

protected:
    const jGeo* source_;
    const jGeo* target_;
};

}  // namespace mv
