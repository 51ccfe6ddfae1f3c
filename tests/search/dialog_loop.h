#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/scripts/input_script.h"
#include "search/lang_manager_startup.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "ui/lang/lang_manager.h"

namespace mv::test {

// A headless 240x320 screen with the packs that ship beside the program, on which a full-screen
// dialog runs modally from the main window, so that each action runs inside its loop as a
// script line would.
class DialogLoop {
public:
    DialogLoop() {
        LangManagerStartup(platform::ProgramFolder() / "LangPack", 1252);
        display.MainWindow().SetHandler([this](platform::Window&, const platform::Message& m) {
            if (m.kind == platform::MessageKind::kPosted && m.wParam == 1 && open_)
                result = open_();
        });
    }
    ~DialogLoop() {
        LangManager::Instance().Unload();
        LangManager::Instance().SetKeyMapBuilder(nullptr);
    }

    // Opens the dialog with `open` (its DoModal) and runs the actions in turn while `ended`
    // says it is still open; the script's end cancels it after the last.
    void Play(std::function<i32()> open, const std::function<bool()>& ended,
              const std::vector<std::function<void()>>& actions) {
        open_ = std::move(open);
        std::string script = "command 1\n";
        for (std::size_t i = 0; i < actions.size(); ++i)
            script += "mark " + std::to_string(i) + "\n";
        std::string error;
        const auto steps = platform::ParseInputScript(script, error);
        ASSERT_TRUE(steps) << error;
        platform::RunInputScript(display, clock, *steps, error, {},
                                 [&](const platform::ScriptStep& step) {
                                     if (step.line >= 2 && !ended()) actions[step.line - 2]();
                                     return true;
                                 });
    }

    ScopedEnv screen{"MARAVEL_SCREEN", "240x320"};
    ManualClock clock;
    platform::Display display{platform::MakeHeadlessBackend(), {240, 320}};
    i32 result = 0;

private:
    std::function<i32()> open_;
};

}  // namespace mv::test
