#pragma once

#include <string_view>
#include <vector>

#include "platform/device_context.h"

namespace mv::platform {

// `text` cut into lines no wider than `width` pixels in the font of `dc`: at its line feeds,
// else after the last space that fits (the spaces at the cut dropped), else, for a word wider
// than a line, after the last character that fits (at least one a line).
std::vector<std::u16string_view> WrapText(HDC dc, std::u16string_view text, i32 width);

}  // namespace mv::platform
