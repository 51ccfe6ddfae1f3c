#include "platform/clock.h"

#include <gtest/gtest.h>

#include "support/manual_clock.h"

namespace mv {
namespace {

TEST(Clock, TimeStampFormat) {
    EXPECT_EQ(platform::FormatTimeStamp({2007, 11, 3, 9, 5, 0, 0}), "09:05 03.11.2007");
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

}  // namespace
}  // namespace mv
