#pragma once

#include <string>

#include "platform/scripts/input_script.h"

namespace mv::test {

// Plays the input script `script` on `display` on `clock`, as the program plays its script; the
// error, empty when it ran to its end.
template <typename Clock>
std::string PlayScript(platform::Display& display, Clock& clock, const std::string& script) {
    std::string error;
    const auto steps = platform::ParseInputScript(script, error);
    if (!steps) return error;
    return platform::RunInputScript(display, clock, *steps, error) ? std::string() : error;
}

}  // namespace mv::test
