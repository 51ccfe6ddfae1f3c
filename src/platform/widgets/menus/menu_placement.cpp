#include "platform/widgets/menus/menu_placement.h"

#include <algorithm>

namespace mv::platform {
namespace {

Point MenuKeptOnScreen(Size size, Point corner, const Rect& screen) {
    return Point{std::max(screen.left, std::min(corner.x, screen.right - size.cx)),
                 std::max(screen.top, std::min(corner.y, screen.bottom - size.cy))};
}

}  // namespace

Point PlaceDropDown(Size size, const Rect& button, const Rect& screen) {
    return MenuKeptOnScreen(size, Point{button.left, button.top - size.cy}, screen);
}

Point PlaceTrackedPopup(Size size, Point at, u32 flags, const Rect& screen) {
    Point corner = at;
    if ((flags & kTrackRightAlign) != 0) {
        corner.x -= size.cx;
    } else if ((flags & kTrackCenterAlign) != 0) {
        corner.x -= size.cx / 2;
    }
    if ((flags & kTrackBottomAlign) != 0) {
        corner.y -= size.cy;
    } else if ((flags & kTrackVCenterAlign) != 0) {
        corner.y -= size.cy / 2;
    }
    return MenuKeptOnScreen(size, corner, screen);
}

Point PlaceSubmenu(Size size, const Rect& parent, const Rect& item, const Rect& screen) {
    i32 left = parent.right;
    // Without room on either side it covers the right of its menu and leaves its left in sight.
    if (left + size.cx > screen.right && parent.left - size.cx >= screen.left) {
        left = parent.left - size.cx;
    }
    return MenuKeptOnScreen(size, Point{left, item.top}, screen);
}

}  // namespace mv::platform
