#include "platform/device_context.h"

#include <algorithm>
#include <cstring>

namespace mv::platform {

ScreenFormat ScreenPixelFormat() {
    return ScreenFormat{16, 0xF800, 0x07E0, 0x001F};
}

ColourRef DeviceContext::SetTextColour(ColourRef colour) {
    const ColourRef previous = textColour_;
    textColour_ = colour;
    return previous;
}

Bitmap16* DeviceContext::SelectBitmap(Bitmap16* bitmap) {
    Bitmap16* previous = bitmap_;
    bitmap_ = bitmap;
    return previous;
}

bool BitBlt(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX, i32 sourceY) {
    if (target == nullptr || source == nullptr) return false;
    const Bitmap16* to = target->SelectedBitmap();
    const Bitmap16* from = source->SelectedBitmap();
    if (to == nullptr || from == nullptr || to->pixels == nullptr || from->pixels == nullptr) {
        return false;
    }
    // Work in 64 bits so that no corner or size can overflow while the rectangle is cut down.
    i64 left = x, top = y, fromLeft = sourceX, fromTop = sourceY;
    i64 w = width, h = height;
    const auto cutLow = [](i64& a, i64& b, i64& size) {
        const i64 shift = std::max<i64>({0, -a, -b});
        a += shift;
        b += shift;
        size -= shift;
    };
    cutLow(left, fromLeft, w);
    cutLow(top, fromTop, h);
    w = std::min({w, i64{to->width} - left, i64{from->width} - fromLeft});
    h = std::min({h, i64{to->height} - top, i64{from->height} - fromTop});
    if (w <= 0 || h <= 0) return true;
    for (i64 row = 0; row < h; ++row) {
        std::memmove(to->pixels + (top + row) * to->width + left,
                     from->pixels + (fromTop + row) * from->width + fromLeft,
                     static_cast<std::size_t>(w) * sizeof(u16));
    }
    return true;
}

}  // namespace mv::platform
