#include "match_agreement/road_queries.h"

#include <cmath>

#include "core/map/geometry/angle_units.h"
#include "match_agreement/local_plane.h"

namespace mv::agreement {
namespace {

constexpr f64 kGoldenFraction = 0.6180339887498949;
constexpr i32 kMaxSideMetres = 40;
constexpr f64 kSpeedStepKmh = 15.0;

// The point at `fraction` of the road's length and the direction of its segment there.
struct PlaceOnRoad {
    Metres point;
    Metres direction{0.0, 1.0};
};

PlaceOnRoad PlaceAt(const LocalPlane& plane, const RoadGeometry& road, f64 fraction) {
    std::vector<Metres> points;
    f64 length = 0.0;
    for (const Position& at : road.points) {
        points.push_back(plane.ToPlane(at));
        if (points.size() > 1) length += Distance(points[points.size() - 2], points.back());
    }
    PlaceOnRoad place{points.front()};
    f64 left = fraction * length;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const f64 piece = Distance(points[k - 1], points[k]);
        if (piece == 0.0) continue;
        const Metres direction{(points[k].x - points[k - 1].x) / piece,
                               (points[k].y - points[k - 1].y) / piece};
        const f64 t = std::min(left, piece);
        place = {{points[k - 1].x + direction.x * t, points[k - 1].y + direction.y * t}, direction};
        if (left <= piece) break;
        left -= piece;
    }
    return place;
}

}  // namespace

std::vector<RoadQuery> QueriesAlongRoads(std::span<const RoadGeometry> roads, u32 count) {
    std::vector<RoadQuery> queries;
    if (roads.empty()) return queries;
    constexpr f64 kTurns[] = {0.0, 180.0, 90.0};  // along, against, across
    for (u32 i = 0; i < count; ++i) {
        const RoadGeometry& road = roads[std::size_t{i} * roads.size() / count];
        const LocalPlane plane(road.points.front());
        const f64 fraction = std::fmod(0.5 + i * kGoldenFraction, 1.0);
        const PlaceOnRoad place = PlaceAt(plane, road, fraction);
        // To the right of the direction of the line for a positive side.
        const f64 side =
            static_cast<f64>(static_cast<i32>(i * 29 % (2 * kMaxSideMetres + 1)) - kMaxSideMetres);
        const Metres at{place.point.x + place.direction.y * side,
                        place.point.y - place.direction.x * side};
        const f64 bearing = std::atan2(place.direction.x, place.direction.y) * kDegreesPerRadian;
        queries.push_back({plane.ToPosition(at), std::fmod(bearing + kTurns[i % 3] + 360.0, 360.0),
                           kSpeedStepKmh * (i % 4)});
    }
    return queries;
}

}  // namespace mv::agreement
