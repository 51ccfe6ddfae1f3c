#pragma once

#include "core/gps/gps_context.h"
#include "platform/window.h"

namespace mv {

// The most derived context: what the shell gives the engine. So far the redraw request, which
// invalidates the view, and the road edits among the map's layers.
class AppContext final : public jGPSContext {
public:
    explicit AppContext(platform::PowerNotifications& power) : jGPSContext(power) {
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

    // The window the redraw requests invalidate; none before the view is made.
    std::atomic<HWND> viewWindow{nullptr};
};

}  // namespace mv
