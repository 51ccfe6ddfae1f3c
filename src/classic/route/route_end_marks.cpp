#include "classic/route/route_end_marks.h"

#include "classic/route/route_symbols.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/text_align_flags.h"

namespace mv::classic {
namespace {

// How far outside the view an end's point may lie and still get its flag.
constexpr i32 kFlagViewMargin = 50;
// The squared pixel distances between which an end's point and the route are joined.
constexpr f64 kShortestConnectorSquared = 20.0 * 20.0;
constexpr f64 kLongestConnectorSquared = 1000.0 * 1000.0;

constexpr std::u16string_view kFlagFace = u"S52-4";
constexpr std::u16string_view kLetterFace = u"S52-6";
constexpr f64 kFlagPoints = 16.0;
constexpr f64 kLetterPoints = 9.0;
// A connector's arrows follow one another closely, each its own size from the last.
constexpr f64 kConnectorArrowSpacing = kRouteArrowPoints;

bool NearView(IntPoint p, const ViewRect& view) {
    return view.left - kFlagViewMargin < p.x && p.x < view.right + kFlagViewMargin &&
           view.top - kFlagViewMargin < p.y && p.y < view.bottom + kFlagViewMargin;
}

f64 SquaredDistance(IntPoint a, IntPoint b) {
    const f64 dx = static_cast<f64>(b.x) - a.x;
    const f64 dy = static_cast<f64>(b.y) - a.y;
    return dx * dx + dy * dy;
}

}  // namespace

std::optional<RouteEndMarks> MarkRouteEnd(RouteEnd end, IntPoint point,
                                          std::optional<IntPoint> routeEnd, const ViewRect& view,
                                          f64 pixelsPerPoint, bool night) {
    if (!NearView(point, view)) return std::nullopt;
    const i32 flagHeight = RoundToInt(kFlagPoints * pixelsPerPoint);
    const bool start = end == RouteEnd::kStart;
    RouteEndMarks marks{point,
                        {FlagGlyph{kFlagFace, u',', flagHeight, RouteYellow(night)},
                         FlagGlyph{kFlagFace, u'>', flagHeight, RouteBlue(night)},
                         FlagGlyph{kLetterFace, start ? u't' : u'Y',
                                   RoundToInt(kLetterPoints * pixelsPerPoint), RouteBlue(night)}},
                        std::nullopt};
    if (routeEnd) {
        const f64 squared = SquaredDistance(point, *routeEnd);
        if (squared > kShortestConnectorSquared && squared < kLongestConnectorSquared) {
            marks.connector =
                RouteConnector{start ? point : *routeEnd, start ? *routeEnd : point,
                               RouteArrowHeight(pixelsPerPoint),
                               kConnectorArrowSpacing * pixelsPerPoint, RouteBlue(night)};
        }
    }
    return marks;
}

void DrawRouteEndMarks(platform::HDC dc, const RouteEndMarks& marks, bool night,
                       const GlyphObserver& onGlyph) {
    if (dc == nullptr) return;
    if (const std::optional<RouteConnector>& c = marks.connector) {
        dc->SetTextColour(c->colour);
        platform::Font font = RouteArrowFont(c->height);
        const platform::Point line[] = {{c->from.x, c->from.y}, {c->to.x, c->to.y}};
        const f64 advance[] = {c->advance};
        DrawGlyphs(dc, font, line, kRouteArrow, advance, 0.0, 0, true, onGlyph);
    }
    for (const FlagGlyph& glyph : marks.flag) {
        dc->SetTextColour(glyph.colour);
        DrawText(dc, marks.at.x, marks.at.y, glyph.face, glyph.height, 0, platform::kTaBaseline, 0,
                 night, std::u16string_view(&glyph.code, 1));
    }
}

}  // namespace mv::classic
