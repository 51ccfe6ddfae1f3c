#include "platform/widgets/menu_layout.h"

#include <algorithm>

#include "platform/gdi_text.h"

namespace mv::platform {
namespace {

i32 MenuItemHeight(const MenuItem& item, const MenuMetrics& metrics) {
    return item.kind == MenuItemKind::kSeparator ? metrics.separatorHeight : metrics.itemHeight;
}

bool RectHoldsPoint(const Rect& rect, Point point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

}  // namespace

Size MeasureMenu(const Menu& menu, const MenuMetrics& metrics) {
    DeviceContext dc;
    dc.SelectFont(metrics.font);
    i32 widest = 0;
    i32 height = 0;
    for (std::size_t i = 0; i < menu.Count(); ++i) {
        const MenuItem& item = menu.Item(i);
        height += MenuItemHeight(item, metrics);
        if (item.kind == MenuItemKind::kSeparator) continue;
        Size text;
        if (GetTextExtentExPoint(&dc, MenuTextWithoutMnemonics(item.text), 0, nullptr, {}, &text))
            widest = std::max(widest, text.cx);
    }
    return Size{widest + metrics.checkColumn + metrics.arrowColumn + 2 * metrics.border,
                height + 2 * metrics.border};
}

MenuLayout LayOutMenu(const Menu& menu, const MenuMetrics& metrics, const Rect& bounds) {
    MenuLayout layout;
    layout.bounds = bounds;
    i32 top = bounds.top + metrics.border;
    for (std::size_t i = 0; i < menu.Count(); ++i) {
        const i32 bottom = top + MenuItemHeight(menu.Item(i), metrics);
        layout.items.push_back(Rect{layout.bounds.left + metrics.border, top,
                                    layout.bounds.right - metrics.border, bottom});
        top = bottom;
    }
    return layout;
}

MenuLayout ShiftedMenuLayout(const MenuLayout& layout, Point origin) {
    MenuLayout shifted;
    shifted.bounds = OffsetRect(layout.bounds, -origin.x, -origin.y);
    shifted.items.reserve(layout.items.size());
    for (const Rect& item : layout.items)
        shifted.items.push_back(OffsetRect(item, -origin.x, -origin.y));
    return shifted;
}

std::optional<std::size_t> MenuItemAt(const MenuLayout& layout, Point point) {
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        if (RectHoldsPoint(layout.items[i], point)) return i;
    }
    return std::nullopt;
}

}  // namespace mv::platform
