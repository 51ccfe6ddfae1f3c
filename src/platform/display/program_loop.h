#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scripts/input_script.h"

namespace mv::platform {

// Whether the environment variable `name` is set to `value`.
bool EnvIs(const char* name, std::string_view value);

// The device's screen for a program: $MARAVEL_SCREEN's size on the video backend the
// environment asks for. None, with the message said on stderr after `program` and `status` the
// exit status (2 a wrong size or a value of $MARAVEL_TRACE or $MARAVEL_CODEPAGE the program does
// not know, 1 no backend), when it cannot be had.
std::unique_ptr<Display> OpenProgramDisplay(std::string_view program, int& status);

// The input script $MARAVEL_SCRIPT names, if any, as its file holds it.
struct HeadlessScript {
    std::string path;
    std::string text;
};

// Reads $MARAVEL_SCRIPT before the program does anything else, so that a script that cannot be
// read ends the run before settings or logs are written. False, with the message said on stderr
// after `program`, when it names a file that cannot be read.
bool ReadHeadlessScript(std::string_view program, std::optional<HeadlessScript>& script);

// Headless: paints, plays `script` at the pace of `time` (its menu lines through `menus`),
// writes $MARAVEL_SCREENSHOT, then closes the main window as the user does (`closeMainWindow`
// answers whether it closed); `observer` hears of each line played. 0 done, 1 a step failed or
// the screenshot cannot be written, 2 the script cannot be parsed, 3 the main window stays open;
// what went wrong is said on stderr after `program`, a line of the script after its file's name.
int RunHeadless(std::string_view program, const std::optional<HeadlessScript>& script,
                Display& display, ScriptTime& time, const std::function<bool()>& closeMainWindow,
                const ScriptMenuPlayer& menus = {}, const ScriptStepObserver& observer = {});

}  // namespace mv::platform
