#include "classic/draw/numeric_label_text.h"

#include <climits>

#include "classic/draw/portrayal_attributes.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/win_context.h"
#include "classic/fonts/text_writer.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/numeric_label.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr u16 kLabelAngle = 117;
constexpr u16 kLabelValue = 1669;
constexpr u16 kLabelFlags = 1676;
constexpr u16 kLabelFace = 1670;
constexpr u16 kLabelSize = 1661;
constexpr u16 kLabelDecimalFactor = 1674;
constexpr u16 kLabelShiftX = 1658;
constexpr u16 kLabelShiftY = 1659;
constexpr u16 kLabelDecimalShiftX = 1679;
constexpr u16 kLabelDecimalShiftY = 1680;
constexpr u16 kLabelColour = 16560;
constexpr u16 kLabelUpperLimit = 133;
constexpr u16 kLabelLowerLimit = 132;

}  // namespace

void DrawLabel(jPres1650& presentation, platform::HDC dc, i32 height, i32 angle, IntPoint at,
               const ChartObject& object) {
    if (presentation.ScaleAbove(IntegerAttribute(object, kLabelUpperLimit, 0)) ||
        presentation.ScaleAtMost(IntegerAttribute(object, kLabelLowerLimit, 0))) {
        return;
    }
    if (!FindAttribute(object, kLabelValue)) return;
    const i32 value = IntegerAttribute(object, kLabelValue, 0);
    // INT32_MIN has no positive twin to print.
    if (value == INT32_MIN) return;
    const jChart& chart = presentation.Chart();
    const FrameScale& scale = presentation.Scale();
    const f64 b = scale.pixelsPerHundredthMm;
    const std::u16string_view face = TextAttribute(chart, object, kLabelFace).value_or(u"Arial");
    const i32 size = ScaledAttribute(chart, object, kLabelSize, scale.pixelsPerPoint, height);
    const i32 labelAngle =
        NormaliseLabelAngle(i64{angle} + IntegerAttribute(object, kLabelAngle, 0));
    const DoublePoint shift{static_cast<f64>(ScaledAttribute(chart, object, kLabelShiftX, b, 0)),
                            static_cast<f64>(ScaledAttribute(chart, object, kLabelShiftY, b, 0))};
    const DoublePoint decimalShift{
        static_cast<f64>(ScaledAttribute(chart, object, kLabelDecimalShiftX, b, 0)),
        static_cast<f64>(ScaledAttribute(chart, object, kLabelDecimalShiftY, b, 0))};
    const u32 flags = static_cast<u32>(IntegerAttribute(object, kLabelFlags, 0));
    dc->SetTextColour(static_cast<platform::ColourRef>(IntegerAttribute(object, kLabelColour, 0)));

    // The pieces stand where the main text's extent in the label's own font puts them.
    const platform::Font old =
        dc->SelectFont(platform::CreateFont(face, SaturateToInt(-static_cast<f64>(size))));
    platform::Size extent;
    platform::GetTextExtentExPoint(dc, NumericLabelMainText(value), 0, nullptr, {}, &extent);
    dc->SelectFont(old);
    const NumericLabel label{value, flags, static_cast<f64>(size),
                             F32Attribute(object, kLabelDecimalFactor, 0.75), decimalShift};
    const bool night = presentation.Window().NightPalette();
    for (const LabelPiece& piece : NumericLabelPieces(label, extent.cx, extent.cy)) {
        const DoublePoint offset = TurnLabelOffset(piece.offset, labelAngle);
        DrawText(dc, SaturateToInt(at.x + static_cast<f64>(RoundToInt(offset.x + shift.x))),
                 SaturateToInt(at.y + static_cast<f64>(RoundToInt(offset.y + shift.y))), face,
                 RoundToInt(piece.size), labelAngle, piece.alignment, piece.flags, night,
                 piece.text);
    }
    presentation.CountLabel();
}

}  // namespace mv::classic
