// The on-screen touch buttons: six squares with rounded corners at the edges of the map, where
// the view's tap zones are, each with its symbol.
#include <array>
#include <cmath>

#include "app/document/maravel_doc.h"
#include "app/view/app_context.h"
#include "app/view/tap_zones.h"
#include "core/draw/overlays/arrow_head.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"

namespace mv {
namespace {

using platform::Point;

// What every button of one painting shares: its units, its pen and brush, and its mode.
struct ButtonPainter {
    HDC dc;
    f64 pp;  // pixels per point
    i32 s;   // the button's side
    i32 w;   // the unit of the symbols
    i32 r;   // the corners
    bool thin;
    platform::Pen pen;
    platform::Brush brush;

    // n points in pixels.
    i32 P(f64 n) const { return static_cast<i32>(pp * n + 0.5); }

    void Frame(i32 left, i32 top, i32 right, i32 bottom) const {
        platform::RoundRect(dc, left, top, right, bottom, r, r);
    }
    // A symbol filled without an outline, or in thin mode its closed outline.
    void Solid(std::span<const Point> points) const {
        if (thin) {
            platform::Polyline(dc, points);
            return;
        }
        const platform::Pen outline =
            dc->SelectPen(platform::Pen{.style = platform::PenStyle::kNull});
        const platform::Brush fill = dc->SelectBrush(brush);
        platform::Polygon(dc, points);
        dc->SelectBrush(fill);
        dc->SelectPen(outline);
    }
    void Line(i32 x1, i32 y1, i32 x2, i32 y2) const {
        platform::MoveTo(dc, x1, y1);
        platform::LineTo(dc, x2, y2);
    }
};

void DrawMenuButton(const ButtonPainter& b, i32 xr, i32 m) {
    const i32 s = b.s;
    const i32 w = b.w;
    b.Frame(xr + w, m + w, xr + s - w, m + s - w);
    const i32 columns[2][2] = {{xr + 5 * w, xr + (s - w) / 2}, {xr + (s + w) / 2, xr + s - 5 * w}};
    const i32 rows[3][2] = {{b.P(9), b.P(14)}, {b.P(17), s - b.P(17)}, {s - b.P(14), s - b.P(9)}};
    for (const auto& column : columns) {
        for (const auto& row : rows) {
            platform::Rectangle(b.dc, column[0], row[0] + m, column[1], row[1] + m);
        }
    }
}

void DrawZoomButtons(const ButtonPainter& b, i32 m, i32 xr, i32 yb) {
    const i32 s = b.s;
    const i32 w = b.w;
    const i32 h = s / 2;
    const i32 q = 2 * s / 7;
    const i32 e = 5 * s / 7;
    b.Frame(m + w, yb + w, m + s - w, yb + s - w);
    const std::array<Point, 13> plus{{{m + q, yb + h - w},
                                      {m + h - w, yb + h - w},
                                      {m + h - w, yb + q},
                                      {m + h + w, yb + q},
                                      {m + h + w, yb + h - w},
                                      {m + e, yb + h - w},
                                      {m + e, yb + h + w},
                                      {m + h + w, yb + h + w},
                                      {m + h + w, yb + e},
                                      {m + h - w, yb + e},
                                      {m + h - w, yb + h + w},
                                      {m + q, yb + h + w},
                                      {m + q, yb + h - w}}};
    b.Solid(plus);
    b.Frame(xr + w, yb + w, xr + s - w, yb + s - w);
    const std::array<Point, 5> minus{{{xr + q, yb + h - w},
                                      {xr + e, yb + h - w},
                                      {xr + e, yb + h + w},
                                      {xr + q, yb + h + w},
                                      {xr + q, yb + h - w}}};
    b.Solid(minus);
}

void DrawFullScreenButton(const ButtonPainter& b, i32 m, bool fullScreen) {
    const i32 s = b.s;
    b.Frame(m + b.w, m + b.w, m + s - b.w, m + s - b.w);
    const i32 a = static_cast<i32>(s * 0.24);
    const i32 depth = static_cast<i32>(s * 0.16);
    const i32 c = static_cast<i32>(s * 0.08);
    const auto at = [&](f64 factor) { return static_cast<i32>(s * factor) + m; };
    // Out of the button while the frame is not full screen, into it while it is.
    if (!fullScreen) {
        AppContext::DrawArrow(b.dc, at(0.65), at(0.15), a, c, a, depth);
        AppContext::DrawArrow(b.dc, at(0.35), at(0.85), a, c, -a, -depth);
    } else {
        AppContext::DrawArrow(b.dc, at(0.65), at(0.55), a, c, -a, -depth);
        AppContext::DrawArrow(b.dc, at(0.35), at(0.45), a, c, a, depth);
    }
}

// The frame of a button of the middle row and its sheet: an open outline from the top edge's
// end `topEnd` points in from the right, round by the left, to the right edge's end `rightEnd`
// points down.
void DrawSheetButton(const ButtonPainter& b, i32 x0, i32 y0, f64 topEnd, f64 rightEnd) {
    const i32 s = b.s;
    b.Frame(x0 + b.w, y0, x0 + s - b.w, y0 + s);
    const std::array<Point, 5> sheet{{{x0 + s - b.P(topEnd), y0 + b.P(12)},
                                      {x0 + b.P(13), y0 + b.P(12)},
                                      {x0 + b.P(13), y0 + s - b.P(12)},
                                      {x0 + s - b.P(13), y0 + s - b.P(12)},
                                      {x0 + s - b.P(13), y0 + b.P(rightEnd) - (b.thin ? 1 : 0)}}};
    platform::Polyline(b.dc, sheet);
}

void DrawBookmarkButton(const ButtonPainter& b, i32 x0, i32 y0) {
    const i32 s = b.s;
    const i32 w = b.w;
    DrawSheetButton(b, x0, y0, 16, 16);
    const Point p0{x0 + s - b.P(13), y0 + b.P(12) - b.P(3)};
    const std::array<Point, 6> pencil{
        {p0,
         {x0 + b.P(13) + b.P(5), y0 + s - b.P(12) - b.P(8)},
         {x0 + b.P(13) + w, y0 + s - b.P(12) - w},
         {x0 + b.P(13) + b.P(5) + b.P(3), y0 + s - b.P(12) - b.P(8) + w},
         {x0 + s - b.P(13) + b.P(3), y0 + b.P(12) - b.P(3) + w},
         p0}};
    b.Solid(pencil);
}

void DrawFindButton(const ButtonPainter& b, i32 xr, i32 ym) {
    const i32 s = b.s;
    const i32 w = b.w;
    DrawSheetButton(b, xr, ym, 21, 20);
    const i32 radius = b.P(5);
    const i32 cx = xr + s - b.P(13) - w;
    const i32 cy = ym + b.P(12) + w;
    platform::Ellipse(b.dc, cx - radius, cy - radius, cx + radius, cy + radius);
    const i32 k = RoundToInt(radius / std::sqrt(2.0));
    b.Line(cx - 2 * k, cy + 2 * k, cx - k, cy + k);
}

void DrawArrowHeadOutline(const ButtonPainter& b, IntPoint centre, f64 radius,
                          std::array<IntPoint, 4>& head) {
    MakeArrowHead(centre, static_cast<f64>(static_cast<float>(radius)), 0.0, head);
    const std::array<Point, 5> outline{{{head[0].x, head[0].y},
                                        {head[1].x, head[1].y},
                                        {head[2].x, head[2].y},
                                        {head[3].x, head[3].y},
                                        {head[0].x, head[0].y}}};
    platform::Polyline(b.dc, outline);
}

// The position button: the receiver's glyph while it is off or hears nothing, the vehicle's
// arrow while the map does not follow it, the arrow over a route while it follows to a finish.
void DrawPositionButton(AppContext& context, const ButtonPainter& b, i32 xc, i32 yb,
                        platform::ColourRef colour) {
    constexpr i32 kNoSignal = 2;
    const i32 s = b.s;
    const i32 w = b.w;
    const bool off = context.GetGpsState() == 0 || context.GetFixState() == kNoSignal;
    if (!off && context.followGps && !context.GetRouteFinish(nullptr)) return;
    b.Frame(xc, yb + w, xc + s, yb + s - w);
    if (off) {
        context.SetDCTextColour(b.dc, colour);
        context.DrawHaloText(b.dc, xc + s / 2, yb + s / 2 + RoundToInt(b.pp * 4), u"S52-C",
                             b.pp * 70, 0, 24, 0, false, u"4");
        return;
    }
    std::array<IntPoint, 4> head;
    if (!context.followGps) {
        DrawArrowHeadOutline(b, {xc + s / 2, yb + s / 2 + w}, b.pp * 12, head);
        return;
    }
    DrawArrowHeadOutline(b, {xc + s / 2, yb + 3 * s / 4 + w}, b.pp * 8, head);
    const i32 c = xc + s / 2;
    if (context.displayMode == 0) {
        b.Line(c - w, head[2].y, c - w, yb + 3 * w);
        b.Line(xc + 3 * w, yb + 5 * w, c - w, yb + 5 * w);
        b.Line(c + w, head[2].y, c + w, yb + 3 * w);
        b.Line(xc + s - 3 * w, head[2].y - 2 * w, c + w, head[2].y - 2 * w);
        return;
    }
    const std::array<Point, 6> route{{{head[3].x - w, head[0].y},
                                      {xc + 3 * w, head[0].y},
                                      {xc + 3 * w, yb + 3 * w},
                                      {xc + s - 3 * w, yb + 3 * w},
                                      {xc + s - 3 * w, head[0].y},
                                      {head[1].x + w, head[0].y}}};
    platform::Polyline(b.dc, route);
}

}  // namespace

void AppContext::DrawArrow(HDC dc, i32 x, i32 y, i32 a, i32 b, i32 c, i32 d) {
    const std::array<Point, 8> arrow{{{x, y},
                                      {x + a, y + c},
                                      {x + b, y + c},
                                      {x + b, y + c + d},
                                      {x - b, y + c + d},
                                      {x - b, y + c},
                                      {x - a, y + c},
                                      {x, y}}};
    platform::Polyline(dc, arrow);
}

void AppContext::DrawTouchButtons(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    if (dc == nullptr || touchButtons == 0 || (touchButtons & touch_button::kInvisible) != 0) {
        return;
    }
    i32 m = 0;
    i32 s = 0;
    const f64 pp = GetTapZoneSize(m, s);
    const bool thin = GetGpsState() > 0;
    const i32 w = RoundToInt(pp * 2);
    i32 width = thin ? static_cast<i32>(pp) : w;
    if (no1PixLine != 0 && width <= 1) width = 2;
    const platform::ColourRef colour =
        Palette().night ? MakeColour(64, 64, 64) : MakeColour(160, 160, 160);
    const ButtonPainter b{
        .dc = dc,
        .pp = pp,
        .s = s,
        .w = w,
        .r = s / 3,
        .thin = thin,
        .pen = platform::CreatePen(platform::PenStyle::kSolid, width, colour),
        .brush = platform::CreateSolidBrush(colour),
    };
    const platform::Pen oldPen = dc->SelectPen(b.pen);
    const platform::Brush oldBrush = dc->SelectBrush(platform::NullBrush());
    const i32 xr = right - m - s;
    const i32 yb = bottom - m - s;
    const i32 ym = (top - s + bottom) / 2;
    const i32 xc = (left + right - s) / 2;
    DrawMenuButton(b, xr, m);
    if ((touchButtons & touch_button::kZoom) != 0) DrawZoomButtons(b, m, xr, yb);
    if ((touchButtons & touch_button::kFullScreen) != 0) {
        DrawFullScreenButton(b, m, document != nullptr && document->IsFullScreen());
    }
    if ((touchButtons & touch_button::kBookmarks) != 0) DrawBookmarkButton(b, left + m, ym);
    if ((touchButtons & touch_button::kFind) != 0) DrawFindButton(b, xr, ym);
    if ((touchButtons & touch_button::kPosition) != 0 && comPort != 0) {
        DrawPositionButton(*this, b, xc, yb, colour);
    }
    dc->SelectBrush(oldBrush);
    dc->SelectPen(oldPen);
}

}  // namespace mv
