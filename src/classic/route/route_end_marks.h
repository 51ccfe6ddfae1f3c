#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "classic/fonts/text_writer.h"
#include "core/map/context/context.h"
#include "core/map/geometry/points.h"
#include "platform/draw/colour_ref.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

enum class RouteEnd { kStart, kFinish };

// One character of a symbol font, drawn with its baseline's left end on the end's point.
struct FlagGlyph {
    std::u16string_view face;
    char16_t code = 0;
    i32 height = 0;
    platform::ColourRef colour = 0;
    friend bool operator==(const FlagGlyph&, const FlagGlyph&) = default;
};

// Route arrows repeated `advance` pixels apart along the line from `from` to `to`.
struct RouteConnector {
    IntPoint from;
    IntPoint to;
    i32 height = 0;
    f64 advance = 0.0;
    platform::ColourRef colour = 0;
    friend bool operator==(const RouteConnector&, const RouteConnector&) = default;
};

// What marks one end of the route: a flag of three glyphs, the first under the others, and
// perhaps a connector drawn before it.
struct RouteEndMarks {
    IntPoint at;
    std::array<FlagGlyph, 3> flag;
    std::optional<RouteConnector> connector;
};

// The marks of the end whose point lies at `point` on the screen and where the route itself
// ends at `routeEnd`: none when the point lies 50 pixels or more outside `view`. The connector
// joins the two in the way of travel (from the start's point onto the route, from the route to
// the finish's point) when they lie more than 20 and less than 1000 pixels apart: nearer, the
// flag covers the gap; farther, the point lies off the roads and a connector would mislead.
std::optional<RouteEndMarks> MarkRouteEnd(RouteEnd end, IntPoint point,
                                          std::optional<IntPoint> routeEnd, const ViewRect& view,
                                          f64 pixelsPerPoint, bool night);

// The connector, then the flag; the text colour is left as the last glyph's. `onGlyph` hears of
// every arrow of the connector.
void DrawRouteEndMarks(platform::HDC dc, const RouteEndMarks& marks, bool night,
                       const GlyphObserver& onGlyph = {});

}  // namespace mv::classic
