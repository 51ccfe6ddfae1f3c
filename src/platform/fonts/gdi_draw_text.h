#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/draw/device_context.h"

namespace mv::platform {

// DrawText format flags the program uses; the others are taken and change nothing.
inline constexpr u32 kDtCenter = 0x0001;
inline constexpr u32 kDtRight = 0x0002;
inline constexpr u32 kDtVCenter = 0x0004;
inline constexpr u32 kDtSingleLine = 0x0020;
inline constexpr u32 kDtNoClip = 0x0100;
inline constexpr u32 kDtCalcRect = 0x0400;
inline constexpr u32 kDtNoPrefix = 0x0800;

// Draws `text` in `rect` in the context's font, text colour and background mode: with
// kDtSingleLine on one line, otherwise on the lines that "\r\n" ends, one font height apart.
// Each line runs from the left edge, against the right edge with kDtRight, or centred across
// with kDtCenter; the text runs from the top, or a single line is centred down with kDtVCenter
// and kDtSingleLine (halves rounded toward zero, so a text larger than the rectangle overhangs
// it on both sides); cut to the rectangle unless kDtNoClip. Unless kDtNoPrefix, "&" before a
// character draws that character underlined and "&&" a single "&"; a last lone "&" is left out.
// The context's text alignment is left as it was and plays no part. The height of the text
// drawn; 0 when nothing could be.
i32 DrawText(HDC dc, std::u16string_view text, const Rect& rect, u32 format);

// As above; with kDtCalcRect nothing is drawn and `rect` keeps its top left corner while its
// right and bottom are moved to enclose the text: its widest line across, its lines down.
i32 DrawText(HDC dc, std::u16string_view text, Rect* rect, u32 format);

// What prefix processing shows of `text`, and the index in it of the underlined character (the
// last one marked), if any.
struct PrefixedText {
    std::u16string shown;
    std::ptrdiff_t underlined = -1;
};
PrefixedText StripPrefixes(std::u16string_view text);

}  // namespace mv::platform
