#pragma once

#include <span>
#include <vector>

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "core/window/portrayal/draw_work_area.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jPres1650;

// Draws an area object of class 1653 with its styles in order: plain fills of the polygon (its
// parts joined into one outline) in the style's colour, by night dimmed, and patterns of a glyph
// over it (left out in coarse drawing). `geoRef` is the feature's geometry reference.
class AreaRenderer {
public:
    void Draw(jPres1650& presentation, platform::HDC dc, DrawWorkArea& work,
              std::span<const IntPoint> points, std::span<const u32> partSizes, u32 geoRef,
              const ChartObject& object);

private:
    std::vector<platform::Point> outline_;
};

// Whether a projected outline may be filled: every point of its first part (`firstPart` points)
// lies within -32000..32000 across and at most 32000 down.
bool WithinPolygonLimits(std::span<const platform::Point> outline, std::size_t firstPart);

// The colour an area style shows: 0x00FAE6E6 is drawn as the grey 0x00E6E6E6.
platform::ColourRef AreaStyleColour(platform::ColourRef colour);

}  // namespace mv::classic
