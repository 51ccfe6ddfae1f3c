#include "classic/draw/area_pattern.h"

#include <algorithm>
#include <vector>

#include "classic/draw/pres_1650.h"
#include "classic/draw/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/feature_extent.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_raster_blit.h"
#include "platform/draw/monochrome_bitmap.h"
#include "platform/draw/stock_objects.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

// Mask bitmaps are as wide as the box rounded up to whole 32-pixel words.
constexpr i32 kMaskWordBits = 32;
constexpr platform::ColourRef kMaskWhite = platform::RgbColour(255, 255, 255);

// The hull of the four corners of `extent` seen through the perspective.
ClipRect ProjectedHull(const PerspectiveTransform& transform, const ClipRect& extent) {
    const f64 xs[2] = {extent.left, extent.right};
    const f64 ys[2] = {extent.top, extent.bottom};
    ClipRect hull{0.0, 0.0, 0.0, 0.0};
    bool first = true;
    for (const f64 x : xs) {
        for (const f64 y : ys) {
            f64 px = x;
            f64 py = y;
            transform.Project(x, y, px, py);
            if (first) {
                hull = {px, py, px, py};
                first = false;
            }
            hull.left = std::min(hull.left, px);
            hull.right = std::max(hull.right, px);
            hull.top = std::min(hull.top, py);
            hull.bottom = std::max(hull.bottom, py);
        }
    }
    return hull;
}

// A monochrome bitmap with a context drawing on it, black all over; no bitmap without the
// memory. It stays where it is made, as the context keeps the bitmap's address.
class MaskSurface {
public:
    MaskSurface(platform::HDC like, i32 width, i32 height)
        : bitmap_(platform::CreateMonochromeBitmap(width, height)),
          dc_(platform::CreateCompatibleDC(like)) {
        if (!bitmap_) return;
        dc_->SelectBitmap(bitmap_->Get());
        platform::FillRect(dc_.get(), {0, 0, width, height}, platform::kStockBlackBrush);
    }
    MaskSurface(const MaskSurface&) = delete;
    MaskSurface& operator=(const MaskSurface&) = delete;

    bool Usable() const { return bitmap_.has_value(); }
    platform::HDC dc() const { return dc_.get(); }

private:
    std::optional<platform::MemoryBitmap> bitmap_;
    std::unique_ptr<platform::DeviceContext> dc_;
};

}  // namespace

std::optional<PatternBox> CutPatternBox(const ClipRect& extent, const ViewRect& view) {
    const f64 left = std::max(extent.left, static_cast<f64>(view.left));
    const f64 right = std::min(extent.right, static_cast<f64>(view.right));
    const f64 top = std::max(extent.top, static_cast<f64>(view.top));
    const f64 bottom = std::min(extent.bottom, static_cast<f64>(view.bottom));
    const PatternBox box{RoundToInt(left), RoundToInt(top), RoundToInt(right - left),
                         RoundToInt(bottom - top)};
    // An empty box would make bitmaps of no size: there is nothing to pattern.
    if (box.width <= 0 || box.height <= 0) return std::nullopt;
    return box;
}

std::optional<PatternSteps> PatternGridSteps(const PortrayalStyle& style,
                                             const PatternAttributes& attributes,
                                             f64 pixelsPerHundredthMm, platform::Size glyph) {
    const std::span<f64> columns = style.Lengths();
    const std::span<f64> rows = style.VerticalSteps();
    PatternSteps steps{attributes.columnStep, attributes.rowStep};
    if (!columns.empty()) steps.column += RoundToInt(columns[0] * pixelsPerHundredthMm);
    if (!rows.empty()) steps.row += RoundToInt(rows[0] * pixelsPerHundredthMm);
    if (steps.column == 0) {
        steps.column = glyph.cx;
        if (steps.row == 0) steps.row = glyph.cy;
    } else if (steps.row == 0) {
        steps.row = glyph.cy;
    }
    if (steps.column <= 0 || steps.row <= 0) return std::nullopt;
    return steps;
}

