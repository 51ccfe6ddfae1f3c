#include "classic/window/projected_polyline.h"

#include <new>

namespace mv::classic {

std::span<const IntPoint> ProjectedPolylineClipper::Project(std::span<const IntPoint> points,
                                                            const PerspectiveTransform& transform,
                                                            bool keepClamped) {
    if (projected_.size() < points.size()) {
        try {
            projected_.resize(points.size());
        } catch (const std::bad_alloc&) {
            return {};
        }
    }
    std::size_t kept = 0;
    for (const IntPoint p : points) {
        IntPoint& image = projected_[kept];
        if (transform.ProjectInt(p.x, p.y, image.x, image.y) || keepClamped) ++kept;
    }
    return std::span<const IntPoint>(projected_.data(), kept);
}

}  // namespace mv::classic
