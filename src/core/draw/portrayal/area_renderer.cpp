// The area renderer: each style of an area object fills the area with a colour or covers it with
// a grid of one glyph, cut to the area's outline through the canvas mask. Outlines are line
// objects of their own.
#include <algorithm>
#include <array>

#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/pres1650.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/map/cells/chart.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/feature_extent.h"
#include "core/window/portrayal/object_styles.h"

namespace mv {
namespace {

constexpr f64 kGlyphSizeExtra = 1.5;
// Patterns are bounded: a grid needing this many columns from the view's left side, or this many
// rows from its top, is not drawn.
constexpr f64 kMaxColumns = 2000.0;
constexpr f64 kMaxRows = 1000.0;

}  // namespace

void jPres1650::DrawArea(platform::HDC dc, DrawWorkArea& work, bool quick,
                         const jVertexBuffer& buffer, u32 geoRef, const ChartObject& object) {
    if (!buffer.HasPoints()) return;
    jDrawContext& context = GetContext();
    RasterCanvas* canvas = context.GetSurface(dc);
    if (canvas == nullptr) return;

    const f64 k = pixelsPerHundredthMm;
    AreaPatternAttributes pattern;
    i64 objectColour = -1;
    std::u16string_view styleText;
    const bool shown = VisitAttributes(object, [&](const ObjectAttribute& attribute) {
        if (TakeStyleAttribute(attribute, styleText, objectColour)) return;
        switch (GetAttributeCode(attribute)) {
            case kAttributeColumnStep:
                pattern.horizontalStep = RoundToInt(GetAttributeValue(attribute, k));
                break;
            case kAttributeRowStep:
                pattern.verticalStep = RoundToInt(GetAttributeValue(attribute, k));
                break;
            case kAttributeSizeFactor:
                pattern.glyphFactor = GetAttributeF32(attribute);
                break;
            default:
                break;
        }
    });
    if (!shown) return;

    std::array<PortrayalStyle, kMaxStyles> styles;
    const std::size_t count = ReadObjectStyles(styleText, StyleUse::kArea, work, styles);
    const std::span<const DoublePoint> points = Points(buffer);
    const std::span<const u32> parts = PartSizes(buffer);
    for (const PortrayalStyle& style : std::span(styles).first(count)) {
        const ColourRef colour = context.AdjustPanelColour(ChosenColour(style, objectColour));
        if (style.Codes().empty()) {
            BuildAreaPath(canvas, points, parts);
            CanvasFillPath(canvas, colour);
        } else if (!quick) {
            // Patterns are the expensive part: quick frames show the fills only.
            DrawAreaPattern(canvas, style, pattern, colour, geoRef, points, parts);
        }
    }
}

std::optional<ClipRect> jPres1650::AreaExtent(u32 geoRef) const {
    return FeatureViewExtent(Chart(), geoRef);
}

void jPres1650::DrawAreaPattern(RasterCanvas* canvas, const PortrayalStyle& style,
                                const AreaPatternAttributes& attributes, ColourRef colour,
                                u32 geoRef, std::span<const DoublePoint> points,
                                std::span<const u32> partSizes) {
    jDrawContext& context = GetContext();
    const std::optional<ClipRect> extent = AreaExtent(geoRef);
    if (!extent) return;
    f64 x1 = extent->left, y1 = extent->top, x2 = extent->right, y2 = extent->bottom;
    const bool perspective = context.perspectiveFrame != 0;
    if (perspective) {
        const DoublePoint topLeft = PerspectiveProjected(x1, y1);
        const DoublePoint bottomRight = PerspectiveProjected(x2, y2);
        x1 = std::min(topLeft.x, PerspectiveProjected(x1, y2).x);
        x2 = std::max(bottomRight.x, PerspectiveProjected(x2, y1).x);
        y1 = topLeft.y;
        y2 = bottomRight.y;
    }
    const ViewRect view = context.GetViewRect();
    // Patterns far up toward the horizon are too small to make out.
    if (perspective && y2 < static_cast<f64>((i64{view.top} + view.bottom) / 4)) return;
    // The grid starts at the box's corner cut to the view, so that it stands still on the screen
    // while an edge of the view cuts the area.
    x1 = std::max(x1, static_cast<f64>(view.left));
    x2 = std::min(x2, static_cast<f64>(view.right));
    y1 = std::max(y1, static_cast<f64>(view.top));
    y2 = std::min(y2, static_cast<f64>(view.bottom));

    const f64 k = pixelsPerHundredthMm;
    const std::span<f64> columnSteps = style.Lengths();
    const std::span<f64> rowSteps = style.VerticalSteps();
    i64 h = attributes.horizontalStep + (columnSteps.empty() ? 0 : RoundToInt(columnSteps[0] * k));
    i64 v = attributes.verticalStep + (rowSteps.empty() ? 0 : RoundToInt(rowSteps[0] * k));

    CanvasClearMask(canvas, 0);
    BuildAreaPath(canvas, points, partSizes);
    CanvasMaskPath(canvas, 1);
    CanvasSetMaskMode(canvas, 1);
    const auto drawGrid = [&] {
        f64 size = style.size * pixelsPerPoint * attributes.glyphFactor + kGlyphSizeExtra;
        if (size < 0.0) size = -size;
        CanvasSetTextAlign(canvas, kAlignBaseline);
        // A size the font engine refuses (or NaN) would draw in whatever font came before.
        if (CanvasSelectFontEx(canvas, style.fontName.data(), 0, 0, 0, 0, size, 100.0, 0.0, 0.0,
                               colour) == 0) {
            return;
        }
        const char16_t glyph = static_cast<char16_t>(style.Codes()[0]);
        if (h == 0 || v == 0) {
            platform::Size measured{};
            CanvasGetTextExtent(canvas, &measured, &glyph, 1);
            if (h == 0) {
                h = measured.cx;
                if (v == 0) v = measured.cy;
            } else {
                v = measured.cy;
            }
        }
        const f64 ox = style.x * k;
        const f64 oy = style.y * k;
        const f64 yEnd = y2 + static_cast<f64>(v);
        if (h <= 0 || v <= 0 || y1 >= yEnd) return;
        const f64 columnStep = static_cast<f64>(h);
        const f64 rowStep = static_cast<f64>(v);
        if (!(x2 / columnStep < kMaxColumns) || !(yEnd / rowStep < kMaxRows) ||
            !((x2 - x1) / columnStep < kMaxColumns) || !((yEnd - y1) / rowStep < kMaxRows)) {
            return;
        }
        for (f64 y = y1; y < yEnd; y += rowStep) {
            for (f64 x = x1; x < x2; x += columnStep)
                CanvasDrawTextF(canvas, x + ox, y + oy, &glyph, 1);
        }
    };
    drawGrid();
    CanvasSetMaskMode(canvas, 0);
}

}  // namespace mv
