#include "app/resources/toolbars.h"

#include "app/resources/command_ids.h"
#include "app/resources/toolbar_images.h"
#include "platform/widgets/menus/command_bar_geometry.h"

namespace mv {
namespace {

using platform::ToolbarButton;
using platform::ToolbarSeparator;

constexpr std::array kSmallToolbarItems{
    ToolbarSeparator(),
    ToolbarButton(kCommandZoomIn, kZoomInImage),
    ToolbarButton(kCommandZoomOut, kZoomOutImage),
    ToolbarButton(kCommandStepBack, kStepBackImage),
    ToolbarButton(kCommandPosition, kPositionImage),
    ToolbarButton(kCommandBookmarks, kBookmarksImage),
    ToolbarButton(kCommandFind, kFindImage),
};

constexpr std::array kLargeToolbarItems{
    ToolbarSeparator(),
    ToolbarButton(kCommandZoomIn, kZoomInImage),
    ToolbarButton(kCommandZoomOut, kZoomOutImage),
    ToolbarButton(kCommandStepBack, kStepBackImage),
    ToolbarSeparator(),
    ToolbarButton(kCommandPosition, kPositionImage),
    ToolbarSeparator(),
    ToolbarButton(kCommandBookmarks, kBookmarksImage),
    ToolbarButton(kCommandFind, kFindImage),
};

}  // namespace

u32 ToolbarForScreen(platform::Size screen) {
    return platform::TakesLargeCommandBar(screen) ? kLargeToolbar : kSmallToolbar;
}

std::optional<platform::ToolbarTemplate> LoadToolbarResource(u32 id) {
    switch (id) {
        case kSmallToolbar:
            return platform::ToolbarTemplate{16, kSmallToolbarItems, PaintToolbarImage};
        case kLargeToolbar:
            return platform::ToolbarTemplate{32, kLargeToolbarItems, PaintToolbarImage};
        default:
            return std::nullopt;
    }
}

}  // namespace mv
