#include "core/graphics/canvas_rect.h"

#include <algorithm>

namespace mv {
namespace {

u16* PixelAt(RasterCanvas* canvas, i32 x, i32 y) {
    return canvas->pixels.data() + static_cast<std::ptrdiff_t>(y) * canvas->width + x;
}

void FillSpan(RasterCanvas* canvas, i32 x0, i32 x1, i32 y, u16 colour) {
    std::fill(PixelAt(canvas, x0, y), PixelAt(canvas, x1, y) + 1, colour);
}

void FillColumn(RasterCanvas* canvas, i32 x, i32 y0, i32 y1, u16 colour) {
    for (i32 y = y0; y <= y1; ++y)
        *PixelAt(canvas, x, y) = colour;
}

void BlendColumn(RasterCanvas* canvas, i32 x, i32 y0, i32 y1, u16 colour, u32 alpha) {
    for (i32 y = y0; y <= y1; ++y) {
        u16* p = PixelAt(canvas, x, y);
        *p = BlendColourValue(canvas->format, colour, *p, alpha);
    }
}

}  // namespace

bool ClampBox(const RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, PixelBox& box) {
    box.left = std::max(std::min(x1, x2), 0);
    box.right = std::min(std::max(x1, x2), canvas->width - 1);
    box.top = std::max(std::min(y1, y2), 0);
    box.bottom = std::min(std::max(y1, y2), canvas->height - 1);
    return box.left <= box.right && box.top <= box.bottom;
}

void BlendHSpan(RasterCanvas* canvas, i32 x0, i32 x1, i32 y, u16 colour, u32 alpha) {
    if (!IsCanvas(canvas)) return;
    for (u16* p = PixelAt(canvas, x0, y); p <= PixelAt(canvas, x1, y); ++p) {
        *p = BlendColourValue(canvas->format, colour, *p, alpha);
    }
}

void CanvasHLine(RasterCanvas* canvas, i32 x1, i32 x2, i32 y, ColourRef colour) {
    CanvasHLineAlpha(canvas, x1, x2, y, colour, 256);
}

void CanvasHLineAlpha(RasterCanvas* canvas, i32 x1, i32 x2, i32 y, ColourRef colour, u16 alpha) {
    CanvasFillRectAlpha(canvas, x1, y, x2, y, colour, alpha);
}

void CanvasVLine(RasterCanvas* canvas, i32 x, i32 y1, i32 y2, ColourRef colour) {
    CanvasVLineAlpha(canvas, x, y1, y2, colour, 256);
}

void CanvasVLineAlpha(RasterCanvas* canvas, i32 x, i32 y1, i32 y2, ColourRef colour, u16 alpha) {
    CanvasFillRectAlpha(canvas, x, y1, x, y2, colour, alpha);
}

void CanvasFillRect(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour) {
    CanvasFillRectAlpha(canvas, x1, y1, x2, y2, colour, 256);
}

void CanvasFillRectAlpha(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour,
                         u16 alpha) {
    PixelBox box;
    if (!IsCanvas(canvas) || !ClampBox(canvas, x1, y1, x2, y2, box)) return;
    const u16 value = ColourTo16(canvas, colour);
    for (i32 y = box.top; y <= box.bottom; ++y) {
        if (alpha >= 256) {
            FillSpan(canvas, box.left, box.right, y, value);
        } else {
            BlendHSpan(canvas, box.left, box.right, y, value, alpha);
        }
    }
}

void CanvasFrameRect(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour) {
    PixelBox box;
    if (!IsCanvas(canvas) || !ClampBox(canvas, x1, y1, x2, y2, box)) return;
    const u16 value = ColourTo16(canvas, colour);
    FillSpan(canvas, box.left, box.right, box.top, value);
    FillSpan(canvas, box.left, box.right, box.bottom, value);
    FillColumn(canvas, box.left, box.top, box.bottom, value);
    FillColumn(canvas, box.right, box.top, box.bottom, value);
}

void CanvasFrameRectAlpha(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour,
                          u16 alpha) {
    PixelBox box;
    if (!IsCanvas(canvas) || !ClampBox(canvas, x1, y1, x2, y2, box)) return;
    const u16 value = ColourTo16(canvas, colour);
    const u32 weight = std::min<u32>(alpha, 256);
    if (box.left + 1 <= box.right - 1) {
        BlendHSpan(canvas, box.left + 1, box.right - 1, box.top, value, weight);
        BlendHSpan(canvas, box.left + 1, box.right - 1, box.bottom, value, weight);
    }
    BlendColumn(canvas, box.left, box.top, box.bottom, value, weight);
    BlendColumn(canvas, box.right, box.top, box.bottom, value, weight);
}

}  // namespace mv
