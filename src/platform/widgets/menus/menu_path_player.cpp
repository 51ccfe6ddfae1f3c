#include "platform/widgets/menus/menu_path_player.h"

namespace mv::platform {
namespace {

CommandBarAction TapMenuPathItem(CommandBar& bar, const Rect& rect) {
    const i32 x = (rect.left + rect.right) / 2;
    const i32 y = (rect.top + rect.bottom) / 2;
    bar.Handle(Message{.kind = MessageKind::kStylusDown, .x = x, .y = y});
    return bar.Handle(Message{.kind = MessageKind::kStylusUp, .x = x, .y = y});
}

// The item of the menu open at the path's next text, or of the menu bar while none is open.
std::optional<Rect> MenuPathItem(CommandBar& bar, const std::u16string& text) {
    MenuTracker* open = bar.OpenedMenu();
    if (open == nullptr) {
        // The bar shows its popup as the menu button, which is what a tap on it reaches.
        const std::optional<std::size_t> popup = bar.MenuBar().FindText(text);
        if (!popup || bar.MenuBar().Item(*popup).kind != MenuItemKind::kPopup) return std::nullopt;
        return bar.Geometry().menuButton;
    }
    const std::size_t level = open->Depth() - 1;
    const Menu& menu = open->LevelMenu(level);
    const std::optional<std::size_t> position = menu.FindText(text);
    if (!position || menu.Item(*position).grayed) return std::nullopt;
    open->Reveal(level, *position);
    return open->LevelLayout(level).items[*position];
}

}  // namespace

MenuPathResult NoMenuForPath(std::span<const std::u16string> path) {
    return MenuPathResult{path.empty() ? std::u16string() : path.front(), std::nullopt};
}

MenuPathResult PlayMenuPath(CommandBar& bar, std::span<const std::u16string> path) {
    // Every path starts at the bar itself.
    bar.CloseMenu();
    MenuPathResult result;
    bool chosen = false;
    for (const std::u16string& text : path) {
        // Once a command is chosen no menu is open for the texts after it.
        const std::optional<Rect> item = chosen ? std::nullopt : MenuPathItem(bar, text);
        if (!item) {
            bar.CloseMenu();
            result.missing = text;
            return result;
        }
        const CommandBarAction action = TapMenuPathItem(bar, *item);
        if (action.kind == CommandBarAction::Kind::kCommand) {
            result.command = action.command;
            chosen = true;
        }
    }
    return result;
}

}  // namespace mv::platform
