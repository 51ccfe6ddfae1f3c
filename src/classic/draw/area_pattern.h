#pragma once

#include <optional>
#include <span>

#include "core/map/context/context.h"
#include "core/map/geometry/line_clipper.h"
#include "core/window/portrayal/object_styles.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jPres1650;

// What an area object's own attributes add to the glyph patterns of its styles.
struct PatternAttributes {
    i32 columnStep = 0;     // whole pixels, added to the style's column step
    i32 rowStep = 0;        // whole pixels, added to the style's row step
    f64 glyphFactor = 1.0;  // on the size of the pattern glyphs
};

// The box a pattern covers in window pixels: its top left corner, and its width and height.
struct PatternBox {
    i32 left = 0;
    i32 top = 0;
    i32 width = 0;
    i32 height = 0;
    bool operator==(const PatternBox&) const = default;
};

// The box `extent` (flat view pixels) covers once cut to the view; none when nothing of it is
// left. In a perspective frame the caller passes the hull of the projected corners.
std::optional<PatternBox> CutPatternBox(const ClipRect& extent, const ViewRect& view);

// The steps of a pattern's grid in pixels: the attributes' steps plus the style's own first
// column and row steps (hundredths of a millimetre, times `pixelsPerHundredthMm`). A column step
// of 0 takes the glyph's width (and a row step of 0 with it its height); a row step of 0 alone
// the glyph's height. None when a step is 0 or less after that: such a grid would never end.
struct PatternSteps {
    i64 column = 0;
    i64 row = 0;
    bool operator==(const PatternSteps&) const = default;
};
std::optional<PatternSteps> PatternGridSteps(const PortrayalStyle& style,
                                             const PatternAttributes& attributes,
                                             f64 pixelsPerHundredthMm, platform::Size glyph);

// The first glyph of the style repeated over the area's box, in `colour` where it falls inside
// the polygon `outline` (window pixels, projected already in a perspective frame): the polygon
// and the glyphs are drawn white on black into two monochrome bitmaps, ANDed, and the result laid
// onto `dc` so that only the glyph pixels inside take the colour. `geoRef` names the geometry
// whose extent gives the box.
void DrawAreaPattern(jPres1650& presentation, platform::HDC dc, const PortrayalStyle& style,
                     const PatternAttributes& attributes, platform::ColourRef colour, u32 geoRef,
                     std::span<const platform::Point> outline);

}  // namespace mv::classic
