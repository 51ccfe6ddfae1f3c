#include "core/draw/pres_inform.h"

#include <string>

#include "core/draw/draw_context.h"
#include "core/map/ctx_chart.h"
#include "core/map/numeric.h"
#include "core/map/rounding.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_text.h"
#include "platform/text.h"

namespace mv {
namespace {

// Text alignments of the halo text: left, right, and centred at the top.
constexpr i32 kAlignLeft = 0;
constexpr i32 kAlignRight = 2;
constexpr i32 kAlignCentreTop = 6;
constexpr u32 kFlagUnderline = 8;
constexpr u32 kFlagBrackets = 0x40;
constexpr u32 kFlagLoweredDecimal = 0x80;

}  // namespace

u32 jPresInform::Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    if (DrawRoute(dc)) {
        // The routing cell's own objects are for routing; its jams come with the traffic display.
        return 1;
    }
    return jPres1650::Draw(dc, left, top, right, bottom);
}

bool jPresInform::DrawRoute(platform::HDC) {
    // The route line belongs to the overlays; only a routable cell with a router has one.
    return (Chart().flags & jCtxChart::kFlagRoutable) != 0 && Chart().router != nullptr;
}

bool jPresInform::Lock(bool enter) {
    if (enter) {
        lock_.lock();
    } else {
        lock_.unlock();
    }
    return true;
}

void jPresInform::BeginDraw(platform::HDC dc, i32, i32, i32, i32) {
    if (dc != nullptr) dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
}

void jPresInform::DrawLabel(platform::HDC dc, f64 size, i32 angle, i32 x, i32 y,
                            const ChartObject& object) {
    i64 turned = angle;
    i32 value = kNoLabelValue;
    u32 flags = 0;
    std::u16string font(jDrawContext::GetDefaultFontName());
    f64 decimalFactor = 0.75;
    DoublePoint labelOffset, decimalOffset;
    ColourRef colour = 0;
    for (u32 i = 0; i < GetAttributeCount(object); ++i) {
        const ObjectAttribute attribute = GetObjectAttribute(object, i);
        const i32 raw = static_cast<i32>(mv::GetAttributeValue(attribute));
        switch (GetAttributeCode(attribute)) {
            case kAttributeMinScale:
                if (ScaleAtMost(raw)) return;
                break;
            case kAttributeMaxScale:
                if (ScaleAbove(raw)) return;
                break;
            case kAttributeRayDirection:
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
                    font = Chart().TextAt(static_cast<u32>(raw));
                }
                break;
            case kAttributeTextSize:
                size = GetAttributeValue(attribute, pixelsPerPoint);
                break;
            case kAttributeDecimalSize:
                decimalFactor = GetAttributeValue(attribute, 1.0);
                break;
            case kAttributeLabelOffsetX:
                labelOffset.x = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeLabelOffsetY:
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
    }
    if (value == kNoLabelValue || value == INT32_MIN) return;
    turned %= 3600;
    if (turned < 0) turned += 3600;
    const i32 labelAngle = static_cast<i32>(turned);
    u32 mainFlags = flags;
    if (value < 0) {
        mainFlags |= kFlagUnderline;
        value = -value;
    }
    jDrawContext& context = GetContext();
    context.SetDCTextColour(dc, context.AdjustLineColour(colour));
    const i32 decimal = value % 100;
    const std::u16string main = platform::Utf8ToUtf16(std::to_string(value / 100));
    platform::Size extent;
    platform::GetTextExtentExPoint(dc, main, 0, nullptr, {}, &extent);
    const f64 w = extent.cx, h = extent.cy;

    f64 c = 1.0, s = 0.0;
    if (labelAngle != 0) {
        const i32 degrees = ((labelAngle + 5) / 10) % 360;
        c = CosDeg(degrees);
        s = SinDeg(degrees);
    }
    const auto draw = [&](f64 dx, f64 dy, f64 textSize, i32 alignment, u32 textFlags,
                          std::u16string_view text) {
        const f64 tx = dx * c + dy * s + labelOffset.x;
        const f64 ty = dy * c + dx * s + labelOffset.y;
        context.DrawHaloText(dc, x + RoundToInt(tx), y + RoundToInt(ty), font.c_str(), textSize,
                             labelAngle, static_cast<u32>(alignment), textFlags, false, text);
    };
    const f64 k = decimal != 0 && (flags & kFlagLoweredDecimal) != 0 ? -0.5 : -0.4;
    const u32 partFlags = flags & ~kFlagUnderline;
    draw(0.0, h * k, size, kAlignCentreTop, mainFlags, main);
    if ((flags & kFlagBrackets) != 0) {
        draw(-static_cast<f64>(extent.cx / 2), h * k, size, kAlignRight, partFlags, u"(");
        draw(decimal != 0 ? w * 0.5 + h * 0.3 : w * 0.5, h * k, size, kAlignLeft, partFlags, u")");
    }
    if (decimal != 0) {
        const std::u16string digit = platform::Utf8ToUtf16(std::to_string(decimal / 10));
        const f64 lowered = (flags & kFlagLoweredDecimal) != 0 ? h * 0.1 : 0.0;
        draw(w * 0.5 + decimalOffset.x, decimalOffset.y - lowered, RoundToInt(size * decimalFactor),
             kAlignLeft, partFlags, digit);
    }
}

}  // namespace mv
