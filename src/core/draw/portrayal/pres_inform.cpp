#include "core/draw/portrayal/pres_inform.h"

#include <string>

#include "core/draw/context/draw_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/numeric_label.h"
#include "platform/draw/gdi_objects.h"
#include "platform/fonts/gdi_text.h"
#include "platform/text/text.h"

namespace mv {
u32 jPresInform::Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    if (DrawRoute(dc)) {
        // The routing cell's own objects are for routing; the speed signs of the edit display
        // stand for its jams in plan.
        const jDrawContext& context = GetContext();
        if (context.jamsDisplayMode != 0 && context.jamsShown &&
            !((context.roadEditBits & 4) != 0 && !context.IsPerspective())) {
            DrawTrafficJams(dc, left, top, right, bottom, context.jamsDisplayMode);
        }
        return 1;
    }
    return jPres1650::Draw(dc, left, top, right, bottom);
}

bool jPresInform::Lock(bool enter) {
    return platform::EnterOrLeave(lock_, enter);
}

void jPresInform::BeginDraw(platform::HDC dc, i32, i32, i32, i32) {
    if (dc != nullptr) dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
}

void jPresInform::DrawLabel(platform::HDC dc, f64 size, i32 angle, i32 x, i32 y,
                            const ChartObject& object) {
    i64 turned = angle;
    i32 value = kNoLabelValue;
    u32 flags = 0;
    // Zero-terminated, as the cell's text pool keeps its texts.
    const char16_t* font = jDrawContext::GetDefaultFontName().data();
    f64 decimalFactor = 0.75;
    DoublePoint labelOffset, decimalOffset;
    ColourRef colour = 0;
    const bool shown = VisitAttributes(object, [&](const ObjectAttribute& attribute) {
        const i32 raw = static_cast<i32>(mv::GetAttributeValue(attribute));
        switch (GetAttributeCode(attribute)) {
            case kAttributeAngle:
                turned += raw;
                break;
            case kAttributeLabelValue:
                value = raw;
                break;
            case kAttributeLabelFlags:
                flags = static_cast<u32>(raw);
                break;
            case kAttributeFontName:
                if (GetAttributeType(attribute) == kAttributeText) {
                    font = Chart().TextAt(static_cast<u32>(raw)).data();
                }
                break;
            case kAttributeTextSize:
                size = GetAttributeValue(attribute, pixelsPerPoint);
                break;
            case kAttributeSizeFactor:
                decimalFactor = GetAttributeValue(attribute, 1.0);
                break;
            case kAttributeOffsetX:
                labelOffset.x = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeOffsetY:
                labelOffset.y = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeDecimalOffsetX:
                decimalOffset.x = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeDecimalOffsetY:
                decimalOffset.y = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeColour:
                colour = static_cast<ColourRef>(raw);
                break;
            default:
                break;
        }
    });
    if (!shown) return;
    // INT32_MIN has no positive twin to print: it is no value either.
    if (value == kNoLabelValue || value == INT32_MIN) return;
    const i32 labelAngle = NormaliseLabelAngle(turned);
    jDrawContext& context = GetContext();
    ++context.frameStats.labels;
    context.SetDCTextColour(dc, context.AdjustLineColour(colour));
    // The label's own font is not selected: its extent is measured in the device's current one.
    platform::Size extent;
    platform::GetTextExtentExPoint(dc, NumericLabelMainText(value), 0, nullptr, {}, &extent);
    const NumericLabel label{value, flags, size, decimalFactor, decimalOffset};
    for (const LabelPiece& piece : NumericLabelPieces(label, extent.cx, extent.cy)) {
        const DoublePoint offset = TurnLabelOffset(piece.offset, labelAngle);
        context.DrawHaloText(dc, x + RoundToInt(offset.x + labelOffset.x),
                             y + RoundToInt(offset.y + labelOffset.y), font, piece.size, labelAngle,
                             piece.alignment, piece.flags, false, piece.text);
    }
}

}  // namespace mv
