#include "platform/widgets/menus/menu_layout.h"

#include <algorithm>

#include "platform/fonts/gdi_text.h"

namespace mv::platform {
namespace {

i32 MenuItemHeight(const MenuItem& item, const MenuMetrics& metrics) {
    return item.kind == MenuItemKind::kSeparator ? metrics.separatorHeight : metrics.itemHeight;
}

}  // namespace

bool MenuPlaceHolds(const Rect& place, Point point) {
    return point.x >= place.left && point.x < place.right && point.y >= place.top &&
           point.y < place.bottom;
}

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

MenuLayout LayOutMenu(const Menu& menu, const MenuMetrics& metrics, const Rect& bounds,
                      std::size_t first) {
    MenuLayout layout;
    layout.bounds = bounds;
    const i32 left = bounds.left + metrics.border;
    const i32 right = bounds.right - metrics.border;
    i32 top = bounds.top + metrics.border;
    i32 end = bounds.bottom - metrics.border;
    if (MeasureMenu(menu, metrics).cy > bounds.bottom - bounds.top) {
        layout.upArrow = Rect{left, top, right, top + metrics.itemHeight};
        layout.downArrow = Rect{left, end - metrics.itemHeight, right, end};
        top = layout.upArrow.bottom;
        end = layout.downArrow.top;
        // The last page ends with the last item: scrolling further would show nothing new.
        i32 room = end - top;
        std::size_t lastFirst = menu.Count();
        while (lastFirst > 0 && MenuItemHeight(menu.Item(lastFirst - 1), metrics) <= room)
            room -= MenuItemHeight(menu.Item(--lastFirst), metrics);
        layout.first = std::min(first, lastFirst);
    }
    bool full = false;
    for (std::size_t i = 0; i < menu.Count(); ++i) {
        const i32 bottom = top + MenuItemHeight(menu.Item(i), metrics);
        full = full || bottom > end;
        if (i < layout.first || full) {
            layout.items.push_back(Rect{});
            continue;
        }
        layout.items.push_back(Rect{left, top, right, bottom});
        top = bottom;
    }
    return layout;
}

bool MenuItemShown(const MenuLayout& layout, std::size_t position) {
    const Rect& place = layout.items.at(position);
    return place.bottom > place.top;
}

bool MenuScrollsUp(const MenuLayout& layout) {
    return layout.first > 0;
}

bool MenuScrollsDown(const MenuLayout& layout) {
    return !layout.items.empty() && !MenuItemShown(layout, layout.items.size() - 1);
}

MenuLayout ShiftedMenuLayout(const MenuLayout& layout, Point origin) {
    MenuLayout shifted;
    shifted.bounds = OffsetRect(layout.bounds, -origin.x, -origin.y);
    shifted.items.reserve(layout.items.size());
    for (const Rect& item : layout.items)
        shifted.items.push_back(OffsetRect(item, -origin.x, -origin.y));
    shifted.upArrow = OffsetRect(layout.upArrow, -origin.x, -origin.y);
    shifted.downArrow = OffsetRect(layout.downArrow, -origin.x, -origin.y);
    shifted.first = layout.first;
    return shifted;
}

std::optional<std::size_t> MenuItemAt(const MenuLayout& layout, Point point) {
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        if (MenuPlaceHolds(layout.items[i], point)) return i;
    }
    return std::nullopt;
}

}  // namespace mv::platform
