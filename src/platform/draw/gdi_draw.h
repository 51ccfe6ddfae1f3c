#pragma once

#include <span>

#include "platform/draw/device_context.h"

namespace mv::platform {

// Drawing on the bitmap selected into a device context, with its pen, brush and raster
// operation, everything cut to the bitmap. Each call returns false, drawing nothing, when the
// context is null or has no bitmap.
//
// Lines and outlines use the pen (one-pixel lines leave their last pixel out; wider pens draw
// bands with round ends); insides use the brush. Both are combined with the pixels already there
// by the raster operation, each pixel of a figure's outline or inside changing once. Rectangle,
// Ellipse and RoundRect fill the box from (left, top) up to but not including (right, bottom),
// their outlines the pen's width inside its edge.

// Ignores the raster operation.
bool SetPixel(HDC dc, i32 x, i32 y, ColourRef colour);
// kInvalidColour when no pixel lies there.
ColourRef GetPixel(HDC dc, i32 x, i32 y);

// Sets the current position and returns the one before ((0, 0) for a null context).
Point MoveTo(HDC dc, i32 x, i32 y);
// A line from the current position to (x, y), which becomes the current position.
bool LineTo(HDC dc, i32 x, i32 y);
// Lines through the points in turn; the current position stays.
bool Polyline(HDC dc, std::span<const Point> points);

// Filled by the even-odd rule and outlined, the last point joined to the first.
bool Polygon(HDC dc, std::span<const Point> points);
bool Rectangle(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
bool Ellipse(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
// Corners rounded by ellipses of cornerWidth x cornerHeight.
bool RoundRect(HDC dc, i32 left, i32 top, i32 right, i32 bottom, i32 cornerWidth, i32 cornerHeight);

// Fills the rectangle with a brush (a null brush fills nothing) or a colour, copying it over
// whatever the raster operation is; the context's own brush is neither used nor changed.
bool FillRect(HDC dc, const Rect& rect, const Brush& brush);
bool FillRect(HDC dc, const Rect& rect, ColourRef colour);

}  // namespace mv::platform
