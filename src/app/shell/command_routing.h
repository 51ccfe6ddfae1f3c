#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "platform/int_types.h"

namespace mv {

// Hands command `id` to `taker` when there is one and its class takes the command, traced
// "command ID NAME"; whether it was handed on.
template <class Taker>
bool RouteCommand(std::optional<Taker>& taker, u32 id, std::string_view name) {
    if (!taker || !Taker::TakesCommand(id)) return false;
    Trace("command " + std::to_string(id) + " " + std::string(name));
    taker->OnCommand(id);
    return true;
}

// The commands the application itself carries out in both editions: Exit, Help and About.
inline bool IsApplicationCommand(u32 id) {
    return id == kCommandExit || id == kCommandHelp || id == kCommandAbout;
}

// Traces who takes command `id` that neither the view nor the document took: the application
// ("command ID app") or nobody ("command ID none"); whether the application takes it.
inline bool TraceApplicationCommand(u32 id) {
    const bool taken = IsApplicationCommand(id);
    Trace("command " + std::to_string(id) + (taken ? " app" : " none"));
    return taken;
}

}  // namespace mv