void DrawAreaPattern(jPres1650& presentation, platform::HDC dc, const PortrayalStyle& style,
                     const PatternAttributes& attributes, platform::ColourRef colour, u32 geoRef,
                     std::span<const platform::Point> outline) {
    std::optional<ClipRect> extent = FeatureViewExtent(presentation.Chart(), geoRef);
    if (!extent) return;
    jWinContext& window = presentation.Window();
    const ViewRect view = window.GetViewRect();
    if (presentation.InPerspective()) {
        extent = ProjectedHull(window.Perspective(), *extent);
        // Patterns far up towards the horizon are too small to make out.
        if (extent->bottom < static_cast<f64>((i64{view.top} + view.bottom) / 4)) return;
    }
    const std::optional<PatternBox> box = CutPatternBox(*extent, view);
    if (!box) return;
    const i32 width = (box->width + kMaskWordBits - 1) / kMaskWordBits * kMaskWordBits;
    const MaskSurface shape(dc, width, box->height);
    const MaskSurface glyphs(dc, width, box->height);
    if (!shape.Usable() || !glyphs.Usable()) return;

    std::vector<platform::Point> moved(outline.size());
    std::transform(outline.begin(), outline.end(), moved.begin(), [&](platform::Point p) {
        return platform::Point{SaturateToInt(static_cast<f64>(p.x) - box->left),
                               SaturateToInt(static_cast<f64>(p.y) - box->top)};
    });
    shape.dc()->SelectPen(platform::kStockNullPen);
    shape.dc()->SelectBrush(platform::kStockWhiteBrush);
    platform::Polygon(shape.dc(), moved);

    platform::HDC glyphDc = glyphs.dc();
    glyphDc->SetTextColour(kMaskWhite);
    glyphDc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    glyphDc->SetTextAlign({platform::TextAlignX::kLeft, platform::TextAlignY::kBaseline});
    const f64 a = presentation.Scale().pixelsPerPoint;
    // Negated before it is rounded, so that the largest size saturates instead of overflowing.
    glyphDc->SelectFont(platform::CreateFont(
        style.fontName.data(), RoundToInt(-(style.size * attributes.glyphFactor * a))));
    const char16_t code = static_cast<char16_t>(style.Codes()[0]);
    const std::u16string_view glyph(&code, 1);
    platform::Size extentOfGlyph;
    platform::GetTextExtentExPoint(glyphDc, glyph, 0, nullptr, {}, &extentOfGlyph);
    const f64 b = presentation.Scale().pixelsPerHundredthMm;
    const std::optional<PatternSteps> steps = PatternGridSteps(style, attributes, b, extentOfGlyph);
    if (!steps) return;
    const i64 offset = RoundToInt(style.x * b);
    for (i64 j = 0; j < box->height + steps->row; j += steps->row) {
        for (i64 i = 0; i < width; i += steps->column) {
            platform::ExtTextOut(glyphDc, SaturateToInt(static_cast<f64>(i + offset)),
                                 SaturateToInt(static_cast<f64>(j + offset)), {}, nullptr, glyph);
        }
    }

    platform::BitBlt(glyphDc, 0, 0, width, box->height, shape.dc(), 0, 0,
                     platform::BlitOperation::kSourceAnd);
    const platform::ColourRef oldText = dc->SetTextColour(kMaskWhite);
    const platform::ColourRef oldBackground = dc->SetBackgroundColour(0);
    platform::BitBlt(dc, box->left, box->top, width, box->height, glyphDc, 0, 0,
                     platform::BlitOperation::kSourceAnd);
    dc->SetTextColour(0);
    dc->SetBackgroundColour(colour);
    platform::BitBlt(dc, box->left, box->top, width, box->height, glyphDc, 0, 0,
                     platform::BlitOperation::kSourcePaint);
    dc->SetTextColour(oldText);
    dc->SetBackgroundColour(oldBackground);
}

}  // namespace mv::classic
