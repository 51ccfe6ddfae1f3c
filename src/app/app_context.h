#pragma once

#include <functional>

#include "core/gps/gps_context.h"
#include "platform/window.h"
#include "ui/lang_manager.h"

namespace mv {

// The most derived context: what the shell gives the engine. So far the redraw request, which
// invalidates the view, the road edits among the map's layers, the language packs'
// transliteration of map texts and the user's settings, read when it is made.
class AppContext final : public jGPSContext {
public:
    explicit AppContext(platform::PowerNotifications& power) : jGPSContext(power) {
        SetDisplayTransliteration(
            std::bind_front(&LangManager::Transliterate, &LangManager::Instance()));
        ReadSettings();
        StartPowerThread();
    }
    // The receiver first: its threads call this class's overrides until they have stopped.
    ~AppContext() override {
        ShutDownReceiver();
        StopPowerThread();
    }

    // Any thread: marks the map for drawing again (a nonzero argument) and invalidates the view.
    // 0 does nothing while a scroll is in progress.
    void RequestRedraw(i32 argument) override;
    // The map and its layers, then the road edits over them.
    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // The finish, stored in the program's settings for the next start.
    bool SetRouteFinish(f64 latitude, f64 longitude) override;

    // The window the redraw requests invalidate; none before the view is made.
    std::atomic<HWND> viewWindow{nullptr};
    // The on-map tap zones shown (TouchButtons).
    u32 touchButtons = 252;

private:
    // The program's settings into the context; without a program store it keeps its values.
    void ReadSettings();
};

}  // namespace mv
