#pragma once

#include <compare>
#include <span>
#include <utility>
#include <vector>

#include "mapmaker/geo_types.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// A square of a grid that covers the earth from the south-west corner (-90, -180) in steps of
// a fixed number of degrees; rows count northwards, columns eastwards, both from 0.
struct TileKey {
    i32 row = 0;
    i32 col = 0;
    friend auto operator<=>(const TileKey&, const TileKey&) = default;
};

TileKey TileOf(const Position& at, f64 tileDegrees);

// Cuts a line where it passes from one tile into another: each segment belongs to the tile of
// its middle, and each run of segments in one tile becomes a piece. Consecutive pieces share
// their end point, so the line stays whole on the map.
std::vector<std::pair<TileKey, std::vector<Position>>> SplitAtTiles(std::span<const Position> line,
                                                                    f64 tileDegrees);

}  // namespace mv::mapmaker
