#pragma once

#include <algorithm>
#include <span>

#include "platform/int_types.h"

namespace mv::mapmaker {

// A position as OpenStreetMap gives it: latitude and longitude in degrees.
struct Position {
    f64 lat = 0.0;
    f64 lon = 0.0;
    friend bool operator==(const Position&, const Position&) = default;
};

// A box in degrees; a new box is empty until a position extends it.
struct GeoBox {
    f64 north = -90.0;
    f64 west = 180.0;
    f64 south = 90.0;
    f64 east = -180.0;

    bool Empty() const { return north < south || east < west; }
    void Extend(const Position& at) {
        north = std::max(north, at.lat);
        south = std::min(south, at.lat);
        west = std::min(west, at.lon);
        east = std::max(east, at.lon);
    }
    void Extend(const GeoBox& box) {
        if (box.Empty()) return;
        Extend(Position{box.north, box.west});
        Extend(Position{box.south, box.east});
    }
    Position Centre() const { return {(north + south) / 2, (west + east) / 2}; }
    friend bool operator==(const GeoBox&, const GeoBox&) = default;
};

GeoBox BoxOf(std::span<const Position> positions);

// What the two boxes share; empty when they do not meet.
GeoBox Overlap(const GeoBox& a, const GeoBox& b);

// The box widened to whole millionths of a degree, so that its printed values still enclose it.
GeoBox RoundedOutward(const GeoBox& box);

// The area a closed ring encloses, in square metres, on a sphere of the earth's mean radius
// flattened at the ring's latitude: good enough to tell a pond from a lake.
f64 RingAreaSquareMetres(std::span<const Position> ring);

}  // namespace mv::mapmaker
