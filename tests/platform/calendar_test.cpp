#include "platform/time/calendar.h"

#include <gtest/gtest.h>

#include "platform/time/scaled_clock.h"
#include "support/manual_clock.h"

namespace mv::platform {
namespace {

bool Same(const SystemTime& a, const SystemTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond;
}

TEST(Calendar, MovedTimesRollOverDaysMonthsAndYears) {
    const struct {
        const char* name;
        SystemTime from;
        i64 ms;
        SystemTime to;
    } cases[] = {
        {"within the second", {2007, 11, 3, 14, 5, 9, 0}, 250, {2007, 11, 3, 14, 5, 9, 250}},
        {"over the hour", {2007, 11, 3, 14, 59, 59, 900}, 100, {2007, 11, 3, 15, 0, 0, 0}},
        {"over midnight", {2007, 11, 3, 23, 59, 59, 0}, 1000, {2007, 11, 4, 0, 0, 0, 0}},
        {"into a leap day", {2008, 2, 28, 12, 0, 0, 0}, 86'400'000, {2008, 2, 29, 12, 0, 0, 0}},
        {"over a common February",
         {2007, 2, 28, 12, 0, 0, 0},
         86'400'000,
         {2007, 3, 1, 12, 0, 0, 0}},
        {"over the year", {2007, 12, 31, 23, 0, 0, 0}, 3'600'000, {2008, 1, 1, 0, 0, 0, 0}},
        {"the tick count's whole range",
         {2007, 11, 3, 14, 5, 9, 0},
         4'294'967'295,
         {2007, 12, 23, 7, 7, 56, 295}},
        {"back over midnight", {2007, 11, 4, 0, 30, 0, 0}, -3'600'000, {2007, 11, 3, 23, 30, 0, 0}},
        {"back over the year", {2008, 1, 1, 0, 0, 0, 0}, -1, {2007, 12, 31, 23, 59, 59, 999}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Same(AddMilliseconds(c.from, c.ms), c.to)) << c.name;
    }
}

TEST(Calendar, SecondsCountFrom1970InTheTimesOwnReckoning) {
    EXPECT_EQ(CalendarSeconds({1970, 1, 1, 0, 0, 0, 999}), 0);
    EXPECT_EQ(CalendarSeconds({2007, 11, 3, 14, 5, 9, 0}), 1194098709);
    // Across a leap day and a year's end, one second apart.
    EXPECT_EQ(
        CalendarSeconds({2024, 3, 1, 0, 0, 0, 0}) - CalendarSeconds({2024, 2, 29, 23, 59, 59, 0}),
        1);
    EXPECT_EQ(
        CalendarSeconds({2027, 1, 1, 0, 0, 0, 0}) - CalendarSeconds({2026, 12, 31, 23, 59, 59, 0}),
        1);
}

TEST(Calendar, ReadsOnlyRealTimesInTheirOneShape) {
    const auto parsed = ParseLocalTime("2008-02-29T23:59:58");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(Same(*parsed, {2008, 2, 29, 23, 59, 58, 0}));
    for (const char* bad :
         {"", "2007-11-03", "2007-11-03 14:05:09", "2007-11-03T14:05", "2007-11-03T14:05:09Z",
          "07-11-03T14:05:09", "2007-13-03T14:05:09", "2007-02-29T14:05:09", "2007-11-00T14:05:09",
          "2007-11-03T24:00:00", "2007-11-03T14:60:09", "2007-11-03T14:05:60",
          "2007-1a-03T14:05:09", "2007-+1-03T14:05:09", "2007/11/03T14:05:09"}) {
        EXPECT_FALSE(ParseLocalTime(bad)) << bad;
    }
}

TEST(Calendar, AManualClocksCalendarStandsUntilItRunsThenMovesWithTheTicks) {
    test::ManualClock clock;
    clock.Advance(1000);
    EXPECT_TRUE(Same(LocalTime(), {2007, 11, 3, 14, 5, 9, 0}));
    clock.ticks = 4'294'963'296u;  // four seconds before the tick count wraps
    clock.RunCalendar();
    clock.Advance(61'500);
    EXPECT_TRUE(Same(LocalTime(), {2007, 11, 3, 14, 6, 10, 500}));
    EXPECT_TRUE(Same(UtcTime(), {2007, 11, 3, 11, 6, 10, 500}));
}

TEST(Calendar, AScaledClocksCalendarRunsAtItsPace) {
    u64 wall = 0;
    ScaledClock clock(10, 0, ScaledClock::Wall{[&] { return wall; }, [&](u64 us) { wall += us; }});
    clock.RunCalendar({2007, 11, 3, 14, 5, 9, 0}, {2007, 11, 3, 11, 5, 9, 0});
    wall += 6'000'000;  // six seconds of the wall's, a minute of the clock's
    EXPECT_TRUE(Same(LocalTime(), {2007, 11, 3, 14, 6, 9, 0}));
    EXPECT_TRUE(Same(UtcTime(), {2007, 11, 3, 11, 6, 9, 0}));
}

}  // namespace
}  // namespace mv::platform
