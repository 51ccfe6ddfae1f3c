// Names and numbers along roads: the text of a class-1654 line feature, written once on every
// stretch of its visible line that is long enough for it.
#include "core/draw/context/draw_context.h"
#include "core/draw/labels/rounded_piece.h"
#include "core/draw/labels/symbol_text.h"
#include "core/draw/portrayal/line_drawing.h"
#include "core/draw/portrayal/polyline_clipper.h"
#include "core/draw/portrayal/pres1650.h"
#include "core/graphics/text_state.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/line_geometry.h"
#include "core/window/portrayal/polyline_parts.h"
#include "core/window/portrayal/road_label_layout.h"

namespace mv {
namespace {

// The mark of a level road label on its road point: a glyph of the symbol font, 3.5 points in
// whole pixels.
constexpr char16_t kRoadPointMark = u'#';
constexpr const char16_t* kMarkFont = u"S52-C";
constexpr f64 kMarkPoints = 3.5;

}  // namespace

void jPres1650::DrawLineSymbols(platform::HDC dc, f64 size, const jVertexBuffer& buffer,
                                const ChartObject& object) {
    SymbolText label;
    if (!ReadSymbolText(object, size, label)) return;
    jDrawContext& context = GetContext();
    // The street the route follows is named by the guidance; an empty text has nothing to write.
    if (label.text.empty() || context.IsGuidanceStreet(label.text)) return;
    context.SetDCTextColour(dc, context.AdjustLineColour(label.colour));

    const std::span<const DoublePoint> points = Points(buffer);
    if (!GrowScratch(points.size())) return;
    const auto draw = [&](std::span<const IntPoint> line) {
        DrawRoadLabel(dc, line, label.font, label.size, label.Alignment(), label.flags, label.text);
    };

    if (context.perspectiveFrame == 0) {
        ForEachPart(points, PartSizes(buffer), [&](std::span<const DoublePoint> part) {
            const std::span<const DoublePoint> line = OffsetIntoScratch(part, label.shift.y);
            const std::span<IntPoint> rounded = IntScratch().first(line.size());
            RoundPointsToInt(line, rounded);
            draw(rounded);
        });
        return;
    }
    // Labels stay off the far ground near the horizon, where they would shrink to nothing.
    const ViewRect view = context.GetViewRect();
    const ClipRect frame{static_cast<f64>(view.left),
                         static_cast<f64>(view.top) + (view.bottom - view.top) / 6,
                         static_cast<f64>(view.right), static_cast<f64>(view.bottom)};
    ForEachPart(points, PartSizes(buffer), [&](std::span<const DoublePoint> part) {
        ClipPolyline(ProjectIntoScratch(OffsetIntoScratch(part, label.shift.y)), frame,
                     [&](std::span<const DoublePoint> piece) { WithRoundedPiece(piece, draw); });
    });
}

void jPres1650::DrawRoadLabel(platform::HDC dc, std::span<const IntPoint> points,
                              const char16_t* font, f64 size, u32 alignment, u32 flags,
                              std::u16string_view text) {
    if (points.empty()) return;
    const bool darkHalo = GetContext().GetNightPalette();
    ForEachLabelStretch(points, BuildRect(), RoadLabelRoom(text.size(), size),
                        [&](std::size_t first, f64 distance) {
                            PlaceLineLabel(dc, points.subspan(first), distance, font, size,
                                           alignment, flags, darkHalo, text);
                        });
}

void jPres1650::PlaceLineLabel(platform::HDC dc, std::span<const IntPoint> points, f64 distance,
                               const char16_t* font, f64 size, u32 alignment, u32 flags,
                               bool darkHalo, std::u16string_view text) {
    jDrawContext& context = GetContext();
    const bool horizontal = context.horizontalText;
    const std::optional<RoadLabelSpot> spot = PlaceOnLine(points, distance, size, horizontal);
    if (!spot) return;
    if (spot->atVertex) {
        ++context.frameStats.labels;
        context.DrawHaloText(dc, spot->anchor.x, spot->anchor.y, font, size, 0, alignment, flags,
                             darkHalo, text);
        return;
    }
    if (!ClaimLabelBox(spot->anchor, text.size(), size, spot->angle, alignment)) return;
    ++context.frameStats.labels;
    context.DrawHaloText(dc, spot->anchor.x, spot->anchor.y, font, size, spot->angle, alignment,
                         flags, darkHalo, text);
    if (!horizontal) return;
    const f64 markSize =
        RoundToInt(context.Projection().UnitsPerMm() * kMarkPoints * kPointsPerMillimetre);
    // The mark's glyph hangs below its pen: drawn at the text's anchor, it lands on the road
    // point under the lifted text.
    context.DrawHaloText(dc, spot->anchor.x, spot->anchor.y, kMarkFont, markSize, 0, kAlignBaseline,
                         0, false, std::u16string_view(&kRoadPointMark, 1));
}

}  // namespace mv
