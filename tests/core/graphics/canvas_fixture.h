#pragma once

#include <memory>
#include <vector>

#include "core/graphics/raster_canvas.h"

namespace mv::test {

struct CanvasDeleter {
    void operator()(RasterCanvas* canvas) const { CanvasDestroy(canvas); }
};
using CanvasPtr = std::unique_ptr<RasterCanvas, CanvasDeleter>;

inline CanvasPtr MakeCanvas(i32 width, i32 height, const FontSet* fonts = nullptr) {
    return CanvasPtr(CanvasCreate(fonts, width, height));
}

inline u16 PixelAt(const RasterCanvas* canvas, i32 x, i32 y) {
    return canvas->pixels[y * canvas->width + x];
}

// A point of the canvas's path: quarter pixels and its kind.
struct PathPoint {
    i32 x, y, kind;
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

inline std::vector<PathPoint> PathPoints(const RasterCanvas* canvas) {
    std::vector<PathPoint> points;
    for (i32 i = 0; i < canvas->path.count; ++i)
        points.push_back({canvas->path.x[i], canvas->path.y[i], canvas->path.kind[i]});
    return points;
}

}  // namespace mv::test
