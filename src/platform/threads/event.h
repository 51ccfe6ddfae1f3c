#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "platform/int_types.h"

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
    // True when the event was signalled within `timeout` of the process clock; a timeout of 0
    // or less does not wait.
    bool Wait(std::chrono::milliseconds timeout);
    void Wait();
    // Threads waiting in Wait that the event has not released: 0 while it is signalled, unless
    // the clock holds them there. A rig that moves a manual clock looks here to know a thread
    // has come to rest.
    std::size_t Waiting() const;

    // Waits until any of `events` is signalled and takes that signal as Wait does. Returns the
    // event's index (the first of those signalled when several are), or nothing when `timeout`
    // passes first.
    static std::optional<std::size_t> WaitAny(std::span<const Event> events,
                                              std::chrono::milliseconds timeout);
    // The same, with `timeout` counted from the tick `since` rather than from the call: a
    // deadline kept by the caller holds however late the wait begins.
    static std::optional<std::size_t> WaitAny(std::span<const Event> events, u32 since,
                                              std::chrono::milliseconds timeout);

private:
    struct State;
    struct Watcher;
    std::shared_ptr<State> state_;
};

}  // namespace mv::platform
