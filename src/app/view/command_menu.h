#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/window.h"

namespace mv {

// What the quick command menu ended with: 1 with the chosen item's keyword, anything else
// without a choice.
struct CommandMenuResult {
    i32 result = 2;
    std::string keyword;
};

// The command menu dialog as the view runs it, modally over `parent`.
using CommandMenuDialog = std::function<CommandMenuResult(platform::HWND parent)>;

// The choice a script line queued for the next command menu; none when none is queued.
std::optional<CommandMenuResult> TakeQueuedCommandMenu();
// The choice the script queued, else none.
CommandMenuResult ScriptedCommandMenu(platform::HWND parent);

// The keywords the command menu's items carry, in the order they are compared.
enum class CommandKeyword : u8 {
    kOpen,
    kGps,
    kScreen,
    kPalette,
    kHighlightOff,
    kUpdate,
    kJams,
    kRouteView,
    kRouteOff,
    kNorthUp,
    kMinimize,
    kExit,
};

// The first keyword equal to `word` without regard to case; none for an unknown word.
std::optional<CommandKeyword> FindCommandKeyword(std::string_view word);
// The keyword as the menu writes it, in lower case.
std::string_view CommandKeywordName(CommandKeyword keyword);

}  // namespace mv
