#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/draw/context/draw_context.h"
#include "core/graphics/raster_canvas.h"
#include "support/drawn_box.h"

namespace mv::test {

// The smallest rectangle (right and bottom inclusive) that holds every pixel of the canvas that
// is not `background`; none when every pixel is.
inline std::optional<platform::Rect> DrawnBox(const RasterCanvas& canvas, ColourRef background) {
    const u16 blank = ColourTo16(&canvas, background);
    return DrawnBoxOfRows(canvas.width, 0, canvas.height, [&](i32 x, i32 y) {
        return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] == blank;
    });
}

// Whether a pixel within `box` (right and bottom inclusive) is not `background`.
inline bool DrawnWithin(const RasterCanvas& canvas, ColourRef background,
                        const platform::Rect& box) {
    const u16 blank = ColourTo16(&canvas, background);
    for (i32 y = std::max(box.top, 0); y <= std::min(box.bottom, canvas.height - 1); ++y) {
        for (i32 x = std::max(box.left, 0); x <= std::min(box.right, canvas.width - 1); ++x) {
            if (canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] != blank) return true;
        }
    }
    return false;
}

// Where the context writes `text` as its message line on `canvas` (behind `dc`), cleared to
// `background` first: the box of its letters widened by their halo; none when nothing is drawn.
inline std::optional<platform::Rect> MessageLineBox(jDrawContext& context, HDC dc,
                                                    RasterCanvas& canvas, ColourRef background,
                                                    std::u16string_view text) {
    CanvasClear(&canvas, background);
    context.SetMessageLine(text);
    context.DrawMessageLine(dc);
    const std::optional<platform::Rect> box = DrawnBox(canvas, background);
    if (!box) return box;
    return platform::Rect{box->left - 1, box->top - 1, box->right + 1, box->bottom + 1};
}

}  // namespace mv::test
