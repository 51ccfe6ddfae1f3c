#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::mvf {

// One glyph: closed contours of points in the font file's units (x: 1/256 of the text size to
// the right of the pen; y: the 14-bit downward coordinate on which the cell's top is 128 and the
// baseline 128 + ascent). The writer closes every contour with a copy of its first point.
struct GlyphOutline {
    std::vector<std::vector<IntPoint>> contours;
};

// The advances and glyphs of one style: the same number of glyphs in every style.
struct StyleGlyphs {
    std::vector<i16> advances;
    std::vector<GlyphOutline> glyphs;
};

struct FontDescription {
    std::u16string name;  // up to 31 units
    i16 internalLeading = 0;
    i16 ascent = 0;
    i16 descent = 0;
    std::array<u8, 8> styleSlots{};
    std::vector<u16> charMap;  // glyph number for each code 0..N-1
    std::vector<StyleGlyphs> styles;
};

// Where the parts of one font block lie in the written file, in bytes from its start.
struct FontBlockLayout {
    std::size_t record = 0;
    std::size_t charMap = 0;
    std::size_t advances = 0;
    std::size_t glyphOffsets = 0;
    std::size_t pointWords = 0;
    std::size_t end = 0;
};

struct FontFileImage {
    std::vector<u8> bytes;
    std::vector<FontBlockLayout> fonts;
};

// Lays the fonts out in the program font file format, one block after the other. Throws
// std::invalid_argument for a description the format cannot hold (a long name, styles of unequal
// glyph counts, a coordinate out of range, more than 255 fonts).
FontFileImage WriteFontFile(std::span<const FontDescription> fonts);

}  // namespace mv::mvf
