#include "platform/draw/blit_area.h"

#include <algorithm>

namespace mv::platform {

BlitArea CutBlitArea(const Bitmap16& to, i32 x, i32 y, i32 width, i32 height, const Bitmap16& from,
                     i32 sourceX, i32 sourceY) {
    // Work in 64 bits so that no corner or size can overflow while the rectangle is cut down.
    BlitArea area{x, y, sourceX, sourceY, width, height};
    const auto cutLow = [](i64& a, i64& b, i64& size) {
        const i64 shift = std::max<i64>({0, -a, -b});
        a += shift;
        b += shift;
        size -= shift;
    };
    cutLow(area.left, area.sourceLeft, area.width);
    cutLow(area.top, area.sourceTop, area.height);
    area.width =
        std::min({area.width, i64{to.width} - area.left, i64{from.width} - area.sourceLeft});
    area.height =
        std::min({area.height, i64{to.height} - area.top, i64{from.height} - area.sourceTop});
    return area;
}

}  // namespace mv::platform
