#pragma once

#include <cstddef>
#include <vector>

#include "platform/draw/device_context.h"
#include "support/golden_image.h"

namespace mv::test {

// The colour of pixel (x, y) as 0xRRGGBB; 0 outside the image.
inline u32 RgbAt(const RgbImage& image, i32 x, i32 y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return (u32{image.rgb[at]} << 16) | (u32{image.rgb[at + 1]} << 8) | image.rgb[at + 2];
}

// Where a layer draws: the pixels in which a frame drawn with it differs from the same frame
// drawn without it.
inline std::vector<platform::Point> LayerPixels(const RgbImage& with, const RgbImage& without) {
    std::vector<platform::Point> layer;
    if (with.width != without.width || with.height != without.height) return layer;
    for (i32 y = 0; y < with.height; ++y) {
        for (i32 x = 0; x < with.width; ++x) {
            if (RgbAt(with, x, y) != RgbAt(without, x, y)) layer.push_back({x, y});
        }
    }
    return layer;
}

// How many of `layer`'s pixels a screenshot whose view begins `top` rows down shows in the
// colour `with` gives them, at the pixel or one beside it: a program that reached its view by
// its own zooms and a tool that placed it from a traced centre meet to a fraction of a pixel.
inline std::size_t ShownLayerPixels(const RgbImage& shot, i32 top, const RgbImage& with,
                                    const std::vector<platform::Point>& layer) {
    std::size_t shown = 0;
    for (const platform::Point p : layer) {
        const u32 colour = RgbAt(with, p.x, p.y);
        bool found = false;
        for (i32 dy = -1; dy <= 1 && !found; ++dy) {
            for (i32 dx = -1; dx <= 1 && !found; ++dx)
                found = RgbAt(shot, p.x + dx, p.y + dy + top) == colour;
        }
        shown += found ? 1 : 0;
    }
    return shown;
}

// How many pixels of `rect` (right and bottom exclusive) of a frame differ in a screenshot whose
// view begins `top` rows down.
inline std::size_t DifferingPixels(const RgbImage& shot, i32 top, const RgbImage& frame,
                                   const platform::Rect& rect) {
    std::size_t differing = 0;
    for (i32 y = rect.top; y < rect.bottom; ++y) {
        for (i32 x = rect.left; x < rect.right; ++x)
            differing += RgbAt(shot, x, y + top) != RgbAt(frame, x, y) ? 1 : 0;
    }
    return differing;
}

}  // namespace mv::test
