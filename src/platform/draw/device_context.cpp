#include "platform/draw/device_context.h"

#include "platform/draw/blit_area.h"

#include <cstring>
#include <utility>

namespace mv::platform {

ScreenFormat ScreenPixelFormat() {
    return ScreenFormat{16, 0xF800, 0x07E0, 0x001F};
}

ColourRef DeviceContext::SetTextColour(ColourRef colour) {
    return std::exchange(textColour_, colour);
}

Bitmap16* DeviceContext::SelectBitmap(Bitmap16* bitmap) {
    return std::exchange(bitmap_, bitmap);
}

Pen DeviceContext::SelectPen(const Pen& pen) {
    return std::exchange(pen_, pen);
}

Brush DeviceContext::SelectBrush(const Brush& brush) {
    return std::exchange(brush_, brush);
}

Font DeviceContext::SelectFont(Font font) {
    return std::exchange(font_, std::move(font));
}

RasterOp DeviceContext::SetRasterOperation(RasterOp op) {
    return std::exchange(rasterOp_, op);
}

BackgroundMode DeviceContext::SetBackgroundMode(BackgroundMode mode) {
    return std::exchange(backgroundMode_, mode);
}

ColourRef DeviceContext::SetBackgroundColour(ColourRef colour) {
    return std::exchange(backgroundColour_, colour);
}

TextAlign DeviceContext::SetTextAlign(TextAlign align) {
    return std::exchange(textAlign_, align);
}

Point DeviceContext::SetCurrentPosition(Point position) {
    return std::exchange(position_, position);
}

Bitmap16* DrawableBitmap(HDC dc) {
    if (dc == nullptr) return nullptr;
    Bitmap16* bitmap = dc->SelectedBitmap();
    if (bitmap == nullptr || bitmap->pixels == nullptr || bitmap->width <= 0 ||
        bitmap->height <= 0) {
        return nullptr;
    }
    return bitmap;
}

bool BitBlt(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX, i32 sourceY) {
    Bitmap16* to = DrawableBitmap(target);
    const Bitmap16* from = DrawableBitmap(source);
    if (to == nullptr || from == nullptr) return false;
    const BlitArea area = CutBlitArea(*to, x, y, width, height, *from, sourceX, sourceY);
    const i64 left = area.left, top = area.top, fromLeft = area.sourceLeft,
              fromTop = area.sourceTop, w = area.width, h = area.height;
    if (w <= 0 || h <= 0) return true;
    // Within one bitmap a copy downward runs from its last row up, so that no row is read after
    // it has been written; memmove takes care of the overlap within a row.
    const bool bottomUp = to->pixels == from->pixels && top > fromTop;
    for (i64 i = 0; i < h; ++i) {
        const i64 row = bottomUp ? h - 1 - i : i;
        std::memmove(to->pixels + (top + row) * to->width + left,
                     from->pixels + (fromTop + row) * from->width + fromLeft,
                     static_cast<std::size_t>(w) * sizeof(u16));
    }
    return true;
}

}  // namespace mv::platform
