#pragma once

#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::ttf {

struct OutlinePoint {
    i32 x = 0;
    i32 y = 0;
};

// One glyph in font units, y growing upward from the baseline: closed contours of points on the
// outline, joined by straight lines, and the pen's advance.
struct TrueTypeGlyph {
    std::vector<std::vector<OutlinePoint>> contours;
    u16 advance = 0;
};

// A symbol font: glyph 0 is drawn for characters the font lacks; `codes` maps each character
// to its glyph, in rising order of the character.
struct TrueTypeFont {
    std::string face;  // family (name 1) and full name (name 4); letters, digits and '-'
    u16 unitsPerEm = 1024;
    i16 ascent = 512;
    i16 descent = 512;  // below the baseline, positive
    std::vector<TrueTypeGlyph> glyphs;
    std::vector<std::pair<u16, u16>> codes;  // character, glyph
};

// The bytes of a TrueType file of the font: glyph outlines without hinting, metrics of every
// glyph, a Windows Unicode character map and the names, the same bytes for the same font.
std::vector<u8> WriteTrueType(const TrueTypeFont& font);

}  // namespace mv::ttf
