#include "core/graphics/gradient.h"

#include <algorithm>
#include <utility>

#include "core/graphics/canvas_rect.h"

namespace mv {
namespace {

struct GradientEnds {
    u16 topColour;
    u16 bottomColour;
    i32 topAlpha;
    i32 bottomAlpha;
};

// Walks the rows of the cut rectangle from top to bottom with the weight of the bottom colour,
// 0 at the top row and 256 at the bottom one.
template <typename DrawRow>
void ForEachGradientRow(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, DrawRow drawRow) {
    PixelBox box;
    if (!ClampBox(canvas, x1, y1, x2, y2, box) || box.top >= box.bottom) return;
    const i32 d = box.bottom - box.top;
    for (i32 i = 0; i <= d; ++i) {
        const u32 weight = static_cast<u32>(std::min((256 * i + d - 1) / d, 256));
        drawRow(box, i, d, weight);
    }
}

GradientEnds Ends(const RasterCanvas* canvas, i32 y1, i32 y2, ColourRef c1, ColourRef c2, u16 a1,
                  u16 a2) {
    GradientEnds ends{ColourTo16(canvas, c1), ColourTo16(canvas, c2), a1, a2};
    if (y2 < y1) {
        std::swap(ends.topColour, ends.bottomColour);
        std::swap(ends.topAlpha, ends.bottomAlpha);
    }
    return ends;
}

}  // namespace

void CanvasGradientRect(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef c1,
                        ColourRef c2) {
    if (!IsCanvas(canvas)) return;
    if (c1 == c2) {
        CanvasFillRect(canvas, x1, y1, x2, y2, c1);
        return;
    }
    const GradientEnds ends = Ends(canvas, y1, y2, c1, c2, 0, 0);
    ForEachGradientRow(canvas, x1, y1, x2, y2, [&](const PixelBox& box, i32 i, i32, u32 weight) {
        const u16 colour =
            BlendColourValue(canvas->format, ends.bottomColour, ends.topColour, weight);
        u16* row = canvas->pixels.data() + static_cast<std::ptrdiff_t>(box.top + i) * canvas->width;
        std::fill(row + box.left, row + box.right + 1, colour);
    });
}

void CanvasGradientRectAlpha(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef c1,
                             ColourRef c2, u16 a1, u16 a2) {
    if (!IsCanvas(canvas)) return;
    const GradientEnds ends = Ends(canvas, y1, y2, c1, c2, a1, a2);
    ForEachGradientRow(canvas, x1, y1, x2, y2, [&](const PixelBox& box, i32 i, i32 d, u32 weight) {
        const u16 colour =
            BlendColourValue(canvas->format, ends.bottomColour, ends.topColour, weight);
        const i32 alpha =
            std::min(ends.topAlpha + (d - 1 + i * (ends.bottomAlpha - ends.topAlpha)) / d, 256);
        BlendHSpan(canvas, box.left, box.right, box.top + i, colour,
                   static_cast<u32>(std::max(alpha, 0)));
    });
}

}  // namespace mv
