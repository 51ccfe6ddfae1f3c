#pragma once

#include <span>

#include "platform/draw/device_context.h"
#include "platform/draw/gdi_span_mask.h"
#include "platform/int_types.h"

namespace mv::platform {

// The figures of the GDI as pixel coverage. Pixel (x, y) is the square from (x, y) to
// (x + 1, y + 1); areas cover the pixels whose centres they hold, taking their top and left
// edges in and their bottom and right edges out, so that figures sharing an edge never share a
// pixel. Lines run through the centres of the pixels their end points name. Everything is
// cut to the mask's surface before pixels are visited, so far-away coordinates cost nothing.

struct PointF {
    f64 x = 0.0;
    f64 y = 0.0;
};

// A one-pixel line from `from` toward `to`, leaving `to` itself out; nothing when they coincide.
void AddThinLine(SpanMask& mask, Point from, Point to);

// A band `width` pixels wide from `from` to `to`, with round ends.
void AddWideLine(SpanMask& mask, Point from, Point to, i32 width);

// The inside of a polygon by the even-odd rule; the last point joins the first.
void AddPolygon(SpanMask& mask, std::span<const PointF> points);

// A box with corners rounded by quarter ellipses of radii `rx` and `ry` (0 for square corners,
// half the box for an ellipse).
void AddRoundedBox(SpanMask& mask, f64 left, f64 top, f64 right, f64 bottom, f64 rx, f64 ry);

}  // namespace mv::platform
