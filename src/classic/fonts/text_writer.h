#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/draw/device_context.h"
#include "platform/draw/gdi_objects.h"
#include "platform/int_types.h"

namespace mv::classic {

// Style bits of DrawText.
inline constexpr u32 kTextBold = 1;
inline constexpr u32 kTextItalic = 2;
inline constexpr u32 kTextStrikeOut = 4;
inline constexpr u32 kTextUnderline = 8;
inline constexpr u32 kTextHalo = 16;

// The most characters of a face name that a font takes.
inline constexpr std::size_t kFaceNameRoom = 32;

// Draws `text` at (x, y) placed by the device's alignment flags `align`, in the face (its first
// kFaceNameRoom characters) at `height` pixels a character, turned by `angle` tenths of a degree
// counter-clockwise (a negative angle gets 3600 added), in the style's weight, slant and lines.
// A halo is the text drawn four times, a pixel off diagonally, in white by day and dark grey at
// night, under the text. The text colour and background mode are the caller's; the context's
// font is put back, its alignment stays as set.
void DrawText(platform::HDC dc, i32 x, i32 y, std::u16string_view face, i32 height, i32 angle,
              u32 align, u32 style, bool night, std::u16string_view text);

// A character that DrawGlyphs drew, where it drew it and turned by how much.
struct DrawnGlyph {
    char16_t code = 0;
    platform::Point at;
    i32 escapement = 0;  // tenths of a degree, 0..3599
};

using GlyphObserver = std::function<void(const DrawnGlyph&)>;

// Places the characters one by one along the polyline, each turned to its segment's direction
// plus `angleOffset` degrees, from `offset` pixels along it: each character advances by its
// entry in `advances`, or by its own width where that entry is missing or below 1 (and by 1 at
// least, so that a repeated text always moves on). Without `repeat` the text ends with its last
// character, and a line that would put it upside down has it drawn turned half round from its
// last character to its first; with `repeat` it starts again until the line ends and follows
// the line's own direction. Segments of no length are passed over; characters placed more than
// 50 pixels outside the clip box are not drawn but advance all the same. The escapement of
// `font` is left as the last segment's; the context's font is put back, its alignment stays as
// set. `onGlyph`, when given, hears of every character drawn.
void DrawGlyphs(platform::HDC dc, platform::Font& font, std::span<const platform::Point> points,
                std::u16string_view chars, std::span<const f64> advances, f64 offset,
                i32 angleOffset, bool repeat, const GlyphObserver& onGlyph = {});

}  // namespace mv::classic
