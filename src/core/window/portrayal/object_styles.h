#pragma once

#include <span>
#include <string_view>

#include "core/window/portrayal/draw_work_area.h"
#include "core/window/portrayal/style_string.h"

namespace mv {

// Which keys a renderer reads from a style: the line renderer takes "dx" and "p" into one list
// of lengths and no vertical list; the area renderer takes "dx" and "dy" as the steps of its
// pattern; the text-object renderer takes a glyph's offset "x", "y" and its turn "o".
enum class StyleUse { kLine, kArea, kText };

// One style of an object's style text as the renderers use it. Its name, codes and lists live in
// the style's slot of the frame's work area.
struct PortrayalStyle {
    std::span<char16_t> fontName;
    std::span<u16> codes;
    std::span<f64> lengths;
    std::span<f64> dy;
    f64 size = 0.0;
    f64 x = 0.0;
    f64 y = 0.0;
    f64 w = 0.0;
    f64 o = 0.0;
    platform::ColourRef colour = 0;
    // The object's own colour and width attributes take the place of the style's.
    bool overridden = false;

    std::span<const u16> Codes() const;
    // The values of a list (after its count entry).
    std::span<f64> Lengths() const;
    std::span<f64> VerticalSteps() const;
};

// Reads the styles of an object's style text (the text of its attribute 1655, empty without
// one). Without a style the object has one default style: black, no lists, no glyphs, with the
// override flag; a single style always carries the override flag. Returns how many (1 to 16).
std::size_t ReadObjectStyles(std::u16string_view text, StyleUse use, DrawWorkArea& work,
                             std::span<PortrayalStyle, kMaxStyles> styles);

// The colour of a style: the object's colour (attribute 16560) when the style is overridden and
// the object has one (0 or more), else the style's own.
platform::ColourRef ChosenColour(const PortrayalStyle& style, i64 objectColour);

}  // namespace mv
