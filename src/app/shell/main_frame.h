#pragma once

#include <functional>
#include <utility>

#include "app/shell/frame_windows.h"
#include "platform/window/window.h"

namespace mv {

class MaravelDoc;

// What decides whether a jam prompt that the GPS thread posted is still shown.
struct JamPromptCircumstances {
    // The jam dialog is up already.
    bool dialogOpen = false;
    // A command handler, with any dialog it opened, is still running.
    bool routingCommand = false;
    bool document = false;
    i64 edge = 0;
    // The load count of the routing chart that the prompt was posted for.
    i64 chart = 0;
    // That of the routing chart loaded now; 0 none.
    i64 loadedChart = 0;
};

// Whether the prompt shows: not while another shows or a command runs, and only for the routing
// chart loaded now. The load count, unlike the chart's address, never comes back for another.
bool ShowsJamPrompt(const JamPromptCircumstances& c);

// The program's top-level window with what only the current edition's frame does: it takes the
// hardware buttons while active and the jam prompts the engine's threads post.
class MainFrame : public FrameWindows {
public:
    explicit MainFrame(platform::Display& display);

    // The frame activated or deactivated: the hardware buttons follow, and full screen is put
    // back over the shell's bars that the activation showed.
    void OnActivate(bool active);
    // A jam prompt for the road `edge` on the routing chart of load count `chart`.
    void OnAskSendJam(i64 edge, i64 chart);
    // What asks the user about the jam on `edge` in place of the jam report dialog; its answer.
    void SetJamDialog(std::function<i32(i64 edge)> dialog) { jamDialog_ = std::move(dialog); }

    // While a command handler runs; prompts that arrive meanwhile are dropped.
    class CommandRouting {
    public:
        explicit CommandRouting(MainFrame& frame)
            : frame_(frame), was_(std::exchange(frame.routingCommand_, true)) {}
        ~CommandRouting() { frame_.routingCommand_ = was_; }
        CommandRouting(const CommandRouting&) = delete;
        CommandRouting& operator=(const CommandRouting&) = delete;

    private:
        MainFrame& frame_;
        bool was_;
    };

private:
    bool jamDialogOpen_ = false;
    bool routingCommand_ = false;
    std::function<i32(i64 edge)> jamDialog_;
};

}  // namespace mv
