#include "mapmaker/geo_types.h"

#include <algorithm>
#include <cmath>

#include "core/map/geometry/angle_units.h"

namespace mv::mapmaker {

GeoBox BoxOf(std::span<const Position> positions) {
    GeoBox box;
    for (const Position& at : positions)
        box.Extend(at);
    return box;
}

GeoBox Overlap(const GeoBox& a, const GeoBox& b) {
    return {std::min(a.north, b.north), std::max(a.west, b.west), std::max(a.south, b.south),
            std::min(a.east, b.east)};
}

GeoBox RoundedOutward(const GeoBox& box) {
    constexpr f64 kSteps = 1e6;
    return {std::ceil(box.north * kSteps) / kSteps, std::floor(box.west * kSteps) / kSteps,
            std::floor(box.south * kSteps) / kSteps, std::ceil(box.east * kSteps) / kSteps};
}

f64 RingAreaSquareMetres(std::span<const Position> ring) {
    if (ring.size() < 3) return 0.0;
    constexpr f64 kMetresPerDegree = 6371008.8 * kRadiansPerDegree;
    const f64 lonScale = std::cos(ring.front().lat * kRadiansPerDegree);
    f64 twiceArea = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Position& a = ring[i];
        const Position& b = ring[(i + 1) % ring.size()];
        twiceArea += a.lon * b.lat - b.lon * a.lat;
    }
    return std::fabs(twiceArea) / 2 * kMetresPerDegree * kMetresPerDegree * lonScale;
}

}  // namespace mv::mapmaker
