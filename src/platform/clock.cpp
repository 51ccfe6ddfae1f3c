#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace mv::platform {
namespace {

SystemTime FromTm(const std::tm& tm, i32 millisecond) {
    return SystemTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                      tm.tm_min,         tm.tm_sec,     millisecond};
}

class SystemClock final : public Clock {
public:
    u32 TickCount() override {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
        return static_cast<u32>(static_cast<u64>(ms));
    }
    SystemTime LocalTime() override { return Now(false); }
    SystemTime UtcTime() override { return Now(true); }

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

SystemClock systemClock;
std::atomic<Clock*> installedClock{nullptr};

}  // namespace

void Clock::Sleep(u32 milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Clock& CurrentClock() {
    Clock* clock = installedClock.load(std::memory_order_acquire);
    return clock != nullptr ? *clock : systemClock;
}

void SetClock(Clock* clock) {
    installedClock.store(clock, std::memory_order_release);
}

std::string FormatTimeStamp(const SystemTime& time) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d %02d.%02d.%04d", time.hour, time.minute, time.day,
                  time.month, time.year);
    return text;
}

}  // namespace mv::platform
