// Automation dates become local seconds on the calendar alone.
#include "platform/time/automation_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/time/calendar.h"

namespace mv::platform {
namespace {

TEST(AutomationDate, DatesBecomeTheSecondsOfTheirLocalTime) {
    struct Case {
        f64 date;
        SystemTime local;
    };
    const Case cases[] = {
        {25569.0, {1970, 1, 1, 0, 0, 0}},
        {25569.5, {1970, 1, 1, 12, 0, 0}},
        {0.0, {1899, 12, 30, 0, 0, 0}},
        // Before the epoch the fraction still counts from midnight forward.
        {-1.25, {1899, 12, 29, 6, 0, 0}},
        {2958465.0, {9999, 12, 31, 0, 0, 0}},
        // A whole second comes back whole, though the day's fraction cannot hold it exactly.
        {46082.0 + (12 * 3600 + 61) / 86400.0, {2026, 3, 1, 12, 1, 1}},
        // 29 March 2026, when clocks in much of Europe move on at 02:00: no hour is skipped.
        {46110.0 + 2.5 / 24, {2026, 3, 29, 2, 30, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<f64> seconds = AutomationDateSeconds(c.date);
        ASSERT_TRUE(seconds) << c.date;
        EXPECT_EQ(*seconds, static_cast<f64>(CalendarSeconds(c.local))) << c.date;
    }
}

TEST(AutomationDate, ADateThatIsNoNumberHasNoSeconds) {
    EXPECT_FALSE(AutomationDateSeconds(std::numeric_limits<f64>::quiet_NaN()));
    EXPECT_FALSE(AutomationDateSeconds(std::numeric_limits<f64>::infinity()));
    EXPECT_FALSE(AutomationDateSeconds(-std::numeric_limits<f64>::infinity()));
}

}  // namespace
}  // namespace mv::platform
