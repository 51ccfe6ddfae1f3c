#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/support/alloc.h"

namespace mv::test {

inline OwnedCanvas MakeCanvas(i32 width, i32 height, const FontSet* fonts = nullptr) {
    return OwnedCanvas(CanvasCreate(fonts, width, height));
}

// A background that differs from pixel to pixel, so that every partial coverage shows.
inline void Stripe(RasterCanvas* canvas) {
    for (i32 i = 0; i < canvas->width * canvas->height; ++i)
        canvas->pixels[i] = static_cast<u16>(i * 2654435761u >> 16);
}

// A mask of a triangle across the canvas, from its top left corner to its right side and back to
// its bottom left corner, used in mask mode `maskMode`: where a mask matters, some pixels of a
// shape lie inside and some outside.
inline void MaskTriangle(RasterCanvas* canvas, u32 maskMode) {
    CanvasClearMask(canvas, 0);
    CanvasBeginPath(canvas);
    AppendPathPoint(canvas, 0, 0, kPointMove);
    AppendPathPoint(canvas, 4 * canvas->width, 100, kPointLine);
    AppendPathPoint(canvas, 0, 4 * canvas->height, kPointLine);
    CanvasMaskPath(canvas, 1);
    CanvasSetMaskMode(canvas, maskMode);
}

inline bool SamePixels(const RasterCanvas* a, const RasterCanvas* b) {
    return a->width == b->width && a->height == b->height &&
           std::memcmp(a->pixels.data(), b->pixels.data(), sizeof(u16) * a->width * a->height) == 0;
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

// The largest block the engine's heap is asked for while `work` runs; nothing is refused.
template <typename Work>
u32 LargestHeapRequest(Work work) {
    static u32 largest;
    largest = 0;
    SetHeapRefusal([](u32 bytes) {
        largest = std::max(largest, bytes);
        return false;
    });
    work();
    SetHeapRefusal(nullptr);
    return largest;
}

}  // namespace mv::test
