#include "platform/threads/thread_timers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"
#include "platform/time/clock.h"

namespace mv::platform {
namespace {

struct PeriodicTimer {
    u32 id = 0;
    u32 periodMs = 0;
    u32 due = 0;  // the tick of the next call
    std::function<void()> callback;
};

// Ticks until `due` from `now`; 0 when it has come.
u32 TicksUntil(u32 due, u32 now) {
    const u32 ahead = due - now;
    return static_cast<i32>(ahead) > 0 ? ahead : 0;
}

class TimerThread {
public:
    ~TimerThread() {
        std::unique_ptr<Thread> thread;
        {
            const LockGuard lock(mutex_);
            timers_.clear();
            Changed();
            thread = std::move(thread_);
        }
        thread.reset();
    }

    u32 Set(u32 periodMs, std::function<void()> callback) {
        std::unique_ptr<Thread> ended;
        LockGuard lock(mutex_);
        if (!threadRuns_) {
            // The last thread has left its loop; letting it go waits only for its return.
            ended = std::move(thread_);
            thread_ = std::make_unique<Thread>("timer", [this] { Loop(); });
            if (!thread_->Resume()) {
                thread_.reset();
                return 0;
            }
            threadRuns_ = true;
        }
        const u32 id = nextId_++;
        if (nextId_ == 0) nextId_ = 1;
        periodMs = std::max<u32>(periodMs, 1);
        timers_.push_back({id, periodMs, TickCount() + periodMs, std::move(callback)});
        Changed();
        return id;
    }

    bool Kill(u32 id) {
        LockGuard lock(mutex_);
        const auto found =
            std::find_if(timers_.begin(), timers_.end(),
                         [id](const PeriodicTimer& timer) { return timer.id == id; });
        if (found == timers_.end()) return false;
        timers_.erase(found);
        Changed();
        if (std::this_thread::get_id() != loopThread_) {
            // With the last timer gone the thread also leaves its wait on the clock, which the
            // caller may be about to replace.
            changed_.wait(lock, [this, id]() REQUIRES(mutex_) {
                return calling_ != id && (!timers_.empty() || !threadRuns_);
            });
        }
        return true;
    }

    void Hold(bool hold) {
        const LockGuard lock(mutex_);
        held_ = hold;
        Changed();
    }

    bool Resting() {
        const LockGuard lock(mutex_);
        if (calling_ != 0) return false;
        if (held_) return true;
        const u32 now = TickCount();
        return std::none_of(timers_.begin(), timers_.end(), [now](const PeriodicTimer& timer) {
            return TicksUntil(timer.due, now) == 0;
        });
    }

private:
    void Changed() REQUIRES(mutex_) {
        ++generation_;
        changed_.notify_all();
    }

    // Runs the callbacks that fall due until no timer is left.
    void Loop() {
        LockGuard lock(mutex_);
        loopThread_ = std::this_thread::get_id();
        while (!timers_.empty()) {
            const u32 now = TickCount();
            std::optional<u32> wait;
            PeriodicTimer* due = nullptr;
            for (PeriodicTimer& timer : timers_) {
                const u32 ticks = TicksUntil(timer.due, now);
                if (ticks == 0 && due == nullptr) due = &timer;
                if (!wait || ticks < *wait) wait = ticks;
            }
            if (due != nullptr && !held_) {
                due->due =
                    now - due->due < due->periodMs ? due->due + due->periodMs : now + due->periodMs;
                calling_ = due->id;
                const std::function<void()> callback = due->callback;
                lock.unlock();
                callback();
                lock.lock();
                calling_ = 0;
                changed_.notify_all();
                continue;
            }
            const u64 seen = generation_;
            CurrentClock().WaitFor(changed_, lock, now,
                                   held_ ? kInfinite : std::chrono::milliseconds(*wait),
                                   [this, seen]() REQUIRES(mutex_) { return generation_ != seen; });
        }
        threadRuns_ = false;
        loopThread_ = {};
        changed_.notify_all();
    }

    Mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<PeriodicTimer> timers_ GUARDED_BY(mutex_);
    u32 nextId_ GUARDED_BY(mutex_) = 1;
    // The timer whose callback runs now; 0: none.
    u32 calling_ GUARDED_BY(mutex_) = 0;
    bool held_ GUARDED_BY(mutex_) = false;
    // Bumped by every change that the waiting thread must look at.
    u64 generation_ GUARDED_BY(mutex_) = 0;
    bool threadRuns_ GUARDED_BY(mutex_) = false;
    std::thread::id loopThread_ GUARDED_BY(mutex_);
    std::unique_ptr<Thread> thread_ GUARDED_BY(mutex_);
};

TimerThread& Timers() {
    static TimerThread timers;
    return timers;
}

}  // namespace

u32 SetThreadTimer(u32 periodMs, std::function<void()> callback) {
    return Timers().Set(periodMs, std::move(callback));
}

bool KillThreadTimer(u32 id) {
    return Timers().Kill(id);
}

void HoldThreadTimers(bool hold) {
    Timers().Hold(hold);
}

bool ThreadTimersResting() {
    return Timers().Resting();
}

}  // namespace mv::platform
