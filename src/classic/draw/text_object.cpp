#include "classic/draw/text_object.h"

#include <array>

#include "classic/draw/portrayal_attributes.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/win_context.h"
#include "classic/fonts/text_writer.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/glyph_stack.h"
#include "core/window/portrayal/object_styles.h"
#include "core/window/portrayal/text_alignment.h"

namespace mv::classic {
namespace {

constexpr u16 kGlyphStackAngle = 117;
constexpr u16 kGlyphStackStyle = 1655;
constexpr u16 kGlyphStackShiftX = 1658;
constexpr u16 kGlyphStackShiftY = 1659;
constexpr u16 kGlyphStackSizeFactor = 1674;
constexpr u16 kGlyphStackColour = 16560;
constexpr u16 kGlyphStackUpperLimit = 133;
constexpr u16 kGlyphStackLowerLimit = 132;

}  // namespace

void DrawTextObject(jPres1650& presentation, platform::HDC dc, IntPoint at, i32 extraAngle,
                    DrawWorkArea& work, const ChartObject& object) {
    if (presentation.ScaleAbove(IntegerAttribute(object, kGlyphStackUpperLimit, 0)) ||
        presentation.ScaleAtMost(IntegerAttribute(object, kGlyphStackLowerLimit, 0))) {
        return;
    }
    const jChart& chart = presentation.Chart();
    const std::u16string_view text =
        TextAttribute(chart, object, kGlyphStackStyle).value_or(std::u16string_view{});
    // Without a style text a text object has nothing to show.
    if (!text.starts_with(u'#')) return;
    const FrameScale& scale = presentation.Scale();
    const f64 b = scale.pixelsPerHundredthMm;
    const f64 factor = F32Attribute(object, kGlyphStackSizeFactor, 1.0);
    const i64 objectColour = IntegerAttribute(object, kGlyphStackColour, -1);
    const bool night = presentation.Window().NightPalette();

    // Each glyph stands relative to the one before: angle and shift carry over.
    GlyphStack stack{IntegerAttribute(object, kGlyphStackAngle, 0),
                     ScaledAttribute(chart, object, kGlyphStackShiftX, b, 0),
                     ScaledAttribute(chart, object, kGlyphStackShiftY, b, 0)};
    std::array<PortrayalStyle, kMaxStyles> styles;
    const std::size_t count = ReadObjectStyles(text, StyleUse::kText, work, styles);
    for (const PortrayalStyle& style : std::span(styles).first(count)) {
        const std::span<const u16> codes = style.Codes();
        if (codes.empty()) continue;
        AdvanceGlyphStack(stack, style, b, extraAngle);

        const std::u16string_view named(style.fontName.data());
        const std::u16string_view face = named.empty() ? std::u16string_view(u"Arial") : named;
        dc->SetTextColour(ChosenColour(style, objectColour));
        const char16_t glyph = static_cast<char16_t>(codes[0]);
        DrawText(dc, SaturateToInt(static_cast<f64>(at.x) + static_cast<f64>(stack.shiftX)),
                 SaturateToInt(static_cast<f64>(at.y) + static_cast<f64>(stack.shiftY)), face,
                 RoundToInt(style.size * scale.pixelsPerPoint * factor),
                 static_cast<i32>(stack.angle), kAlignBaseline, 0, night,
                 std::u16string_view(&glyph, 1));
    }
}

}  // namespace mv::classic
