#pragma once

#include <span>
#include <string_view>

#include "platform/draw/device_context.h"

namespace mv::platform {

// Text in the font selected into a device context, drawn with FreeType. Characters advance by
// whole pixels, without kerning, so that measuring and drawing always agree; text is UTF-16, a
// surrogate pair being one character and an unpaired surrogate drawn as U+FFFD. Each call
// returns false when the context is null or no font file can be found.

struct TextOutOptions {
    bool opaque = false;   // fill the rectangle with the background colour first
    bool clipped = false;  // draw nothing outside the rectangle
};

// Draws `text` with the point (x, y) placed by the context's text alignment, turned by the
// font's escapement, in the text colour, the characters' edges blended into the pixels below.
// In the opaque background mode the text's cell (its width by the font's height) is first
// filled with the background colour. The options need `rect`, and are ignored without it. False
// also when the context has no bitmap.
bool ExtTextOut(HDC dc, i32 x, i32 y, TextOutOptions options, const Rect* rect,
                std::u16string_view text);

// The width of the text and the height of the font in `size`; in `extents`, as far as it
// reaches, the width of the text up to and including each UTF-16 unit (both units of a pair
// getting the pair's); in `fit`, how many units fit within `maxExtent` pixels. Null outputs are
// left out.
bool GetTextExtentExPoint(HDC dc, std::u16string_view text, i32 maxExtent, i32* fit,
                          std::span<i32> extents, Size* size);

bool GetTextMetrics(HDC dc, TextMetrics* metrics);

}  // namespace mv::platform
