#include "core/graphics/text_state.h"

#include <cmath>
#include <string_view>

#include "core/graphics/font_set.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "platform/text/text.h"

namespace mv {
namespace {

bool InRange(f64 value, f64 low, f64 high) {
    return value >= low && value <= high;  // false for NaN
}

bool ValidSize(f64 size) {
    return InRange(size, 3.0, 1500.0);
}

bool HasFonts(const RasterCanvas* canvas) {
    return IsCanvas(canvas) && canvas->text.fontSet != nullptr &&
           canvas->text.fontSet->fontCount > 0;
}

void UpdateTextScale(TextState& text) {
    text.ky = SaturateToInt(text.size * 4.0 + 0.5);
    text.kx = SaturateToInt(text.widthFactor * text.size * 0.04 + 0.5);
    text.sp = SaturateToInt(text.widthFactor * text.size * text.spacing * 0.0512 + 0.5);
}

void ApplyAngle(TextState& text, f64 degrees) {
    if (degrees == text.angle) return;
    text.angle = degrees;
    if (degrees == 0.0) {
        text.c = 256;
        text.s = 0;
    } else {
        text.c = SaturateToInt(std::cos(degrees * kShortPiRadiansPerDegree) * 256.0);
        text.s = SaturateToInt(std::sin(degrees * kShortPiRadiansPerDegree) * -256.0);
    }
}

}  // namespace

const Font* FontNamed(const FontSet& set, const char16_t* name) {
    const std::u16string_view requested(name);
    std::size_t n = requested.size();
    // Every "S52-x" request stands for the symbol fonts as a whole: the last character is not
    // compared, so the first font whose name begins with "S52-" answers.
    if (requested.starts_with(u"S52-")) --n;
    for (u8 i = 0; i < set.fontCount; ++i) {
        const std::u16string_view fontName(set.fonts[i].record.name);
        if (fontName.size() >= n && platform::CompareIgnoringAsciiCase(
                                        requested.substr(0, n), fontName.substr(0, n)) == 0) {
            return &set.fonts[i];
        }
    }
    return nullptr;
}

namespace {

const Font* FindByName(const FontSet& set, const char16_t* name) {
    const Font* named = FontNamed(set, name);
    return named != nullptr ? named : &set.fonts[0];
}

}  // namespace

bool SelectStyleSlot(RasterCanvas* canvas, u32 slot, u32 underline) {
    if (!IsCanvas(canvas) || canvas->text.font == nullptr || slot >= kStyleSlots) return false;
    TextState& text = canvas->text;
    const Font& font = *text.font;
    const u32 first = u32{font.record.styleSlots[slot]} * font.record.glyphsPerStyle;
    text.advances = font.advances.data() + first;
    text.glyphOffsets = font.glyphOffsets.data() + first;
    text.horizontalWords = font.pointWords.data();
    text.verticalWords =
        font.pointWords.empty() ? nullptr : font.pointWords.data() + font.PointCount();
    text.underline = underline;
    return true;
}

u32 StyleSlot(u32 firstStyle, u32 secondStyle, i32 outline) {
    return (outline != 0 ? 4 : 0) + (firstStyle != 0 ? 1 : 0) + (secondStyle != 0 ? 2 : 0);
}

i32 CanvasFindFont(RasterCanvas* canvas, const char16_t* name, u32 firstStyle, u32 secondStyle,
                   u32 underline, i32 outline) {
    if (!HasFonts(canvas) || name == nullptr) return 0;
    TextState& text = canvas->text;
    text.font = FindByName(*text.fontSet, name);
    platform::CopyText(text.selectedName, kFontNameUnits, name);
    SelectStyleSlot(canvas, StyleSlot(firstStyle, secondStyle, outline), underline);
    return 1;
}

i32 CanvasSelectFontEx(RasterCanvas* canvas, const char16_t* name, u32 firstStyle, u32 secondStyle,
                       u32 underline, i32 outline, f64 size, f64 widthFactor, f64 spacing,
                       f64 angle, ColourRef colour) {
    if (!HasFonts(canvas) || name == nullptr || !ValidSize(size) ||
        !InRange(widthFactor, 30.0, 300.0) || !InRange(spacing, -70.0, 300.0) ||
        !std::isfinite(angle)) {
        return 0;
    }
    CanvasFindFont(canvas, name, firstStyle, secondStyle, underline, outline);
    TextState& text = canvas->text;
    text.size = size;
    text.widthFactor = widthFactor;
    text.spacing = spacing;
    UpdateTextScale(text);
    ApplyAngle(text, angle);
    text.colour = colour;
    return 1;
}

i32 CanvasSelectFont(RasterCanvas* canvas, const char16_t* name, u32 firstStyle, u32 secondStyle,
                     u32 underline, i32 outline, f64 size, f64 angle, ColourRef colour) {
    return CanvasSelectFontEx(canvas, name, firstStyle, secondStyle, underline, outline, size, 95.0,
                              5.0, angle, colour);
}

i32 CanvasSetTextSize(RasterCanvas* canvas, f64 size) {
    if (!HasFonts(canvas) || !ValidSize(size)) return 0;
    canvas->text.size = size;
    UpdateTextScale(canvas->text);
    return 1;
}

i32 CanvasSetTextAngle(RasterCanvas* canvas, f64 degrees) {
    if (!HasFonts(canvas) || !std::isfinite(degrees)) return 0;
    ApplyAngle(canvas->text, degrees);
    return 1;
}

i32 CanvasSetTextDirection(RasterCanvas* canvas, i32 c, i32 s) {
    if (!HasFonts(canvas)) return 0;
    canvas->text.c = c;
    canvas->text.s = s;
    canvas->text.angle = -1.0;
    return 1;
}

i32 CanvasSetTextColour(RasterCanvas* canvas, ColourRef colour) {
    if (!HasFonts(canvas)) return 0;
    canvas->text.colour = colour;
    return 1;
}

i32 CanvasSetTextAlign(RasterCanvas* canvas, u32 flags) {
    if (!HasFonts(canvas)) return 0;
    canvas->text.align = flags;
    return 1;
}

}  // namespace mv
