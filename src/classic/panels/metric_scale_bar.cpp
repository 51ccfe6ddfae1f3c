// The GPS context's scale bar: a bar of a round length in metres over a quarter of the view's
// width, or the base's scale ratio, or nothing, by the ShowScale setting.
#include <cmath>

#include "classic/gps/gps_context.h"
#include "classic/panels/panel_texts.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

// The earth's radius the older edition measures the bar with, in metres.
constexpr f64 kBarEarthRadius = 6366707.019493707;

f64 GroundMetres(const GeoPoint& a, const GeoPoint& b) {
    const f64 dy = std::abs(a.latitude - b.latitude) * kBarEarthRadius;
    const f64 dx = std::abs(a.longitude - b.longitude) * std::cos((a.latitude + b.latitude) / 2.0) *
                   kBarEarthRadius;
    return std::sqrt(dy * dy + dx * dx);
}

void BarLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2) {
    platform::MoveTo(dc, x1, y1);
    platform::LineTo(dc, x2, y2);
}

}  // namespace

void jGPSContext::DrawScaleBar(HDC dc, i32 x, i32 y, i32 size) {
    if (showScale == 0 || dc == nullptr) return;
    if (showScale == 2) {
        jWinContext::DrawScaleBar(dc, x, y, size);
        return;
    }
    const ViewRect view = GetViewRect();
    const i32 quarter = std::abs(view.right - view.left) / 4;
    IntPoint left{view.left, view.bottom};
    IntPoint right{view.left + quarter, view.bottom};
    if (perspective != 0.0) {
        Perspective().UnprojectInt(left.x, left.y, left.x, left.y);
        Perspective().UnprojectInt(right.x, right.y, right.x, right.y);
    }
    GeoPoint a;
    GeoPoint b;
    if (!ScreenToGeo(left.x, left.y, a) || !ScreenToGeo(right.x, right.y, b)) return;
    const f64 span = GroundMetres(a, b);
    const std::optional<MetricScale> scale = MetricScaleFor(span);
    if (!scale) return;
    const i32 n = SaturateToInt(quarter / span * scale->metres);
    const bool fromBottom = y < 0;
    if (fromBottom) y += view.bottom;
    const i32 u = fromBottom ? -1 : 1;
    const i32 v = fromBottom ? -5 : 5;

    const platform::Pen oldPen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 1, 0x00000000));
    i32 labelX = 0;
    if (x < 0) {
        const i32 x0 = view.right + x;
        BarLine(dc, x0, y, x0 - n, y);
        BarLine(dc, x0, y + u, x0 - n, y + u);
        BarLine(dc, x0, y, x0, y + v);
        BarLine(dc, x0 - n, y, x0 - n, y + v);
        labelX = x0 - n / 2;
    } else {
        BarLine(dc, x, y, x + n + 1, y);
        BarLine(dc, x, y + u, x + n + 1, y + u);
        BarLine(dc, x, y - u, x + n + 1, y - u);
        for (const i32 tick : {x, x + 1, x + n - 1, x + n})
            BarLine(dc, tick, y, tick, y + v);
        labelX = x + n / 2;
    }
    dc->SelectPen(oldPen);

    const platform::Font oldFont = dc->SelectFont(platform::CreateFont(
        u"Arial", RoundToInt(Projection().UnitsPerMm() * size * 0.3527777777777778)));
    const u32 oldAlign = platform::SetTextAlign(
        dc, platform::kTaCenter | (fromBottom ? platform::kTaBottom : platform::kTaTop));
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour =
        dc->SetTextColour(NightPalette() ? 0x00808080 : 0x00FFFFFF);
    constexpr platform::Point kLabelHalo[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const platform::Point offset : kLabelHalo)
        platform::ExtTextOut(dc, labelX + offset.x, y + offset.y, {}, nullptr, scale->label);
    dc->SetTextColour(0x00000000);
    platform::ExtTextOut(dc, labelX, y, {}, nullptr, scale->label);
    dc->SetTextColour(oldColour);
    dc->SetBackgroundMode(oldMode);
    platform::SetTextAlign(dc, oldAlign);
    dc->SelectFont(oldFont);
    overlayTexts.scale = scale->label;
}

}  // namespace mv::classic
