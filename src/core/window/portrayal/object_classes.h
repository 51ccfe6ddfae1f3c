#pragma once

#include "platform/int_types.h"

namespace mv {

// Object classes of the portrayal, the same in both editions' cells.
inline constexpr u16 kClassTextObject = 1651;
inline constexpr u16 kClassLine = 1652;
inline constexpr u16 kClassArea = 1653;
inline constexpr u16 kClassSymbol = 1654;
inline constexpr u16 kClassLabel = 1655;
// A straight line from the object's point; the older edition calls it a bearing line.
inline constexpr u16 kClassRay = 1656;
inline constexpr u16 kClassArc = 1657;

}  // namespace mv
