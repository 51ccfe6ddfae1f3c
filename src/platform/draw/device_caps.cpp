#include "platform/draw/device_caps.h"

#include <algorithm>

#include "platform/draw/screen_metrics.h"

namespace mv::platform {

i32 GetDeviceCaps(HDC, i32 index) {
    if (index == kLogPixelsX || index == kLogPixelsY) return ScreenDpi();
    return 0;
}

i32 GetClipBox(HDC dc, Rect* box) {
    if (dc == nullptr || box == nullptr) return kRegionError;
    const Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr) {
        *box = Rect{};
        return kNullRegion;
    }
    *box = Rect{0, 0, bitmap->width, bitmap->height};
    return kSimpleRegion;
}

bool RectVisible(HDC dc, const Rect& rect) {
    Rect box;
    if (GetClipBox(dc, &box) != kSimpleRegion) return false;
    return std::max(rect.left, box.left) < std::min(rect.right, box.right) &&
           std::max(rect.top, box.top) < std::min(rect.bottom, box.bottom);
}

}  // namespace mv::platform
