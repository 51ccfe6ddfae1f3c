#pragma once

#include <chrono>
#include <memory>

namespace mv::platform {

enum class EventReset {
    kAuto,    // a successful wait takes the signal: one waiter per Set
    kManual,  // stays signalled, releasing every waiter, until Reset
};

// A wait this long never ends by time-out.
inline constexpr std::chrono::milliseconds kInfinite = std::chrono::milliseconds::max();

// The device's event object. Copies are handles to the same event, so a thread that still waits
// on one keeps it alive after its creator has gone.
class Event {
public:
    explicit Event(EventReset reset, bool signalled = false);

    void Set();
    void Reset();
    // True when the event was signalled within `timeout`; a negative timeout does not wait.
    bool Wait(std::chrono::milliseconds timeout);
    void Wait();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace mv::platform
