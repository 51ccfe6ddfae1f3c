#include "platform/scripts/headless_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "platform/threads/event.h"
#include "support/scoped_env.h"

namespace mv::platform {
namespace {

using Env = std::optional<std::string>;

bool Same(const SystemTime& a, const SystemTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond;
}

TEST(HeadlessTimeSettings, TakeASpeedupFromOneToAHundredAndARealLocalTime) {
    const struct {
        Env speedup;
        Env localTime;
        std::optional<u32> factor;  // none: refused
        SystemTime start;
    } cases[] = {
        {std::nullopt, std::nullopt, 0, {2007, 11, 3, 14, 5, 9, 0}},
        {"1", "2026-12-14T01:34:00", 1, {2026, 12, 14, 1, 34, 0, 0}},
        {"100", std::nullopt, 100, {2007, 11, 3, 14, 5, 9, 0}},
        {"0", std::nullopt, std::nullopt, {}},
        {"101", std::nullopt, std::nullopt, {}},
        {"-1", std::nullopt, std::nullopt, {}},
        {"10x", std::nullopt, std::nullopt, {}},
        {"", std::nullopt, std::nullopt, {}},
        {"4294967306", std::nullopt, std::nullopt, {}},  // 10 once it wrapped
        {std::nullopt, "2007-11-31T00:00:00", std::nullopt, {}},
        {std::nullopt, "", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speedup.value_or("(unset)") + " " + c.localTime.value_or("(unset)"));
        const test::ScopedEnv speedup("MARAVEL_SPEEDUP", c.speedup);
        const test::ScopedEnv localTime("MARAVEL_LOCAL_TIME", c.localTime);
        std::string error;
        const std::optional<HeadlessTimeSettings> settings = ReadHeadlessTimeSettings(error);
        ASSERT_EQ(settings.has_value(), c.factor.has_value());
        if (!settings) {
            EXPECT_TRUE(error.starts_with(c.speedup && !c.localTime ? "MARAVEL_SPEEDUP"
                                                                    : "MARAVEL_LOCAL_TIME"))
                << error;
            continue;
        }
        EXPECT_EQ(settings->speedup, *c.factor);
        EXPECT_TRUE(Same(settings->localStart, c.start));
    }
}

TEST(HeadlessClock, TheScriptsWaitsMoveItsClockAndCalendarFromTheStart) {
    HeadlessTimeSettings settings;
    settings.localStart = {2007, 12, 31, 23, 59, 30, 0};
    HeadlessClock clock(settings);
    ASSERT_NE(clock.Manual(), nullptr);
    Display display(MakeHeadlessBackend(), {16, 16});
    std::string error;
    ASSERT_TRUE(clock.Time().Wait(display, 45'000, error));
    EXPECT_EQ(TickCount(), 45'000u);
    EXPECT_TRUE(Same(LocalTime(), {2008, 1, 1, 0, 0, 15, 0}));
    EXPECT_TRUE(Same(UtcTime(), {2007, 12, 31, 21, 0, 15, 0}));
}

TEST(HeadlessClock, ItsScriptsThreadNeverWaitsForItself) {
    HeadlessClock clock(HeadlessTimeSettings{});
    ManualClock& manual = *clock.Manual();
    // A sleep of the script's thread moves the clock.
    Sleep(100);
    EXPECT_EQ(TickCount(), 100u);
    // Waiting for a thread that polls on the clock, the script's thread moves the clock from
    // one of its wake-ups to the next until the thread has seen its stop.
    std::atomic<bool> running{true};
    Event ended(EventReset::kManual);
    std::thread poller([&] {
        while (running)
            Sleep(100);
        ended.Set();
    });
    manual.WaitUntil([&] { return manual.Sleepers() == 1; });
    running = false;
    EXPECT_TRUE(ended.Wait(std::chrono::milliseconds(5000)));
    EXPECT_EQ(TickCount(), 200u);
    poller.join();
}

TEST(HeadlessClock, WithASpeedupRunsByItself) {
    HeadlessTimeSettings settings;
    settings.speedup = 100;
    HeadlessClock clock(settings);
    EXPECT_EQ(clock.Manual(), nullptr);
    Display display(MakeHeadlessBackend(), {16, 16});
    std::string error;
    ASSERT_TRUE(clock.Time().Wait(display, 2000, error));
    EXPECT_GE(TickCount(), 2000u);
    // Two seconds of the clock's on from the start, whatever the wall took besides.
    const SystemTime now = LocalTime();
    EXPECT_TRUE(Same(now, {2007, 11, 3, 14, now.minute, now.second, now.millisecond}));
    EXPECT_GE(now.minute * 60 + now.second, 5 * 60 + 11);
}

}  // namespace
}  // namespace mv::platform
