#include "core/graphics/thin_line.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/graphics/segment_clip.h"

namespace mv {
namespace {

// End points further out than this (in sixteenths) are cut back along the line first, so that
// the products of the walk below stay inside 64 bits.
constexpr i64 kThinLineLimit = i64{1} << 29;

struct LineWalk {
    RasterCanvas* canvas;
    bool majorY;
    i64 a0;
    i64 dmaj;
    i64 absMinor;
    i64 minorStart;
    i32 step;
    i64 minorLimit;
    u16 colour;

    // The minor position once the major one has walked from a0 to `major`: one minor step
    // each time the error term e += 2|dmin| reaches dmaj (then e -= 2 dmaj), in closed form.
    i64 MinorAt(i64 major) const {
        const i64 n = major - a0;
        const i64 steps = dmaj > 0 ? (2 * n * absMinor + dmaj) / (2 * dmaj) : n;
        return minorStart + step * steps;
    }

    // Pixel line `line` of the major axis with coverage k, the minor position taken at the
    // line's far boundary; the weight goes to the two pixels the minor position falls between.
    void Plot(i64 line, i64 k) const {
        if (line < 0) return;
        const i64 m = MinorAt(16 * (line + 1));
        if (m < 16 || m >= minorLimit) return;
        const u32 near = static_cast<u32>(((m & 15) * k) >> 4);
        Blend(line, m >> 4, near);
        if (m > 16) Blend(line, (m >> 4) - 1, static_cast<u32>(((16 - (m & 15)) * k) >> 4));
    }

    void Blend(i64 line, i64 minor, u32 weight) const {
        const i64 x = majorY ? minor : line;
        const i64 y = majorY ? line : minor;
        u16* pixel = canvas->pixels.data() + y * canvas->width + x;
        *pixel = BlendPixelValue(canvas->format, *pixel, weight, colour);
    }
};

}  // namespace

void DrawAntialiasedLine(RasterCanvas* canvas, i64 x1, i64 y1, i64 x2, i64 y2, u16 colour) {
    if (!IsCanvas(canvas)) return;
    if (!ClipSegmentToSquare(x1, y1, x2, y2, kThinLineLimit)) return;
    const bool majorY = y1 != y2 && (x2 - x1) / (y2 - y1) == 0;
    i64 a0 = majorY ? y1 : x1, b0 = majorY ? x1 : y1;
    i64 a1 = majorY ? y2 : x2, b1 = majorY ? x2 : y2;
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const i64 dmin = b1 - b0;
    const i32 step = dmin >= 0 ? 1 : -1;
    const i64 majorPixels = majorY ? canvas->height : canvas->width;
    const i64 minorPixels = majorY ? canvas->width : canvas->height;
    const i64 majorLimit = 16 * majorPixels - 16;
    const LineWalk walk{canvas,
                        majorY,
                        a0,
                        a1 - a0,
                        std::abs(dmin),
                        b0 + (step > 0 ? 4 : 12),
                        step,
                        16 * minorPixels - 16,
                        colour};
    if (a0 >= majorLimit || a1 < 0) return;
    a1 = std::min(a1, majorLimit - 1);

    // The first pixel line takes the part of it the line covers, every further whole line 16,
    // and the line after the last boundary the end's fraction.
    const i64 firstBoundary = 16 * ((a0 >> 4) + 1);
    walk.Plot(a0 >> 4, firstBoundary - a0);
    const i64 lastBoundary = a1 & ~i64{15};
    for (i64 boundary = std::max(firstBoundary + 16, i64{16}); boundary <= lastBoundary;
         boundary += 16) {
        walk.Plot((boundary >> 4) - 1, 16);
    }
    walk.Plot(std::max(firstBoundary, lastBoundary) >> 4, a1 & 15);
}

void CanvasDrawThinLine(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour) {
    if (!IsCanvas(canvas)) return;
    DrawAntialiasedLine(canvas, i64{x1} * 16, i64{y1} * 16, i64{x2} * 16, i64{y2} * 16,
                        ResolveColour16(canvas, colour));
}

}  // namespace mv
