#pragma once

#include <functional>

#include "platform/int_types.h"

namespace mv::platform {

// The device's thread timers: periodic callbacks with no window, all run on one timer thread and
// timed on the process clock, so that a manual clock drives them in tests. The thread runs while
// any timer is set.

// Calls `callback` on the timer thread every `periodMs` (at least 1) from now on; a period that
// runs out while a callback is late counts from its own end, unless the thread fell a whole
// period behind. Returns the timer's id, 0 when the timer thread cannot be started.
u32 SetThreadTimer(u32 periodMs, std::function<void()> callback);

// Ends a timer: once this returns, its callback neither runs nor will run (unless it is the
// callback itself that asks), and after the last timer the timer thread no longer waits on the
// clock, which its owner may then take away. False for an id that is not set.
bool KillThreadTimer(u32 id);

// While held no callback starts; those that fall due meanwhile run once it is let go. A rig that
// moves a manual clock in steps holds them while its other threads take the step, so that a
// period that runs out within it never runs beside them.
void HoldThreadTimers(bool hold);

// No callback runs and, unless the timers are held, none is due: what a rig that moves a manual
// clock waits for before it moves the clock again.
bool ThreadTimersResting();

}  // namespace mv::platform
