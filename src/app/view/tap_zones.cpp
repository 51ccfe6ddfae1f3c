#include "app/view/tap_zones.h"

#include "app/resources/command_ids.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

bool StrictlyBetween(i32 low, i32 value, i32 high) {
    return low < value && value < high;
}

}  // namespace

i32 TapZoneSide(f64 pixelsPerMillimetre) {
    return RoundToInt(kTapZonePoints * kMillimetresPerPoint * pixelsPerMillimetre);
}

u32 HitTestTapZone(const platform::Rect& client, i32 side, u32 bits, i32 x, i32 y) {
    const auto [left, top, right, bottom] = client;
    const i32 half = side / 2;
    const i32 cx = (left + right) / 2;
    const i32 cy = (top + bottom) / 2;
    const bool leftColumn = StrictlyBetween(left, x, left + side);
    const bool rightColumn = StrictlyBetween(right - side, x, right);
    const bool centreColumn = StrictlyBetween(cx - half, x, cx + half);
    const bool topRow = StrictlyBetween(top, y, top + side);
    const bool bottomRow = StrictlyBetween(bottom - side, y, bottom);
    const bool middleRow = StrictlyBetween(cy - half, y, cy + half);
    struct Zone {
        u32 bit;
        bool hit;
        u32 result;
    };
    const Zone zones[] = {
        {touch_button::kFullScreen, leftColumn && topRow, kCommandFullScreen},
        {touch_button::kZoom, leftColumn && bottomRow, kCommandZoomIn},
        {touch_button::kZoom, rightColumn && bottomRow, kCommandZoomOut},
        {touch_button::kBookmarks, leftColumn && middleRow, kCommandAddBookmark},
        {touch_button::kFind, rightColumn && middleRow, kCommandFind},
        {touch_button::kPosition, centreColumn && bottomRow, kCommandPosition},
        {touch_button::kMenu, rightColumn && topRow, kCommandMenuZone},
    };
    for (const Zone& zone : zones) {
        if ((bits & zone.bit) != 0 && zone.hit) return zone.result;
    }
    return 0;
}

}  // namespace mv
