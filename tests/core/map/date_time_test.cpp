#include "core/map/support/date_time.h"

#include <gtest/gtest.h>

#include "support/manual_clock.h"

namespace mv {
namespace {

TEST(DateTime, TodayIsTheUtcDate) {
    test::ManualClock clock;
    EXPECT_EQ(GetDateYYYYMMDD(), 20071103);

    // Just after midnight locally it is still the day before in UTC.
    clock.local = {2007, 11, 4, 0, 30, 0, 0};
    clock.utc = {2007, 11, 3, 23, 30, 0, 0};
    EXPECT_EQ(GetDateYYYYMMDD(), 20071103);
}

TEST(DateTime, LogTimeStampIsLocal) {
    test::ManualClock clock;
    clock.local = {2007, 11, 4, 0, 30, 0, 0};
    clock.utc = {2007, 11, 3, 23, 30, 0, 0};
    EXPECT_EQ(FormatLocalTime(), "00:30 04.11.2007");
}

}  // namespace
}  // namespace mv
