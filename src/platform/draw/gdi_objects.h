#pragma once

#include <string>
#include <string_view>

#include "platform/draw/colour_ref.h"
#include "platform/int_types.h"

namespace mv::platform {

// The drawing objects of the device's GDI are plain values here: a device context keeps a copy
// of what is selected into it, so nothing has to be deleted and nothing can dangle.

enum class PenStyle : u8 {
    kSolid,
    kNull,  // draws no lines and no outlines
};

// How lines and outlines are drawn. Widths up to 1 give one-pixel lines that leave out their
// last pixel, so that joined segments meet without drawing a pixel twice; wider pens give bands
// with round ends and joins.
struct Pen {
    PenStyle style = PenStyle::kSolid;
    i32 width = 1;
    ColourRef colour = RgbColour(0, 0, 0);
};

enum class BrushStyle : u8 {
    kSolid,
    kNull,  // leaves the inside of shapes as it is
};

// How the inside of shapes is filled.
struct Brush {
    BrushStyle style = BrushStyle::kSolid;
    ColourRef colour = RgbColour(255, 255, 255);
};

inline constexpr i32 kNormalWeight = 400;
inline constexpr i32 kBoldWeight = 700;
inline constexpr i32 kLightestBoldWeight = 600;
// The em in pixels of a font of the default size.
inline constexpr i32 kDefaultFontEm = 16;

// A font as the program asks for it. Heights follow the device: a negative height is the size
// of the characters themselves (the em) in pixels, a positive one the height of the whole cell
// from the top of the highest accent to the bottom of the lowest descender, and 0 the default
// size. The escapement turns the text counter-clockwise, in tenths of a degree; each character
// turns with it (the device's orientation is always the escapement here). The device's output
// quality has no counterpart: text is always drawn with smoothed edges.
struct Font {
    std::u16string faceName = u"DejaVu Sans";
    i32 height = -kDefaultFontEm;
    i32 weight = kNormalWeight;  // kLightestBoldWeight and above are drawn bold
    bool italic = false;
    i32 escapement = 0;
    bool underline = false;
    bool strikeOut = false;
};

// How a pen's pixels combine with those already there. The numbering is the device's: the value
// minus one is the truth table of the operation, indexed by (pen bit x 2 + screen bit).
enum class RasterOp : u8 {
    kBlack = 1,
    kNotMergePen,
    kMaskNotPen,
    kNotCopyPen,
    kMaskPenNot,
    kNot,  // inverts the screen: drawing the same figure twice puts back what was there
    kXorPen,
    kNotMaskPen,
    kMaskPen,
    kNotXorPen,
    kNop,
    kMergeNotPen,
    kCopyPen,
    kMergePenNot,
    kMergePen,
    kWhite,
};

// Whether text, before its characters are drawn, fills its cell with the background colour.
enum class BackgroundMode : u8 { kTransparent, kOpaque };

// Which point of a text the position given to ExtTextOut names.
enum class TextAlignX : u8 { kLeft, kCenter, kRight };
enum class TextAlignY : u8 { kTop, kBaseline, kBottom };
struct TextAlign {
    TextAlignX horizontal = TextAlignX::kLeft;
    TextAlignY vertical = TextAlignY::kTop;
};

constexpr Pen CreatePen(PenStyle style, i32 width, ColourRef colour) {
    return Pen{style, width, colour};
}

constexpr Brush CreateSolidBrush(ColourRef colour) {
    return Brush{BrushStyle::kSolid, colour};
}

constexpr Brush NullBrush() {
    return Brush{BrushStyle::kNull, 0};
}

inline Font CreateFont(std::u16string_view faceName, i32 height, i32 weight = kNormalWeight,
                       bool italic = false, i32 escapement = 0) {
    return Font{std::u16string(faceName), height, weight, italic, escapement};
}

}  // namespace mv::platform
