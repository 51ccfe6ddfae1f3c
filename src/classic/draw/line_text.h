#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "classic/window/polyline_clipper.h"
#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jPres1650;

// How a text along a line is written.
struct LineTextStyle {
    std::u16string_view face;
    std::u16string_view text;
    i32 height = 0;
    u32 alignment = 0;  // vertical | horizontal codes of the text drawing
    u32 style = 0;      // bold, italic, strike-out, underline, halo
};

// Writes the text of a line object of class 1654 along its line: once at the middle of every
// run that is long enough for it, upright, left out where it would cover a text placed before.
class LineTextRenderer {
public:
    void Draw(jPres1650& presentation, platform::HDC dc, std::span<const IntPoint> points,
              std::span<const u32> partSizes, const ChartObject& object);

private:
    std::vector<IntPoint> work_;
    PolylineClipper clipper_;
};

// The runs of a polyline (a segment on the presentation's clip rectangle ends one) longer than
// the text's estimate get its text at their middle.
void DrawRoadLabel(jPres1650& presentation, platform::HDC dc, std::span<const IntPoint> points,
                   const LineTextStyle& text);

// One text `distance` pixels along the run: turned to its segment and set off it by 5/13 of its
// height, or level with "TextHoriz"; at a vertex exactly, level and without the collision test.
void PlaceLineLabel(jPres1650& presentation, platform::HDC dc, std::span<const IntPoint> points,
                    f64 distance, const LineTextStyle& text, bool night);

}  // namespace mv::classic
