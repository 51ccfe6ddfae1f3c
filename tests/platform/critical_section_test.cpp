#include "platform/locks/critical_section.h"
#include "platform/locks/lock_guard.h"

#include <gtest/gtest.h>

#include <thread>

namespace mv {
namespace {

// Enters the section and leaves it again; false when it is held by another thread.
bool EnterAndLeave(platform::CriticalSection& section) {
    if (!section.try_lock()) return false;
    section.unlock();
    return true;
}

TEST(CriticalSection, HolderMayEnterAgainWhileOthersWait) {
    platform::CriticalSection section;
    const auto othersCanEnter = [&section] {
        bool entered = false;
        std::thread([&] { entered = EnterAndLeave(section); }).join();
        return entered;
    };
    {
        const platform::LockGuard held(section);
        EXPECT_TRUE(EnterAndLeave(section));  // a plain mutex would refuse or deadlock here
        EXPECT_FALSE(othersCanEnter());       // still held once
    }
    EXPECT_TRUE(othersCanEnter());
}

}  // namespace
}  // namespace mv
