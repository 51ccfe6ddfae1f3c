#include "platform/critical_section.h"

#include <gtest/gtest.h>

#include <thread>

namespace mv {
namespace {

TEST(CriticalSection, HolderMayEnterAgainWhileOthersWait) {
    platform::CriticalSection section;
    const auto othersCanEnter = [&section] {
        bool entered = false;
        std::thread([&] {
            entered = section.try_lock();
            if (entered) section.unlock();
        }).join();
        return entered;
    };
    section.lock();
    ASSERT_TRUE(section.try_lock());  // a plain mutex would refuse or deadlock here
    section.unlock();
    EXPECT_FALSE(othersCanEnter());  // still held once
    section.unlock();
    EXPECT_TRUE(othersCanEnter());
}

}  // namespace
}  // namespace mv
