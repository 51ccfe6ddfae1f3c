#include "classic/draw/complex_line.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "classic/draw/dash_walk.h"
#include "classic/draw/portrayal_attributes.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/win_context.h"
#include "classic/fonts/text_writer.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/line_geometry.h"
#include "core/window/portrayal/object_styles.h"
#include "core/window/portrayal/polyline_parts.h"
#include "core/window/portrayal/table_trig.h"
#include "platform/draw/gdi_draw.h"

namespace mv::classic {
namespace {

constexpr u16 kLineOffsetAttribute = 1659;
constexpr u16 kLineWidthAttribute = 1660;
constexpr u16 kLineColourAttribute = 16560;
constexpr u16 kLineStyleAttribute = 1655;
constexpr u16 kUpperScaleLimit = 133;
constexpr u16 kLowerScaleLimit = 132;

// Dash coordinates are kept within this box, far beyond any screen.
constexpr f64 kDashBoxLow = -1000.0;
constexpr f64 kDashBoxHigh = 5000.0;
// Projected band corners beyond this are left out before GDI sees them.
constexpr f64 kBandLimit = 32000.0;
constexpr f64 kThickStroke = 2.0;
constexpr std::size_t kMaxRowGlyphs = 32;

platform::Point ToGdi(IntPoint p) {
    return {p.x, p.y};
}

IntPoint Moved(IntPoint p, IntPoint by) {
    return {SaturateToInt(static_cast<f64>(p.x) + by.x),
            SaturateToInt(static_cast<f64>(p.y) + by.y)};
}

DoublePoint ToDouble(IntPoint p) {
    return {static_cast<f64>(p.x), static_cast<f64>(p.y)};
}

// The rounded offset vector of a segment's direction `angle`.
IntPoint OffsetVector(f64 angle, f64 distance) {
    return {RoundToInt(-TableSinRad(angle) * distance), RoundToInt(TableCosRad(angle) * distance)};
}

bool HasLength(IntPoint a, IntPoint b) {
    return a != b;
}

// Whether a turn of `turn` radians (0..2 pi) is bevelled on the offset side: a sharp turn
// away from it, a right angle included, whose mitre would reach far out.
bool BevelledTurn(f64 turn, f64 distance) {
    constexpr f64 kPi = std::numbers::pi;
    if (distance >= 0.0) return turn > kPi && turn <= 1.5 * kPi;
    return turn >= 0.5 * kPi && turn < kPi;
}

// The pen width of a thin stroke; the device line mode widens thin solid strokes.
i32 ThinPenWidth(f64 width, bool deviceLineMode, bool dashed) {
    const i32 pen = RoundToInt(width);
    if (!deviceLineMode || dashed) return pen;
    if (pen <= 1) return 2;
    if (pen <= 3) return pen + 1;
    return pen;
}

// Draws the polygon of projected corners unless one lies beyond the limits; `clip` (when
// given) is the box the corners must keep within.
void DrawProjectedCorners(platform::HDC dc, const PerspectiveTransform& transform,
                          std::span<const DoublePoint> corners, const platform::Rect* clip) {
    std::array<platform::Point, 6> projected{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        f64 x = 0.0;
        f64 y = 0.0;
        transform.Project(corners[i].x, corners[i].y, x, y);
        if (x < -kBandLimit || x > kBandLimit || y > kBandLimit) return;
        projected[i] = {RoundToInt(x), RoundToInt(y)};
        if (clip != nullptr && (projected[i].x < clip->left || projected[i].x > clip->right ||
                                projected[i].y < clip->top || projected[i].y > clip->bottom)) {
            return;
        }
    }
    platform::Polygon(dc, std::span(projected.data(), corners.size()));
}

// The corners of a band of half width h around a -> b: its sides, and its ends pushed out by h
// and cut at their middles.
std::array<DoublePoint, 6> BandCorners(DoublePoint a, DoublePoint b, f64 h) {
    const f64 dx = b.x - a.x;
    const f64 dy = b.y - a.y;
    const f64 length = FastSqrt(dx * dx + dy * dy);
    const f64 ux = dx / length * h;
    const f64 uy = dy / length * h;
    return {DoublePoint{a.x - uy, a.y + ux}, DoublePoint{b.x - uy, b.y + ux},
            DoublePoint{b.x + ux, b.y + uy}, DoublePoint{b.x + uy, b.y - ux},
            DoublePoint{a.x + uy, a.y - ux}, DoublePoint{a.x - ux, a.y - uy}};
}

}  // namespace

u32 OffsetScreenPolyline(std::span<const IntPoint> points, f64 distance, std::span<IntPoint> out) {
    std::size_t first = 1;
    while (first < points.size() && !HasLength(points[first - 1], points[first]))
        ++first;
    if (first >= points.size() || out.size() < 2 * points.size()) return 0;
    const auto direction = [&](std::size_t end) {
        return FastAtan2(static_cast<f64>(points[end].y) - points[end - 1].y,
                         static_cast<f64>(points[end].x) - points[end - 1].x);
    };
    u32 count = 0;
    f64 angle = direction(first);
    IntPoint n = OffsetVector(angle, distance);
    out[count++] = Moved(points[first - 1], n);
    std::size_t previousEnd = first;
    for (std::size_t i = first + 1; i < points.size(); ++i) {
        if (!HasLength(points[i - 1], points[i])) continue;
        const f64 next = direction(i);
        const IntPoint m = OffsetVector(next, distance);
        const IntPoint vertex = points[i - 1];
        f64 turn = next - angle;
        if (turn < 0.0) turn += 2.0 * std::numbers::pi;
        const IntPoint endOfPrevious = Moved(vertex, n);
        const IntPoint startOfNext = Moved(vertex, m);
        const std::optional<DoublePoint> mitre =
            IntersectLines(ToDouble(Moved(points[previousEnd - 1], n)), ToDouble(endOfPrevious),
                           ToDouble(startOfNext), ToDouble(Moved(points[i], m)));
        if (BevelledTurn(turn, distance) || !mitre) {
            out[count++] = endOfPrevious;
            out[count++] = startOfNext;
        } else {
            out[count++] = {RoundToInt(mitre->x), RoundToInt(mitre->y)};
        }
        angle = next;
        n = m;
        previousEnd = i;
    }
    out[count++] = Moved(points.back(), n);
    return count;
}

void DrawDashedPolyline(platform::HDC dc, std::span<const IntPoint> points,
                        std::span<const f64> lengths) {
    if (!DashPatternWalks(lengths)) {
        std::vector<platform::Point> line(points.size());
        std::transform(points.begin(), points.end(), line.begin(), ToGdi);
        platform::Polyline(dc, line);
        return;
    }
    WalkDashes(points, lengths, [dc](DoublePoint from, DoublePoint to) {
        if (!ClipSegment(from, to, kDashBoxLow, kDashBoxLow, kDashBoxHigh, kDashBoxHigh)) return;
        platform::MoveTo(dc, RoundToInt(from.x), RoundToInt(from.y));
        platform::LineTo(dc, RoundToInt(to.x), RoundToInt(to.y));
    });
}

void DrawBand(platform::HDC dc, const PerspectiveTransform& transform,
              std::span<const IntPoint> points, f64 halfWidth) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const DoublePoint a = ToDouble(points[i - 1]);
        const DoublePoint b = ToDouble(points[i]);
        if (FastSqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)) < 1.0) continue;
        DrawProjectedCorners(dc, transform, BandCorners(a, b, halfWidth), nullptr);
    }
}

