#include "platform/threads/event.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "support/manual_clock.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using platform::Event;
using platform::EventReset;

TEST(Event, AutoResetEventIsTakenByOneWait) {
    Event event(EventReset::kAuto);
    EXPECT_FALSE(event.Wait(0ms));
    event.Set();
    event.Set();  // signals do not add up
    EXPECT_TRUE(event.Wait(0ms));
    EXPECT_FALSE(event.Wait(2ms));
}

TEST(Event, ManualResetEventStaysSetUntilReset) {
    Event event(EventReset::kManual);
    event.Set();
    EXPECT_TRUE(event.Wait(0ms));
    EXPECT_TRUE(event.Wait(0ms));
    event.Wait();
    event.Reset();
    EXPECT_FALSE(event.Wait(2ms));
}

TEST(Event, InitialStateAndNegativeTimeouts) {
    for (const EventReset reset : {EventReset::kAuto, EventReset::kManual}) {
        EXPECT_TRUE(Event(reset, true).Wait(-5ms));
        EXPECT_FALSE(Event(reset, false).Wait(-5ms));
    }
}

TEST(Event, CopiesShareOneEvent) {
    Event original(EventReset::kAuto);
    Event copy = original;
    copy.Set();
    EXPECT_TRUE(original.Wait(0ms));
    EXPECT_FALSE(copy.Wait(0ms));
}

TEST(Event, SetWakesAWaitingThread) {
    for (const EventReset reset : {EventReset::kAuto, EventReset::kManual}) {
        Event event(reset);
        std::thread setter([event]() mutable {
            std::this_thread::sleep_for(2ms);
            event.Set();
        });
        EXPECT_TRUE(event.Wait(platform::kInfinite));
        setter.join();
    }
}

// Two threads wait on an event that is set once: an auto-reset event releases exactly one of
// them, whichever order things happen in; a manual-reset event releases both.
TEST(Event, OneSetReleasesOneWaiterOrAll) {
    const struct {
        EventReset reset;
        int released;
    } cases[] = {{EventReset::kAuto, 1}, {EventReset::kManual, 2}};
    // On a manual clock the waiter a set leaves waiting times out only when the test moves the
    // clock on, after both have had their chance at the signal, however slow the machine.
    test::ManualClock clock;
    for (const auto& c : cases) {
        Event event(c.reset);
        std::vector<std::future<bool>> waiters;
        for (int i = 0; i < 2; ++i) {
            waiters.push_back(
                std::async(std::launch::async, [event]() mutable { return event.Wait(20ms); }));
        }
        clock.WaitUntil([&] { return event.Waiting() == 2; });
        event.Set();
        clock.Advance(20);
        int released = 0;
        for (auto& waiter : waiters)
            released += waiter.get() ? 1 : 0;
        EXPECT_EQ(released, c.released);
    }
}

TEST(Event, WaiterKeepsTheEventAliveAfterItsCreatorIsGone) {
    std::future<bool> waiter;
    Event release(EventReset::kManual);
    {
        Event event(EventReset::kAuto);
        waiter = std::async(std::launch::async, [event, release]() mutable {
            release.Wait();
            return event.Wait(0ms);
        });
        event.Set();
    }
    release.Set();
    EXPECT_TRUE(waiter.get());
}

TEST(EventWaitAny, ReportsTheFirstSignalledEventAndTakesOnlyItsSignal) {
    const Event events[] = {Event(EventReset::kAuto), Event(EventReset::kAuto, true),
                            Event(EventReset::kManual, true)};
    EXPECT_EQ(Event::WaitAny(events, 0ms), 1u);
    EXPECT_EQ(Event::WaitAny(events, 0ms), 2u);  // the auto-reset signal was taken
    EXPECT_EQ(Event::WaitAny(events, 0ms), 2u);  // the manual-reset one stays
    Event(events[2]).Reset();
    EXPECT_EQ(Event::WaitAny(events, 2ms), std::nullopt);
    EXPECT_EQ(Event::WaitAny(events, -1ms), std::nullopt);
    EXPECT_EQ(Event::WaitAny({}, 0ms), std::nullopt);
}

