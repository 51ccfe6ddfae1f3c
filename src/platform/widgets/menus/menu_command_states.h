#pragma once

#include <functional>
#include <optional>

#include "platform/int_types.h"
#include "platform/widgets/menus/menu.h"

namespace mv::platform {

// What the taker of a command says of its menu item as a popup opens.
struct CommandState {
    bool enabled = true;
    // None leaves the check mark as it is.
    std::optional<bool> checked{};
};

// Asks for the state of a command's item; none when nobody takes the command.
using CommandStateQuery = std::function<std::optional<CommandState>(u32 command)>;

// Sets the command items of `menu` (not those of its submenus, which are asked as they open)
// from `query`: an item nobody takes is greyed. Without a query the items keep their states.
void ApplyCommandStates(Menu& menu, const CommandStateQuery& query);

}  // namespace mv::platform
