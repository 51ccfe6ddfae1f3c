#include "platform/time/file_time_local.h"

#include <gtest/gtest.h>

#include "platform/time/manual_clock.h"

namespace mv {
namespace {

using platform::SystemTime;

void ExpectTime(const std::optional<SystemTime>& time, const SystemTime& expected) {
    ASSERT_TRUE(time);
    EXPECT_EQ(time->year, expected.year);
    EXPECT_EQ(time->month, expected.month);
    EXPECT_EQ(time->day, expected.day);
    EXPECT_EQ(time->hour, expected.hour);
    EXPECT_EQ(time->minute, expected.minute);
    EXPECT_EQ(time->second, expected.second);
}

TEST(FileTimeLocal, TheClocksPresentOffsetMovesEveryFileTimeAndTheEndsOfTheRangeAreRefused) {
    constexpr u64 kMorning = 134417142150000000;      // 2026-12-14 09:30:15 UTC
    constexpr u64 kNewYearsEve = 134432280000000000;  // 2026-12-31 22:00:00 UTC
    constexpr u64 kLargest = 0x7FFF'FFFF'FFFF'FFFF;
    constexpr u64 kMinute = 600'000'000;
    const struct {
        const char* name;
        i32 offsetHours;  // local time minus UTC on the clock
        u64 fileTime;
        std::optional<SystemTime> local;
    } cases[] = {
        {"three hours east", 3, kMorning, SystemTime{2026, 12, 14, 12, 30, 15, 0}},
        {"into the next year", 3, kNewYearsEve, SystemTime{2027, 1, 1, 1, 0, 0, 0}},
        {"five hours west", -5, kMorning, SystemTime{2026, 12, 14, 4, 30, 15, 0}},
        {"the first moment", 0, 0, SystemTime{1601, 1, 1, 0, 0, 0, 0}},
        {"moved before the first moment", -1, 59 * kMinute, std::nullopt},
        {"moved to the first moment", -1, 60 * kMinute, SystemTime{1601, 1, 1, 0, 0, 0, 0}},
        {"the top bit", 0, kLargest + 1, std::nullopt},
        {"moved into the top bit", 1, kLargest - 59 * kMinute, std::nullopt},
        {"the largest", 0, kLargest, SystemTime{30828, 9, 14, 2, 48, 5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ManualClock clock;
        clock.utc = SystemTime{2026, 7, 1, 12, 0, 0, 0};
        clock.local = platform::AddMilliseconds(clock.utc, c.offsetHours * 3'600'000LL);
        const std::optional<SystemTime> local = platform::FileTimeToLocalTime(c.fileTime);
        if (c.local) {
            ExpectTime(local, *c.local);
        } else {
            EXPECT_FALSE(local);
        }
    }
}

}  // namespace
}  // namespace mv
