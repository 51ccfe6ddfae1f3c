#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/device_context.h"

namespace mv::platform {

// `text` cut into lines no wider than `width` pixels in the font of `dc`: at its line feeds,
// else after the last space that fits (the spaces at the cut dropped). A word is never broken:
// one wider than a line takes a line of its own, cut short with an ellipsis.
std::vector<std::u16string> WrapText(HDC dc, std::u16string_view text, i32 width);

// `line` cut to the characters that fit in `width` pixels in the font of `dc` with an ellipsis
// after them; `line` itself when it fits or cannot be measured.
std::u16string CutWithEllipsis(HDC dc, std::u16string_view line, i32 width);

}  // namespace mv::platform
