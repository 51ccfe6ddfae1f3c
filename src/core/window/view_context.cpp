#include "core/window/view_context.h"

#include <new>

#include "platform/draw/gdi_blit.h"
#include "platform/draw/gdi_draw.h"

namespace mv {

jViewContext::jViewContext(f64 pixelsPerMillimetre)
    : jContext(pixelsPerMillimetre), rubberBand(new (std::nothrow) RubberBand) {}

jViewContext::~jViewContext() = default;

void jViewContext::PaintScrolled(HDC dc, i32 dx, i32 dy) {
    // Without a map buffer there is no finished map to shift.
    HDC map = MapBufferDC();
    if (dc == nullptr || map == nullptr) return;
    const ViewRect view = GetViewRect();
    const ColourRef background = BackgroundColour();
    platform::BitBlt(dc, view.left + dx, view.top + dy, view.right - view.left,
                     view.bottom - view.top, map, view.left, view.top);
    const i32 right = view.right + 1;
    const i32 bottom = view.bottom + 1;
    // The strips the shifted map leaves uncovered, each filled once.
    i32 coveredLeft = view.left, coveredRight = right;
    if (dx > 0) {
        platform::FillRect(dc, {view.left, view.top, view.left + dx, bottom}, background);
        coveredLeft = view.left + dx;
    } else if (dx < 0) {
        platform::FillRect(dc, {right + dx, view.top, right, bottom}, background);
        coveredRight = right + dx;
    }
    if (dy > 0) {
        platform::FillRect(dc, {coveredLeft, view.top, coveredRight, view.top + dy}, background);
    } else if (dy < 0) {
        platform::FillRect(dc, {coveredLeft, bottom + dy, coveredRight, bottom}, background);
    }
    scrolling = false;
}

}  // namespace mv