TEST(EventWaitAny, SetFromAnotherThreadWakesTheWait) {
    for (const std::size_t which : {0u, 1u}) {
        const Event events[] = {Event(EventReset::kAuto), Event(EventReset::kManual)};
        std::thread setter([event = events[which]]() mutable { event.Set(); });
        EXPECT_EQ(Event::WaitAny(events, platform::kInfinite), which);
        setter.join();
    }
}

// Time-outs follow the process clock: on a manual clock a wait ends by time-out only once the
// clock has moved past it, however long that takes on the wall clock.
TEST(Event, TimedWaitEndsWhenTheClockPassesTheTimeout) {
    test::ManualClock clock;
    Event event(EventReset::kAuto);
    EXPECT_EQ(event.Waiting(), 0u);
    auto waiter = std::async(std::launch::async, [event]() mutable { return event.Wait(5000ms); });
    clock.WaitUntil([&] { return event.Waiting() == 1; });
    clock.Advance(4999);
    EXPECT_NE(waiter.wait_for(0ms), std::future_status::ready);
    EXPECT_EQ(event.Waiting(), 1u);
    clock.Advance(1);
    EXPECT_FALSE(waiter.get());
    EXPECT_EQ(event.Waiting(), 0u);
}

TEST(Event, SetEndsATimedWaitOnAStillClock) {
    test::ManualClock clock;
    for (const EventReset reset : {EventReset::kAuto, EventReset::kManual}) {
        Event event(reset);
        auto waiter =
            std::async(std::launch::async, [event]() mutable { return event.Wait(5000ms); });
        clock.WaitUntil([&] { return event.Waiting() == 1; });
        event.Set();
        EXPECT_EQ(event.Waiting(), 0u);  // released, though perhaps not yet running
        EXPECT_TRUE(waiter.get());
    }
}

TEST(Event, WaitWithoutLimitCountsAsWaiting) {
    test::ManualClock clock;
    Event event(EventReset::kAuto);
    auto waiter = std::async(std::launch::async, [event]() mutable { event.Wait(); });
    clock.WaitUntil([&] { return event.Waiting() == 1; });
    clock.Advance(1000000);
    EXPECT_EQ(event.Waiting(), 1u);
    event.Set();
    waiter.get();
    EXPECT_EQ(event.Waiting(), 0u);
}

TEST(EventWaitAny, TimeOutFollowsTheProcessClock) {
    test::ManualClock clock;
    const Event events[] = {Event(EventReset::kAuto), Event(EventReset::kAuto)};
    auto waiter =
        std::async(std::launch::async, [&events] { return Event::WaitAny(events, 300ms); });
    EXPECT_NE(waiter.wait_for(0ms), std::future_status::ready);
    clock.WaitUntil([&] {
        clock.Advance(100);
        return waiter.wait_for(0ms) == std::future_status::ready;
    });
    EXPECT_EQ(waiter.get(), std::nullopt);
    EXPECT_GE(clock.ticks, 300u);
}

// A deadline that the waiter fixed before its wait began is kept, however late the wait begins.
TEST(EventWaitAny, TimeOutCountsFromTheTickGiven) {
    test::ManualClock clock;
    clock.ticks = 1000;
    const Event events[] = {Event(EventReset::kAuto)};
    auto waiter =
        std::async(std::launch::async, [&events] { return Event::WaitAny(events, 800, 300ms); });
    clock.WaitUntil([&] {
        clock.Advance(1);
        return waiter.wait_for(0ms) == std::future_status::ready;
    });
    EXPECT_EQ(waiter.get(), std::nullopt);
    // Counted from the call, the wait would have lasted until 1300.
    EXPECT_LT(clock.ticks, 1300u);
}

}  // namespace
}  // namespace mv
