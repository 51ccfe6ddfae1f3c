#pragma once

#include <memory>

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

}  // namespace mv::test
