// The monitoring overlay's track piece: a thick line with discs at its ends and arrowheads that
// point along the target's travel.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/monitoring/monitoring_overlay_parts.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"

namespace mv::monitoring_overlay {
namespace {

constexpr i32 kTrackPenWidth = 3;
// The walk from the newest end draws an arrowhead once it gets further than this from the last.
constexpr f64 kArrowSpacing = 96.0;
constexpr f64 kArrowHalfLength = 9.0;
constexpr f64 kArrowHalfWidth = 6.0;

f64 PixelDistance(IntPoint a, IntPoint b) {
    return std::hypot(static_cast<f64>(a.x) - b.x, static_cast<f64>(a.y) - b.y);
}

// Fills without an outline whatever `fill` draws.
template <typename Fill>
void FillWithoutOutline(HDC dc, Fill fill) {
    const platform::Pen pen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kNull, 0, kNavy));
    fill();
    dc->SelectPen(pen);
}

void DrawDisc(HDC dc, IntPoint at) {
    FillWithoutOutline(dc, [&] {
        platform::Ellipse(dc, at.x - kDiscRadius, at.y - kDiscRadius, at.x + kDiscRadius,
                          at.y + kDiscRadius);
    });
}

// The arrowhead on the segment from `older` to `newer`, at its middle; the middle.
IntPoint DrawArrowhead(HDC dc, IntPoint older, IntPoint newer) {
    // Each coordinate halved with the fraction dropped, as the device's integer division does.
    const IntPoint middle{static_cast<i32>((i64{older.x} + newer.x) / 2),
                          static_cast<i32>((i64{older.y} + newer.y) / 2)};
    const f64 angle =
        std::atan2(static_cast<f64>(newer.y) - older.y, static_cast<f64>(newer.x) - older.x);
    const f64 alongX = kArrowHalfLength * std::cos(angle);
    const f64 alongY = kArrowHalfLength * std::sin(angle);
    const f64 acrossX = -kArrowHalfWidth * std::sin(angle);
    const f64 acrossY = kArrowHalfWidth * std::cos(angle);
    const auto corner = [&](f64 x, f64 y) {
        return platform::Point{SaturateToInt(middle.x + x), SaturateToInt(middle.y + y)};
    };
    const std::array<platform::Point, 3> head{corner(alongX, alongY),
                                              corner(-alongX + acrossX, -alongY + acrossY),
                                              corner(-alongX - acrossX, -alongY - acrossY)};
    FillWithoutOutline(dc, [&] { platform::Polygon(dc, head); });
    return middle;
}

}  // namespace

u32 DrawTrackPiece(HDC dc, const jViewContext& context, std::span<const DoublePoint> piece) {
    if (piece.empty()) return 0;
    const platform::Brush brush = dc->SelectBrush(platform::CreateSolidBrush(kNavy));
    const platform::Pen pen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, kTrackPenWidth, kNavy));
    const bool perspective = context.IsPerspective();
    u32 arrows = 0;
    IntPoint anchor;
    IntPoint newer;
    // Newest first, so that the arrowheads are spaced from where the target is now.
    for (std::size_t walked = 0; walked < piece.size(); ++walked) {
        const DoublePoint flat = piece[piece.size() - 1 - walked];
        const DoublePoint seen = perspective ? PerspectiveProjected(flat.x, flat.y) : flat;
        const IntPoint at{RoundToInt(seen.x), RoundToInt(seen.y)};
        if (walked == 0) {
            platform::MoveTo(dc, at.x, at.y);
            anchor = at;
        } else {
            // A stroke to the pixel already reached adds nothing to the round-ended line.
            if (at != newer) {
                platform::LineTo(dc, at.x, at.y);
            }
            if (std::max(PixelDistance(at, newer), PixelDistance(at, anchor)) > kArrowSpacing) {
                anchor = DrawArrowhead(dc, at, newer);
                ++arrows;
            }
        }
        if (walked == 0 || walked + 1 == piece.size()) DrawDisc(dc, at);
        newer = at;
    }
    dc->SelectPen(pen);
    dc->SelectBrush(brush);
    return arrows;
}

}  // namespace mv::monitoring_overlay
