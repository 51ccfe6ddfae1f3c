#include "platform/threads/event.h"

#include <algorithm>
#include <condition_variable>
#include <vector>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/time/clock.h"

namespace mv::platform {

// A thread in WaitAny: every event it waits on wakes it when set, and it then looks which.
struct Event::Watcher {
    Mutex mutex;
    std::condition_variable_any woken;
    bool signalled GUARDED_BY(mutex) = false;

    void Wake() {
        {
            const LockGuard lock(mutex);
            signalled = true;
        }
        woken.notify_one();
    }
};

struct Event::State {
    State(EventReset resetKind, bool initiallySignalled)
        : reset(resetKind), signalled(initiallySignalled) {}

    const EventReset reset;
    Mutex mutex;
    bool signalled GUARDED_BY(mutex);
    // Threads in Wait.
    std::size_t waiters GUARDED_BY(mutex) = 0;
    std::condition_variable_any changed;
    // Threads in WaitAny. An event's mutex is taken before a watcher's, never the other way.
    std::vector<Watcher*> watchers GUARDED_BY(mutex);

    // Once the event is known to be signalled.
    void Take() REQUIRES(mutex) {
        if (reset == EventReset::kAuto) signalled = false;
    }
};

namespace {

// Longer waits are taken as waits forever, which also keeps the deadline arithmetic of the
// condition variable from overflowing.
constexpr std::chrono::milliseconds kLongestTimedWait = std::chrono::hours(24 * 365);

}  // namespace

Event::Event(EventReset reset, bool signalled)
    : state_(std::make_shared<State>(reset, signalled)) {}

void Event::Set() {
    {
        const LockGuard lock(state_->mutex);
        state_->signalled = true;
        for (Watcher* watcher : state_->watchers)
            watcher->Wake();
    }
    if (state_->reset == EventReset::kAuto) {
        state_->changed.notify_one();
    } else {
        state_->changed.notify_all();
    }
}

void Event::Reset() {
    const LockGuard lock(state_->mutex);
    state_->signalled = false;
}

bool Event::Wait(std::chrono::milliseconds timeout) {
    LockGuard lock(state_->mutex);
    bool signalled = state_->signalled;
    Clock& clock = CurrentClock();
    if ((!signalled || clock.HoldsEventWaits()) && timeout > std::chrono::milliseconds::zero()) {
        // The wait begins before anyone can see this thread waiting.
        const u32 since = clock.TickCount();
        ++state_->waiters;
        signalled = clock.WaitFor(state_->changed, lock, since,
                                  timeout > kLongestTimedWait ? kInfinite : timeout,
                                  [this]() REQUIRES(state_->mutex) { return state_->signalled; });
        --state_->waiters;
    }
    if (signalled) state_->Take();
    return signalled;
}

void Event::Wait() {
    Wait(kInfinite);
}

std::size_t Event::Waiting() const {
    const LockGuard lock(state_->mutex);
    return state_->signalled && !CurrentClock().HoldsEventWaits() ? 0 : state_->waiters;
}

std::optional<std::size_t> Event::WaitAny(std::span<const Event> events,
                                          std::chrono::milliseconds timeout) {
    return WaitAny(events, CurrentClock().TickCount(), timeout);
}

std::optional<std::size_t> Event::WaitAny(std::span<const Event> events, u32 start,
                                          std::chrono::milliseconds timeout) {
    const bool forever = timeout > kLongestTimedWait;
    Clock& clock = CurrentClock();
    // Watching starts before the first look, so that a Set between a look and the sleep after
    // it still wakes the sleep.
    Watcher watcher;
    for (const Event& event : events) {
        const LockGuard lock(event.state_->mutex);
        event.state_->watchers.push_back(&watcher);
    }
    std::optional<std::size_t> taken;
    while (!taken) {
        for (std::size_t i = 0; i < events.size() && !taken; ++i) {
            State& state = *events[i].state_;
            const LockGuard lock(state.mutex);
            if (state.signalled) {
                state.Take();
                taken = i;
            }
        }
        if (taken) break;
        LockGuard lock(watcher.mutex);
        if (!clock.WaitFor(watcher.woken, lock, start, forever ? kInfinite : timeout,
                           [&watcher]() REQUIRES(watcher.mutex) { return watcher.signalled; }))
            break;
        watcher.signalled = false;
    }
    for (const Event& event : events) {
        const LockGuard lock(event.state_->mutex);
        std::erase(event.state_->watchers, &watcher);
    }
    return taken;
}

}  // namespace mv::platform
