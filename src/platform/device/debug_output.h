#pragma once

#include <functional>
#include <string_view>

namespace mv::platform {

// The debugger output of the device: diagnostic lines that nobody sees unless a debugger listens.
// Here they go to standard error when $MARAVEL_DEBUG_OUTPUT is set to a non-empty value, and to
// the hook while one is installed. `text` is UTF-8 and carries its own line feeds.
void DebugOutput(std::string_view text);

// Sends the debugger output to `hook` instead; nullptr restores the default. For tests.
void SetDebugOutputHook(std::function<void(std::string_view text)> hook);

}  // namespace mv::platform
