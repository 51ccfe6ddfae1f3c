#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/draw/device_context.h"

namespace mv::platform {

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
std::vector<Rect> CaptionLineRects(const Rect& inner, std::size_t lines, i32 lineHeight);

// Where a fitted caption's lines go in its rectangle.
struct CaptionPlacement {
    // kDtCenter or kDtRight across, else from the left; kDtVCenter centres the lines as a block
    // down the rectangle, else they run from its top.
    u32 format = 0;
    // The menus let each line after the first run a letter wider than the first.
    bool widerFollowingLines = false;
};

// Draws `text` across `inner` in the font selected into `dc`: on one line when it fits, else
// broken at its blanks and line feeds. A caption with a word wider than its line, or with more
// lines than `inner` holds, is drawn whole on a smaller size of the font, down to the smallest
// that stays legible on the device, and only at that size cut short: a word too wide and the
// last line that fits end with an ellipsis. The font selected is put back.
void DrawFittedCaption(HDC dc, std::u16string_view text, const Rect& inner,
                       CaptionPlacement placement);

}  // namespace mv::platform