void DrawDashedBand(platform::HDC dc, const PerspectiveTransform& transform,
                    std::span<const IntPoint> points, std::span<const f64> lengths, f64 halfWidth) {
    if (!DashPatternWalks(lengths)) {
        DrawBand(dc, transform, points, halfWidth);
        return;
    }
    const platform::Bitmap16* bitmap = platform::DrawableBitmap(dc);
    if (bitmap == nullptr) return;
    const platform::Rect clip{-100, -100, bitmap->width + 100, bitmap->height + 100};
    WalkDashes(points, lengths, [&](DoublePoint from, DoublePoint to) {
        if (!ClipSegment(from, to, kDashBoxLow, kDashBoxLow, kDashBoxHigh, kDashBoxHigh)) return;
        if (from == to) return;
        const std::array<DoublePoint, 6> corners = BandCorners(from, to, halfWidth);
        // A dash is a five-sided piece: its far end is not pushed out.
        const std::array<DoublePoint, 5> piece{corners[0], corners[1], corners[3], corners[4],
                                               corners[5]};
        DrawProjectedCorners(dc, transform, piece, &clip);
    });
}

std::span<const IntPoint> ComplexLineRenderer::Offset(std::span<const IntPoint> part, f64 offset) {
    if (offset == 0.0) return part;
    offset_.resize(2 * part.size());
    return std::span<const IntPoint>(offset_).first(OffsetScreenPolyline(part, offset, offset_));
}

std::span<const IntPoint> ComplexLineRenderer::Projected(std::span<const IntPoint> part,
                                                         const PerspectiveTransform& transform) {
    projected_.assign(part.begin(), part.end());
    PerspectiveProjectPoints(transform, projected_);
    return projected_;
}

