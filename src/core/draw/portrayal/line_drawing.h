#pragma once

#include <span>

#include "core/draw/portrayal/dash_pattern.h"
#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "platform/draw/device_context.h"

namespace mv {

class jDrawContext;
struct RasterCanvas;
struct ViewRect;

// The view rectangle as the clipper takes it.
ClipRect ToClipRect(const ViewRect& r);

// The canvas side of the line geometry: what the clipper and the dash walker hand over is drawn
// here, in the canvas's current pen width and colour.

// Every segment of a piece as a line; nothing for fewer than two points.
void DrawClippedSegments(RasterCanvas* canvas, std::span<const DoublePoint> piece);

// A piece of the flat view projected into the perspective view (points beyond the horizon left
// out) and clipped again to `frame`, drawn as segments.
void ProjectClippedPiece(RasterCanvas* canvas, std::span<const DoublePoint> piece,
                         const ClipRect& frame);

// A dash as a plain line in the plan view; in the perspective view as a projected band of twice
// the style's half width, filled, unless a corner falls outside the style's clip rectangle.
void DrawBandPiece(RasterCanvas* canvas, const DashPiece& piece, const DashStyle& style);

// A dash as an arrow triangle, filled; a hollow arrow leaves only its outline.
void DrawArrowPiece(RasterCanvas* canvas, const DashPiece& piece, const DashStyle& style);

// Projects the points in place into the perspective view; a point beyond the horizon becomes
// NaN, so that the clipper and the dash walker break the line there.
void ProjectPolylineBreakingAtHorizon(std::span<DoublePoint> points);

// A polyline of the flat view projected, clipped to the view rectangle and drawn as segments;
// nothing without a canvas for `dc`.
void DrawProjectedPolyline(jDrawContext& context, platform::HDC dc,
                           std::span<const DoublePoint> points);

}  // namespace mv
