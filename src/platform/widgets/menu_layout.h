#pragma once

#include <vector>

#include "platform/device_context.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/menu_metrics.h"

namespace mv::platform {

// Where one open menu lies on the screen and where each of its items does.
struct MenuLayout {
    Rect bounds;
    std::vector<Rect> items;
};

// The size of `menu` open: as wide as its widest text with the check and arrow columns, as high
// as its items and separators, inside its border.
Size MeasureMenu(const Menu& menu, const MenuMetrics& metrics);

// `menu` open in `bounds`, as large as MeasureMenu says.
MenuLayout LayOutMenu(const Menu& menu, const MenuMetrics& metrics, const Rect& bounds);

// `layout` as seen from `origin`: every rectangle moved by its opposite.
MenuLayout ShiftedMenuLayout(const MenuLayout& layout, Point origin);

// The position of the item under `point`; none outside the items.
std::optional<std::size_t> MenuItemAt(const MenuLayout& layout, Point point);

}  // namespace mv::platform
