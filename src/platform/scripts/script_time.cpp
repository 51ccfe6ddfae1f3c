#include "platform/scripts/script_time.h"

#include <chrono>
#include <thread>

namespace mv::platform {
namespace {

// How often a paced wait looks at the clock, in the wall's time.
constexpr auto kPacedWaitLook = std::chrono::milliseconds(1);

bool TickHasCome(u32 tick, u32 now) {
    return static_cast<i32>(now - tick) >= 0;
}

}  // namespace

bool ManualScriptTime::Wait(Display& display, u32 ms, std::string&) {
    const u32 end = clock_.TickCount() + ms;
    while (!display.QuitRequested()) {
        const std::optional<u32> due = display.NextTimerDue();
        if (!due || !TickHasCome(*due, end)) break;
        if (!TickHasCome(*due, clock_.TickCount())) clock_.ticks = *due;
        display.PumpMessages(0);
    }
    // A modal loop that ran meanwhile may have waited past the end: the clock never goes back.
    if (!TickHasCome(end, clock_.TickCount())) clock_.ticks = end;
    display.PumpMessages(0);
    return true;
}

bool PacedScriptTime::Wait(Display& display, u32 ms, std::string& error) {
    const u32 end = TickCount() + ms;
    while (!display.QuitRequested()) {
        if (look_ && !look_(error)) return false;
        display.PumpMessages(0);
        if (TickHasCome(end, TickCount())) break;
        std::this_thread::sleep_for(kPacedWaitLook);
    }
    return true;
}

}  // namespace mv::platform
