#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv::classic {

// The longest face name a symbol mark may give: what a font takes, less its terminator.
inline constexpr std::size_t kMaxMarkFace = 31;
// The largest symbol a mark may ask for, in points.
inline constexpr i32 kMaxMarkSize = 255;

// A mark named "FACE:SIZE:CODE|LABEL" draws character CODE of FACE at SIZE points.
struct MarkSymbol {
    std::u16string face;
    i32 size = 0;  // points
    char16_t code = 0;
    friend bool operator==(const MarkSymbol&, const MarkSymbol&) = default;
};

// What a mark's name asks to be drawn: a symbol, or none for the plain flag, and the label.
struct MarkDrawing {
    std::optional<MarkSymbol> symbol;
    std::u16string_view label;
};

// A name with '|' whose part before it holds a face of 1 to kMaxMarkFace characters, a size of
// 1 to kMaxMarkSize points and a character code of 1 to 65535, separated by ':' or blanks, draws
// that symbol labelled with the text after '|'. Any other name draws the flag with the whole
// name as its label.
MarkDrawing ReadMarkName(std::u16string_view name);

}  // namespace mv::classic
