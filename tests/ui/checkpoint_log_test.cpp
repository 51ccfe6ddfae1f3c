#include "ui/checkpoint_log.h"

#include <gtest/gtest.h>

#include "support/manual_clock.h"

namespace mv {
namespace {

TEST(CheckpointLog, DeltasAcrossATickWrap) {
    test::ManualClock clock;
    CheckpointLog& log = CheckpointLog::Instance();
    log.Reset();
    clock.ticks = 0xFFFFFF00u;
    log.Add(u"FSearch start");
    log.Add(u"Init start");
    clock.ticks = 0x00000040u;
    log.Add(static_cast<const char16_t*>(nullptr));
    clock.ticks = 0x00000140u;
    log.Add(u"Hash filled");

    ASSERT_EQ(log.Absolute().size(), 4u);
    EXPECT_EQ(log.Absolute()[0].milliseconds, 0xFFFFFF00u);
    EXPECT_EQ(log.Absolute()[2].milliseconds, 0x40u);
    EXPECT_EQ(log.Absolute()[2].label, u"");
    ASSERT_EQ(log.Deltas().size(), 4u);
    EXPECT_EQ(log.Deltas()[0].milliseconds, 0u);
    EXPECT_EQ(log.Deltas()[1].milliseconds, 0u);
    EXPECT_EQ(log.Deltas()[2].milliseconds, 0x140u);
    EXPECT_EQ(log.Deltas()[3].milliseconds, 0x100u);
    EXPECT_EQ(log.Deltas()[3].label, u"Hash filled");

    log.Reset();
    EXPECT_TRUE(log.Absolute().empty() && log.Deltas().empty());
    clock.ticks = 5000;
    log.Add(u"FSearch start");
    EXPECT_EQ(log.Deltas()[0].milliseconds, 0u);
    log.Reset();
}

}  // namespace
}  // namespace mv
