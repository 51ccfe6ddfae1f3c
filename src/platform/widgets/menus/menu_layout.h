#pragma once

#include <vector>

#include "platform/draw/device_context.h"
#include "platform/widgets/menus/menu.h"
#include "platform/widgets/menus/menu_metrics.h"

namespace mv::platform {

// Where one open menu lies on the screen and where each of its items does. A menu taller than
// the room it has scrolls: an arrow above its items and one below them, the items from `first`
// on that fit between the arrows shown, the others with empty places.
struct MenuLayout {
    Rect bounds;
    std::vector<Rect> items;
    Rect upArrow;
    Rect downArrow;
    std::size_t first = 0;
};

// The size of `menu` open: as wide as its widest text with the check and arrow columns, as high
// as its items and separators, inside its border.
Size MeasureMenu(const Menu& menu, const MenuMetrics& metrics);

// `menu` open in `bounds`, as large as MeasureMenu says or lower, scrolled to show `first` on
// (clamped so that the last item shows at the latest with the last page).
MenuLayout LayOutMenu(const Menu& menu, const MenuMetrics& metrics, const Rect& bounds,
                      std::size_t first = 0);

// Whether item `position` of `layout` shows.
bool MenuItemShown(const MenuLayout& layout, std::size_t position);
// Whether a scrolled menu has items to show above, or below, those it shows.
bool MenuScrollsUp(const MenuLayout& layout);
bool MenuScrollsDown(const MenuLayout& layout);

// `layout` as seen from `origin`: every rectangle moved by its opposite.
MenuLayout ShiftedMenuLayout(const MenuLayout& layout, Point origin);

// Whether `point` lies on an item's or an arrow's `place`, its right and bottom edges outside.
bool MenuPlaceHolds(const Rect& place, Point point);

// The position of the item under `point`; none outside the items.
std::optional<std::size_t> MenuItemAt(const MenuLayout& layout, Point point);

}  // namespace mv::platform
