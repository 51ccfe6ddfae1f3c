#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>
#include <vector>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/time/calendar.h"
#include "platform/time/clock.h"

namespace mv::platform {

// A clock that moves only when its owner (a test, a replay tool) moves it; installed for the life
// of the object. A sleeper waits until the owner has moved the clock past its wake-up time, unless
// `sleepMovesTime` is set, when a sleep moves the clock itself (for work on one thread). Its end
// puts back the clock it replaced.
class ManualClock final : public Clock {
public:
    ManualClock() : replaced_(SetClock(this)) {}
    ~ManualClock() override { SetClock(replaced_); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    u32 TickCount() override { return ticks; }
    SystemTime LocalTime() override {
        return calendarRuns_ ? RunningCalendar{local, utc, calendarTick_}.LocalAt(ticks) : local;
    }
    SystemTime UtcTime() override {
        return calendarRuns_ ? RunningCalendar{local, utc, calendarTick_}.UtcAt(ticks) : utc;
    }
    // From now on the local time and UTC move on with the ticks, from `local` and `utc` at the
    // tick count of now; until then they stand as set.
    void RunCalendar() {
        calendarTick_ = ticks.load();
        calendarRuns_ = true;
    }
    void Sleep(u32 milliseconds) override {
        LockGuard lock(mutex_);
        sleeps_.push_back(milliseconds);
        if (sleepMovesTime || std::this_thread::get_id() == movingThread.load()) {
            ticks += milliseconds;
            return;
        }
        const u32 start = ticks;
        const u32 wakeup = start + milliseconds;
        ++sleepers_;
        wakeups_.push_back(wakeup);
        ChangedLocked();
        // The owner may also set `ticks` directly, so a sleeper looks again now and then.
        while (static_cast<u32>(ticks - start) < milliseconds)
            moved_.wait_for(lock, std::chrono::milliseconds(1));
        --sleepers_;
        wakeups_.erase(std::find(wakeups_.begin(), wakeups_.end(), wakeup));
        ChangedLocked();
    }

    // Moves the clock on and wakes the sleepers whose time has come, and the waits on events,
    // whose time-outs follow it.
    void Advance(u32 milliseconds) {
        const LockGuard lock(mutex_);
        ticks += milliseconds;
        ChangedLocked();
    }

    // Ends a hold of the waits on events (`holdEventWaits`) and wakes them.
    void ReleaseEventWaits() {
        holdEventWaits = false;
        const LockGuard lock(mutex_);
        ChangedLocked();
    }

    // How many sleeps were asked for; safe while others sleep.
    std::size_t SleepCount() {
        const LockGuard lock(mutex_);
        return sleeps_.size();
    }
    // Every sleep asked for, in order, and forgetting them.
    std::vector<u32> Sleeps() {
        const LockGuard lock(mutex_);
        return sleeps_;
    }
    void ForgetSleeps() {
        const LockGuard lock(mutex_);
        sleeps_.clear();
    }

    // Threads in Sleep now.
    std::size_t Sleepers() {
        const LockGuard lock(mutex_);
        return sleepers_;
    }
    // Threads in Sleep whose wake-up lies ahead: they stay asleep until the owner moves the
    // clock, unlike those whose time has come and that are about to run.
    std::size_t SleepersAhead() {
        const LockGuard lock(mutex_);
        std::size_t ahead = 0;
        for (const u32 wakeup : wakeups_)
            if (static_cast<i32>(wakeup - ticks) > 0) ++ahead;
        return ahead;
    }

    // Waits until `condition` holds, looking whenever a sleeper comes or goes and now and then:
    // how the owner knows its threads have come to rest before it moves the clock again.
    template <typename Condition>
    void WaitUntil(Condition condition) {
        WaitUntil(condition, std::chrono::steady_clock::duration::max());
    }
    // The same, given up after `bound` of the wall's time (not this clock's, which stands while
    // its owner waits): false then. A guard against threads that never come to rest.
    template <typename Condition>
    bool WaitUntil(Condition condition, std::chrono::steady_clock::duration bound) {
        const auto start = std::chrono::steady_clock::now();
        while (true) {
            if (condition()) return true;
            if (std::chrono::steady_clock::now() - start >= bound) return false;
            // A change counted from now on ends the wait at once (one that the condition made
            // itself, such as a step of the clock, does not); the owner's threads change other
            // state too (a future, a line's bytes), which is looked at now and then.
            LockGuard lock(mutex_);
            const u64 seen = changes_;
            moved_.wait_for(lock, std::chrono::milliseconds(1),
                            [&]() REQUIRES(mutex_) { return changes_ != seen; });
        }
    }

    // While set, a thread waiting on an event stays waiting even once the event is set, and
    // waits with a time-out do not time out; it goes on once this is cleared. The owner holds
    // the threads that an event would wake until the work that sets it is whole.
    std::atomic<bool> holdEventWaits{false};

    bool HoldsEventWaits() override { return holdEventWaits; }

    bool WaitFor(std::condition_variable_any& changed, LockGuard<Mutex>& lock, u32 since,
                 std::chrono::milliseconds timeout, const std::function<bool()>& done) override {
        // The passed time is summed up so that the tick count may wrap meanwhile; neither the
        // hold nor its end wakes `changed`, so the waiter looks now and then.
        const bool forever = timeout == std::chrono::milliseconds::max();
        const u64 limit = static_cast<u64>(std::max<i64>(timeout.count(), 0));
        const EventWait registered(*this, changed);
        u64 passed = 0;
        u32 last = since;
        while (true) {
            const bool held = holdEventWaits;
            if (!held && done()) return true;
            const u32 now = ticks;
            passed += static_cast<u32>(now - last);
            last = now;
            if (!held && !forever && passed >= limit) return false;
            if (!held && std::this_thread::get_id() == movingThread.load())
                MoveToNextWakeup(forever ? limit : limit - passed);
            changed.wait_for(lock, std::chrono::milliseconds(1));
        }
    }

    std::atomic<u32> ticks{0};
    SystemTime local{2007, 11, 3, 14, 5, 9, 0};
    SystemTime utc{2007, 11, 3, 11, 5, 9, 0};
    std::atomic<bool> sleepMovesTime{false};
    // The thread that moves the clock (a script's), which would otherwise wait for itself: a
    // sleep on it moves the clock, as with `sleepMovesTime`, and while it waits on an event the
    // clock moves on from one sleeper's wake-up to the next (the receiver threads that it stops
    // wake from their sleeps) until the event comes or the wait times out.
    std::atomic<std::thread::id> movingThread{};

private:
    // A thread in WaitFor, for as long as it waits: counted as a change when it comes, so that
    // an owner waiting for it to rest looks at once, and woken by every change of the clock.
    class EventWait {
    public:
        EventWait(ManualClock& clock, std::condition_variable_any& changed)
            : clock_(clock), changed_(changed) {
            const LockGuard lock(clock_.mutex_);
            clock_.eventWaits_.push_back(&changed_);
            clock_.ChangedLocked();
        }
        ~EventWait() {
            const LockGuard lock(clock_.mutex_);
            clock_.eventWaits_.erase(
                std::find(clock_.eventWaits_.begin(), clock_.eventWaits_.end(), &changed_));
        }
        EventWait(const EventWait&) = delete;
        EventWait& operator=(const EventWait&) = delete;

    private:
        ManualClock& clock_;
        std::condition_variable_any& changed_;
    };

    // Counts a change and wakes whoever waits on the clock. An event's waiter is woken without
    // its event's lock, so a wake between its look and its wait is lost: it looks again within
    // a millisecond anyway.
    void ChangedLocked() REQUIRES(mutex_) {
        ++changes_;
        moved_.notify_all();
        for (std::condition_variable_any* waiter : eventWaits_)
            waiter->notify_all();
    }

    // Run by the thread that moves the clock while it waits for others: nobody else would move
    // it, so it moves on to the earliest wake-up of a sleeper, at most `most`.
    void MoveToNextWakeup(u64 most) {
        const LockGuard lock(mutex_);
        std::optional<u32> next;
        for (const u32 wakeup : wakeups_) {
            const u32 ahead = wakeup - ticks;
            if (static_cast<i32>(ahead) > 0 && (!next || ahead < *next)) next = ahead;
        }
        if (!next) return;
        ticks += static_cast<u32>(std::min<u64>(*next, most));
        ChangedLocked();
    }

    std::atomic<bool> calendarRuns_{false};
    std::atomic<u32> calendarTick_{0};
    Mutex mutex_;
    std::condition_variable_any moved_;
    std::vector<u32> sleeps_ GUARDED_BY(mutex_);
    std::size_t sleepers_ GUARDED_BY(mutex_) = 0;
    // The tick each sleeper wakes at.
    std::vector<u32> wakeups_ GUARDED_BY(mutex_);
    // What the threads in WaitFor wait on.
    std::vector<std::condition_variable_any*> eventWaits_ GUARDED_BY(mutex_);
    u64 changes_ GUARDED_BY(mutex_) = 0;
    // Last, so that the clock is installed, and other threads may use it, once all the rest is
    // made.
    Clock* const replaced_;
};

}  // namespace mv::platform
