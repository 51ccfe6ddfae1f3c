#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input_script.h"

namespace mv::platform {

// Whether the environment variable `name` is set to `value`.
bool EnvIs(const char* name, std::string_view value);

// The device's screen for a program: $MARAVEL_SCREEN's size on the video backend the
// environment asks for. None, with the message said on stderr after `program` and `status` the
// exit status (2 a wrong size or a value of $MARAVEL_TRACE or $MARAVEL_CODEPAGE the program does
// not know, 1 no backend), when it cannot be had.
std::unique_ptr<Display> OpenProgramDisplay(std::string_view program, int& status);

// Headless: paints, plays $MARAVEL_SCRIPT at the pace of `time` (its menu lines through
// `menus`), writes $MARAVEL_SCREENSHOT, then closes the main window as the user does
// (`closeMainWindow` answers whether it closed); `observer` hears of each line played.
// 0 done, 1 a step failed or the screenshot cannot be written, 2 the script cannot be read or
// parsed, 3 the main window stays open; what went wrong is said on stderr after `program`.
int RunHeadless(std::string_view program, Display& display, ScriptTime& time,
                const std::function<bool()>& closeMainWindow, const ScriptMenuPlayer& menus = {},
                const ScriptStepObserver& observer = {});

}  // namespace mv::platform
