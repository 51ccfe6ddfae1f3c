#include "core/map/geometry/route_extent.h"

#include <algorithm>

namespace mv {

RouteExtent RouteExtentOf(const GeoPoint& start, const GeoPoint& finish,
                          std::span<const IntPoint> line, const jGeo* geo) {
    RouteExtent extent{
        {std::min(start.latitude, finish.latitude), std::min(start.longitude, finish.longitude)},
        {std::max(start.latitude, finish.latitude), std::max(start.longitude, finish.longitude)}};
    if (geo == nullptr) return extent;
    for (const IntPoint& point : line) {
        GeoPoint at;
        geo->Inverse(point.x, point.y, at);
        extent.low = {std::min(extent.low.latitude, at.latitude),
                      std::min(extent.low.longitude, at.longitude)};
        extent.high = {std::max(extent.high.latitude, at.latitude),
                       std::max(extent.high.longitude, at.longitude)};
    }
    return extent;
}

}  // namespace mv
