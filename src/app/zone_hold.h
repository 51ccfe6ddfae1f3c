#pragma once

#include "core/window/rubber_band.h"

namespace mv {

class AppContext;

// A held zoom control (a tap zone or an application button): after 750 ms, then every 100 ms, a
// tick previews the zoom by a further step; the release applies what the ticks previewed, or
// one zoom step when no tick came.
class ZoneHold {
public:
    static constexpr u32 kZoomIn = 32777;
    static constexpr u32 kZoomOut = 32778;
    static constexpr u32 kFirstTickMs = 750;
    static constexpr u32 kTickMs = 100;

    // Arms the hold of `id` (kZoomIn or kZoomOut) on the window's timer.
    void Press(HWND window, u32 id);
    // One tick of the hold's timer; false when `id` is not the held one.
    bool Tick(HWND window, AppContext& context, u32 id);
    // The release: true when it changed the view. Nothing without a hold.
    bool Release(HWND window, AppContext& context);
    // The stylus left the held zone: the first tick forgets the hold.
    void SetMoved() { moved_ = true; }
    bool Held() const { return timer_ != 0; }
    // Whether the hold of `id` runs.
    bool Holds(u32 id) const { return timer_ != 0 && timer_ == id; }
    u32 Count() const { return count_; }

private:
    u32 timer_ = 0;
    u32 count_ = 0;
    bool moved_ = false;
};

}  // namespace mv
