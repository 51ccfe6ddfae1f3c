#include "classic/route/route_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "classic/draw/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "platform/threads/event.h"

namespace mv {
namespace {

// Whether another thread could take the route lock now.
bool FreeForOtherThreads() {
    bool taken = false;
    std::thread([&taken] {
        platform::CriticalSection& lock = classic::RouteLock();
        if (!lock.try_lock()) return;
        taken = true;
        lock.unlock();
    }).join();
    return taken;
}

TEST(ClassicRouteLock, AThreadEntersAgainWhatItHolds) {
    jCtxChart first, second;
    classic::jPresInform a(first), b(second);
    // Entering a second time on one thread, through the same presentation or another, returns
    // at once: the guidance takes the lock around calls that take it themselves.
    EXPECT_TRUE(a.Lock(true));
    EXPECT_TRUE(a.Lock(true));
    EXPECT_TRUE(b.Lock(true));
    EXPECT_FALSE(FreeForOtherThreads());
    EXPECT_TRUE(b.Lock(false));
    EXPECT_TRUE(a.Lock(false));
    EXPECT_FALSE(FreeForOtherThreads()) << "held until the last leave";
    EXPECT_TRUE(a.Lock(false));
    EXPECT_TRUE(FreeForOtherThreads());
}

TEST(ClassicRouteLock, OnePresentationsRouteHeldKeepsEveryOtherThreadOutOfAll) {
    jCtxChart first, second;
    classic::jPresInform a(first), b(second);
    platform::Event held{platform::EventReset::kManual};
    platform::Event release{platform::EventReset::kManual};
    std::atomic<bool> otherEntered{false};
    std::thread holder([&] {
        a.Lock(true);
        held.Set();
        release.Wait();
        // What the other thread saw while this one held the lock.
        EXPECT_FALSE(otherEntered);
        a.Lock(false);
    });
    ASSERT_TRUE(held.Wait(std::chrono::seconds(10)));
    std::thread other([&] {
        b.Lock(true);
        otherEntered = true;
        b.Lock(false);
    });
    EXPECT_FALSE(FreeForOtherThreads());
    release.Set();
    holder.join();
    other.join();
    EXPECT_TRUE(otherEntered);
    EXPECT_TRUE(FreeForOtherThreads());
}

}  // namespace
}  // namespace mv
