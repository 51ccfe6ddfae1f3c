#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/trace.h"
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

}  // namespace mv
