#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/manual_clock.h"
#include "platform/script_time.h"
#include "platform/widgets/menu_path_player.h"
#include "platform/window.h"

namespace mv::platform {

// One line of an input script.
struct ScriptStep {
    enum class Kind {
        kDown,
        kMove,
        kUp,
        kKey,
        kKeyDown,
        kKeyUp,
        kWait,
        kShot,
        kAnswer,
        kCommand,
        kMenu,
        kQuit
    };
    Kind kind = Kind::kQuit;
    i32 x = 0;
    i32 y = 0;
    u32 key = 0;
    u32 repeat = 1;
    u32 ms = 0;
    std::string file;
    // A message box's answer.
    i32 answer = 0;
    // A command's id.
    u32 command = 0;
    // The texts of a menu line, outermost first.
    std::vector<std::u16string> menuPath;
    // The line's number in the script.
    std::size_t line = 0;
};

// The device code of a key name: "Left", "Up", "Right", "Down", "Action", "Escape",
// "App1".."App4", or one letter or digit (letters as capitals). None for anything else.
std::optional<u32> KeyCodeOfName(std::string_view name);

// Reads a script, one step a line: "down X Y", "move X Y", "up X Y", "key NAME",
// "keydown NAME [N]", "keyup NAME", "wait MS", "shot FILE.png", "answer ok|cancel|yes|no" (the
// answer of a message box to come), "command ID" (a command posted to the window, ID 0 to
// 65535), "menu PATH" (the items of the command bar's menu tapped in turn: their texts, without
// mnemonic marks, joined by '/'), "quit"; empty lines and lines starting with '#' are skipped.
// None, with `error` naming the first bad line by number, when a line cannot be read.
std::optional<std::vector<ScriptStep>> ParseInputScript(std::string_view text, std::string& error);

// Plays a menu line's path on the program's command bar (PlayMenuPath does).
using ScriptMenuPlayer = std::function<MenuPathResult(std::span<const std::u16string> path)>;

// Plays the steps on the display, handling the pending messages after each; "wait" lets `time`
// pass, "menu" goes to `menus` and the command it chooses is posted to the window. Stops after
// "quit" or when the display was asked to quit. False, with `error` set, when a screen shot
// cannot be written, time could not pass or a menu item was missing or greyed ('line N: no
// menu item "TEXT"'; every item is missing without `menus`).
bool RunInputScript(Display& display, ScriptTime& time, std::span<const ScriptStep> steps,
                    std::string& error, const ScriptMenuPlayer& menus = {});
// The same on the script's own clock, which each "wait" moves on, firing each timer as its time
// comes.
bool RunInputScript(Display& display, ManualClock& clock, std::span<const ScriptStep> steps,
                    std::string& error, const ScriptMenuPlayer& menus = {});

}  // namespace mv::platform
