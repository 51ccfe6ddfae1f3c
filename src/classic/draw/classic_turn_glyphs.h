#pragma once

#include <string_view>

#include "platform/int_types.h"

namespace mv::classic {

// The three layered glyphs of "S52-6" at a forbidden turn by `angle` radians (right turns
// positive): sharp or slight, either way.
std::u16string_view ClassicTurnGlyphs(f64 angle);

}  // namespace mv::classic
