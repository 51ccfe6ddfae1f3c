#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/widgets/command_bar_window.h"
#include "platform/widgets/menu_window.h"
#include "platform/window.h"

namespace mv {

class MaravelDoc;

// Posted by the system when it is low on memory: the map's cells are unloaded.
inline constexpr u32 kWmHibernate = 1023;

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

// The program's only top-level window: the command bar along the bottom of the screen with the
// menu and the tool buttons, the view's window above it; full screen or over the work area. It
// takes the hardware buttons while active and the messages the engine's threads post.
class MainFrame {
public:
    // The frame on the display's main window, placed over the work area, with the view's window
    // as its child.
    explicit MainFrame(platform::Display& display);
    MainFrame(const MainFrame&) = delete;
    MainFrame& operator=(const MainFrame&) = delete;

    // Makes the command bar from the resources of the interface's language; false when it
    // cannot be made, which ends the start-up.
    bool OnCreate();

    platform::Window& FrameWindow() { return frame_; }
    platform::Window& ViewWindow() { return view_; }
    platform::CommandBarWindow* CommandBar() { return bar_ ? &*bar_ : nullptr; }

    // Over the work area, less the shell's menu bar, which this device does not have.
    void PlaceOverWorkArea();
    // The view over the frame less the command bar's height at the bottom.
    void RecalcLayout();

    // Takes the whole screen (the command bar flat, the task bar hidden) or goes back to the
    // work area; `repaint` redraws the whole map. Traced "fullscreen 0|1" per change.
    void SetFullScreen(bool on, bool repaint);
    bool IsFullScreen() const { return fullScreen_; }

    void CheckToolbarButton(u32 command, bool checked);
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

    // The command bar's menu as the script's "menu" line taps it.
    platform::MenuPathResult PlayMenuPath(std::span<const std::u16string> path);
    // Opens `menu` at the screen point `at`, its choice posted as a command; the menu of an
    // earlier call closes first.
    void TrackPopupMenu(platform::Menu menu, platform::Point at,
                        platform::CommandStateQuery states);
    // Closes every open menu without a choice.
    void CloseMenus();

private:
    void OnTrackedMenuInput(const platform::Message& message);

    platform::Display& display_;
    platform::Window& frame_;
    platform::Window view_;
    std::optional<platform::CommandBarWindow> bar_;
    // Kept while full screen: the bar's height and the frame's top to go back to.
    i32 keptBarHeight_ = 0;
    i32 keptTop_ = 0;
    bool fullScreen_ = false;
    bool jamDialogOpen_ = false;
    bool routingCommand_ = false;
    std::function<i32(i64 edge)> jamDialog_;
    // The menu TrackPopupMenu opened, while it is open.
    std::optional<platform::Menu> trackedMenu_;
    std::optional<platform::MenuTracker> tracked_;
    platform::MenuWindow trackedWindow_;
};

}  // namespace mv
