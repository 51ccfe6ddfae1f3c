#include "classic/draw/line_text.h"

#include "classic/draw/complex_line.h"
#include "classic/draw/portrayal_attributes.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/win_context.h"
#include "classic/fonts/text_box.h"
#include "classic/fonts/text_writer.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/polyline_parts.h"
#include "core/window/portrayal/road_label_layout.h"

namespace mv::classic {
namespace {

constexpr u16 kLineTextAttribute = 1668;
constexpr u16 kLineFaceAttribute = 1670;
constexpr u16 kLineHeightAttribute = 1661;
constexpr u16 kLineHorizontalAttribute = 1666;
constexpr u16 kLineVerticalAttribute = 1667;
constexpr u16 kLineShiftAttribute = 1659;
constexpr u16 kLineStyleBitsAttribute = 1671;
constexpr u16 kLineTextColourAttribute = 16560;
constexpr u16 kLineTextUpperLimit = 133;
constexpr u16 kLineTextLowerLimit = 132;

}  // namespace

void LineTextRenderer::Draw(jPres1650& presentation, platform::HDC dc,
                            std::span<const IntPoint> points, std::span<const u32> partSizes,
                            const ChartObject& object) {
    if (presentation.ScaleAbove(IntegerAttribute(object, kLineTextUpperLimit, 0)) ||
        presentation.ScaleAtMost(IntegerAttribute(object, kLineTextLowerLimit, 0))) {
        return;
    }
    const jChart& chart = presentation.Chart();
    const FrameScale& scale = presentation.Scale();
    LineTextStyle text;
    text.text = TextAttribute(chart, object, kLineTextAttribute).value_or(std::u16string_view{});
    text.face = TextAttribute(chart, object, kLineFaceAttribute).value_or(u"Arial");
    text.height = ScaledAttribute(chart, object, kLineHeightAttribute, scale.pixelsPerPoint,
                                  scale.defaultTextHeight);
    text.alignment = static_cast<u32>(IntegerAttribute(object, kLineVerticalAttribute, 0) |
                                      IntegerAttribute(object, kLineHorizontalAttribute, 0));
    text.style = static_cast<u32>(IntegerAttribute(object, kLineStyleBitsAttribute, 0));
    const f64 shift =
        ScaledAttribute(chart, object, kLineShiftAttribute, scale.pixelsPerHundredthMm, 0);
    dc->SetTextColour(
        static_cast<platform::ColourRef>(IntegerAttribute(object, kLineTextColourAttribute, 0)));

    jWinContext& window = presentation.Window();
    const bool perspective = presentation.InPerspective();
    ViewRect rect = window.GetViewRect();
    rect.top += (rect.bottom - rect.top) / 6;
    ForEachPart(points, partSizes, [&](std::span<const IntPoint> part) {
        std::span<const IntPoint> line = part;
        if (shift != 0.0) {
            work_.resize(2 * part.size());
            line = std::span<const IntPoint>(work_).first(OffsetScreenPolyline(part, shift, work_));
        } else if (perspective) {
            work_.assign(part.begin(), part.end());
            line = work_;
        }
        if (!perspective) {
            DrawRoadLabel(presentation, dc, line, text);
            return;
        }
        PerspectiveProjectPoints(window.Perspective(), std::span(work_).first(line.size()));
        clipper_.Clip(line, rect, [&](std::span<const IntPoint> piece) {
            DrawRoadLabel(presentation, dc, piece, text);
        });
    });
}

void DrawRoadLabel(jPres1650& presentation, platform::HDC dc, std::span<const IntPoint> points,
                   const LineTextStyle& text) {
    const bool night = presentation.Window().NightPalette();
    ForEachLabelStretch(
        points, presentation.BuildRect(), RoadLabelRoom(text.text.size(), text.height),
        [&](std::size_t first, f64 distance) {
            PlaceLineLabel(presentation, dc, points.subspan(first), distance, text, night);
        });
}

void PlaceLineLabel(jPres1650& presentation, platform::HDC dc, std::span<const IntPoint> points,
                    f64 distance, const LineTextStyle& text, bool night) {
    const jWinContext& window = presentation.Window();
    const std::optional<RoadLabelSpot> spot =
        PlaceOnLine(points, distance, text.height, window.horizontalTexts, kLevelLabelBelow);
    if (!spot) return;
    if (!spot->atVertex && !ClaimTextBox(window.labelCollision,
                                         ClassicTextBox(spot->anchor, text.text.size(), text.height,
                                                        spot->angle, text.alignment))) {
        return;
    }
    DrawText(dc, spot->anchor.x, spot->anchor.y, text.face, text.height, spot->angle,
             text.alignment, text.style, night, text.text);
    presentation.CountLabel();
}

}  // namespace mv::classic
