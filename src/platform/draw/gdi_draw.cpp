#include "platform/draw/gdi_draw.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/gdi_shapes.h"
#include "platform/draw/gdi_span_mask.h"

namespace mv::platform {
namespace {

bool Draws(const Pen& pen) {
    return pen.style != PenStyle::kNull;
}

bool Fills(const Brush& brush) {
    return brush.style != BrushStyle::kNull;
}

void AddPenLine(SpanMask& mask, const Pen& pen, Point from, Point to) {
    if (pen.width > 1) {
        AddWideLine(mask, from, to, pen.width);
    } else {
        AddThinLine(mask, from, to);
    }
}

// The pixels the context's pen covers along the points, joining the last to the first when
// `closed`.
SpanMask PenPath(HDC dc, const Bitmap16& bitmap, std::span<const Point> points, bool closed) {
    SpanMask mask(bitmap.width, bitmap.height);
    if (!Draws(dc->SelectedPen())) return mask;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        AddPenLine(mask, dc->SelectedPen(), points[i], points[i + 1]);
    }
    if (closed && points.size() > 1) {
        AddPenLine(mask, dc->SelectedPen(), points.back(), points.front());
    }
    return mask;
}

// Paints an inside with the brush and then an outline with the pen, both through the raster
// operation.
void PaintFigure(HDC dc, Bitmap16& bitmap, SpanMask& inside, SpanMask& outline) {
    const BitmapChannels channels(bitmap);
    if (Fills(dc->SelectedBrush())) {
        inside.Paint(bitmap, channels.ToPixel(dc->SelectedBrush().colour), dc->RasterOperation());
    }
    if (Draws(dc->SelectedPen())) {
        outline.Paint(bitmap, channels.ToPixel(dc->SelectedPen().colour), dc->RasterOperation());
    }
}

// Rectangle, RoundRect and Ellipse: a box with corners of radii rx and ry, outlined inside its
// edge by the pen's width.
bool DrawBox(HDC dc, i32 left, i32 top, i32 right, i32 bottom, f64 rx, f64 ry) {
    Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr) return false;
    const f64 l = std::min(left, right), r = std::max(left, right);
    const f64 t = std::min(top, bottom), b = std::max(top, bottom);
    SpanMask outer(bitmap->width, bitmap->height);
    AddRoundedBox(outer, l, t, r, b, rx, ry);
    if (!Draws(dc->SelectedPen())) {
        SpanMask none(bitmap->width, bitmap->height);
        PaintFigure(dc, *bitmap, outer, none);
        return true;
    }
    const f64 w = std::max(dc->SelectedPen().width, 1);
    SpanMask inner(bitmap->width, bitmap->height);
    AddRoundedBox(inner, l + w, t + w, r - w, b - w, std::max(rx - w, 0.0), std::max(ry - w, 0.0));
    outer.Subtract(inner);
    PaintFigure(dc, *bitmap, inner, outer);
    return true;
}

}  // namespace

bool SetPixel(HDC dc, i32 x, i32 y, ColourRef colour) {
    Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr) return false;
    if (x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return true;
    bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width + x] =
        BitmapChannels(*bitmap).ToPixel(colour);
    return true;
}

ColourRef GetPixel(HDC dc, i32 x, i32 y) {
    const Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) {
        return kInvalidColour;
    }
    return BitmapChannels(*bitmap).ToColour(
        bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width + x]);
}

Point MoveTo(HDC dc, i32 x, i32 y) {
    if (dc == nullptr) return Point{};
    return dc->SetCurrentPosition(Point{x, y});
}

bool LineTo(HDC dc, i32 x, i32 y) {
    if (dc == nullptr) return false;
    const Point line[] = {dc->SetCurrentPosition(Point{x, y}), Point{x, y}};
    return Polyline(dc, line);
}

bool Polyline(HDC dc, std::span<const Point> points) {
    Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr) return false;
    SpanMask outline = PenPath(dc, *bitmap, points, false);
    SpanMask none(bitmap->width, bitmap->height);
    PaintFigure(dc, *bitmap, none, outline);
    return true;
}

bool Polygon(HDC dc, std::span<const Point> points) {
    Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr) return false;
    std::vector<PointF> corners;
    corners.reserve(points.size());
    for (const Point& point : points)
        corners.push_back(PointF{1.0 * point.x, 1.0 * point.y});
    SpanMask inside(bitmap->width, bitmap->height);
    AddPolygon(inside, corners);
    SpanMask outline = PenPath(dc, *bitmap, points, true);
    inside.Subtract(outline);
    PaintFigure(dc, *bitmap, inside, outline);
    return true;
}

bool Rectangle(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    return DrawBox(dc, left, top, right, bottom, 0.0, 0.0);
}

bool Ellipse(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    return DrawBox(dc, left, top, right, bottom, std::abs(1.0 * right - left) / 2.0,
                   std::abs(1.0 * bottom - top) / 2.0);
}

bool RoundRect(HDC dc, i32 left, i32 top, i32 right, i32 bottom, i32 cornerWidth,
               i32 cornerHeight) {
    const f64 width = std::abs(1.0 * right - left);
    const f64 height = std::abs(1.0 * bottom - top);
    return DrawBox(dc, left, top, right, bottom, std::min(std::abs(1.0 * cornerWidth), width) / 2.0,
                   std::min(std::abs(1.0 * cornerHeight), height) / 2.0);
}

bool FillRect(HDC dc, const Rect& rect, const Brush& brush) {
    Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr) return false;
    if (!Fills(brush)) return true;
    SpanMask inside(bitmap->width, bitmap->height);
    AddRoundedBox(inside, rect.left, rect.top, rect.right, rect.bottom, 0.0, 0.0);
    inside.Paint(*bitmap, BitmapChannels(*bitmap).ToPixel(brush.colour), RasterOp::kCopyPen);
    return true;
}

bool FillRect(HDC dc, const Rect& rect, ColourRef colour) {
    return FillRect(dc, rect, CreateSolidBrush(colour));
}

}  // namespace mv::platform
