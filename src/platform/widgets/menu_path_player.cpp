#include "platform/widgets/menu_path_player.h"

namespace mv::platform {
namespace {

CommandBarAction TapMenuPathItem(CommandBar& bar, const Rect& rect) {
    const i32 x = (rect.left + rect.right) / 2;
    const i32 y = (rect.top + rect.bottom) / 2;
    bar.Handle(Message{.kind = MessageKind::kStylusDown, .x = x, .y = y});
    return bar.Handle(Message{.kind = MessageKind::kStylusUp, .x = x, .y = y});
}

}  // namespace

MenuPathResult PlayMenuPath(CommandBar& bar, std::span<const std::u16string> path) {
    if (bar.OpenedMenu() == nullptr) bar.OpenMenu();
    MenuPathResult result;
    for (const std::u16string& text : path) {
        // Once a command is chosen no menu is open for the texts after it.
        MenuTracker* open = bar.OpenedMenu();
        const std::size_t level = open != nullptr ? open->Depth() - 1 : 0;
        const Menu* menu = open != nullptr ? &open->LevelMenu(level) : nullptr;
        const std::optional<std::size_t> position =
            menu != nullptr ? menu->FindText(text) : std::nullopt;
        if (!position || menu->Item(*position).grayed) {
            bar.CloseMenu();
            result.missing = text;
            return result;
        }
        const CommandBarAction action =
            TapMenuPathItem(bar, open->LevelLayout(level).items[*position]);
        if (action.kind == CommandBarAction::Kind::kCommand) result.command = action.command;
    }
    return result;
}

}  // namespace mv::platform
