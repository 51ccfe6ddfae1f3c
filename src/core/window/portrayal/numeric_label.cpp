#include "core/window/portrayal/numeric_label.h"

#include <cstdlib>

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/label_box.h"
#include "core/window/portrayal/text_alignment.h"

namespace mv {
namespace {

constexpr u32 kAlignLeft = 0;
constexpr u32 kFlagUnderline = 8;
constexpr u32 kFlagBrackets = 0x40;
constexpr u32 kFlagLoweredDecimal = 0x80;

std::u16string Digits(i64 value) {
    const std::string text = std::to_string(value);
    return {text.begin(), text.end()};
}

}  // namespace

std::u16string NumericLabelMainText(i32 value) {
    return Digits(std::llabs(i64{value}) / 100);
}

std::vector<LabelPiece> NumericLabelPieces(const NumericLabel& label, i32 width, i32 height) {
    const i64 magnitude = std::llabs(i64{label.value});
    const i64 decimal = magnitude % 100;
    const u32 partFlags = label.flags & ~kFlagUnderline;
    const u32 mainFlags = label.value < 0 ? label.flags | kFlagUnderline : label.flags;
    const f64 w = width, h = height;
    const f64 k = decimal != 0 && (label.flags & kFlagLoweredDecimal) != 0 ? -0.5 : -0.4;

    std::vector<LabelPiece> pieces;
    pieces.push_back(
        {NumericLabelMainText(label.value), {0.0, h * k}, label.size, kAlignCentre, mainFlags});
    if ((label.flags & kFlagBrackets) != 0) {
        pieces.push_back(
            {u"(", {-static_cast<f64>(width / 2), h * k}, label.size, kAlignRight, partFlags});
        pieces.push_back({u")",
                          {decimal != 0 ? w * 0.5 + h * 0.3 : w * 0.5, h * k},
                          label.size,
                          kAlignLeft,
                          partFlags});
    }
    if (decimal != 0) {
        const f64 lowered = (label.flags & kFlagLoweredDecimal) != 0 ? h * 0.1 : 0.0;
        pieces.push_back({Digits(decimal / 10),
                          {w * 0.5 + label.decimalOffset.x, label.decimalOffset.y - lowered},
                          static_cast<f64>(RoundToInt(label.size * label.decimalFactor)),
                          kAlignLeft,
                          partFlags});
    }
    return pieces;
}

i32 NormaliseLabelAngle(i64 tenths) {
    tenths %= 3600;
    return static_cast<i32>(tenths < 0 ? tenths + 3600 : tenths);
}

DoublePoint TurnLabelOffset(DoublePoint offset, i32 angle) {
    if (angle == 0) return offset;
    const i32 degrees = TenthsToDegrees(angle);
    const f64 c = CosDeg(degrees);
    const f64 s = SinDeg(degrees);
    return {offset.x * c + offset.y * s, offset.y * c + offset.x * s};
}

}  // namespace mv
