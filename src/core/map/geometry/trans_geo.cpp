#include "core/map/geometry/trans_geo.h"

namespace mv {

bool jTransGeo::Forward(f64 x, f64 y, DoublePoint& out) const {
    return source_->TransformTo(x, y, out, *target_);
}

bool jTransGeo::ForwardPoints(std::span<const IntPoint> points, std::span<DoublePoint> out) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!Forward(points[i].x, points[i].y, out[i])) return false;
    }
    return true;
}

bool jTransGeo::Backward(f64 x, f64 y, DoublePoint& out) const {
    return target_->TransformTo(x, y, out, *source_);
}

}  // namespace mv
