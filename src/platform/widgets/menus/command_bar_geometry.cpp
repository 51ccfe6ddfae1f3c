#include "platform/widgets/menus/command_bar_geometry.h"

#include <algorithm>

namespace mv::platform {

bool TakesLargeCommandBar(Size screen) {
    constexpr i32 kLargestSmallScreen = 400;
    return std::max(screen.cx, screen.cy) > kLargestSmallScreen;
}

CommandBarSizes CommandBarSizesForScreen(Size screen) {
    if (TakesLargeCommandBar(screen)) return {52, 96, 16, 40, 4};
    return {26, 48, 8, 24, 2};
}

CommandBarGeometry LayOutCommandBar(Size screen, std::span<const ToolbarItem> items) {
    const CommandBarSizes sizes = CommandBarSizesForScreen(screen);
    CommandBarGeometry geometry;
    geometry.bar = Rect{0, screen.cy - sizes.height, screen.cx, screen.cy};
    geometry.menuButton = Rect{0, geometry.bar.top, sizes.menuButtonWidth, geometry.bar.bottom};
    i32 left = geometry.menuButton.right;
    for (const ToolbarItem& item : items) {
        const i32 width = item.command == 0 ? sizes.separatorWidth : sizes.buttonWidth;
        geometry.items.push_back(Rect{left, geometry.bar.top + sizes.buttonMargin, left + width,
                                      geometry.bar.bottom - sizes.buttonMargin});
        left += width;
    }
    return geometry;
}

}  // namespace mv::platform