void ComplexLineRenderer::Draw(jPres1650& presentation, platform::HDC dc, DrawWorkArea& work,
                               std::span<const IntPoint> points, std::span<const u32> partSizes,
                               const ChartObject& object) {
    if (presentation.ScaleAbove(IntegerAttribute(object, kUpperScaleLimit, 0)) ||
        presentation.ScaleAtMost(IntegerAttribute(object, kLowerScaleLimit, 0))) {
        return;
    }
    const jChart& chart = presentation.Chart();
    const FrameScale& scale = presentation.Scale();
    const f64 b = scale.pixelsPerHundredthMm;
    const i32 lineOffset = ScaledAttribute(chart, object, kLineOffsetAttribute, b, 0);
    const i32 lineWidth = ScaledAttribute(chart, object, kLineWidthAttribute, b, -1);
    const i64 lineColour = IntegerAttribute(object, kLineColourAttribute, -1);
    const std::u16string_view text =
        TextAttribute(chart, object, kLineStyleAttribute).value_or(std::u16string_view{});
    std::array<PortrayalStyle, kMaxStyles> styles;
    const std::size_t count = ReadObjectStyles(text, StyleUse::kLine, work, styles);

    jWinContext& window = presentation.Window();
    const bool perspective = presentation.InPerspective();
    const PerspectiveTransform& transform = window.Perspective();
    const bool lineMode = presentation.DeviceLineMode() != 0;
    for (std::size_t k = 0; k < count; ++k) {
        PortrayalStyle& style = styles[k];
        const std::span<f64> dashes = style.Lengths();
        for (f64& length : dashes)
            length *= b;
        const f64 offset = lineOffset + RoundToInt(style.y * b);
        const platform::ColourRef colour =
            ClassicNightColour(ChosenColour(style, lineColour), window.NightPalette());
        const std::span<const u16> codes = style.Codes();
        if (codes.empty()) {
            const f64 width = style.overridden && lineWidth >= 0 ? lineWidth : style.w * b;
            const bool band = perspective && width >= kThickStroke;
            const i32 penWidth =
                band ? (lineMode ? 2 : 0) : ThinPenWidth(width, lineMode, !dashes.empty());
            const platform::Pen oldPen =
                dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, penWidth, colour));
            const platform::Brush oldBrush =
                band ? dc->SelectBrush(platform::CreateSolidBrush(colour)) : dc->SelectedBrush();
            ForEachPart(points, partSizes, [&](std::span<const IntPoint> part) {
                const std::span<const IntPoint> line = Offset(part, offset);
                if (line.size() < 2) return;
                if (band) {
                    if (dashes.empty()) {
                        DrawBand(dc, transform, line, width / 2);
                    } else {
                        DrawDashedBand(dc, transform, line, dashes, width / 2);
                    }
                    return;
                }
                const std::span<const IntPoint> drawn =
                    perspective ? Projected(line, transform) : line;
                DrawDashedPolyline(dc, drawn, dashes);
            });
            dc->SelectBrush(oldBrush);
            dc->SelectPen(oldPen);
            continue;
        }
        // A row of glyphs: with dashes their lengths are the glyphs' places along the line.
        const std::size_t glyphs =
            std::min(codes.size(), dashes.empty() ? kMaxRowGlyphs : kMaxRowGlyphs - 1);
        std::array<char16_t, kMaxRowGlyphs> chars{};
        std::array<f64, kMaxRowGlyphs> advances{};
        for (std::size_t g = 0; g < glyphs; ++g) {
            chars[g] = static_cast<char16_t>(codes[g]);
            if (g < dashes.size()) advances[g] = dashes[g];
        }
        platform::Font font = platform::CreateFont(std::u16string_view(style.fontName.data()),
                                                   -RoundToInt(style.size * scale.pixelsPerPoint),
                                                   platform::kNormalWeight);
        const platform::TextAlign oldAlign =
            dc->SetTextAlign({platform::TextAlignX::kLeft, platform::TextAlignY::kBaseline});
        const platform::ColourRef oldColour = dc->SetTextColour(colour);
        const std::u16string_view row(chars.data(), glyphs);
        const std::span<const f64> places(advances.data(), glyphs);
        std::vector<platform::Point> gdi;
        const auto drawRow = [&](std::span<const IntPoint> line, f64 start) {
            gdi.resize(line.size());
            std::transform(line.begin(), line.end(), gdi.begin(), ToGdi);
            DrawGlyphs(dc, font, gdi, row, places, start, 0, true);
        };
        ForEachPart(points, partSizes, [&](std::span<const IntPoint> part) {
            const std::span<const IntPoint> line = Offset(part, offset);
            if (line.size() < 2) return;
            if (window.perspective == 0.0) {
                drawRow(line, RoundToInt(style.o));
                return;
            }
            clipper_.Clip(Projected(line, transform), presentation.BuildRect(),
                          [&](std::span<const IntPoint> piece) { drawRow(piece, 0.0); });
        });
        dc->SetTextColour(oldColour);
        dc->SetTextAlign(oldAlign);
    }
}

}  // namespace mv::classic
