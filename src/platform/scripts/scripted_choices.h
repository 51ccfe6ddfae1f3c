#pragma once

#include <optional>
#include <string>

#include "platform/int_types.h"

namespace mv::platform {

// Choices a script makes ahead of the menus that will ask for them. User-interface thread only.

// The next tracked popup menu ends at once with `command` picked, or with nothing when none.
void QueueMenuPick(std::optional<u32> command);
// The oldest queued pick; none when no pick is queued (the menu then waits for the user).
std::optional<std::optional<u32>> TakeMenuPick();

// The next command menu closes with `keyword` chosen, or without a choice when none.
void QueueCommandMenuChoice(std::optional<std::string> keyword);
// The oldest queued choice; none when nothing is queued.
std::optional<std::optional<std::string>> TakeCommandMenuChoice();

// Forgets the choices that no menu took.
void ClearScriptedChoices();

}  // namespace mv::platform
