#include "platform/device/memory_release.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv {
namespace {

TEST(MemoryRelease, HookReceivesTheRequestAndGivesTheAnswer) {
    std::vector<u32> requests;
    bool answer = true;
    platform::SetMemoryReleaseHook([&](u32 bytes) {
        requests.push_back(bytes);
        return answer;
    });
    EXPECT_TRUE(platform::ShellReleaseMemory(4096));
    answer = false;
    EXPECT_FALSE(platform::ShellReleaseMemory(0xFFFFFFFFu));

    platform::SetMemoryReleaseHook(nullptr);
    platform::ShellReleaseMemory(1);
    EXPECT_EQ(requests, (std::vector<u32>{4096, 0xFFFFFFFFu}));
}

}  // namespace
}  // namespace mv
