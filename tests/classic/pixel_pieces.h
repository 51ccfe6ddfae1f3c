#pragma once

#include <span>
#include <vector>

#include "classic/window/tilted_transform.h"
#include "core/map/geometry/points.h"

namespace mv::classic {

using PixelPolyline = std::vector<IntPoint>;
using PixelPieces = std::vector<PixelPolyline>;

// A clip callback that keeps a copy of every piece it is handed.
struct PieceCollector {
    PixelPieces pieces;
    void operator()(std::span<const IntPoint> piece) {
        pieces.emplace_back(piece.begin(), piece.end());
    }
};

// The frame the older edition's commands draw: a 240 x 320 view at the value 0.2.
inline PerspectiveTransform PortraitPerspective() {
    PerspectiveTransform transform;
    transform.Setup(240, 320, 0.2);
    return transform;
}

}  // namespace mv::classic
