#pragma once

#include "app/view/view_input_host.h"

namespace mv {

// A held zoom zone: after 750 ms, then every 100 ms, a tick previews the zoom by a further step;
// the release applies what the ticks previewed, or one zoom step when no tick came.
class ZoneHold {
public:
    static constexpr u32 kZoomIn = 32777;
    static constexpr u32 kZoomOut = 32778;
    static constexpr u32 kFirstTickMs = 750;
    static constexpr u32 kTickMs = 100;

    // Arms the hold of `id` (kZoomIn or kZoomOut) on the view's timer.
    void Press(ViewInputHost& host, u32 id);
    // One tick of the hold's timer; `moved` forgets the hold at its first tick.
    void Tick(ViewInputHost& host, u32 id, bool moved);
    // Kills the timer; the count stays for the release.
    void Stop(ViewInputHost& host);
    // The counted ticks dropped.
    void Forget() { count_ = 0; }
    // Applies the zone `id` with the ticks counted, and forgets them.
    void Apply(ViewInputHost& host, u32 id);
    bool Held() const { return timer_ != 0; }
    u32 Timer() const { return timer_; }
    u32 Count() const { return count_; }

private:
    u32 timer_ = 0;
    u32 count_ = 0;
};

}  // namespace mv
