#pragma once

#include <span>
#include <vector>

#include "classic/window/polyline_clipper.h"
#include "classic/window/tilted_transform.h"
#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "core/window/portrayal/draw_work_area.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jPres1650;

// The polyline moved `distance` pixels sideways, to the right of its direction on the screen
// for a positive distance: mitred where the offset segments meet, bevelled (two points) on the
// outside of sharp turns and where they run parallel. Writes at most 2 x count points to `out`
// and returns how many; 0 when no segment has a length or `out` is too small.
u32 OffsetScreenPolyline(std::span<const IntPoint> points, f64 distance, std::span<IntPoint> out);

// Pen strokes along the dashes of the cyclic pattern (pixels, dash first). A pattern whose
// lengths sum to nothing is drawn solid; dashes are cut to -1000..5000 where they leave it.
void DrawDashedPolyline(platform::HDC dc, std::span<const IntPoint> points,
                        std::span<const f64> lengths);

// A thick line of the perspective view: each segment of a pixel or more as a polygon of half
// width `halfWidth` around it, its corners projected; a segment with a corner beyond +-32000
// is left out.
void DrawBand(platform::HDC dc, const PerspectiveTransform& transform,
              std::span<const IntPoint> points, f64 halfWidth);
// The same for each dash; a dash with a projected corner more than 100 pixels outside the
// context's bitmap is left out.
void DrawDashedBand(platform::HDC dc, const PerspectiveTransform& transform,
                    std::span<const IntPoint> points, std::span<const f64> lengths, f64 halfWidth);

// Draws a line object of class 1652 (and the arcs and bearing lines made into lines) with its
// styles one over the other: strokes, solid or dashed, offset sideways, and rows of glyphs.
class ComplexLineRenderer {
public:
    void Draw(jPres1650& presentation, platform::HDC dc, DrawWorkArea& work,
              std::span<const IntPoint> points, std::span<const u32> partSizes,
              const ChartObject& object);

private:
    std::span<const IntPoint> Offset(std::span<const IntPoint> part, f64 offset);
    std::span<const IntPoint> Projected(std::span<const IntPoint> part,
                                        const PerspectiveTransform& transform);

    std::vector<IntPoint> offset_;
    std::vector<IntPoint> projected_;
    PolylineClipper clipper_;
};

}  // namespace mv::classic
