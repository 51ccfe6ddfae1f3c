#pragma once

#include <vector>

#include "platform/draw/device_context.h"
#include "platform/widgets/menus/toolbar.h"

namespace mv::platform {

// The sizes of the command bar on a screen: the small set while the larger side of the screen
// is under 401 pixels, twice as high beyond.
struct CommandBarSizes {
    i32 height = 0;
    i32 menuButtonWidth = 0;
    i32 separatorWidth = 0;
    i32 buttonWidth = 0;
    // Between a button and the bar's top and bottom edges.
    i32 buttonMargin = 0;
};

// Whether a screen is large enough for the large bar.
bool TakesLargeCommandBar(Size screen);
CommandBarSizes CommandBarSizesForScreen(Size screen);

// Where the bar along the bottom of the screen lies and where its parts do: the menu button at
// its left, then the toolbar's items left to right, each separator leaving a gap.
struct CommandBarGeometry {
    Rect bar;
    Rect menuButton;
    // One a toolbar item; a separator's is its gap.
    std::vector<Rect> items;
};

CommandBarGeometry LayOutCommandBar(Size screen, std::span<const ToolbarItem> items);

}  // namespace mv::platform
