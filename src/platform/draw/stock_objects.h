#pragma once

#include "platform/draw/gdi_objects.h"

namespace mv::platform {

// The device's stock objects that drawing code selects without creating: the white brush (stock
// object 0), the black brush (4) and the null pen (8).
inline constexpr Brush kStockWhiteBrush = CreateSolidBrush(RgbColour(255, 255, 255));
inline constexpr Brush kStockBlackBrush = CreateSolidBrush(RgbColour(0, 0, 0));
inline constexpr Pen kStockNullPen = CreatePen(PenStyle::kNull, 0, 0);
// The system font (stock object 13): that of a new device context.
inline const Font kStockSystemFont{};

}  // namespace mv::platform
