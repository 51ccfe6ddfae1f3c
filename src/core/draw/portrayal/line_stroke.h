#pragma once

#include <array>

#include "core/window/portrayal/object_styles.h"

namespace mv {

// What a line object's own attributes say over its styles.
struct LineAttributes {
    f64 offset = 0.0;  // attribute 1659, pixels, added to every style's offset
    f64 width = -1.0;  // attribute 1660, pixels, for overridden styles; none below 0
    i64 colour = -1;   // attribute 16560, for overridden styles; none below 0
};

// How one style of a line is drawn, in pixels.
struct LineStroke {
    // Sideways from the line, to the right of its direction.
    f64 offset = 0.0;
    f64 width = 0.0;
    // Two pixels or more: drawn as a projected band in a perspective frame.
    bool thick = false;
    platform::ColourRef colour = 0;
};

// The stroke of a style with `pixelsPerHundredthMm`. A perspective frame draws everything half as
// wide and half as far off the line, since the projection magnifies the bottom of the view.
LineStroke ResolveLineStroke(const PortrayalStyle& style, const LineAttributes& attributes,
                             f64 pixelsPerHundredthMm, bool perspective);

// A row of glyphs holds at most this many, one fewer when the style gives their advances.
inline constexpr std::size_t kMaxRowGlyphs = 32;

// The glyphs of a glyph style's row and their advances: the style's lengths in order, one a
// glyph; a glyph without one gets 0, which has it measured.
struct GlyphRow {
    GlyphRow(std::span<const u16> codes, std::span<const f64> lengths);

    std::size_t count = 0;
    std::array<char16_t, kMaxRowGlyphs> glyphs{};
    std::array<f64, kMaxRowGlyphs> advances{};
};

}  // namespace mv
