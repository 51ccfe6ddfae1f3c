#include "platform/time/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <thread>

namespace mv::platform {
namespace {

SystemTime FromTm(const std::tm& tm, i32 millisecond) {
    return SystemTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                      tm.tm_min,         tm.tm_sec,     millisecond};
}

class OperatingSystemClock final : public Clock {
public:
    u32 TickCount() override {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
        return static_cast<u32>(static_cast<u64>(ms));
    }
    SystemTime LocalTime() override { return Now(false); }
    SystemTime UtcTime() override { return Now(true); }
    bool WaitFor(std::condition_variable_any& changed, LockGuard<Mutex>& lock, u32 since,
                 std::chrono::milliseconds timeout, const std::function<bool()>& done) override {
        if (timeout == std::chrono::milliseconds::max()) {
            changed.wait(lock, done);
            return true;
        }
        const std::chrono::milliseconds passed(static_cast<u32>(TickCount() - since));
        return changed.wait_for(lock, std::max(timeout - passed, std::chrono::milliseconds(0)),
                                done);
    }

private:
    static SystemTime Now(bool utc) {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
            1000;
        std::tm tm{};
        if (utc) {
            gmtime_r(&seconds, &tm);
        } else {
            localtime_r(&seconds, &tm);
        }
        return FromTm(tm, static_cast<i32>(ms));
    }
};

OperatingSystemClock systemClock;
std::atomic<Clock*> installedClock{nullptr};

}  // namespace

std::optional<SystemTime> SystemLocalTimeAt(i64 seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // The system breaks down every instant whose year fits its own field, which counts from
    // 1900: the last of those years is past what a calendar year here can hold.
    if (localtime_r(&time, &tm) == nullptr || tm.tm_year > std::numeric_limits<i32>::max() - 1900)
        return std::nullopt;
    return FromTm(tm, 0);
}

void Clock::Sleep(u32 milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool Clock::WaitFor(std::condition_variable_any& changed, LockGuard<Mutex>& lock, u32 since,
                    std::chrono::milliseconds timeout, const std::function<bool()>& done) {
    if (timeout == std::chrono::milliseconds::max()) {
        changed.wait(lock, done);
        return true;
    }
    // This clock's time may move by other hands than the wall clock's, so the waiter looks at
    // it now and then; the passed time is summed up so that the tick count may wrap meanwhile.
    const u64 limit = static_cast<u64>(std::max<i64>(timeout.count(), 0));
    u64 passed = 0;
    u32 last = since;
    while (!done()) {
        const u32 now = TickCount();
        passed += static_cast<u32>(now - last);
        last = now;
        if (passed >= limit) return false;
        changed.wait_for(lock, std::chrono::milliseconds(1));
    }
    return true;
}

Clock& CurrentClock() {
    Clock* clock = installedClock.load(std::memory_order_acquire);
    return clock != nullptr ? *clock : systemClock;
}

Clock& SystemClock() {
    return systemClock;
}

Clock* SetClock(Clock* clock) {
    return installedClock.exchange(clock, std::memory_order_acq_rel);
}

std::string FormatTimeStamp(const SystemTime& time) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d %02d.%02d.%04d", time.hour, time.minute, time.day,
                  time.month, time.year);
    return text;
}

}  // namespace mv::platform
