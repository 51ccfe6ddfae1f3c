#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/int_types.h"

namespace mv::mapmaker {

// The current edition's symbol font, whose characters the map's signs, place dots and one-way
// arrows are.
inline constexpr std::u16string_view kCurrentSymbolFace = u"S52-C";

// A character of one of the older edition's symbol fonts, and the factor on the current
// character's size that draws it about as large.
struct ClassicGlyph {
    std::u16string_view face;
    char16_t code = 0;
    f64 sizeFactor = 1.0;
};

// The older edition's character for one of the current symbol font.
struct GlyphCounterpart {
    char16_t current = 0;
    ClassicGlyph classic;
};

// Every character of the current symbol font that the map draws with its counterpart in the
// older fonts, each of which the fonts hold.
std::span<const GlyphCounterpart> ClassicGlyphList();

// The counterpart of a character of the current symbol font; nothing for one the list lacks.
std::optional<ClassicGlyph> ClassicGlyphFor(char16_t current);

}  // namespace mv::mapmaker
