#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripts/script_program_lines.h"
#include "platform/scripts/script_time.h"
#include "platform/time/manual_clock.h"
#include "platform/widgets/menus/menu_path_player.h"
#include "platform/window/window.h"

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
        kType,
        kWait,
        kShot,
        kAnswer,
        kCommand,
        kPress,
        kActivate,
        kDeactivate,
        kHibernate,
        kMenu,
        kTap,
        kHold,
        kStroke,
        kRightDown,
        kRightUp,
        kPick,
        kCommandMenu,
        kMark,
        kProgram,
        kUpdateReply,
        kUpdateNote,
        kQuit
    };
    Kind kind = Kind::kQuit;
    i32 x = 0;
    i32 y = 0;
    // Where a stroke ends.
    i32 x2 = 0;
    i32 y2 = 0;
    u32 key = 0;
    u32 repeat = 1;
    u32 ms = 0;
    std::string file;
    // A mark's text; a command menu's keyword; the text a type line types.
    std::string text;
    // A pick or a command menu's choice: none ("none", "-").
    bool none = false;
    // A message box's answer, or kMessageBoxWaitForInput.
    i32 answer = 0;
    // A command's id; the id of the control a press taps.
    u32 command = 0;
    // An update reply's result.
    u32 result = 0;
    // An update reply's files.
    std::vector<std::string> files;
    // The texts of a menu line, outermost first.
    std::vector<std::u16string> menuPath;
    // What a line the program added does.
    ScriptLineAction action;
    // The line's number in the script.
    std::size_t line = 0;
};

// Reads a script, one step a line: "down X Y", "move X Y", "up X Y", "key NAME",
// "keydown NAME [N]", "keyup NAME" (a key that types a character types it after each press
// going down), "type TEXT" (the characters of TEXT typed, as an input method gives them),
// "wait MS", "shot FILE.png", "answer ok|cancel|yes|no|wait"
// (the answer of a message box to come; "wait" shows the box, which waits for the lines after),
// "command ID" (a command posted to the window, ID 0 to 65535), "press ID" (control ID of the
// innermost dialog or box tapped, 0 to 65535), "activate" and "deactivate" (the main window
// told so), "hibernate" (the system's low-memory message posted to the window), "menu PATH"
// (the items of the command bar's menu tapped in turn: their texts, without mnemonic marks,
// joined by '/'), "tap X Y" (down and up), "hold X Y MS" (down, MS of time with the timers
// firing, up there), "stroke X1 Y1 X2 Y2" (down, ten moves in even steps rounded half away from
// zero, up at the end), "rdown X Y" and "rup X Y" (the right button), "pick ID|none" (what the
// next tracked popup menu ends with), "cmdmenu WORD|-" (what the next command menu returns),
// "mark TEXT" (a trace line "mark TEXT"), "update-reply HEX [FILE...]" (the result of the next
// update check and the files it receives), "update-note TEXT" (a notification text it
// receives; "\r\n" a line break), "quit", and the lines the program added (AddScriptLine);
// empty lines and lines starting with '#' are skipped. None, with `error` naming the first bad
// line by number, when a line cannot be read.
std::optional<std::vector<ScriptStep>> ParseInputScript(std::string_view text, std::string& error);

// Plays a menu line's path on the program's command bar (PlayMenuPath does).
using ScriptMenuPlayer = std::function<MenuPathResult(std::span<const std::u16string> path)>;

// Told of each step once it has been played and the messages it brought handled; false ends the
// script there.
using ScriptStepObserver = std::function<bool(const ScriptStep& step)>;

// Plays the steps on the display, handling the pending messages after each; "wait" lets `time`
// pass, "menu" goes to `menus` and the command it chooses is posted to the window. Every modal
// loop that runs meanwhile (a dialog, a box that waits) plays the next steps itself; a wait it
// interrupted ends when the loop returns if its time has passed, else waits out the rest. Once
// the steps end, after "quit" or when the display was asked to quit, the loops still open are
// cancelled. False, with `error` set, when a screen shot cannot be written, time could not
// pass, a press found no control ("line N: no control ID") or a menu item was missing or greyed
// ('line N: no menu item "TEXT"'; every item is missing without `menus`).
bool RunInputScript(Display& display, ScriptTime& time, std::span<const ScriptStep> steps,
                    std::string& error, const ScriptMenuPlayer& menus = {},
                    const ScriptStepObserver& observer = {});
// The same on the script's own clock, which each "wait" moves on, firing each timer as its time
// comes.
bool RunInputScript(Display& display, ManualClock& clock, std::span<const ScriptStep> steps,
                    std::string& error, const ScriptMenuPlayer& menus = {},
                    const ScriptStepObserver& observer = {});

}  // namespace mv::platform
