// Text objects and point symbols: a stack of glyphs at a point, and one text at a point (a name,
// or a symbol of the symbol font) kept clear of the labels drawn before it in the frame.
#include <array>

#include "core/draw/context/draw_context.h"
#include "core/draw/labels/symbol_text.h"
#include "core/draw/labels/text_angle.h"
#include "core/draw/portrayal/pres1650.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/text_state.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/glyph_stack.h"
#include "core/window/portrayal/label_box.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "core/window/portrayal/object_styles.h"

namespace mv {

void jPres1650::DrawTextObject(platform::HDC dc, i32 x, i32 y, i32 extraAngle, DrawWorkArea& work,
                               const ChartObject& object) {
    const f64 k = pixelsPerHundredthMm;
    std::u16string_view styleText;
    i64 angle = 0;
    i64 shiftX = 0, shiftY = 0;
    f64 factor = 1.0;
    i64 objectColour = -1;
    const bool shown = VisitAttributes(object, [&](const ObjectAttribute& attribute) {
        if (TakeStyleAttribute(attribute, styleText, objectColour)) return;
        const u32 raw = mv::GetAttributeValue(attribute);
        switch (GetAttributeCode(attribute)) {
            case kAttributeAngle:
                angle = static_cast<i32>(raw);
                break;
            case kAttributeOffsetX:
                shiftX = RoundToInt(GetAttributeValue(attribute, k));
                break;
            case kAttributeOffsetY:
                shiftY = RoundToInt(GetAttributeValue(attribute, k));
                break;
            case kAttributeSizeFactor:
                factor = GetAttributeF32(attribute);
                break;
            default:
                break;
        }
    });
    if (!shown) return;
    // A text object has no default style: without a style text it shows nothing.
    if (!styleText.starts_with(u'#')) return;

    jDrawContext& context = GetContext();
    // Each glyph stands relative to the one before: angle and shift carry over.
    GlyphStack stack{angle, shiftX, shiftY};
    std::array<PortrayalStyle, kMaxStyles> styles;
    const std::size_t count = ReadObjectStyles(styleText, StyleUse::kText, work, styles);
    for (const PortrayalStyle& style : std::span(styles).first(count)) {
        const std::span<const u16> codes = style.Codes();
        if (codes.empty()) continue;
        AdvanceGlyphStack(stack, style, k, extraAngle);

        context.SetDCTextColour(dc, context.AdjustTextColour(ChosenColour(style, objectColour)));
        // The glyph stands on its baseline at the point, its left edge on it.
        const char16_t glyph = static_cast<char16_t>(codes[0]);
        context.DrawHaloText(dc,
                             SaturateToInt(static_cast<f64>(x) + static_cast<f64>(stack.shiftX)),
                             SaturateToInt(static_cast<f64>(y) + static_cast<f64>(stack.shiftY)),
                             style.fontName.data(), style.size * pixelsPerPoint * factor,
                             static_cast<i32>(stack.angle), kAlignBaseline, 0, false,
                             std::u16string_view(&glyph, 1));
    }
}

void jPres1650::DrawPointSymbol(platform::HDC dc, i32 x, i32 y, f64 size, i32 mapRotation,
                                const ChartObject& object) {
    SymbolText symbol;
    if (!ReadSymbolText(object, size, symbol)) return;
    jDrawContext& context = GetContext();
    context.SetDCTextColour(dc, context.AdjustLineColour(symbol.colour));

    const bool turns = (symbol.flags & kTextTurnsWithMap) != 0;
    i32 angle = PointSymbolAngle(symbol.angle, mapRotation, turns);
    if (turns && context.perspectiveFrame != 0) {
        angle = ScreenAngle({x, y}, angle, GetPerspectiveTransform());
    }
    const IntPoint anchor{SaturateToInt(static_cast<f64>(x) + RoundToInt(symbol.shift.x)),
                          SaturateToInt(static_cast<f64>(y) + RoundToInt(symbol.shift.y))};
    if (!ClaimLabelBox(anchor, symbol.text.size(), symbol.size, angle, symbol.Alignment())) return;
    ++context.frameStats.labels;
    context.DrawHaloText(dc, anchor.x, anchor.y, symbol.font, symbol.size, angle,
                         symbol.Alignment(), symbol.flags, context.GetNightPalette(), symbol.text);
}

bool jPres1650::ClaimLabelBox(IntPoint anchor, std::size_t length, f64 size, i32 angle,
                              u32 alignment) {
    if (!GetContext().labelCollision) return true;
    const auto box = LabelBox(anchor, SaturateToInt(static_cast<f64>(length)), size, angle,
                              static_cast<i32>(alignment & kAlignHorizontalMask),
                              static_cast<i32>(alignment & kAlignVerticalMask));
    LabelBoxBuffer& buffer = GetLabelBoxBuffer();
    if (!buffer.Fits(box)) return false;
    // A full buffer keeps no more boxes; the label is drawn all the same.
    buffer.Store(box);
    return true;
}

}  // namespace mv
