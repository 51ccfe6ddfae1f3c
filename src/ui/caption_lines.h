#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/device_context.h"

namespace mv {

// How many units of `text` fit in `width` pixels; none when the text cannot be measured.
using CaptionFit = std::function<std::optional<i32>(std::u16string_view text, i32 width)>;

// A caption too wide for one line of `width` cut into lines at its blanks, `firstFit` units of
// it fitting the first: each line ends at the last blank at or before the first unit that does
// not fit (the blank dropped); the lines after the first may be `extra` pixels wider. A word is
// never broken: one wider than its line is a line of its own, and wider than the line.
std::vector<std::u16string_view> WrapCaption(std::u16string_view text, i32 firstFit, i32 width,
                                             i32 extra, const CaptionFit& fit);

// The rectangles of `lines` lines across `inner`: its height shared among them, or, where that
// gives more than `lineHeight` each, lines of that height centred as a block.
std::vector<platform::Rect> CaptionLineRects(const platform::Rect& inner, std::size_t lines,
                                             i32 lineHeight);

}  // namespace mv
