// The line renderer: line objects, rays and arcs drawn with their styles, each a line (solid or
// dashed, of a width, a colour and a sideways offset) or a row of glyphs along the line.
#include <algorithm>
#include <array>

#include "core/draw/context/draw_context.h"
#include "core/draw/labels/text_along_line.h"
#include "core/draw/portrayal/dash_pattern.h"
#include "core/draw/portrayal/line_drawing.h"
#include "core/draw/portrayal/line_stroke.h"
#include "core/draw/portrayal/polyline_clipper.h"
#include "core/draw/portrayal/pres1650.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/line_geometry.h"
#include "core/window/portrayal/polyline_parts.h"

namespace mv {
namespace {

// The canvas pen is no wider.
constexpr f64 kWidestPen = 200.0;
// Projected points of a thin line farther out than this are left out of it.
constexpr f64 kFarPoint = 32000.0;

}  // namespace

void jPres1650::DrawLine(platform::HDC dc, DrawWorkArea& work, std::span<const DoublePoint> points,
                         std::span<const u32> partSizes, const ChartObject& object) {
    jDrawContext& context = GetContext();
    RasterCanvas* canvas = context.GetSurface(dc);
    if (canvas == nullptr || points.empty()) return;

    const f64 k = pixelsPerHundredthMm;
    LineAttributes attributes;
    std::u16string_view styleText;
    const bool shown = VisitAttributes(object, [&](const ObjectAttribute& attribute) {
        if (TakeStyleAttribute(attribute, styleText, attributes.colour)) return;
        switch (GetAttributeCode(attribute)) {
            case kAttributeOffsetY:
                attributes.offset = GetAttributeValue(attribute, k);
                break;
            case kAttributeWidth:
                attributes.width = GetAttributeValue(attribute, k);
                break;
            default:
                break;
        }
    });
    if (!shown) return;
    // Offsets, projections and rounded points of these points go into the scratch.
    if (!GrowScratch(points.size())) return;

    std::array<PortrayalStyle, kMaxStyles> styles;
    const std::size_t count = ReadObjectStyles(styleText, StyleUse::kLine, work, styles);
    const bool perspective = context.perspectiveFrame != 0;
    for (const PortrayalStyle& style : std::span(styles).first(count)) {
        const std::span<f64> lengths = style.Lengths();
        for (f64& length : lengths)
            length *= k;
        const LineStroke stroke = ResolveLineStroke(style, attributes, k, perspective);
        const auto offset = [&](std::span<const DoublePoint> part) {
            return OffsetIntoScratch(part, stroke.offset);
        };

        const std::span<const u16> codes = style.Codes();
        if (!codes.empty()) {
            // The glyphs take the DC's text colour.
            context.SetDCTextColour(dc, context.AdjustLineColour(stroke.colour));
            GlyphRow row(codes, lengths);
            TextAlongLineParams params;
            params.dc = dc;
            params.fontName = style.fontName.data();
            params.glyphs = std::span(row.glyphs).first(row.count);
            params.advances = std::span(row.advances).first(row.count);
            params.size = style.size * pixelsPerPoint;
            params.referenceAngle = RoundToInt(style.o);
            params.repeat = true;
            ForEachPart(points, partSizes, [&](std::span<const DoublePoint> part) {
                DrawLineGlyphs(offset(part), params);
            });
            continue;
        }

        const bool band = perspective && stroke.thick;
        // A pen the canvas cannot take would leave the previous style's width in force.
        if (!band && !(stroke.width <= kWidestPen)) continue;
        CanvasSetColour(canvas, context.AdjustFillColour(stroke.colour));
        if (band) {
            CanvasSetPenWidth(canvas, 1);
        } else {
            CanvasSetPenWidthF(canvas, stroke.width);
        }
        ForEachPart(points, partSizes, [&](std::span<const DoublePoint> part) {
            if (lengths.empty()) {
                DrawSolidPolyline(canvas, offset(part), stroke.width, stroke.thick);
            } else {
                DrawDashedPolyline(dc, canvas, offset(part), lengths, stroke.width, stroke.thick);
            }
        });
    }
}

void jPres1650::DrawSolidPolyline(RasterCanvas* canvas, std::span<const DoublePoint> points,
                                  f64 width, bool thick) {
    jDrawContext& context = GetContext();
    if (context.perspectiveFrame == 0) {
        DrawClippedSegments(canvas, points);
        return;
    }
    if (thick) {
        context.DrawWidePolyline3D(canvas, points, width * 0.5);
        return;
    }
    // Points that do not project near the view are passed over: the line joins the points on
    // either side of them.
    std::optional<DoublePoint> previous;
    for (const DoublePoint& p : points) {
        DoublePoint q = p;
        if (!PerspectiveProject(p.x, p.y, q.x, q.y) || q.x < -kFarPoint || q.x > kFarPoint ||
            q.y > kFarPoint) {
            continue;
        }
        if (previous)
            CanvasDrawLineF(canvas, previous->x, previous->y, q.x, q.y, -1.0, kCurrentColour);
        previous = q;
    }
}

void jPres1650::DrawDashedPolyline(platform::HDC dc, RasterCanvas* canvas,
                                   std::span<const DoublePoint> points,
                                   std::span<const f64> lengths, f64 width, bool thick) {
    jDrawContext& context = GetContext();
    const bool perspective = context.perspectiveFrame != 0;
    if (perspective && thick) {
        context.DrawDashedBand(dc, points, lengths, width * 0.5);
        return;
    }
    // A thin line in perspective is dashed after projection; each dash is a plain line.
    const std::span<const DoublePoint> walked =
        perspective ? std::span<const DoublePoint>(ProjectIntoScratch(points)) : points;
    DashStyle style;
    style.Init(0, 0.0, false, {}, {}, false, &context);
    WalkDashPattern(walked, lengths, true, style,
                    [canvas](const DashPiece& piece, const DashStyle& pieceStyle) {
                        DrawBandPiece(canvas, piece, pieceStyle);
                    });
}

void jPres1650::DrawLineGlyphs(std::span<const DoublePoint> points,
                               const TextAlongLineParams& params) {
    jDrawContext& context = GetContext();
    if (context.perspectiveFrame == 0) {
        const std::span<IntPoint> rounded = IntScratch().first(points.size());
        RoundPointsToInt(points, rounded);
        context.DrawTextAlongLine(params, rounded);
        return;
    }
    ClipPolyline(
        ProjectIntoScratch(points), ToClipRect(BuildRect()),
        [&](std::span<const DoublePoint> piece) { DrawTextAlongPiece(context, params, piece); });
}

std::span<DoublePoint> jPres1650::ProjectIntoScratch(std::span<const DoublePoint> points) {
    const std::span<DoublePoint> projected = DoubleScratch().first(points.size());
    if (points.data() != projected.data())
        std::copy(points.begin(), points.end(), projected.begin());
    ProjectPolylineBreakingAtHorizon(projected);
    return projected;
}

std::span<const DoublePoint> jPres1650::OffsetIntoScratch(std::span<const DoublePoint> points,
                                                          f64 offset) {
    if (offset == 0.0) return points;
    const std::span<DoublePoint> out = DoubleScratch();
    return out.first(OffsetPolyline(points, offset, out));
}

}  // namespace mv
