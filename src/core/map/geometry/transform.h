#pragma once

#include <span>

#include "core/map/geometry/points.h"

namespace mv {

// A mapping between a cell's plane and the view's plane. Cells of different coordinate systems
// reach the view through different transforms; the drawing code sees only this.
class jTransform {
public:
    virtual ~jTransform() = default;

    // Cell plane to view plane; false when the result leaves the 32-bit range.
    virtual bool Forward(f64 x, f64 y, DoublePoint& out) const = 0;
    // Forward for every point into `out` (at least as long), in one pass; false at the first
    // result that leaves the 32-bit range, the points after it not converted.
    virtual bool ForwardPoints(std::span<const IntPoint> points,
                               std::span<DoublePoint> out) const = 0;
    // View plane to cell plane.
    virtual bool Backward(f64 x, f64 y, DoublePoint& out) const = 0;
    // Recomputes the mapping after either system changed (scale, units, placement, rotation).
    virtual void Renew() = 0;

protected:
    jTransform() = default;
    jTransform(const jTransform&) = default;
    jTransform& operator=(const jTransform&) = default;
};

}  // namespace mv
