#pragma once

#include <string_view>

#include "core/draw/context/draw_context.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// What an object of class 1654 writes, at a point or along a line, read from its attributes.
struct SymbolText {
    // Tenths of a degree (attribute 117).
    i32 angle = 0;
    // Pixels the text is moved from its point or, vertically, from its line (1658, 1659).
    DoublePoint shift;
    // Pixels (1661 in points); the caller's default without one.
    f64 size = 0.0;
    // Alignment codes of the text drawing (1666, 1667): horizontal 0, 2 or 6; vertical 0, 8 or 24.
    i32 horizontal = 0;
    i32 vertical = 0;
    // The text (1668) and its font (1670), both zero-terminated in the cell's text pool.
    std::u16string_view text;
    const char16_t* font = jDrawContext::GetDefaultFontName().data();
    // Style, halo and turning flags for the text drawing (1671).
    u32 flags = 0;
    // 0x00BBGGRR (16560).
    ColourRef colour = 0;

    // The alignment code of the text drawing: vertical and horizontal codes together.
    u32 Alignment() const { return static_cast<u32>(vertical | horizontal); }
};

}  // namespace mv
