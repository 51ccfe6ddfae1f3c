#include "platform/event.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace mv::platform {

struct Event::State {
    State(EventReset resetKind, bool initiallySignalled)
        : reset(resetKind), signalled(initiallySignalled) {}

    const EventReset reset;
    bool signalled;
    std::mutex mutex;
    std::condition_variable changed;

    // Called with `mutex` held once the event is known to be signalled.
    void Take() {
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
        std::lock_guard lock(state_->mutex);
        state_->signalled = true;
    }
    if (state_->reset == EventReset::kAuto) {
        state_->changed.notify_one();
    } else {
        state_->changed.notify_all();
    }
}

void Event::Reset() {
    std::lock_guard lock(state_->mutex);
    state_->signalled = false;
}

bool Event::Wait(std::chrono::milliseconds timeout) {
    if (timeout > kLongestTimedWait) {
        Wait();
        return true;
    }
    std::unique_lock lock(state_->mutex);
    const bool signalled =
        state_->changed.wait_for(lock, std::max(timeout, std::chrono::milliseconds::zero()),
                                 [this] { return state_->signalled; });
    if (signalled) state_->Take();
    return signalled;
}

void Event::Wait() {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [this] { return state_->signalled; });
    state_->Take();
}

}  // namespace mv::platform
