#include "mapmaker/tile_grid.h"

#include <cmath>

namespace mv::mapmaker {

TileKey TileOf(const Position& at, f64 tileDegrees) {
    return {static_cast<i32>(std::floor((at.lat + 90.0) / tileDegrees)),
            static_cast<i32>(std::floor((at.lon + 180.0) / tileDegrees))};
}

std::vector<std::pair<TileKey, std::vector<Position>>> SplitAtTiles(std::span<const Position> line,
                                                                    f64 tileDegrees) {
    std::vector<std::pair<TileKey, std::vector<Position>>> pieces;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Position middle{(line[i - 1].lat + line[i].lat) / 2,
                              (line[i - 1].lon + line[i].lon) / 2};
        const TileKey tile = TileOf(middle, tileDegrees);
        if (pieces.empty() || pieces.back().first != tile) {
            pieces.push_back({tile, {line[i - 1]}});
        }
        pieces.back().second.push_back(line[i]);
    }
    return pieces;
}

}  // namespace mv::mapmaker
