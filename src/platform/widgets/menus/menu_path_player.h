#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/widgets/menus/command_bar.h"

namespace mv::platform {

// How playing a path of menu texts went.
struct MenuPathResult {
    // The text that no item of the menu open at its turn had, or whose item was greyed; empty
    // when every text was tapped.
    std::optional<std::u16string> missing;
    // The command whose item the last text tapped.
    std::optional<u32> command;
};

// What playing `path` gives where there is no menu to play it on: its first text is missing.
MenuPathResult NoMenuForPath(std::span<const std::u16string> path);

// Taps the items whose texts `path` names in turn, the texts compared without their mnemonic
// marks: the first is the menu bar's popup, whose menu button opens it, each popup after it
// opens its submenu, a command is chosen. A menu left open by an earlier path closes first; a
// path that ends at a popup leaves its submenu open. A text that is missing or greyed closes
// the menus.
MenuPathResult PlayMenuPath(CommandBar& bar, std::span<const std::u16string> path);

}  // namespace mv::platform
