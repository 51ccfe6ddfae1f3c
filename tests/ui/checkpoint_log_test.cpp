#include "ui/checkpoint_log.h"

#include <gtest/gtest.h>

#include <string>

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

    const auto& checkpoints = log.Checkpoints();
    ASSERT_EQ(checkpoints.size(), 4u);
    EXPECT_EQ(checkpoints[0].tick, 0xFFFFFF00u);
    EXPECT_EQ(checkpoints[2].tick, 0x40u);
    EXPECT_EQ(checkpoints[2].label, u"");
    EXPECT_EQ(checkpoints[0].sincePrevious, 0u);
    EXPECT_EQ(checkpoints[1].sincePrevious, 0u);
    EXPECT_EQ(checkpoints[2].sincePrevious, 0x140u);
    EXPECT_EQ(checkpoints[3].sincePrevious, 0x100u);
    EXPECT_EQ(checkpoints[3].label, u"Hash filled");

    log.Reset();
    EXPECT_TRUE(checkpoints.empty());
    clock.ticks = 5000;
    log.Add(u"FSearch start");
    EXPECT_EQ(checkpoints[0].sincePrevious, 0u);
    log.Reset();
}

TEST(CheckpointLog, KeepsOnlyTheLatestCheckpoints) {
    test::ManualClock clock;
    CheckpointLog& log = CheckpointLog::Instance();
    log.Reset();
    constexpr std::size_t kAdded = 3 * CheckpointLog::kKept + 5;
    for (std::size_t i = 0; i < kAdded; ++i) {
        clock.ticks = static_cast<u32>(10 * i);
        log.Add(std::u16string(1, static_cast<char16_t>(u'a' + i % 26)));
    }
    const auto& checkpoints = log.Checkpoints();
    ASSERT_EQ(checkpoints.size(), CheckpointLog::kKept);
    const std::size_t oldestKept = kAdded - CheckpointLog::kKept;
    EXPECT_EQ(checkpoints.front().tick, 10 * oldestKept);
    EXPECT_EQ(checkpoints.front().label,
              std::u16string(1, static_cast<char16_t>(u'a' + oldestKept % 26)));
    // The oldest kept still measures from the one dropped before it.
    EXPECT_EQ(checkpoints.front().sincePrevious, 10u);
    EXPECT_EQ(checkpoints.back().tick, 10 * (kAdded - 1));
    log.Reset();
}

}  // namespace
}  // namespace mv
