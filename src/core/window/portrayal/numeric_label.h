#pragma once

#include <string>
#include <vector>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// A value in hundredths of its unit as the map shows it: the whole part, then the first decimal
// smaller beside it; negative values underlined, optionally in brackets.
struct NumericLabel {
    i32 value = 0;
    u32 flags = 0;  // 0x40 brackets, 0x80 lowered decimal; passed on to the text drawing
    f64 size = 0.0;
    f64 decimalFactor = 0.75;
    DoublePoint decimalOffset;
};

// One text of a label: where it stands from the label's point (before the label's turn), its
// size, its alignment code and style flags.
struct LabelPiece {
    std::u16string text;
    DoublePoint offset;
    f64 size = 0.0;
    u32 alignment = 0;
    u32 flags = 0;
};

// The whole part as it is printed; the label's extent is measured on it.
std::u16string NumericLabelMainText(i32 value);

// The pieces of the label; `width` and `height` are the extent of the main text.
std::vector<LabelPiece> NumericLabelPieces(const NumericLabel& label, i32 width, i32 height);

// An angle in tenths of a degree brought into 0..3599.
i32 NormaliseLabelAngle(i64 tenths);

// An offset turned with a label standing at `angle` tenths of a degree.
DoublePoint TurnLabelOffset(DoublePoint offset, i32 angle);

}  // namespace mv
