#include "core/window/rubber_band.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/draw/gdi_draw.h"

namespace mv {

void RubberBand::Begin(HWND w, i32 x, i32 y) {
    window = w;
    start = end = IntPoint{x, y};
    active = true;
}

void RubberBand::Track(i32 x, i32 y) {
    if (!active) return;
    if (platform::GetCapture() == window) {
        DrawOnWindow();  // takes the band as last drawn away
    } else {
        platform::SetCapture(window);
    }
    end = IntPoint{x, y};
    ClampToWindow(end);
    DrawOnWindow();
}

bool RubberBand::End(i32 x, i32 y, IntPoint* startOut, IntPoint* endOut) {
    IntPoint last{x, y};
    if (endOut != nullptr) *endOut = last;
    if (!active) return false;
    active = false;
    if (platform::GetCapture() != window) return false;
    platform::ReleaseCapture();
    DrawOnWindow();
    ClampToWindow(last);
    if (endOut != nullptr) *endOut = last;
    if (startOut != nullptr) *startOut = start;
    return std::abs(start.x - last.x) > minimumSize && std::abs(start.y - last.y) > minimumSize;
}

void RubberBand::Redraw(HDC dc) {
    if (!active) return;
    if (dc != nullptr) {
        DrawXor(dc);
    } else {
        DrawOnWindow();
    }
}

void RubberBand::DrawOnWindow() const {
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(window);
    DrawXor(dc.get());
}

void RubberBand::DrawXor(HDC dc) const {
    if (dc == nullptr) return;
    const platform::Pen oldPen = dc->SelectPen(platform::Pen{});
    const platform::RasterOp oldOp = dc->SetRasterOperation(platform::RasterOp::kNot);
    const std::array<platform::Point, 5> corners{{{start.x, start.y},
                                                  {end.x, start.y},
                                                  {end.x, end.y},
                                                  {start.x, end.y},
                                                  {start.x, start.y}}};
    platform::Polyline(dc, corners);
    dc->SetRasterOperation(oldOp);
    dc->SelectPen(oldPen);
}

void RubberBand::ClampToWindow(IntPoint& p) const {
    const platform::Rect client = platform::GetClientRect(window);
    if (client.right <= client.left || client.bottom <= client.top) {
        p = start;
        return;
    }
    const f64 q = static_cast<f64>(client.right - client.left) / (client.bottom - client.top);
    const IntPoint s = start;
    p.x = std::clamp(p.x, client.left, client.right - 1);
    p.y = std::clamp(p.y, client.top, client.bottom - 1);
    // Each pass that does not end collapses one side of the band to the start's row or column,
    // so a band that fits is found within a few passes; a band that keeps coming back to the
    // same corner (a start on the window's edge) has no end in the window's proportions.
    constexpr int kMostPasses = 8;
    const auto inside = [&client](const IntPoint& a) {
        return a.x >= client.left && a.x < client.right && a.y >= client.top && a.y < client.bottom;
    };
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const i32 w = static_cast<i32>(std::trunc(std::abs(p.y - s.y) * q));
        const i32 xc = p.x < s.x ? s.x - w : s.x + w;
        if (std::abs(s.x - p.x) < std::abs(s.x - xc)) {
            if (xc >= client.left && xc < client.right) {
                p.x = xc;
                if (!inside(p)) p = s;
                return;
            }
            p.x = xc < client.left ? client.left : client.right - 1;
            p.y = p.y > s.y ? s.y : s.y - 1;
            continue;
        }
        const i32 h = static_cast<i32>(std::trunc(std::abs(p.x - s.x) / q));
        const i32 yc = p.y < s.y ? s.y - h : s.y + h;
        if (yc >= client.top && yc < client.bottom) {
            p.y = yc;
            if (!inside(p)) p = s;
            return;
        }
        p.y = yc < client.top ? client.top : client.bottom - 1;
        p.x = p.x > s.x ? s.x : s.x - 1;
    }
    p = s;
}

}  // namespace mv
