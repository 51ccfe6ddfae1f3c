#include "platform/time/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/time/scaled_clock.h"
#include "support/manual_clock.h"
#include "support/scoped_zone.h"

namespace mv {
namespace {

TEST(Clock, TimeStampFormat) {
    EXPECT_EQ(platform::FormatTimeStamp({2007, 11, 3, 9, 5, 0, 0}), "09:05 03.11.2007");
}

// A server's or a file's instant may be anything an i64 holds: each is broken down whole, or
// refused when its year is past what a calendar year holds.
TEST(Clock, LocalTimeOfExtremeInstants) {
    test::ScopedZone zone("UTC0");
    using Time = platform::SystemTime;
    const struct {
        i64 seconds;
        std::optional<Time> local;
    } cases[] = {
        {0, Time{1970, 1, 1, 0, 0, 0, 0}},
        {-1, Time{1969, 12, 31, 23, 59, 59, 0}},
        {253402300799, Time{9999, 12, 31, 23, 59, 59, 0}},
        {67767976233532799, Time{2147483647, 12, 31, 23, 59, 59, 0}},  // the last year held
        {67767976233532800, std::nullopt},
        {67768036191676799, std::nullopt},  // the last year the system breaks down
        {67768036191676800, std::nullopt},
        {std::numeric_limits<i64>::max(), std::nullopt},
        {std::numeric_limits<i64>::min(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::optional<Time> local = platform::SystemLocalTimeAt(c.seconds);
        ASSERT_EQ(local.has_value(), c.local.has_value());
        if (!local) continue;
        EXPECT_EQ(std::tie(local->year, local->month, local->day, local->hour, local->minute,
                           local->second),
                  std::tie(c.local->year, c.local->month, c.local->day, c.local->hour,
                           c.local->minute, c.local->second));
    }
}

TEST(Clock, ManualClockReplacesTheSystemClock) {
    {
        test::ManualClock clock;
        clock.ticks = 0xFFFFFFF0u;
        EXPECT_EQ(platform::TickCount(), 0xFFFFFFF0u);
        EXPECT_EQ(platform::UtcTime().year, 2007);
    }
    EXPECT_GT(platform::UtcTime().year, 2020);
}

// A clock installed while another is (a tool's scaled clock under a test's manual one) puts the
// other back as it ends, not the system's.
TEST(Clock, AClockEndingPutsBackTheOneItReplaced) {
    test::ManualClock outer;
    outer.ticks = 1000;
    {
        platform::ScaledClock scaled(10, 5000);
        {
            test::ManualClock inner;
            inner.ticks = 7;
            EXPECT_EQ(platform::TickCount(), 7u);
        }
        EXPECT_EQ(&platform::CurrentClock(), &scaled);
    }
    EXPECT_EQ(platform::TickCount(), 1000u);
}

// A wall clock moved by hand: its sleeps are noted and move it.
struct HandWall {
    std::atomic<u64> now{5'000'000};
    std::vector<u64> sleeps;

    platform::ScaledClock::Wall Wall() {
        return {[this] { return now.load(); },
                [this](u64 microseconds) {
                    sleeps.push_back(microseconds);
                    now += microseconds;
                }};
    }
};

TEST(ScaledClock, RunsTheGivenTimesFasterThanTheWallFromItsStartTick) {
    const struct {
        u32 factor;
        u32 start;
        u64 wallMicroseconds;
        u32 tick;
    } cases[] = {
        {1, 100000, 1500, 100001},   // K = 1: the real pace
        {10, 100000, 1500, 100015},  // 1.5 ms of wall are 15 ms
        {100, 100000, 2'000'000, 300000},
        {10, 0xFFFFFFF0u, 3000, 14},  // the tick count wraps as the device's
        {0, 7, 4000, 11},             // no factor counts as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        HandWall wall;
        platform::ScaledClock clock(c.factor, c.start, wall.Wall());
        EXPECT_EQ(platform::TickCount(), c.start);
        wall.now += c.wallMicroseconds;
        EXPECT_EQ(platform::TickCount(), c.tick);
    }
}

TEST(ScaledClock, SleepsTheScaledTimeAndNeverWakesEarly) {
    HandWall wall;
    {
        platform::ScaledClock clock(3, 1000, wall.Wall());
        EXPECT_EQ(&platform::CurrentClock(), &clock);
        platform::Sleep(100);
        platform::Sleep(0);
        EXPECT_EQ(wall.sleeps, (std::vector<u64>{33334, 0}));
        EXPECT_GE(platform::TickCount(), 1100u);
        EXPECT_EQ(platform::LocalTime().year, platform::SystemClock().LocalTime().year);
    }
    EXPECT_EQ(&platform::CurrentClock(), &platform::SystemClock());
}

}  // namespace
}  // namespace mv
